#pragma once
// A form's control found by its name in the form description; a missing or
// mistyped control is an error of the description, reported with the form's
// and the control's names.
#include "platform/rtl/Component.h"

#include <stdexcept>
#include <string>

namespace pages {

template <class C>
C* NamedControl(const platform::TComponent* form, const std::string& name)
{
    C* c = dynamic_cast<C*>(form->FindComponent(name));
    if (!c)
        throw std::runtime_error(form->Name() + " has no control " + name);
    return c;
}

} // namespace pages
