#pragma once
// A host that never answers a connect: a listener on 127.0.0.1 whose accept
// queue is full and never drained, so that the next connect's opening
// segment is dropped and the connect waits as it would for a silent host.

#include <cstdint>
#include <vector>

namespace testkit {

class SilentHost {
public:
    SilentHost();
    ~SilentHost();
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;

    std::uint16_t Port() const { return port_; }

private:
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> fillers_; // the connects that fill the queue
};

} // namespace testkit
