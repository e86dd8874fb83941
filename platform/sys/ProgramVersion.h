#pragma once
// The program's version text, fixed when the program is built (the
// project's version in CMakeLists.txt).

#include "platform/sys/Cp1252.h"

namespace platform {

AnsiString ProgramVersionText();

} // namespace platform
