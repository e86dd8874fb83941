#pragma once
// The 48 temperature set-points of the heating and cooling zones: six kinds
// of eight zones, each a 10-bit TemperatureCode, packed four to a 5-byte
// SetPointGroup (byte 0 the upper two bits of each value, bytes 1-4 the
// lower eight).

#include "core/image/RecordView.h"
#include "core/image/WideField.h"

#include <cstddef>

namespace core {

inline constexpr std::size_t kSetPointGroups = 3950; // up to 4009
inline constexpr std::size_t kSetPointGroupSize = 5;
inline constexpr int kSetPointGroupCount = 12;
inline constexpr int kSetPointsPerGroup = 4;
inline constexpr int kHeatingZones = 8;
inline constexpr int kSetPointCount = 48;
inline constexpr unsigned kMaxSetPoint = 1023;

enum class SetPointKind : int {
    HeatingAbsence,
    HeatingPresence,
    HeatingComfort,
    CoolingAbsence,
    CoolingPresence,
    CoolingComfort,
};
inline constexpr int kSetPointKinds = 6;

// Set-point index n (0-47) of a kind and a zone (1-8).
constexpr int SetPointIndex(SetPointKind kind, int zone)
{
    return kHeatingZones * static_cast<int>(kind) + zone - 1;
}
constexpr SetPointKind SetPointKindOf(int n)
{
    return static_cast<SetPointKind>(n / kHeatingZones);
}
constexpr int SetPointZone(int n)
{
    return n % kHeatingZones + 1;
}

// The zones the heating pages show: 7 while zone 8 is the three-way valve
// (kValveZoneFlag), else 8.
int HeatingZoneCount();

// Group g (1-12).
RecordView SetPointGroup(int g);
// The group holding set-point n (0-47), and where in it the value lies.
RecordView SetPointGroupOf(int n);
constexpr WideField SetPointField(int n)
{
    const int k = n % kSetPointsPerGroup;
    return {{0, static_cast<std::uint8_t>(2 * k), 2}, {static_cast<std::uint8_t>(1 + k), 0, 8}};
}
// Set-point n (0-47) read and written; writing keeps the group's other values.
unsigned ReadSetPoint(int n);
void WriteSetPoint(int n, unsigned value);

} // namespace core
