/*
 * A graphic button whose face for each button state is one image, named by a list index and an
 * image index, in a linked image list. Paint draws the face of the current state into an offscreen
 * bitmap, falling back to the up or down face where a state has none, and lays the glyph and
 * caption over it. VerifyTransparency then hit-tests against the rectangle and transparent colour
 * of that face. The face table and transparent colour are streamed as binary properties, and
 * several older layouts are read back. To do this, the table is packed into a 40-byte block and
 * stream bytes are copied in at fixed offsets.
 */
#include "widgets/vwk/controls/VWKMMButton.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

#include <array>
#include <cstring>

namespace widgets {

using namespace platform;

namespace {

// The face table as the streams lay it out: nine entries of a list index
// and an image index (16 bits each, little-endian), then CaptionDown (32
// bits), one block.
constexpr std::size_t kTableBytes = 36;
using FaceBlock = std::array<std::uint8_t, kTableBytes + 4>;

// Writes the low 16 bits of v, low byte first; higher bits are dropped.
void Put16(FaceBlock& b, std::size_t at, std::int32_t v)
{
    b[at] = std::uint8_t(v & 0xFF);
    b[at + 1] = std::uint8_t((v >> 8) & 0xFF);
}

std::int16_t Get16(const FaceBlock& b, std::size_t at)
{
    // The cast to int16 restores the sign, so bytes FF FF read back as -1.
    return std::int16_t(b[at] | (b[at + 1] << 8));
}

FaceBlock ToBlock(const TVWKButtonFaceIndex& faces, int captionDown)
{
    // The block is zeroed first, so bytes that no entry covers stay 0.
    FaceBlock b{};
    for (std::size_t i = 0; i < kVWKButtonStateCount; ++i) {
        Put16(b, 4 * i, faces.Entries[i].First);
        Put16(b, 4 * i + 2, faces.Entries[i].Second);
    }
    // CaptionDown is stored little-endian after the table, so 1 becomes 01 00 00 00 at bytes 36 to
    // 39.
    for (std::size_t k = 0; k < 4; ++k)
        b[kTableBytes + k] = std::uint8_t((std::uint32_t(captionDown) >> (8 * k)) & 0xFF);
    return b;
}

void FromBlock(const FaceBlock& b, TVWKButtonFaceIndex& faces, int& captionDown)
{
    // This is the exact inverse of ToBlock, so a block built from values reads back as the same
    // values.
    for (std::size_t i = 0; i < kVWKButtonStateCount; ++i)
        faces.Entries[i] = {Get16(b, 4 * i), Get16(b, 4 * i + 2)};
    std::uint32_t c = 0;
    for (std::size_t k = 0; k < 4; ++k)
        c |= std::uint32_t(b[kTableBytes + k]) << (8 * k);
    captionDown = std::int32_t(c);
}

// A binary property must be exactly Size bytes long.
void ReadExactly(TStream* Stream, void* Into, std::int64_t Size)
{
    // Throws when the remaining bytes are either fewer or more than Size, so a property of the
    // wrong length is rejected before any byte is read.
    if (Stream->Size() - Stream->Position() != Size)
        throw EReadError(rtltext::SReadError);
    Stream->ReadBuffer(Into, Size);
}

} // namespace

TVWKCustomMMButton::TVWKCustomMMButton(TComponent* AOwner) : TVWKBaseGraphicButton(AOwner)
{
    // The click-events style is removed and the opaque and replicatable styles are added to the
    // inherited control style.
    TControlStyle s = ControlStyle();
    s >> csClickEvents;
    s << csOpaque << csReplicatable;
    SetControlStyle(s);
}

TVWKCustomMMButton::~TVWKCustomMMButton()
{
    BeforeDestruction();
}

// ---------------------------------------------------------------- faces

void TVWKCustomMMButton::SetButtonFaceImageList(TVWKCustomImageList* Value)
{
    faceList_.SetList(Value);
    // During loading the change notice is held back, so setting the list from a stream does not
    // repaint or react halfway through loading.
    if (!InLoadingState())
        GetButtonFaceIMLChange(nullptr);
}

void TVWKCustomMMButton::GetButtonFaceIMLChange(TObject* Sender)
{
    GetChange(Sender);
}

void TVWKCustomMMButton::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKBaseGraphicButton::Notification(AComponent, Operation);
    // When the linked image list is removed, it is unlinked, so paint and hit test never reach a
    // destroyed list.
    if (Operation == opRemove && faceList_.Is(AComponent))
        SetButtonFaceImageList(nullptr);
}

