/*
 * Keeps image lists in which each item holds its images side by side in one 24-bit strip bitmap,
 * with an optional monochrome mask strip laid out the same way, plus a table of each image's x
 * offset and own-mask flag. PrepareSpace grows the strips by AllocBy cells and appends a table
 * entry; Insert and Delete shift the tail of the strips with blits inside the same bitmap and then
 * rewrite the offsets; Replace copies one cell and either copies a mask or blacks the mask cell.
 * Drawing combines mask and image with AND/OR blits, or hands the cell to the shared VWK draw
 * routines. Reading checks every size before the item takes the new strips, and ReadData puts the
 * old fields back when reading throws. TVWKImageList forwards per-list calls to its items, and
 * some of those calls return a fallback value for a missing list.
 */
#include "widgets/vwk/graphics/VWKImageList.h"

#include "platform/gdi/Blit.h"
#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Shapes.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/support/VwkprocsPaths.h"
#include "widgets/vwk/support/Vwkstreamutils.h"
#include "widgets/vwk/support/VwkstreamutilsBitmap.h"

#include <algorithm>
#include <memory>

namespace widgets {

using namespace platform;

namespace {

[[noreturn]] void SizeError()
{
    throw EInvalidGraphicOperation(gdtext::SInvalidImageSize);
}

[[noreturn]] void TooMany()
{
    throw EInvalidGraphicOperation(gdtext::STooManyImages);
}

[[noreturn]] void ReadError()
{
    throw EReadError(rtltext::SReadError);
}

// Returns without drawing for an empty rectangle, so callers can pass a zero-width tail. For
// example, deleting the last image gives used_ - x - width_ = 0.
void Blt(TBitmap* dst, int dx, int dy, TBitmap* src, int sx, int sy, int w, int h, std::uint32_t rop = SRCCOPY)
{
    if (w <= 0 || h <= 0)
        return;
    BitBlt(dst->Canvas()->Handle(), dx, dy, w, h, src->Canvas()->Handle(), sx, sy, rop);
}

// Fills mask columns with black. In DrawTransparent a black mask cell clears the destination
// before the image is ORed in, so those images draw opaque.
void Black(TBitmap* dst, int x, int w, int h)
{
    if (w > 0 && h > 0)
        PatBlt(dst->Canvas()->Handle(), x, 0, w, h, BLACKNESS);
}

// Masks are monochrome and images 24-bit. Callers start strips 0 wide and widen them with GrowTo.
std::unique_ptr<TBitmap> NewStrip(int w, int h, bool mono)
{
    auto b = std::make_unique<TBitmap>();
    if (mono)
        b->SetMonochrome(true);
    else
        b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    return b;
}

} // namespace

// ---- TVWKImageListItem

TVWKImageListItem::TVWKImageListItem(TComponent* AOwner) : TVWKListItem(AOwner)
{
    // Keeps the default 16 x 16 cell size and AllocBy of 4.
    InitStrips();
}

TVWKImageListItem::TVWKImageListItem(int Width, int Height) : TVWKListItem(nullptr)
{
    if (Width < 1 || Height < 1)
        SizeError();
    width_ = Width;
    height_ = Height;
    InitStrips();
}

TVWKImageListItem::~TVWKImageListItem() = default;

void TVWKImageListItem::DefinePublished(TPublisher<TVWKImageListItem>& p)
{
    using T = TVWKImageListItem;
    p.Int("AllocBy", &T::AllocBy, &T::SetAllocBy, 4)
        .Str("Description", &T::Description, &T::SetDescription)
        .Bool("Masked", &T::Masked, &T::SetMaskedState, false)
        .Int("Height", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 16)
        .Int("Width", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 16);
}

void TVWKImageListItem::InitStrips()
{
    // A mask strip exists only while masked_ is set. Clear, ResetMaskStrip and ReadImageStream
    // keep to the same rule.
    image_ = NewStrip(0, height_, false);
    if (masked_)
        mask_ = NewStrip(0, height_, true);
}

void TVWKImageListItem::ResetMaskStrip()
{
    // Builds a fresh mask strip as wide as the image strip, so no earlier mask pixels are carried
    // over.
    mask_ = masked_ ? NewStrip(image_->Width(), height_, true) : nullptr;
}

TRect TVWKImageListItem::GetImageRect(int Index) const
{
    CheckIndex(Index);
    const int x = table_[std::size_t(Index)].X;
    // With width 16, image 2 has X 32, which gives Rect(32, 0, 48, 16).
    return Rect(x, 0, x + width_, height_);
}

bool TVWKImageListItem::HasOwnMask(int Index) const
{
    CheckIndex(Index);
    return table_[std::size_t(Index)].OwnMask != 0;
}

void TVWKImageListItem::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EListError(rtltext::SListIndexError, Index);
}

