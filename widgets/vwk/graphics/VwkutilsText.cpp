/*
 * Draws and measures captions whose 3-D look comes from painting the same text several times, each
 * copy shifted and in its own colour. It also lays out a caption beside a glyph and an optional
 * drop-down arrow. LookOf copies a caption's settings into a CaptionLook that every routine reads.
 * VWKDrawTextExt turns the style into a back-to-front list of layers, while the calc routines
 * measure on a borrowed screen context and add the depth the copies take up. For a rotated FX
 * caption the calc routine stores the start point in the caption and the draw routine adds it, so
 * measuring must come before drawing.
 */
#include "widgets/vwk/graphics/VwkutilsText.h"

#include "platform/gdi/DcGuards.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/TextOut.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/graphics/VWKButtonLayout.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VWKGlyphTextLayout.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"
#include "widgets/vwk/graphics/VwkutilsClip.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"
#include "widgets/vwk/support/VwkprocsGeometry.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

// What the routines read of a caption.
struct CaptionLook {
    TVWKThreeDStyle Style = tdNone;
    int L = 0; // light depth
    int S = 0; // shadow depth
    TColor Light = 0;
    TColor Shadow = 0;
    TVWKThreeDOrientation Orientation = toTopLeft;
    // Extra spacing between characters, applied through SetTextCharacterExtra.
    int Tracing = 0;
    TVWKDisabledStyle Disabled = dsAuto;
    // Null when the caption is not an FX caption; Angle, PosX and PosY are then 0.
    TVWKFxCaption* Fx = nullptr; // an FX caption
    int Angle = 0;
    int PosX = 0;
    int PosY = 0;
    // Rotation needs an FX caption with a non-zero angle.
    bool Rotated() const { return Fx && Angle != 0; }
};

CaptionLook LookOf(TVWK3DCaption* c)
{
    CaptionLook k;
    k.Style = c->Style();
    k.L = c->LightDepth();
    k.S = c->ShadowDepth();
    k.Light = c->LightColor();
    k.Shadow = c->ShadowColor();
    k.Orientation = c->Orientation();
    k.Tracing = c->Tracing();
    k.Disabled = c->DisabledStyle();
    // Angle and position exist only on FX captions, so they are read only when the cast succeeds.
    k.Fx = dynamic_cast<TVWKFxCaption*>(c);
    if (k.Fx) {
        k.Angle = k.Fx->Angle();
        k.PosX = k.Fx->PosX();
        k.PosY = k.Fx->PosY();
    }
    return k;
}

// The pixels the copies of a style add to a text's width and height.
int StyleDepth(const CaptionLook& k)
{
    // Depth in pixels: with L 2 and S 3, tdRaised adds 2 and tdRaisedShadow adds 5.
    switch (k.Style) {
    case tdNone: return 0;
    case tdSunken:
    case tdRaised: return k.L;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised: return k.L + k.S;
    default: // tdShadow, tdOutline, tdExtrude, tdExtrudeEnh
        return k.S;
    }
}

// The narrower table of the width and height routines: outline and
// extrusion add nothing.
int StyleDepthNarrow(const CaptionLook& k)
{
    switch (k.Style) {
    case tdOutline:
    case tdExtrude:
    case tdExtrudeEnh: return 0;
    default: return StyleDepth(k);
    }
}

// Margin that keeps a rotated text's copies inside its measured box.
int RotationMargin(const CaptionLook& k)
{
    // Half the depth less one, never below zero: L 4 with tdRaised gives 1, while L 1 gives -1,
    // which is clamped to 0. tdOutline and tdNone get no margin.
    int m = 0;
    switch (k.Style) {
    case tdSunken:
    case tdRaised: m = (k.L >> 1) - 1; break;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised: m = ((k.L + k.S) >> 1) - 1; break;
    case tdShadow:
    case tdExtrude:
    case tdExtrudeEnh: m = (k.S >> 1) - 1; break;
    default: break;
    }
    return m < 0 ? 0 : m;
}

