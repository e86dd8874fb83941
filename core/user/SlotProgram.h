#pragma once
// The three weekly program families that switch something during a daily
// time slot on chosen weekdays: the universal-output programs, the arming
// programs and the access-control users' validity programs. Each record
// starts with the same 5-byte SlotProgramHeader (days, in use, start, end);
// the header's spare bits and the bytes after it belong to the family.

#include "core/image/RecordView.h"

#include <cstddef>

namespace core {

inline constexpr int kSlotPrograms = 16; // in each family

// SlotProgramHeader fields.
namespace slot {
inline constexpr BitField Days{0, 0, 7}; // bit 0 Monday .. bit 6 Sunday
inline constexpr BitField InUse{0, 7, 1};
inline constexpr BitField StartHour{1, 0, 5};
inline constexpr BitField StartMinute{2, 0, 6};
inline constexpr BitField EndHour{3, 0, 5};
inline constexpr BitField EndMinute{4, 0, 6};
} // namespace slot

struct SlotProgramFamily {
    std::size_t first;
    std::size_t size;
};
inline constexpr SlotProgramFamily kOutputPrograms{3403, 8};
inline constexpr SlotProgramFamily kArmingPrograms{2400, 7};
inline constexpr SlotProgramFamily kUserValidityPrograms{1744, 11};

// Program p (1-16) of a family.
RecordView SlotProgram(const SlotProgramFamily& family, int p);
inline RecordView OutputProgram(int p)
{
    return SlotProgram(kOutputPrograms, p);
}
inline RecordView ArmingProgram(int p)
{
    return SlotProgram(kArmingPrograms, p);
}
inline RecordView UserValidityProgram(int p)
{
    return SlotProgram(kUserValidityPrograms, p);
}

namespace outputprogram {
// 0 none, 1 (bit 6) twilight threshold 1, 2 (bit 7) threshold 2; both bits
// read as threshold 2.
inline constexpr BitField TwilightCondition{1, 6, 2};
inline constexpr BitField StateOff{2, 6, 1};
inline constexpr BitField NoEndProcessing{2, 7, 1};
inline constexpr BitField TechnicalInputCondition{3, 5, 3}; // 0 none, 1-7
inline constexpr BitField OutputBank{4, 7, 1};
inline constexpr std::size_t kOutputs = 5; // OutputActionMask, 3 bytes
} // namespace outputprogram

namespace armingprogram {
inline constexpr BitField NoEndProcessing{2, 7, 1};
inline constexpr BitField GroupsToDisarm{5, 0, 8};
inline constexpr BitField GroupsToArm{6, 0, 8};
} // namespace armingprogram

namespace validityprogram {
inline constexpr BitField UserBank{1, 7, 1};
inline constexpr std::size_t kUsers = 5; // UserBitmap, 6 bytes
} // namespace validityprogram

// The twilight item (0 "Aucun", 1 "Seuil 1", 2 "Seuil 2") a stored
// condition shows, and the condition an item writes.
int TwilightItem(unsigned condition);
unsigned TwilightCondition(int item);

// The start and end of a slot in minutes of the day, as a time picker can
// hold them: an hour above 23 reads as 23 and a minute above 59 as 59.
int SlotStart(const RecordView& program);
int SlotEnd(const RecordView& program);
// Hour and minute written; the spare bits of both bytes stay.
void WriteSlotStart(const RecordView& program, int hour, int minute);
void WriteSlotEnd(const RecordView& program, int hour, int minute);

} // namespace core