bool TVWKImageListItem::CheckImage(TBitmap* Bitmap) const
{
    if (!Bitmap)
        return false;
    // A bitmap several cells wide is accepted, but Replace copies only its first cell. With width
    // 16, a 48-wide bitmap passes and a 40-wide one throws; SizeError never returns.
    if (Bitmap->Height() == height_ && Bitmap->Width() > 0 && Bitmap->Width() % width_ == 0)
        return true;
    SizeError();
}

void TVWKImageListItem::GrowTo(int Width)
{
    image_->SetWidth(Width);
    if (mask_)
        mask_->SetWidth(Width);
}

int TVWKImageListItem::PrepareSpace()
{
    // Uses long long so that a large AllocBy times width cannot overflow. AllocBy below 1 counts
    // as 1. Example: width 16, strip 48 wide and used 48 gives newUsed 64, so the strip grows to
    // 48 + 4 * 16 = 112.
    const int newUsed = used_ + width_;
    if (newUsed > image_->Width()) {
        const long long grown = (long long)image_->Width() + (long long)std::max(allocBy_, 1) * width_;
        if (grown > kVWKMaxStripWidth || newUsed > kVWKMaxStripWidth)
            TooMany();
        // Grows to at least newUsed even when one AllocBy step would fall short.
        GrowTo(int(std::max<long long>(grown, newUsed)));
    }
    const int index = GetCount();
    // X = index * width_ relies on every entry i sitting at i * width_. In masked lists the new
    // entry starts flagged as having its own mask, and Replace sets the flag again.
    table_.push_back({std::int16_t(index * width_), std::uint8_t(masked_ ? 1 : 0), 0});
    used_ = newUsed;
    return index;
}

int TVWKImageListItem::Add(TBitmap* Image, TBitmap* Mask)
{
    // With neither bitmap given, a cell is reserved without copying any pixels into it, and a
    // change is signalled.
    if (!Image && !Mask) {
        const int index = PrepareSpace();
        Change();
        return index;
    }
    // A mask without an image is refused with -1 and nothing changes.
    if (!Image)
        return -1;
    CheckImage(Image);
    if (masked_ && Mask)
        CheckImage(Mask);
    const int index = PrepareSpace();
    Replace(index, Image, Mask);
    return index;
}

int TVWKImageListItem::AddMasked(TBitmap* Image, TColor TransparentColor)
{
    if (!Image)
        return Add(nullptr, nullptr);
    CheckImage(Image);
    TBitmap image, mask;
    // Builds a mask and an image from Image and TransparentColor, then adds both as a pair.
    VWKBmpCreateMasks(Image, &mask, &image, TransparentColor);
    return Add(&image, &mask);
}

int TVWKImageListItem::Insert(int Index, TBitmap* Image, TBitmap* Mask)
{
    // An index at or past the end appends. A negative index throws in CheckIndex.
    if (Index >= GetCount())
        return Add(Image, Mask);
    CheckIndex(Index);
    if (!Image && Mask)
        return -1;
    if (Image)
        CheckImage(Image);
    if (masked_ && Mask)
        CheckImage(Mask);
    // The old used width is saved because PrepareSpace advances used_. The shift below needs the
    // old tail length.
    const int oldUsed = used_;
    PrepareSpace();
    const int x = Index * width_;
    // Moves cells Index..end right by one cell. Example: width 16, 3 images, Index 1 copies 32
    // pixels from x 16 to x 32.
    Blt(image_.get(), x + width_, 0, image_.get(), x, 0, oldUsed - x, height_);
    if (mask_)
        Blt(mask_.get(), x + width_, 0, mask_.get(), x, 0, oldUsed - x, height_);
    std::swap(table_.back(), table_[std::size_t(Index)]);
    // Rewrites offsets from Index on so that each X again equals i * width_.
    for (int i = Index; i < GetCount(); ++i)
        table_[std::size_t(i)].X = std::int16_t(i * width_);
    Replace(Index, Image, Mask);
    return Index;
}

int TVWKImageListItem::InsertMasked(int Index, TBitmap* Image, TColor TransparentColor)
{
    if (!Image)
        return Insert(Index, nullptr, nullptr);
    CheckImage(Image);
    TBitmap image, mask;
    VWKBmpCreateMasks(Image, &mask, &image, TransparentColor);
    return Insert(Index, &image, &mask);
}

