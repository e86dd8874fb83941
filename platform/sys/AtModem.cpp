/*
 * Runs the modem as a state machine that only Poll moves forward. Dial and HangUp pick a first
 * state. readLines splits incoming bytes into lines, onLine reads each line according to state_,
 * and onTimeout acts once deadline_ has passed. Every waiting state is entered through enter,
 * which sets the deadline. A failed write in send closes the device, so each send is followed by
 * an fd_ check before a new state is entered. Results reach the owner only as events that emit
 * queues and TakeEvent drains, and a dial asked for during a hang-up waits in pendingDial_ until
 * finishHangUp starts it.
 */
#include "platform/sys/AtModem.h"

#include "platform/sys/IoRetry.h"
#include "platform/sys/SerialPort.h"

#include <cctype>
#include <cerrno>

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

// Longest answer line kept; a longer one is garbage and dropped whole.
constexpr std::size_t kMaxLine = 128;

// Works byte by byte; the cast to unsigned char keeps toupper defined for bytes above 127.
std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Strips spaces and tabs at both ends only: "  OK\t" gives "OK", and an all-blank string gives an
// empty one because e stops at b.
std::string trimmed(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return s.substr(b, e - b);
}

bool startsWith(const std::string& s, const char* prefix)
{
    // rfind starting at position 0 can only match at the very start, so the rest of the string is
    // never searched.
    return s.rfind(prefix, 0) == 0;
}

bool isConnect(const std::string& u)
{
    // The character after the seven letters must be a space or a slash, so "CONNECT 9600" and
    // "CONNECT/ARQ" match but "CONNECTED" does not; the size test stops the index at the end of a
    // bare "CONNECT".
    return startsWith(u, "CONNECT") && (u.size() == 7 || u[7] == ' ' || u[7] == '/');
}

} // namespace

// Clears out first so that a rejected destination never leaves a partial result. For example, "0
// 12.34w5" gives "01234W5" and true, while "*#" gives an empty string and false because no digit
// was seen.
bool DialString(const std::string& destination, std::string& out)
{
    out.clear();
    bool digit = false;
    for (char c : destination) {
        if (c == ' ' || c == '.')
            continue;
        if (c >= '0' && c <= '9') {
            digit = true;
            out += c;
        } else if (c == '*' || c == '#' || c == ',') {
            out += c;
        } else if (c == 'W' || c == 'w') {
            out += 'W';
        } else {
            out.clear();
            return false;
        }
    }
    if (!digit)
        out.clear();
    return digit;
}

std::uint32_t ConnectRateOf(const std::string& line)
{
    const std::string u = upper(trimmed(line));
    if (!isConnect(u))
        return 0;
    // Accumulates in 64 bits so the limit check runs before the value could overflow the 32-bit
    // result.
    std::uint64_t rate = 0;
    // Scans from just after "CONNECT": leading spaces are skipped, digits build the number, and a
    // space after a digit or any other character such as "/" ends it; "CONNECT 9600/ARQ" gives
    // 9600.
    for (std::size_t i = 7; i < u.size() && (u[i] == ' ' || (u[i] >= '0' && u[i] <= '9')); ++i) {
        if (u[i] == ' ') {
            if (rate)
                break;
            continue;
        }
        rate = rate * 10 + static_cast<std::uint64_t>(u[i] - '0');
        // A rate above 100,000,000 is reported as no rate at all.
        if (rate > 100'000'000)
            return 0;
    }
    return static_cast<std::uint32_t>(rate);
}

AtModem::AtModem(std::string devicePath) : path_(std::move(devicePath)) {}

AtModem::~AtModem()
{
    Close();
}

// Returns true at once when already open. A failed setup closes the descriptor again, so fd_ is -1
// after every false return, and the flush drops bytes that arrived before the port was configured.
bool AtModem::Open()
{
    if (fd_ >= 0)
        return true;
    fd_ = OpenSerialDevice(path_);
    if (fd_ < 0)
        return false;
    if (!ConfigureSerialPort(fd_)) {
        Close();
        return false;
    }
    ::tcflush(fd_, TCIFLUSH);
    return true;
}

