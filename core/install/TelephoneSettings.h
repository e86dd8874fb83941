#pragma once
// How the controller's modem answers and dials (the answering record at
// 1504), the system number it speaks and writes in its messages, the
// scenario run when alarms are acknowledged and the remote access code.

#include "core/image/RecordView.h"
#include "core/image/ValueTypes.h"

namespace core {

// Bytes 1504-1506: answering byte A, answering byte B, the groups whose
// surveillance authorises answering.
RecordView AnsweringRecord();

namespace answering {
inline constexpr BitField RingsAuthorised{0, 0, 4}; // 0: never
inline constexpr BitField AlwaysAuthorised{0, 4, 1};
inline constexpr BitField Loudspeaker{0, 5, 1};
inline constexpr BitField PulseDialling{0, 6, 1}; // 0: DTMF
inline constexpr BitField DoubleCallAuthorised{0, 7, 1};
inline constexpr BitField RingsNotAuthorised{1, 0, 5}; // 0: never
inline constexpr BitField ModemModel{1, 5, 2};
inline constexpr BitField DoubleCallNotAuthorised{1, 7, 1};
inline constexpr std::size_t kGroups = 2; // ItemBitmap<1>, bit g - 1 = group g
inline constexpr unsigned kMaxRingsAuthorised = 15;
inline constexpr unsigned kMaxRingsNotAuthorised = 31;
} // namespace answering

// Two decimal digits as two nibbles, tens high: 42 is 0x42.
inline constexpr std::uint16_t kSystemNumber = 1535;
// Scenario number (kScenarioNumber of LoopRecord.h) run at acknowledgement.
inline constexpr std::uint16_t kAcknowledgeScenario = 6041;
// The remote access code may be seen and changed from the user menu.
inline constexpr ImageBit kRemoteCodeModifiable{6042, 4};

// The remote access code; its last two digits are the acknowledgement code.
AccessCode RemoteAccessCode();
void SetRemoteAccessCode(const AccessCode& code);

} // namespace core
