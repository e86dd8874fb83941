#pragma once
// A reference one component keeps to another, kept in step with the free
// notifications that clear it when the other goes.

#include "platform/rtl/Component.h"

namespace platform {

// Points Field, a reference that Self keeps to another component, at Value:
// the old one no longer tells Self when it goes, the new one does. False
// (and nothing done) when Field already holds Value.
template <class T>
bool ChangeReference(TComponent* Self, T*& Field, T* Value)
{
    if (Field == Value)
        return false;
    if (Field)
        Field->RemoveFreeNotification(Self);
    Field = Value;
    if (Value)
        Value->FreeNotification(Self);
    return true;
}

} // namespace platform
