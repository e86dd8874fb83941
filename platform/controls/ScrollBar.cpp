/*
 * Implements a scroll bar drawn by the control itself. Geometry helpers split its length into two
 * arrows, the track and a thumb sized from PageSize, and PartAt maps a point to one of these
 * parts. Mouse and key messages in DefaultHandler become scroll codes for DoScroll. DoScroll
 * computes the new position, lets OnScroll change it, and applies it through SetParams, which
 * raises OnChange only when the position moves. Pressing an arrow or the track steps at once, then
 * repeats from a timer after 400 ms and every 100 ms after that. Dragging the thumb follows
 * trackPos_, and releasing it sends scPosition. pressed_, pressedInside_ and timer_ carry this
 * state between messages.
 */
#include "platform/controls/ScrollBar.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/win/WindowTimers.h"

#include <algorithm>

namespace platform {

void DefineScrollBarTypes()
{
    // The names are registered only once, however many times the function is called.
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TScrollBarKind>("TScrollBarKind", {"sbHorizontal", "sbVertical"});
    DefineEnum<TScrollCode>("TScrollCode", {"scLineUp", "scLineDown", "scPageUp", "scPageDown", "scPosition", "scTrack",
                                            "scTop", "scBottom", "scEndScroll"});
}

namespace {
// Timer id, the delays before the first repeat and between repeats in milliseconds, and the
// smallest thumb length in pixels.
constexpr WPARAM kRepeatTimer = 1;
constexpr UINT kFirstDelay = 400;
constexpr UINT kRepeatDelay = 100;
constexpr int kMinThumb = 8;
} // namespace

TScrollBar::TScrollBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csFramed, csDoubleClicks, csOpaque};
    // The default height is the system's height for a horizontal scroll bar.
    SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
    SetTabStop(true);
}

TScrollBar::~TScrollBar()
{
    // Stops a running repeat timer, if the window still exists.
    if (timer_ && HandleAllocated())
        KillTimer(WindowHandle(), kRepeatTimer);
}