// Resets the state along with the descriptor, so a closed modem is always Idle with no pending
// dial or partial line; no event is queued here, and deviceFailed adds DeviceLost.
void AtModem::Close()
{
    CloseDescriptor(fd_);
    fd_ = -1;
    state_ = State::Idle;
    pendingDial_.clear();
    line_.clear();
}

void AtModem::enter(State s, Millis timeout)
{
    state_ = s;
    deadline_ = Clock::Now() + timeout;
}

// A failed write closes the device, which is why callers test fd_ >= 0 before entering the next
// state.
void AtModem::send(const std::string& text)
{
    if (!SerialWrite(fd_, text.data(), text.size()))
        deviceFailed();
}

void AtModem::deviceFailed()
{
    Close();
    emit(Event::DeviceLost);
}

// Refused when the device is closed, when the string is empty, or when a dial is already queued.
// From Idle the call starts at once. In a hang-up state the number is stored for finishHangUp. In
// any state of a call under way the result is false.
bool AtModem::Dial(const std::string& dialString)
{
    if (fd_ < 0 || dialString.empty() || !pendingDial_.empty())
        return false;
    switch (state_) {
    case State::Idle:
        dialString_ = dialString;
        startDial();
        return true;
    case State::AbortDial:
    case State::DtrLow:
    case State::CheckCommand:
    case State::GuardBefore:
    case State::GuardAfter:
    case State::HangingUp:
        pendingDial_ = dialString; // once on hook
        return true;
    default: return false;
    }
}

// Clears the rate, the partial line and the overflow flag, and flushes unread input, so that
// nothing left from an earlier call is taken as an answer to ATZ.
void AtModem::startDial()
{
    rate_ = 0;
    line_.clear();
    lineOverflow_ = false;
    ::tcflush(fd_, TCIFLUSH);
    send("ATZ\r");
    if (fd_ >= 0)
        enter(State::Resetting, kCommandTimeout);
}

// Drops any queued dial first. How the modem gets back on hook depends on how far the call got:
// before dialling nothing is on line, during dialling a carriage return aborts it, and when online
// DTR is lowered, with the escape sequence used if the ioctl fails.
void AtModem::HangUp()
{
    pendingDial_.clear();
    switch (state_) {
    case State::Idle: return;
    case State::Resetting:
    case State::Initialising:
        // Still on hook: nothing to hang up.
        state_ = State::Idle;
        emit(Event::HungUp);
        return;
    case State::DialSent:
    case State::Dialling:
        // Any character stops a modem that dials.
        send("\r");
        if (fd_ >= 0)
            enter(State::AbortDial, kCommandTimeout);
        return;
    case State::Online: {
        int dtr = TIOCM_DTR;
        if (::ioctl(fd_, TIOCMBIC, &dtr) == 0)
            enter(State::DtrLow, kDtrLowTime);
        else
            startEscape(); // the device has no DTR to lower
        return;
    }
    default: return; // already hanging up
    }
}

// Waits a silent guard time before "+++"; onTimeout in GuardBefore sends it.
void AtModem::startEscape()
{
    enter(State::GuardBefore, kGuardTime);
}

// Queues HungUp before a pending dial starts, so the owner sees the hang-up before the new call's
// Dialing event.
void AtModem::finishHangUp()
{
    state_ = State::Idle;
    emit(Event::HungUp);
    if (!pendingDial_.empty()) {
        dialString_ = pendingDial_;
        pendingDial_.clear();
        startDial();
    }
}