void DrawLine(HDC dc, const AnsiString& text, TRect r, unsigned flags)
{
    DrawTextEx(dc, text, r, flags, nullptr);
}

// One copy of the text: its offset and its colour.
struct Layer {
    int X, Y; // relative to the working rectangle
    TColor Color;
};

class CharExtraScope {
public:
    // An extra of zero touches nothing. Otherwise the spacing is set now and set back to 0, not to
    // any earlier value, on destruction. Copying is forbidden so the reset happens only once.
    CharExtraScope(HDC dc, int extra) : dc_(extra != 0 ? dc : nullptr)
    {
        if (dc_)
            SetTextCharacterExtra(dc_, extra);
    }
    ~CharExtraScope()
    {
        if (dc_)
            SetTextCharacterExtra(dc_, 0);
    }
    CharExtraScope(const CharExtraScope&) = delete;
    CharExtraScope& operator=(const CharExtraScope&) = delete;

private:
    HDC dc_;
};

// A screen context lent to a canvas for measuring.
class MeasureScope {
public:
    // Members are built in declaration order, so the screen context exists before it is lent and
    // the loan ends before the context is released. The font is applied after the canvas holds the
    // screen handle.
    MeasureScope(TCanvas* c, TFont* font) : canvas_(c), lend_(c, screen_.Handle())
    {
        if (font)
            canvas_->SetFont(font);
    }
    HDC Handle() { return canvas_->Handle(); }

private:
    TCanvas* canvas_;
    TScreenDC screen_;
    TCanvasHandleScope lend_;
};

// A context of its own for the measuring routines that take only a font.
class FontDC : public TScreenDC {
public:
    // A separate screen context, so spacing set on it changes no canvas.
    explicit FontDC(TFont* font)
    {
        if (font)
            SelectFont(Handle(), font->GetLogFont());
    }
};

} // namespace

