/*
 * Default copying between persistent objects: Assign hands the work to the source's AssignTo, and
 * when no override takes it the chain ends in AssignError, which raises EConvertError naming both
 * classes.
 */
#include "platform/rtl/Persistent.h"

#include "platform/rtl/Exceptions.h"

namespace platform {

void TPersistent::Assign(TPersistent* Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest)
{
    if (Dest)
        Dest->AssignError(this);
    AssignError(nullptr);
}

void TPersistent::AssignError(const TPersistent* Source)
{
    AnsiString src = Source ? Source->ClassName() : AnsiString("nil");
    throw EConvertError("Impossible d'affecter %s \xE0 %s", src.c_str(), ClassName().c_str());
}

AnsiString TPersistent::GetNamePath() const
{
    AnsiString result = ClassName();
    // The dotted path is built recursively through the owners; an owner whose path is empty leaves
    // just the class name.
    if (TPersistent* owner = GetOwner()) {
        AnsiString s = owner->GetNamePath();
        if (!s.empty())
            result = s + "." + result;
    }
    return result;
}

void TPersistent::DefineProperties(TFiler*) {}

} // namespace platform
