#pragma once
// Discovery of controllers on the local network: one UDP query, then every
// answer until the line stays quiet. The waits go through the clock.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Sends the query and gathers the source addresses (network order) of the
// answers: the first wait lasts up to firstWait ms, each further one up to
// nextWait ms. At most maxHosts are kept; an empty list when the socket
// cannot be made. The waits run the message loop (PumpUntilReady): the
// windows stay alive, and cancelled, when it says so, ends the search with
// the answers found so far.
std::vector<std::uint32_t> DiscoverControllers(const DiscoveryTarget& target, std::size_t maxHosts,
                                               std::int64_t firstWait = 10000, std::int64_t nextWait = 1000,
                                               const std::function<bool()>& cancelled = {});

// The same search for a caller that waits in its own way: a socket bound as
// DiscoverControllers binds it, with the query sent (-1 when it cannot be
// made; the caller closes it), and one answer taken without waiting: its
// source address (network order), false when none is there.
int SendDiscoveryQuery(const DiscoveryTarget& target);
bool TakeDiscoveryAnswer(int fd, std::uint32_t& address);

} // namespace platform
