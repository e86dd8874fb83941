#pragma once
// RelationCode: the one numbering of live items that the photo screens and
// the supervision's feed share. Each range says which field of an icon holds
// it, how the relation list names it and how an icon's description reads.

#include "core/supervision/PhotoScreenFeed.h"
#include "platform/sys/Cp1252.h"

#include <optional>

namespace core {

enum class RelationSlot { None, Input, Output };

struct RelationRange {
    int first, last;
    RelationSlot slot; // the icon field that holds a code of the range
};

// The ranges of live items, in ascending order of codes.
inline constexpr RelationRange kRelationRanges[] = {
    {1, 32, RelationSlot::Input},     // loops
    {33, 64, RelationSlot::Input},    // technical inputs
    {73, 76, RelationSlot::Output},   // water heaters
    {84, 91, RelationSlot::Output},   // door strikes
    {101, 108, RelationSlot::Input},  // groups
    {109, 116, RelationSlot::Input},  // zones
    {117, 117, RelationSlot::Input},  // outdoor probe
    {118, 118, RelationSlot::Input},  // twilight cell
    {140, 140, RelationSlot::None},   // scenario in progress: notifications only
    {141, 188, RelationSlot::Input},  // scenarios
    {190, 190, RelationSlot::Input},  // UV
    {191, 191, RelationSlot::Input},  // anemometer
    {193, 240, RelationSlot::Output}, // universal outputs
};

inline constexpr int kFirstScenarioRelation = RelationScenario + 1; // 141
inline constexpr int kLastScenarioRelation = RelationScenario + 48; // 188
inline constexpr int kLastOutputRelation = RelationOutputs + 48;    // 240

constexpr bool InRelation(int code, int first, int last)
{
    return code >= first && code <= last;
}
constexpr bool IsOutputRelation(int code)
{
    return InRelation(code, RelationOutputs + 1, kLastOutputRelation);
}
constexpr bool IsTechInputRelation(int code)
{
    return InRelation(code, RelationTechInputs + 1, RelationTechInputs + 32);
}
constexpr bool IsZoneRelation(int code)
{
    return InRelation(code, RelationZones + 1, RelationZones + 8);
}
constexpr bool IsScenarioRelation(int code)
{
    return InRelation(code, kFirstScenarioRelation, kLastScenarioRelation);
}

// The field a code belongs in; None for codes that match no icon.
RelationSlot SlotOfRelation(int code);

// The relation list's row for a code (the palette's choices).
platform::AnsiString RelationRowText(int code);

// An icon's description of a code, in the output or the input wording (they
// differ only for codes 1-100, which read as function labels); nothing for
// codes that leave a description as it was.
std::optional<platform::AnsiString> RelationDescription(int code, bool outputWording);

// What the information line shows over an icon: a shutter's two halves, or
// the description set from the input relation and then from the output one.
platform::AnsiString IconInformation(int inputRelation, int outputRelation, bool shutter);

} // namespace core