void TVWKImageListItem::Replace(int Index, TBitmap* Image, TBitmap* Mask)
{
    CheckIndex(Index);
    if (Image)
        CheckImage(Image);
    const int x = table_[std::size_t(Index)].X;
    if (Image)
        Blt(image_.get(), x, 0, Image, 0, 0, width_, height_);
    // In a masked list, passing no mask blacks the cell's mask and records that the image has no
    // mask of its own.
    if (masked_) {
        table_[std::size_t(Index)].OwnMask = Mask ? 1 : 0;
        if (Mask) {
            CheckImage(Mask);
            // Forces the mask strip back to monochrome before the mask pixels are copied into it.
            if (!mask_->Monochrome())
                mask_->SetMonochrome(true);
            Blt(mask_.get(), x, 0, Mask, 0, 0, width_, height_);
        } else {
            Black(mask_.get(), x, width_, height_);
        }
    }
    Change();
}

void TVWKImageListItem::ReplaceMasked(int Index, TBitmap* Image, TColor TransparentColor)
{
    // Unmasked lists ignore TransparentColor, and no mask is derived.
    if (!masked_ || !Image) {
        Replace(Index, Image, nullptr);
        return;
    }
    CheckImage(Image);
    TBitmap image, mask;
    VWKBmpCreateMasks(Image, &mask, &image, TransparentColor);
    Replace(Index, &image, &mask);
}

void TVWKImageListItem::Delete(int Index)
{
    // Unlike the other index-taking methods, an out-of-range index is silently ignored here.
    if (Index < 0 || Index >= GetCount())
        return;
    const int x = Index * width_;
    // Shifts the tail left over the deleted cell; the strip keeps its width and only used_
    // shrinks. Example: width 16, used 48, Index 0 copies 32 pixels from x 16 to x 0.
    Blt(image_.get(), x, 0, image_.get(), x + width_, 0, used_ - x - width_, height_);
    if (mask_)
        Blt(mask_.get(), x, 0, mask_.get(), x + width_, 0, used_ - x - width_, height_);
    for (int i = Index + 1; i < GetCount(); ++i)
        table_[std::size_t(i)].X = std::int16_t(table_[std::size_t(i)].X - width_);
    table_.erase(table_.begin() + Index);
    used_ -= width_;
    Change();
}

void TVWKImageListItem::Move(int From, int To)
{
    if (From == To)
        return;
    CheckIndex(From);
    CheckIndex(To);
    TBitmap image, mask;
    // The image and its own mask are copied out first, because Delete overwrites the cell.
    GetBitmap(From, &image);
    const bool ownMask = masked_ && HasOwnMask(From);
    if (ownMask)
        GetMaskBitmap(From, &mask);
    TUpdateScope update(*this, true);
    Delete(From);
    // To applies to the list after deletion. With 3 images, Move(0, 2) leaves 2 images, so
    // Insert(2) appends and the image ends last.
    Insert(To, &image, ownMask ? &mask : nullptr);
}

void TVWKImageListItem::Clear()
{
    // Clears without calling Change. The mask strip is created or dropped so that mask_ is
    // non-null exactly when masked_ is set.
    image_->SetSize(0, height_);
    if (masked_) {
        if (!mask_)
            mask_ = NewStrip(0, height_, true);
        mask_->SetSize(0, height_);
    } else {
        mask_.reset();
    }
    used_ = 0;
    table_.clear();
}

void TVWKImageListItem::AddImages(TVWKImageListItem* Other)
{
    if (!Other)
        return;
    // Cells are copied as whole blocks, so both lists must have the same cell size.
    if (Other->width_ != width_ || Other->height_ != height_)
        SizeError();
    const int n = Other->GetCount();
    if (n == 0)
        return;
    // Checks the combined width in long long before growing. The strip grows to exactly the needed
    // width, with no AllocBy slack.
    const long long newUsed = (long long)used_ + (long long)n * width_;
    if (newUsed > kVWKMaxStripWidth)
        TooMany();
    if (newUsed > image_->Width())
        GrowTo(int(newUsed));
    Blt(image_.get(), used_, 0, Other->image_.get(), 0, 0, n * width_, height_);
    const bool bothMasked = masked_ && Other->masked_;
    // If only this list is masked, the new cells get black masks and so draw opaque. If this list
    // is unmasked, the other list's mask is not used.
    if (bothMasked)
        Blt(mask_.get(), used_, 0, Other->mask_.get(), 0, 0, n * width_, height_);
    else if (masked_)
        Black(mask_.get(), used_, n * width_, height_);
    const int first = GetCount();
    for (int i = 0; i < n; ++i) {
        Entry e = Other->table_[std::size_t(i)];
        e.X = std::int16_t((first + i) * width_);
        // Own-mask flags carry over only when both lists are masked.
        e.OwnMask = bothMasked ? e.OwnMask : 0;
        table_.push_back(e);
    }
    used_ = int(newUsed);
    Change();
}

