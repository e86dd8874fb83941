#pragma once
// The program speaks French, and so do the dialogs it borrows from Qt (open
// and save, colour, input, message boxes): Qt's own French translation is
// installed at start-up from the system's translations (Debian:
// qt6-translations-l10n) and removed at shut-down. Without it the Qt dialogs
// stay in English and the program runs on. The program's locale (Qt's
// default one) is French whatever the system's.

namespace platform {

// Answers whether the translation was found and installed.
bool InstallQtTranslation();
void RemoveQtTranslation();

} // namespace platform
