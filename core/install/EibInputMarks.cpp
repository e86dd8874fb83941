/*
 * Maps EIB/KNX input function codes onto the record bits they mark, and decides which marks some
 * source still holds. EibMarkOf scans loops first, then technical inputs, comparing the code with
 * each object's state, tamper or input code. SetEibMark writes the found bit and, for a technical
 * input, its analog and scale bits. EibHoldsMark and EibHeldLoopBits let callers clear only the
 * bits that no other variable and no bus-received loop keeps.
 */
#include "core/install/EibInputMarks.h"

#include "core/image/Bits.h"
#include "core/image/EibRegion.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"

namespace core {

std::optional<EibInputMark> EibMarkOf(int function)
{
    for (int l = 1; l <= kLoopCount; ++l) {
        if (function == EibLoopStateCode(l))
            return EibInputMark{LoopRecord(l), loop::InUse};
        if (function == EibLoopTamperCode(l))
            return EibInputMark{LoopRecord(l), loop::TamperWatch};
    }
    for (int t = 1; t <= kTechInputCount; ++t)
        if (function == EibTechInputCode(t))
            return EibInputMark{TechInputRecord(t), techinput::InUse, true};
    return std::nullopt;
}

void SetEibMark(int function, int dataType)
{
    const auto mark = EibMarkOf(function);
    if (!mark)
        return;
    mark->record.Write(mark->bit, true);
    if (!mark->techInput)
        return;
    // A one-bit type clears the analog bit and leaves the scale bit as it is. A value type sets
    // the scale bit unless it is a temperature.
    const bool value = dataType != kEibBitType;
    mark->record.Write(techinput::AnalogInput, value);
    if (value)
        mark->record.Write(techinput::TechnicalScale, dataType != kEibTemperatureType);
}

bool EibHoldsMark(int function, int except)
{
    // Code 0 binds nothing, so it is never held.
    if (function == 0)
        return false;
    for (int k = 1; k <= kEibInputVariables; ++k)
        if (k != except && EibInputCode(k) == function)
            return true;
    // A loop received over the bus is fed from there on the loops tab's own
    // word, binding or none.
    for (int l = 1; l <= kLoopCount; ++l)
        if (function == EibLoopStateCode(l) || function == EibLoopTamperCode(l))
            return TestBit32(ImageAt{kLoopEibReceiveMask}, unsigned(l - 1));
    return false;
}

std::uint8_t EibHeldLoopBits(int l)
{
    std::uint8_t held = 0;
    if (EibHoldsMark(EibLoopStateCode(l)))
        held |= loop::InUse.Mask();
    if (EibHoldsMark(EibLoopTamperCode(l)))
        held |= loop::TamperWatch.Mask();
    return held;
}

std::optional<int> EibTechInputType(int t)
{
    for (int k = 1; k <= kEibInputVariables; ++k)
        if (EibInputCode(k) == EibTechInputCode(t))
            return ReadEibInput(k).dataType;
    return std::nullopt;
}

} // namespace core
