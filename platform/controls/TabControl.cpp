/*
 * Lays out, draws and drives a tab strip. Layout works out a rectangle for every tab from the
 * captions, the font, the images and the control's size, along with the rows on each side and, for
 * a single row that is too long, the cut and two scroll arrows. None of this is kept: hit testing,
 * painting, the display area and scrolling each call Layout again, and only firstTab_ holds the
 * scroll position between calls. Setters of sizes, images and layout fields end in
 * TabsListChanged, which realigns and repaints. Clicks and keys go through SelectTab, which asks
 * CanChange before choosing and calls Change afterwards.
 */
#include "platform/controls/TabControl.h"

#include "platform/controls/TextMeasure.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kTabPadding = 12;
constexpr int kImageGap = 3;
// DisplayRect insets the area by this much on each side, and the frame drawn by Paint and
// DrawOneTab grows it back by the same amount.
constexpr int kPageMargin = 4;
// Between two buttons of a button strip.
constexpr int kTabButtonGap = 3;
} // namespace

void DefineTabControlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TTabPosition>("TTabPosition", {"tpTop", "tpBottom", "tpLeft", "tpRight"});
    DefineEnum<TTabStyle>("TTabStyle", {"tsTabs", "tsButtons", "tsFlatButtons"});
}

TCustomTabControl::TCustomTabControl(TComponent* AOwner)
    : TCustomControl(AOwner), tabs_(std::make_unique<TStringList>())
{
    controlStyle_ = TControlStyle{csDoubleClicks, csOpaque};
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
    // Editing the captions or the image list lays the strip out again, which may also drop a tab
    // index that now lies past the end.
    tabs_->OnChange = [this](TObject*) { TabsListChanged(); };
    imageLink_.OnChange = [this](TObject*) { TabsListChanged(); };
}

TCustomTabControl::~TCustomTabControl()
{
    BeforeDestruction();
    // The list is destroyed after this body runs, so its change event is cut off first and can no
    // longer reach the control.
    tabs_->OnChange = nullptr;
}

void TCustomTabControl::TabsListChanged()
{
    // With three tabs and index 2, deleting one tab drops the choice to -1 instead of moving it to
    // another tab.
    if (tabIndex_ >= TabCount())
        tabIndex_ = -1;
    // Row count and strip height may change, and so may the display area, so the control is
    // realigned before it repaints.
    Realign();
    Invalidate();
}

void TCustomTabControl::SetTabIndex(int v)
{
    // -1 is accepted and clears the choice; ScrollIntoView below then does nothing.
    if (v < -1 || v >= TabCount() || v == tabIndex_)
        return;
    tabIndex_ = v;
    // The chosen tab's row moves next to the display area.
    if (multiLine_)
        Realign();
    ScrollIntoView(v);
    Invalidate();
}

void TCustomTabControl::SetTabHeight(int v)
{
    if (tabHeight_ == v || v < 0)
        return;
    tabHeight_ = v;
    TabsListChanged();
}

void TCustomTabControl::SetTabWidth(int v)
{
    if (tabWidth_ == v || v < 0)
        return;
    tabWidth_ = v;
    TabsListChanged();
}

void TCustomTabControl::SetImages(TCustomImageList* v)
{
    if (images_ == v)
        return;
    // The old list stops notifying this control before the new one is linked to it.
    if (images_) {
        images_->UnRegisterChanges(&imageLink_);
        images_->RemoveFreeNotification(this);
    }
    images_ = v;
    if (images_) {
        images_->RegisterChanges(&imageLink_);
        images_->FreeNotification(this);
    }
    TabsListChanged();
}

void TCustomTabControl::SetOwnerDraw(bool v)
{
    if (ownerDraw_ == v)
        return;
    ownerDraw_ = v;
    Invalidate();
}

void TCustomTabControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == images_)
        SetImages(nullptr);
}

