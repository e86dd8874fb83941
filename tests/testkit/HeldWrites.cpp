#include "testkit/HeldWrites.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testkit {
namespace {

// Armed by one HeldWrites at a time; read by every write of the process.
std::atomic<bool> g_armed{false};
std::atomic<dev_t> g_device{0};
std::atomic<int> g_every{0};
std::atomic<int> g_holdMs{0};
std::atomic<int> g_writes{0};
std::atomic<int> g_held{0};

void holdAfterWrite(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || st.st_rdev != g_device.load())
        return;
    const int n = ++g_writes;
    const int every = g_every.load();
    if (every <= 0 || n % every != 0)
        return;
    ++g_held;
    std::this_thread::sleep_for(std::chrono::milliseconds(g_holdMs.load()));
}

} // namespace

HeldWrites::HeldWrites(const std::string& devicePath, int every, int holdMs)
{
    struct stat st {};
    if (::stat(devicePath.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
        throw std::runtime_error("not a character device: " + devicePath);
    if (g_armed.exchange(true))
        throw std::runtime_error("one HeldWrites at a time");
    g_device = st.st_rdev;
    g_every = every;
    g_holdMs = holdMs;
    g_writes = 0;
    g_held = 0;
}

HeldWrites::~HeldWrites()
{
    g_armed = false;
}

int HeldWrites::Writes() const
{
    return g_writes.load();
}

int HeldWrites::Held() const
{
    return g_held.load();
}

} // namespace testkit

// The process's write(): the system call, then the hold when it is armed.
// errno is kept as the system call left it.
extern "C" ssize_t write(int fd, const void* buffer, size_t count)
{
    const ssize_t written = ::syscall(SYS_write, fd, buffer, count);
    if (written > 0 && testkit::g_armed.load(std::memory_order_relaxed)) {
        const int saved = errno;
        testkit::holdAfterWrite(fd);
        errno = saved;
    }
    return written;
}
