#pragma once
// Runs a piece of work in a child process under a time limit and measures
// what it cost: the processor time it used and how much resident memory it
// added at its peak. Processor time, unlike the time on the clock, does not
// grow when other programs load the machine. Tests that guard against hangs and runaway allocations use it,
// so that a regression fails the test instead of stopping the test program.
// The work must not use gtest assertions (they would be lost in the child);
// it reports what happened as text.

#include <functional>
#include <string>

namespace testkit {

struct TBoundedRun {
    bool Finished = false; // ended within the time limit
    double Seconds = 0;    // processor time the work used (the limit when it did not end)
    long PeakKb = 0;       // peak resident memory above what the child started with
    std::string Outcome;   // the work's report, or what went wrong
};

TBoundedRun RunBounded(const std::function<std::string()>& work, double limitSeconds = 5.0);

} // namespace testkit
