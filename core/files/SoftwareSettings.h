#pragma once
// The program's own settings: how to reach the controller and the tooltip
// timing. The record is the whole content of "soft.log", written raw.

#include "platform/sys/Cp1252.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace core {

constexpr std::size_t kSoftwareSettingsSize = 280;
constexpr std::size_t kHostFieldSize = 258;

// Natural alignment gives exactly the file layout (no padding anywhere), and
// the file's integers are little-endian like the machines the program runs on.
struct SoftwareSettingsRecord {
    std::uint8_t SerialPort; // 1-18; 0 is read as 1
    std::uint8_t Spare[3];
    std::int32_t ModemIndex;     // position in the modem list; -1 none
    std::uint8_t LinkChoice;     // 0 serial, 1 modem, 2 TCP
    std::uint8_t DoubleCall;     // 1 when the double call is chosen
    std::uint8_t HintDelay;      // seconds before a tooltip shows; 0 is read as 1
    std::uint8_t HintDuration;   // seconds a tooltip stays; 0 is read as 20
    std::uint8_t PhoneNumber[8]; // controller's number, packed nibbles
    std::uint16_t TcpPort;
    std::uint8_t Host[kHostFieldSize]; // host name or IPv4 text, zero-terminated

    // The host text up to its zero, never past the field: a file may hold a
    // field without terminator.
    platform::AnsiString HostText() const;
    // Stores at most 257 characters and zero-fills the rest of the field.
    void SetHostText(const platform::AnsiString& text);
};

static_assert(std::endian::native == std::endian::little, "soft.log integers are little-endian");
static_assert(sizeof(SoftwareSettingsRecord) == kSoftwareSettingsSize);
static_assert(offsetof(SoftwareSettingsRecord, SerialPort) == 0);
static_assert(offsetof(SoftwareSettingsRecord, ModemIndex) == 4);
static_assert(offsetof(SoftwareSettingsRecord, LinkChoice) == 8);
static_assert(offsetof(SoftwareSettingsRecord, DoubleCall) == 9);
static_assert(offsetof(SoftwareSettingsRecord, HintDelay) == 10);
static_assert(offsetof(SoftwareSettingsRecord, HintDuration) == 11);
static_assert(offsetof(SoftwareSettingsRecord, PhoneNumber) == 12);
static_assert(offsetof(SoftwareSettingsRecord, TcpPort) == 20);
static_assert(offsetof(SoftwareSettingsRecord, Host) == 22);

// The one settings record of the run; all zero until the settings file is read.
extern SoftwareSettingsRecord SoftwareSettings;

} // namespace core
