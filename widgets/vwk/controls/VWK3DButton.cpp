/*
 * Keeps a button's faces in a TVWKClip, a strip of equal-width cells side by side in one bitmap,
 * and paints the button from it. The strip is filled by Set3DPics or read from the form stream.
 * Paint picks face cell 0 (up or mouse over), 1 (pressed) or 2 (disabled) and draws it through the
 * mask three cells further on. VerifyTransparency reads the up mask, cell 3, for hit testing.
 * CellCount, CellWidth and the bitmap are streamed only while the strip holds cells.
 */
#include "widgets/vwk/controls/VWK3DButton.h"

#include "platform/forms/Form.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VWKShapeFill.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"
#include "widgets/vwk/support/Vwkstreamutils.h"
#include "widgets/vwk/support/VwkstreamutilsBitmap.h"

namespace widgets {

using namespace platform;

// ---------------------------------------------------------------- the strip

const TVWKPalette* TVWKClip::Palette() const
{
    return Empty() ? nullptr : VWKBitmapPalette(bitmap_.get());
}

TBitmap* TVWKClip::NeedBitmap()
{
    if (!bitmap_)
        bitmap_ = std::make_unique<TBitmap>();
    return bitmap_.get();
}

void TVWKClip::Clear()
{
    bitmap_.reset();
    count_ = 0;
    cellWidth_ = cellHeight_ = 0;
}

// The cell width comes from the present bitmap width: a 300-pixel strip with Value 6 gives cells
// 50 wide. With no bitmap width yet, the stored width stays as it was. The cell height is always
// the whole bitmap height.
void TVWKClip::SetCellCount(int Value)
{
    if (Value <= 0) {
        Clear();
        return;
    }
    count_ = Value;
    TBitmap* b = NeedBitmap();
    if (b->Width() > 0)
        cellWidth_ = std::uint16_t(b->Width() / Value);
    cellHeight_ = std::uint16_t(b->Height());
}

bool TVWKClip::HasCell(int N) const
{
    // The 64-bit product keeps a large N from wrapping. With 50-pixel cells on a 300-pixel strip,
    // cells 0..5 pass and cell 6 fails.
    return bitmap_ && N >= 0 && N < count_ && cellWidth_ > 0 && std::int64_t(N + 1) * cellWidth_ <= bitmap_->Width() &&
           cellHeight_ <= bitmap_->Height();
}

void TVWKClip::StoreCell(int N, TBitmap* Picture)
{
    if (!Picture)
        return;
    N = std::max(N, 0);
    try {
        TBitmap* b = NeedBitmap();
        // The first picture stored into an empty strip fixes the cell size. Later pictures are
        // drawn at that size's offsets, whatever their own size.
        if (count_ == 0 && N == 0) {
            cellWidth_ = std::uint16_t(Picture->Width());
            cellHeight_ = std::uint16_t(Picture->Height());
        }
        count_ = std::max(count_, N + 1);
        // The strip never shrinks: it takes the wider of its present width and count times cell
        // width.
        const int stripWidth = std::max(b->Width(), count_ * cellWidth_);
        // Cell 0 assigns the picture to the whole bitmap and only then widens it. Cell 0 must
        // therefore be stored before the other cells, as Set3DPics does.
        if (N == 0) {
            b->Assign(Picture);
            b->SetSize(stripWidth, cellHeight_);
        } else {
            b->SetSize(stripWidth, cellHeight_);
            b->Canvas()->Draw(N * cellWidth_, 0, Picture);
        }
    } catch (const Exception&) {
        // A picture that cannot be drawn leaves the cell as it was.
    }
}

void TVWKClip::CopyCell(int N, TBitmap* Dest) const
{
    if (!Dest || !HasCell(N))
        return;
    try {
        // Dest is resized to one cell and gets the pixels found at N times the cell width.
        Dest->SetSize(cellWidth_, cellHeight_);
        Dest->Canvas()->CopyRect(Rect(0, 0, cellWidth_, cellHeight_), bitmap_->Canvas(),
                                 Bounds(N * cellWidth_, 0, cellWidth_, cellHeight_));
    } catch (const Exception&) {
    }
}

// ---------------------------------------------------------------- the button

TVWKCustom3DButton::TVWKCustom3DButton(TComponent* AOwner)
    : TVWKBaseGraphicButton(AOwner), clip_(std::make_unique<TVWKClip>())
{
    // Click events are taken off the style, and the control paints its whole area itself. The
    // starting size is 50 by 50.
    TControlStyle s = ControlStyle();
    s >> csClickEvents;
    s << csOpaque;
    SetControlStyle(s);
    SetBounds(Left(), Top(), 50, 50);
}

TVWKCustom3DButton::~TVWKCustom3DButton()
{
    BeforeDestruction();
}

void TVWKCustom3DButton::SetQuickDraw(bool Value)
{
    quickDraw_ = Value;
    Invalidate();
}

void TVWKCustom3DButton::Set3DPics(TBitmap* Up, TBitmap* Down, TBitmap* DisabledMask, TBitmap* DownMask,
                                   TBitmap* UpMask, TBitmap* Disabled)
{
    if (!Up || Up->Empty())
        return;
    // The strip is emptied so that the first StoreCell, for cell 0, takes the up picture's size as
    // the cell size.
    clip_->Clear();
    // The parameters in their order go to these cells.
    const int cells[] = {0, 1, 5, 4, 3, 2};
    // Up and down faces land in cells 0 and 1 and the disabled face in 2. Their masks land in 3, 4
    // and 5, which is why Paint uses face and face + 3.
    TBitmap* given[] = {Up, Down, DisabledMask, DownMask, UpMask, Disabled};
    for (int i = 0; i < 6; ++i)
        clip_->StoreCell(cells[i], given[i]);
    Invalidate();
}

void TVWKCustom3DButton::DoTerminate(TObject* Sender)
{
    // The parent form is closed only when Sender is a control placed on a form; busy_ is cleared
    // in every case.
    if (auto* c = dynamic_cast<TControl*>(Sender))
        if (auto* form = dynamic_cast<TForm*>(GetParentForm(c)))
            form->Close();
    busy_ = false;
}

bool TVWKCustom3DButton::VerifyTransparency(int X, int Y)
{
    TBitmap* b = clip_->Bitmap();
    if (!b || b->Empty())
        return true;
    // The pixel is read in the up-mask cell, three cells to the right of the up face. For example,
    // a cell width of 50 and X 10 read column 160. A black mask pixel yields true.
    const int x = X + 3 * clip_->CellWidth();
    // Outside the strip counts as no strip.
    if (X < 0 || Y < 0 || x >= b->Width() || Y >= b->Height())
        return true;
    return (ColorToRGB(b->Canvas()->Pixel(x, Y)) & 0xFFFFFF) == 0;
}

void TVWKCustom3DButton::Paint()
{
    if (InLoadingState())
        return;
    const TRect r = ClientRect();
    const TVWKButtonState state = ButtonState();
    const bool pressed = VWKContentPressed(state);
    // With no strip, the button draws a plain frame in the button text colour. The frame is filled
    // first unless the button is transparent.
    if (clip_->Empty()) {
        if (!Transparent())
            FillControl();
        TCanvas* c = Canvas();
        c->Pen()->SetColor(clBtnText);
        c->Brush()->SetStyle(bsClear);
        c->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        DrawGlyphAndText(c, r);
        return;
    }
    // All strip drawing goes to an off-screen bitmap the size of the control. That bitmap is
    // copied to the canvas in one step at the end.
    TBitmap off;
    off.SetSize(Width(), Height());
    TCanvas* c = off.Canvas();
    if (CheckOptimized()) {
        BackDrawArea(c, r, {0, 0}, 0);
    } else {
        c->Brush()->SetColor(Color());
        c->FillRect(r);
    }
    // A state matched by none of these tests leaves face at -1, so only the background and the
    // content are drawn.
    int face = -1;
    if (!Enabled())
        face = 2;
    else if (state == bsUp || state == bsMouseOver)
        face = 0;
    else if (pressed)
        face = 1;
    if (face >= 0 && clip_->HasCell(face) && clip_->HasCell(face + 3)) {
        TBitmap picture, mask;
        clip_->CopyCell(face, &picture);
        clip_->CopyCell(face + 3, &mask);
        // The key colour is read at column 0, row Height()-1 of the picture, where Height() is the
        // control's height. It is passed to VWKBmpDrawExt together with the mask canvas.
        const TColor key = picture.Canvas()->Pixel(0, Height() - 1);
        VWKBmpDrawExt(c, r, picture.Canvas(), Rect(0, 0, picture.Width(), picture.Height()), bdoMask, key, GetPalette(),
                      mask.Canvas());
    }
    TRect content = r;
    // Pressed content is shifted one pixel right and one pixel down.
    if (pressed)
        OffsetRect(content, 1, 1);
    c->Brush()->SetStyle(bsClear);
    DrawGlyphAndText(c, content);
    Canvas()->Draw(0, 0, &off);
}

void TVWKCustom3DButton::ReadBitmap(TStream* Stream)
{
    // At least one byte, the compression flag, must remain in the stream, or EReadError is thrown.
    if (Stream->Size() - Stream->Position() < 1)
        throw EReadError(rtltext::SReadError);
    const bool compressed = stReadByte(Stream) != 0;
    stReadBitmap(Stream, clip_->NeedBitmap(), compressed);
    compressed_ = compressed;
    // Only the cell height is taken from the bitmap read here. CellCount and CellWidth come from
    // their own streamed properties.
    clip_->SetCellHeight(std::uint16_t(clip_->Bitmap()->Height()));
}

void TVWKCustom3DButton::WriteBitmap(TStream* Stream)
{
    stWriteByte(Stream, compressed_ ? 1 : 0);
    stWriteBitmap(Stream, clip_->Bitmap(), compressed_, VWKPixelFormatColors(pixelFormat_));
}

void TVWKCustom3DButton::DefineProperties(TFiler* Filer)
{
    TVWKBaseGraphicButton::DefineProperties(Filer);
    // All three properties are written only when the strip has cells and a non-empty bitmap. On
    // reading, each one is applied as it arrives.
    const bool cells = clip_->CellCount() > 0 && clip_->Bitmap() && !clip_->Bitmap()->Empty();
    Filer->DefineProperty(
        "CellCount", [this](TReader* r) { clip_->SetCellCount(r->ReadInteger()); },
        [this](TWriter* w) { w->WriteInteger(clip_->CellCount()); }, cells);
    Filer->DefineProperty(
        "CellWidth",
        [this](TReader* r) {
            const int v = r->ReadInteger();
            // The cell width is kept in 16 bits, so values outside 0..65535 make the read fail
            // rather than being cut.
            if (v < 0 || v > 0xFFFF)
                throw EReadError(rtltext::SReadError);
            clip_->SetCellWidth(std::uint16_t(v));
        },
        [this](TWriter* w) { w->WriteInteger(clip_->CellWidth()); }, cells);
    Filer->DefineBinaryProperty(
        "CellBitmap", [this](TStream* s) { ReadBitmap(s); }, [this](TStream* s) { WriteBitmap(s); }, cells);
}

TVWK3DEffectButton::TVWK3DEffectButton(TComponent* AOwner) : TVWKCustom3DButton(AOwner)
{
    // This class starts with QuickDraw off, while the base starts with it on.
    SetQuickDraw(false);
}

void TVWK3DEffectButton::DefinePublished(TPublisher<TVWK3DEffectButton>& p)
{
    VWKDefinePictureEnums();
    using T = TVWK3DEffectButton;
    PublishInherited(
        p, {"Left", "Top", "Width", "Height", "Action", "Caption", "Enabled", "Font", "ParentFont", "Visible"});
    // Glyph is stored only while IsCustom holds, that is, while no image-list item supplies the
    // picture.
    p.Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
        .Object("ButtonLayout", &T::ButtonLayout, &T::SetButtonLayout)
        .Bool("Compressed", &T::Compressed, &T::SetCompressed, false)
        .Color("EnterColor", &T::EnterColor, &T::SetEnterColor, clCaptionText)
        .Bool("EnterColorChange", &T::EnterColorChange, &T::SetEnterColorChange, false)
        .Object("FontFX", &T::FontFX, &T::SetFontFX)
        .Object("Glyph", &T::GetGlyph, &T::SetGlyph)
        .Stored(&T::IsCustom)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Int("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1)
        .Enum("PixelFormat", &T::PixelFormat, &T::SetPixelFormat, spfDefault)
        .Bool("Pressed", &T::Pressed, &T::SetPressed, false)
        .Bool("QuickDraw", &T::QuickDraw, &T::SetQuickDraw, false)
        .Bool("Transparent", &T::Transparent, &T::SetTransparent, false)
        .Bool("UseCaption", &T::UseCaption, &T::SetUseCaption, true);
    PublishControlRoot(p, {"OnMouseEnter", "OnMouseExit"});
    PublishInherited(p, {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

} // namespace widgets