void TVWKImageListItem::InsertImages(int Index, TVWKImageListItem* Other)
{
    if (!Other)
        return;
    if (Other->width_ != width_ || Other->height_ != height_)
        SizeError();
    // Checks the total width up front, so an oversize batch is refused before any image is
    // inserted.
    if ((long long)used_ + (long long)Other->GetCount() * width_ > kVWKMaxStripWidth)
        TooMany();
    TUpdateScope update(*this, true);
    // Walks the other list backwards while always inserting at Index, which keeps the original
    // order. Example: [P, Q] at Index 1 inserts Q, then P before it.
    for (int i = Other->GetCount() - 1; i >= 0; --i) {
        TBitmap image;
        Other->GetBitmap(i, &image);
        // The source has no masks, so each mask is derived from that image's bottom-left colour.
        if (masked_ && !Other->masked_) {
            InsertMasked(Index, &image, Other->TransparentColor(i));
        } else if (masked_ && Other->HasOwnMask(i)) {
            TBitmap mask;
            Other->GetMaskBitmap(i, &mask);
            Insert(Index, &image, &mask);
        } else {
            Insert(Index, &image, nullptr);
        }
    }
}

void TVWKImageListItem::GetBitmap(int Index, TBitmap* Bitmap)
{
    if (!Bitmap)
        return;
    CheckIndex(Index);
    // Resizes the target to one 24-bit cell before copying into it.
    Bitmap->SetPixelFormat(pf24bit);
    Bitmap->SetSize(width_, height_);
    Blt(Bitmap, 0, 0, image_.get(), table_[std::size_t(Index)].X, 0, width_, height_);
}

void TVWKImageListItem::GetMaskBitmap(int Index, TBitmap* Bitmap)
{
    // Returns without touching the target when the list is unmasked.
    if (!Bitmap || !masked_)
        return;
    CheckIndex(Index);
    Bitmap->SetMonochrome(true);
    Bitmap->SetSize(width_, height_);
    Blt(Bitmap, 0, 0, mask_.get(), table_[std::size_t(Index)].X, 0, width_, height_);
}

TColor TVWKImageListItem::TransparentColor(int Index)
{
    CheckIndex(Index);
    // Reads the cell's bottom-left pixel: with X 32 and height 16 this is pixel (32, 15).
    return image_->Canvas()->Pixel(table_[std::size_t(Index)].X, height_ - 1);
}

TColor TVWKImageListItem::GetColorAtPoint(TPoint Point, int Index)
{
    CheckIndex(Index);
    // Point is relative to the cell's top-left corner.
    return image_->Canvas()->Pixel(table_[std::size_t(Index)].X + Point.X, Point.Y);
}

void TVWKImageListItem::SetInteger(int Index, int Value)
{
    // Index 0 selects the width; any other index selects the height.
    int& field = Index == 0 ? width_ : height_;
    if (Value <= 0 || Value == field)
        return;
    field = Value;
    // Stored cells would no longer line up with the new size, so every image is dropped.
    Clear();
    Change();
}

void TVWKImageListItem::SetMaskedState(bool Value)
{
    if (Value == masked_)
        return;
    masked_ = Value;
    ResetMaskStrip();
    // Turning masking on marks every image as having its own mask, over the freshly built mask
    // strip.
    for (Entry& e : table_)
        e.OwnMask = Value ? 1 : 0;
    Change();
}

