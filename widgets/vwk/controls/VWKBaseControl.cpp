#include "widgets/vwk/controls/VWKBaseControl.h"

#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VWKCont.h"

namespace widgets {

using namespace platform;

TVWKBaseControl::TVWKBaseControl(TComponent* AOwner)
    : TVWKControl(AOwner), link_(std::make_unique<TVWKChangeLink>()),
      backFX_(std::make_unique<TVWKBitmapEffectObject>())
{
    link_->OnChange = TNotifyEvent(this, &TVWKBaseControl::LinkChanged);
    backFX_->OnChange = TNotifyEvent(this, &TVWKBaseControl::GetChange);
}

TVWKBaseControl::~TVWKBaseControl()
{
    BeforeDestruction();
    link_->OnChange.Clear();
    backFX_->OnChange.Clear();
    // The link unregisters itself from its list.
    link_.reset();
    backFX_.reset();
}

void TVWKBaseControl::SetImageList(TVWKCustomImageList* Value)
{
    if (imageList_) {
        imageList_->UnRegisterChanges(link_.get());
        imageList_->RemoveFreeNotification(this);
    }
    imageList_ = Value;
    if (Value) {
        Value->RegisterChanges(link_.get());
        Value->FreeNotification(this);
    }
    GetIMLChange(nullptr);
}

void TVWKBaseControl::SetIndex(int Index, int Value)
{
    int& field = Index == 0 ? imageIndex_ : listIndex_;
    if (Value == field || Value < 0)
        return;
    field = Value;
    if (imageList_)
        GetIMLChange(nullptr);
}

bool TVWKBaseControl::IMLEmpty() const
{
    return !(imageList_ && imageList_->IsValidItem(listIndex_, imageIndex_));
}

bool TVWKBaseControl::HasControl() const
{
    return imageList_ && imageList_->Owner() != VWKContainer;
}

bool TVWKBaseControl::CheckCont() const
{
    return VWKIsGlobalIdent(imageList_);
}

TRect TVWKBaseControl::GetScreenRect(const TRect& R) const
{
    const TPoint tl = ClientToScreen(R.TopLeft());
    const TPoint br = ClientToScreen(R.BottomRight());
    return Rect(tl.X, tl.Y, br.X, br.Y);
}

void TVWKBaseControl::BackUpdate()
{
    if (!Visible())
        return;
    if (!IsLoading() && CheckOptimized())
        GetChange(nullptr);
    backFX_->DestroyBuffer();
}

void TVWKBaseControl::DefineProperties(TFiler* Filer)
{
    TVWKControl::DefineProperties(Filer);
    Filer->DefineProperty(
        "Internal", [this](TReader* r) { SetImageList(VWKReadGlobalIdent(r)); },
        [this](TWriter* w) { VWKWriteGlobalIdent(w, imageList_); }, CheckCont());
}

void TVWKBaseControl::Loaded()
{
    TVWKControl::Loaded();
    if (VWKIsCollectionImageList(imageList_) || VWKIsGlobalIdent(imageList_))
        GetIMLChange(nullptr);
}

void TVWKBaseControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKControl::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent)
        return;
    if (AComponent == imageList_)
        SetImageList(nullptr);
    else if (!IsDestroying() && AComponent == backFX_->AlphaBlend()->ImageList())
        backFX_->AlphaBlend()->SetImageList(nullptr);
}

} // namespace widgets
