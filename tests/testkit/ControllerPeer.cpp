/*
 * Plays the controller end of a link to the program under test, over a pseudo-terminal master or
 * one accepted loopback connection. It splits incoming bytes into frames, answers logins, block
 * reads and writes, the engage request and supervision requests, and records each for the test.
 * Frames carry a start byte, their whole length, a payload and a byte sum. Faults queued per
 * block, for the engage or for supervision replace the next matching answer. A bytes-per-second
 * setting paces writes and marks the line busy. Service drives rounds of accept, read and parse;
 * RunOnThread repeats them on a thread.
 */
#include "testkit/ControllerPeer.h"

#include "platform/sys/IoRetry.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testkit {
namespace {

std::uint8_t sumOf(const std::uint8_t* p, std::size_t n)
{
    std::uint8_t s = 0;
    for (std::size_t i = 0; i < n; ++i)
        s = static_cast<std::uint8_t>(s + p[i]);
    return s;
}

std::vector<std::uint8_t> frame(std::uint8_t start, const std::vector<std::uint8_t>& payload)
{
    // Length counts the start, length and sum bytes too: start 0x81 with payload {0x05} gives
    // {0x81, 0x04, 0x05, 0x8A}.
    std::vector<std::uint8_t> f(payload.size() + 3);
    f[0] = start;
    f[1] = static_cast<std::uint8_t>(payload.size() + 3);
    std::copy(payload.begin(), payload.end(), f.begin() + 2);
    f.back() = sumOf(f.data(), f.size() - 1);
    return f;
}

using Clock = std::chrono::steady_clock;

// The line is busy until the bytes put on it have gone: bytes that arrive
// occupy it from when they come, bytes sent from when it is free. Only a
// write waits: each of its bytes is handed over once it would be through,
// on deadlines counted from the line's start, so that the pauses of a paced
// exchange add up to its wire time with one oversleep, not one a byte.
std::chrono::microseconds byteTime(int bytesPerSecond)
{
    return std::chrono::microseconds(1'000'000 / bytesPerSecond);
}

void occupyLine(Clock::time_point& lineFree, int bytesPerSecond, std::size_t count)
{
    // Zero or less turns pacing off: the line is never busy.
    if (bytesPerSecond <= 0)
        return;
    // The busy time starts at now if the line is already free, else where it was left: 36 bytes at
    // 960 bytes a second add 37500 microseconds.
    lineFree = std::max(lineFree, Clock::now()) +
               std::chrono::microseconds(count * 1'000'000 / static_cast<std::size_t>(bytesPerSecond));
}

} // namespace

// The supervision memory holds 52 records of 32 bytes, each byte i*5+1 modulo 256: byte 0 is 1,
// byte 1 is 6, byte 51 wraps to 0.
ControllerPeer::ControllerPeer(std::array<std::uint8_t, 3> code) : image(kImageSize), memory(52 * 32), code_(code)
{
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 5 + 1);
}

ControllerPeer::~ControllerPeer()
{
    StopThread();
    if (conn_ >= 0)
        ::close(conn_);
    if (listen_ >= 0)
        ::close(listen_);
}

std::string ControllerPeer::OpenPty()
{
    // With a pty, its master becomes the link, and fd() prefers it over any TCP connection.
    pty_ = std::make_unique<PtyPair>();
    return pty_->SlavePath();
}

std::uint16_t ControllerPeer::ListenTcp()
{
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 from the zeroed address lets the kernel pick a free port, which getsockname reads
    // back.
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(listen_, 4) != 0)
        throw std::runtime_error("cannot listen on loopback");
    socklen_t len = sizeof sa;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&sa), &len);
    return ntohs(sa.sin_port);
}

void ControllerPeer::InjectAtBlock(int block, Fault fault, int times)
{
    // Each copy is taken by one answer, so times counts answers in a row that go wrong; keys are
    // the block index of the replies, with 256 added for the 0x21 kind.
    for (int i = 0; i < times; ++i)
        blockFaults_[block].push_back(fault);
}

void ControllerPeer::InjectAtEngage(Fault fault, int times)
{
    for (int i = 0; i < times; ++i)
        engageFaults_[0].push_back(fault);
}

void ControllerPeer::InjectSupervision(Fault fault, int times)
{
    for (int i = 0; i < times; ++i)
        supervisionFaults_.push_back(fault);
}