int TCustomTabControl::StripHeight() const
{
    if (TabCount() == 0)
        return 0;
    if (tabHeight_ > 0)
        return tabHeight_;
    // The taller of the font's line and the picture, plus 6: a 13-pixel line with 16-pixel images
    // gives 22.
    int h = FontLineHeight(const_cast<TCustomTabControl*>(this)->Font());
    if (images_)
        h = std::max(h, images_->Height());
    return h + 6;
}

int TCustomTabControl::TabLength(int Index) const
{
    if (tabWidth_ > 0)
        return tabWidth_;
    TRect r{};
    MeasureText(const_cast<TCustomTabControl*>(this)->Font(), tabs_->Strings(Index), r, DT_SINGLELINE);
    // A 40-pixel caption with 16-pixel images gives 40 + 12 + 16 + 3 = 71.
    return r.Width() + kTabPadding + (images_ ? images_->Width() + kImageGap : 0);
}

TCustomTabControl::TLayout TCustomTabControl::Layout() const
{
    TLayout L;
    const int n = TabCount();
    if (n == 0)
        return L;
    const int h = StripHeight();
    const int gap = Buttons() ? kTabButtonGap : 0;
    // This is the length along the strip, keeping two pixels at each end (tabs start at 2). It is
    // at least 1.
    const int room = std::max(1, (Vertical() ? ClientHeight() : ClientWidth()) - 4);
    // Rows of tab indices, each as long as the room allows when wrapping.
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const int len = TabLength(i);
        // A new row starts only when the current row already holds a tab, so a tab longer than the
        // room gets a row of its own. With room 200, no gap and lengths 80, 80, 80, the rows are
        // {0,1} and {2}.
        if (multiLine_ && !rows.back().empty() && used + len > room) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += len + gap;
    }
    const int count = static_cast<int>(rows.size());
    // One row longer than the strip scrolls: the tabs are cut before two
    // arrows, square in the row's band, at the strip's end; the row moves
    // no further once its last tab shows.
    int shift = 0;
    // The arrows are square: their side equals the band's thickness, which is the strip height
    // less the chosen tab's two reserved pixels.
    const int arrow = h - 2;
    // Only a single row scrolls, and only when the room holds both arrows; otherwise a row that is
    // too long just runs off the end.
    if (!multiLine_ && room > 2 * arrow) {
        std::vector<int> lens(static_cast<size_t>(n));
        int total = -gap;
        for (int i = 0; i < n; ++i) {
            lens[static_cast<size_t>(i)] = TabLength(i);
            total += lens[static_cast<size_t>(i)] + gap;
        }
        if (total > room) {
            L.CutAt = 2 + room - 2 * arrow;
            L.LastFirst = n - 1;
            // Take h 20 (so arrow is 18), room 196, no gap and four 60-pixel tabs. CutAt = 2 + 196
            // - 36 = 162. The tails of 60 and 120 fit in 160 but 180 does not, so LastFirst = 2.
            // If even the last tab alone does not fit, LastFirst stays at n - 1.
            for (int k = n - 1, tail = -gap; k >= 0; --k) {
                tail += lens[static_cast<size_t>(k)] + gap;
                if (tail > room - 2 * arrow)
                    break;
                L.LastFirst = k;
            }
            // firstTab_ is clamped here, not where it is stored, so resizing the control or
            // removing tabs never leaves the row scrolled past LastFirst.
            L.First = std::clamp(firstTab_, 0, L.LastFirst);
            for (int i = 0; i < L.First; ++i)
                shift += lens[static_cast<size_t>(i)] + gap;
        }
    }
    // Row k of the near side sits k rows away from the display area. Tabs
    // bring the chosen tab's row next to it; buttons keep their order.
    int chosen = 0;
    // With no tab chosen, row 0 is treated as the chosen row.
    for (int r = 0; r < count; ++r)
        for (int i : rows[r])
            if (i == tabIndex_)
                chosen = r;
    std::vector<int> place(count), side(count, 0);
    if (Buttons() || count == 1) {
        for (int r = 0; r < count; ++r)
            place[r] = r;
    } else if (scrollOpposite_) {
        // The rows before the chosen one go to the other side.
        for (int r = 0; r < count; ++r) {
            // With three rows and row 2 chosen, rows 0 and 1 go to the far side at places 1 and 0,
            // and row 2 stays near at place 0.
            side[r] = r < chosen ? 1 : 0;
            place[r] = r < chosen ? chosen - 1 - r : r - chosen;
        }
    } else {
        // With three rows and row 1 chosen, rows 1, 2 and 0 get places 0, 1 and 2.
        for (int r = 0; r < count; ++r)
            place[r] = (r - chosen + count) % count;
    }
    for (int r = 0; r < count; ++r)
        (side[r] ? L.FarRows : L.NearRows) = std::max(side[r] ? L.FarRows : L.NearRows, place[r] + 1);
    L.Rects.resize(static_cast<size_t>(n));
    const int width = ClientWidth(), height = ClientHeight();
    for (int r = 0; r < count; ++r) {
        int extra = 0, spare = 0;
        // The room left over in a row is spread over its tabs, with one more pixel for each of the
        // first spare tabs: 31 pixels over three tabs give 11, 10 and 10. A single row is never
        // stretched.
        if (multiLine_ && !raggedRight_ && count > 1) {
            int len = 0;
            for (int i : rows[r])
                len += TabLength(i) + gap;
            const int cells = static_cast<int>(rows[r].size());
            extra = std::max(0, room - len) / cells;
            spare = std::max(0, room - len) % cells;
        }
        // The row's band across the strip: its outer two pixels belong to
        // the chosen tab standing out.
        const int rowsOnSide = side[r] ? L.FarRows : L.NearRows;
        // Near rows on the top or left, and far rows on the bottom or right, are counted from the
        // client's start; the others are counted from its end.
        const bool atStart = (tabPosition_ == tpTop || tabPosition_ == tpLeft) != (side[r] == 1);
        const int extent = Vertical() ? width : height;
        // Place 0 lies next to the display area. With tabs on top, two near rows and h 20, place 0
        // spans 22..40 and place 1 spans 2..20. On the bottom of a 200-pixel client, place 0 spans
        // 160..178 and place 1 spans 180..198.
        const int outer = atStart ? (rowsOnSide - 1 - place[r]) * h : extent - (rowsOnSide - place[r]) * h;
        const int lo = atStart ? outer + 2 : outer, hi = atStart ? outer + h : outer + h - 2;
        if (L.CutAt > 0) {
            // The arrows end flush with the room's end, back before forward, each arrow pixels
            // long.
            const int end = 2 + room;
            L.Back =
                Vertical() ? Rect(lo, end - 2 * arrow, hi, end - arrow) : Rect(end - 2 * arrow, lo, end - arrow, hi);
            L.Forward = Vertical() ? Rect(lo, end - arrow, hi, end) : Rect(end - arrow, lo, end, hi);
        }
        int u = 2 - shift;
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const int i = rows[r][k];
            const int len = TabLength(i) + extra + (static_cast<int>(k) < spare ? 1 : 0);
            L.Rects[static_cast<size_t>(i)] = Vertical() ? Rect(lo, u, hi, u + len) : Rect(u, lo, u + len, hi);
            u += len + gap;
        }
    }
    return L;
}