void VWKDrawTextExt(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect, unsigned Flags,
                    TVWKDrawTextStyles Styles, const TRect* ClipRect)
{
    // Nothing is drawn for a null canvas, empty text or an empty rectangle.
    if (!Canvas || Text.empty() || IsRectEmpty(Rect))
        return;
    if (!Caption) {
        DrawLine(Canvas->Handle(), Text, Rect, Flags);
        return;
    }
    const CaptionLook k = LookOf(Caption);
    const bool rotated = k.Rotated();

    std::optional<TVWKClipScope> clip;
    if (Styles.Contains(dtClip))
        clip.emplace(TVWKClipScope::Logical(Canvas->Handle(), ClipRect ? *ClipRect : Rect));

    // Colour of the text and the style actually drawn.
    TVWKThreeDStyle style = k.Style;
    TColor text;
    // The PColor styles draw their text in the brush colour, so the letters show the background
    // over their coloured copies. A disabled caption is grey. With ds3d, or dsAuto plus
    // dt3DDisabled, it is drawn sunken: a light copy L pixels down-right under grey text.
    if (Styles.Contains(dtEnabled) || k.Disabled == dsNone) {
        text =
            (style == tdPColorSunken || style == tdPColorRaised) ? Canvas->Brush()->Color() : Canvas->Font()->Color();
    } else {
        text = clGrayText;
        if ((k.Disabled == dsAuto && Styles.Contains(dt3DDisabled)) || k.Disabled == ds3d)
            style = tdSunken;
    }

    // A rotated caption draws with a font turned by its angle. Setting a
    // colour may give the font a new handle, so the rotation is applied
    // again after each colour.
    TLogFont rotatedFont;
    if (rotated) {
        rotatedFont = Canvas->Font()->GetLogFont();
        // lfEscapement is in tenths of a degree, so an angle of 45 becomes 450.
        rotatedFont.lfEscapement = k.Angle * 10;
        Canvas->Font()->SetLogFont(rotatedFont);
    }
    auto setColor = [&](TColor c) {
        Canvas->Font()->SetColor(c);
        if (rotated && Canvas->Font()->GetLogFont().lfEscapement != rotatedFont.lfEscapement) {
            TLogFont lf = Canvas->Font()->GetLogFont();
            lf.lfEscapement = rotatedFont.lfEscapement;
            Canvas->Font()->SetLogFont(lf);
        }
    };

    TRect W = Rect;
    // For a rotated caption these offsets come from the calc routine; otherwise they are 0.
    if (k.Fx) {
        W.Left += k.PosX;
        W.Top += k.PosY;
    }

    // The spacing applies to every copy and is reset on return.
    CharExtraScope extra(Canvas->Handle(), k.Tracing);

    const int L = k.L, S = k.S;
    // Extrusion: where the copies start and the step from one to the next.
    int stepX = 0, stepY = 0;
    // With S 3 and toBottomRight, W moves by 4 and each step is -1. The copies land 3, 2 and 1
    // pixels down-right of Rect and the text 1 pixel, so the extrusion trails below and to the
    // right. toTopLeft puts the copies at 1, 2, 3 and the text at 3, so it trails above and to the
    // left.
    if (style == tdExtrude || style == tdExtrudeEnh) {
        switch (k.Orientation) {
        case toBottomLeft:
            OffsetRect(W, 0, S + 1);
            stepX = 1;
            stepY = -1;
            break;
        case toBottomRight:
            OffsetRect(W, S + 1, S + 1);
            stepX = -1;
            stepY = -1;
            break;
        case toTopLeft:
            stepX = 1;
            stepY = 1;
            break;
        case toTopRight:
            OffsetRect(W, S + 1, 0);
            stepX = -1;
            stepY = 1;
            break;
        }
    }

    // A clear background stops a later copy from painting a box over an earlier one.
    Canvas->Brush()->SetStyle(bsClear);

    auto drawAt = [&](int x, int y) {
        HDC dc = Canvas->Handle();
        // A rotated copy is placed by its start point alone; Flags and the rectangle's extent play
        // no part.
        if (rotated) {
            ExtTextOut(dc, W.Left + x, W.Top + y, 0, nullptr, Text);
        } else {
            TRect r = W;
            OffsetRect(r, x, y);
            DrawLine(dc, Text, r, Flags);
        }
    };

    // Outline: the text, drawn at half the stroke width, forms a path that is only stroked, S
    // pixels wide, and never filled.
    if (style == tdOutline) {
        setColor(text);
        Canvas->Pen()->SetStyle(psSolid);
        HDC dc = Canvas->Handle();
        BeginPath(dc);
        drawAt(S / 2, S / 2);
        EndPath(dc);
        Canvas->Pen()->SetColor(text);
        Canvas->Pen()->SetWidth(S);
        StrokePath(Canvas->Handle());
        return;
    }

    std::vector<Layer> layers;
    int narrow = 0;
    // Layers are listed back to front; the last one is the text itself.
    switch (style) {
    case tdNone: layers = {{0, 0, text}}; break;
    case tdSunken:
        narrow = L;
        layers = {{L, L, k.Light}, {0, 0, text}};
        break;
    case tdRaised:
        narrow = L;
        layers = {{0, 0, k.Light}, {L, L, text}};
        break;
    case tdSunkenShadow:
    case tdPColorSunken:
        narrow = L + S;
        layers = {{0, 0, k.Shadow}, {L + S, L + S, k.Light}, {S, S, text}};
        break;
    case tdRaisedShadow:
    case tdPColorRaised:
        narrow = L + S;
        layers = {{L + S, L + S, k.Shadow}, {0, 0, k.Light}, {L, L, text}};
        break;
    case tdShadow:
        narrow = S;
        layers = {{S, S, k.Shadow}, {0, 0, text}};
        break;
    case tdExtrude:
    case tdExtrudeEnh:
        for (int i = 0; i < S; ++i) {
            // For tdExtrudeEnh the first copy gets the colour closest to Light and the last one
            // gets Shadow. With S 4 the copies lie 3/4, 1/2, 1/4 and 0 of the way from Shadow to
            // Light.
            TColor c = style == tdExtrude ? k.Shadow : VWKGradientGetColor(k.Shadow, k.Light, S - 1 - i, S);
            layers.push_back({(i + 1) * stepX, (i + 1) * stepY, c});
        }
        layers.push_back({S * stepX, S * stepY, text});
        break;
    case tdOutline: break;
    }
    // Narrowing by the depth means a copy moved right by that much still ends at the original
    // right edge.
    W.Right -= narrow;
    for (const Layer& l : layers) {
        setColor(l.Color);
        drawAt(l.X, l.Y);
    }
}

