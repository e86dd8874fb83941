/*
 * Draws frames, bevels, shadows and button faces on canvases, most of them shrinking the rectangle
 * passed in to the area left inside. Some frames are painted with pens, brushes and polygons in
 * given colours (3-D bevel, shadow); others map a border style onto DrawEdge calls with BF_ADJUST.
 * The button face picks a face kind from the style, paints the background, an outline for focused
 * or default buttons, the kind's edges and a focus rectangle, then sets Rect to the content area,
 * moved when pressed. The office styles are drawn by the Ext variant instead.
 */
#include "widgets/vwk/graphics/VwkutilsFrames.h"

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/Shapes.h"
#include "widgets/vwk/base/VwkclassApplication.h"

namespace widgets {

using namespace platform;

namespace {

// The four states drawn pushed in; all others draw raised.
bool Pressed(TVWKButtonState s)
{
    return s == bsOptionSet || s == bsDown || s == bsDropDownOpen || s == bsDisabledDown;
}

void Deflate(TRect& r, int n)
{
    InflateRect(r, -n, -n);
}

// r is passed by reference, so calls with BF_ADJUST shrink the caller's rectangle by the edge
// drawn.
void Edge(TCanvas* c, TRect& r, unsigned edge, unsigned flags)
{
    DrawEdge(c->Handle(), r, edge, flags);
}

void SetPen(TCanvas* c, TColor color)
{
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(color);
}

// Paints the four corner pixels in button face.
void ClearCorners(TCanvas* c, const TRect& r)
{
    for (TPoint p : {TPoint{r.Left, r.Top}, TPoint{r.Left, r.Bottom - 1}, TPoint{r.Right - 1, r.Top},
                     TPoint{r.Right - 1, r.Bottom - 1}})
        c->SetPixel(p.X, p.Y, clBtnFace);
}

// DrawFocusRect draws by XOR; the text colour is black for the call and restored afterwards.
void FocusRect(TCanvas* c, const TRect& r)
{
    c->Brush()->SetStyle(bsSolid);
    HDC dc = c->Handle();
    COLORREF old = SetTextColor(dc, 0);
    DrawFocusRect(dc, r);
    SetTextColor(dc, old);
}

} // namespace

bool VWKDrawFrame3D(TCanvas* Canvas, TRect& Rect, TVWKBevelStyle Style, TColor LightColor, TColor ShadowColor,
                    int Width)
{
    const int w = Width;
    // Returns false without drawing for a nil canvas, zero width, bvNone or bvShadow; on true Rect
    // has been shrunk to the inside.
    if (!Canvas || w == 0 || Style == bvNone || Style == bvShadow)
        return false;
    TColor c1 = 0, c2 = 0; // bottom-right, top-left
    // Lowered styles put the light colour bottom-right and the shadow top-left; raised styles the
    // reverse.
    switch (Style) {
    case bvLowered:
    case bvFrameLowered:
        c1 = LightColor;
        c2 = ShadowColor;
        break;
    case bvRaised:
    case bvFrameRaised:
        c1 = ShadowColor;
        c2 = LightColor;
        break;
    default: // bvNormal: a black band
        break;
    }
    TRect& r = Rect;
    // After w rings Rect shrinks by w+1 per side: 0,0,100,50 with w 2 becomes 3,3,97,47.
    if (Style == bvFrameLowered || Style == bvFrameRaised) {
        // An etched frame: each ring is a c1 frame one pixel in from the
        // top-left over a c2 frame one pixel short at the bottom-right.
        for (int i = 0; i < w; ++i) {
            Canvas->Brush()->SetColor(c1);
            Canvas->FrameRect(platform::Rect(r.Left + i + 1, r.Top + i + 1, r.Right, r.Bottom));
            Canvas->Brush()->SetColor(c2);
            Canvas->FrameRect(platform::Rect(r.Left, r.Top, r.Right - i - 1, r.Bottom - i - 1));
        }
        r = platform::Rect(r.Left + w + 1, r.Top + w + 1, r.Right - w - 1, r.Bottom - w - 1);
        return true;
    }
    r.Bottom -= 1;
    // One pixel wide: two polylines on the last pixel row and column, top-left in c2 and then
    // bottom-right in c1; Rect shrinks by 1 per side, 0,0,100,50 becoming 1,1,99,49.
    if (w == 1) {
        r.Right -= 1;
        SetPen(Canvas, c2);
        Canvas->Polyline({{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}});
        Canvas->Pen()->SetColor(c1);
        Canvas->Polyline({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
        Deflate(r, 1);
    } else {
        // Wider: two filled polygons with a clear pen, the bottom-right band in c1 and then the
        // top-left band in c2, slanted from the outer to the inner corners; Rect shrinks by w per
        // side, w 3 turning 0,0,100,50 into 3,3,97,47.
        TRect in = platform::Rect(r.Left + w, r.Top + w, r.Right - w, r.Bottom - w);
        Canvas->Pen()->SetStyle(psClear);
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(c1);
        Canvas->Polygon({{r.Left, r.Bottom + 1},
                         {in.Left, in.Bottom},
                         {in.Right, in.Bottom},
                         {in.Right, in.Top},
                         {r.Right, r.Top},
                         {r.Right, r.Bottom + 1}});
        Canvas->Brush()->SetColor(c2);
        in.Right -= 1;
        Canvas->Polygon({{r.Left, r.Bottom},
                         {in.Left, in.Bottom},
                         {in.Left, in.Top},
                         {in.Right, in.Top},
                         {r.Right - 1, r.Top},
                         {r.Left, r.Top}});
        Deflate(r, w);
        r.Right -= 1;
    }
    r.Right += 1;
    r.Bottom += 1;
    return true;
}

bool VWKDrawFrameShadow(TCanvas* Canvas, TRect& Rect, TColor FrameColor, TColor ShadowColor, TColor BackColor,
                        std::uint8_t ShadowDepth, std::uint8_t FrameWidth, bool Transparent, std::uint16_t)
{
    // Returns true in every case; a nil canvas draws nothing.
    if (!Canvas)
        return true;
    const int d = ShadowDepth;
    TRect& r = Rect;
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Brush()->SetColor(ShadowColor);
    // Shadow bands d deep down the right edge, starting d below the top, and along the bottom,
    // starting d in from the left; unless Transparent, the two corners they leave out get
    // BackColor.
    Canvas->FillRect(platform::Rect(r.Right - d, r.Top + d, r.Right, r.Bottom));
    Canvas->FillRect(platform::Rect(r.Left + d, r.Bottom - d, r.Right, r.Bottom));
    if (!Transparent) {
        Canvas->Brush()->SetColor(BackColor);
        Canvas->FillRect(platform::Rect(r.Right - d, r.Top, r.Right, r.Top + d));
        Canvas->FillRect(platform::Rect(r.Left, r.Bottom - d, r.Left + d, r.Bottom));
    }
    // The frame is FrameWidth one-pixel rings inside the remaining area, each deflating Rect:
    // 0,0,100,50 with depth 4 and width 2 ends as 2,2,94,44.
    r = platform::Rect(r.Left, r.Top, r.Right - d, r.Bottom - d);
    Canvas->Brush()->SetColor(FrameColor);
    for (int i = 0; i < FrameWidth; ++i) {
        Canvas->FrameRect(r);
        Deflate(r, 1);
    }
    Canvas->Pen()->SetWidth(1);
    return true;
}

bool VWKDrawStdFrame(TCanvas* Canvas, TRect& Rect, TVWKBorderStyle Style, std::uint16_t Flags)
{
    if (!Canvas)
        return true;
    // BF_ADJUST is always added, so each call passing F shrinks Rect by its edge; calls passing
    // only their own flags draw without moving Rect unless those flags include BF_ADJUST.
    const unsigned F = Flags | BF_ADJUST;
    TRect& r = Rect;
    switch (Style) {
    case lsNone: break;
    case lsSingle:
        // A soft sunken outer edge on the top-left with the caller's flags, then a raised outer
        // edge bottom-right without BF_ADJUST, so only the first call shrinks Rect.
        Edge(Canvas, r, BDR_SUNKENOUTER, F | BF_SOFT | BF_TOPLEFT);
        Edge(Canvas, r, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        break;
    case lsLowered: Edge(Canvas, r, EDGE_SUNKEN, F | BF_SOFT | BF_RECT); break;
    case lsRaised: Edge(Canvas, r, EDGE_RAISED, F | BF_SOFT | BF_RECT); break;
    case lsRaisedspb:
    case lsRaisedExt:
        Edge(Canvas, r, BDR_RAISEDOUTER, F | BF_SOFT | BF_RECT);
        Edge(Canvas, r, BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT);
        // The Ext style shrinks one more pixel at the top-left; lsLoweredExt below does the same
        // at the bottom-right.
        if (Style == lsRaisedExt) {
            r.Left += 1;
            r.Top += 1;
        }
        break;
    case lsLoweredspb:
        Edge(Canvas, r, BDR_SUNKENOUTER, F | BF_RECT);
        Edge(Canvas, r, BDR_SUNKENINNER, F | BF_TOPLEFT);
        break;
    case lsLoweredExt:
        Edge(Canvas, r, BDR_SUNKENOUTER, F | BF_RECT);
        Edge(Canvas, r, BDR_SUNKENINNER, BF_ADJUST | BF_TOPLEFT);
        r.Right -= 1;
        r.Bottom -= 1;
        break;
    case lsFrameInset: Edge(Canvas, r, EDGE_ETCHED, F | BF_RECT); break;
    case lsFrameOffset:
        Edge(Canvas, r, BDR_RAISEDINNER, F | BF_RECT);
        Edge(Canvas, r, BDR_SUNKENOUTER, F | BF_RECT);
        break;
    // The outer edge only on the bottom-right, then the top-left moved in by hand before the inner
    // edge goes all round.
    case lsWindowBorder:
        Edge(Canvas, r, BDR_RAISEDOUTER, F | BF_BOTTOMRIGHT);
        r.Left += 1;
        r.Top += 1;
        Edge(Canvas, r, BDR_RAISEDINNER, F | BF_RECT);
        break;
    case lsSingleRaised: Edge(Canvas, r, BDR_RAISEDINNER, F | BF_RECT); break;
    case lsSingleLowered: Edge(Canvas, r, BDR_SUNKENOUTER, F | BF_RECT); break;
    // The same edge twice; BF_ADJUST puts the second inside the first.
    case lsDoubleRaised:
        Edge(Canvas, r, BDR_RAISEDINNER, F | BF_RECT);
        Edge(Canvas, r, BDR_RAISEDINNER, F | BF_RECT);
        break;
    case lsDoubleLowered:
        Edge(Canvas, r, BDR_SUNKENOUTER, F | BF_RECT);
        Edge(Canvas, r, BDR_SUNKENOUTER, F | BF_RECT);
        break;
    }
    return true;
}

// Returns 0 for lsNone, 1 for the single styles and 2 for every other style.
int VWKDrawStdFrameExt(TVWKBorderStyle Style)
{
    switch (Style) {
    case lsNone: return 0;
    case lsSingle:
    case lsSingleRaised:
    case lsSingleLowered: return 1;
    default: return 2;
    }
}

// Uses the pen's current width and style; the right and bottom lines lie on the last pixel column
// and row.
void VWKDrawBorder(TCanvas* Canvas, const TRect& Rect, TColor TopLeftColor, TColor BottomRightColor)
{
    if (!Canvas)
        return;
    const TRect& r = Rect;
    Canvas->Pen()->SetColor(TopLeftColor);
    Canvas->MoveTo(r.Left, r.Bottom - 1);
    Canvas->LineTo(r.Left, r.Top);
    Canvas->LineTo(r.Right - 1, r.Top);
    Canvas->Pen()->SetColor(BottomRightColor);
    Canvas->LineTo(r.Right - 1, r.Bottom - 1);
    Canvas->LineTo(r.Left, r.Bottom - 1);
}

void VWKDrawTriangle(TCanvas* Canvas, int X, int Y, int Size, TColor Color, bool PointingDown, bool Enabled)
{
    const int n = Size;
    // Sizes outside 2..15 draw nothing.
    if (!Canvas || n < 2 || n > 15)
        return;
    // Disabled first draws an enabled copy in clHighlightText one pixel down and right, then the
    // grey triangle over it.
    if (!Enabled)
        VWKDrawTriangle(Canvas, X + 1, Y + 1, n, clHighlightText, PointingDown, true);
    SetPen(Canvas, Enabled ? Color : clGrayText);
    // Pointing down: n-1 rows narrowing by a pixel each side, then the tip; n 4 gives rows 7, 5
    // and 3 pixels wide and a tip at (X+3, Y+3).
    if (PointingDown) {
        for (int i = 0; i <= n - 2; ++i) {
            Canvas->MoveTo(X + i, Y + i);
            Canvas->LineTo(X + 2 * n - i - 1, Y + i);
        }
        Canvas->SetPixel(X + n - 1, Y + n - 1, Enabled ? Color : clGrayText);
    } else {
        // Pointing up: n rows around X+n/2, row i spanning 2i+1 pixels; n 4 gives widths 1, 3, 5
        // and 7.
        const int c = X + n / 2;
        for (int i = 0; i <= n - 1; ++i) {
            Canvas->MoveTo(c - i, Y + i);
            Canvas->LineTo(c + i + 1, Y + i);
        }
    }
}

// The styles that get face kind 4 in VWKDrawBtnFace.
bool VWKDrawBtnIsFlat(TVWKUserButtonStyle Style)
{
    switch (Style) {
    case ubsDelphiFlat:
    case ubsFlat:
    case ubsFlatUnColored:
    case ubsNavigator:
    case ubsExplorer:
    case ubsExplorerColored: return true;
    default: return false;
    }
}

bool VWKDrawBtnFace(TCanvas* Canvas, bool Hot, TRect& Rect, TVWKUserButtonStyle Style, TVWKButtonState State,
                    std::uint16_t Options, TColor Color)
{
    if (!Canvas)
        return true;
    TRect& r = Rect;
    // The face kind of the style; 0 draws no frame (the office styles).
    int k = 0;
    // Kinds: 1 Win31, 2 or 3 Win40 by bfoWin40Raised, 5 Delphi, 4 flat, 10 integrated and combo,
    // 14 Win40Ext; any other style keeps 0.
    if (Style == ubsWin31)
        k = 1;
    else if (Style == ubsWin40)
        k = (Options & bfoWin40Raised) ? 2 : 3;
    else if (Style == ubsDelphi)
        k = 5;
    else if (VWKDrawBtnIsFlat(Style))
        k = 4;
    else if (Style == ubsIntegrated || Style == ubsCombo)
        k = 10;
    else if (Style == ubsWin40Ext)
        k = 14;
    const bool explorer = Style == ubsExplorer || Style == ubsExplorerColored;

    // Background; the explorer styles stay transparent.
    const bool D = Pressed(State);
    if (!explorer) {
        Canvas->Brush()->SetStyle(bsSolid);
        // Option-set buttons fill with the application's brush bitmap of Color, except flat ones
        // while hot; the bitmap is taken off the brush afterwards so later fills use the plain
        // colour.
        if (State == bsOptionSet && !(k == 4 && Hot))
            Canvas->Brush()->SetBitmap(VWKApplication->GetBrushBitmap(Color));
        else
            Canvas->Brush()->SetColor(Color);
        Canvas->FillRect(r);
        Canvas->Brush()->SetBitmap(nullptr);
        Canvas->Brush()->SetColor(Color);
    }

    // Focused or default buttons that are not pressed get a one-pixel window-frame outline and the
    // face shrinks by 1; Win31 clears its corners here and drops the bit so case 1 does not clear
    // the inner corners.
    if (!D && (Options & (bfoFocused | bfoDefault))) {
        SetPen(Canvas, clWindowFrame);
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Rectangle(r);
        if (Style == ubsWin31 && (Options & bfoClearCorners)) {
            ClearCorners(Canvas, r);
            Options &= std::uint16_t(~bfoClearCorners);
        }
        Deflate(r, 1);
    }
    // S keeps the face inside any outline; the focus rectangle and the final content area are
    // measured from it, not from r.
    TRect S = r;

    switch (k) {
    // Win31: the two outer edges are drawn on copies so r does not move, then r shrinks by 1 and
    // gets a sunken inner top-left when pressed or two raised inner rings when not; S moves in by
    // 1 too.
    case 1: {
        TRect e = r;
        Edge(Canvas, e, BDR_SUNKENOUTER, BF_SOFT | BF_TOPLEFT);
        e = r;
        Edge(Canvas, e, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        if (Options & bfoClearCorners)
            ClearCorners(Canvas, r);
        Deflate(r, 1);
        if (D) {
            TRect i = r;
            Edge(Canvas, i, BDR_SUNKENINNER, BF_TOPLEFT);
        } else {
            Edge(Canvas, r, BDR_RAISEDINNER, BF_ADJUST | BF_RECT);
            Edge(Canvas, r, BDR_RAISEDINNER, BF_ADJUST | BF_RECT);
        }
        Deflate(S, 1);
        break;
    }
    case 2:
        if (!D)
            VWKDrawStdFrame(Canvas, r, lsRaisedspb, BF_RECT);
        else if (Options & bfoWin40Sunken)
            Edge(Canvas, r, EDGE_SUNKEN, BF_RECT);
        else
            VWKDrawStdFrame(Canvas, r, lsLowered, BF_RECT);
        break;
    // Pressed Win40: a black and then a grey one-pixel rectangle, r restored to its outer size
    // afterwards.
    case 3:
        if (D) {
            SetPen(Canvas, clBlack);
            Canvas->Rectangle(r);
            Deflate(r, 1);
            Canvas->Pen()->SetColor(clGray);
            Canvas->Rectangle(r);
            InflateRect(r, 1, 1);
            Canvas->Pen()->SetColor(clBlack);
        } else if (Options & bfoFocused) {
            Edge(Canvas, r, BDR_RAISEDOUTER, BF_SOFT | BF_ADJUST | BF_RECT);
            Edge(Canvas, r, BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT);
        } else {
            VWKDrawStdFrame(Canvas, r, lsRaisedspb, BF_RECT);
        }
        break;
    // Flat: navigator and Delphi-flat get an outline in the current pen when pressed or hot; then
    // a sunken edge when pressed, a raised one when hot, otherwise the face is refilled, except
    // for the explorer styles.
    case 4:
        if ((Style == ubsNavigator || Style == ubsDelphiFlat) && (D || Hot)) {
            Canvas->Rectangle(r);
            Deflate(r, 1);
        }
        if (D) {
            Edge(Canvas, r, BDR_SUNKENOUTER, BF_ADJUST | BF_RECT);
        } else if (Hot) {
            Edge(Canvas, r, BDR_RAISEDINNER, BF_ADJUST | BF_RECT);
        } else if (!explorer) {
            Canvas->Brush()->SetStyle(bsSolid);
            Canvas->Brush()->SetColor(Color);
            Canvas->FillRect(r);
        }
        break;
    case 5:
        SetPen(Canvas, clBlack);
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Rectangle(r);
        if (D) {
            Canvas->Pen()->SetColor(clGray);
            Canvas->MoveTo(r.Left + 1, r.Top + 1);
            Canvas->LineTo(r.Right - 1, r.Top + 1);
            Canvas->MoveTo(r.Left + 1, r.Top + 1);
            Canvas->LineTo(r.Left + 1, r.Bottom - 1);
        } else {
            Deflate(r, 1);
            Edge(Canvas, r, BDR_RAISEDINNER, BF_ADJUST | BF_RECT);
            InflateRect(r, 1, 1);
        }
        break;
    // Integrated and combo: a grey rectangle when pressed; otherwise a black rectangle whose top
    // and left are redrawn in button face, a white inner rectangle and a grey inner right and
    // bottom edge.
    case 10:
        if (D) {
            SetPen(Canvas, clGray);
            Canvas->Rectangle(r);
        } else {
            SetPen(Canvas, clBlack);
            Canvas->Rectangle(r);
            Canvas->Pen()->SetColor(clBtnFace);
            Canvas->MoveTo(r.Right - 2, r.Top);
            Canvas->LineTo(r.Left, r.Top);
            Canvas->LineTo(r.Left, r.Bottom - 1);
            Canvas->Pen()->SetColor(clWhite);
            Canvas->Rectangle(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
            Canvas->Pen()->SetColor(clGray);
            Canvas->MoveTo(r.Right - 2, r.Top + 1);
            Canvas->LineTo(r.Right - 2, r.Bottom - 2);
            Canvas->LineTo(r.Left, r.Bottom - 2);
        }
        break;
    case 14:
        if (D)
            Edge(Canvas, r, EDGE_SUNKEN, BF_RECT);
        else if (Hot)
            VWKDrawStdFrame(Canvas, r, lsRaisedspb, BF_RECT);
        else
            Edge(Canvas, r, BDR_RAISEDINNER, BF_ADJUST | BF_RECT);
        break;
    default: break;
    }

    // The focus rectangle sits 3 pixels inside S, 4 when pressed.
    if (Options & bfoFocused) {
        TRect f = S;
        Deflate(f, D ? 4 : 3);
        FocusRect(Canvas, f);
    }
    // Rect ends as S shrunk by 3 and moved (1, 1) when pressed: S 0,0,80,24 pressed gives
    // 4,4,78,22. Returns true in every case.
    r = S;
    Deflate(r, 3);
    if (D)
        OffsetRect(r, 1, 1);
    return true;
}

bool VWKDrawBtnFaceExt(platform::TWinControl*, TCanvas* Canvas, bool Hot, TRect& Rect, TVWKUserButtonStyle Style,
                       TVWKButtonState State, std::uint16_t Options, TColor Color, unsigned)
{
    // Only ubsOffice and ubsOfficeTransp are drawn here; other styles go to VWKDrawBtnFace and
    // return its result.
    if (Style != ubsOffice && Style != ubsOfficeTransp)
        return VWKDrawBtnFace(Canvas, Hot, Rect, Style, State, Options, Color);
    if (!Canvas)
        return false;
    TRect& r = Rect;
    const bool D = Pressed(State);
    // Pressed takes one fixed fill; hot (the argument or bfoHot) overrides it with another, or a
    // third when option-set. A fill other than Color gets a rectangle with a fixed outline colour;
    // at rest ubsOffice fills with Color and ubsOfficeTransp paints nothing.
    TColor fill = Color;
    if (D)
        fill = TColor(0xF7DFD6);
    if (Hot || (Options & bfoHot))
        fill = State == bsOptionSet ? TColor(0xE0A88D) : TColor(0xEFD3C6);
    if (fill != Color) {
        SetPen(Canvas, TColor(0xC66931));
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(fill);
        Canvas->Rectangle(r);
    } else if (Style == ubsOffice) {
        SetPen(Canvas, Color);
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(Color);
        Canvas->Rectangle(r);
    }
    // The content is 3 pixels in, moved (1, 1) when pressed; this path returns false whether or
    // not it draws.
    Deflate(r, 3);
    if (Options & bfoFocused)
        FocusRect(Canvas, r);
    if (D)
        OffsetRect(r, 1, 1);
    return false;
}

// Only a single border has width: 2 for 3-D controls without themes, otherwise 1; any other border
// style gives 0.
int VWKGetCtrlBorderWidth(bool Ctl3D, platform::TFormBorderStyle BorderStyle, bool Themed)
{
    if (BorderStyle != platform::bsSingle)
        return 0;
    return Ctl3D && !Themed ? 2 : 1;
}

} // namespace widgets
