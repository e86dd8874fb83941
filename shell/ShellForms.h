#pragma once
// Makes the shell's form classes and every form description known to the
// form streams; the program calls it once before the main window is made.
namespace shell {

void RegisterShellForms();

} // namespace shell