void VWKDrawText(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect,
                 std::uint16_t Flags)
{
    // Always drawn as enabled and without a clip rectangle.
    VWKDrawTextExt(Canvas, Text, Caption, Rect, Flags, TVWKDrawTextStyles{dtEnabled}, nullptr);
}

void VWKDrawTextCalcExt(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, TRect& Rect, TFont* Font,
                        bool WordBreak, bool ShowAccelChar, int Extra, unsigned Flags)
{
    if (!Canvas)
        return;
    // Measures on a screen context lent to Canvas, with Font applied first when one is given.
    MeasureScope scope(Canvas, Font);
    const CaptionLook k = Caption ? LookOf(Caption) : CaptionLook{};
    if (Caption && k.Rotated()) {
        CharExtraScope extra(scope.Handle(), k.Tracing);
        const int w = Canvas->TextWidth(Text), h = Canvas->TextHeight(Text);
        Rect = platform::Rect(0, 0, w, h);
        Rect.Right += StyleDepth(k);
        Rect.Bottom += StyleDepth(k);
        // The box of the unrotated text plus its depth goes through VWKCalcRotRect with the angle.
        VWKCalcRotRect(Rect, k.Angle);
        const double a = k.Angle * std::numbers::pi / 180.0;
        const double s = std::sin(a), c = std::cos(a);
        const int m = RotationMargin(k);
        const int cx = Rect.Left + (Rect.Right - Rect.Left) / 2, cy = Rect.Top + (Rect.Bottom - Rect.Top) / 2;
        const int w2 = w / 2, h2 = h / 2;
        // The start point is the text's top-left corner turned about the box centre. With w 100, h
        // 20 and angle 90 (s 1, c 0), it lies 10 left of and 50 below the centre, then moves up
        // and left by the margin.
        const long px = std::lrint(cx - w2 * c - h2 * s) - m;
        const long py = std::lrint(cy + w2 * s - h2 * c) - m;
        // Stored in the caption as 16-bit values, for VWKDrawTextExt to add to its rectangle's
        // top-left.
        k.Fx->SetPos(0, std::uint16_t(px));
        k.Fx->SetPos(1, std::uint16_t(py));
    } else {
        // A caption that is not rotated draws at no extra offset.
        if (k.Fx)
            k.Fx->SetPosXY(0, 0);
        // DT_CALCRECT makes DrawTextEx only measure and write the text's size into Rect.
        Flags |= DT_CALCRECT | DT_EXPANDTABS;
        if (WordBreak)
            Flags |= DT_WORDBREAK;
        // When prefixes are shown, a lone "&" has no visible character, so like empty text it is
        // measured as a space and one line is still counted.
        if (!ShowAccelChar)
            Flags |= DT_NOPREFIX;
        // An empty caption still measures one line.
        const AnsiString text = Text.empty() || (ShowAccelChar && Text == "&") ? AnsiString(" ") : Text;
        CharExtraScope extra(scope.Handle(), Caption ? k.Tracing : 0);
        DrawTextEx(scope.Handle(), text, Rect, Flags, nullptr);
        if (Caption) {
            Rect.Right += StyleDepth(k);
            Rect.Bottom += StyleDepth(k);
        }
    }
    // A margin of Extra + 1 on each side: Extra 0 widens and heightens by 2.
    Rect.Right += 2 * (Extra + 1);
    Rect.Bottom += 2 * (Extra + 1);
}

