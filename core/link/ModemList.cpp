/*
 * Builds the list of data-modem lines through the telephony line interface and turns the
 * line-state reports of that interface into texts for the infoComm callback. Build keeps the three
 * public vectors in step: entry k of Names, ModemDeviceIds and ModemMaxRates describes the same
 * line. The line-app handle app_ is shared by Build, the callback lambda and the destructor. It is
 * shut down before each new initialisation and when the list is destroyed. MyListBoxClick writes
 * the chosen position into SoftwareSettings and answers a rate label.
 */
#include "core/link/ModemList.h"

#include "core/files/SoftwareSettings.h"
#include "core/link/ModemTexts.h"

#include <string>

namespace core {
namespace {

using namespace platform;

constexpr std::uint32_t kApiLow = 0x00010000;
constexpr std::uint32_t kApiHigh = 0x00090000;

// Gives null for any message or state without a text, so LineStatusCallback stays silent for those
// reports.
const char* statusText(std::uint32_t message, std::uintptr_t state)
{
    if (message == LINE_CALLSTATE) {
        switch (state) {
        case LINECALLSTATE_IDLE: return texts::kStatusIdle;
        case LINECALLSTATE_DIALTONE: return texts::kStatusDialtone;
        case LINECALLSTATE_BUSY: return texts::kStatusBusy;
        case LINECALLSTATE_ONHOLD: return texts::kStatusOnHold;
        // The unknown call state and the device states below are shown by their constant names,
        // not by a text of ModemTexts.
        case LINECALLSTATE_UNKNOWN: return "LINECALLSTATE_UNKNOWN";
        default: return nullptr;
        }
    }
    if (message == LINE_LINEDEVSTATE) {
        switch (state) {
        case LINEDEVSTATE_LOCK: return "LINEDEVSTATE_LOCK";
        case LINEDEVSTATE_OPEN: return "LINEDEVSTATE_OPEN";
        case LINEDEVSTATE_CONFIGCHANGE: return "LINEDEVSTATE_CONFIGCHANGE";
        case LINEDEVSTATE_SIGNAL: return "LINEDEVSTATE_SIGNAL";
        case LINEDEVSTATE_CAPSCHANGE: return "LINEDEVSTATE_CAPSCHANGE";
        case LINEDEVSTATE_TRANSLATECHANGE: return "LINEDEVSTATE_TRANSLATECHANGE";
        case LINEDEVSTATE_COMPLCANCEL: return "LINEDEVSTATE_COMPLCANCEL";
        case LINEDEVSTATE_REMOVED: return "LINEDEVSTATE_REMOVED";
        default: return nullptr;
        }
    }
    return nullptr;
}

} // namespace

ModemList::ModemList(std::function<void(const AnsiString&)> infoComm) : infoComm_(std::move(infoComm)) {}

ModemList::~ModemList()
{
    if (app_)
        lineShutdown(app_);
}

void ModemList::Build()
{
    // Shuts down the earlier instance first, so that repeated Build calls hold one handle at a
    // time.
    if (app_)
        lineShutdown(app_);
    // A failed lineInitialize leaves app_ at 0, so the destructor and the next Build skip
    // lineShutdown.
    app_ = 0;
    std::uint32_t devices = 0;
    // The lambda captures this, so the destructor's lineShutdown is what stops reports from
    // reaching a destroyed list.
    if (lineInitialize(
            &app_,
            [this](std::uint32_t d, std::uint32_t m, std::uintptr_t i, std::uintptr_t p1, std::uintptr_t p2,
                   std::uintptr_t p3) { LineStatusCallback(d, m, i, p1, p2, p3); },
            "Veltrix", &devices) != 0) {
        app_ = 0;
        return;
    }
    // Clearing happens only after this check, so on a failed initialisation or with no devices the
    // vectors keep what an earlier Build stored.
    if (devices == 0) {
        lineShutdown(app_);
        app_ = 0;
        return;
    }
    Names.clear();
    ModemDeviceIds.clear();
    ModemMaxRates.clear();
    // Counts listed entries, not devices: with 15 data-modem lines only the first 10 are listed.
    for (std::uint32_t device = 0; device < devices && Names.size() < kMaxModems; ++device) {
        std::uint32_t version = 0;
        LINEEXTENSIONID extension;
        // Devices that cannot agree on a version between kApiLow and kApiHigh are skipped, so list
        // positions and device numbers differ; ModemDeviceIds maps one to the other.
        if (lineNegotiateAPIVersion(app_, device, kApiLow, kApiHigh, &version, &extension) != 0)
            continue;
        LINEDEVCAPS caps;
        if (lineGetDevCaps(app_, device, version, 0, &caps) < 0)
            continue;
        // Lines without the data-modem media mode are left out.
        if (!(caps.dwMediaModes & LINEMEDIAMODE_DATAMODEM))
            continue;
        Names.push_back(Utf8ToAnsi(caps.LineName));
        ModemDeviceIds.push_back(device);
        ModemMaxRates.push_back(caps.dwMaxRate);
    }
}

AnsiString ModemList::LastSelectedText(std::int32_t modemIndex) const
{
    // A negative or too-large stored index, for example one left from a longer earlier list, gives
    // an empty label.
    if (Names.empty() || modemIndex < 0 || static_cast<std::size_t>(modemIndex) >= Names.size())
        return {};
    return Utf8ToAnsi(texts::kLastSelectedModem) + Names[static_cast<std::size_t>(modemIndex)];
}

AnsiString ModemList::MyListBoxClick(std::size_t position) const
{
    if (position >= Names.size())
        return {};
    // The method is const, but it changes the global settings. Position 2 stores ModemIndex 2.
    SoftwareSettings.ModemIndex = static_cast<std::int32_t>(position);
    // A rate of 33600 gives "33600" followed by the kMaximumRate text.
    return std::to_string(ModemMaxRates[position]) + Utf8ToAnsi(texts::kMaximumRate);
}

void ModemList::LineStatusCallback(std::uint32_t, std::uint32_t dwMessage, std::uintptr_t, std::uintptr_t dwParam1,
                                   std::uintptr_t, std::uintptr_t)
{
    // Only the message and dwParam1, the new state, are used. The device, instance and other
    // parameters are ignored.
    if (const char* text = statusText(dwMessage, dwParam1); text && infoComm_)
        infoComm_(Utf8ToAnsi(text));
}

} // namespace core
