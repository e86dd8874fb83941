#pragma once
// A Hayes AT-command modem on a serial device, driven without blocking: the
// owner asks for a call or a hang-up and calls Poll() regularly; Poll reads
// the modem's answers, runs the time-outs on the program's clock and queues
// what happened as events.
//
// Placing a call: "ATZ", then the init string, each answered by OK; then
// "ATDT" with the number. The echo of the dial command tells that the modem
// took it (the call proceeds); then CONNECT [rate], BUSY, NO CARRIER,
// NO ANSWER, NO DIALTONE or ERROR ends the dialling. Once connected the
// device carries the call's data and is no longer read here.
//
// Hanging up: DTR is lowered for a second; a device that refuses DTR (a
// pseudo-terminal) or a modem that stays on line is taken back to command
// mode by the escape "+++" between two silent guard times, then "ATH".

#include "platform/sys/Clock.h"

#include <cstdint>
#include <deque>
#include <string>

namespace platform {

class AtModem {
public:
    enum class Event {
        Dialing,    // the dial command was written
        Proceeding, // the modem took the dial command
        Ringback,   // the far end rings (RINGING)
        Connected,  // carrier: the device now carries the call's data
        Busy,
        NoCarrier,
        NoAnswer,
        NoDialtone,
        Refused,    // the modem did not take the call: no answer, ERROR, garbage only
        Lost,       // the call failed after the modem took it (no result in time, ERROR)
        HungUp,     // back on hook after a hang-up
        Ring,       // an incoming call rings while the modem is idle
        DeviceLost, // the device failed (unplugged); the modem is closed
    };

    // Time allowed for OK after a command, for the dial command's echo, and
    // for the outcome of dialling.
    static constexpr Millis kCommandTimeout = 3000;
    static constexpr Millis kDialTimeout = 60000;
    // Escape guard time (the modems' default is 1 s) and DTR low time.
    static constexpr Millis kGuardTime = 1200;
    static constexpr Millis kDtrLowTime = 1000;
    static constexpr const char* kInitString = "ATE1V1Q0X4&D2";

    explicit AtModem(std::string devicePath);
    ~AtModem();
    AtModem(const AtModem&) = delete;
    AtModem& operator=(const AtModem&) = delete;

    // Opens and sets up the serial device; false when it cannot.
    bool Open();
    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    const std::string& DevicePath() const { return path_; }

    // Starts a call; the number is a dial string already checked by
    // DialString. False while a call is under way. A hang-up in progress is
    // finished first.
    bool Dial(const std::string& dialString);
    // Starts hanging up from whatever the state is; nothing when idle.
    void HangUp();
    void Poll();

    bool TakeEvent(Event& event);
    // Nothing under way: no call, no hang-up.
    bool Idle() const { return state_ == State::Idle && pendingDial_.empty(); }
    bool Online() const { return state_ == State::Online; }
    std::uint32_t ConnectRate() const { return rate_; }

    // Closes the device at once (no hang-up).
    void Close();

private:
    enum class State {
        Idle,
        Resetting,    // ATZ sent, waiting for OK
        Initialising, // init string sent
        DialSent,     // dial command sent, waiting for its echo
        Dialling,     // the call proceeds, waiting for the outcome
        Online,
        AbortDial, // a character sent to stop the dialling, waiting for its result
        DtrLow,
        CheckCommand, // "AT" after DTR came back: OK means on hook
        GuardBefore,
        GuardAfter, // "+++" sent
        HangingUp,  // ATH sent
    };

    void enter(State s, Millis timeout);
    void send(const std::string& text);
    void readLines();
    void onLine(const std::string& line);
    void onTimeout();
    void startDial();
    void finishHangUp();
    void startEscape();
    void emit(Event e) { events_.push_back(e); }
    void deviceFailed();

    std::string path_;
    int fd_ = -1;
    State state_ = State::Idle;
    Millis deadline_ = 0;
    std::string line_;
    bool lineOverflow_ = false;
    std::string dialString_;
    std::string pendingDial_;
    std::uint32_t rate_ = 0;
    std::deque<Event> events_;
};

// Turns a destination into a dial string: digits, "*", "#", "," (a pause)
// and "W" (wait for a dial tone) are kept, blanks and points left out. False
// for any other character (it could change what the command does) or when no
// digit is left.
bool DialString(const std::string& destination, std::string& out);

// The rate announced by a CONNECT line ("CONNECT 9600/ARQ" gives 9600, a
// bare CONNECT 0).
std::uint32_t ConnectRateOf(const std::string& line);

} // namespace platform