void VWKDrawTextCalc(const AnsiString& Text, TVWK3DCaption* Caption, TRect& Rect, TFont* Font, bool WordBreak,
                     bool ShowAccelChar, int Extra, unsigned Flags)
{
    // A fresh canvas, used only to carry the lent screen context.
    TCanvas canvas;
    VWKDrawTextCalcExt(&canvas, Text, Caption, Rect, Font, WordBreak, ShowAccelChar, Extra, Flags);
}

TRect VWKAlignRect(TVWKAlignment Alignment, const TRect& Inner, const TRect& Outer)
{
    const int w = Inner.Right - Inner.Left, h = Inner.Bottom - Inner.Top;
    const int W = Outer.Right - Outer.Left, H = Outer.Bottom - Outer.Top;
    // The alignment ordinal reads as a 3-by-3 grid, row by row. Value 4 is the middle cell, so a
    // 20x10 box inside a 100x50 one moves by (40, 20). Only Inner's size counts, not its position.
    const int row = int(Alignment) / 3, col = int(Alignment) % 3;
    const int dy = row == 0 ? 0 : row == 1 ? (H - h) / 2 : H - h;
    const int dx = col == 0 ? 0 : col == 1 ? (W - w) / 2 : W - w;
    return platform::Rect(Outer.Left + dx, Outer.Top + dy, Outer.Left + dx + w, Outer.Top + dy + h);
}

TRect VWKAlignTextRect(TVWKAlignment Alignment, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect,
                       TFont* Font, bool WordBreak, bool ShowAccelChar, unsigned Flags)
{
    TRect m = Rect;
    // Measured one pixel narrower than Rect.
    m.Right -= 1;
    VWKDrawTextCalc(Text, Caption, m, Font, WordBreak, ShowAccelChar, 0, Flags);
    return VWKAlignRect(Alignment, m, Rect);
}

