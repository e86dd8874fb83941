#pragma once
// The data-modem lines that the communication settings dialog lists, with
// their maximum rates, and the line-state reports of that dialog. The line
// instance stays initialised while the list lives and reports into the
// dialog's Info_comm; destroying the list shuts it down, so no report reaches
// a dialog that is gone.

#include "platform/sys/Cp1252.h"
#include "platform/sys/LineApi.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

using platform::AnsiString;

class ModemList {
public:
    // ModemMaxRates has room for this many modems; further lines are not listed.
    static constexpr std::size_t kMaxModems = 10;

    explicit ModemList(std::function<void(const AnsiString&)> infoComm = {});
    ~ModemList();
    ModemList(const ModemList&) = delete;
    ModemList& operator=(const ModemList&) = delete;

    // Lists the lines that carry data-modem calls (empty when the line
    // interface has none).
    void Build();

    std::vector<AnsiString> Names;             // the entries of MyListBox
    std::vector<std::uint32_t> ModemDeviceIds; // the line of each entry
    std::vector<std::uint32_t> ModemMaxRates;

    // Label3: the modem chosen last; empty when none is chosen or the stored
    // position is not in the list.
    AnsiString LastSelectedText(std::int32_t modemIndex) const;
    // MyListBoxClick: the entry at the position becomes the chosen modem
    // (SoftwareSettings.ModemIndex); answers Label4's text.
    AnsiString MyListBoxClick(std::size_t position) const;

    void LineStatusCallback(std::uint32_t hDevice, std::uint32_t dwMessage, std::uintptr_t dwInstance,
                            std::uintptr_t dwParam1, std::uintptr_t dwParam2, std::uintptr_t dwParam3);

private:
    std::function<void(const AnsiString&)> infoComm_;
    platform::HLINEAPP app_ = 0;
};

} // namespace core