void TVWKImageListItem::ConvertBmpToIML(TBitmap* Bitmap, int Count, bool MaskedValue)
{
    // Example: a 64-wide bitmap with Count 4 gives cells 16 wide.
    if (!Bitmap || Count <= 0 || Bitmap->Empty() || Bitmap->Width() % Count != 0)
        SizeError();
    if (Bitmap->Width() > kVWKMaxStripWidth)
        TooMany();
    // masked_ is set before Clear, so Clear creates or drops the mask strip to match.
    masked_ = MaskedValue;
    height_ = Bitmap->Height();
    width_ = Bitmap->Width() / Count;
    Clear();
    if (masked_) {
        TBitmap image, mask;
        // The mask colour is the bitmap's own transparent colour.
        VWKBmpCreateMasks(Bitmap, &mask, &image, Bitmap->TransparentColor());
        GrowTo(Bitmap->Width());
        Blt(image_.get(), 0, 0, &image, 0, 0, Bitmap->Width(), height_);
        Blt(mask_.get(), 0, 0, &mask, 0, 0, Bitmap->Width(), height_);
    } else {
        GrowTo(Bitmap->Width());
        Blt(image_.get(), 0, 0, Bitmap, 0, 0, Bitmap->Width(), height_);
    }
    // Every pixel column is in use, so the strip has no spare space.
    used_ = Bitmap->Width();
    for (int i = 0; i < Count; ++i)
        table_.push_back({std::int16_t(i * width_), std::uint8_t(masked_ ? 1 : 0), 0});
    Change();
}

bool TVWKImageListItem::LoadFromBitmap(const AnsiString& FileName, int Count, bool MaskedValue)
{
    TBitmap b;
    b.LoadFromFile(FileName);
    // Checked here so that a bad file is reported as a file-kind error rather than the size error
    // ConvertBmpToIML would raise.
    if (b.Empty() || Count <= 0 || b.Width() % Count != 0)
        VWKRaiseFileKindError(FileName, FileName);
    ConvertBmpToIML(&b, Count, MaskedValue);
    AnsiString name = FileName;
    const auto slash = name.find_last_of("/\\");
    // The description is the file name without its directory; the path is split at the last slash
    // or backslash.
    SetDescription(slash == AnsiString::npos ? name : name.substr(slash + 1));
    return true;
}

// ---- drawing

void TVWKImageListItem::DrawTransparent(TCanvas* Canvas, int X, int Y, int Index)
{
    // No index check here; Draw checks the index before calling this.
    const int x = table_[std::size_t(Index)].X;
    HDC dc = Canvas->Handle();
    // The mask's white shows the destination, its black clears it for the image.
    const COLORREF oldText = SetTextColor(dc, 0x000000);
    const COLORREF oldBk = SetBkColor(dc, 0xFFFFFF);
    BitBlt(dc, X, Y, width_, height_, mask_->Canvas()->Handle(), x, 0, SRCAND);
    BitBlt(dc, X, Y, width_, height_, image_->Canvas()->Handle(), x, 0, SRCPAINT);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
}

void TVWKImageListItem::Draw(TCanvas* Canvas, int X, int Y, int Index)
{
    if (!Canvas)
        return;
    CheckIndex(Index);
    const int x = table_[std::size_t(Index)].X;
    // Unmasked cells are copied opaque whatever the drawing style.
    if (!masked_) {
        BitBlt(Canvas->Handle(), X, Y, width_, height_, image_->Canvas()->Handle(), x, 0, SRCCOPY);
        return;
    }
    // Shows the mask itself in place of the image.
    if (ImageType == itMask) {
        BitBlt(Canvas->Handle(), X, Y, width_, height_, mask_->Canvas()->Handle(), x, 0, SRCCOPY);
        return;
    }
    const bool pattern = DrawingStyle == dsFocus || DrawingStyle == dsSelected;
    // Draws straight onto the canvas for the transparent style, and for the normal style when no
    // background colour is set.
    if (DrawingStyle == dsTransparent || (DrawingStyle == dsNormal && BkColor == clNone)) {
        DrawTransparent(Canvas, X, Y, Index);
        return;
    }
    TBitmap work;
    work.SetPixelFormat(pf24bit);
    work.SetSize(width_, height_);
    work.Canvas()->Brush()->SetStyle(bsSolid);
    // Other cases are composed on BkColor, or white when BkColor is clNone, in a cell-sized bitmap
    // and then copied as one.
    work.Canvas()->Brush()->SetColor(BkColor == clNone ? clWhite : BkColor);
    work.Canvas()->FillRect(Rect(0, 0, width_, height_));
    DrawTransparent(work.Canvas(), 0, 0, Index);
    if (pattern && BlendColor != clNone) {
        for (int py = 0; py < height_; ++py)
            for (int px = 0; px < width_; ++px) {
                // Selected marks a checkerboard: (0, 1) is hit and (1, 1) is not. Focus marks any
                // pixel with an even x or y, so in each 2 x 2 block only (1, 1) keeps the image.
                const bool hit = DrawingStyle == dsSelected ? ((px ^ py) & 1) != 0 : (px % 2 == 0 || py % 2 == 0);
                if (hit)
                    work.Canvas()->SetPixel(px, py, BlendColor);
            }
    }
    BitBlt(Canvas->Handle(), X, Y, width_, height_, work.Canvas()->Handle(), 0, 0, SRCCOPY);
}

