#include "LineWait.h"

#include <sys/ioctl.h>

#include <chrono>
#include <thread>

namespace testkit {

std::size_t PendingBytes(int fd)
{
    int n = 0;
    if (fd < 0 || ::ioctl(fd, FIONREAD, &n) != 0 || n < 0)
        return 0;
    return static_cast<std::size_t>(n);
}

bool AwaitPendingBytes(int fd, std::size_t bytes, int maxMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    for (;;) {
        if (PendingBytes(fd) >= bytes)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Once some bytes are there poll returns at once: sleep instead,
        // leaving the processor to the kernel's delivery.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace testkit
