#pragma once
// The program held up by a busy machine right after it writes on its line:
// the scheduler gives the processor to another process as the write returns,
// before the program's next instruction runs. While a HeldWrites lives, every
// n-th write to one character device (a pty's slave, the program's serial
// line) returns only after a pause of the given length, in the thread that
// wrote. The bytes themselves leave at once, as they do from a real program.
//
// It takes the place of the C library's write() in the test program; writes
// to any other descriptor, and all writes while none is armed, go straight
// to the system.

#include <string>

namespace testkit {

class HeldWrites {
public:
    HeldWrites(const std::string& devicePath, int every, int holdMs);
    ~HeldWrites();
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;

    // Writes to the device so far, and how many were held.
    int Writes() const;
    int Held() const;
};

} // namespace testkit
