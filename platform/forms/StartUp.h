#pragma once
// The platform's process-wide objects are made here, in order, once the Qt
// application exists, and freed here in reverse order before it goes. No
// object of the program is built by static initialisation: the order of
// those is unknown across files, and they would outlive Qt.
//
// Order: the host's services for the layers below it (the exception
// display, floating windows), the screen, the application object. The
// application object goes first at shut-down, so that the forms it owns
// still find the screen that lists them.

namespace platform {

void StartPlatform();
void StopPlatform();

} // namespace platform