TVWKGlyphTextRects VWKDrawTextAndGlyphExt(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption,
                                          const TRect& Rect, TCanvas* GlyphCanvas, TRect& GlyphSource,
                                          TCanvas* MaskCanvas, TColor TransparentColor, TVWKGlyphTextLayout* Layout,
                                          bool WordBreak, bool ShowAccelChar, bool TransparentGlyph,
                                          TVWKDrawTextStyles Styles, unsigned Flags)
{
    TVWKGlyphTextRects out;
    // Without a canvas or a layout the result is all empty and GlyphSource stays as given.
    if (!Canvas || !Layout)
        return out;
    const TRect R = Rect;
    TRect F = R;
    bool focusChosen = false;

    // A ghost glyph reserves its room even with no canvas to draw from.
    const bool hasGlyph = !IsRectEmpty(GlyphSource) && (GlyphCanvas || Styles.Contains(dtGhostGlyph));
    const bool hasText = !Text.empty();
    // Spacing applies only when text and glyph are both present, or both absent, so a lone text or
    // glyph gets no gap.
    const int sp = hasText == hasGlyph ? Layout->Spacing() : 0;

    TRect G = hasGlyph ? platform::Rect(0, 0, GlyphSource.Width(), GlyphSource.Height()) : TRect{};
    TRect T{};
    if (hasText) {
        // The wrapping width is what Rect leaves after the spacing and the glyph; the height of 0
        // is filled in by the measurement.
        T = platform::Rect(0, 0, std::abs(std::abs(R.Right - R.Left) - sp - G.Right), 0);
        VWKDrawTextCalc(Text, Caption, T, Canvas->Font(), WordBreak, ShowAccelChar, 0, Flags);
    }

    // A drop-down arrow beside the text or the glyph.
    auto* button = dynamic_cast<TVWKButtonLayout*>(Layout);
    const bool arrow = button && button->Arrow();
    const int arrowSize = arrow ? button->ArrowSize() : 0;
    // The same width as the triangle VWKDrawTriangle draws for this size.
    const int aw = 2 * arrowSize - 1;
    const int indent = arrow ? button->ArrowIndent() : 0;
    const TVWKArrowPosition ap = arrow ? button->ArrowPosition() : apRightText;
    // Arrow room widens the text or the glyph it sits beside, so it counts in the block size and
    // the alignment.
    if (arrow) {
        if (ap == apRightText || ap == apLeftText)
            T.Right += aw + indent;
        else
            G.Right += aw + indent;
    }

    const bool calculating = Styles.Contains(dtCalculate);
    // Calculating forces the union focus rectangle, so the result covers both text and glyph.
    if (calculating)
        Styles << dtRectGlyphText;

    // The block of text and glyph, and their places in it.
    const TVWKTextArrange arrange = Layout->AlignText2Glyph();
    TRect B;
    int dT = 0, dG = 0;
    const bool sideBySide = arrange == taLeft || arrange == taLeftTop || arrange == taRight || arrange == taRightTop;
    if (sideBySide) {
        // The shorter of the two is centred on the taller: text 20 high beside a glyph 16 high
        // gives h 20 and dG 2.
        const int h = std::max(T.Bottom, G.Bottom);
        if (h > T.Bottom)
            dT = (h - T.Bottom) / 2;
        else
            dG = (h - G.Bottom) / 2;
        B = platform::Rect(0, 0, T.Right + sp + G.Right, h);
    } else {
        const int w = std::max(T.Right, G.Right);
        if (w > T.Right)
            dT = (w - T.Right) / 2;
        else
            dG = (w - G.Right) / 2;
        B = platform::Rect(0, 0, w, T.Bottom + sp + G.Bottom);
    }
    // By the offsets: taLeft and taLeftTop put the text left of the glyph, taRight and taRightTop
    // put the glyph first, taTop and taTopLeft put the text above, and taBottom and taBottomLeft
    // put the glyph above.
    switch (arrange) {
    case taLeft:
        OffsetRect(G, T.Right + sp, dG);
        OffsetRect(T, 0, dT);
        break;
    case taLeftTop:
        OffsetRect(G, T.Right + sp, 0);
        OffsetRect(T, 0, dT);
        break;
    case taRight:
        OffsetRect(T, G.Right + sp, dT);
        OffsetRect(G, 0, dG);
        break;
    case taRightTop:
        OffsetRect(T, G.Right + sp, dT);
        OffsetRect(G, 0, 1);
        break;
    case taTop:
        OffsetRect(G, dG, T.Bottom + sp);
        OffsetRect(T, dT, 0);
        break;
    case taTopLeft:
        OffsetRect(G, 0, T.Bottom + sp);
        OffsetRect(T, dT, 0);
        break;
    case taBottom:
        OffsetRect(T, dT, G.Bottom + sp);
        OffsetRect(G, dG, 0);
        break;
    case taBottomLeft: OffsetRect(T, dT, G.Bottom + sp); break;
    }

    const TVWKAlignment alignment = Layout->Alignment();
    if (Styles.Contains(dtAutoSize)) {
        B = VWKAlignRect(agTopLeft, B, R);
    } else {
        B = VWKAlignRect(alignment, B, R);
        // The text sits one pixel further right and down than the glyph.
        OffsetRect(T, B.Left + 1, B.Top + 1);
        OffsetRect(G, B.Left, B.Top);
    }
    // Moves the text past the arrow room so the arrow can be drawn to its left.
    if (arrow && ap == apLeftText)
        OffsetRect(T, indent + aw, 0);

    Canvas->Brush()->SetStyle(bsClear);
    unsigned format = Flags | DT_EXPANDTABS;
    if (WordBreak)
        format |= DT_WORDBREAK | TVWKALIGNFLAGS[int(alignment)];

    // The layout's offsets are added after alignment.
    OffsetRect(T, Layout->OffsetX(), Layout->OffsetY());
    OffsetRect(G, Layout->OffsetX(), Layout->OffsetY());
    // Clips only the right and bottom edges.
    if (Styles.Contains(dtRectClip)) {
        T.Right = std::min(T.Right, R.Right);
        T.Bottom = std::min(T.Bottom, R.Bottom);
    }

    if (!calculating)
        VWKDrawTextExt(Canvas, Text, Caption, T, format, Styles, nullptr);
    out.TextRect = T;
    if (Styles.Contains(dtRectText)) {
        F = T;
        InflateRect(F, 1, 1);
        focusChosen = true;
    }

    const bool enabled = Styles.Contains(dtEnabled);
    if (arrow && (ap == apRightText || ap == apLeftText) && !calculating) {
        // Centred on the text: for T from 10 to 30 and size 6, y is 17, and the 6-pixel triangle
        // spans 17 to 23.
        const int y = T.Top + (T.Bottom - T.Top) / 2 - (arrowSize >> 1);
        const int x = ap == apLeftText ? T.Left - (indent + aw)
                      : WordBreak      ? T.Right - (arrowSize + 1)
                                       : T.Right - aw - 1;
        VWKDrawTriangle(Canvas, x, y, arrowSize, button->ArrowColor(), true, enabled);
    }
    if (arrow && ap == apLeftGlyph)
        OffsetRect(G, indent + aw, 0);

    if (hasGlyph) {
        if (!calculating && GlyphCanvas) {
            // Draws an opaque copy, uses a transparent colour, or uses the mask canvas when one is
            // given.
            if (!TransparentGlyph)
                VWKBmpDrawExt(Canvas, G, GlyphCanvas, GlyphSource, 0, 0, 0, nullptr);
            else if (!MaskCanvas)
                VWKBmpDrawExt(Canvas, G, GlyphCanvas, GlyphSource, bdoTransparent, TransparentColor, 0, nullptr);
            else
                VWKBmpDrawExt(Canvas, G, GlyphCanvas, GlyphSource, bdoMask, TransparentColor, 0, MaskCanvas);
        }
        // Later choices override earlier ones: dtRectGlyphText beats dtRectGlyph, which beats
        // dtRectText.
        if (Styles.Contains(dtRectGlyph)) {
            F = G;
            focusChosen = true;
        }
    }
    out.GlyphRect = G;
    if (Styles.Contains(dtRectGlyphText)) {
        UnionRect(F, G, T);
        InflateRect(F, 1, 1);
        focusChosen = true;
    }
    UnionRect(out.BoundsRect, G, T);

    if (arrow && (ap == apRightGlyph || ap == apLeftGlyph) && !calculating) {
        const int y = G.Top + (G.Bottom - G.Top) / 2 - (arrowSize >> 1);
        // To the right of the glyph the arrow fills the room added to G.Right; to the left it
        // fills the room the glyph was moved past.
        const int x = ap == apRightGlyph ? G.Right - aw : G.Left - (indent + aw);
        VWKDrawTriangle(Canvas, x, y, arrowSize, button->ArrowColor(), true, enabled);
    }

    // With no focus style chosen, the focus rectangle is Rect shrunk by one pixel.
    if (!focusChosen) {
        F = R;
        InflateRect(F, -1, -1);
    }
    if (calculating)
        InflateRect(F, 1, 1);
    // GlyphSource is in-out: on return it holds the focus rectangle, not the source area.
    GlyphSource = F;
    return out;
}

