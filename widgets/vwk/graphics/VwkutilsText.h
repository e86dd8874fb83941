#pragma once
// Drawing and measuring of the library's captions: a text on a canvas with
// the effect of a 3-D or FX caption (sunken, raised, shadowed, outlined,
// extruded, disabled, tracked, rotated), the rectangle such a text needs,
// and a glyph and a caption laid out together inside a face. A nil caption
// means plain text. The routines keep no state; what they leave changed on
// the canvas is said with each.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Font.h"
#include "widgets/vwk/graphics/Vwkgraph.h"
#include "widgets/vwk/graphics/VwkgraphText.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;
using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::TFont;
using platform::TRect;

class TVWK3DCaption;
class TVWKGlyphTextLayout;

struct TVWKGlyphTextRects {
    TRect BoundsRect; // union of text and glyph
    TRect TextRect;
    TRect GlyphRect;
    TRect SpareRect; // never filled
};

// Draws Text in Rect with the DrawText format Flags. With a caption the
// canvas's brush style is left clear and its font colour that of the last
// layer; a rotated caption also leaves the canvas font rotated (callers set
// their font again before their next text).
void VWKDrawTextExt(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect, unsigned Flags,
                    TVWKDrawTextStyles Styles, const TRect* ClipRect);
// VWKDrawTextExt with {dtEnabled} and no clip rectangle.
void VWKDrawText(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect,
                 std::uint16_t Flags);

// Measures: Rect gets the extent of the text plus the caption's depth plus
// 2 * (Extra + 1). For a rotated FX caption it also computes the caption's
// PosX and PosY, the start of the rotated text that centres it. The canvas
// takes Font and serves only for measuring.
void VWKDrawTextCalcExt(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, TRect& Rect, TFont* Font,
                        bool WordBreak, bool ShowAccelChar, int Extra, unsigned Flags);
void VWKDrawTextCalc(const AnsiString& Text, TVWK3DCaption* Caption, TRect& Rect, TFont* Font, bool WordBreak,
                     bool ShowAccelChar, int Extra, unsigned Flags);

// Inner's size placed in Outer by Alignment (halves truncated).
TRect VWKAlignRect(TVWKAlignment Alignment, const TRect& Inner, const TRect& Outer);
TRect VWKAlignTextRect(TVWKAlignment Alignment, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect,
                       TFont* Font, bool WordBreak, bool ShowAccelChar, unsigned Flags);

// Lays out and draws a glyph (the area GlyphSource of GlyphCanvas) and a
// text in Rect by Layout. GlyphSource receives the focus rectangle.
TVWKGlyphTextRects VWKDrawTextAndGlyphExt(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption,
                                          const TRect& Rect, TCanvas* GlyphCanvas, TRect& GlyphSource,
                                          TCanvas* MaskCanvas, TColor TransparentColor, TVWKGlyphTextLayout* Layout,
                                          bool WordBreak, bool ShowAccelChar, bool TransparentGlyph,
                                          TVWKDrawTextStyles Styles, unsigned Flags);
void VWKDrawTextAndGlyph(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption, const TRect& Rect,
                         TBitmap* Glyph, TBitmap* Mask, TVWKGlyphTextLayout* Layout, bool WordBreak, bool ShowAccelChar,
                         bool TransparentGlyph, TVWKDrawTextStyles Styles, unsigned Flags);

// The width of Text with the caption's tracking and depth; 0 without caption.
int VWKGet3DTextWidth(const AnsiString& Text, TVWK3DCaption* Caption, TFont* Font);
// The height of "W" with the caption's depth; Caption must not be nil.
int VWKGet3DTextHeight(TVWK3DCaption* Caption, TFont* Font);
// The height of "Wq".
int VWKGetFontHeight(TFont* Font);
bool VWKIsTrueTypeFont(TFont* Font);
bool VWKIsTrueTypeFontCheck(TCanvas* Canvas);

// Step Index of Count between two colours, channel by channel (truncated);
// the colours' bytes are taken as they are, system colours unresolved.
TColor VWKGradientGetColor(TColor Color1, TColor Color2, int Index, int Count);
TVWKDrawTextStyles VWKConvertFocusStyle(TVWKGlyphTextFocusStyle FocusStyle);

} // namespace widgets
