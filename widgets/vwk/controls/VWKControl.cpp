/*
 * Implements the root of the window-less controls. SetBounds compares the old and new rectangles
 * and raises OnBoundsChange. Dispatch routes theme messages to DoThemeChanged, and mouse enter and
 * leave messages to MouseEnter and MouseExit. GetChange is the single repaint path for owned
 * settings and stays silent inside a BeginUpdate/EndUpdate batch or while loading. EndUpdate(true)
 * makes up for the suppressed repaint once the counter returns to zero. The background queries
 * hand this control to the VWKBack* helpers.
 */
#include "widgets/vwk/controls/VWKControl.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/controls/ControlCanvas.h"
#include "platform/gdi/Bitmap.h"
#include "platform/rtl/ScopeGuards.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

TVWKControl::TVWKControl(TComponent* AOwner) : TGraphicControl(AOwner) {}

TVWKControl::~TVWKControl()
{
    BeforeDestruction();
}

void TVWKControl::SetCtlXP(bool Value)
{
    // Changing CtlXP leads to DoThemeChanged, which repaints only when ControlSupportsXP is true;
    // that is false at this level, so only a descendant that overrides it sees a redraw.
    SetNotifying(ctlXP_, Value, [this] { DoThemeChanged(); });
}

bool TVWKControl::UseXP()
{
    // All four conditions must hold. A null VWKApplication makes the answer false before it is
    // dereferenced.
    return ControlSupportsXP() && VWKApplication && VWKApplication->GetUseXPThemes() && ctlXP_;
}

void TVWKControl::DoThemeChanged()
{
    if (ControlSupportsXP())
        Invalidate();
}

void TVWKControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The old rectangle is captured before the base call so the two kinds of change can be told
    // apart. For example, going from (0,0,10,10) to (5,0,20,10) sets both bcPos and bcSize.
    const TRect old = BoundsRect();
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    TVWKBoundsChangeStates state;
    if (Left() != old.Left || Top() != old.Top)
        state << bcPos;
    if (Width() != old.Width() || Height() != old.Height())
        state << bcSize;
    // No event is raised when nothing moved or resized, nor while loading, so bounds streamed in
    // from a form never fire OnBoundsChange.
    if (!state.Empty() && !IsLoading())
        BoundsChange(state);
}

void TVWKControl::BoundsChange(TVWKBoundsChangeStates State)
{
    OnBoundsChange(this, State);
}

void TVWKControl::EndUpdate(bool Notify)
{
    // Only the call that brings the counter to exactly zero with Notify set repaints. With two
    // nested BeginUpdate calls, the first EndUpdate(true) leaves the counter at 1 and does
    // nothing.
    --updateCount_;
    if (updateCount_ == 0 && Notify)
        GetChange(nullptr);
}

bool TVWKControl::InLoadingState() const
{
    const TComponentState s = ComponentState();
    // csDestroying is included so owned objects reporting changes during teardown cause no
    // Invalidate.
    return s.Contains(csLoading) || s.Contains(csReading) || s.Contains(csDestroying);
}

void TVWKControl::GetChange(TObject*)
{
    // Changes made inside an update batch are dropped here; EndUpdate(true) supplies the one
    // repaint afterwards.
    if (IsUpdating() || InLoadingState())
        return;
    Invalidate();
}

void TVWKControl::MouseEnter()
{
    if (GetEnabled())
        OnMouseEnter(this);
}

void TVWKControl::MouseExit()
{
    if (GetEnabled())
        OnMouseExit(this);
}

void TVWKControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_VWKTHEMECHANGED:
    // Both theme messages are consumed here and never reach the base handler.
    case WM_THEMECHANGED: DoThemeChanged(); return;
    case CM_MOUSEENTER:
        // The base handler runs first, then the enter and leave events are raised, except at
        // design time.
        TGraphicControl::Dispatch(Message);
        if (!IsDesigning())
            MouseEnter();
        return;
    case CM_MOUSELEAVE:
        TGraphicControl::Dispatch(Message);
        if (!IsDesigning())
            MouseExit();
        return;
    default: TGraphicControl::Dispatch(Message);
    }
}

void TVWKControl::DrawDashedFrame()
{
    TCanvas* c = Canvas();
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(1);
    c->Pen()->SetStyle(psDash);
    c->Pen()->SetMode(pmCopy);
    // With a clear brush, Rectangle draws only the dashed outline and leaves the face untouched.
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(0, 0, Width(), Height());
}

void TVWKControl::FillControl()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->Pen()->SetStyle(psClear);
    c->FillRect(ClientRect());
}

void TVWKControl::PaintDirect()
{
    auto* canvas = static_cast<TControlCanvas*>(Canvas());
    // The guard releases the window DC on every exit from Paint, including an exception. The
    // canvas is treated as a TControlCanvas here.
    TScopeExit release([canvas] { canvas->FreeWindowDC(); });
    Paint();
}

void TVWKControl::SetOpaque(bool Opaque)
{
    TControlStyle s = ControlStyle();
    if (Opaque)
        s << csOpaque;
    else
        s >> csOpaque;
    SetControlStyle(s);
}

TBitmap* TVWKControl::BackBitmap()
{
    return VWKBackBitmap(this);
}

bool TVWKControl::BackBitmapCheck()
{
    return VWKBackBitmapCheck(this);
}

TPoint TVWKControl::BackMapPoint(const TPoint& P)
{
    // Without a background bitmap the point is returned unchanged.
    return BackBitmapCheck() ? VWKBackMapPoint(this, P) : P;
}

bool TVWKControl::BackDrawArea(TCanvas* Canvas, const TRect& Dest, const TPoint& Src, WORD)
{
    // When there is no bitmap nothing is copied, yet the result is still true.
    if (TBitmap* back = BackBitmap()) {
        const TPoint at = BackMapPoint(Src);
        // The source rectangle starts at the mapped point and has Dest's size, so the copy is
        // one-to-one.
        Canvas->CopyRect(Dest, back->Canvas(), Bounds(at.X, at.Y, Dest.Width(), Dest.Height()));
    }
    return true;
}

void PublishControlRoot(platform::TPublisher<TVWKControl>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    for (const char* n : names) {
        // Names are matched case-insensitively. Any name not listed here goes to
        // UnknownInheritedProperty. CtlXP is published with a default of true.
        if (SameText(n, "About"))
            p.Str(
                n, [](TVWKControl* c) { return c->About; }, [](TVWKControl* c, const AnsiString& v) { c->About = v; });
        else if (SameText(n, "CtlXP"))
            p.Bool(
                n, &TVWKControl::CtlXP, [](TVWKControl* c, bool v) { c->SetCtlXP(v); }, true);
        else if (SameText(n, "OnMouseEnter"))
            p.Event(n, &TVWKControl::OnMouseEnter);
        else if (SameText(n, "OnMouseExit"))
            p.Event(n, &TVWKControl::OnMouseExit);
        else
            platform::detail::UnknownInheritedProperty(n);
    }
}

} // namespace widgets
