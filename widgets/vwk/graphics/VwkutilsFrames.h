#pragma once
// Borders and faces of the library's controls: the custom 3-D frame and drop
// shadow of a bevel, the standard frame styles drawn with edges, a
// two-colour border, the small triangle of drop-down and spin arrows, and
// the face of a push or speed button in each style and state.
//
// Rectangles passed by reference come back moved inward; for the face
// routines they become the content rectangle in which the caller draws
// glyph and caption.

#include "platform/forms/FormTypes.h"
#include "platform/gdi/Canvas.h"
#include "widgets/vwk/graphics/VWKButtonBase.h"
#include "widgets/vwk/graphics/Vwkgraph.h"

#include <cstdint>

namespace platform {
class TWinControl;
}

namespace widgets {

using platform::TCanvas;
using platform::TColor;
using platform::TRect;

// Options of the button-face routines.
enum : std::uint16_t {
    bfoClearCorners = 0x0001,  // clear the four corner pixels (ubsWin31 only)
    bfoFocused = 0x0002,       // focus or default: frame and focus rectangle
    bfoWin40Raised = 0x0004,   // ubsWin40 with the standard raised frame
    bfoWin40Sunken = 0x0008,   // pressed ubsWin40 face as a sunken edge
    bfoDefault = 0x0020,       // default button: frame without focus rectangle
    bfoHot = 0x0040,           // mouse over
    bfoSplitButton = 0x0080,   // themed: split tool button
    bfoSplitDropDown = 0x0100, // themed: its drop-down part
    bfoThemed = 0x0200,        // draw with visual styles
};

// False (nothing drawn) for Width 0, bvNone and bvShadow.
bool VWKDrawFrame3D(TCanvas* Canvas, TRect& Rect, TVWKBevelStyle Style, TColor LightColor, TColor ShadowColor,
                    int Width);
// The last argument is not used.
bool VWKDrawFrameShadow(TCanvas* Canvas, TRect& Rect, TColor FrameColor, TColor ShadowColor, TColor BackColor,
                        std::uint8_t ShadowDepth, std::uint8_t FrameWidth, bool Transparent, std::uint16_t Unused = 0);
bool VWKDrawStdFrame(TCanvas* Canvas, TRect& Rect, TVWKBorderStyle Style, std::uint16_t Flags);
// The width in pixels of a standard frame.
int VWKDrawStdFrameExt(TVWKBorderStyle Style);
// The width of a control's own border: none unless it has a single line;
// two pixels when drawn sunken (Ctl3D, no visual style), else one.
int VWKGetCtrlBorderWidth(bool Ctl3D, platform::TFormBorderStyle BorderStyle, bool Themed);
void VWKDrawBorder(TCanvas* Canvas, const TRect& Rect, TColor TopLeftColor, TColor BottomRightColor);

// A filled triangle of Size 2..15 (2 * Size - 1 wide, Size high) with its
// top-left at (X, Y); a disabled one is grey over a highlight copy one
// pixel right and down.
void VWKDrawTriangle(TCanvas* Canvas, int X, int Y, int Size, TColor Color, bool PointingDown, bool Enabled);

bool VWKDrawBtnIsFlat(TVWKUserButtonStyle Style);
bool VWKDrawBtnFace(TCanvas* Canvas, bool Hot, TRect& Rect, TVWKUserButtonStyle Style, TVWKButtonState State,
                    std::uint16_t Options, TColor Color);
// The classic faces, and the office faces. Visual styles are never
// available here, so no theme handle exists and bfoThemed changes nothing.
// Control and ThemeHandle are not used.
bool VWKDrawBtnFaceExt(platform::TWinControl* Control, TCanvas* Canvas, bool Hot, TRect& Rect,
                       TVWKUserButtonStyle Style, TVWKButtonState State, std::uint16_t Options, TColor Color,
                       unsigned ThemeHandle);

} // namespace widgets
