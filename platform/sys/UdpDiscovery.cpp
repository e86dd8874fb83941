/*
 * Sends the discovery query and collects answers over one UDP socket. The target is the one given
 * to SetDiscoveryTarget when its address is set. Otherwise it is the default, with the address
 * optionally taken from the environment. SendDiscoveryQuery hands back the socket for the caller
 * to wait on, and TakeDiscoveryAnswer reads one datagram from it per call.
 */
#include "platform/sys/UdpDiscovery.h"

#include "platform/sys/IoRetry.h"

#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

DiscoveryTarget& targetOverride()
{
    // An empty address marks no override, so DefaultDiscoveryTarget falls through to the default.
    static DiscoveryTarget target{"", 0, 0};
    return target;
}

} // namespace

void SetDiscoveryTarget(const DiscoveryTarget& target)
{
    targetOverride() = target;
}

DiscoveryTarget DefaultDiscoveryTarget()
{
    if (!targetOverride().address.empty())
        return targetOverride();
    DiscoveryTarget target;
    if (const char* env = std::getenv("VELTRIX_DISCOVERY_ADDRESS"); env && *env)
        target.address = env;
    return target;
}

int SendDiscoveryQuery(const DiscoveryTarget& target)
{
    in_addr to{};
    // Only a dotted IPv4 address is accepted here; a host name fails.
    if (::inet_pton(AF_INET, target.address.c_str(), &to) != 1)
        return -1;
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(target.localPort);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Answers arrive at this bound local port. If another socket holds the port, binding fails and
    // no query is sent.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        ::close(fd);
        return -1;
    }
    sockaddr_in dest{};
    dest.sin_family = AF_INET;
    dest.sin_port = htons(target.port);
    dest.sin_addr = to;
    ::sendto(fd, kDiscoveryQuery, sizeof kDiscoveryQuery, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&dest),
             sizeof dest);
    return fd;
}

bool TakeDiscoveryAnswer(int fd, std::uint32_t& address)
{
    if (fd < 0)
        return false;
    unsigned char datagram[255];
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t r = RetryInterrupted([&] {
        return ::recvfrom(fd, datagram, sizeof datagram, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fromLength);
    });
    if (r < 0)
        return false;
    // Only the sender's address is kept; the datagram's content is not examined.
    address = from.sin_addr.s_addr;
    return true;
}

} // namespace platform