std::int32_t TVWKCustomMMButton::GetButtonFaceIndex(TVWKButtonState State) const
{
    return VWKMMReturnFaceIndex(faces_[State].First, faces_[State].Second);
}

void TVWKCustomMMButton::SetButtonFaceIndex(TVWKButtonState State, int List, int Image)
{
    // Both indices are narrowed to 16 bits to fit the streamed table. Only a change to the state
    // on show repaints.
    faces_[State] = {std::int16_t(List), std::int16_t(Image)};
    if (State == ButtonState())
        Invalidate();
}

void TVWKCustomMMButton::SetButtonFaceIndices(const TVWKButtonFaceIndex& Value)
{
    faces_ = Value;
    // Assigning the whole table while loading does not repaint; Paint skips loading in any case.
    if (!IsLoading())
        Invalidate();
}

void TVWKCustomMMButton::Synchronize(bool KeepMouseOver)
{
    VWKMMSynchronize(faces_, KeepMouseOver);
    Invalidate();
}

void TVWKCustomMMButton::SetTransCol()
{
    TVWKCustomImageList* l = faceList_.List();
    if (!l)
        return;
    // The colour is taken from the up face only, whatever the current state.
    std::uint32_t c = std::uint32_t(l->TransparentColor(faces_[bsUp].First, faces_[bsUp].Second));
    // Without the palette-relative flag.
    if (c >= (1u << 25))
        c -= 1u << 25;
    transColor_ = TColor(c);
}

void TVWKCustomMMButton::SetButtonFaceStyle(TVWKBitmapStyle Value)
{
    faceStyle_ = Value;
    Invalidate();
}

void TVWKCustomMMButton::SetForceTransparent(bool Value)
{
    forceTransparent_ = Value;
    Invalidate();
}

void TVWKCustomMMButton::SetQuickDraw(bool Value)
{
    quickDraw_ = Value;
    Invalidate();
}

bool TVWKCustomMMButton::ValidFace(TVWKButtonState State)
{
    TVWKCustomImageList* l = faceList_.List();
    // Without a linked list, no face is valid.
    return l && l->IsValidItem(faces_[State].First, faces_[State].Second);
}

bool TVWKCustomMMButton::ShownFace(TVWKButtonState State, TVWKButtonState& Shown)
{
    if (ValidFace(State)) {
        Shown = State;
        return true;
    }
    // A state without its own face borrows one. Disabled-up, hover and drag-over borrow the up
    // face; option-set, drop-down-open and disabled-down borrow the down face. Any other state,
    // including up itself, has no fallback. For example, a hover with no face of its own shows the
    // up face if that one is valid; otherwise the result is false.
    switch (State) {
    case bsDisabledUp:
    case bsMouseOver:
    case bsDragOver: Shown = bsUp; break;
    case bsOptionSet:
    case bsDown:
    case bsDropDownOpen:
    case bsDisabledDown: Shown = bsDown; break;
    default: return false;
    }
    return ValidFace(Shown);
}

const TVWKPalette* TVWKCustomMMButton::GetPalette()
{
    TVWKCustomImageList* l = faceList_.List();
    // Uses the list index of the current state, not of the face that ShownFace would pick, and
    // gives null without a list.
    return l ? l->Palette(faces_[ButtonState()].First) : nullptr;
}

// ---------------------------------------------------------------- hit test

