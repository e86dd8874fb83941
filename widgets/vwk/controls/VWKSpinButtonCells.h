#pragma once
// The classic cells of the spin button: the half-height cells of an
// unskewed up/down pair, and the full cells of a single arrow or of a
// diagonal pair, each with its frame and arrow for one state.

#include "platform/gdi/Canvas.h"
#include "widgets/vwk/controls/VWKSpinButton.h"

namespace widgets {

// What a cell is drawn with.
struct TVWKSpinCellLook {
    platform::TColor Face;     // fill of the cell
    platform::TColor HotColor; // arrow of the hot state
    TVWKBorderStyle FrameStyle;
    TVWKExtSpinBtnStyle Style;
};

// The cell of State of the up (Down false) or down half at Left in a strip
// of Height rows, Width wide.
void VWKDrawSpinHalfCell(platform::TCanvas* Canvas, int Left, int Width, int Height, bool Down,
                         TVWKButtonPartState State, platform::TColor HotColor);

// The full Width x Height cell of State of Button, for the button set Btns,
// with its top-left corner at (0, 0) of Canvas.
void VWKDrawSpinFullCell(platform::TCanvas* Canvas, int Width, int Height, TVWKSpinButtons Btns,
                         TVWKSingleSpinButton Button, TVWKButtonPartState State, const TVWKSpinCellLook& Look);

} // namespace widgets
