/*
 * Locates the set-point groups in the image and reads or writes one 10-bit set-point through its
 * group's wide field, after checking that the index is in range.
 */
#include "core/user/SetPointGroup.h"

#include "core/install/PhysicalIO.h"

#include <stdexcept>
#include <string>

namespace core {

int HeatingZoneCount()
{
    return TestImageBit(kValveZoneFlag) ? kHeatingZones - 1 : kHeatingZones;
}

RecordView SetPointGroup(int g)
{
    return TableRecord(kSetPointGroups, kSetPointGroupSize, kSetPointGroupCount, g);
}

RecordView SetPointGroupOf(int n)
{
    if (n < 0 || n >= kSetPointCount)
        throw std::out_of_range("set-point " + std::to_string(n));
    // Four set-points per group and groups counted from 1: n 13 lies in group 4, at position 1 of
    // SetPointField.
    return SetPointGroup(n / kSetPointsPerGroup + 1);
}

unsigned ReadSetPoint(int n)
{
    return ReadWide(SetPointGroupOf(n), SetPointField(n));
}

void WriteSetPoint(int n, unsigned value)
{
    WriteWide(SetPointGroupOf(n), SetPointField(n), value);
}

} // namespace core
