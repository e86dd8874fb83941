#pragma once
// Opening a link with the desktop's program for it (browser, mail). Only web
// and mail links are opened: a link text must never start a local program
// or open a local file.

#include "platform/sys/Cp1252.h"

namespace platform {

// Whether the text is an http, https or mailto link that can be opened.
bool IsOpenableLink(const AnsiString& link);
// Opens it; false when it is refused or the desktop cannot open it.
bool ShellOpenLink(const AnsiString& link);

} // namespace platform