int TCustomTabControl::RowCount() const
{
    const TLayout L = Layout();
    return L.NearRows + L.FarRows;
}

TRect TCustomTabControl::TabRect(int Index) const
{
    if (Index < 0 || Index >= TabCount())
        return TRect{};
    return Layout().Rects[static_cast<size_t>(Index)];
}

TRect TCustomTabControl::ScrollArrowRect(bool Forward) const
{
    const TLayout L = Layout();
    return Forward ? L.Forward : L.Back;
}

void TCustomTabControl::ScrollTabs(int Delta)
{
    const TLayout L = Layout();
    // Without scrolling, First and LastFirst are both 0, so no Delta changes anything.
    const int first = std::clamp(L.First + Delta, 0, L.LastFirst);
    if (first == L.First)
        return;
    firstTab_ = first;
    Invalidate();
}

void TCustomTabControl::ScrollIntoView(int Index)
{
    const TLayout L = Layout();
    // Without scrolling, firstTab_ keeps its value in case the row becomes too long again.
    if (!L.Scrolls() || Index < 0)
        return;
    if (Index < L.First) {
        firstTab_ = Index;
        return;
    }
    // Forward until the tab ends before the arrows (or the row's end).
    const TRect r = L.Rects[static_cast<size_t>(Index)];
    // over is how far the tab reaches past the cut, and each step takes the first shown tab's
    // length and gap off it. With CutAt 162, 60-pixel tabs, First 0 and Index 2, over is 20, and
    // one step to First 1 brings tab 2 to 62..122.
    int over = (Vertical() ? r.Bottom : r.Right) - L.CutAt;
    int first = L.First;
    while (over > 0 && first < std::min(Index, L.LastFirst)) {
        over -= TabLength(first) + (Buttons() ? kTabButtonGap : 0);
        ++first;
    }
    // This only records the position; SetTabIndex and SelectTab repaint afterwards.
    firstTab_ = first;
}

