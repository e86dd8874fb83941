#pragma once
// The shell's French texts are written in UTF-8 in the sources and shown as
// the program's CP1252 text.
#include "platform/sys/Cp1252.h"

namespace shell {

inline platform::AnsiString Txt(const char* utf8)
{
    return platform::Utf8ToAnsi(utf8);
}

// The caption of the program's boxes, and of the confirmations of quitting.
inline constexpr const char* kBoxCaption = "Veltrix";
inline constexpr const char* kConfirmCaption = "Confirmation";

} // namespace shell
