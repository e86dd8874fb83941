#pragma once
// Opening a link with the desktop's program for it (browser, mail). Only web
// and mail links are opened: a link text must never start a local program
// or open a local file.

#include "platform/sys/Cp1252.h"

#include <functional>

namespace platform {

// Whether the text is an http, https or mailto link that can be opened.
bool IsOpenableLink(const AnsiString& link);
// Opens it; false when it is refused or the desktop cannot open it. The
// link goes to the opener whole, as one argument: never through a shell.
bool ShellOpenLink(const AnsiString& link);

// What opens the links that pass the check: the desktop's opener while
// empty. Returns the one it replaces (tests answer links themselves).
using TLinkOpener = std::function<bool(const AnsiString& link)>;
TLinkOpener SetLinkOpener(TLinkOpener Opener);

} // namespace platform
