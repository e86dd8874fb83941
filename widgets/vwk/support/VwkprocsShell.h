#pragma once
// Opening e-mail and web addresses, a plain wait, and the entries of a
// window's system menu.

#include "platform/rtl/Set.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <vector>

namespace widgets {

using platform::AnsiString;

// "mailto:" (unless Address has it) + Address, + "?subject=" + Subject.
AnsiString VWKMailToUrl(const AnsiString& Address, const AnsiString& Subject);
// "http://" in front unless AsIs or Url has it (or "https://").
AnsiString VWKJumpToUrl(const AnsiString& Url, bool AsIs);
// Open the address with the desktop's handler. Only addresses with a
// network or mail scheme are opened, never local files or programs; false
// when refused or not opened.
bool VWKMailTo(const AnsiString& Address, const AnsiString& Subject);
bool VWKJumpTo(const AnsiString& Url, bool AsIs);

// Waits ms milliseconds without handling messages or timers.
void VWKDelay(int ms);

enum class TVWKSysMenuEntry : std::uint8_t { smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch };
using enum TVWKSysMenuEntry;
using TVWKSysMenuEntries = platform::TSet<TVWKSysMenuEntry>;

// The positions, from the bottom up, of the system-menu entries that
// Entries leaves out, for the normal or the dialog layout of the menu.
std::vector<int> VWKSysMenuDeletions(TVWKSysMenuEntries Entries, bool DialogMenu, bool NewStyle = true);
// The window manager owns the window menu of this system's windows: there
// is no menu of the program to remove entries from, whatever the handle.
void VWKCheckSystemMenu(TVWKSysMenuEntries Entries, std::uintptr_t Menu, bool DialogMenu);

} // namespace widgets
