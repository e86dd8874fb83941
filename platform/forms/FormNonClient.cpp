// The frame and caption bar of an MDI child, drawn in the classic look, and
// what the mouse does on them: the buttons close, maximise or restore and
// minimise; the caption moves the window; any press activates it. While the
// active child is maximised its caption lies outside the frame's client
// area, so its icon and buttons show in the frame's menu bar instead, and
// work the same there.
#include "platform/forms/Form.h"
#include "platform/forms/MdiClient.h"
#include "platform/forms/WindowStyles.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/win/Window.h"

namespace platform {
namespace {

struct CaptionLayout {
    TRect Caption; // the coloured bar
    TRect Close, Max, Min;
};

// Rectangles in the window's own coordinates (0, 0 at its top-left).
CaptionLayout captionLayout(const TForm* f)
{
    CaptionLayout l;
    const TRect m = f->NonClientMargins();
    const int frame = m.Left;
    const int h = GetSystemMetrics(SM_CYCAPTION) - 1;
    l.Caption = Rect(frame, frame, f->Width() - frame, frame + h);
    const int bw = GetSystemMetrics(SM_CXSIZE) - 2, bh = GetSystemMetrics(SM_CYSIZE) - 4;
    const int top = l.Caption.Top + (h - bh) / 2;
    int right = l.Caption.Right - 2;
    if (f->BorderIcons().Contains(biSystemMenu)) {
        l.Close = Rect(right - bw, top, right, top + bh);
        right = l.Close.Left - 2;
    }
    const bool minMax = f->BorderStyle() != bsDialog && f->BorderStyle() != bsToolWindow &&
                        f->BorderStyle() != bsSizeToolWin && f->BorderIcons().Contains(biSystemMenu);
    if (minMax && (f->BorderIcons().Contains(biMaximize) || f->BorderIcons().Contains(biMinimize))) {
        l.Max = Rect(right - bw, top, right, top + bh);
        l.Min = Rect(l.Max.Left - bw, top, l.Max.Left, top + bh);
    }
    return l;
}

// A maximised child in its frame's menu bar: the icon at the left, the
// buttons its window style carries at the right.
struct BarLayout {
    TRect Icon; // the whole place of the icon at the left of the bar
    TRect Min, Restore, Close;
};

BarLayout barLayout(const TForm* child, const TRect& bar)
{
    BarLayout l;
    const DWORD style = child->HandleAllocated() ? GetWindowLong(child->WindowHandle(), GWL_STYLE) : 0;
    if (!(style & WS_SYSMENU))
        return l;
    l.Icon = Rect(bar.Left, bar.Top, bar.Left + GetSystemMetrics(SM_CXSMICON) + 4, bar.Bottom);
    const int bw = GetSystemMetrics(SM_CXSIZE) - 2, bh = GetSystemMetrics(SM_CYSIZE) - 4;
    const int top = bar.Top + (bar.Height() - bh) / 2;
    int right = bar.Right - 2;
    l.Close = Rect(right - bw, top, right, top + bh);
    right = l.Close.Left - 2;
    if (style & WS_MAXIMIZEBOX) {
        l.Restore = Rect(right - bw, top, right, top + bh);
        right = l.Restore.Left;
    }
    if (style & WS_MINIMIZEBOX)
        l.Min = Rect(right - bw, top, right, top + bh);
    return l;
}

// A small window: the picture of a child that has no icon of its own.
void drawWindowIcon(TCanvas& c, const TRect& place)
{
    const int s = GetSystemMetrics(SM_CXSMICON);
    const int x = place.Left + (place.Width() - s) / 2, y = place.Top + (place.Height() - s) / 2;
    c.Brush()->SetColor(clWindow);
    c.FillRect(Rect(x + 1, y + 2, x + s - 1, y + s - 2));
    c.Brush()->SetColor(clWindowFrame);
    c.FrameRect(Rect(x + 1, y + 2, x + s - 1, y + s - 2));
    c.Brush()->SetColor(clActiveCaption);
    c.FillRect(Rect(x + 2, y + 3, x + s - 2, y + 6));
}

bool inside(const TRect& r, TPoint p)
{
    return !IsRectEmpty(r) && PtInRect(r, p);
}

void drawGlyph(TCanvas& c, const TRect& r, int hit, bool maximized)
{
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    c.Pen()->SetColor(clBlack);
    switch (hit) {
    case HTCLOSE:
        for (int d = 0; d < 2; ++d) {
            c.MoveTo(cx - 4 + d, cy - 3);
            c.LineTo(cx + 3 + d, cy + 4);
            c.MoveTo(cx + 2 + d, cy - 3);
            c.LineTo(cx - 5 + d, cy + 4);
        }
        break;
    case HTMINBUTTON: c.FillRect(Rect(cx - 4, cy + 2, cx + 2, cy + 4)); break;
    case HTMAXBUTTON:
        if (maximized) {
            c.FrameRect(Rect(cx - 2, cy - 5, cx + 5, cy + 1));
            c.FillRect(Rect(cx - 4, cy - 2, cx + 3, cy + 4));
            c.Brush()->SetColor(clBtnFace);
            c.FillRect(Rect(cx - 3, cy, cx + 2, cy + 3));
            c.Brush()->SetColor(clBlack);
        } else {
            c.FrameRect(Rect(cx - 4, cy - 4, cx + 5, cy + 4));
            c.FillRect(Rect(cx - 4, cy - 3, cx + 5, cy - 2));
        }
        break;
    default: break;
    }
}

// Caption buttons (minimise, maximise or restore, close) as pushed faces
// with their glyphs; empty places are skipped.
void drawCaptionButtons(HDC DC, TCanvas& c, const std::pair<TRect, int> (&buttons)[3], bool maximized)
{
    for (const auto& [br, hit] : buttons) {
        if (IsRectEmpty(br))
            continue;
        TRect b = br;
        DrawFrameControl(DC, b, DFC_BUTTON, DFCS_BUTTONPUSH);
        c.Brush()->SetColor(clBlack);
        drawGlyph(c, br, hit, maximized);
    }
}

} // namespace

void TForm::PaintNonClient(HDC DC)
{
    if (formStyle_ != fsMDIChild || borderStyle_ == bsNone) {
        TCustomControl::PaintNonClient(DC);
        PaintMenuBar(DC);
        return;
    }
    TRect r = Rect(0, 0, Width(), Height());
    TCanvas c;
    c.SetHandle(DC);
    // The frame: a raised edge, the rest of its width in the face colour.
    c.Brush()->SetColor(clBtnFace);
    const TRect m = NonClientMargins();
    const TRect client = Rect(m.Left, m.Top, Width() - m.Right, Height() - m.Bottom);
    {
        int saved = SaveDC(DC);
        ExcludeClipRect(DC, client.Left, client.Top, client.Right, client.Bottom);
        c.FillRect(r);
        RestoreDC(DC, saved);
    }
    DrawEdge(DC, r, EDGE_RAISED, BF_RECT);
    // The caption bar.
    const CaptionLayout l = captionLayout(this);
    c.Brush()->SetColor(active_ ? clActiveCaption : clInactiveCaption);
    c.FillRect(l.Caption);
    c.Font()->Assign(Font());
    c.Font()->SetStyle(TFontStyles{fsBold});
    c.Font()->SetColor(active_ ? clCaptionText : clInactiveCaptionText);
    c.Brush()->SetStyle(bsClear);
    TRect text = l.Caption;
    text.Left += 3;
    text.Right = (IsRectEmpty(l.Min) ? (IsRectEmpty(l.Close) ? l.Caption.Right : l.Close.Left) : l.Min.Left) - 2;
    DrawText(c.Handle(), Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    c.Brush()->SetStyle(bsSolid);
    // The buttons.
    const std::pair<TRect, int> buttons[] = {{l.Min, HTMINBUTTON}, {l.Max, HTMAXBUTTON}, {l.Close, HTCLOSE}};
    drawCaptionButtons(DC, c, buttons, windowState_ == wsMaximized);
    c.SetHandle(nullptr);
}

int TForm::NonClientHit(TPoint ClientPoint) const
{
    const TRect m = NonClientMargins();
    const TPoint p{ClientPoint.X + m.Left, ClientPoint.Y + m.Top};
    if (!PtInRect(Rect(0, 0, Width(), Height()), p))
        return HTNOWHERE;
    if (PtInRect(Rect(m.Left, m.Top, Width() - m.Right, Height() - m.Bottom), p))
        return HTCLIENT;
    const CaptionLayout l = captionLayout(this);
    if (inside(l.Close, p))
        return HTCLOSE;
    if (inside(l.Max, p))
        return HTMAXBUTTON;
    if (inside(l.Min, p))
        return HTMINBUTTON;
    if (inside(l.Caption, p))
        return HTCAPTION;
    return HTBORDER;
}

void TForm::NCMouseDown(int Hit, TPoint Screen)
{
    if (auto* client = dynamic_cast<TMDIClient*>(Parent()))
        client->ActivateChild(this, true);
    switch (Hit) {
    case HTCLOSE: Close(); break;
    case HTMAXBUTTON:
        if (borderIcons_.Contains(biMaximize))
            SetWindowState(windowState_ == wsMaximized ? wsNormal : wsMaximized);
        break;
    case HTMINBUTTON:
        if (borderIcons_.Contains(biMinimize))
            SetWindowState(wsMinimized);
        break;
    case HTCAPTION:
        if (windowState_ == wsNormal && HandleAllocated()) {
            dragging_ = true;
            dragOffset_ = {Screen.X - Left(), Screen.Y - Top()};
            platform::SetCapture(Handle());
        }
        break;
    default: break;
    }
}

void TForm::MoveByCaption(TPoint Screen)
{
    SetBounds(Screen.X - dragOffset_.X, Screen.Y - dragOffset_.Y, Width(), Height());
}

// ---------------------------------------------------------------- in the frame's menu bar

TRect TForm::MenuBarItemsRect() const
{
    TRect r = MenuBarRect();
    const TForm* child = MaximizedMDIChild();
    if (!child || IsRectEmpty(r))
        return r;
    const BarLayout l = barLayout(child, r);
    if (!IsRectEmpty(l.Icon))
        r.Left = l.Icon.Right;
    for (const TRect& b : {l.Close, l.Restore, l.Min})
        if (!IsRectEmpty(b))
            r.Right = b.Left - 2;
    return r;
}

void TForm::PaintMDIChildBarButtons(HDC DC)
{
    const TForm* child = MaximizedMDIChild();
    if (!child)
        return;
    const BarLayout l = barLayout(child, MenuBarRect());
    if (IsRectEmpty(l.Icon))
        return;
    TCanvas c;
    c.SetHandle(DC);
    drawWindowIcon(c, l.Icon);
    const std::pair<TRect, int> buttons[] = {{l.Min, HTMINBUTTON}, {l.Restore, HTMAXBUTTON}, {l.Close, HTCLOSE}};
    drawCaptionButtons(DC, c, buttons, true);
    c.SetHandle(nullptr);
}

bool TForm::MDIChildBarMouseDown(TPoint Screen)
{
    TForm* child = MaximizedMDIChild();
    if (!child)
        return false;
    BarLayout l = barLayout(child, MenuBarScreenRect());
    // The icon would open the child's window menu, which this desktop has
    // not: a press on it does nothing.
    if (inside(l.Icon, Screen))
        return true;
    // The buttons do what the child's own caption buttons do.
    const std::pair<TRect, int> buttons[] = {{l.Min, HTMINBUTTON}, {l.Restore, HTMAXBUTTON}, {l.Close, HTCLOSE}};
    for (const auto& [br, hit] : buttons)
        if (inside(br, Screen)) {
            child->NCMouseDown(hit, Screen);
            return true;
        }
    return false;
}

} // namespace platform
