/*
 * Binds a loopback listener, never accepts, and opens non-blocking connects to it until one stays
 * pending; the destructor closes those connects and the listener.
 */
#include "testkit/SilentHost.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testkit {

SilentHost::SilentHost()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof sa;
    // With port 0 in sa, bind picks a free port; getsockname writes it back into sa, which the
    // connects below reuse.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
        ::listen(listener_, 0) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&sa), &length) != 0)
        throw std::runtime_error("SilentHost: no listener");
    port_ = ntohs(sa.sin_port);
    // Connects that complete fill the queue; the first one that does not
    // shows it is full.
    for (int i = 0; i < 16; ++i) {
        const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ::connect(c, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        fillers_.push_back(c);
        pollfd p{c, POLLOUT, 0};
        // No writability within 200 ms means this connect is still pending; it stays open with the
        // others.
        if (::poll(&p, 1, 200) == 0)
            return;
    }
    throw std::runtime_error("SilentHost: the accept queue never filled");
}

SilentHost::~SilentHost()
{
    for (int c : fillers_)
        ::close(c);
    if (listener_ >= 0)
        ::close(listener_);
}

} // namespace testkit
