#include "platform/controls/DateTimePicker.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/FrameControl.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

constexpr int kArrowsWidth = 15;
constexpr int kTextLeft = 2;

} // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks};
    SetBounds(0, 0, 186, 21);
    SetColor(clWindow);
    SetParentColor(false);
    SetTabStop(true);
}

void TDateTimePicker::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

bool TDateTimePicker::ValidDate(int year, int month, int day)
{
    TDateTime unused = 0;
    return TryEncodeDate(year, month, day, unused);
}

void TDateTimePicker::SetKind(TDateTimeKind v)
{
    if (v == kind_)
        return;
    kind_ = v;
    part_ = 0;
    Invalidate();
}

bool TDateTimePicker::SetDate(int year, int month, int day)
{
    if (!ValidDate(year, month, day))
        return false;
    year_ = year;
    month_ = month;
    day_ = day;
    Invalidate();
    return true;
}

bool TDateTimePicker::SetTime(int hour, int minute, int second)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    hour_ = hour;
    minute_ = minute;
    second_ = second;
    Invalidate();
    return true;
}

AnsiString TDateTimePicker::Text() const
{
    char text[16];
    if (kind_ == dtkDate)
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", day_, month_, year_);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour_, minute_, second_);
    return text;
}

int& TDateTimePicker::partValue(int part)
{
    if (kind_ == dtkDate)
        return part == 0 ? day_ : part == 1 ? month_ : year_;
    return part == 0 ? hour_ : part == 1 ? minute_ : second_;
}

void TDateTimePicker::partRange(int part, int& lo, int& hi) const
{
    if (kind_ == dtkTime) {
        lo = 0;
        hi = part == 0 ? 23 : 59;
        return;
    }
    lo = 1;
    hi = part == 1 ? 12 : part == 2 ? 9999 : 31;
    if (part == 0)
        while (hi > 28 && !ValidDate(year_, month_, hi))
            --hi;
}

void TDateTimePicker::userSet(int part, int value)
{
    int& v = partValue(part);
    if (v == value)
        return;
    v = value;
    // A month or year that shortens the month keeps the day within it.
    if (kind_ == dtkDate)
        while (day_ > 28 && !ValidDate(year_, month_, day_))
            --day_;
    Invalidate();
    OnChange(this);
}

void TDateTimePicker::step(int delta)
{
    int lo = 0, hi = 0;
    partRange(part_, lo, hi);
    int v = partValue(part_) + delta;
    if (v > hi)
        v = lo;
    else if (v < lo)
        v = hi;
    typed_ = 0;
    userSet(part_, v);
}

int TDateTimePicker::arrowsLeft() const
{
    return ClientWidth() - kArrowsWidth;
}

int TDateTimePicker::partAt(int x) const
{
    // "dd/", "mm/" or "hh:", "mm:": the first two parts are three characters each.
    TCanvas* c = const_cast<TDateTimePicker*>(this)->Canvas();
    c->Font()->Assign(Font());
    const AnsiString text = Text();
    for (int part = 0; part < 2; ++part)
        if (x < kTextLeft + c->TextWidth(text.substr(0, 3 * part + 2)) + c->TextWidth(text.substr(2, 1)) / 2)
            return part;
    return 2;
}

void TDateTimePicker::Paint()
{
    TCanvas* c = Canvas();
    const TRect r = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    c->FillRect(r);
    c->Font()->Assign(Font());
    const AnsiString text = Text();
    const int top = (r.Height() - c->TextHeight("0")) / 2;
    c->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    c->TextOut(kTextLeft, top, text);
    if (Focused() && Enabled()) {
        const int start = 3 * part_;
        const int len = part_ == 2 && kind_ == dtkDate ? 4 : 2;
        const AnsiString chosen = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(len));
        const int x = kTextLeft + c->TextWidth(text.substr(0, static_cast<std::size_t>(start)));
        c->Brush()->SetColor(clHighlight);
        c->Font()->SetColor(clHighlightText);
        c->TextOut(x, top, chosen);
    }
    const int half = r.Height() / 2;
    const unsigned inactive = Enabled() ? 0u : static_cast<unsigned>(DFCS_INACTIVE);
    TRect up = Rect(arrowsLeft(), 0, r.Right, half);
    TRect down = Rect(arrowsLeft(), half, r.Right, r.Bottom);
    DrawFrameControl(c->Handle(), up, DFC_SCROLL, DFCS_SCROLLUP | inactive);
    DrawFrameControl(c->Handle(), down, DFC_SCROLL, DFCS_SCROLLDOWN | inactive);
}

void TDateTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && Enabled()) {
        if (CanFocus())
            SetFocus();
        if (X >= arrowsLeft()) {
            step(Y < ClientHeight() / 2 ? 1 : -1);
        } else {
            part_ = partAt(X);
            typed_ = 0;
            Invalidate();
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TDateTimePicker::KeyDown(WORD& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
        part_ = std::clamp(part_ + (Key == VK_LEFT ? -1 : 1), 0, 2);
        typed_ = 0;
        Invalidate();
        Key = 0;
        break;
    case VK_UP:
    case VK_DOWN:
        step(Key == VK_UP ? 1 : -1);
        Key = 0;
        break;
    default: break;
    }
    TCustomControl::KeyDown(Key, Shift);
}

void TDateTimePicker::KeyPress(char& Key)
{
    if (Key >= '0' && Key <= '9') {
        int lo = 0, hi = 0;
        partRange(part_, lo, hi);
        const int digits = kind_ == dtkDate && part_ == 2 ? 4 : 2;
        typed_ = typed_ * 10 + (Key - '0');
        int typedDigits = 0;
        for (int t = typed_; t > 0; t /= 10)
            ++typedDigits;
        if (typed_ >= lo && typed_ <= hi)
            userSet(part_, typed_);
        // The part is full: the next digits go to the next part.
        if (typedDigits >= digits || typed_ * 10 > hi) {
            typed_ = 0;
            part_ = std::min(part_ + 1, 2);
            Invalidate();
        }
        Key = 0;
    }
    TCustomControl::KeyPress(Key);
}

void TDateTimePicker::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        typed_ = 0;
        Invalidate();
        break;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TDateTimePicker::DefinePublished(TPublisher<TDateTimePicker>& p)
{
    DefineEnum<TDateTimeKind>("TDateTimeKind", {"dtkDate", "dtkTime"});
    PublishInherited(p, {"Left",     "Top",      "Width",     "Height",      "Anchors",    "Color",
                         "Enabled",  "Font",     "Hint",      "ParentColor", "ParentFont", "ParentShowHint",
                         "ShowHint", "TabOrder", "TabStop",   "Tag",         "Visible",    "OnClick",
                         "OnEnter",  "OnExit",   "OnKeyDown", "OnMouseMove"});
    p.Enum("Kind", &TDateTimePicker::Kind, &TDateTimePicker::SetKind, dtkDate);
    p.Event("OnChange", &TDateTimePicker::OnChange);
}

} // namespace platform
