#pragma once
// The EIB/KNX gateway's catalogues: the functions an input variable may
// bind (and which of them are offered, since a loop, technical input, probe
// or contact wired to another input is taken), the data types each function
// accepts, the functions of the output variables, and the lines of the
// variable lists.

#include "core/image/EibRegion.h"
#include "platform/sys/Cp1252.h"

#include <span>
#include <vector>

namespace core {

// ---- Input variables.
inline constexpr int kEibInputFunctionLast = 188;
inline constexpr int kEibDataTypeLast = 8;

// The catalogue text of an EibInputFunctionCode; empty outside 1-188.
platform::AnsiString EibInputFunctionText(int code);
// The codes offered, in order: every code but those whose object is wired
// to a physical input or a radio channel.
std::vector<int> EibInputFunctionList();
// The data types a function accepts, in the order offered; none for 0 or a
// code outside the catalogue.
std::span<const int> EibDataTypesOf(int function);
// The text of a data type in the list of `function`'s types.
platform::AnsiString EibDataTypeText(int type, int function);
// "Entrée EIB n° n : ...": free, or the address, and the function's text
// when the function is among `offered`.
platform::AnsiString EibInputLine(int n, std::span<const int> offered);

// ---- Output variables.
inline constexpr int kEibMainFunctionLast = 198;
inline constexpr int kEibAnalogFunctionFirst = 199;
inline constexpr int kEibAnalogFunctionLast = 239;
inline constexpr int kEibMainFunctionCount = kEibMainFunctionLast;
inline constexpr int kEibAnalogFunctionCount = kEibAnalogFunctionLast - kEibAnalogFunctionFirst + 1;

// The catalogue text of an EibOutputFunctionCode; empty outside 1-239.
platform::AnsiString EibOutputFunctionText(int code);
// The position of a variable's function in its kind's catalogue (main for
// domotic and text variables, analogue for the others); -1 when the code
// names no entry of that catalogue (0, or a code from a file).
int EibCataloguePosition(EibOutputKind kind, int code);
// The code of a catalogue position; 0 for no position (-1).
int EibCatalogueCode(EibOutputKind kind, int position);
// "Sortie EIB n° n : ...": free, or the address and the function's text.
platform::AnsiString EibOutputLine(int x);

} // namespace core
