#pragma once
// Makes the EIB/KNX page form known to the form streams and binds each one to
// its row of the main window's page table; the program calls it once at
// start-up, before the main window is made.
namespace eib {

void RegisterEibPages();

} // namespace eib
