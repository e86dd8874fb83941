#include "platform/controls/Image.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Graphic.h"

namespace platform {

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner)
{
    controlStyle_ = controlStyle_ + TControlStyle{csReplicatable};
    picture_ = std::make_unique<TPicture>();
    picture_->OnChange = [this](TObject* s) { PictureChanged(s); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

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
    if (TGraphic* g = picture_->Graphic(); g && g->Transparent() != transparent_)
        g->SetTransparent(transparent_);
    // An opaque picture that covers the control hides what lies under it.
    TGraphic* g = picture_->Graphic();
    bool covers = g && !g->Empty() && !transparent_ && (stretch_ || (g->Width() >= Width() && g->Height() >= Height()));
    if (covers)
        controlStyle_ << csOpaque;
    else
        controlStyle_ >> csOpaque;
    AdjustSize();
    Invalidate();
}

void TImage::AdjustSize()
{
    if (!AutoSize() || IsLoading())
        return;
    if (picture_->Width() > 0 && picture_->Height() > 0)
        SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
}

TRect TImage::DestRect() const
{
    int w = picture_->Width(), h = picture_->Height();
    if (stretch_)
        return ClientRect();
    if (center_)
        return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
    return Bounds(0, 0, w, h);
}

void TImage::Paint()
{
    TGraphic* g = picture_->Graphic();
    if (!g || g->Empty())
        return;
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
