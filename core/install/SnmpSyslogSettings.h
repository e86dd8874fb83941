#pragma once
// The settings of the supervision protocols the controller speaks on the
// network: its SNMP agent (two communities, an access code given on a UDP
// port of its own, eight managers with their address, inhibition time,
// authentication and use), the sending of alarms and events by Syslog to
// at most two servers, and the switch of the Talvrine protocol. The
// protocols run in the controller; the program only stores their settings.

#include "core/image/RecordView.h"
#include "core/image/ValueTypes.h"
#include "core/install/NetworkSettings.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace core {

// Syslog: two servers (0.0.0.0 none) and one control byte.
inline constexpr std::uint16_t kSyslogServer1 = 37;
inline constexpr std::uint16_t kSyslogServer2 = 1008;
inline constexpr std::uint16_t kSyslogControl = 41;
inline constexpr ImageBit kSyslogEnabled{kSyslogControl, 7};
inline constexpr BitField kSyslogFacility{0, 0, 7}; // of the control byte: "local0" .. "local7"
inline constexpr int kSyslogFacilities = 8;
// The facility chosen, bit 7 kept.
void SetSyslogFacility(int facility);

// SNMP and Syslog validated; bits 0-6 of the byte are not the program's.
inline constexpr ImageBit kSnmpValidated{42, 7};
// Zero-terminated texts of at most 9 characters.
inline constexpr TextField kSnmpReadCommunity{44, 10};
inline constexpr TextField kSnmpReadWriteCommunity{54, 10};
// The UDP port on which managers give the access code (big-endian).
inline constexpr std::uint16_t kSnmpCodePort = 2205;
// Bit k - 1: manager k must give the access code first.
inline constexpr std::uint16_t kSnmpAuthenticationBits = 2207;
// Five digits, all zero: no code.
AccessCode SnmpAccessCode();
void SetSnmpAccessCode(const AccessCode& code);
// Byte of manager k: minutes without communication after which the
// manager is dropped; 0 keeps it for ever.
inline constexpr int kSnmpManagers = 8;
std::uint8_t& SnmpInhibitionMinutes(int manager);
// Bit k - 1: manager k may connect.
inline constexpr std::uint16_t kSnmpManagerUseBits = 2219;
// Manager k's address (0.0.0.0 any source), first octet first.
std::uint16_t SnmpManagerAddress(int manager);

// The controller speaks the Talvrine protocol (bit 4 of a shared option byte).
inline constexpr ImageBit kTalvrineProtocol{6040, 4};

// An inhibition time as the page shows it: 0 "Jamais inhibé", 90 "1h30".
platform::AnsiString InhibitionText(std::uint8_t minutes);

} // namespace core
