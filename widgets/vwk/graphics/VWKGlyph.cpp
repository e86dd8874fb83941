/*
 * Makes the picture for each button state out of a strip bitmap and keeps it in a masked image
 * list shared by every glyph whose cells have the same size. GetButtonGlyph maps the state to a
 * picture index, cuts that cell out, derives a grey or disabled version when needed, adds it to
 * the list and remembers the slot. Init hands every slot back and drops the list once no glyph
 * uses it. Changing the bitmap, the cell count or the style calls Init, so the pictures are
 * rebuilt on the next request. The shared cache is created lazily and deleted by the last glyph
 * destructor that finds it empty.
 */
#include "widgets/vwk/graphics/VWKGlyph.h"

#include "platform/gdi/Blit.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

#include <algorithm>
#include <memory>

namespace widgets {

using namespace platform;

// Null until the first glyph is constructed, and null again after the cache is deleted.
TVWKGlyphCache* VWKGlyphCache = nullptr;

namespace {

TVWKGlyphCache* Cache()
{
    if (!VWKGlyphCache)
        VWKGlyphCache = new TVWKGlyphCache;
    return VWKGlyphCache;
}

} // namespace

// ---- TVWKGlyphList

TVWKGlyphList::TVWKGlyphList(int Width, int Height) : TVWKImageListItem(Width, Height) {}

int TVWKGlyphList::AllocateIndex()
{
    auto it = std::find(used_.begin(), used_.end(), false);
    int index;
    if (it == used_.end()) {
        // When no slot is free, the base Add(nullptr, nullptr) adds a cell; Replace or
        // ReplaceMasked then puts the picture into it.
        index = TVWKImageListItem::Add(nullptr, nullptr);
        used_.push_back(true);
    } else {
        index = int(it - used_.begin());
        *it = true;
    }
    return index;
}

int TVWKGlyphList::Add(TBitmap* Image, TBitmap* Mask)
{
    const int index = AllocateIndex();
    // The used count goes up here, not in AllocateIndex, and FreeList relies on this count.
    Replace(index, Image, Mask);
    ++usedCount_;
    return index;
}

int TVWKGlyphList::AddMasked(TBitmap* Image, TColor TransparentColor)
{
    const int index = AllocateIndex();
    ReplaceMasked(index, Image, TransparentColor);
    ++usedCount_;
    return index;
}

void TVWKGlyphList::Delete(int Index)
{
    // Out-of-range and already free indices are ignored, so deleting the same slot twice lowers
    // the count only once.
    if (Index < 0 || Index >= int(used_.size()) || !used_[std::size_t(Index)])
        return;
    used_[std::size_t(Index)] = false;
    --usedCount_;
}

// ---- TVWKGlyphCache

TVWKGlyphCache::~TVWKGlyphCache() = default;

TVWKGlyphList* TVWKGlyphCache::GetList(int Width, int Height)
{
    // Lists are matched by exact cell size; for example, 16x16 and 16x15 glyphs get separate
    // lists.
    for (const auto& l : lists_)
        if (l->Width() == Width && l->Height() == Height)
            return l.get();
    auto& l = lists_.emplace_back(std::make_unique<TVWKGlyphList>(Width, Height));
    l->SetMaskedState(true);
    return l.get();
}

void TVWKGlyphCache::FreeList(TVWKGlyphList* List)
{
    // Erasing the unique_ptr destroys the list together with its pictures.
    if (!List || List->UsedCount() != 0)
        return;
    auto it = std::find_if(lists_.begin(), lists_.end(), [List](const auto& l) { return l.get() == List; });
    if (it != lists_.end())
        lists_.erase(it);
}

// ---- TVWKGlyph

TVWKGlyph::TVWKGlyph() : glyph_(std::make_unique<TBitmap>())
{
    // -1 marks a picture that has not been made yet.
    stateImages_.fill(-1);
    transparentColor_ = glyph_->TransparentColor();
    glyph_->OnChange = TNotifyEvent(this, &TVWKGlyph::GetGlyphChange);
    // Makes sure the cache exists for as long as any glyph is alive.
    Cache();
}

TVWKGlyph::~TVWKGlyph()
{
    glyph_->OnChange.Clear();
    Init();
    // Other glyphs' lists keep the cache alive; only an empty cache is deleted here.
    if (VWKGlyphCache && VWKGlyphCache->Empty()) {
        delete VWKGlyphCache;
        VWKGlyphCache = nullptr;
    }
}

void TVWKGlyph::Init()
{
    if (glyphList_) {
        for (int& slot : stateImages_)
            if (slot != -1) {
                glyphList_->Delete(slot);
                slot = -1;
            }
        // The list goes away only when no other glyph still holds a slot in it.
        if (VWKGlyphCache)
            VWKGlyphCache->FreeList(glyphList_);
    }
    stateImages_.fill(-1);
    glyphList_ = nullptr;
}

void TVWKGlyph::SetGlyph(TBitmap* Value)
{
    Init();
    // The bitmap's own change would run Init and OnChange again.
    glyph_->OnChange.Clear();
    glyph_->Assign(Value);
    glyph_->OnChange = TNotifyEvent(this, &TVWKGlyph::GetGlyphChange);
    if (Value && Value->Height() >= 1) {
        transparentColor_ = Value->TransparentColor();
        // Square cells are counted. For example, 80x16 gives 5 cells and 96x16 gives 6, which is
        // taken as 1. A width that is not a multiple of the height, a null value or a height of 0
        // leaves the count unchanged.
        if (Value->Width() % Value->Height() == 0) {
            const int n = Value->Width() / Value->Height();
            numGlyphs_ = std::uint8_t(n > 5 ? 1 : n);
        }
    }
    if (OnChange)
        OnChange(this);
}

void TVWKGlyph::SetNumGlyphs(std::uint8_t Value)
{
    // 0 is ignored, and values above 5 are stored as 5.
    if (Value == numGlyphs_ || Value == 0)
        return;
    Init();
    numGlyphs_ = std::min<std::uint8_t>(Value, 5);
}

void TVWKGlyph::SetStyle(TVWKGlyphStyle Value)
{
    if (Value == style_)
        return;
    Init();
    style_ = Value;
}

void TVWKGlyph::GetGlyphChange(TObject*)
{
    transparentColor_ = glyph_->TransparentColor();
    Init();
    if (OnChange)
        OnChange(this);
}

int TVWKGlyph::PictureIndex(TVWKButtonState State) const
{
    const int s = int(State);
    // Both disabled states use picture 1, which is generated when the strip lacks it.
    if (State == bsDisabledUp || State == bsDisabledDown)
        return 1;
    // States past the strip fall back to picture 0 in the standard style. In the explorer style
    // they use picture 2, or 4 for an open drop-down.
    if (s >= numGlyphs_) {
        if (style_ == gsStandard)
            return 0;
        return State == bsDropDownOpen ? 4 : 2;
    }
    return s;
}

int TVWKGlyph::GetButtonGlyph(TVWKButtonState State)
{
    // Slots are keyed by picture index, so states that share a picture share one slot.
    const int i = PictureIndex(State);
    if (stateImages_[std::size_t(i)] != -1)
        return stateImages_[std::size_t(i)];
    if (glyph_->Empty())
        return -1;
    // For example, an 80-pixel strip with 5 glyphs gives 16-pixel cells.
    const int w = glyph_->Width() / std::max<int>(numGlyphs_, 1);
    const int h = glyph_->Height();
    if (w < 1)
        return -1;
    if (!glyphList_)
        glyphList_ = Cache()->GetList(w, h);

    TBitmap cell;
    cell.SetPixelFormat(pf24bit);
    cell.SetSize(w, h);
    // Pictures that the strip does not contain start from cell 0.
    const int source = i < numGlyphs_ && !(i == 0 && style_ == gsExplorer) ? i : 0;
    BitBlt(cell.Canvas()->Handle(), 0, 0, w, h, glyph_->Canvas()->Handle(), source * w, 0, SRCCOPY);
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(w, h);
    if (i == 0 && style_ == gsExplorer) {
        // The explorer style shows its idle picture in greys.
        VWKBmpCreateGrayscale(&picture, &cell);
    } else if (i == 1 && numGlyphs_ < 2) {
        // The cell is drawn over the transparent colour so that the mask made by AddMasked removes
        // the background around the disabled picture.
        picture.Canvas()->Brush()->SetColor(transparentColor_);
        picture.Canvas()->FillRect(Rect(0, 0, w, h));
        VWKBmpDrawDisabledState(&picture, &cell, 0, 0);
    } else {
        picture.Assign(&cell);
    }
    const int slot = glyphList_->AddMasked(&picture, transparentColor_);
    stateImages_[std::size_t(i)] = slot;
    return slot;
}

void TVWKGlyph::GetStateBitmap(TVWKButtonState State, TBitmap* Dest)
{
    if (!Dest)
        return;
    const int slot = GetButtonGlyph(State);
    // With an empty glyph Dest is left untouched.
    if (slot < 0 || !glyphList_)
        return;
    glyphList_->GetBitmap(slot, Dest);
}

TVWKGlyphTextRects TVWKGlyph::DrawButtonGlyphAndText(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption,
                                                     const TRect& Rect, TVWKButtonState State,
                                                     TVWKGlyphTextLayout* Layout, bool WordBreak, bool ShowAccelChar,
                                                     bool TransparentGlyph, TVWKDrawTextStyles Styles, unsigned Flags)
{
    const int slot = GetButtonGlyph(State);
    if (slot < 0 || !glyphList_) {
        TRect none{};
        // With no picture, only the text is laid out, using null canvases and an empty source
        // rectangle.
        return VWKDrawTextAndGlyphExt(Canvas, Text, Caption, Rect, nullptr, none, nullptr, transparentColor_, Layout,
                                      WordBreak, ShowAccelChar, TransparentGlyph, Styles, Flags);
    }
    TRect source = glyphList_->GetImageRect(slot);
    // The shared list's image and mask canvases, together with the slot's rectangle, supply the
    // glyph.
    return VWKDrawTextAndGlyphExt(Canvas, Text, Caption, Rect, glyphList_->GetImageBitmap()->Canvas(), source,
                                  glyphList_->GetImageMaskBitmap()->Canvas(), glyphList_->TransparentColor(slot),
                                  Layout, WordBreak, ShowAccelChar, TransparentGlyph, Styles, Flags);
}

} // namespace widgets
