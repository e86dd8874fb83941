/*
 * Holds a control's link to an image list and its chosen item. SetList moves the change link and
 * the owner's free notification from the old list to the new one, and the destructor undoes both.
 */
#include "widgets/vwk/controls/VWKImageListReference.h"

#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VWKCont.h"

namespace widgets {

using namespace platform;

TVWKImageListReference::TVWKImageListReference(TComponent* Owner, TNotifyEvent OnChange)
    : owner_(Owner), link_(std::make_unique<TVWKChangeLink>())
{
    link_->OnChange = std::move(OnChange);
}

TVWKImageListReference::~TVWKImageListReference()
{
    // The handler is cleared before the link goes, so no change reaches the control during
    // teardown.
    link_->OnChange.Clear();
    // The link unregisters itself from its list.
    link_.reset();
    if (list_)
        list_->RemoveFreeNotification(owner_);
}

void TVWKImageListReference::SetList(TVWKCustomImageList* Value)
{
    // Setting the same list again unregisters it and then registers it again.
    if (list_) {
        list_->UnRegisterChanges(link_.get());
        list_->RemoveFreeNotification(owner_);
    }
    list_ = Value;
    if (Value) {
        Value->RegisterChanges(link_.get());
        Value->FreeNotification(owner_);
    }
}

bool TVWKImageListReference::SetIndex(int Index, int Value)
{
    // Any Index other than 0 selects ListIndex.
    int& field = Index == 0 ? imageIndex_ : listIndex_;
    if (Value == field || Value < 0)
        return false;
    field = Value;
    return true;
}

bool TVWKImageListReference::Empty() const
{
    return !(list_ && list_->IsValidItem(listIndex_, imageIndex_));
}

bool TVWKImageListReference::HasControl() const
{
    // A list owned by VWKContainer does not count.
    return list_ && list_->Owner() != VWKContainer;
}

bool TVWKImageListReference::Global() const
{
    return VWKIsGlobalIdent(list_);
}

void TVWKImageListReference::GetItem(TBitmap* Bitmap) const
{
    if (list_)
        list_->GetBitmapItem(listIndex_, imageIndex_, Bitmap);
}

void TVWKImageListReference::DefineInternal(TFiler* Filer, const std::function<void(TVWKCustomImageList*)>& Assign,
                                            const char* Name)
{
    Filer->DefineProperty(
        Name, [Assign](TReader* r) { Assign(VWKReadGlobalIdent(r)); },
        [this](TWriter* w) { VWKWriteGlobalIdent(w, list_); }, Global());
}

} // namespace widgets