TRect TVWKImageListItem::DrawExt(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, int Index)
{
    CheckIndex(Index);
    const TRect cell = GetImageRect(Index);
    // Masked cells pass the mask canvas with bdoMask and a key of 0. Unmasked cells pass a colour
    // key built from the cell's bottom-left pixel.
    if (masked_)
        return VWKBmpDrawExt(Canvas, Rect, image_->Canvas(), cell, std::uint16_t(Flags | bdoMask), 0, nullptr,
                             mask_->Canvas());
    const TColor key = TColor(std::uint32_t(TransparentColor(Index)) + 0x2000000u);
    return VWKBmpDrawExt(Canvas, Rect, image_->Canvas(), cell, Flags, key, nullptr, nullptr);
}

void TVWKImageListItem::ClipDraw(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, std::uint32_t Value,
                                 TColor Colour, int Index)
{
    CheckIndex(Index);
    const TRect cell = GetImageRect(Index);
    if (masked_)
        VWKBmpClipDrawExt(Canvas, Rect, image_->Canvas(), cell, std::uint16_t(Flags | bdoMask), Value, 0,
                          mask_->Canvas());
    else
        VWKBmpClipDrawExt(Canvas, Rect, image_->Canvas(), cell, Flags, Value, Colour, nullptr);
}

// ---- stored forms

std::uint8_t TVWKImageListItem::WriteFlag() const
{
    // Adds the saved pixel format's flag bit so ReadData can recover pixelFormat_ from the item
    // block.
    return std::uint8_t(TVWKListItem::WriteFlag() | VWKPixelFormatFlag(pixelFormat_));
}

void TVWKImageListItem::WriteImageStream(TStream* Stream)
{
    const int count = GetCount();
    stWriteInteger(Stream, count);
    // An empty item writes only its count.
    if (count == 0)
        return;
    // The strip is written as far as it is used.
    TBitmap strip;
    strip.SetPixelFormat(image_->PixelFormat());
    // Example: 3 images 16 wide in a 112-wide strip write a 48-wide block.
    strip.SetSize(used_, height_);
    Blt(&strip, 0, 0, image_.get(), 0, 0, used_, height_);
    stWriteBitmap(Stream, &strip, Compressed(), VWKPixelFormatColors(pixelFormat_));
    if (masked_) {
        TBitmap m;
        m.SetMonochrome(true);
        m.SetSize(used_, height_);
        Blt(&m, 0, 0, mask_.get(), 0, 0, used_, height_);
        stWriteBitmap(Stream, &m, Compressed(), 2);
    }
}

// Everything is read and checked first; only then does the item take it.
void TVWKImageListItem::ReadImageStream(TStream* Stream)
{
    VWKCheckAvailable(Stream, 4);
    const std::int32_t count = stReadInteger(Stream);
    // long long keeps count * width_ from overflowing. A negative or oversize count is refused
    // before any bitmap is read.
    if (count < 0 || (long long)count * width_ > kVWKMaxStripWidth)
        ReadError();
    // Uses the current width_, height_ and masked_, which ReadData sets before calling, or which
    // the item already holds when read through the Bitmap property.
    std::unique_ptr<TBitmap> strip, mask;
    if (count > 0) {
        strip = std::make_unique<TBitmap>();
        stReadBitmap(Stream, strip.get(), Compressed());
        // The strip must be exactly count cells wide and one cell high; a mask must match the
        // strip.
        if (strip->Width() != count * width_ || strip->Height() != height_)
            ReadError();
        if (masked_) {
            mask = std::make_unique<TBitmap>();
            stReadBitmap(Stream, mask.get(), Compressed());
            if (mask->Width() != strip->Width() || mask->Height() != height_)
                ReadError();
        }
    }
    // Reached only after all reads succeeded, so a failed read leaves the old strips in place.
    Clear();
    if (count > 0) {
        if (strip->PixelFormat() != pf24bit)
            strip->SetPixelFormat(pf24bit);
        image_ = std::move(strip);
        if (masked_) {
            if (!mask->Monochrome())
                mask->SetMonochrome(true);
            mask_ = std::move(mask);
        }
        // The strip is adopted as is, with no spare width; the next Add grows it.
        used_ = image_->Width();
        for (int i = 0; i < count; ++i)
            table_.push_back({std::int16_t(i * width_), std::uint8_t(masked_ ? 1 : 0), 0});
    }
}

