/*
 * Reads and writes the SNMP and Syslog settings that need code: the syslog facility bits, the SNMP
 * access code, each manager's inhibition byte and the offset of each manager's address. Manager
 * numbers outside 1-8 throw std::out_of_range.
 */
#include "core/install/SnmpSyslogSettings.h"

#include "core/image/Bits.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

constexpr std::uint16_t kSnmpAccessCode = 2208;
constexpr std::uint16_t kSnmpInhibitionTimers = 2211; // manager 1
constexpr std::uint16_t kSnmpManagerAddresses = 6363; // manager 1

void CheckManager(int manager)
{
    if (manager < 1 || manager > kSnmpManagers)
        throw std::out_of_range("SNMP manager " + std::to_string(manager));
}

} // namespace

void SetSyslogFacility(int facility)
{
    // A facility outside 0-7 is ignored, and the byte keeps its old value.
    if (facility < 0 || facility >= kSyslogFacilities)
        return;
    WriteField(ImageField(ImageAt{kSyslogControl}, 1), kSyslogFacility, static_cast<unsigned>(facility));
}

AccessCode SnmpAccessCode()
{
    return AccessCode::Read(ImageField(ImageAt{kSnmpAccessCode}, AccessCode::kSize));
}

void SetSnmpAccessCode(const AccessCode& code)
{
    code.Write(ImageField(ImageAt{kSnmpAccessCode}, AccessCode::kSize));
}

std::uint8_t& SnmpInhibitionMinutes(int manager)
{
    CheckManager(manager);
    // Manager k's byte is 2210 + k, so bytes 2211-2218 lie just before the use bits.
    return *ImageField(ImageAt{std::size_t(kSnmpInhibitionTimers + manager - 1)}, 1);
}

std::uint16_t SnmpManagerAddress(int manager)
{
    CheckManager(manager);
    // Returns an image offset, not the address; manager 1's offset is 6363.
    return static_cast<std::uint16_t>(kSnmpManagerAddresses + kAddressSize * std::size_t(manager - 1));
}

platform::AnsiString InhibitionText(std::uint8_t minutes)
{
    if (minutes == 0)
        return platform::Utf8ToAnsi("Jamais inhibé");
    const unsigned m = minutes % 60u;
    // Hours, then the minutes in two digits: 125 gives 2h05.
    return std::to_string(minutes / 60u) + "h" + (m < 10 ? "0" : "") + std::to_string(m);
}

} // namespace core