void VWKDrawTextAndGlyph(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect,
                         TBitmap* Glyph, TBitmap* Mask, TVWKGlyphTextLayout* Layout, bool WordBreak, bool ShowAccelChar,
                         bool TransparentGlyph, TVWKDrawTextStyles Styles, unsigned Flags)
{
    TCanvas* maskCanvas = Mask ? Mask->Canvas() : nullptr;
    // Without a glyph, an empty source turns off both glyph drawing and glyph room.
    if (!Glyph || Glyph->Empty()) {
        TRect none{};
        VWKDrawTextAndGlyphExt(Canvas, Text, Caption, Rect, nullptr, none, maskCanvas, clNone, Layout, WordBreak,
                               ShowAccelChar, TransparentGlyph, Styles, Flags);
        return;
    }
    // The whole bitmap with its own transparent colour; the focus rectangle written back into
    // source is dropped.
    TRect source = platform::Rect(0, 0, Glyph->Width(), Glyph->Height());
    VWKDrawTextAndGlyphExt(Canvas, Text, Caption, Rect, Glyph->Canvas(), source, maskCanvas, Glyph->TransparentColor(),
                           Layout, WordBreak, ShowAccelChar, TransparentGlyph, Styles, Flags);
}

int VWKGet3DTextWidth(const AnsiString& Text, TVWK3DCaption* Caption, TFont* Font)
{
    if (!Caption)
        return 0;
    const CaptionLook k = LookOf(Caption);
    FontDC dc(Font);
    // Set on the routine's own context, which is discarded together with its spacing.
    SetTextCharacterExtra(dc.Handle(), k.Tracing);
    TSize size;
    // A failed measurement counts as width 0, with the depth still added.
    const int w = GetTextExtentPoint32(dc.Handle(), Text, size) ? size.cx : 0;
    return w + StyleDepthNarrow(k);
}

