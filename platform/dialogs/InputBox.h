#pragma once
// A one-line text prompt with OK and "Annuler".

#include "platform/sys/Cp1252.h"

namespace platform {

// The text typed, or ADefault when the box is cancelled.
AnsiString InputBox(const AnsiString& ACaption, const AnsiString& APrompt, const AnsiString& ADefault);
// True on OK, with Value replaced by the text typed; Value stays as it was
// on cancel.
bool InputQuery(const AnsiString& ACaption, const AnsiString& APrompt, AnsiString& Value);

} // namespace platform
