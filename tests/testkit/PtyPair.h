#pragma once
// A pseudo-terminal pair standing in for a serial line: the program opens the
// slave by its path as it would open a serial device; the test speaks on the
// master. The pair keeps the slave open itself, raw, so that the line
// survives the program closing and reopening it.

#include <string>

namespace testkit {

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    int Master() const { return master_; } // non-blocking
    const std::string& SlavePath() const { return slavePath_; }
    // Closes the master: the line is cut for good.
    void CloseMaster();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

} // namespace testkit