bool TVWKCustomMMButton::VerifyTransparency(int X, int Y)
{
    // The face on show decides, also where a state borrows another's face:
    // a button without a hover face must stay pressable under the mouse.
    TVWKButtonState shown;
    // faceRect_ is only set by Paint, so before the first paint, or after one that drew no face,
    // no point hits.
    if (!ShownFace(ButtonState(), shown) || !PtInRect(faceRect_, {X, Y}))
        return false;
    const TVWKButtonFaceEntry& e = faces_[shown];
    // The point is made relative to the drawn face before its colour is read. Colours are compared
    // as RGB, so a system colour and its RGB value count as equal.
    const TColor c = faceList_.List()->GetColorAtPoint({X - faceRect_.Left, Y - faceRect_.Top}, e.First, e.Second);
    return ColorToRGB(c) != ColorToRGB(transColor_);
}

// ---------------------------------------------------------------- paint

void TVWKCustomMMButton::Paint()
{
    if (InLoadingState())
        return;
    // This is reset first, so a paint that stops before drawing a face leaves hit testing false.
    faceRect_ = TRect{};
    TVWKCustomImageList* l = faceList_.List();
    const TRect r = ClientRect();
    if (!l) {
        if (!Transparent())
            FillControl();
        if (IsDesigning())
            DrawDashedFrame();
        return;
    }
    const TVWKButtonState state = ButtonState();
    if (faceStyle_ == sbAutosize) {
        const int list = faces_[state].First;
        int w = l->Dimensions(list, 0);
        int h = l->Dimensions(list, 1);
        // An image list dimension of 0 means a 20 by 20 button.
        w = w == 0 ? 20 : w;
        h = h == 0 ? 20 : h;
        if (w != Width() || h != Height()) {
            // After resizing, this pass returns without drawing at the old size.
            SetBounds(Left(), Top(), w, h);
            return;
        }
    }
    TBitmap off;
    off.SetSize(Width(), Height());
    TCanvas* c = off.Canvas();
    // Records whether the bitmap already holds a real background; this decides how the bitmap
    // reaches the screen at the end.
    bool painted = false;
    if (!Transparent()) {
        c->Brush()->SetColor(Color());
        c->FillRect(r);
        painted = true;
    } else if (CheckOptimized()) {
        BackDrawArea(c, r, {0, 0}, 0);
        painted = true;
    }
    TVWKButtonState shown;
    // With no face to show, the offscreen bitmap is dropped and nothing reaches the canvas in this
    // pass.
    if (!ShownFace(state, shown))
        return;
    // QuickDraw leaves out the palette option; the style then adds the placement options.
    std::uint16_t options = quickDraw_ ? 0 : bdoPalette;
    switch (faceStyle_) {
    case sbCenter: options |= bdoCenter; break;
    case sbStretch: options |= bdoStretch; break;
    case sbTile: options |= bdoTile; break;
    case sbKeepAspRatio: options |= bdoStretch | bdoProportional; break;
    case sbKeepWidth: options |= bdoStretch | bdoKeepHeight; break;
    case sbKeepHeight: options |= bdoStretch | bdoKeepWidth; break;
    default: break;
    }
    if (Transparent() || forceTransparent_)
        options |= bdoTransparent;
    const TVWKButtonFaceEntry& e = faces_[shown];
    TColor key = l->TransparentColor(e.First, e.Second);
    // A transparent button with no parent background gets the face's key colour as background. The
    // final transparent copy then drops it, so only face, glyph and text pixels reach the canvas.
    if (Transparent() && !painted) {
        c->Brush()->SetColor(key);
        c->FillRect(r);
    }
    faceRect_ = l->DrawExt(c, r, options, e.First, e.Second);
    TRect content = r;
    // A pressed state shifts glyph and caption by CaptionDown pixels. For example, with 1 the
    // content moves one pixel right and one down.
    if (VWKContentPressed(state))
        OffsetRect(content, captionDown_, captionDown_);
    // A clear brush keeps the text from painting a background box over the face.
    c->Brush()->SetStyle(bsClear);
    DrawGlyphAndText(c, content);
    if (painted)
        Canvas()->Draw(0, 0, &off);
    else
        VWKBmpDrawExt(Canvas(), r, c, r, bdoPalette | bdoTransparent, key, GetPalette(), nullptr);
}

