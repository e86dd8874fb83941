#pragma once
// The French lines of the alarm and event lists, of the CSV recording and of
// the listing of recorded files: pure text builders over a 4-byte event
// stamp (and an alarm code), reading object names from the names copy and
// user and scenario names from the image. Texts are CP1252.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace core {

using EventStamp = const std::uint8_t*; // 4 bytes

// "05/03 à 14H07", "05/03", "14:07".
platform::AnsiString StampText(EventStamp stamp);
platform::AnsiString StampDate(EventStamp stamp);
platform::AnsiString StampTime(EventStamp stamp);

// index is the alarm code - 1 (-1 for code 0).
platform::AnsiString AlarmText(int index, EventStamp stamp);
platform::AnsiString AlarmSourceText(int index, EventStamp stamp);
platform::AnsiString EventText(EventStamp stamp);

// The name of the controller's user u (1-96) from the image; empty outside 1-96.
platform::AnsiString ControllerUserName(int u);

} // namespace core
