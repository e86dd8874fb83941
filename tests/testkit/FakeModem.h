#pragma once
// A Hayes AT-command modem on a pty pair: the program opens the slave as its
// modem's serial device; the fake answers on the master. It answers AT
// commands with OK, dials by script (CONNECT, BUSY, NO CARRIER, ...), and
// once connected passes the call's data to and from another device (a
// controller peer's pty). It recognises the escape "+++" between two guard
// times and "ATH". A pty has no DTR, so the program has to use the escape.
//
// It runs on the program's clock: a timer ticks Service() every 10 ms, so
// construct it after the test's VirtualClock. After each write it makes sure
// the bytes are readable at the program's end before time moves on.

#include "platform/sys/Clock.h"
#include "testkit/PtyPair.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

class FakeModem {
public:
    enum class Outcome {
        Connect,     // connectLine
        Busy,        // BUSY
        NoCarrier,   // NO CARRIER
        NoAnswer,    // NO ANSWER
        NoDialtone,  // NO DIALTONE
        Error,       // ERROR
        RingForever, // RINGING, then nothing until the dialling is stopped
    };

    FakeModem();
    ~FakeModem();
    FakeModem(const FakeModem&) = delete;
    FakeModem& operator=(const FakeModem&) = delete;

    const std::string& Path() const { return pty_.SlavePath(); }

    // Script. One outcome per dial, in order; once used up, Connect.
    std::deque<Outcome> outcomes;
    std::string connectLine = "CONNECT 9600";
    int ringbacks = 0;                  // RINGING lines before the outcome
    platform::Millis answerDelay = 300; // from the dial command to the outcome
    bool silent = false;                // reads everything, answers nothing
    bool garbage = false;               // answers every command with noise, never OK

    // Writes a line of its own (for instance "RING") as the modem would.
    void SendLine(const std::string& text);
    // The call's data go to and from this device once connected; service
    // runs after bytes were handed to it (the far end answers there).
    void ForwardTo(const std::string& devicePath, std::function<void()> service);

    void Service();

    bool Online() const { return mode_ == Mode::Online; }
    bool OffHook() const { return mode_ != Mode::Command || callUp_; }

    // What it saw.
    std::vector<std::string> commands;          // command lines, without the CR
    std::vector<platform::Millis> commandTimes; // when each came (program clock)
    std::vector<std::string> dialled;           // the numbers after ATDT
    int escapes = 0;                            // escapes recognised
    int hangups = 0;                            // calls ended by ATH
    int abortedDials = 0;                       // dialling stopped by a character
    std::size_t lineFeeds = 0;                  // 0x0A bytes received, in any mode
    std::vector<std::uint8_t> data;             // call data received from the program

private:
    enum class Mode { Command, Dialling, Online };

    void write(const std::string& bytes);
    void reply(const std::string& line) { write("\r\n" + line + "\r\n"); }
    void onCommandByte(char c);
    void onCommand(const std::string& line);
    void onDialling(char c);
    void onOnlineBytes(const std::uint8_t* p, std::size_t n);
    void relay();
    void at(platform::Millis delay, std::function<void()> action);
    void runDue();

    PtyPair pty_;
    int settleFd_ = -1; // the slave, opened only to see bytes arrive there
    platform::TimerHandle timer_ = 0;
    Mode mode_ = Mode::Command;
    bool callUp_ = false; // a call stays up in command mode after an escape
    bool echo_ = true;
    std::string line_;
    std::uint64_t dialSerial_ = 0;
    struct Pending {
        platform::Millis due;
        std::uint64_t serial;
        std::function<void()> action;
    };
    std::vector<Pending> pending_;
    // Escape detection.
    platform::Millis lastData_ = 0;
    int plus_ = 0;
    platform::Millis lastPlus_ = 0;
    // Forwarding.
    std::string forwardPath_;
    std::function<void()> forwardService_;
    int forwardFd_ = -1;
};

} // namespace testkit
