/*
 * Keeps a process-wide table of descriptor watches, keyed by handles counting up from 1, and
 * mirrors each start and stop to a host that may be set later. SetHost replays the watches
 * recorded so far. The host calls Dispatch when a descriptor is readable, which runs the handler
 * only if its watch still exists.
 */
#include "platform/sys/ReadWatch.h"

#include <map>

namespace platform {
namespace {

struct Watch {
    int fd = -1;
    std::function<void()> onReadable;
};

struct WatchState {
    WatchHandle next = 1;
    std::map<WatchHandle, Watch> watches;
    ReadWatches::Host host;
};

WatchState& state()
{
    static WatchState s;
    return s;
}

} // namespace

WatchHandle ReadWatches::Start(int fd, std::function<void()> onReadable)
{
    // Handles start at 1, so 0 marks a refused start.
    if (fd < 0 || !onReadable)
        return 0;
    auto& s = state();
    const WatchHandle h = s.next++;
    s.watches[h] = Watch{fd, std::move(onReadable)};
    if (s.host.Added)
        s.host.Added(h, fd);
    return h;
}

void ReadWatches::Stop(WatchHandle handle)
{
    auto& s = state();
    if (s.watches.erase(handle) != 0 && s.host.Removed)
        s.host.Removed(handle);
}

bool ReadWatches::IsWatching(WatchHandle handle)
{
    return state().watches.count(handle) != 0;
}

void ReadWatches::SetHost(Host host)
{
    auto& s = state();
    s.host = std::move(host);
    if (s.host.Added)
        for (const auto& [h, w] : s.watches)
            s.host.Added(h, w.fd);
}

void ReadWatches::Dispatch(WatchHandle handle)
{
    auto& s = state();
    auto it = s.watches.find(handle);
    if (it == s.watches.end())
        return;
    // The handler may stop its own watch: it runs from a copy.
    const std::function<void()> run = it->second.onReadable;
    run();
}

} // namespace platform
