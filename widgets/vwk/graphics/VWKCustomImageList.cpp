/*
 * Implements the index check and the same-class copy shared by image and bitmap lists.
 */
#include "widgets/vwk/graphics/VWKCustomImageList.h"

#include "platform/gdi/GraphicsErrors.h"
#include "platform/rtl/ScopeGuards.h"

namespace widgets {

using namespace platform;

void TVWKCustomImageList::SetIndex(int Value)
{
    // An unchanged value returns before the range check, so it never throws, even on an empty
    // list.
    if (Value == listIndex_)
        return;
    if (Value >= GetCount())
        throw EInvalidGraphicOperation(rtltext::SListIndexError, Value);
    listIndex_ = Value;
}

void TVWKCustomImageList::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKCustomImageList*>(Source);
    // Only a list of exactly this class is copied here; anything else goes to the base class.
    if (!src || src->ClassType() != ClassType()) {
        TVWKCustomContainer::Assign(Source);
        return;
    }
    TUpdateScope update(*this, true);
    // Clearing first leaves only the source's entries after AddList.
    Clear();
    SetDefaultCompressed(src->DefaultCompressed());
    defaultPixelFormat_ = src->defaultPixelFormat_;
    AddList(src);
}

} // namespace widgets
