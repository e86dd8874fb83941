/*
 * Draws a check box whose box comes either from its own checked and unchecked pictures or from one
 * look of the shared strip, with the caption on the side that Alignment chooses. Each paint is
 * composed in the shared off-screen bitmap and then copied to the window in one blit, so the
 * background is never erased separately. SetChecked and Click share the clickOnChange_ flag so
 * that OnClick fires once per click. Boxes with the same nonzero group index uncheck one another
 * through a CM_BUTTONPRESSED broadcast to their parent.
 */
#include "widgets/vsk/vskCheckBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Blit.h"
#include "platform/win/MessageIds.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vsk/Vskres.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

constexpr int kCell = 18;

} // namespace

TvskCheckBox::TvskCheckBox(TComponent* AOwner)
    : TCustomControl(AOwner), checkedBmp_(std::make_unique<TBitmap>()), uncheckedBmp_(std::make_unique<TBitmap>())
{
    SetBounds(Left(), Top(), 100, 17);
    SetTabStop(true);
    // Calls the base setter so that no CalcSize runs while the control is still being built; the
    // box keeps 100 x 17 until a font or text change, or a later SetAutoSize, measures it.
    TCustomControl::SetAutoSize(true);
}

TvskCheckBox::~TvskCheckBox()
{
    BeforeDestruction();
}

int TvskCheckBox::LookCount()
{
    TBitmap* strip = CBBmp();
    if (!strip || strip->Empty())
        return 0;
    // Each look takes four square cells as high as the strip; a strip of 56 cells of 18 is 1008
    // wide, and 1008 / (18 * 4) gives 14 looks.
    return strip->Width() / (strip->Height() * 4);
}

void TvskCheckBox::SetChecked(bool Value)
{
    if (Value == checked_)
        return;
    // A checked box in a group cannot be unchecked from here unless the group index is positive
    // and AllowAllUp is set; a negative index always keeps it checked.
    const bool locked = groupIndex_ != 0 && checked_ && !(groupIndex_ > 0 && allowAllUp_);
    if (!locked) {
        checked_ = Value;
        Invalidate();
        if (checked_ && groupIndex_ > 0 && Parent()) {
            // The group index goes in WParam and the sender in LParam, so that each sibling in the
            // group unchecks itself and the sender skips its own message.
            TMessage m{CM_BUTTONPRESSED, WPARAM(groupIndex_), reinterpret_cast<LPARAM>(static_cast<TObject*>(this)), 0};
            Parent()->Broadcast(m);
        }
    }
    // Nothing is told while the box is read from a form.
    if (clickOnChange_ && !IsLoading())
        TCustomControl::Click();
}

void TvskCheckBox::Click()
{
    // Turning clickOnChange_ off stops SetChecked from firing OnClick, so the base Click below
    // fires it exactly once.
    clickOnChange_ = false;
    SetChecked(!checked_);
    clickOnChange_ = true;
    TCustomControl::Click();
    if (CanFocus())
        SetFocus();
}

void TvskCheckBox::SetAutoSize(bool Value)
{
    TCustomControl::SetAutoSize(Value);
    if (Value)
        CalcSize();
}

void TvskCheckBox::SetAlignment(TvskCBAlignment Value)
{
    alignment_ = Value;
    Invalidate();
}

void TvskCheckBox::SetStyle(int Value)
{
    // Clamps to 1 .. LookCount; with 14 looks a 20 becomes 14. Without a strip the result is 0,
    // and Paint then draws no strip cell.
    style_ = std::min(std::max(Value, 1), LookCount());
    Invalidate();
}

void TvskCheckBox::SetCheckedBmp(TBitmap* Value)
{
    checkedBmp_->Assign(Value);
    if (AutoSize())
        CalcSize();
    Invalidate();
}

void TvskCheckBox::SetUnCheckedBmp(TBitmap* Value)
{
    uncheckedBmp_->Assign(Value);
    if (AutoSize())
        CalcSize();
    Invalidate();
}

TSize TvskCheckBox::BoxSize() const
{
    // An empty picture counts as one strip cell of 18, so a box made of one picture and the strip
    // still has room for both.
    auto w = [](TBitmap* b) { return b->Empty() ? kCell : b->Width(); };
    auto h = [](TBitmap* b) { return b->Empty() ? kCell : b->Height(); };
    return {std::max(w(checkedBmp_.get()), w(uncheckedBmp_.get())),
            std::max(h(checkedBmp_.get()), h(uncheckedBmp_.get()))};
}

TSize TvskCheckBox::TextSize(const AnsiString& Text)
{
    // Measures on a throwaway 1 x 1 bitmap with the control's font, so this works before the
    // window has a handle.
    TBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas()->SetFont(Font());
    return measure.Canvas()->TextExtent(Text);
}

void TvskCheckBox::CalcSize()
{
    const TSize box = BoxSize();
    // "Wg" has both a tall letter and a descender, so the height does not depend on the letters in
    // the caption.
    const int h = std::max(box.cy, TextSize("Wg").cy + 2);
    const int w = TextSize(Caption()).cx + box.cx + 4;
    SetBounds(Left(), Top(), w, h);
}

TRect TvskCheckBox::CaptionRect()
{
    const TSize box = BoxSize();
    const TSize text = TextSize(Caption());
    // Centres the text vertically and moves it up 1, which leaves 1 pixel of room at the top for
    // the focus rectangle.
    const int top = (Height() - text.cy) / 2 - 1;
    TRect r;
    if (alignment_ == TvskCBAlignment::taRightJustify)
        r = Rect(box.cx + 2, top, box.cx + text.cx + 6, top + text.cy + 2);
    else
        r = Rect(0, top, std::min(text.cx + 2, Width() - box.cx - 2), top + text.cy + 2);
    TRect clipped;
    IntersectRect(clipped, r, ClientRect());
    return clipped;
}

