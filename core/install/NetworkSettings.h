#pragma once
// The controller's own IP network and mail account: addresses first octet
// first, ports big-endian, texts zero-terminated in their fields. These are
// not the settings this program uses to reach the controller (SoftwareSettings).

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

// Four octets each. A controller address of 0.0.0.0 means automatic
// addressing (DHCP); there is no other flag.
inline constexpr std::uint16_t kControllerAddress = 9860;
inline constexpr std::uint16_t kSubnetMask = 9864;
inline constexpr std::uint16_t kGatewayAddress = 9868;
inline constexpr std::uint16_t kDnsServerAddress = 9999;
inline constexpr std::size_t kAddressSize = 4;
using Ipv4Octets = std::array<std::uint8_t, kAddressSize>;
Ipv4Octets ImageAddress(std::uint16_t offset);
bool AutomaticAddressing();
void SetAutomaticAddressing(); // the controller address becomes 0.0.0.0

// Ports 0-65535.
inline constexpr std::uint16_t kControllerPort = 9872;
inline constexpr std::uint16_t kWebServerPort = 11823;
inline constexpr std::uint16_t kSmtpPort = 11918;
std::uint16_t ImagePort(std::uint16_t offset);
void SetImagePort(std::uint16_t offset, std::uint16_t port);

// Text fields: offset and size; a text holds at most size - 1 characters.
struct TextField {
    std::uint16_t offset;
    std::uint16_t size;
    constexpr std::size_t MaxLength() const { return size - 1u; }
};
inline constexpr TextField kSenderAddress{9874, 64}; // byte 9938 is never written
inline constexpr TextField kSmtpServer{9939, 60};
inline constexpr TextField kSmtpLogin{11825, 64};
// Held as typed: the controller needs it to log in to the mail server.
inline constexpr TextField kSmtpPassword{11889, 29};
platform::AnsiString ImageText(TextField f);
void SetImageText(TextField f, const platform::AnsiString& text);

// 0 none, 1 SMTP; bits 1-7 are cleared before every transmission.
inline constexpr std::uint16_t kSmtpAuthentication = 11920;
inline constexpr int kAuthenticationKinds = 2;

// Bit 6 of call cycle 1's byte 0: the user menu may change these settings.
inline constexpr ImageBit kNetworkModifiable{1280, 6};

} // namespace core
