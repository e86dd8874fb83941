#pragma once
// Waiting for bytes a peer wrote to be readable on the program's side. A
// write to a pty's master or a loopback socket returns before the kernel
// has queued the bytes on the other end; on a loaded machine the reader
// can see the first bytes of an answer and not yet the rest.

#include <cstddef>

namespace testkit {

// The bytes waiting to be read on a descriptor (0 when it cannot tell).
std::size_t PendingBytes(int fd);
// Waits until fd holds at least bytes to read; false after maxMs.
bool AwaitPendingBytes(int fd, std::size_t bytes, int maxMs = 1000);

} // namespace testkit
