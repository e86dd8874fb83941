#pragma once
// Discovery of controllers on the local network: one UDP query, then every
// answer until the line stays quiet. The caller waits in its own way
// (core::ControllerSearch, beside the connection dialog).

#include <cstdint>
#include <string>

namespace platform {

struct DiscoveryTarget {
    std::string address = "255.255.255.255"; // where the query goes
    std::uint16_t port = 30718;              // the controllers' discovery port
    std::uint16_t localPort = 28672;         // our side (0: any free port)
};

// The target of the program: the broadcast address can be changed by the
// environment variable VELTRIX_DISCOVERY_ADDRESS (a dotted address), or the
// whole target by SetDiscoveryTarget.
DiscoveryTarget DefaultDiscoveryTarget();
// Replaces the program's target; an empty address gives the default back.
void SetDiscoveryTarget(const DiscoveryTarget& target);

// The four bytes of the query.
inline constexpr unsigned char kDiscoveryQuery[4] = {0x00, 0x00, 0x00, 0xF6};

// A UDP socket bound to the target's local port, with the query sent to it;
// -1 when it cannot be made (the caller closes it). Then one answer taken
// without waiting: its source address (network order), false when none is
// there.
int SendDiscoveryQuery(const DiscoveryTarget& target);
bool TakeDiscoveryAnswer(int fd, std::uint32_t& address);

} // namespace platform
