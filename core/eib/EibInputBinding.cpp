#include "core/eib/EibInputBinding.h"

#include "core/eib/EibCatalogues.h"
#include "core/install/InputAssignment.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"

#include <optional>

namespace core {

namespace {

namespace ti = techinput;

// The bit a function sets in the record of the object it feeds.
struct Mark {
    RecordView record;
    BitField bit;
    bool techInput = false;
};

std::optional<Mark> MarkOf(int function)
{
    for (int l = 1; l <= kLoopCount; ++l) {
        if (function == EibLoopStateCode(l))
            return Mark{LoopRecord(l), loop::InUse};
        if (function == EibLoopTamperCode(l))
            return Mark{LoopRecord(l), loop::TamperWatch};
    }
    for (int t = 1; t <= kTechInputCount; ++t)
        if (function == EibTechInputCode(t))
            return Mark{TechInputRecord(t), ti::InUse, true};
    return std::nullopt;
}

void SetMarks(int function, int dataType)
{
    const auto mark = MarkOf(function);
    if (!mark)
        return;
    mark->record.Write(mark->bit, true);
    if (!mark->techInput)
        return;
    const bool value = dataType != kEibBitType;
    mark->record.Write(ti::AnalogInput, value);
    if (value)
        mark->record.Write(ti::TechnicalScale, dataType != kEibTemperatureType);
}

// Clears the mark of `function` when no variable but `n` sets it and no
// wired or radio source carries its object.
void ReleaseMark(int n, int function)
{
    const auto mark = MarkOf(function);
    if (!mark)
        return;
    for (int k = 1; k <= kEibInputVariables; ++k)
        if (k != n && EibInputCode(k) == function)
            return;
    if (WiredInputFunctions()[std::size_t(InputFunctionOfEibCode(function))])
        return;
    mark->record.Write(mark->bit, false);
}

} // namespace

void StoreEibInput(int n, const EibInputSlot& slot)
{
    const int before = EibInputCode(n);
    if (before != slot.function)
        ReleaseMark(n, before);
    WriteEibInput(n, slot);
    SetMarks(slot.function, slot.dataType);
}

void DeleteEibInput(int n)
{
    ReleaseMark(n, EibInputCode(n));
    WriteEibInput(n, {});
}

} // namespace core
