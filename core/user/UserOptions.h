#pragma once
// What the user's own page sets beside the installer's fields: the local
// access code typed on the controller, and the voice and buzzer options,
// bits of two option bytes that other editors share bit by bit.

#include "core/image/RecordView.h"
#include "core/image/ValueTypes.h"

namespace core {

// All zero: no code, the controller's keypad opens freely.
inline constexpr std::uint16_t kLocalAccessCode = 6134;
AccessCode LocalAccessCode();
void SetLocalAccessCode(const AccessCode& code);

// Voice messages.
inline constexpr ImageBit kVoiceAlarmsAtDisarm{6042, 2}; // the alarms present, after disarming
inline constexpr ImageBit kVoiceFaultyAtArming{6042, 3}; // the faulty detectors, at arming
inline constexpr ImageBit kVoiceCodeInvitation{6042, 5}; // an invitation to type the code on intrusion
// Buzzer.
inline constexpr ImageBit kBuzzerRadioRemote{6042, 6}; // a radio remote's command received
inline constexpr ImageBit kBuzzerBadge{6042, 7};       // a badge presented: short valid, long refused
inline constexpr ImageBit kBuzzerX10Radio{6042, 1};    // an X10 radio command received
inline constexpr ImageBit kBuzzerKeyPress{6040, 1};    // a key pressed on the controller

} // namespace core