// ---------------------------------------------------------------- streams

void TVWKCustomMMButton::ReadIndicesNew2(TStream* Stream)
{
    std::array<std::uint8_t, 72> data{};
    // The layout is two halves of 36 bytes each.
    ReadExactly(Stream, data.data(), 72);
    FaceBlock b = ToBlock(faces_, captionDown_);
    // The first half lands two bytes into the block (image index of state
    // 0 up to the low half of CaptionDown); the second half, states 8 down
    // to 0, gives the table.
    std::memcpy(b.data() + 2, data.data(), kTableBytes);
    for (std::size_t k = 0; k < kVWKButtonStateCount; ++k)
        std::memcpy(b.data() + 4 * (kVWKButtonStateCount - 1 - k), data.data() + kTableBytes + 4 * k, 4);
    // Net effect: the table comes wholly from the second half, reversed. CaptionDown takes its low
    // 16 bits from bytes 34 and 35 of the data and keeps its own high 16 bits. For example, bytes
    // 02 00 there with a current value of 1 give 2.
    FromBlock(b, faces_, captionDown_);
}

void TVWKCustomMMButton::WriteIndicesNew2(TStream* Stream)
{
    const FaceBlock b = ToBlock(faces_, captionDown_);
    // Writes block bytes 2 to 37, matching the read above. A round trip keeps the table and the
    // low half of CaptionDown.
    Stream->WriteBuffer(b.data() + 2, kTableBytes);
    for (std::size_t k = 0; k < kVWKButtonStateCount; ++k)
        Stream->WriteBuffer(b.data() + 4 * (kVWKButtonStateCount - 1 - k), 4);
}

void TVWKCustomMMButton::ReadIndices(TStream* Stream, bool Newer)
{
    std::array<std::uint8_t, 64> data{};
    ReadExactly(Stream, data.data(), 64);
    FaceBlock b = ToBlock(faces_, captionDown_);
    if (Newer) {
        // Eight entries, then eight values two bytes into them.
        std::memcpy(b.data(), data.data(), 32);
        // The second copy overlaps the first. Entry 0's list index comes from data bytes 0 and 1,
        // everything from block byte 2 to 33 comes from the last 32 bytes, and block bytes 34 and
        // 35 keep their current value.
        std::memcpy(b.data() + 2, data.data() + 32, 32);
    } else {
        // The nine entries; the 28 bytes after them mean nothing here.
        std::memcpy(b.data(), data.data(), kTableBytes);
    }
    // A copy receives the caption value read back, so neither old layout changes CaptionDown.
    int keep = captionDown_;
    FromBlock(b, faces_, keep);
}

void TVWKCustomMMButton::ReadTransColor(TStream* Stream)
{
    std::array<std::uint8_t, 4> data{};
    ReadExactly(Stream, data.data(), 4);
    // The colour is read little-endian, the same order WriteTransColor uses.
    transColor_ = TColor(std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 |
                         std::uint32_t(data[3]) << 24);
}

void TVWKCustomMMButton::WriteTransColor(TStream* Stream)
{
    const std::uint32_t c = std::uint32_t(transColor_);
    const std::uint8_t data[4] = {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16), std::uint8_t(c >> 24)};
    Stream->WriteBuffer(data, 4);
}

void TVWKCustomMMButton::DefineProperties(TFiler* Filer)
{
    TVWKBaseGraphicButton::DefineProperties(Filer);
    faceList_.DefineInternal(
        Filer, [this](TVWKCustomImageList* l) { SetButtonFaceImageList(l); }, "ButtonFace");
    // Only the New2 table and the New transparent colour have writers, so those are the names
    // written.
    Filer->DefineBinaryProperty(
        "ButtonFaceIndicesNew2", [this](TStream* s) { ReadIndicesNew2(s); },
        [this](TStream* s) { WriteIndicesNew2(s); }, true);
    Filer->DefineBinaryProperty(
        "ButtonFaceTransColNew", [this](TStream* s) { ReadTransColor(s); }, [this](TStream* s) { WriteTransColor(s); },
        true);
    // Older streams.
    Filer->DefineBinaryProperty(
        "ButtonFaceIndices", [this](TStream* s) { ReadIndices(s, false); }, nullptr, false);
    Filer->DefineBinaryProperty(
        "ButtonFaceIndicesNew", [this](TStream* s) { ReadIndices(s, true); }, nullptr, false);
    Filer->DefineBinaryProperty(
        "ButtonFaceTransCol", [this](TStream* s) { ReadTransColor(s); }, nullptr, false);
}

