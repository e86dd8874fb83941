#pragma once
// Makes the user-programming page forms known to the form streams and binds each one to
// its row of the main window's page table; the program calls it once at
// start-up, before the main window is made.
namespace util {

void RegisterUtilPages();

} // namespace util
