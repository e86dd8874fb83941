/*
 * Stores same-sized bitmaps with a transparent colour and reports every change. Each mutation that
 * alters content or colours ends in Change, which calls each registered TChangeLink's OnChange and
 * then the list's own OnChange. Links and list point at each other, and each side clears the other
 * when it ends. A link's destructor unregisters it, and the list's destructor nulls the sender of
 * every link still registered. AddMasked cuts an image strip into cells, and Draw paints one cell,
 * greying it when disabled.
 */
#include "platform/controls/ImageList.h"

#include "platform/gdi/Color.h"

#include <algorithm>

namespace platform {

TChangeLink::~TChangeLink()
{
    // A link still registered removes itself, so the list never calls into a freed link.
    if (sender_)
        sender_->UnRegisterChanges(this);
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner)
{
    SetHearsAll(false);
}

TCustomImageList::~TCustomImageList()
{
    // Its users hear of its end while it is still a whole list: they
    // unregister their links from it.
    BeforeDestruction();
    // Links that outlive the list get a null sender, so their destructors skip UnRegisterChanges.
    for (TChangeLink* l : links_)
        l->sender_ = nullptr;
}

void TCustomImageList::SetWidth(int v)
{
    // Sizes below 1 are ignored; width_ is used as a divisor in AddMasked.
    if (v == width_ || v < 1)
        return;
    width_ = v;
    // Existing cells have the old size, so they are dropped.
    images_.clear();
    Change();
}

void TCustomImageList::SetHeight(int v)
{
    if (v == height_ || v < 1)
        return;
    height_ = v;
    images_.clear();
    Change();
}

void TCustomImageList::SetBkColor(TColor v)
{
    if (v == bkColor_)
        return;
    bkColor_ = v;
    Change();
}

void TCustomImageList::SetBlendColor(TColor v)
{
    if (v == blendColor_)
        return;
    blendColor_ = v;
    Change();
}

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor)
{
    if (!Image || Image->Empty())
        return -1;
    // The index the first new cell will get, returned to the caller.
    const int first = Count();
    // With clDefault, the image's bottom-left pixel becomes the transparent colour.
    if (MaskColor == clDefault)
        MaskColor = Image->Canvas()->Pixel(0, Image->Height() - 1);
    // Example: a 48-pixel strip with width 16 gives 3 cells, while a 10-pixel image still gives
    // one. Columns past the last whole cell are not copied.
    const int cells = std::max(Image->Width() / width_, 1);
    for (int i = 0; i < cells; ++i) {
        auto cell = std::make_unique<TBitmap>();
        cell->SetSize(width_, height_);
        // The cell is filled with the mask colour first, so whatever the copy leaves untouched
        // stays transparent.
        cell->Canvas()->Brush()->SetColor(MaskColor);
        cell->Canvas()->FillRect(Rect(0, 0, width_, height_));
        cell->Canvas()->CopyRect(Rect(0, 0, width_, height_), Image->Canvas(),
                                 Rect(i * width_, 0, (i + 1) * width_, height_));
        cell->SetTransparentColor(MaskColor);
        cell->SetTransparent(true);
        images_.push_back(std::move(cell));
    }
    Change();
    return first;
}

void TCustomImageList::Delete(int Index)
{
    // An out-of-range index is ignored and reports no change.
    if (Index < 0 || Index >= Count())
        return;
    images_.erase(images_.begin() + Index);
    Change();
}

void TCustomImageList::Clear()
{
    // Clearing an already empty list reports no change.
    if (images_.empty())
        return;
    images_.clear();
    Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) const
{
    if (!Canvas || Index < 0 || Index >= Count())
        return;
    TBitmap* img = images_[static_cast<std::size_t>(Index)].get();
    // With clNone nothing is filled, so the canvas shows through the clear parts.
    if (bkColor_ != clNone) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(bkColor_);
        Canvas->FillRect(Rect(X, Y, X + width_, Y + height_));
    }
    if (Enabled) {
        Canvas->Draw(X, Y, img);
        return;
    }
    // Disabled: every opaque pixel in the shadow colour.
    TBitmap grey;
    grey.Assign(img);
    const TColor mask = img->TransparentColor();
    // The mask and each pixel both pass through ColorToColorRef, so they are compared in the same
    // form.
    const COLORREF maskRgb = ColorToColorRef(mask);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (ColorToColorRef(grey.Canvas()->Pixel(x, y)) != maskRgb)
                grey.Canvas()->SetPixel(x, y, clBtnShadow);
    // The greyed copy keeps the original mask so its clear parts stay clear.
    grey.SetTransparentColor(mask);
    grey.SetTransparent(true);
    Canvas->Draw(X, Y, &grey);
}

void TCustomImageList::RegisterChanges(TChangeLink* Link)
{
    // Null and already registered links are ignored. A link held by another list is moved here, so
    // each link hears exactly one list.
    if (!Link || std::find(links_.begin(), links_.end(), Link) != links_.end())
        return;
    if (Link->sender_)
        Link->sender_->UnRegisterChanges(Link);
    Link->sender_ = this;
    links_.push_back(Link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Link)
{
    auto it = std::find(links_.begin(), links_.end(), Link);
    if (it == links_.end())
        return;
    (*it)->sender_ = nullptr;
    links_.erase(it);
}

void TCustomImageList::Change()
{
    // Loops over a copy so handlers may register or unregister links during the call.
    for (TChangeLink* l : std::vector<TChangeLink*>(links_))
        l->OnChange(this);
    OnChange(this);
}

void TImageList::DefinePublished(TPublisher<TImageList>& p)
{
    using T = TImageList;
    p.Color("BlendColor", &T::BlendColor, &T::SetBlendColor, clNone)
        .Color("BkColor", &T::BkColor, &T::SetBkColor, clNone)
        .Int("Height", &T::Height, &T::SetHeight, 16)
        .Int("Width", &T::Width, &T::SetWidth, 16);
}

} // namespace platform
