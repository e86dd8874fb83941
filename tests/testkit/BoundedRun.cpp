/*
 * Forks a child that runs the work, measures its processor time and resident-memory growth, and
 * writes them with the work's report into a pipe. The parent reads the pipe until the child's end
 * closes or the clock limit passes. A child still running at that point is killed and reaped. The
 * text (seconds, kilobytes, then the outcome) is parsed back into a TBoundedRun.
 */
#include "BoundedRun.h"

#include "platform/sys/IoRetry.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace testkit {

namespace {

// One field of /proc/self/status in kB; 0 when it is missing.
long StatusKb(const char* field)
{
    // Lines look like "VmRSS:    2048 kB"; strtol skips the spaces and stops at the unit, giving
    // 2048.
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return 0;
}

double CpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void WriteAll(int fd, const std::string& s)
{
    platform::TransferAll(s.size(), [&](std::size_t done) { return ::write(fd, s.data() + done, s.size() - done); });
}

[[noreturn]] void Child(int fd, const std::function<std::string()>& work)
{
    // Peak memory counts from here: "5" resets the high-water mark.
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    const long startKb = StatusKb("VmRSS");
    const double start = CpuSeconds();
    std::string outcome;
    try {
        outcome = work();
    } catch (const std::exception& e) {
        outcome = std::string("exception: ") + e.what();
    } catch (...) {
        outcome = "exception";
    }
    const double seconds = CpuSeconds() - start;
    // The peak is the high-water mark above the resident size at start, so memory the forked image
    // already held is not counted.
    const long peakKb = StatusKb("VmHWM") - startKb;
    std::ostringstream report;
    report << seconds << ' ' << peakKb << ' ' << outcome;
    WriteAll(fd, report.str());
    ::_exit(0);
}

} // namespace

TBoundedRun RunBounded(const std::function<std::string()>& work, double limitSeconds)
{
    TBoundedRun run;
    int fds[2];
    if (::pipe(fds) != 0) {
        run.Outcome = "pipe failed";
        return run;
    }
    // Pending stdio output is flushed so the child does not start with a copy of it.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        run.Outcome = "fork failed";
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        Child(fds[1], work);
    }
    ::close(fds[1]);
    // The limit counts clock time, while Seconds reports processor time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    std::string text;
    bool ended = false;
    while (!ended) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0)
            continue;
        char buf[512];
        const ssize_t n = platform::RetryInterrupted([&] { return ::read(fds[0], buf, sizeof buf); });
        if (n > 0)
            text.append(buf, std::size_t(n));
        else
            ended = true; // the child closed its end: it is done
    }
    ::close(fds[0]);
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!ended) {
        run.Seconds = limitSeconds;
        run.Outcome = "did not end";
        return run;
    }
    std::istringstream in(text);
    // No numbers means the child ended before its report, for example on a crash; the wait status
    // names the signal if one ended it.
    if (!(in >> run.Seconds >> run.PeakKb)) {
        run.Outcome = WIFSIGNALED(status) ? "child killed by signal " + std::to_string(WTERMSIG(status))
                                          : "child ended without a report";
        return run;
    }
    run.Finished = true;
    // get skips the space after the kilobytes; the rest, spaces included, is the outcome: "0.12
    // 340 ok done" gives 0.12, 340 and "ok done".
    in.get();
    std::getline(in, run.Outcome, '\0');
    return run;
}

} // namespace testkit
