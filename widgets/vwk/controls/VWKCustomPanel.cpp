/*
 * Implements the container panel. The constructor sets the container control style and the face
 * colour. The background methods give children their part of the parent chain's background:
 * BackDrawArea maps the client origin through BackMapPoint and copies either directly or through
 * the bitmap effect. Size messages drop the effect's buffer, and move messages refresh the
 * background.
 */
#include "widgets/vwk/controls/VWKCustomPanel.h"

#include "platform/gdi/Bitmap.h"
#include "platform/win/MessageIds.h"

namespace widgets {

using namespace platform;

TVWKCustomPanel::TVWKCustomPanel(TComponent* AOwner) : TVWKCustomControl(AOwner)
{
    SetControlStyle(
        TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
    SetColor(clBtnFace);
}

TBitmap* TVWKCustomPanel::BackBitmap()
{
    TBitmap* b = TVWKCustomControl::BackBitmap();
    if (b && GetBackFX()->Enabled())
        b->SetPixelFormat(pf24bit);
    return b;
}

TPoint TVWKCustomPanel::BackMapPoint(const TPoint& P)
{
    // Without a background bitmap the point is returned unchanged.
    if (!BackBitmap())
        return P;
    const TPoint p = VWKBackMapPoint(this, P);
    // The border is treated as equal on both sides: a panel 104 wide with a client width of 100
    // adds 2 to X.
    return {p.X + (Width() - ClientWidth()) / 2, p.Y + (Height() - ClientHeight()) / 2};
}

bool TVWKCustomPanel::BackDrawArea(TCanvas* Canvas, const TRect& Dest, const TPoint& Src, WORD)
{
    if (InLoadingState())
        return false;
    TBitmap* back = BackBitmap();
    if (!back)
        return false;
    const TPoint at = BackMapPoint(TPoint{0, 0});
    const TRect area = Bounds(at.X, at.Y, ClientWidth(), ClientHeight());
    TRect s = Dest;
    // s is Dest shifted by Src and by the client area's place in the background: Dest (0,0,10,10),
    // Src (5,0) and the area at (20,30) give (25,30,35,40).
    OffsetRect(s, Src.X + area.Left, Src.Y + area.Top);
    TVWKBitmapEffectObject* fx = GetBackFX();
    if (fx->Enabled() && !PassBackFX()) {
        // The effect's result starts at the client area, so the area offset is taken back out; the
        // example's s becomes (5,0,15,10).
        OffsetRect(s, -area.Left, -area.Top);
        // The effect works on the panel's whole area (or replays its buffer
        // of it); the part is then cut from the result.
        TBitmap tmp;
        tmp.SetPixelFormat(pf24bit);
        tmp.SetSize(area.Width() + 2, area.Height() + 2);
        back->SetPixelFormat(pf24bit);
        fx->DrawCutRect2(back, area, Rect(0, 0, area.Width(), area.Height()), &tmp);
        Canvas->CopyRect(Dest, tmp.Canvas(), s);
        return true;
    }
    Canvas->CopyRect(Dest, back->Canvas(), s);
    return true;
}

void TVWKCustomPanel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SIZE:
        TVWKCustomControl::Dispatch(Message);
        // The effect's buffered image was made for the old size.
        GetBackFX()->DestroyBuffer();
        return;
    case WM_MOVE:
        TVWKCustomControl::Dispatch(Message);
        if (CheckOptimized())
            BackUpdate();
        return;
    default: TVWKCustomControl::Dispatch(Message);
    }
}

} // namespace widgets