void ControllerPeer::RunOnThread()
{
    running_ = true;
    // The thread reruns Service without waiting, then waits up to 5 ms for input on the link or
    // the listener; with neither, it ends.
    thread_ = std::thread([this] {
        while (running_) {
            Service(0);
            const int f = fd() >= 0 ? fd() : listen_;
            if (f < 0)
                return;
            pollfd p{f, POLLIN, 0};
            ::poll(&p, 1, 5);
        }
    });
}

void ControllerPeer::StopThread()
{
    running_ = false;
    if (thread_.joinable())
        thread_.join();
}

int ControllerPeer::fd() const
{
    if (pty_)
        return pty_->Master();
    return conn_;
}

void ControllerPeer::acceptPending()
{
    // Only one connection at a time: another waits in the backlog until cut or the program's close
    // frees conn_.
    if (listen_ < 0 || conn_ >= 0)
        return;
    int c = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (c >= 0) {
        int one = 1;
        ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        conn_ = c;
        // A new connection starts from a clean state: no pending bytes, a login expected, not
        // engaged, not hung up.
        in_.clear();
        expectLogin_ = true;
        engaged_ = false;
        hungUp_ = false;
    }
}

bool ControllerPeer::TakeWrote()
{
    bool w = wrote_;
    wrote_ = false;
    return w;
}

bool ControllerPeer::AwaitHandled(std::size_t bytes, int maxMs)
{
    std::unique_lock lock(handledMutex_);
    // Another thread waits here until Service has parsed at least bytes received in all; false on
    // timeout.
    return handledChanged_.wait_for(lock, std::chrono::milliseconds(maxMs), [&] { return handled_ >= bytes; });
}

void ControllerPeer::Service(int waitMs, std::size_t untilReceived)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        acceptPending();
        readAvailable();
        parse();
        {
            std::lock_guard lock(handledMutex_);
            // handled_ is published only after parse, so a waiter knows the bytes were answered,
            // not just read.
            handled_ = received_;
        }
        handledChanged_.notify_all();
        // untilReceived lets a caller stop as soon as a known number of bytes has come; with
        // waitMs 0 a single pass is made.
        if (received_ >= untilReceived)
            return;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return;
        int f = fd() >= 0 ? fd() : listen_;
        if (f < 0)
            return;
        pollfd p{f, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 20)));
    }
}

void ControllerPeer::readAvailable()
{
    const int f = fd();
    if (f < 0)
        return;
    std::uint8_t buf[512];
    for (;;) {
        const ssize_t r = platform::RetryInterrupted([&] { return ::read(f, buf, sizeof buf); });
        // After a hang-up, incoming bytes are only counted, never parsed or answered.
        if (r > 0 && hungUp_) {
            bytesAfterHangUp += static_cast<std::size_t>(r);
            continue;
        }
        if (r > 0) {
            // The stray bytes behind the last reply were on their way back
            // while these came in.
            if (straysPending_) {
                // strayAfterReply goes out once, ahead of the first bytes that arrive after the
                // answer that armed it, and is not counted as an answer.
                straysPending_ = false;
                writeNow(strayAfterReply);
            }
            // Incoming bytes also hold the line, so a paced answer written next starts after them.
            occupyLine(lineFree_, bytesPerSecond, static_cast<std::size_t>(r));
            in_.insert(in_.end(), buf, buf + r);
            received_ += static_cast<std::size_t>(r);
            continue;
        }
        if (r == 0 && !pty_) { // the program closed the TCP link
            ::close(conn_);
            conn_ = -1;
        }
        return;
    }
}

void ControllerPeer::parse()
{
    for (;;) {
        if (in_.empty())
            return;
        const std::uint8_t b0 = in_[0];
        // 0x0A and 0x04 travel as lone bytes outside frames; 0x0A is counted as an end byte, and
        // 0x04 as a refusal only while engaged, when the last reply may be sent again.
        if (b0 == 0x0A || b0 == 0x04) {
            if (b0 == 0x0A)
                ++endBytes;
            in_.erase(in_.begin());
            if (b0 == 0x04 && engaged_) {
                ++refusalsReceived;
                if (resendOnRefusal && !silent && !lastReply_.empty())
                    write(lastReply_);
            }
            continue;
        }
        if (in_.size() < 2)
            return;
        const std::size_t len = in_[1];
        // A length under 4 is taken as noise; dropping one byte lets the parser resync at the
        // next.
        if (len < 4) {
            ++badFrames;
            in_.erase(in_.begin());
            continue;
        }
        if (in_.size() < len)
            return;
        std::vector<std::uint8_t> f(in_.begin(), in_.begin() + static_cast<long>(len));
        in_.erase(in_.begin(), in_.begin() + static_cast<long>(len));
        handleFrame(f);
    }
}

