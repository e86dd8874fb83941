#include "core/eib/EibInputBinding.h"

#include "core/install/EibInputMarks.h"
#include "core/install/InputAssignment.h"

namespace core {

namespace {

// Clears the mark of `function` unless another source holds it: another
// variable, the loops tab's reception of the loop, or a wired or radio
// source that carries its object.
void ReleaseMark(int n, int function)
{
    const auto mark = EibMarkOf(function);
    if (!mark || EibHoldsMark(function, n))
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
    SetEibMark(slot.function, slot.dataType);
}

void DeleteEibInput(int n)
{
    ReleaseMark(n, EibInputCode(n));
    WriteEibInput(n, {});
}

} // namespace core