void TVWKImageListItem::WriteData(TStream* Stream)
{
    WriteStd(Stream);
    stWriteInteger(Stream, height_);
    stWriteInteger(Stream, width_);
    stWriteInteger(Stream, allocBy_);
    stWriteByte(Stream, masked_ ? 1 : 0);
    WriteImageStream(Stream);
}

void TVWKImageListItem::ReadData(TStream* Stream)
{
    // The item keeps what it had when the data does not hold together.
    const AnsiString description = Description();
    const std::uint16_t ident = Ident();
    const bool compressed = Compressed();
    // Snapshots the fields that ReadStd and the header below overwrite.
    const int height = height_, width = width_, allocBy = allocBy_;
    const bool masked = masked_;
    const TVWKSavePixelFormat format = pixelFormat_;
    TScopeExit restore([&] {
        SetDescription(description);
        SetIdent(ident);
        SetCompressed(compressed);
        height_ = height;
        width_ = width;
        allocBy_ = allocBy;
        // The strips are untouched until everything was read.
        masked_ = masked;
        pixelFormat_ = format;
    });
    const std::uint8_t flag = ReadStd(Stream);
    // Thirteen bytes: three 32-bit integers and one byte.
    VWKCheckAvailable(Stream, 13);
    const std::int32_t h = stReadInteger(Stream);
    const std::int32_t w = stReadInteger(Stream);
    const std::int32_t a = stReadInteger(Stream);
    const bool m = stReadByte(Stream) != 0;
    // AllocBy is not range-checked here; PrepareSpace treats values below 1 as 1.
    if (h < 1 || w < 1 || h > kVWKMaxStripWidth || w > kVWKMaxStripWidth)
        ReadError();
    height_ = h;
    width_ = w;
    allocBy_ = a;
    // masked_ must be set before ReadImageStream, which uses it to decide whether a mask block
    // follows.
    masked_ = m;
    pixelFormat_ = VWKPixelFormatFromFlag(flag);
    ReadImageStream(Stream);
    // Dismissing the guard keeps the new values; any throw before this line restores the snapshot.
    restore.Dismiss();
}

void TVWKImageListItem::SaveToFile(const AnsiString& FileName)
{
    TMemoryStream data;
    VWKWriteFileIdent(&data, icImageList);
    stWriteInteger(&data, 1);
    // Records the offset just past this integer, which is where WriteData starts.
    stWriteInteger(&data, std::int32_t(data.Position() + 4));
    WriteData(&data);
    VWKSaveStreamToFile(&data, FileName);
}

void TVWKImageListItem::LoadFromFile(const AnsiString& FileName)
{
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    if (VWKReadFileIdent(&f) != icImageList)
        VWKRaiseFileKindError(FileName, ClassName());
    VWKCheckAvailable(&f, 8);
    // Skips the count and position written by SaveToFile and reads the single item that follows.
    f.Seek(8, soCurrent);
    ReadData(&f);
    // ReadData signals no change, so the notification is sent here.
    Change();
}

void TVWKImageListItem::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKImageListItem*>(Source);
    if (!src) {
        TVWKListItem::Assign(Source);
        return;
    }
    TUpdateScope update(*this, true);
    AssignStd(src);
    pixelFormat_ = src->pixelFormat_;
    allocBy_ = src->allocBy_;
    BkColor = src->BkColor;
    BlendColor = src->BlendColor;
    DrawingStyle = src->DrawingStyle;
    height_ = src->height_;
    ImageType = src->ImageType;
    // The mask strip is rebuilt only when masking changes.
    if (masked_ != src->masked_) {
        masked_ = src->masked_;
        ResetMaskStrip();
    }
    width_ = src->width_;
    // Clear runs after width_ and height_ are copied, so AddImages finds matching sizes and copies
    // every source cell.
    Clear();
    AddImages(src);
}

void TVWKImageListItem::DefineProperties(TFiler* Filer)
{
    TVWKListItem::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Bitmap", [this](TStream* s) { ReadImageStream(s); }, nullptr, false);
    Filer->DefineBinaryProperty(
        "Internal", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); }, true);
}

bool VWKIMLGetItem(const AnsiString& FileName, int Index, TVWKImageListItem* Item)
{
    // A null item returns false without reading the file.
    return Item && VWKListGetItemFromFile(FileName, icImageList, nullptr, Item, Index);
}

