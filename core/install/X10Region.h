#pragma once
// The X10 devices of the image: which scenario and technical inputs answer
// X10 commands (by powerline, by radio, at which address), the implicit
// commands of the universal outputs (a house code per bank of 16 outputs),
// and the 32 custom commands. An address byte holds the house code in its
// high nibble and the unit code in its low nibble (core/install/X10Codes).

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

namespace core {

inline constexpr int kX10Commands = 32;
inline constexpr int kX10Inputs = 64; // scenario inputs 1-32, then technical inputs 1-32
inline constexpr int kX10ScenarioInputs = 32;
inline constexpr int kX10Banks = 3;
inline constexpr int kX10OutputsPerBank = 16;

// 32-bit ItemBitmaps of the scenario inputs (item s = scenario input s) and
// of the technical inputs (item t = technical input t) that X10 commands
// validate, by powerline or by radio.
inline constexpr std::uint16_t kX10PowerlineScenarios = 2512;
inline constexpr std::uint16_t kX10PowerlineInputs = 2516;
inline constexpr std::uint16_t kX10RadioScenarios = 2520;
inline constexpr std::uint16_t kX10RadioInputs = 2524;
// 48-bit ItemBitmap: universal output n sends implicit X10 commands.
inline constexpr std::uint16_t kX10OutputMap = 2595;
// Stored inverted: set when radio commands without an action are not repeated on the powerline.
inline constexpr ImageBit kX10RadioNotRepeated{6040, 6};

// The address of X10 input i (0-31 scenario inputs, 32-63 technical inputs).
std::uint8_t& X10InputAddress(int i);
// The house code byte of bank b (1-3: outputs 1-16, 17-32, 33-48); bits 4-7 reserved.
std::uint8_t& X10BankHouseByte(int b);
// Custom command k (1-32): 3 bytes.
RecordView X10CustomCommand(int k);

namespace x10 {
inline constexpr BitField Object{0, 0, 7};  // 0 by hand, 1-81 an output function, 82-113 scenario 1-32
inline constexpr BitField OnState{0, 7, 1}; // the output's ON state sends it (personalised mode)
inline constexpr BitField Level{1, 0, 4};   // dim level 0-15
inline constexpr BitField Order{1, 5, 3};   // X10Order, 0 implicit
inline constexpr BitField Address{2, 0, 8};
inline constexpr BitField HouseCode{0, 4, 4}; // of an address byte
inline constexpr BitField UnitCode{0, 0, 4};
inline constexpr BitField BankHouseCode{0, 0, 4}; // of a bank's house code byte
inline constexpr int kLastObject = 113;
inline constexpr int kFirstScenarioObject = 82;
inline constexpr int kLastOutputObject = 81;
inline constexpr int kLastImplicitObject = 51; // objects up to this one are chosen in the implicit mode
enum Order : unsigned { Implicit = 0, On, Off, OffThenDim, AllOffThenDim, AllLightsOn, AllUnitsOff, DimOnly };
inline constexpr int kLevelMax = 15;
} // namespace x10

// "M-13": the house letter and unit number of an address byte.
platform::AnsiString X10AddressText(std::uint8_t address);
// A dim level as a percentage: 7 gives "46%".
platform::AnsiString X10LevelText(unsigned level);
// The label of an X10 command's object: output function codes as commands
// read, 82-113 as scenarios 1-32.
platform::AnsiString X10ObjectLabel(int code);
// "Commande k : " followed by the object's label, or "Libre" for none.
platform::AnsiString X10CommandLine(int k);

} // namespace core
