#pragma once
// Display texts of the function codes that say what a controller input
// (InputFunctionCode 1-116) or output (OutputFunctionCode 1-161) does: a fixed
// prefix, the item's number within its range and, for a named item, its name
// in brackets.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace core {

// The shared result of the two label operations, rebuilt by every call and
// valid until the next one.
extern platform::AnsiString FunctionLabelText;

// 1 while a caller lists commands rather than physical outputs: output codes
// 57-64 then read as heating absence and every code from 82 up as a scenario.
// Callers set it just before FormatOutputFunction and back to 0 right after.
extern std::uint8_t ScenarioNamingMode;

// Codes outside the catalogues (they can come from a file or the controller)
// read "?" followed by the decimal code.
const platform::AnsiString& FormatInputFunction(int code);
const platform::AnsiString& FormatOutputFunction(int code);

} // namespace core
