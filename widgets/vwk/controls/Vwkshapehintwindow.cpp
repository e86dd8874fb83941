/*
 * Shows a hint as a borderless popup cut to a drawn shape. ActivateHint takes its settings from
 * the message hint handed to ActivateHintExt, or else from the global ShapeHintControl. It
 * measures the caption, grows and places the window with the geometry helpers, and paints shadow,
 * outline and text into picture_. It then masks the window to the outline plus shadow, and Paint
 * only copies picture_ onto the screen. Without any settings every call falls through to the base
 * hint window; closing goes through ReleaseHandle or Close, which report to the settings object
 * through OnCloseHintWindow.
 */
#include "widgets/vwk/controls/Vwkshapehintwindow.h"

#include "platform/gdi/DrawText.h"
#include "platform/win/CursorPosition.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Screens.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

// The shape hint whose settings windows without their own use; while it is null, such windows
// behave as the plain base hint window.
TVWKShapeHint* ShapeHintControl = nullptr;

namespace {

// Every other pixel of a rectangle: the pattern a tracing shadow lets the
// desktop show through.
TRegion Chequer(const TRect& r)
{
    // Each row starts one pixel further over than the last, which gives a checkerboard: with
    // r.Left 0, row 0 keeps x 0, 2, 4 and row 1 keeps x 1, 3, 5.
    std::vector<TRect> cells;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left + ((r.Left + y) & 1); x < r.Right; x += 2)
            cells.push_back(Rect(x, y, x + 1, y + 1));
    return TRegion::FromRects(cells);
}

// Draws the body with the canvas's current pen and brush, then the nose as a polygon, both moved
// by (dx, dy).
void DrawOutline(TCanvas* c, const TVWKHintOutline& o, int dx, int dy)
{
    TRect b = o.Body;
    OffsetRect(b, dx, dy);
    switch (o.Kind) {
    case TVWKHintOutline::okRect: c->Rectangle(b); break;
    case TVWKHintOutline::okRoundRect: c->RoundRect(b.Left, b.Top, b.Right, b.Bottom, 16, 16); break;
    case TVWKHintOutline::okEllipse: c->Ellipse(b); break;
    }
    if (o.Nose.empty())
        return;
    // A copy is moved, so the outline's own points stay in the window's coordinates for later use.
    std::vector<TPoint> nose = o.Nose;
    for (TPoint& p : nose)
        p = {p.X + dx, p.Y + dy};
    c->Polygon(nose);
}

// How far a box's text moves into the shape, by the side of the nose.
TPoint NoseTextShift(TVWKHintPosition p)
{
    // The body starts 15 pixels in on the sides where the nose sits, so the text lands 4 pixels
    // past the body's edge on every side: 19 on the nose's sides, 4 on the others.
    switch (p) {
    case hpAboveLeft: return {4, 4};
    case hpAboveRight: return {19, 4};
    case hpBelowLeft: return {4, 19};
    case hpBelowRight: return {19, 19};
    }
    return {};
}

// Key, mouse-button, command and activation messages; Dispatch closes a capturing message hint on
// any of them.
bool ClosesMessage(UINT msg)
{
    return (msg >= WM_KEYDOWN && msg <= 0x108) || msg == CM_ACTIVATE || msg == CM_DEACTIVATE || msg == CM_APPKEYDOWN ||
           msg == CM_APPSYSCOMMAND || msg == WM_ACTIVATE || msg == WM_COMMAND || msg == WM_ACTIVATEAPP ||
           (msg >= WM_LBUTTONDOWN && msg <= 0x20A) || msg == WM_NCMOUSEMOVE;
}

} // namespace

TVWKShapeHintWindow::TVWKShapeHintWindow(TComponent* AOwner)
    : THintWindow(AOwner), picture_(std::make_unique<TBitmap>())
{
    Canvas()->Brush()->SetStyle(bsClear);
}

TVWKShapeHintWindow::~TVWKShapeHintWindow()
{
    BeforeDestruction();
    // The capture is let go first so that the mouse is not left held by a window that is going
    // away.
    if (MouseCapture())
        SetMouseCapture(false);
    if (explicit_ && own_) {
        TVWKCustomShapeHint* s = own_;
        const bool shown = Showing();
        // own_ is cleared before the callbacks run, so Settings() is null for anything they ask of
        // this window.
        own_ = nullptr;
        // A component on its way out frees its windows: nothing to tell it.
        if (!s->IsDestroying()) {
            s->WindowGone(this);
            if (shown)
                s->OnCloseHintWindow(s);
        }
    }
}

void TVWKShapeHintWindow::CreateParams(TCreateParams& Params)
{
    THintWindow::CreateParams(Params);
    // No border: the shape draws its own outline.
    Params.Style = 0;
}

TVWKCustomShapeHint* TVWKShapeHintWindow::GetShapeHintControl() const
{
    return ShapeHintControl;
}

