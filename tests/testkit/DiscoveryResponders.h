#pragma once
// Controllers answering the discovery query on loopback: a listener on
// 127.0.0.1 takes the query, and each responder answers it from its own
// address 127.0.0.2, 127.0.0.3, ..., `repeats` times before the next one
// answers (a device that answers again and again). They run in a thread of
// their own, as controllers answer on their own time. Held, they take the
// query and keep their answers until Release(): controllers that answer
// late, at the moment the test gives.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

class DiscoveryResponders {
public:
    enum class Answers { AtOnce, Held };
    explicit DiscoveryResponders(int count, int repeats = 1, Answers answers = Answers::AtOnce);
    ~DiscoveryResponders();
    DiscoveryResponders(const DiscoveryResponders&) = delete;
    DiscoveryResponders& operator=(const DiscoveryResponders&) = delete;

    // The query goes to 127.0.0.1 on this port.
    std::uint16_t Port() const { return port_; }
    // The addresses the answers come from, in dotted text.
    std::vector<std::string> Addresses() const;
    int QueriesSeen() const { return queries_; }
    // The queries seen once there are at least n, or after 2 s of real
    // time: the responders' thread takes a query on its own time, and when
    // nobody answers the discovery returns without waiting for it.
    int WaitForQueries(int n) const;
    // The same for the queries answered: once their answers have all been
    // sent (on loopback they are then waiting at the searcher's socket).
    int WaitForAnswered(int n) const;
    // Held answers go now, and the answers to queries still to come at once.
    void Release() { held_ = false; }

private:
    void run();

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> responders_;
    int repeats_ = 1;
    std::atomic<bool> held_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> queries_{0};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

} // namespace testkit
