/*
 * Keeps an image's display in step with the picture it shows, whether its own or one borrowed from
 * another owner. Each change of sharing or transparency, and each change either picture reports,
 * runs PictureChanged. That call applies Transparent to the own graphic, recomputes csOpaque,
 * resizes under AutoSize and repaints. Paint draws the graphic into the rectangle that DestRect
 * derives from Stretch and Center. A borrowed picture reports through the embedded viewer; when it
 * is destroyed, the image goes back to its own picture.
 */
#include "platform/controls/Image.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Graphic.h"

namespace platform {

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner)
{
    controlStyle_ = controlStyle_ + TControlStyle{csReplicatable};
    picture_ = std::make_unique<TPicture>();
    // The own picture's change event leads to PictureChanged; a shared picture reports through
    // sharedView_ instead.
    picture_->OnChange = [this](TObject* s) { PictureChanged(s); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage()
{
    // Unregisters the viewer so the shared picture does not call back into an image that no longer
    // exists.
    if (shared_)
        shared_->RemoveViewer(&sharedView_);
}

void TImage::SetPicture(TPicture* v)
{
    if (v != Picture())
        Picture()->Assign(v);
}

void TImage::SharePicture(TPicture* Source)
{
    // Sharing the image's own picture counts as sharing none, so picture_ is never registered with
    // its own viewer.
    if (Source == picture_.get())
        Source = nullptr;
    if (Source == shared_)
        return;
    // The old picture is left before the new one is joined, so the viewer is registered with at
    // most one picture at a time.
    if (shared_)
        shared_->RemoveViewer(&sharedView_);
    shared_ = Source;
    if (shared_)
        shared_->AddViewer(&sharedView_);
    // Runs even when Source is null, since Picture() now returns a different object.
    PictureChanged(nullptr);
}

void TImage::SharedView::PictureChanged(TPicture*)
{
    Image->PictureChanged(nullptr);
}

void TImage::SharedView::PictureDestroyed(TPicture*)
{
    // The picture is ending, so the pointer is dropped without RemoveViewer. The repaint is
    // skipped while the image itself is being destroyed.
    Image->shared_ = nullptr;
    if (!Image->ComponentState().Contains(csDestroying))
        Image->PictureChanged(nullptr);
}

void TImage::SetCenter(bool v)
{
    SetLook(center_, v);
}

void TImage::SetStretch(bool v)
{
    SetLook(stretch_, v);
}

void TImage::SetTransparent(bool v)
{
    if (transparent_ == v)
        return;
    transparent_ = v;
    PictureChanged(nullptr);
}

void TImage::PictureChanged(TObject*)
{
    // A shared picture keeps the transparency its owner gave it.
    if (TGraphic* g = picture_->Graphic(); !shared_ && g && g->Transparent() != transparent_)
        g->SetTransparent(transparent_);
    // An opaque picture that covers the control hides what lies under it.
    TGraphic* g = Picture()->Graphic();
    // Example: an unstretched, non-transparent 100x80 graphic on a 105x105 control does not cover
    // it (100 < 105), so csOpaque is cleared and the parent paints beneath.
    bool covers =
        g && !g->Empty() && !g->Transparent() && (stretch_ || (g->Width() >= Width() && g->Height() >= Height()));
    if (covers)
        controlStyle_ << csOpaque;
    else
        controlStyle_ >> csOpaque;
    AdjustSize();
    Invalidate();
}

void TImage::AdjustSize()
{
    // Bounds are left unchanged while loading, and also when the picture has zero width or height.
    if (!AutoSize() || IsLoading())
        return;
    if (Picture()->Width() > 0 && Picture()->Height() > 0)
        SetBounds(Left(), Top(), Picture()->Width(), Picture()->Height());
}

TRect TImage::DestRect() const
{
    int w = Picture()->Width(), h = Picture()->Height();
    if (stretch_)
        return ClientRect();
    // Example: a 32x32 picture in a 105x105 control starts at (36, 36), since (105-32)/2 truncates
    // to 36. A picture larger than the control gets negative offsets.
    if (center_)
        return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
    return Bounds(0, 0, w, h);
}

void TImage::Paint()
{
    TGraphic* g = Picture()->Graphic();
    if (!g || g->Empty())
        return;
    // Stretch scales the graphic to the client rectangle; otherwise it is drawn unscaled at
    // DestRect's top-left.
    if (stretch_)
        Canvas()->StretchDraw(DestRect(), g);
    else
        Canvas()->Draw(DestRect().Left, DestRect().Top, g);
}

void TImage::DefinePublished(TPublisher<TImage>& p)
{
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors", "AutoSize"});
    p.Bool("Center", &TImage::Center, &TImage::SetCenter, false);
    PublishInherited(p, {"Constraints", "DragCursor", "DragKind", "DragMode", "Enabled", "Hint", "Cursor", "Tag"});
    p.Bool("IncrementalDisplay", &TImage::IncrementalDisplay, &TImage::SetIncrementalDisplay, false);
    PublishInherited(p, {"ParentShowHint"});
    p.Object("Picture", &TImage::Picture, &TImage::SetPicture);
    PublishInherited(p, {"PopupMenu", "ShowHint"});
    p.Bool("Stretch", &TImage::Stretch, &TImage::SetStretch, false);
    p.Bool("Transparent", &TImage::Transparent, &TImage::SetTransparent, false);
    PublishInherited(p, {"Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
    PublishInherited(p, {"OnStartDock", "OnStartDrag"});
}

} // namespace platform