TVWKCustomShapeHint* TVWKShapeHintWindow::Settings() const
{
    // An explicit window keeps to own_ even if it is null; only non-explicit windows follow
    // ShapeHintControl.
    return explicit_ ? own_ : GetShapeHintControl();
}

void TVWKShapeHintWindow::ActivateHintExt(TRect Rect, const AnsiString& Text, TVWKCustomShapeHint* Settings)
{
    // A null Settings makes the window non-explicit, so it falls back on ShapeHintControl.
    own_ = Settings;
    explicit_ = Settings != nullptr;
    ActivateHint(Rect, Text);
}

TRect TVWKShapeHintWindow::GetTextSize()
{
    TVWKCustomShapeHint* s = Settings();
    // r starts as the wrap width with no height; the call measures the word-wrapped caption into
    // it.
    TRect r = Rect(0, 0, s->WrapWidth(), 0);
    // Two pixels more each side than the text itself: the text moves into
    // the shape by three, and stays clear of the outline on the far side.
    VWKDrawTextCalc(Caption(), s->Font3D(), r, s->Font(), true, false, 2, DT_WORDBREAK | DT_NOPREFIX);
    return r;
}

void TVWKShapeHintWindow::CalculateDimensions(TRect& Rect)
{
    TVWKCustomShapeHint* s = Settings();
    // The shadow depth is part of the growth, so the window leaves room for the outline moved by
    // (d, d).
    Rect = VWKHintGrow(s->Style(), s->Shadow()->Depth(), Rect);
}

void TVWKShapeHintWindow::ActivateHint(TRect Rect, const AnsiString& Text)
{
    TVWKCustomShapeHint* s = Settings();
    TPoint at;
    // Example: Rect(200, 150, -1, -1) puts the point at (200, 150); Rect(0, 0, 80, 20) ignores its
    // corners and uses the cursor.
    if (Rect.Right == -1 && Rect.Bottom == -1) {
        if (!s)
            return;
        at = {Rect.Left, Rect.Top};
    } else {
        GetCursorPos(at);
    }
    if (!s) {
        // The mask is cleared so that a shape from an earlier activation does not stay on a plain
        // hint.
        SetShape(TRegion());
        THintWindow::ActivateHint(Rect, Text);
        return;
    }
    SetCaption(Text);
    const TRect text = GetTextSize();
    TRect grown = text;
    CalculateDimensions(grown);
    // VWKHintPlace may move position_ to another side when the preferred one leaves the desktop;
    // the drawing and the outline then use the side actually taken.
    position_ = s->Position();
    const TRect place = VWKHintPlace(position_, at, {grown.Width(), grown.Height()}, PrimaryScreenRect());
    SetBounds(place.Left, place.Top, place.Width(), place.Height());
    // The picture must match the window before Draw runs, since Draw lays out the outline from its
    // size.
    picture_->SetSize(place.Width(), place.Height());
    textRect_ = text;
    Draw(picture_.get(), position_, textRect_);
    // The window's shape: the outline and its shadow; the desktop shows
    // everywhere else, and no copy of it is taken.
    const int d = s->Shadow()->Depth();
    const TVWKHintOutline o = VWKHintOutlineOf(s->Style(), position_, place.Width(), place.Height(), d);
    const TRegion body = VWKHintOutlineRegion(o, 0, 0);
    TRegion shape = body;
    if (s->Shadow()->Style() != hssNone) {
        TRegion shadow;
        // Only the part of the moved outline lying outside the body counts as shadow, so the
        // tracing chequer never takes pixels from the body.
        shadow.Combine(VWKHintOutlineRegion(o, d, d), body, RGN_DIFF);
        if (s->Shadow()->Style() == hssTracing) {
            const TRegion solid = shadow;
            shadow.Combine(solid, Chequer(solid.Box()), RGN_AND);
        }
        shape.Combine(body, shadow, RGN_OR);
    }
    SetShape(shape);
    ShowPopup();
    Invalidate();
    auto* message = dynamic_cast<TVWKMessageHint*>(s);
    // Only an explicit message hint with SetCapture on takes the mouse; Dispatch then closes it on
    // the first input message.
    if (explicit_ && message && message->SetCapture())
        SetMouseCapture(true);
}

