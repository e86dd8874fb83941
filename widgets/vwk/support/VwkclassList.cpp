/*
 * Copies the items and capacity of one list into another, counts how many components of a class a
 * form owns, and builds the text of the error raised for a second instance. The error text is
 * chosen by a mode number, and only modes 0 and 1 produce a message.
 */
#include "widgets/vwk/support/VwkclassList.h"

#include "platform/forms/Form.h"
#include "widgets/vwk/support/VWKConst.h"

namespace widgets {

using namespace platform;

void TVWKList::Assign(const TList* Source)
{
    // Clearing comes first, so a nil Source leaves this list empty instead of unchanged.
    Clear();
    if (!Source)
        return;
    SetCapacity(Source->Capacity());
    for (void* item : Source->List())
        Add(item);
}

bool VWKCheckForSameClass(TComponent* Owner, TClass AClass, bool)
{
    if (!dynamic_cast<TForm*>(Owner))
        return true;
    if (!AClass)
        return false;
    // The count passes 1 only at the second match, so the scan stops at the first duplicate.
    int count = 0;
    for (int i = 0; i < Owner->ComponentCount(); ++i)
        if (Owner->Components(i)->InheritsFrom(AClass) && ++count > 1)
            return true;
    return false;
}

namespace {
AnsiString OneInstText(const AnsiString& ClassName, std::uint8_t Mode)
{
    switch (Mode) {
    case 0: return ClassName + ":\r" + vwkconst::SOneInstInvalidOwner;
    case 1: return ClassName + ":\r" + "Already one " + ClassName + " control in this project!";
    default: return AnsiString();
    }
}
} // namespace

VWKEOneInstError::VWKEOneInstError(const AnsiString& ClassName, std::uint8_t Mode)
    : Exception(OneInstText(ClassName, Mode))
{
}

} // namespace widgets
