#pragma once
// Handlers run by the message loop as soon as a descriptor is readable (or
// hung up), so that an answer on a line is taken when it arrives and not at
// the next tick of a timer. The window system's host carries the watches
// (one notifier each); without a host they wait, and timers alone serve.

#include <cstdint>
#include <functional>

namespace platform {

using WatchHandle = std::uint64_t;

class ReadWatches {
public:
    // Runs onReadable from the message loop while fd is readable, until Stop.
    static WatchHandle Start(int fd, std::function<void()> onReadable);
    static void Stop(WatchHandle handle);
    static bool IsWatching(WatchHandle handle);

    // The host: told of every watch started and stopped (the watches already
    // running are told at once); it calls Dispatch when the descriptor is
    // readable.
    struct Host {
        std::function<void(WatchHandle, int fd)> Added;
        std::function<void(WatchHandle)> Removed;
    };
    static void SetHost(Host host);
    // Runs the handler of a watch that is still running.
    static void Dispatch(WatchHandle handle);
};

} // namespace platform
