#include "testkit/DiscoveryResponders.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testkit {
namespace {

// A zeroed sin_port asks the kernel for a free port, which getsockname then reads back for the
// caller.
int boundUdp(const std::string& address, std::uint16_t* port)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    ::inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0)
        throw std::runtime_error("cannot bind a loopback UDP socket on " + address);
    if (port) {
        socklen_t len = sizeof sa;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
        *port = ntohs(sa.sin_port);
    }
    return fd;
}

} // namespace

DiscoveryResponders::DiscoveryResponders(int count, int repeats, Answers answers)
    : repeats_(repeats), held_(answers == Answers::Held)
{
    listener_ = boundUdp("127.0.0.1", &port_);
    // Responder i binds 127.0.0.(2 + i), so a count of 3 gives .2, .3 and .4, matching what
    // Addresses() builds.
    for (int i = 0; i < count; ++i)
        responders_.push_back(boundUdp("127.0.0." + std::to_string(2 + i), nullptr));
    thread_ = std::thread([this] { run(); });
}

DiscoveryResponders::~DiscoveryResponders()
{
    // run() wakes from its 20 ms poll at least that often, so the join returns soon after stop_ is
    // set.
    stop_ = true;
    thread_.join();
    for (int fd : responders_)
        ::close(fd);
    ::close(listener_);
}

std::vector<std::string> DiscoveryResponders::Addresses() const
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < responders_.size(); ++i)
        out.push_back("127.0.0." + std::to_string(2 + i));
    return out;
}

namespace {

int waitForCount(const std::atomic<int>& count, int n)
{
    // Returns the count as it stands after two seconds even when it is still below n, so callers
    // compare the result themselves.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (count < n && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return count;
}

} // namespace

int DiscoveryResponders::WaitForQueries(int n) const
{
    return waitForCount(queries_, n);
}

int DiscoveryResponders::WaitForAnswered(int n) const
{
    return waitForCount(answered_, n);
}

void DiscoveryResponders::run()
{
    std::vector<sockaddr_in> waiting; // the searchers whose answers are held
    while (!stop_) {
        // While held, senders pile up in waiting; once Release clears held_, the next pass answers
        // all of them.
        if (!held_) {
            // An answer much like a device server's: a type byte and a few more.
            const unsigned char answer[8] = {0x00, 0x00, 0x00, 0xF7, 0x01, 0x02, 0x03, 0x04};
            // Each searcher gets repeats_ datagrams from every responder in turn: with 2
            // responders and 3 repeats, 6 answers per query.
            for (const sockaddr_in& to : waiting) {
                for (int fd : responders_)
                    for (int i = 0; i < repeats_; ++i)
                        ::sendto(fd, answer, sizeof answer, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
                ++answered_;
            }
            waiting.clear();
        }
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms timeout keeps the loop checking stop_ and held_ even when no query arrives.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        unsigned char query[64];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t r = ::recvfrom(listener_, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &len);
        static const unsigned char expected[4] = {0x00, 0x00, 0x00, 0xF6};
        // Anything that is not exactly these four bytes is dropped without being counted.
        if (r != 4 || std::memcmp(query, expected, 4) != 0)
            continue;
        ++queries_;
        waiting.push_back(from);
    }
}

} // namespace testkit
