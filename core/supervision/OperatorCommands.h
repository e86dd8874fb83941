#pragma once
// Posting of operator commands and learning requests: the forms and screens
// never build frames; they write the pending command into the command block
// and raise its request bit through these calls, and the scheduler turns the
// block into frames. Each call answers whether it posted; a set GuardMask bit
// (a decoder is writing the same controls) drops the click silently.

#include <cstdint>

namespace core {

// GuardMask bits.
constexpr std::uint8_t GuardHotWater = 0x01;
constexpr std::uint8_t GuardSeason = 0x02;
constexpr std::uint8_t GuardZoneModes = 0x04;
constexpr std::uint8_t GuardScenario = 0x08;
constexpr std::uint8_t GuardX10 = 0x10;
constexpr std::uint8_t GuardPrograms = 0x20;
// True while a decoder holds one of these bits: a click then posts nothing.
bool CommandGuarded(std::uint8_t bits);

// UniversalOutputState commands.
enum : std::uint8_t { OutputAutoOff = 1, OutputAutoOn = 2, OutputForcedOff = 3, OutputForcedOn = 4 };

bool PostGroupToggle(int group);                 // 1-8
bool PostStrikeOpen(int group);                  // 1-8
bool PostHotWater(int heater, bool forcedOn);    // 1-4
bool PostSeason(int mode);                       // 1 winter, 2 summer, 3 frost-free; replaces a pending one
bool PostZoneFromCombo(int zone, int itemIndex); // General tab: 0-3 modes, 4-11 cycles 1-8
bool PostZoneMode(int zone, int mode);           // Energy tab: 1-4
bool PostZoneCycle(int zone, int cycleIndex);    // Energy tab: 0-7 for cycles 1-8
bool PostScenario(int itemIndex);                // 0 none, 1-48
bool PostX10Command(int itemIndex);              // 0 none, 1-32
// Sets or clears a programs-processed bit (0-2) of the image; posts only while engaged.
bool PostProgramsProcessed(int family, bool notProcessed);
bool PostRamReset(); // after the operator's Yes
bool PostClockSetting();
bool PostOutputState(int output, int state); // output 1-48, state 1-4

// A learning request of kind 1-6 for item index; only while engaged (the
// caller shows the refusal otherwise). Pending commands and memory reads stay.
bool PostLearningRequest(int kind, int index);

// Everything still pending when a connection starts is dropped.
void DropPendingCommands();

} // namespace core
