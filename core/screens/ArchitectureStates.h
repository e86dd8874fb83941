#pragma once
// The live State and Value of the architecture screens' objects: which
// object types each status page feeds, and each type's state computed from
// the status pages and the configuration image. The form hands the objects
// of one type (in store order) and the live source; nothing here touches
// a control or the link record, so the rules are tested without a window.

#include "core/screens/DrawingObject.h"
#include "core/supervision/StatusSource.h"

#include <span>

namespace core {

// The object types that status page `kind` (1-5) feeds, in the order they
// are refreshed; none for any other kind.
std::span<const int> TypesFedByPage(int kind);
// Page 5 also recreates the pictures of every type.
constexpr bool PageRebuildsPictures(int kind)
{
    return kind == 5;
}
// A shutter's state follows its outputs on every screen, not only the one shown.
constexpr bool RefreshedOnEveryScreen(int type)
{
    return type == TypeIndex(DrawingObjectType::Shutter);
}

// The value kinds of a technical input's State (bits 1-3; bit 0 is the
// input's active bit).
enum TechValueKind : std::uint8_t {
    TechNoValue = 0,
    TechPlainValue = 2,
    TechPercentage = 6,
    TechTemperature = 10,
    TechSpeed = 14,
};

// Technical input t (1-32) as a plan shows it: the kind of its value from
// the first table that names it (the central unit's 18 wired inputs, then
// the 16 weather-probe channels, then the 96 EIB/KNX input variables),
// none while X10 commands it; the value converted by its kind.
struct TechInputReading {
    std::uint8_t kind = TechNoValue;
    float value = 0.0f;
    bool active = false;
    std::uint8_t State() const { return std::uint8_t(kind | (active ? 1 : 0)); }
};
TechInputReading ReadTechInput(const StatusSource& s, int t);

// Recomputes State and Value of `objects`, all of `type`, from the live
// source. Objects whose Logic is outside their type's range, and the types
// without live data, are left as they were. Among scenario objects only the
// first one linked to the scenario the controller reports shows the launch.
void RefreshObjectStates(int type, std::span<TObjet> objects, const StatusSource& s);

} // namespace core
