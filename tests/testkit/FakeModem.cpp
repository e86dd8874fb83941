/*
 * Plays a Hayes-style modem on the master of a pty, driven by a repeating platform timer that
 * calls Service. Service reads the master and routes the bytes by mode: command bytes build AT
 * lines, any byte while dialling aborts the call, and online bytes are scanned for the +++ escape
 * and forwarded. ATD schedules ringback and result actions through at(), each tagged with the
 * current dial serial; runDue fires only those whose serial still matches while dialling. Once a
 * call is connected, relay copies the forward device's answers back to the master.
 */
#include "testkit/FakeModem.h"

#include "platform/sys/IoRetry.h"

#include <algorithm>
#include <cctype>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace testkit {
namespace {

using platform::Clock;
using platform::Millis;

// Silence needed before the first '+' and after the third for the escape to count.
constexpr Millis kGuard = 1000;

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The stall callback waits up to 50 ms for room to write, and it always returns true.
void writeAll(int fd, const void* data, std::size_t n)
{
    auto p = static_cast<const std::uint8_t*>(data);
    const auto stalled = [fd] {
        pollfd pf{fd, POLLOUT, 0};
        ::poll(&pf, 1, 50);
        return true;
    };
    platform::TransferAll(
        n, [&](std::size_t done) { return ::write(fd, p + done, n - done); }, stalled);
}

} // namespace

