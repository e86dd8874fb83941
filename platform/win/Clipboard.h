#pragma once
// The clipboard's text, in CP1252. It is converted to and from Unicode here,
// at the edge; characters CP1252 lacks arrive as '?'. Without a GUI
// application (plain tests) the text stays inside the process.

#include "platform/sys/Cp1252.h"

namespace platform {

bool ClipboardHasText();
AnsiString ClipboardGetText();
void ClipboardSetText(const AnsiString& text);
void ClipboardClear();

} // namespace platform
