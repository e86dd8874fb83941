#include "widgets/vwk/graphics/VWKCustomImageList.h"

#include "platform/gdi/GraphicsErrors.h"

namespace widgets {

using namespace platform;

void TVWKCustomImageList::SetIndex(int Value)
{
    if (Value == listIndex_)
        return;
    if (Value >= GetCount())
        throw EInvalidGraphicOperation(rtltext::SListIndexError, Value);
    listIndex_ = Value;
}

void TVWKCustomImageList::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKCustomImageList*>(Source);
    if (!src || src->ClassType() != ClassType()) {
        TVWKCustomContainer::Assign(Source);
        return;
    }
    BeginUpdate();
    try {
        Clear();
        SetDefaultCompressed(src->DefaultCompressed());
        defaultPixelFormat_ = src->defaultPixelFormat_;
        AddList(src);
    } catch (...) {
        EndUpdate(true);
        throw;
    }
    EndUpdate(true);
}

} // namespace widgets
