#pragma once
// The data of the supervision's request frames, built from the pending
// commands; each builder clears what it copies.

#include <cstdint>

namespace core {

// Request frames: command 0x41, first byte below.
constexpr std::uint8_t CmdSupervision = 0x41;
constexpr std::uint8_t ReqStatusPoll = 0x00;
constexpr std::uint8_t ReqGeneralCommand = 0x01;
constexpr std::uint8_t ReqOutputStates = 0x02;
constexpr std::uint8_t ReqSetClock = 0x40;
constexpr std::uint8_t ReqReadMemory = 0xC0; // + record 1-52, or + 0x35-0x37 for the acknowledgements

constexpr int kGeneralCommandSize = 25;
constexpr int kOutputStatesSize = 24;
constexpr int kClockSize = 5;

// The date and time pickers of the clock box.
struct ClockSetting {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0;
};

void BuildGeneralCommand(std::uint8_t out[kGeneralCommandSize]);
void BuildOutputCommand(std::uint8_t out[kOutputStatesSize]);
void BuildClockCommand(const ClockSetting& clock, std::uint8_t out[kClockSize]);

} // namespace core
