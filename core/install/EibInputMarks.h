#pragma once
// The marks an EIB/KNX input variable sets in the record of the object it
// feeds: a loop's used bit (alarm contact) or tamper-watch bit (tamper
// contact); a technical input's used bit and how its value arrives (one
// bit or a value, technical or temperature scale). And who still holds a
// mark: the one rule by which the EIB/KNX page, freeing a variable, and
// the inputs tab, removing a wired or radio assignment, release only what
// no other source still sets.

#include "core/image/RecordView.h"

#include <cstdint>
#include <optional>

namespace core {

struct EibInputMark {
    RecordView record;
    BitField bit;
    bool techInput = false;
};
// The mark of an EibInputFunctionCode; none for a code that feeds no record.
std::optional<EibInputMark> EibMarkOf(int function);
// Sets the mark of `function` and, for a technical input, how a value of
// EibDataType `dataType` arrives.
void SetEibMark(int function, int dataType);

// Whether the EIB/KNX side holds the mark of `function` whatever variable
// `except` (1-96; 0 none) does: another variable binds the same function,
// or, for a loop's alarm or tamper contact, the loops tab receives the
// loop's states over the bus.
bool EibHoldsMark(int function, int except = 0);
// The bits of loop l's byte 0 that the EIB/KNX side holds.
std::uint8_t EibHeldLoopBits(int l);
// The EibDataType of the first variable that feeds technical input t; none
// when no variable does.
std::optional<int> EibTechInputType(int t);

} // namespace core