int VWKGet3DTextHeight(TVWK3DCaption* Caption, TFont* Font)
{
    if (!Caption)
        return 0;
    FontDC dc(Font);
    TSize size;
    // The height of one line, measured with a single letter.
    const int h = GetTextExtentPoint32(dc.Handle(), "W", size) ? size.cy : 0;
    return h + StyleDepthNarrow(LookOf(Caption));
}

int VWKGetFontHeight(TFont* Font)
{
    FontDC dc(Font);
    TSize size;
    // The sample includes a letter with a descender.
    return GetTextExtentPoint32(dc.Handle(), "Wq", size) ? size.cy : 0;
}

bool VWKIsTrueTypeFont(TFont* Font)
{
    FontDC dc(Font);
    TTextMetric tm;
    // TMPF_TRUETYPE in the pitch-and-family byte marks a TrueType font.
    return GetTextMetrics(dc.Handle(), tm) && (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
}

bool VWKIsTrueTypeFontCheck(TCanvas* Canvas)
{
    if (!Canvas)
        return false;
    HDC dc = Canvas->Handle();
    TTextMetric tm;
    // Reads the font currently selected into the canvas's context; false when there is no handle.
    return dc && GetTextMetrics(dc, tm) && (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
}

TColor VWKGradientGetColor(TColor Color1, TColor Color2, int Index, int Count)
{
    // A Count below 1 is treated as 1, so the division is defined.
    if (Count < 1)
        Count = 1;
    auto channel = [&](int shift) {
        const int a = int((unsigned(Color1) >> shift) & 0xFF), b = int((unsigned(Color2) >> shift) & 0xFF);
        // Linear per channel, then truncated: 0 to 200 at Index 1 of 4 gives 50, and Index equal
        // to Count gives Color2. The channels come from the colour values' low three bytes as
        // given, with no resolution of system colours.
        return int(a + double(Index) * (b - a) / Count) & 0xFF;
    };
    return TColor(RGB(channel(0), channel(8), channel(16)));
}

TVWKDrawTextStyles VWKConvertFocusStyle(TVWKGlyphTextFocusStyle FocusStyle)
{
    switch (FocusStyle) {
    case fcText: return {dtRectText};
    case fcGlyph: return {dtRectGlyph};
    case fcGlyphText: return {dtRectGlyphText};
    // Any other style yields no focus flag, which leaves the default rectangle.
    default: return {};
    }
}

} // namespace widgets