void TvskCheckBox::Paint()
{
    const int w = Width();
    const int h = Height();
    // The shared bitmap only grows, so it may be larger than this control; only the w x h corner
    // is filled and copied.
    VskGrowDrawBmp(w, h);
    TBitmap* buffer = DrawBmp();
    TCanvas* b = buffer->Canvas();
    b->Brush()->SetStyle(bsSolid);
    b->Brush()->SetColor(Color());
    b->FillRect(Rect(0, 0, w, h));

    const TSize box = BoxSize();
    // taRightJustify puts the box at the left edge; otherwise it sits at the right edge.
    const int boxLeft = alignment_ == TvskCBAlignment::taRightJustify ? 0 : w - box.cx;
    const TRect boxRect = Bounds(boxLeft, (h - box.cy) / 2, box.cx, box.cy);
    TBitmap image;
    TBitmap* own = checked_ ? checkedBmp_.get() : uncheckedBmp_.get();
    if (!own->Empty()) {
        image.Assign(own);
    } else if (style_ >= 1 && style_ <= LookCount()) {
        // Picks the cell in the look's group of four: checked adds 1 and disabled adds 2. Style 2,
        // checked and disabled gives 4 + 1 + 2 = 7, so the cell starts at x = 126.
        const int cell = (style_ - 1) * 4 + (checked_ ? 1 : 0) + (Enabled() ? 0 : 2);
        image.SetSize(kCell, kCell);
        image.Canvas()->CopyRect(Rect(0, 0, kCell, kCell), CBBmp()->Canvas(), Bounds(cell * kCell, 0, kCell, kCell));
    }
    if (!image.Empty()) {
        image.SetTransparent(true);
        // Centres the picture in the box, which matters when the two pictures differ in size.
        b->Draw(boxRect.Left + (box.cx - image.Width()) / 2, boxRect.Top + (box.cy - image.Height()) / 2, &image);
    }

    const AnsiString caption = Caption();
    const TRect text = CaptionRect();
    b->SetFont(Font());
    b->Brush()->SetStyle(bsClear);
    const TRect inner = Rect(text.Left + 1, text.Top + 1, text.Right - 1, text.Bottom - 1);
    if (Enabled()) {
        b->TextRect(inner, inner.Left, inner.Top, caption);
    } else {
        // A disabled caption is drawn in white 1 pixel down and right, then in gray on top, which
        // gives an engraved look.
        b->Font()->SetColor(clWhite);
        b->TextRect(Rect(inner.Left + 1, inner.Top + 1, inner.Right + 1, inner.Bottom + 1), inner.Left + 1,
                    inner.Top + 1, caption);
        b->Font()->SetColor(clGray);
        b->TextRect(inner, inner.Left, inner.Top, caption);
    }
    if (Focused() && !caption.empty()) {
        b->Brush()->SetStyle(bsSolid);
        b->DrawFocusRect(text);
    }
    BitBlt(Canvas()->Handle(), 0, 0, w, h, b->Handle(), 0, 0, SRCCOPY);
}

void TvskCheckBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // Paint covers the whole client area, so skipping the erase avoids a flash of background.
    case WM_ERASEBKGND: Message.Result = 1; return;
    case WM_SIZE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        TCustomControl::Dispatch(Message);
        // A font change always resizes; a text change resizes only once a handle exists.
        if (AutoSize() && (Message.Msg == CM_FONTCHANGED || HandleAllocated()))
            CalcSize();
        Invalidate();
        return;
    case WM_KEYUP:
        TCustomControl::Dispatch(Message);
        if (Message.WParam == VK_SPACE)
            Click();
        return;
    case WM_LBUTTONDBLCLK:
        TCustomControl::Dispatch(Message);
        // The second press of a double click toggles the box again, as a click would.
        Click();
        return;
    case CM_BUTTONPRESSED: {
        auto* sender = reinterpret_cast<TObject*>(Message.LParam);
        if (sender != this && groupIndex_ != 0 && int(Message.WParam) == groupIndex_ && checked_) {
            // Sets the field directly instead of calling SetChecked, so no OnClick fires and no
            // further broadcast is sent.
            checked_ = false;
            Invalidate();
        }
        return;
    }
    default: TCustomControl::Dispatch(Message);
    }
}

void TvskCheckBox::DefinePublished(TPublisher<TvskCheckBox>& p)
{
    // The static initialiser registers the enum names once, however often DefinePublished runs.
    static const bool named = [] {
        DefineEnum<TvskCBAlignment>("TvskCBAlignment", {"taLeftJustify", "taRightJustify"});
        return true;
    }();
    (void)named;
    using T = TvskCheckBox;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Bool("Checked", &T::Checked, &T::SetChecked)
        .Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, true)
        .Enum("Alignment", &T::Alignment, &T::SetAlignment, TvskCBAlignment::taRightJustify)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex)
        .Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, true)
        .Object("GlyphChecked", &T::GlyphChecked, &T::SetCheckedBmp)
        .Object("GlyphUnChecked", &T::GlyphUnChecked, &T::SetUnCheckedBmp)
        .Int("Style", &T::Style, &T::SetStyle, 1);
    PublishInherited(p, {"Caption", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
                         "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder"});
    p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true);
    PublishInherited(p,
                     {"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                      "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

} // namespace widgets