void TVWKShapeHintWindow::Draw(TBitmap* Bitmap, TVWKHintPosition Position, TRect& TextRect)
{
    TVWKCustomShapeHint* s = Settings();
    TCanvas* c = Bitmap->Canvas();
    const int W = Bitmap->Width();
    const int H = Bitmap->Height();
    const int d = s->Shadow()->Depth();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(s->Color());
    // The whole picture is filled with the body colour; whatever lies outside the shape is cut
    // away by the window mask.
    c->FillRect(Rect(0, 0, W, H));
    const TVWKHintOutline o = VWKHintOutlineOf(s->Style(), Position, W, H, d);
    // The shadow is drawn before the body so that the body covers their overlap.
    if (s->Shadow()->Style() != hssNone) {
        c->Pen()->SetStyle(psClear);
        c->Brush()->SetColor(s->Shadow()->Color());
        DrawOutline(c, o, d, d);
    }
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(s->BorderColor());
    c->Brush()->SetColor(s->Color());
    if (s->Style() == hsNoseEllipse) {
        // Body and nose filled as one, then the border round both: the
        // arc of the ellipse the long way from one foot of the nose to the
        // other, and the nose's two sides.
        c->Pen()->SetStyle(psClear);
        DrawOutline(c, o, 0, 0);
        c->Pen()->SetStyle(psSolid);
        const TRect& b = o.Body;
        c->Arc(b.Left, b.Top, b.Right, b.Bottom, o.Nose[2].X, o.Nose[2].Y, o.Nose[0].X, o.Nose[0].Y);
        c->MoveTo(o.Nose[0].X, o.Nose[0].Y);
        c->LineTo(o.Nose[1].X, o.Nose[1].Y);
        c->LineTo(o.Nose[2].X, o.Nose[2].Y);
    } else {
        DrawOutline(c, o, 0, 0);
        if (!o.Nose.empty()) {
            // The box's border across the nose's foot goes.
            c->Pen()->SetColor(s->Color());
            // This line runs in the body colour from one pixel past the first foot to the second,
            // painting over the box's border there so the nose opens into the body.
            c->MoveTo(o.Nose[0].X + 1, o.Nose[0].Y);
            c->LineTo(o.Nose[2].X, o.Nose[2].Y);
        }
    }
    TPoint shift;
    switch (s->Style()) {
    case hsRect: shift = {3, 3}; break;
    case hsRoundRect: shift = {5, 5}; break;
    case hsNoseRect:
    case hsNoseRoundRect: shift = NoseTextShift(Position); break;
    case hsEllipse:
    case hsNoseEllipse:
        // Centred in the ellipse.
        shift = {o.Body.Left + (o.Body.Width() - TextRect.Width()) / 2,
                 o.Body.Top + (o.Body.Height() - TextRect.Height()) / 2};
        break;
    }
    // Moves TextRect's top-left onto shift and keeps its size; ActivateHint keeps the result as
    // textRect_.
    OffsetRect(TextRect, shift.X - TextRect.Left, shift.Y - TextRect.Top);
    c->Brush()->SetColor(s->Color());
    DrawText(c, Caption(), s->Font3D(), TextRect);
}

void TVWKShapeHintWindow::DrawText(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Font3D, const TRect& Rect)
{
    TVWKCustomShapeHint* s = Settings();
    Canvas->SetFont(s->Font());
    // The caption is drawn enabled or disabled, following the window itself.
    const TVWKDrawTextStyles state = Enabled() ? TVWKDrawTextStyles{dtEnabled} : TVWKDrawTextStyles{dtDisabled};
    VWKDrawTextExt(Canvas, Text, Font3D, Rect, DT_WORDBREAK | DT_NOPREFIX, state, nullptr);
}

void TVWKShapeHintWindow::Paint()
{
    // The picture holds this window's drawing only when there are settings; with none, or before
    // the first activation, the base class paints.
    if (Settings() && !picture_->Empty()) {
        Canvas()->Draw(0, 0, picture_.get());
        return;
    }
    THintWindow::Paint();
}

void TVWKShapeHintWindow::Close()
{
    if (MouseCapture())
        SetMouseCapture(false);
    // Showing is read before the handle goes, since afterwards the window no longer shows; only a
    // hint that was on screen reports its closing.
    const bool shown = Showing();
    THintWindow::ReleaseHandle();
    if (shown && own_)
        own_->OnCloseHintWindow(own_);
}

void TVWKShapeHintWindow::ReleaseHandle()
{
    // An explicit window closes through Close, so its own settings are told; the other windows
    // report to ShapeHintControl.
    if (explicit_) {
        Close();
        return;
    }
    const bool shown = Showing();
    THintWindow::ReleaseHandle();
    if (shown && ShapeHintControl)
        ShapeHintControl->OnCloseHintWindow(ShapeHintControl);
}

void TVWKShapeHintWindow::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_ERASEBKGND) {
        // Reporting the background as erased skips the erase step; Paint draws the window itself.
        Message.Result = 1;
        return;
    }
    // Only an explicit message hint's setting counts here; the global settings never close the
    // window from Dispatch.
    auto* message = dynamic_cast<TVWKMessageHint*>(explicit_ ? own_ : nullptr);
    if (message && message->SetCapture() && Showing() && ClosesMessage(Message.Msg)) {
        Close();
        return;
    }
    THintWindow::Dispatch(Message);
}

} // namespace widgets