FakeModem::FakeModem()
{
    // This read-only handle on the slave is polled by write() after each reply, and O_NOCTTY keeps
    // the slave from becoming a controlling terminal.
    settleFd_ = ::open(pty_.SlavePath().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    timer_ = platform::Timers::Start(10, [this] { Service(); });
}

FakeModem::~FakeModem()
{
    // The timer is stopped first so that Service cannot run against descriptors being closed.
    platform::Timers::Stop(timer_);
    if (forwardFd_ >= 0)
        ::close(forwardFd_);
    if (settleFd_ >= 0)
        ::close(settleFd_);
}

void FakeModem::write(const std::string& bytes)
{
    writeAll(pty_.Master(), bytes.data(), bytes.size());
    // Polling the slave end waits until the pty passed the bytes on.
    pollfd p{settleFd_, POLLIN, 0};
    ::poll(&p, 1, 0);
}

void FakeModem::SendLine(const std::string& text)
{
    reply(text);
}

void FakeModem::ForwardTo(const std::string& devicePath, std::function<void()> service)
{
    forwardPath_ = devicePath;
    forwardService_ = std::move(service);
}

void FakeModem::at(Millis delay, std::function<void()> action)
{
    // The action carries the serial current at scheduling time, so a later dial or an abort
    // orphans it.
    pending_.push_back(Pending{Clock::Now() + delay, dialSerial_, std::move(action)});
}

void FakeModem::runDue()
{
    const Millis now = Clock::Now();
    std::vector<Pending> due;
    // Not-due actions go first and due ones last, each group in scheduling order, so ringbacks
    // fire before the connect that follows them.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    // Once the connect action switches to Online, the later due actions of the same batch are
    // skipped.
    for (auto& p : due)
        if (p.serial == dialSerial_ && mode_ == Mode::Dialling)
            p.action();
}

void FakeModem::Service()
{
    std::uint8_t buf[512];
    for (;;) {
        const ssize_t r = platform::RetryInterrupted([&] { return ::read(pty_.Master(), buf, sizeof buf); });
        if (r <= 0)
            break;
        lineFeeds += static_cast<std::size_t>(std::count(buf, buf + r, 0x0A));
        if (mode_ == Mode::Online) {
            onOnlineBytes(buf, static_cast<std::size_t>(r));
            continue;
        }
        // Byte by byte, because an aborting byte switches the mode to Command and the rest of the
        // buffer then goes to the command parser.
        for (ssize_t i = 0; i < r; ++i) {
            if (mode_ == Mode::Dialling)
                onDialling(static_cast<char>(buf[i]));
            else
                onCommandByte(static_cast<char>(buf[i]));
        }
    }
    runDue();
    // The escape completes only after three pluses and a full guard of silence since the last one;
    // data in between turns the pluses back into data.
    if (mode_ == Mode::Online && plus_ == 3 && Clock::Now() - lastPlus_ >= kGuard) {
        plus_ = 0;
        ++escapes;
        mode_ = Mode::Command;
        callUp_ = true;
        reply("OK");
    }
    if (mode_ == Mode::Online)
        relay();
}

void FakeModem::onCommandByte(char c)
{
    if (c == '\n')
        return;
    // Characters past 256 are dropped, while the line still ends at CR.
    if (c != '\r') {
        if (line_.size() < 256)
            line_ += c;
        return;
    }
    const std::string line = line_;
    line_.clear();
    if (line.empty())
        return;
    if (echo_ && !silent)
        write(line + "\r");
    onCommand(line);
}

void FakeModem::onCommand(const std::string& line)
{
    commands.push_back(line);
    commandTimes.push_back(Clock::Now());
    const std::string u = upper(line);
    // Every line is logged above, even when a silent modem or a non-AT line gets no answer.
    if (silent || u.rfind("AT", 0) != 0)
        return;
    if (garbage) {
        write("\r\n#@!x\x7f\x01 OKAY?\r\n\xff\xfe\r\n");
        return;
    }
    if (u == "ATZ") {
        echo_ = true;
        reply("OK");
        return;
    }
    if (u == "ATH" || u == "ATH0") {
        if (callUp_) {
            callUp_ = false;
            ++hangups;
            if (forwardFd_ >= 0)
                ::close(forwardFd_);
            forwardFd_ = -1;
        }
        reply("OK");
        return;
    }
    if (u.rfind("ATD", 0) == 0) {
        // The number is cut from the line as typed, and a T or P dial prefix is removed: ATDT123
        // gives 123.
        std::string number = line.substr(3);
        if (!number.empty() && (std::toupper(number[0]) == 'T' || std::toupper(number[0]) == 'P'))
            number.erase(0, 1);
        dialled.push_back(number);
        const Outcome outcome = outcomes.empty() ? Outcome::Connect : outcomes.front();
        if (!outcomes.empty())
            outcomes.pop_front();
        if (outcome == Outcome::Error) {
            reply("ERROR");
            return;
        }
        ++dialSerial_;
        mode_ = Mode::Dialling;
        // With answerDelay 3000 and two ringbacks, RINGING comes at 1000 and 2000 and the result
        // at 3000.
        for (int i = 0; i < ringbacks; ++i)
            at(answerDelay * (i + 1) / (ringbacks + 1), [this] { reply("RINGING"); });
        auto end = [this](const char* text) {
            return [this, text] {
                mode_ = Mode::Command;
                reply(text);
            };
        };
        switch (outcome) {
        case Outcome::Connect:
            at(answerDelay, [this] {
                mode_ = Mode::Online;
                callUp_ = true;
                lastData_ = Clock::Now();
                plus_ = 0;
                reply(connectLine);
                // The forward device is opened once per connected call and closed by ATH.
                if (!forwardPath_.empty() && forwardFd_ < 0)
                    forwardFd_ = ::open(forwardPath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            });
            break;
        case Outcome::Busy: at(answerDelay, end("BUSY")); break;
        case Outcome::NoCarrier: at(answerDelay, end("NO CARRIER")); break;
        case Outcome::NoAnswer: at(answerDelay, end("NO ANSWER")); break;
        case Outcome::NoDialtone: at(answerDelay, end("NO DIALTONE")); break;
        // Only one RINGING is sent; the modem then stays dialling until a byte aborts it.
        case Outcome::RingForever: at(answerDelay, [this] { reply("RINGING"); }); break;
        case Outcome::Error: break;
        }
        return;
    }
    if (u.find("E0") != std::string::npos)
        echo_ = false;
    // Checked after E0, so a line holding both leaves echo on.
    if (u.find("E1") != std::string::npos)
        echo_ = true;
    reply("OK");
}

void FakeModem::onDialling(char)
{
    // Any character stops the dialling.
    ++dialSerial_;
    ++abortedDials;
    mode_ = Mode::Command;
    line_.clear();
    reply("NO CARRIER");
}

void FakeModem::onOnlineBytes(const std::uint8_t* p, std::size_t n)
{
    const Millis now = Clock::Now();
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t b = p[i];
        // A fourth '+' fails the plus_ < 3 test, so "++++" passes as four '+' bytes of data.
        if (b == '+' && plus_ < 3 && (plus_ > 0 || now - lastData_ >= kGuard)) {
            ++plus_;
            lastPlus_ = now;
            continue;
        }
        // Not an escape: the held pluses were data.
        out.insert(out.end(), static_cast<std::size_t>(plus_), '+');
        plus_ = 0;
        out.push_back(b);
        lastData_ = now;
    }
    data.insert(data.end(), out.begin(), out.end());
    if (forwardFd_ >= 0 && !out.empty())
        writeAll(forwardFd_, out.data(), out.size());
}

void FakeModem::relay()
{
    if (forwardFd_ < 0)
        return;
    // The service hook lets the far side answer before its replies are read back.
    if (forwardService_)
        forwardService_();
    std::uint8_t buf[512];
    std::string back;
    for (;;) {
        const ssize_t r = platform::RetryInterrupted([&] { return ::read(forwardFd_, buf, sizeof buf); });
        if (r <= 0)
            break;
        back.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(r));
    }
    if (!back.empty())
        write(back);
}

} // namespace testkit
