/*
 * Ties a control to an image list through TVWKImageListReference, and to a background effect
 * object the control owns. Link changes, list or index changes, loading and removal of the list
 * all lead to GetIMLChange, which by default repaints through GetChange. Effect changes call
 * GetChange directly. Notification drops references to components that are being removed.
 */
#include "widgets/vwk/controls/VWKBaseControl.h"

#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VWKCont.h"

namespace widgets {

using namespace platform;

TVWKBaseControl::TVWKBaseControl(TComponent* AOwner)
    : TVWKControl(AOwner), images_(this, TNotifyEvent(this, &TVWKBaseControl::LinkChanged)),
      backFX_(std::make_unique<TVWKBitmapEffectObject>())
{
    backFX_->OnChange = TNotifyEvent(this, &TVWKBaseControl::GetChange);
}

TVWKBaseControl::~TVWKBaseControl()
{
    BeforeDestruction();
    // The effect's change handler is detached before the effect object is freed.
    backFX_->OnChange.Clear();
    backFX_.reset();
}

void TVWKBaseControl::SetImageList(TVWKCustomImageList* Value)
{
    images_.SetList(Value);
    GetIMLChange(nullptr);
}

void TVWKBaseControl::SetIndex(int Index, int Value)
{
    // An index that SetIndex rejects, or a missing list, does not trigger a new fetch.
    if (images_.SetIndex(Index, Value) && images_.List())
        GetIMLChange(nullptr);
}

TRect TVWKBaseControl::GetScreenRect(const TRect& R) const
{
    const TPoint tl = ClientToScreen(R.TopLeft());
    const TPoint br = ClientToScreen(R.BottomRight());
    return Rect(tl.X, tl.Y, br.X, br.Y);
}

void TVWKBaseControl::BackUpdate()
{
    // An invisible control keeps its effect buffer. A visible one repaints only when it is not
    // loading and draws from its parent's background, but it always drops the buffer.
    if (!Visible())
        return;
    if (!IsLoading() && CheckOptimized())
        GetChange(nullptr);
    backFX_->DestroyBuffer();
}

void TVWKBaseControl::DefineProperties(TFiler* Filer)
{
    TVWKControl::DefineProperties(Filer);
    images_.DefineInternal(Filer, [this](TVWKCustomImageList* l) { SetImageList(l); });
}

void TVWKBaseControl::Loaded()
{
    TVWKControl::Loaded();
    // After loading, collection lists and global lists are fetched again; other lists are not
    // refetched here.
    if (VWKIsCollectionImageList(images_.List()) || images_.Global())
        GetIMLChange(nullptr);
}

void TVWKBaseControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKControl::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent)
        return;
    if (images_.Is(AComponent))
        SetImageList(nullptr);
    else if (!IsDestroying() && AComponent == backFX_->AlphaBlend()->ImageList())
        backFX_->AlphaBlend()->SetImageList(nullptr);
}

void PublishBaseControl(platform::TPublisher<TVWKBaseControl>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    for (const char* n : names) {
        // Names are matched case-insensitively; each name not handled here passes on, one at a
        // time, to PublishControlRoot.
        if (SameText(n, "ImageList"))
            p.Component(n, &TVWKBaseControl::ImageList, &TVWKBaseControl::SetImageList)
                .Stored(&TVWKBaseControl::HasControl);
        else if (SameText(n, "ImageIndex"))
            p.Int(n, &TVWKBaseControl::ImageIndex, platform::IndexSet(&TVWKBaseControl::SetIndex, 0), 0);
        else if (SameText(n, "ListIndex"))
            p.Int(n, &TVWKBaseControl::ListIndex, platform::IndexSet(&TVWKBaseControl::SetIndex, 1), 0);
        else if (SameText(n, "BackFX"))
            p.Object(n, &TVWKBaseControl::BackFX, &TVWKBaseControl::SetBackFX);
        else
            PublishControlRoot(p, {n});
    }
}

} // namespace widgets
