#pragma once
// Descriptor I/O in one place. A system call cut short by a signal (EINTR)
// is made again; a read or write that moved only part of the bytes goes on
// from where it stopped. Every loop over read, write, send, recv, pread and
// pwrite goes through these, so that none forgets one of the two cases.

#include <cerrno>
#include <cstddef>
#include <sys/types.h>
#include <utility>

namespace platform {

// Makes the call again while it fails with EINTR; returns its last result
// (errno tells why when it is negative).
template <class Call>
auto RetryInterrupted(Call&& call)
{
    for (;;) {
        auto r = call();
        if (!(r < 0 && errno == EINTR))
            return r;
    }
}

struct IoTransfer {
    std::size_t done = 0; // bytes moved
    bool failed = false;  // stopped by an error (errno tells which), not by the end of the data
};

// Moves up to `size` bytes through `step(done)`, which makes one call for
// the bytes from offset `done` on and returns its result (a count, 0 at the
// end of the data, or -1 with errno). Stops when all have moved, at the end
// of the data, or at an error. `stalled()` is asked when the descriptor
// would block (EAGAIN): it may wait and return true to try again, or
// return false to give up, which counts as an error.
template <class Step, class Stalled>
IoTransfer TransferAll(std::size_t size, Step&& step, Stalled&& stalled)
{
    IoTransfer t;
    while (t.done < size) {
        const ssize_t n = RetryInterrupted([&] { return step(t.done); });
        if (n > 0) {
            t.done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && stalled())
            continue;
        t.failed = n < 0;
        break;
    }
    return t;
}

// The same for a descriptor that never blocks (files) or whose caller
// takes a would-block as an error.
template <class Step>
IoTransfer TransferAll(std::size_t size, Step&& step)
{
    return TransferAll(size, std::forward<Step>(step), [] { return false; });
}

} // namespace platform
