/*
 * Runs one controller search at a time, and the socket descriptor tells whether a search is
 * running: Start opens it, and close sets it back to -1. Answers are drained by takeAnswers, which
 * both the read watch and the poll_ timer call. The quiet_ timer calls Stop once the network has
 * been silent for long enough.
 */
#include "core/link/ControllerSearch.h"

#include "platform/sys/SerialPort.h"

#include <algorithm>

namespace core {
namespace {

// How often the socket is looked at where nothing watches it.
constexpr platform::Millis kPollInterval = 10;

} // namespace

ControllerSearch::ControllerSearch(std::function<void(std::uint32_t)> found, std::function<void()> ended)
    : found_(std::move(found)), ended_(std::move(ended))
{
}

ControllerSearch::~ControllerSearch()
{
    close();
}

void ControllerSearch::Start(const platform::DiscoveryTarget& target, std::size_t maxHosts, platform::Millis firstWait,
                             platform::Millis nextWait)
{
    if (Running())
        return;
    fd_ = platform::SendDiscoveryQuery(target);
    // A socket that cannot be made, or a limit of zero, ends the search before any watch or timer
    // is set; close still runs, so a socket opened for a zero limit is released.
    if (fd_ < 0 || maxHosts == 0) {
        close();
        if (ended_)
            ended_();
        return;
    }
    left_ = maxHosts;
    seen_.clear();
    nextWait_ = nextWait;
    watch_ = platform::ReadWatches::Start(fd_, [this] { takeAnswers(); });
    poll_.Restart(kPollInterval);
    // quiet_ is restarted with nextWait at each new address, so with firstWait 2000 and nextWait
    // 500 the search ends 2000 ms after Start when nothing answers, else 500 ms after the last new
    // controller.
    quiet_.Restart(firstWait);
}

void ControllerSearch::Stop()
{
    if (!Running())
        return;
    close();
    if (ended_)
        ended_();
}

void ControllerSearch::takeAnswers()
{
    std::uint32_t address = 0;
    // Running() is checked on each pass because found_ or Stop inside the loop may already have
    // closed the socket.
    while (Running() && platform::TakeDiscoveryAnswer(fd_, address)) {
        // A device that answers again is the same controller: it neither
        // takes another place nor keeps the search going.
        if (std::find(seen_.begin(), seen_.end(), address) != seen_.end())
            continue;
        seen_.push_back(address);
        --left_;
        quiet_.Restart(nextWait_);
        if (found_)
            found_(address);
        // Stop closes the socket, so the next Running() check ends the loop.
        if (left_ == 0)
            Stop();
    }
}

void ControllerSearch::close()
{
    platform::ReadWatches::Stop(watch_);
    watch_ = 0;
    poll_.Stop();
    quiet_.Stop();
    platform::CloseDescriptor(fd_);
    fd_ = -1;
}

} // namespace core
