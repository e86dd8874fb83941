#pragma once
// What the layers below the host reach it through, installed at start-up
// and removed at shut-down: the display of exceptions that reach the event
// loop (the error box) and the maker of floating windows for controls;
// with them, Qt's French translation for the dialogs borrowed from Qt.
// The layers below declare these as interfaces so that none of them
// includes the host.

namespace platform {

void InstallHostServices();
void RemoveHostServices();

} // namespace platform