// ---- TVWKImageList

TVWKImageList::TVWKImageList(TComponent* AOwner) : TVWKCustomImageList(AOwner)
{
    // The function-local static registers the item class once, on the first construction.
    static const bool registered = [] {
        RegisterClass<TVWKImageListItem>();
        return true;
    }();
    (void)registered;
    SetKind(icImageList, TVWKImageListItem::StaticClass());
}

void TVWKImageList::DefinePublished(TPublisher<TVWKImageList>& p)
{
    VWKDefinePictureEnums();
    using T = TVWKImageList;
    p.Bool("DefaultCompressed", &T::DefaultCompressed, &T::SetDefaultCompressed, false)
        .Enum("DefaultPixelFormat", &T::DefaultPixelFormat, &T::SetDefaultPixelFormat, spfDefault);
}

TVWKImageListItem* TVWKImageList::GetArrayItem(int Index) const
{
    return static_cast<TVWKImageListItem*>(GetItem(Index));
}

TVWKImageListItem* TVWKImageList::GetArrayNameItem(const AnsiString& Name) const
{
    return static_cast<TVWKImageListItem*>(GetItemByName(Name));
}

TVWKImageListItem* TVWKImageList::GetList() const
{
    return GetArrayItem(ListIndex());
}

TVWKImageListItem* TVWKImageList::Entry(int List) const
{
    // Bounds-checked lookup used by the methods that return a fallback value. The other methods go
    // straight through GetArrayItem.
    return List >= 0 && List < GetCount() ? GetArrayItem(List) : nullptr;
}

TCanvas* TVWKImageList::BmpCanvas(int List)
{
    return GetArrayItem(List)->GetImageBitmap()->Canvas();
}

TRect TVWKImageList::ItemRect(int List, int Image)
{
    return GetArrayItem(List)->GetImageRect(Image);
}

int TVWKImageList::Dimensions(int List, int Which)
{
    TVWKImageListItem* e = Entry(List);
    // Which 0 gives the width and 1 the height; a missing list or any other Which gives 0.
    if (!e || Which < 0 || Which > 1)
        return 0;
    return Which == 0 ? e->Width() : e->Height();
}

int TVWKImageList::ItemCount(int List)
{
    TVWKImageListItem* e = Entry(List);
    // -1 marks a missing list, which keeps it apart from an empty one.
    return e ? e->GetCount() : -1;
}

bool TVWKImageList::IsValidItem(int List, int Image)
{
    TVWKImageListItem* e = Entry(List);
    return e && Image >= 0 && Image < e->GetCount();
}

void TVWKImageList::GetBitmapItem(int List, int Image, TBitmap* Bitmap)
{
    GetArrayItem(List)->GetBitmap(Image, Bitmap);
}

bool TVWKImageList::Masked(int List)
{
    TVWKImageListItem* e = Entry(List);
    return e && e->Masked();
}

const TVWKPalette* TVWKImageList::Palette(int)
{
    return nullptr;
}

TColor TVWKImageList::TransparentColor(int List, int Image)
{
    TVWKImageListItem* e = Entry(List);
    // clWhite is returned only for a missing list; a bad image index still throws in the item.
    return e ? e->TransparentColor(Image) : clWhite;
}

TColor TVWKImageList::GetColorAtPoint(TPoint Point, int List, int Image)
{
    TVWKImageListItem* e = Entry(List);
    return e ? e->GetColorAtPoint(Point, Image) : clWhite;
}

void TVWKImageList::Draw(TCanvas* Canvas, int X, int Y, int List, int Image)
{
    GetArrayItem(List)->Draw(Canvas, X, Y, Image);
}

TRect TVWKImageList::DrawExt(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, int List, int Image)
{
    return GetArrayItem(List)->DrawExt(Canvas, Rect, Flags, Image);
}

void TVWKImageList::ClipDraw(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, std::uint32_t Value,
                             TColor Colour, int List, int Image)
{
    GetArrayItem(List)->ClipDraw(Canvas, Rect, Flags, Value, Colour, Image);
}

void TVWKImageList::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKImageList*>(Source);
    if (!src) {
        TVWKCustomImageList::Assign(Source);
        return;
    }
    TUpdateScope update(*this, true);
    // Clears before copying the other list's items, then copies the defaults and resets the
    // current index.
    Clear();
    AddList(src);
    SetDefaultCompressed(src->DefaultCompressed());
    SetDefaultPixelFormat(src->DefaultPixelFormat());
    ResetIndex();
}

} // namespace widgets