int TCustomTabControl::IndexOfTabAt(int X, int Y) const
{
    const TLayout L = Layout();
    // Points on the arrows or past the cut hit no tab; DefaultHandler tests the arrows before
    // calling this.
    if (L.Scrolls() && (Vertical() ? Y : X) >= L.CutAt)
        return -1;
    // The chosen tab stands out two pixels on each side.
    if (tabIndex_ >= L.First && !Buttons()) {
        TRect r = L.Rects[static_cast<size_t>(tabIndex_)];
        InflateRect(r, 2, 2);
        if (PtInRect(r, TPoint{X, Y}))
            return tabIndex_;
    }
    for (int i = L.First; i < TabCount(); ++i)
        if (PtInRect(L.Rects[static_cast<size_t>(i)], TPoint{X, Y}))
            return i;
    return -1;
}

TRect TCustomTabControl::DisplayRect() const
{
    return DisplayRect(Layout());
}

TRect TCustomTabControl::DisplayRect(const TLayout& L) const
{
    TRect r = ClientRect();
    const int h = StripHeight();
    // Near rows cut into the tabs' side and far rows into the opposite side, then the page margin
    // is taken off. With tabs on top, one 22-pixel row and a 289 by 193 client, the result is (4,
    // 26, 285, 189).
    const int nearSide = L.NearRows * h, farSide = L.FarRows * h;
    switch (tabPosition_) {
    case tpTop:
        r.Top += nearSide;
        r.Bottom -= farSide;
        break;
    case tpBottom:
        r.Bottom -= nearSide;
        r.Top += farSide;
        break;
    case tpLeft:
        r.Left += nearSide;
        r.Right -= farSide;
        break;
    case tpRight:
        r.Right -= nearSide;
        r.Left += farSide;
        break;
    }
    InflateRect(r, -kPageMargin, -kPageMargin);
    return r;
}

void TCustomTabControl::AdjustClientRect(TRect& Rect)
{
    Rect = DisplayRect();
}

bool TCustomTabControl::CanChange()
{
    bool allow = true;
    OnChanging(this, allow);
    return allow;
}

void TCustomTabControl::Change()
{
    OnChange(this);
}

bool TCustomTabControl::SelectTab(int Index)
{
    // Out-of-range and already chosen indices return true, so a click on the chosen tab still
    // takes the focus.
    if (Index < 0 || Index >= TabCount() || Index == tabIndex_)
        return true;
    if (!CanChange())
        return false;
    tabIndex_ = Index;
    if (multiLine_)
        Realign();
    ScrollIntoView(Index);
    Invalidate();
    Change();
    return true;
}

int TCustomTabControl::GetImageIndex(int Index)
{
    // By default tab i shows picture i; DrawCaption skips any index outside the list.
    int image = Index;
    OnGetImageIndex(this, Index, image);
    return image;
}

