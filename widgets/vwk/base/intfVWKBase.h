#pragma once
// Every query for one of the library's interfaces goes through VWKSupports.
// The implementers are components that inherit the interface; a reference
// obtained this way never owns the object (its owner governs its life).

#include "platform/rtl/Object.h"

namespace widgets {

// False for a nil object or one that does not implement I; otherwise true
// with Intf set.
template <class I>
bool VWKSupports(platform::TObject* Obj, I*& Intf)
{
    Intf = dynamic_cast<I*>(Obj);
    return Intf != nullptr;
}

template <class I>
bool VWKSupports(platform::TObject* Obj)
{
    return dynamic_cast<I*>(Obj) != nullptr;
}

// Root of the library's interfaces.
class IVWKInterface {
protected:
    ~IVWKInterface() = default;
};

} // namespace widgets