// ---------------------------------------------------------------- publishing

void TVWKMMButton::DefinePublished(TPublisher<TVWKMMButton>& p)
{
    // The initialiser of a function-local static registers the enum names once, on the first call;
    // later calls skip it.
    static const bool named = [] {
        VWKDefineButtonEnums();
        DefineEnum<TVWKBitmapStyle>("TVWKBitmapStyle", {"sbNone", "sbAutosize", "sbCenter", "sbStretch", "sbTile",
                                                        "sbKeepAspRatio", "sbKeepWidth", "sbKeepHeight"});
        return true;
    }();
    (void)named;
    using T = TVWKMMButton;
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "Tag"});
    PublishControlRoot(p, {"About"});
    PublishInherited(p, {"Action", "Align", "Anchors", "BiDiMode", "Caption", "Color", "Constraints", "DragKind",
                         "Enabled", "ParentBiDiMode", "ParentFont", "ParentShowHint", "ShowHint", "Visible"});
    p.Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
        .Bool("AllowMouseOver", &T::AllowMouseOver, &T::SetAllowMouseOver)
        .Bool("AllowTransparency", &T::AllowTransparency, &T::SetAllowTransparency, true)
        .Component("ButtonFaceImageList", &T::ButtonFaceImageList, &T::SetButtonFaceImageList)
        .Stored(&T::FaceListStored)
        .Enum("ButtonFaceStyle", &T::ButtonFaceStyle, &T::SetButtonFaceStyle, sbNone)
        .Object("ButtonLayout", &T::ButtonLayout, &T::SetButtonLayout)
        .Int("CaptionDown", &T::CaptionDown, &T::SetCaptionDown, 1)
        .Component("DropDownMenu", &T::DropDownMenu, &T::SetDropDownMenu)
        .Int("DropDownIndent", &T::DropDownIndent, &T::SetDropDownIndent, 0)
        .Bool("DropDownRight", &T::DropDownRight, &T::SetDropDownRight, false)
        .Color("EnterColor", &T::EnterColor, &T::SetEnterColor, clCaptionText)
        .Bool("EnterColorChange", &T::EnterColorChange, &T::SetEnterColorChange, false);
    PublishInherited(p, {"Font"});
    p.Object("FontFX", &T::FontFX, &T::SetFontFX)
        .Bool("ForceTransparent", &T::ForceTransparent, &T::SetForceTransparent, true)
        .Object("Glyph", &T::GetGlyph, &T::SetGlyph)
        .Stored(&T::IsCustom)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0);
    PublishBaseControl(p, {"ImageList", "ImageIndex", "ListIndex"});
    p.Bool("MultiLine", &T::MultiLine, &T::SetMultiLine, false)
        .Int("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1)
        .Bool("Pressed", &T::Pressed, &T::SetPressed, false)
        .Bool("QuickDraw", &T::QuickDraw, &T::SetQuickDraw, false)
        .Bool("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick, false)
        .Int("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval, 100)
        .Int("RepeatingDelay", &T::RepeatingDelay, &T::SetRepeatingDelay, 500)
        .Bool("Transparent", &T::Transparent, &T::SetTransparent, false)
        .Bool("UseCaption", &T::UseCaption, &T::SetUseCaption, true)
        .Event("OnDropDown", &T::OnDropDown);
    PublishControlRoot(p, {"OnMouseEnter", "OnMouseExit"});
    PublishInherited(p, {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

} // namespace widgets
