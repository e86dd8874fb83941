/*
 * Finds, opens and drives serial devices through plain descriptors. ComDeviceOverride reports a
 * device set in the program or named by an environment variable, while ComDevicePath takes the
 * port scan's entry. OpenSerialDevice and ConfigureSerialPort prepare a descriptor; the queue,
 * read and write calls then use it.
 */
#include "platform/sys/SerialPort.h"

#include "platform/sys/IoRetry.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

std::array<std::string, kComPortCount>& comOverrides()
{
    static std::array<std::string, kComPortCount> paths;
    return paths;
}

} // namespace

std::string ComDeviceOverride(int n)
{
    if (n < 1 || n > kComPortCount)
        return {};
    // Ports count from 1, so COM3 reads slot 2.
    const std::string& set = comOverrides()[n - 1];
    if (!set.empty())
        return set;
    // The number goes into the variable name in decimal, so port 12 reads the variable ending in
    // COM12.
    std::string var = "VELTRIX_COM" + std::to_string(n);
    if (const char* env = std::getenv(var.c_str()); env && *env)
        return env;
    return {};
}

std::string ComDevicePath(int n)
{
    if (n < 1 || n > kComPortCount)
        return {};
    return ScanComPorts()[static_cast<std::size_t>(n - 1)].path;
}

void SetComDevice(int n, const std::string& path)
{
    if (n >= 1 && n <= kComPortCount)
        comOverrides()[n - 1] = path;
}

int OpenSerialDevice(const std::string& path)
{
    if (path.empty())
        return -1;
    // O_NONBLOCK keeps a modem line that has no carrier from holding the open. O_NOCTTY keeps the
    // device from becoming the process's controlling terminal.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Unshared: a second program (or a second open of ours) is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !::isatty(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool ConfigureSerialPort(int fd)
{
    termios t{};
    if (fd < 0 || ::tcgetattr(fd, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    // After cfmakeraw, size, parity, two-stop-bit and hardware-flow bits are cleared so CS8 alone
    // sets the byte size. CLOCAL ignores modem status lines, and CREAD turns the receiver on.
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | IGNPAR | PARMRK);
    // VMIN and VTIME at 0 make a read return at once with whatever is queued, even nothing.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, B19200) != 0 || ::cfsetospeed(&t, B19200) != 0)
        return false;
    if (::tcsetattr(fd, TCSANOW, &t) != 0)
        return false;
    int dtr = TIOCM_DTR;
    ::ioctl(fd, TIOCMBIS, &dtr); // a pseudo-terminal refuses it: nothing to raise there
    return true;
}

int SerialBytesWaiting(int fd)
{
    int n = 0;
    // A failed ioctl and a negative count both read as an empty queue, so a caller cannot tell an
    // error from no data.
    if (fd < 0 || ::ioctl(fd, FIONREAD, &n) != 0 || n < 0)
        return 0;
    return n;
}

int SerialBytesToSend(int fd)
{
    int n = 0;
    if (fd < 0 || ::ioctl(fd, TIOCOUTQ, &n) != 0 || n < 0)
        return 0;
    return n;
}

std::size_t SerialRead(int fd, void* buffer, std::size_t max)
{
    if (fd < 0 || max == 0)
        return 0;
    const ssize_t r = RetryInterrupted([&] { return ::read(fd, buffer, max); });
    // A negative result, such as EAGAIN on the empty non-blocking queue, and end of file both give
    // 0.
    return r > 0 ? static_cast<std::size_t>(r) : 0;
}

bool SerialWrite(int fd, const void* data, std::size_t count)
{
    if (fd < 0)
        return false;
    auto p = static_cast<const unsigned char*>(data);
    // A full output queue gets about a second to drain before the write fails.
    int stalls = 0;
    // Each stall waits up to 20 ms for POLLOUT. The 51st stall returns false, so 50 waits of 20 ms
    // bound the whole wait near one second.
    const auto stalled = [&] {
        if (++stalls > 50)
            return false;
        pollfd pf{fd, POLLOUT, 0};
        ::poll(&pf, 1, 20);
        return true;
    };
    // Success only when every byte went out; a partial transfer counts as failure.
    return TransferAll(
               count, [&](std::size_t done) { return ::write(fd, p + done, count - done); }, stalled)
               .done == count;
}

bool PeerHungUp(int fd)
{
    if (fd < 0)
        return false;
    pollfd p{fd, static_cast<short>(POLLIN | POLLRDHUP), 0};
    if (RetryInterrupted([&] { return ::poll(&p, 1, 0); }) <= 0)
        return false;
    // POLLIN alone means data, not a hang-up.
    if ((p.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) == 0)
        return false;
    // Bytes still queued keep the line counted as alive until they are read.
    return SerialBytesWaiting(fd) == 0;
}

void CloseDescriptor(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace platform
