#pragma once
// Puts the program's clock on virtual time for the life of a test.

#include "platform/sys/Clock.h"

namespace testkit {

class VirtualClock {
public:
    explicit VirtualClock(platform::Millis wallStart = 1'700'000'000'000LL)
    {
        platform::Timers::Clear();
        platform::Clock::UseVirtual(wallStart);
    }
    ~VirtualClock()
    {
        platform::Timers::Clear();
        platform::Clock::UseReal();
    }
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(platform::Millis ms) { platform::Clock::Advance(ms); }
    platform::Millis Now() const { return platform::Clock::Now(); }
};

} // namespace testkit