void TCustomTabControl::DrawTab(int Index, const TRect& Rect, bool Active)
{
    if (OnDrawTab)
        OnDrawTab(this, Index, Rect, Active);
    else
        Canvas()->FillRect(Rect);
}

void TCustomTabControl::DrawCaption(int Index, const TRect& Inner, bool Active)
{
    TCanvas* c = Canvas();
    if (ownerDraw_) {
        c->SetFont(Font());
        c->Brush()->SetColor(Color());
        DrawTab(Index, Inner, Active);
        return;
    }
    const AnsiString& text = tabs_->Strings(Index);
    c->SetFont(Font());
    if (hotTrack_ && Index == hotIndex_)
        c->Font()->SetColor(clHotLight);
    if (Vertical()) {
        // Turned a quarter: reading upwards on the left, downwards on the
        // right.
        const int w = c->TextWidth(text), th = c->TextHeight(text);
        const int cx = (Inner.Left + Inner.Right) / 2, cy = (Inner.Top + Inner.Bottom) / 2;
        TLogFont lf = c->Font()->GetLogFont();
        // Escapement is in tenths of a degree: 900 turns the text a quarter anticlockwise and 2700
        // a quarter clockwise. A vertical strip draws no picture.
        lf.lfEscapement = tabPosition_ == tpLeft ? 900 : 2700;
        c->Font()->SetLogFont(lf);
        c->Brush()->SetStyle(bsClear);
        // The reference corner is placed so that the turned text cell, th across the strip and w
        // along it, is centred on Inner. Both sizes are measured before the font turns.
        if (tabPosition_ == tpLeft)
            c->TextOut(cx - th / 2, cy + w / 2, text);
        else
            c->TextOut(cx + th / 2, cy - w / 2, text);
        c->Brush()->SetStyle(bsSolid);
        return;
    }
    TRect t = Inner;
    if (images_) {
        const int image = GetImageIndex(Index);
        // The picture and the caption are centred as one block. With Inner 100 wide, a 16-pixel
        // picture and a 40-pixel caption, content is 59, the picture is drawn at Left + 20 and the
        // text over Left + 39..79.
        if (image >= 0 && image < images_->Count()) {
            TRect cr{};
            MeasureText(Font(), text, cr, DT_SINGLELINE);
            const int content = images_->Width() + kImageGap + cr.Width();
            const int x = t.Left + (t.Width() - content) / 2;
            images_->Draw(c, x, t.Top + (t.Height() - images_->Height()) / 2, image, Enabled());
            t.Left = x + images_->Width() + kImageGap;
            t.Right = t.Left + cr.Width();
        }
    }
    c->Brush()->SetStyle(bsClear);
    DrawText(c->Handle(), text, t, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    c->Brush()->SetStyle(bsSolid);
}

void TCustomTabControl::DrawOneTab(const TLayout& L, int Index, bool Active)
{
    TCanvas* c = Canvas();
    TRect r = L.Rects[static_cast<size_t>(Index)];
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    if (Buttons()) {
        // Buttons: raised, the chosen one pushed in; flat buttons show only
        // the chosen one's edge and an etched line after each.
        c->FillRect(r);
        TRect e = r;
        if (Active)
            DrawEdge(c->Handle(), e, EDGE_SUNKEN, BF_RECT);
        else if (style_ == tsButtons)
            DrawEdge(c->Handle(), e, EDGE_RAISED, BF_RECT);
        if (style_ == tsFlatButtons) {
            // The etched line falls in the three-pixel gap after the button: one pixel past its
            // right edge, or just below it on a vertical strip.
            TRect line = Vertical() ? Rect(r.Left, r.Bottom, r.Right, r.Bottom + 2)
                                    : Rect(r.Right + 1, r.Top, r.Right + 3, r.Bottom);
            DrawEdge(c->Handle(), line, EDGE_ETCHED, Vertical() ? BF_TOP : BF_LEFT);
        }
        TRect inner = r;
        InflateRect(inner, -2, -2);
        if (Active)
            OffsetRect(inner, 1, 1);
        DrawCaption(Index, inner, Active);
        if (Active && Focused()) {
            TRect f = r;
            InflateRect(f, -3, -3);
            c->DrawFocusRect(f);
        }
        return;
    }
    // Tabs: open on the display area's side, the chosen one standing out
    // two pixels and joining the frame.
    const TRect body = [&] {
        TRect d = DisplayRect(L);
        InflateRect(d, kPageMargin, kPageMargin);
        return d;
    }();
    unsigned sides = 0;
    // Standing out by two pixels fills the band's reserved outer pixels and overlaps the
    // neighbouring tabs, which Paint draws earlier.
    if (Active)
        InflateRect(r, 2, 2);
    switch (tabPosition_) {
    case tpTop:
        sides = BF_LEFT | BF_TOP | BF_RIGHT;
        // The chosen tab reaches one pixel into the frame, so its open side covers the frame's
        // edge there.
        r.Bottom = Active ? body.Top + 1 : r.Bottom;
        break;
    case tpBottom:
        sides = BF_LEFT | BF_BOTTOM | BF_RIGHT;
        r.Top = Active ? body.Bottom - 1 : r.Top;
        break;
    case tpLeft:
        sides = BF_LEFT | BF_TOP | BF_BOTTOM;
        r.Right = Active ? body.Left + 1 : r.Right;
        break;
    case tpRight:
        sides = BF_TOP | BF_RIGHT | BF_BOTTOM;
        r.Left = Active ? body.Right - 1 : r.Left;
        break;
    }
    c->FillRect(r);
    TRect e = r;
    DrawEdge(c->Handle(), e, EDGE_RAISED, sides | BF_SOFT);
    TRect inner = Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
    if (Active) {
        if (tabPosition_ == tpTop)
            inner.Bottom += 1;
        else if (tabPosition_ == tpBottom)
            inner.Top -= 1;
    } else if (tabPosition_ == tpTop) {
        inner.Bottom += 2;
    }
    DrawCaption(Index, inner, Active);
    if (Active && Focused()) {
        TRect f = r;
        InflateRect(f, -3, -3);
        c->DrawFocusRect(f);
    }
}

void TCustomTabControl::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    // The whole client is filled first, so tabs that were scrolled away or removed leave nothing
    // behind. With no tabs, neither a frame nor a strip is drawn.
    c->FillRect(ClientRect());
    if (TabCount() == 0)
        return;
    const TLayout L = Layout();
    if (!Buttons()) {
        TRect body = DisplayRect(L);
        InflateRect(body, kPageMargin, kPageMargin);
        DrawEdge(c->Handle(), body, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    // Tabs scrolled away are not drawn, and those under the arrows are cut.
    const int saved = SaveDC(c->Handle());
    // Everything from the cut to the client's end is clipped out, and the clip is restored before
    // the arrows are drawn in that space.
    if (L.Scrolls()) {
        if (Vertical())
            ExcludeClipRect(c->Handle(), 0, L.CutAt, ClientWidth(), ClientHeight());
        else
            ExcludeClipRect(c->Handle(), L.CutAt, 0, ClientWidth(), ClientHeight());
    }
    // Unchosen tabs are drawn first and the chosen one last, so its edges overlap its neighbours'.
    // A chosen tab before First is not drawn.
    for (int i = L.First; i < TabCount(); ++i)
        if (i != tabIndex_)
            DrawOneTab(L, i, false);
    if (tabIndex_ >= L.First)
        DrawOneTab(L, tabIndex_, true);
    RestoreDC(c->Handle(), saved);
    if (L.Scrolls())
        DrawArrows(L);
}

void TCustomTabControl::DrawArrows(const TLayout& L)
{
    const unsigned back = Vertical() ? DFCS_SCROLLUP : DFCS_SCROLLLEFT;
    const unsigned forward = Vertical() ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT;
    TRect b = L.Back, f = L.Forward;
    DrawFrameControl(Canvas()->Handle(), b, DFC_SCROLL, back | (L.First > 0 ? 0u : DFCS_INACTIVE));
    DrawFrameControl(Canvas()->Handle(), f, DFC_SCROLL, forward | (L.First < L.LastFirst ? 0u : DFCS_INACTIVE));
}

void TCustomTabControl::SetHotTrack(bool v)
{
    if (hotTrack_ == v)
        return;
    hotTrack_ = v;
    if (!v)
        SetHotIndex(-1);
}

void TCustomTabControl::SetHotIndex(int v)
{
    if (hotIndex_ == v)
        return;
    hotIndex_ = v;
    Invalidate();
}

void TCustomTabControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_FONTCHANGED:
        // Focus changes repaint the focus rectangle; a font change also realigns, since the strip
        // height and tab lengths follow the font.
        TCustomControl::Dispatch(Message);
        if (Message.Msg == CM_FONTCHANGED)
            Realign();
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TCustomTabControl::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    // The control takes the arrow keys itself, and the WM_KEYDOWN case below uses them.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const TPoint p{LParamX(Message.LParam), LParamY(Message.LParam)};
        const TLayout L = Layout();
        if (L.Scrolls() && (PtInRect(L.Back, p) || PtInRect(L.Forward, p))) {
            ScrollTabs(PtInRect(L.Back, p) ? -1 : 1);
            return;
        }
        const int i = IndexOfTabAt(LParamX(Message.LParam), LParamY(Message.LParam));
        // A change that OnChanging refuses leaves the focus where it is.
        if (i >= 0 && SelectTab(i) && CanFocus() && !Focused())
            SetFocus();
        return;
    }
    case WM_MOUSEMOVE:
        if (hotTrack_)
            SetHotIndex(IndexOfTabAt(LParamX(Message.LParam), LParamY(Message.LParam)));
        break;
    case CM_MOUSELEAVE: SetHotIndex(-1); break;
    case WM_KEYDOWN:
        if (Message.WParam == VK_LEFT || Message.WParam == VK_RIGHT) {
            // SelectTab ignores a step off either end, and with no tab chosen, right chooses tab
            // 0. Both keys act the same on vertical strips.
            SelectTab(tabIndex_ + (Message.WParam == VK_RIGHT ? 1 : -1));
            return;
        }
        break;
    default: break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TCustomTabControl::PublishTabProperties(TPublisher<TCustomTabControl>& p)
{
    // Enumeration names are defined before the properties that stream them. The defaults given
    // match the fields' initial values.
    DefineTabControlTypes();
    p.Bool("HotTrack", &TCustomTabControl::HotTrack, &TCustomTabControl::SetHotTrack, false)
        .Component("Images", &TCustomTabControl::Images, &TCustomTabControl::SetImages)
        .Bool("MultiLine", &TCustomTabControl::MultiLine, &TCustomTabControl::SetMultiLine, false)
        .Bool("MultiSelect", &TCustomTabControl::MultiSelect, &TCustomTabControl::SetMultiSelect, false)
        .Bool("OwnerDraw", &TCustomTabControl::OwnerDraw, &TCustomTabControl::SetOwnerDraw, false)
        .Bool("RaggedRight", &TCustomTabControl::RaggedRight, &TCustomTabControl::SetRaggedRight, false)
        .Bool("ScrollOpposite", &TCustomTabControl::ScrollOpposite, &TCustomTabControl::SetScrollOpposite, false)
        .Enum("Style", &TCustomTabControl::Style, &TCustomTabControl::SetStyle, tsTabs)
        .Int("TabHeight", &TCustomTabControl::TabHeight, &TCustomTabControl::SetTabHeight, 0)
        .Enum("TabPosition", &TCustomTabControl::TabPosition, &TCustomTabControl::SetTabPosition, tpTop)
        .Int("TabWidth", &TCustomTabControl::TabWidth, &TCustomTabControl::SetTabWidth, 0);
}

} // namespace platform