void ControllerPeer::handleFrame(const std::vector<std::uint8_t>& f)
{
    if (sumOf(f.data(), f.size() - 1) != f.back()) {
        ++badFrames;
        if (!silent)
            write({0x04});
        return;
    }
    const std::uint8_t command = f[0];
    // Order matters: a 36-byte 0x01 frame for block 0 is a login while one is expected or when
    // writes are not expected, and only otherwise a block write.
    if (command == 0x01 && f.size() == 36 && f[2] == 0 && (expectLogin_ || !expectWrites)) {
        replyLogin(f);
        return;
    }
    if ((command == 0x01 || command == 0x21) && f.size() == 4) {
        replyBlockRequest(command, f[2]);
        return;
    }
    if ((command == 0x01 || command == 0x21) && f.size() == 36 && expectWrites) {
        replyBlockWrite(command, f[2], f.data() + 3);
        return;
    }
    // Once engaged, every 0x41 frame is a supervision request; before that, only a 4-byte one for
    // 0 engages.
    if (command == 0x41 && engaged_) {
        replySupervision(f);
        return;
    }
    if (command == 0x41 && f.size() == 4 && f[2] == 0) {
        replyEngage();
        return;
    }
    ++badFrames;
    if (!silent)
        write({0x04});
}

bool ControllerPeer::DecodeLogin(const std::uint8_t payload[32], std::array<std::uint8_t, 3>& code)
{
    // The low nibbles of payload bytes 23 to 27 give five positions in the payload; the digits are
    // the low nibbles at those positions. Positions 3, 7, 1, 0, 9 holding 1, 2, 3, 4, 5 give code
    // {0x01, 0x23, 0x45}.
    int pos[5];
    for (int k = 0; k < 5; ++k)
        pos[k] = payload[23 + k] & 0x0F;
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            if (pos[a] == pos[b])
                return false;
    auto digit = [&](int k) { return static_cast<std::uint8_t>(payload[pos[k]] & 0x0F); };
    code[0] = digit(0);
    code[1] = static_cast<std::uint8_t>(digit(1) << 4 | digit(2));
    code[2] = static_cast<std::uint8_t>(digit(3) << 4 | digit(4));
    return true;
}

void ControllerPeer::replyLogin(const std::vector<std::uint8_t>& f)
{
    ++logins;
    // Any login drops the engaged state, so supervision needs a fresh engage.
    engaged_ = false;
    std::array<std::uint8_t, 32> payload{};
    std::copy(f.begin() + 3, f.begin() + 35, payload.begin());
    loginPayloads.push_back(payload);
    if (silent)
        return;
    std::uint8_t status;
    // Queued statuses are used first, in order; with none left, the status is 0 when the decoded
    // code equals code_, else 5.
    if (!loginReplies.empty()) {
        status = loginReplies.front();
        loginReplies.pop_front();
    } else {
        std::array<std::uint8_t, 3> sent{};
        status = DecodeLogin(payload.data(), sent) && sent == code_ ? 0 : 5;
    }
    if (status == 0) {
        ++loginsAccepted;
        expectLogin_ = false;
    }
    write({status});
}

bool ControllerPeer::takeFault(std::map<int, std::deque<Fault>>& faults, int key, Fault& fault)
{
    auto it = faults.find(key);
    if (it == faults.end() || it->second.empty())
        return false;
    fault = it->second.front();
    it->second.pop_front();
    // Any fault taken sets expectLogin_, so the next 36-byte 0x01 frame for block 0 counts as a
    // login; the Refuse and Trailing write cases set it back.
    expectLogin_ = true; // the program will log in again
    return true;
}

bool ControllerPeer::refuseThisBlock()
{
    // blockFrames_ counts reads and writes together: with refuseEvery 3, the 3rd, 6th and 9th
    // block frames get 0x04.
    if (refuseEvery <= 0 || ++blockFrames_ % refuseEvery != 0)
        return false;
    ++refusalsSent;
    write({0x04});
    return true;
}