void TScrollBar::SetKind(TScrollBarKind v)
{
    if (kind_ == v)
        return;
    kind_ = v;
    // Swaps width and height when switching between horizontal and vertical, except while loading.
    if (!IsLoading())
        SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

void TScrollBar::SetPageSize(int v)
{
    // Negative page sizes are ignored.
    if (pageSize_ == v || v < 0)
        return;
    pageSize_ = v;
    Invalidate();
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax)
{
    // While loading the limits arrive one by one: keep what is read.
    if (!IsLoading()) {
        // Example: SetParams(50, 10, 5) raises Max to 10 and then clamps Position to 10.
        if (AMax < AMin)
            AMax = AMin;
        APosition = std::clamp(APosition, AMin, AMax);
    }
    bool moved = APosition != position_;
    // When nothing changes there is no repaint and no event.
    if (AMin == min_ && AMax == max_ && !moved)
        return;
    min_ = AMin;
    max_ = AMax;
    position_ = APosition;
    Invalidate();
    // A change of Min or Max that leaves Position alone only repaints.
    if (moved)
        Change();
}

void TScrollBar::Change()
{
    // No OnChange while loading.
    if (!IsLoading())
        OnChange(this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int& ScrollPos)
{
    OnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar::DoScroll(TScrollCode code, int trackPos)
{
    int pos = position_;
    switch (code) {
    case scLineUp: pos -= smallChange_; break;
    case scLineDown: pos += smallChange_; break;
    case scPageUp: pos -= largeChange_; break;
    case scPageDown: pos += largeChange_; break;
    case scPosition:
    case scTrack: pos = trackPos; break;
    case scTop: pos = min_; break;
    case scBottom: pos = max_; break;
    // scEndScroll leaves the position alone but still reaches OnScroll.
    case scEndScroll: break;
    }
    // The position is clamped before OnScroll, so the handler sees a value in range. Whatever it
    // writes back is clamped again by SetParams outside loading.
    pos = std::clamp(pos, min_, max_);
    Scroll(code, pos);
    SetPosition(pos);
}

int TScrollBar::Length() const
{
    return kind_ == sbHorizontal ? ClientWidth() : ClientHeight();
}

int TScrollBar::Thickness() const
{
    return kind_ == sbHorizontal ? ClientHeight() : ClientWidth();
}

int TScrollBar::ArrowSize() const
{
    // Arrows share a bar too short for both at full size.
    return std::min(Thickness(), Length() / 2);
}

void TScrollBar::ThumbExtent(int& start, int& size) const
{
    int arrow = ArrowSize();
    int track = Length() - 2 * arrow;
    int range = max_ - min_;
    // Example: length 121 and thickness 17 leave a track of 87. With range 100 and page 20 the
    // thumb is 87 * 20 / 101 = 17. Without a page size the thumb is as long as the bar is thick.
    size = pageSize_ > 0 ? track * pageSize_ / (range + 1) : Thickness();
    size = std::max(size, kMinThumb);
    // With no range, a thumb as long as the track, or a disabled bar, the thumb is placed at the
    // start of the track. It is given size 0, and so hidden, when the track is under 8 pixels, the
    // range is empty or the bar is disabled.
    if (range <= 0 || size >= track || !Enabled()) {
        start = arrow;
        size = track >= kMinThumb && range > 0 && Enabled() ? size : 0;
        return;
    }
    // span is the number of positions the thumb can travel. A page of 20 in range 100 gives 81, so
    // position 81 puts the thumb at the end. The minimum of 1 keeps the division valid.
    int span = std::max(range - std::max(pageSize_ - 1, 0), 1);
    // While dragging, the thumb follows trackPos_.
    int pos = pressed_ == Thumb ? trackPos_ : position_;
    // Example: track 87, size 17, span 81 and position 40 put the thumb at 17 + 70 * 40 / 81 = 51.
    start = arrow + (track - size) * std::clamp(pos - min_, 0, span) / span;
}

TRect TScrollBar::PartRect(int start, int size) const
{
    if (kind_ == sbHorizontal)
        return Rect(start, 0, start + size, ClientHeight());
    return Rect(0, start, ClientWidth(), start + size);
}

TScrollBar::Part TScrollBar::PartAt(TPoint p) const
{
    if (!PtInRect(ClientRect(), p))
        return None;
    int a = Along(p);
    int arrow = ArrowSize();
    if (a < arrow)
        return ArrowLow;
    if (a >= Length() - arrow)
        return ArrowHigh;
    int start, size;
    ThumbExtent(start, size);
    // Without a thumb, the track cannot be pressed.
    if (size == 0)
        return None;
    if (a < start)
        return TrackLow;
    if (a >= start + size)
        return TrackHigh;
    return Thumb;
}

void TScrollBar::Paint()
{
    TCanvas* c = Canvas();
    int arrow = ArrowSize();
    int len = Length();
    bool horz = kind_ == sbHorizontal;
    // The arrows look inactive when the bar is disabled or the range is empty.
    unsigned inactive = Enabled() && max_ > min_ ? 0u : unsigned(DFCS_INACTIVE);
    TRect low = PartRect(0, arrow);
    TRect high = PartRect(len - arrow, arrow);
    DrawFrameControl(c->Handle(), low, DFC_SCROLL,
                     (horz ? DFCS_SCROLLLEFT : DFCS_SCROLLUP) | inactive |
                         (pressed_ == ArrowLow && pressedInside_ ? unsigned(DFCS_PUSHED | DFCS_FLAT) : 0u));
    DrawFrameControl(c->Handle(), high, DFC_SCROLL,
                     (horz ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN) | inactive |
                         (pressed_ == ArrowHigh && pressedInside_ ? unsigned(DFCS_PUSHED | DFCS_FLAT) : 0u));
    int start, size;
    ThumbExtent(start, size);
    // The track: a fine check of the light and face colours.
    TRect track = PartRect(arrow, len - 2 * arrow);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(track);
    // Alternates pixels by the parity of x plus y, starting each row one pixel further on than the
    // row before.
    for (int y = track.Top; y < track.Bottom; ++y)
        for (int x = track.Left + ((track.Left + y) & 1); x < track.Right; x += 2)
            c->SetPixel(x, y, clBtnHighlight);
    // A pressed track half is drawn black only while the mouse stays over it.
    auto darken = [&](Part part, int s, int n) {
        if (pressed_ == part && pressedInside_ && n > 0) {
            c->Brush()->SetColor(clBlack);
            c->FillRect(PartRect(s, n));
        }
    };
    darken(TrackLow, arrow, start - arrow);
    darken(TrackHigh, start + size, len - arrow - start - size);
    if (size > 0) {
        TRect thumb = PartRect(start, size);
        DrawEdge(c->Handle(), thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
    // The focus rectangle is drawn 3 pixels inside the thumb.
    if (Focused() && size > 0) {
        TRect f = PartRect(start, size);
        InflateRect(f, -3, -3);
        c->DrawFocusRect(f);
    }
}

void TScrollBar::Repeat()
{
    // Repeating pauses while the mouse is off the pressed part and resumes when it comes back.
    if (!pressedInside_)
        return;
    switch (pressed_) {
    case ArrowLow: DoScroll(scLineUp); break;
    case ArrowHigh: DoScroll(scLineDown); break;
    case TrackLow:
    case TrackHigh: {
        // The track repeats only while the thumb has not reached the mouse.
        if (PartAt(mouse_) != pressed_)
            return;
        DoScroll(pressed_ == TrackLow ? scPageUp : scPageDown);
        break;
    }
    default: break;
    }
}

void TScrollBar::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_ENABLEDCHANGED:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Both the inactive look and the focus rectangle depend on these messages, so the bar is
        // repainted after the base has handled them.
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    case WM_TIMER:
        if (Message.WParam == kRepeatTimer) {
            // The first tick comes after kFirstDelay. It re-arms the same timer id at
            // kRepeatDelay, or sets timer_ to 0 if that fails.
            if (timer_ == 1)
                timer_ = SetTimer(Handle(), kRepeatTimer, kRepeatDelay) ? 2 : 0;
            Repeat();
            return;
        }
        break;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TScrollBar::DefaultHandler(TMessage& Message)
{
    auto point = [&] { return TPoint{LParamX(Message.LParam), LParamY(Message.LParam)}; };
    switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // A click takes the focus if the bar can take it and is a tab stop.
        if (CanFocus() && !Focused() && TabStop())
            SetFocus();
        TPoint p = point();
        mouse_ = p;
        pressed_ = PartAt(p);
        pressedInside_ = pressed_ != None;
        if (pressed_ == None)
            return;
        SetMouseCapture(true);
        if (pressed_ == Thumb) {
            int start, size;
            ThumbExtent(start, size);
            // dragOffset_ records where in the thumb it was grabbed, so the thumb does not jump
            // under the mouse.
            dragOffset_ = Along(p) - start;
            trackPos_ = position_;
        } else {
            // Steps once at once, then starts the timer for the repeats.
            Repeat();
            timer_ = SetTimer(Handle(), kRepeatTimer, kFirstDelay) ? 1 : 0;
        }
        Invalidate();
        return;
    }
    case WM_MOUSEMOVE: {
        if (pressed_ == None)
            break;
        TPoint p = point();
        mouse_ = p;
        if (pressed_ == Thumb) {
            int start, size;
            ThumbExtent(start, size);
            int arrow = ArrowSize();
            int room = Length() - 2 * arrow - size;
            int span = std::max(max_ - min_ - std::max(pageSize_ - 1, 0), 1);
            int at = std::clamp(Along(p) - dragOffset_ - arrow, 0, std::max(room, 0));
            // Turns the thumb's pixel offset back into a position, rounded to nearest. Example:
            // room 70, span 81 and at 35 give (2835 + 35) / 70 = 41.
            int pos = room > 0 ? min_ + (at * span + room / 2) / room : min_;
            if (pos != trackPos_) {
                trackPos_ = pos;
                // scTrack also sets Position through DoScroll, so OnChange fires during the drag.
                DoScroll(scTrack, pos);
            }
        } else {
            // For arrows and the track, the bar repaints only when the mouse leaves or re-enters
            // the pressed part.
            bool inside = PartAt(p) == pressed_;
            if (inside != pressedInside_) {
                pressedInside_ = inside;
                Invalidate();
            }
        }
        break;
    }
    case WM_LBUTTONUP:
        if (pressed_ != None) {
            if (timer_)
                KillTimer(Handle(), kRepeatTimer);
            timer_ = 0;
            Part was = pressed_;
            // pressed_ is cleared first, so the thumb is placed from position_ again. A thumb
            // release then commits trackPos_ with scPosition before scEndScroll.
            pressed_ = None;
            SetMouseCapture(false);
            if (was == Thumb)
                DoScroll(scPosition, trackPos_);
            DoScroll(scEndScroll);
            Invalidate();
        }
        break;
    case WM_KEYDOWN: {
        // Arrow keys act only along the bar's own direction. The other two are swallowed without
        // reaching the base.
        bool horz = kind_ == sbHorizontal;
        switch (Message.WParam) {
        case VK_LEFT:
            if (horz)
                DoScroll(scLineUp);
            return;
        case VK_RIGHT:
            if (horz)
                DoScroll(scLineDown);
            return;
        case VK_UP:
            if (!horz)
                DoScroll(scLineUp);
            return;
        case VK_DOWN:
            if (!horz)
                DoScroll(scLineDown);
            return;
        case VK_PRIOR: DoScroll(scPageUp); return;
        case VK_NEXT: DoScroll(scPageDown); return;
        case VK_HOME: DoScroll(scTop); return;
        case VK_END: DoScroll(scBottom); return;
        default: break;
        }
        break;
    }
    case WM_KEYUP:
        switch (Message.WParam) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        // Releasing any navigation key ends the scroll.
        case VK_END: DoScroll(scEndScroll); return;
        default: break;
        }
        break;
    default: break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TScrollBar::DefinePublished(TPublisher<TScrollBar>& p)
{
    DefineScrollBarTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors", "BiDiMode"});
    p.Enum("Kind", &TScrollBar::Kind, &TScrollBar::SetKind, sbHorizontal);
    PublishInherited(p, {"Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled"});
    p.Int("LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange, 1);
    p.Int("Max", &TScrollBar::Max, &TScrollBar::SetMax, 100);
    p.Int("Min", &TScrollBar::Min, &TScrollBar::SetMin, 0);
    p.Int("PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize, 0);
    PublishInherited(p, {"ParentBiDiMode", "ParentCtl3D", "ParentShowHint", "PopupMenu"});
    p.Int("Position", &TScrollBar::Position, &TScrollBar::SetPosition, 0);
    PublishInherited(p, {"ShowHint", "Hint", "Cursor", "HelpContext", "Tag"});
    p.Int("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange, 1);
    PublishInherited(p, {"TabOrder"});
    // The TabStop default of true matches the constructor.
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible"});
    p.Event("OnChange", &TScrollBar::OnChange);
    PublishInherited(p, {"OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                         "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    p.Event("OnScroll", &TScrollBar::OnScroll);
    PublishInherited(p, {"OnStartDock", "OnStartDrag"});
}

} // namespace platform
