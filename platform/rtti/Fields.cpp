// Keeping a form's component fields in step with its components' names.
#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtti/ClassRegistry.h"

namespace platform {

void TComponent::SetReference(bool enable)
{
    if (!owner_ || name_.empty())
        return;
    // A dying owner's fields are going anyway.
    if (!enable && owner_->state_.Contains(csDestroying))
        return;
    const TFieldInfo* f = FindField(owner_->ClassType(), name_);
    if (!f)
        return;
    if (!f->Set(owner_, enable ? this : nullptr))
        throw EInvalidCast("%s : %s n'est pas un %s", name_.c_str(), ClassName().c_str(), f->FieldClass->Name);
}

} // namespace platform