void ControllerPeer::replyBlockRequest(std::uint8_t command, int block)
{
    // 0x21 blocks follow the 256 of 0x01 in image: block 2 of 0x21 is index 258, read from offset
    // 8256; bytes past image come from byteAfterImage.
    const int index = command == 0x21 ? 256 + block : block;
    blocksRequested.push_back(index);
    if (silent || refuseThisBlock())
        return;
    std::vector<std::uint8_t> data(32, 0);
    for (int i = 0; i < 32; ++i) {
        std::size_t at = static_cast<std::size_t>(index) * 32 + static_cast<std::size_t>(i);
        data[static_cast<std::size_t>(i)] = at < image.size() ? image[at] : byteAfterImage;
    }
    std::uint8_t start = command == 0x21 ? 0xA1 : 0x81;
    std::uint8_t number = static_cast<std::uint8_t>(block);
    Fault fault{};
    if (!takeFault(blockFaults_, index, fault)) {
        std::vector<std::uint8_t> payload{number};
        payload.insert(payload.end(), data.begin(), data.end());
        write(frame(start, payload));
        return;
    }
    std::vector<std::uint8_t> payload{number};
    payload.insert(payload.end(), data.begin(), data.end());
    std::vector<std::uint8_t> reply = frame(start, payload);
    switch (fault) {
    case Fault::Refuse: write({0x04}); break;
    case Fault::BadSum:
        reply.back() = static_cast<std::uint8_t>(reply.back() + 1);
        write(reply);
        break;
    case Fault::WrongBlock:
        payload[0] = static_cast<std::uint8_t>(number + 1);
        write(frame(start, payload));
        break;
    case Fault::WrongKind: write(frame(start ^ 0x20, payload)); break;
    case Fault::WrongLength:
        write(frame(start, std::vector<std::uint8_t>(payload.begin(), payload.begin() + 7)));
        break;
    case Fault::ShortReply:
        // The length byte still says 36 but only 20 bytes go out, so the frame never completes.
        reply.resize(20);
        write(reply);
        break;
    case Fault::Trailing:
        reply.insert(reply.end(), {0x00, 0x55, 0xAA});
        write(reply);
        break;
    case Fault::Flood: {
        std::vector<std::uint8_t> flood(200, 0x5A);
        flood[0] = start;
        flood[1] = 200;
        flood[2] = number;
        write(flood);
        break;
    }
    case Fault::Disconnect: cut(); break;
    case Fault::ReplyThenHangUp:
        write(reply);
        hangUp();
        break;
    default: break; // silence, and the faults of other replies
    }
}

void ControllerPeer::replyBlockWrite(std::uint8_t command, int block, const std::uint8_t* data)
{
    const int index = command == 0x21 ? 256 + block : block;
    writeAttempts.push_back(index);
    if (silent || refuseThisBlock())
        return;
    Fault fault{};
    bool trailing = false;
    if (takeFault(blockFaults_, index, fault)) {
        switch (fault) {
        case Fault::Refuse: // the block goes again, without a login
            expectLogin_ = false;
            write({0x04});
            return;
        case Fault::BadStatus: write({0x07}); return;
        case Fault::Trailing: // the block is taken; its status comes with one more byte
            trailing = true;
            expectLogin_ = false;
            break;
        case Fault::Disconnect: cut(); return;
        default: // the others have no meaning for a one-byte answer: silence
            return;
        }
    }
    for (int i = 0; i < 32; ++i) {
        std::size_t at = static_cast<std::size_t>(index) * 32 + static_cast<std::size_t>(i);
        if (at < image.size())
            image[at] = data[i];
        else
            byteAfterImageWritten = data[i];
    }
    blocksWritten.push_back(index);
    write(trailing ? std::vector<std::uint8_t>{0x00, 0x00} : std::vector<std::uint8_t>{0x00});
}

void ControllerPeer::replyEngage()
{
    ++engageRequests;
    if (silent)
        return;
    // A whole status page.
    std::vector<std::uint8_t> reply = pageReply();
    Fault fault{};
    if (takeFault(engageFaults_, 0, fault)) {
        switch (fault) {
        case Fault::Refuse: write({0x04}); return;
        case Fault::BadSum: reply.back() = static_cast<std::uint8_t>(reply.back() + 1); break;
        case Fault::Flood:
            reply.assign(200, 0x5A);
            reply[0] = 0xC1;
            reply[1] = 200;
            break;
        case Fault::Disconnect: cut(); return;
        case Fault::Silence: return;
        default: break;
        }
    }
    // Engaged only when the page actually sent is well formed: after BadSum or Flood the program
    // must engage again.
    engaged_ = reply.size() == 36 && reply[0] == 0xC1 && reply.back() == sumOf(reply.data(), reply.size() - 1);
    lastReply_ = reply;
    write(reply);
}

