/*
 * Builds the CP1252 texts the port dialogs show from the scanned serial port table: a port's
 * caption, the reason one device is refused, and one note gathering every refused device. A port
 * with no device path, or one the user may open, is never reported as refused.
 */
#include "core/link/ComPortTexts.h"

#include <algorithm>
#include <string>

namespace core {

using platform::AnsiString;
using platform::Utf8ToAnsi;

AnsiString ComPortCaption(int n, const platform::ComPort& port)
{
    AnsiString caption = "Com " + std::to_string(n);
    if (!port.path.empty())
        caption += " : " + Utf8ToAnsi(platform::ComPortDeviceName(port.path));
    return caption;
}

AnsiString ComPortRefusal(const platform::ComPort& port)
{
    if (port.path.empty() || port.accessible)
        return {};
    return Utf8ToAnsi(platform::ComPortDeviceName(port.path) + " réservé au groupe " + port.group);
}

AnsiString ComPortsRefusedNote(const platform::ComPortTable& ports)
{
    std::string devices, groups;
    std::vector<std::string> seen;
    for (const platform::ComPort& port : ports) {
        if (port.path.empty() || port.accessible)
            continue;
        devices += (devices.empty() ? "" : ", ") + platform::ComPortDeviceName(port.path);
        // Each group is named once, in the order first met: devices in dialout, dialout and uucp
        // give "dialout ou uucp".
        if (std::find(seen.begin(), seen.end(), port.group) == seen.end()) {
            groups += (groups.empty() ? "" : " ou ") + port.group;
            seen.push_back(port.group);
        }
    }
    if (devices.empty())
        return {};
    return Utf8ToAnsi(
        ("Accès refusé à " + devices + " : ajoutez votre compte au groupe " + groups + " (voir le README)").c_str());
}

} // namespace core
