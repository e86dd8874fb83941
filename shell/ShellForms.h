#pragma once
// Makes the shell's form classes and every form description known to the
// form streams; the program calls it once before the main window is made.
namespace shell {

void RegisterShellForms();

// The program's start once the platform and the widget library run: the
// start folder recorded, the forms registered, the application titled
// "Veltrix", then the main window and the welcome form made.
void CreateMainWindows();

} // namespace shell