std::vector<std::uint8_t> ControllerPeer::pageReply()
{
    // Pages cycle 1 to 5: nextPage 5 gives page 5 and leaves 1, and a value out of range starts at
    // 1.
    const int page = nextPage < 1 || nextPage > 5 ? 1 : nextPage;
    nextPage = page % 5 + 1;
    std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(page)};
    const auto& data = pages[static_cast<std::size_t>(page - 1)];
    payload.insert(payload.end(), data.begin(), data.end());
    return frame(0xC1, payload);
}

void ControllerPeer::replySupervision(const std::vector<std::uint8_t>& f)
{
    requests.push_back(f);
    if (silent)
        return;
    const std::uint8_t first = f[2];
    std::vector<std::uint8_t> reply;
    // Poll requests (0x00, 4 bytes) take one queued live event first; only with none queued do
    // they get the next page.
    if (first == 0x00 && f.size() == 4 && !liveEvents.empty()) {
        std::vector<std::uint8_t> payload{0x80};
        payload.insert(payload.end(), liveEvents.front().begin(), liveEvents.front().end());
        liveEvents.pop_front();
        reply = frame(0xC1, payload);
    } else if ((first == 0x00 && f.size() == 4) || (first == 0x01 && f.size() == 29) ||
               (first == 0x02 && f.size() == 28) || (first >= 0xF5 && first <= 0xF7 && f.size() == 4)) {
        reply = pageReply();
    } else if (first == 0x40 && f.size() == 9) {
        // The five bytes from offset 3 become the clock and are echoed back.
        std::copy(f.begin() + 3, f.begin() + 8, clock.begin());
        std::vector<std::uint8_t> payload{0x40};
        payload.insert(payload.end(), clock.begin(), clock.end());
        reply = frame(0xC1, payload);
    } else if (first >= 0x61 && first <= 0x66 && f.size() == 5) {
        // The request byte comes back, 0x10 higher once learnt is set: 0x61 becomes 0x71.
        reply = frame(0xC1, {static_cast<std::uint8_t>(learnt ? first + 0x10 : first)});
    } else if (first >= 0xC1 && first <= 0xC0 + 52 && f.size() == 4) {
        std::vector<std::uint8_t> payload{first};
        // 0xC1 to 0xF4 select the 52 records of memory: 0xC3 reads bytes 64 to 95.
        const auto at = memory.begin() + 32 * (first - 0xC1);
        payload.insert(payload.end(), at, at + 32);
        reply = frame(0xC1, payload);
    } else {
        ++badFrames;
        write({0x04});
        return;
    }
    // lastReply_ holds the good reply from before any fault, so a resend after a refusal gives the
    // correct one.
    lastReply_ = reply;
    if (!supervisionFaults_.empty()) {
        const Fault fault = supervisionFaults_.front();
        supervisionFaults_.pop_front();
        reply = faulty(fault, reply);
    }
    if (!reply.empty())
        write(reply);
}

