/*
 * Opens and uses non-blocking IPv4 TCP client sockets. Both connect calls share connectWith and
 * differ only in how they wait for the connect to finish: on the program's clock, or while running
 * the message loop. The send, receive and poll checks take the descriptor either call returns.
 */
#include "platform/sys/TcpSocket.h"

#include "platform/sys/Clock.h"
#include "platform/sys/IoRetry.h"
#include "platform/sys/MessageWait.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

bool ResolveIPv4(const std::string& host, std::uint32_t& address)
{
    if (host.empty())
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res)
        return false;
    // Only the first result is used. It is already in network order; a dotted address resolves to
    // itself.
    address = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(res);
    return true;
}

namespace {

// A connect that waits for its end through waitConnected (true once the
// socket is writable).
int connectWith(std::uint32_t address, std::uint16_t port, const std::function<bool(int)>& waitConnected)
{
    // Non-blocking from the start, so connect returns at once with EINPROGRESS instead of holding
    // the caller.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = address;
    // An interrupted connect goes on by itself: it is waited for as one in progress.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        int error = errno;
        if (error == EINPROGRESS || error == EINTR) {
            socklen_t length = sizeof error;
            // SO_ERROR gives the connect's final result, 0 on success. A wait that times out or is
            // cancelled, or a failed query, counts as ETIMEDOUT.
            if (!waitConnected(fd) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = ETIMEDOUT;
        }
        // Any other errno from connect, or a nonzero SO_ERROR, closes the socket.
        if (error != 0) {
            ::close(fd);
            return -1;
        }
    }
    // TCP_NODELAY sends small messages at once instead of holding them back to merge them; a
    // failure to set it is ignored.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

} // namespace

int TcpConnect(std::uint32_t address, std::uint16_t port, std::int64_t timeout)
{
    return connectWith(address, port, [timeout](int fd) { return Clock::WaitWritable(fd, timeout); });
}

int TcpConnectPumping(std::uint32_t address, std::uint16_t port, std::int64_t timeout,
                      const std::function<bool()>& cancelled)
{
    return connectWith(address, port, [&](int fd) {
        // Only Ready counts as success; a timeout or a cancel fails the connect.
        return PumpUntilReady(fd, WaitFor::Writable, timeout, cancelled) == WaitEnd::Ready;
    });
}

ssize_t TcpSend(int fd, const void* data, std::size_t count)
{
    if (fd < 0)
        return -1;
    return RetryInterrupted([&] { return ::send(fd, data, count, MSG_NOSIGNAL); });
}

bool WaitSendRoom(int fd, int ms)
{
    pollfd p{fd, POLLOUT, 0};
    // A negative fd fails before poll runs. A poll error, a timeout or revents without POLLOUT all
    // give false.
    return fd >= 0 && RetryInterrupted([&] { return ::poll(&p, 1, ms); }) > 0 && (p.revents & POLLOUT) != 0;
}

bool TcpPeerClosed(int fd)
{
    if (fd < 0)
        return false;
    // POLLRDHUP reports that the peer has shut down its writing side even while its earlier data
    // still waits unread.
    pollfd p{fd, static_cast<short>(POLLRDHUP), 0};
    if (RetryInterrupted([&] { return ::poll(&p, 1, 0); }) <= 0)
        return false;
    return (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

ssize_t TcpReceive(int fd, void* buffer, std::size_t max)
{
    if (fd < 0 || max == 0)
        return -1;
    // MSG_DONTWAIT keeps the call from waiting even on a blocking socket.
    return RetryInterrupted([&] { return ::recv(fd, buffer, max, MSG_DONTWAIT); });
}

std::string FormatIPv4(std::uint32_t address)
{
    in_addr a{};
    a.s_addr = address;
    // Zero-filled, so a failed inet_ntop gives empty text.
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

} // namespace platform