bool AtModem::TakeEvent(Event& event)
{
    if (events_.empty())
        return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

// Once online the device carries the call's data, so it is not read. Reading can close the device
// or return the machine to Idle, so both are checked again before the deadline is tested; Idle and
// Online have no deadline.
void AtModem::Poll()
{
    if (fd_ < 0)
        return;
    if (state_ != State::Online)
        readLines();
    if (fd_ < 0 || state_ == State::Idle || state_ == State::Online)
        return;
    if (Clock::Now() >= deadline_)
        onTimeout();
}

// Reads 64-byte chunks until none is waiting. Carriage return and newline each end a line, so
// "OK\r\n" yields one line and the empty one after it is skipped. A line longer than kMaxLine is
// flagged and dropped when it ends.
void AtModem::readLines()
{
    char buf[64];
    for (;;) {
        const ssize_t r = RetryInterrupted([&] { return ::read(fd_, buf, sizeof buf); });
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (r == 0) {
            // A raw tty reads 0 when nothing waits; a hung-up one stays at 0.
            pollfd p{fd_, POLLIN, 0};
            // Only a hang-up, error or invalid-descriptor flag counts as failure; a quiet or
            // readable descriptor keeps the device open.
            if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
                deviceFailed();
            return;
        }
        if (r < 0) {
            deviceFailed();
            return;
        }
        for (ssize_t i = 0; i < r; ++i) {
            const char c = buf[i];
            if (c == '\r' || c == '\n') {
                if (!lineOverflow_ && !line_.empty()) {
                    // The line is copied and line_ cleared before onLine runs, because onLine can
                    // call Close, which clears line_, or send more commands.
                    const std::string line = line_;
                    line_.clear();
                    onLine(line);
                    if (fd_ < 0 || state_ == State::Online)
                        return; // what follows CONNECT is the call's data
                }
                line_.clear();
                lineOverflow_ = false;
            } else if (line_.size() < kMaxLine) {
                line_ += c;
            } else {
                lineOverflow_ = true;
            }
        }
    }
}

void AtModem::onLine(const std::string& raw)
{
    // Matching ignores case and surrounding blanks. Each state reacts only to the answers it waits
    // for and ignores the rest.
    const std::string u = upper(trimmed(raw));
    if (u.empty())
        return;
    const bool ok = u == "OK";
    const bool error = u == "ERROR";

    switch (state_) {
    case State::Idle:
        if (u == "RING")
            emit(Event::Ring);
        return;
    case State::Resetting:
        if (ok) {
            send(std::string(kInitString) + "\r");
            if (fd_ >= 0)
                enter(State::Initialising, kCommandTimeout);
        } else if (error) {
            state_ = State::Idle;
            emit(Event::Refused);
        }
        return;
    case State::Initialising:
        if (ok) {
            send("ATDT" + dialString_ + "\r");
            if (fd_ >= 0) {
                emit(Event::Dialing);
                enter(State::DialSent, kCommandTimeout);
            }
        } else if (error) {
            state_ = State::Idle;
            emit(Event::Refused);
        }
        return;
    case State::DialSent:
        // With echo on, the modem repeats the dial command, and that line begins with ATD, which
        // shows it took the command.
        if (startsWith(u, "ATD")) {
            emit(Event::Proceeding);
            enter(State::Dialling, kDialTimeout);
            return;
        }
        // OK or ERROR before any echo means the modem answered the dial command without dialling.
        if (ok || error) {
            state_ = State::Idle;
            emit(Event::Refused);
            return;
        }
        // The echo of another command or an incoming RING does not show that the dial was taken.
        if (startsWith(u, "AT") || u == "RING")
            return;
        if (isConnect(u) || u == "BUSY" || u == "NO CARRIER" || u == "NO ANSWER" || u == "NO DIALTONE" ||
            u == "NO DIAL TONE" || u == "RINGING") {
            // No echo (echo turned off in the modem): the outcome shows it dialled.
            emit(Event::Proceeding);
            enter(State::Dialling, kDialTimeout);
            // Handles the same line again, now in Dialling, as the outcome: "BUSY" yields
            // Proceeding followed by Busy.
            onLine(raw);
        }
        return;
    case State::Dialling:
        if (isConnect(u)) {
            rate_ = ConnectRateOf(u);
            state_ = State::Online;
            emit(Event::Connected);
        } else if (u == "BUSY") {
            state_ = State::Idle;
            emit(Event::Busy);
        } else if (u == "NO CARRIER") {
            state_ = State::Idle;
            emit(Event::NoCarrier);
        } else if (u == "NO ANSWER") {
            state_ = State::Idle;
            emit(Event::NoAnswer);
        } else if (u == "NO DIALTONE" || u == "NO DIAL TONE") {
            state_ = State::Idle;
            emit(Event::NoDialtone);
        } else if (u == "RINGING") {
            emit(Event::Ringback);
        } else if (ok || error) {
            state_ = State::Idle;
            emit(Event::Lost);
        }
        return; // anything else is noise
    case State::AbortDial:
        if (isConnect(u)) {
            // Connected just as we gave up: hang up the call proper.
            state_ = State::Online;
            // Setting Online first makes HangUp take the DTR path.
            HangUp();
        } else if (ok || error || u == "NO CARRIER" || u == "BUSY" || u == "NO ANSWER" || u == "NO DIALTONE" ||
                   u == "NO DIAL TONE") {
            // Any final result shows the dialling stopped; ATH then puts the modem on hook.
            send("ATH\r");
            if (fd_ >= 0)
                enter(State::HangingUp, kCommandTimeout);
        }
        return;
    case State::CheckCommand:
        // Only OK counts here; anything else waits for the timeout, which falls back to the escape
        // sequence.
        if (ok)
            finishHangUp();
        return;
    case State::GuardAfter:
        if (ok) {
            send("ATH\r");
            if (fd_ >= 0)
                enter(State::HangingUp, kCommandTimeout);
        }
        return;
    case State::HangingUp:
        if (ok || error || u == "NO CARRIER")
            finishHangUp();
        return;
    case State::Online:
    case State::DtrLow:
    case State::GuardBefore: return; // the call's data, not answers
    }
}

void AtModem::onTimeout()
{
    switch (state_) {
    case State::Resetting:
    case State::Initialising:
    // No answer in time before the dial was taken counts as refused.
    case State::DialSent:
        state_ = State::Idle;
        emit(Event::Refused);
        return;
    case State::Dialling:
        // Lost is queued first, then the dialling is stopped as HangUp does it, through AbortDial.
        emit(Event::Lost);
        send("\r");
        if (fd_ >= 0)
            enter(State::AbortDial, kCommandTimeout);
        return;
    case State::AbortDial:
        send("ATH\r");
        if (fd_ >= 0)
            enter(State::HangingUp, kCommandTimeout);
        return;
    case State::DtrLow: {
        // After kDtrLowTime, DTR is raised again, input that arrived while it was low is
        // discarded, and AT asks whether the modem now takes commands.
        int dtr = TIOCM_DTR;
        ::ioctl(fd_, TIOCMBIS, &dtr);
        ::tcflush(fd_, TCIFLUSH);
        line_.clear();
        lineOverflow_ = false;
        send("AT\r");
        if (fd_ >= 0)
            enter(State::CheckCommand, kCommandTimeout);
        return;
    }
    case State::CheckCommand:
        startEscape(); // DTR did not take the modem off line
        return;
    case State::GuardBefore:
        // Clears any partial line so that the OK after the escape is read whole.
        line_.clear();
        lineOverflow_ = false;
        send("+++");
        // GuardAfter covers the trailing silent guard time plus the time the modem needs to answer
        // OK.
        if (fd_ >= 0)
            enter(State::GuardAfter, kGuardTime + kCommandTimeout);
        return;
    case State::GuardAfter:
        // No OK came after the escape; ATH is sent anyway.
        send("ATH\r");
        if (fd_ >= 0)
            enter(State::HangingUp, kCommandTimeout);
        return;
    case State::HangingUp:
        finishHangUp(); // the modem says nothing more; closing the device lowers DTR
        return;
    case State::Idle:
    case State::Online: return;
    }
}

} // namespace platform
