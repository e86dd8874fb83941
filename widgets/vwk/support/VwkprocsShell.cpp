/*
 * Builds mailto and web address texts and hands them to the platform's link opener, waits without
 * handling messages, and lists the system-menu positions to remove for a set of kept entries.
 * VWKCheckSystemMenu does nothing.
 */
#include "widgets/vwk/support/VwkprocsShell.h"

#include "platform/host/ShellOpen.h"
#include "platform/sys/Clock.h"

namespace widgets {

AnsiString VWKMailToUrl(const AnsiString& Address, const AnsiString& Subject)
{
    AnsiString url = Address.find("mailto:") == AnsiString::npos ? "mailto:" + Address : Address;
    if (!Subject.empty())
        url += "?subject=" + Subject;
    return url;
}

AnsiString VWKJumpToUrl(const AnsiString& Url, bool AsIs)
{
    // A secure address keeps its own scheme too.
    if (AsIs || Url.find("http://") != AnsiString::npos || Url.find("https://") != AnsiString::npos)
        return Url;
    return "http://" + Url;
}

bool VWKMailTo(const AnsiString& Address, const AnsiString& Subject)
{
    // The platform's opener decides which links may be opened.
    return platform::ShellOpenLink(VWKMailToUrl(Address, Subject));
}

bool VWKJumpTo(const AnsiString& Url, bool AsIs)
{
    return platform::ShellOpenLink(VWKJumpToUrl(Url, AsIs));
}

void VWKDelay(int ms)
{
    // Zero or negative waits return at once.
    if (ms > 0)
        platform::Clock::Sleep(ms);
}

std::vector<int> VWKSysMenuDeletions(TVWKSysMenuEntries Entries, bool DialogMenu, bool NewStyle)
{
    std::vector<int> positions;
    auto without = [&Entries](TVWKSysMenuEntry e) { return !Entries.Contains(e); };
    // onlyClose holds when Entries is exactly {smClose}.
    const bool onlyClose = Entries == TVWKSysMenuEntries{smClose};
    // The positions come out in descending order, so entries removed one by one in this order do
    // not shift the positions still to come. Example: normal layout, NewStyle, Entries {smClose}
    // gives 5, 4, 3, 2, 1, 0.
    if (!DialogMenu) {
        if (without(smSwitch) && !NewStyle)
            positions.insert(positions.end(), {8, 7});
        if (without(smClose))
            positions.insert(positions.end(), {6, 5});
        else if (onlyClose)
            positions.push_back(5);
        if (without(smMaximize))
            positions.push_back(4);
        if (without(smMinimize))
            positions.push_back(3);
        if (without(smSize))
            positions.push_back(2);
        if (without(smMove))
            positions.push_back(1);
        if (without(smRestore))
            positions.push_back(0);
        return positions;
    }
    if (without(smSwitch) && !NewStyle)
        positions.insert(positions.end(), {6, 5});
    if (without(smClose))
        positions.insert(positions.end(), {NewStyle ? 3 : 4, NewStyle ? 2 : 3});
    else if (onlyClose)
        positions.push_back(NewStyle ? 2 : 3);
    if (without(smMinimize))
        positions.push_back(NewStyle ? 1 : 2);
    if (without(smMove) && !NewStyle)
        positions.push_back(1);
    if (without(smRestore))
        positions.push_back(0);
    return positions;
}

void VWKCheckSystemMenu(TVWKSysMenuEntries, std::uintptr_t, bool) {}

} // namespace widgets
