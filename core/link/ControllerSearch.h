#pragma once
// The search for controllers on the local network, beside the connection
// dialog rather than in front of it: the query goes out, and each controller
// that answers is told at once, once whatever the number of its answers,
// until maxHosts are found, the network stays quiet (firstWait for the first
// answer, nextWait after each new controller) or the search is stopped. The
// answers are taken as the socket becomes readable, and on a short timer
// where no message loop watches descriptors.

#include "core/link/LinkTimer.h"
#include "platform/sys/ReadWatch.h"
#include "platform/sys/UdpDiscovery.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace core {

class ControllerSearch {
public:
    // found: the source address (network order) of a controller that
    // answered, told once; ended: the search is over, by itself or stopped.
    ControllerSearch(std::function<void(std::uint32_t address)> found, std::function<void()> ended);
    ~ControllerSearch();
    ControllerSearch(const ControllerSearch&) = delete;
    ControllerSearch& operator=(const ControllerSearch&) = delete;

    // Starts a search unless one runs. When the socket cannot be made the
    // search is over at once (ended is told), with nothing found.
    void Start(const platform::DiscoveryTarget& target, std::size_t maxHosts, platform::Millis firstWait,
               platform::Millis nextWait);
    // Ends the search under way (ended is told); nothing when none runs.
    void Stop();
    bool Running() const { return fd_ >= 0; }

private:
    void takeAnswers();
    // Closes the socket and stops the watch and the timers, without a word.
    void close();

    std::function<void(std::uint32_t)> found_;
    std::function<void()> ended_;
    int fd_ = -1;
    std::size_t left_ = 0;            // controllers still taken
    std::vector<std::uint32_t> seen_; // the addresses that answered
    platform::Millis nextWait_ = 0;
    platform::WatchHandle watch_ = 0;
    LinkTimer poll_{[this] { takeAnswers(); }};
    LinkTimer quiet_{[this] { Stop(); }};
};

} // namespace core