std::vector<std::uint8_t> ControllerPeer::faulty(Fault fault, std::vector<std::uint8_t> reply)
{
    const std::vector<std::uint8_t> data(reply.begin() + 3, reply.end() - 1);
    const auto typed = [&](std::uint8_t type, std::vector<std::uint8_t> bytes) {
        bytes.insert(bytes.begin(), type);
        return frame(0xC1, bytes);
    };
    switch (fault) {
    case Fault::Refuse: return {0x04};
    case Fault::BadSum: reply.back() = static_cast<std::uint8_t>(reply.back() + 1); return reply;
    case Fault::WrongType: return typed(0x41, data);
    case Fault::WrongRecord: return typed(static_cast<std::uint8_t>(reply[2] + 1), data);
    case Fault::ShortPage: return typed(reply[2], std::vector<std::uint8_t>(data.begin(), data.begin() + 16));
    case Fault::LongEvents: {
        std::vector<std::uint8_t> entries;
        // 50 entries of 5 bytes make a 250-byte payload; with the type byte the frame is 254
        // bytes, still within its one-byte length.
        for (int k = 0; k < 50; ++k) {
            entries.push_back(k % 3 == 0 ? static_cast<std::uint8_t>(k % 67 + 1) : 0);
            entries.insert(entries.end(), {static_cast<std::uint8_t>(k % 28 + 1), static_cast<std::uint8_t>(k % 12 + 1),
                                           static_cast<std::uint8_t>(k % 24), static_cast<std::uint8_t>(k % 60)});
        }
        return typed(0x80, entries);
    }
    case Fault::Trailing: reply.insert(reply.end(), {0x00, 0x55, 0xAA}); return reply;
    case Fault::ShortReply: reply.resize(std::min<std::size_t>(reply.size(), 20)); return reply;
    case Fault::Flood: {
        std::vector<std::uint8_t> flood(200, 0x5A);
        flood[0] = 0xC1;
        flood[1] = 200;
        return flood;
    }
    case Fault::End: return {0x0A};
    case Fault::IncomingCall: return {0x0B};
    case Fault::AlarmForwarding: return {0x0C};
    case Fault::Disconnect: cut(); return {};
    default: return {}; // silence
    }
}

void ControllerPeer::write(const std::vector<std::uint8_t>& bytes)
{
    // A silent answer writes nothing: a test does not wait for it.
    if (fd() < 0 || bytes.empty())
        return;
    // whole stays true only if every byte went out; a short write ends the paced loop.
    bool whole = true;
    if (bytesPerSecond > 0) {
        // A real line brings the answer byte by byte: its first byte is
        // readable one byte time after the line is free, not with its last.
        const Clock::time_point start = std::max(lineFree_, Clock::now());
        occupyLine(lineFree_, bytesPerSecond, bytes.size());
        std::size_t through = 0;
        // Each pass sleeps until the next byte's deadline counted from start, then sends every
        // byte whose time has passed. At 960 bytes a second, waking 3500 microseconds after start
        // gives crossed 3, so the first three bytes go together.
        while (whole && through < bytes.size()) {
            std::this_thread::sleep_until(start + byteTime(bytesPerSecond) * static_cast<long>(through + 1));
            const auto crossed = static_cast<std::size_t>((Clock::now() - start) / byteTime(bytesPerSecond));
            const std::size_t upTo = std::clamp(crossed, through + 1, bytes.size());
            whole = writeNow({bytes.begin() + static_cast<long>(through), bytes.begin() + static_cast<long>(upTo)});
            through = upTo;
        }
    } else {
        whole = writeNow(bytes);
    }
    if (whole) {
        wrote_ = true;
        ++writes_;
        straysPending_ = !strayAfterReply.empty();
    }
}

bool ControllerPeer::writeNow(const std::vector<std::uint8_t>& bytes)
{
    const int f = fd();
    if (f < 0 || bytes.empty())
        return false;
    const auto step = [&](std::size_t done) {
        // A pty is written with write, a socket with send and MSG_NOSIGNAL, so a closed peer gives
        // an error instead of SIGPIPE.
        return pty_ ? ::write(f, bytes.data() + done, bytes.size() - done)
                    : ::send(f, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    };
    // When the link is full, waits up to 100 ms for room.
    const auto stalled = [f] {
        pollfd p{f, POLLOUT, 0};
        ::poll(&p, 1, 100);
        return true;
    };
    const std::size_t done = platform::TransferAll(bytes.size(), step, stalled).done;
    sent_ += done;
    return done == bytes.size();
}

void ControllerPeer::hangUp()
{
    // Without a TCP connection, as on a pty, there is no half-close, so the link is cut.
    if (conn_ < 0) {
        cut();
        return;
    }
    ::shutdown(conn_, SHUT_WR);
    // With the write side shut, the program reads the answer and then end of file; what it still
    // sends is counted by readAvailable.
    hungUp_ = true;
    in_.clear();
}

void ControllerPeer::cut()
{
    if (pty_)
        pty_->CloseMaster();
    if (conn_ >= 0) {
        ::close(conn_);
        conn_ = -1;
    }
    if (listen_ >= 0) { // no new connection either
        ::close(listen_);
        listen_ = -1;
    }
    // Bytes of a half-read frame are dropped so they do not prefix the next link's input.
    in_.clear();
}

} // namespace testkit
