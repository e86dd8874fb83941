#pragma once
// The names copy: every caption, list and hover text takes object names from
// DisplayNames, a copy of the image's name table refreshed at fixed moments
// (start-up, New, Open, end of an acquisition, closing the naming tab,
// supervision form created or activated). Scenario names are not copied:
// they are read straight from the image (core/install/ScenarioRecord.h).

#include "core/image/ConfigurationImage.h"
#include "platform/sys/Cp1252.h"

#include <cstddef>

namespace core {

constexpr std::size_t kNameTableOffset = 6865; // 132 names, up to 8580
constexpr std::size_t kPhoneAppModeByte = 43;  // bit 0: phone-app mode
constexpr std::size_t kPhoneAppNameLength = 9; // name part of a phone-app record

// A block of names within DisplayNames: name n (1-based) at offset + 13 (n - 1).
struct NameBlock {
    std::size_t offset;
    std::size_t count;
};
inline constexpr NameBlock kLoopNames{0, 32};
inline constexpr NameBlock kTechInputNames{416, 32};
inline constexpr NameBlock kOutputNames{832, 48};
inline constexpr NameBlock kZoneNames{1456, 8};
inline constexpr NameBlock kGroupNames{1560, 8};
inline constexpr NameBlock kWaterHeaterNames{1664, 4};

static_assert(kWaterHeaterNames.offset + kNameSize * kWaterHeaterNames.count == kDisplayNamesSize);

// Copies the image's name table into DisplayNames; in phone-app mode the
// characters 9-11 of every copied name are zeroed, so that names stop after
// their 9 name characters and the app code is not shown.
void RefreshDisplayNames();

// The text of a 13-byte name record: up to its zero byte, never more than 13
// characters even when a file brings a record without terminator.
platform::AnsiString NameText(const std::uint8_t* record);

// Name n (1-based) of a block of the names copy; empty when n is outside it.
platform::AnsiString DisplayName(const NameBlock& block, std::size_t n);

} // namespace core
