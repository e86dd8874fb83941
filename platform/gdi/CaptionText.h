#pragma once
// A control's caption drawn with the canvas's font: as it stands when the
// control is enabled; greyed the classic way when not, a highlight-coloured
// copy one pixel down and right under the text in the shadow colour (the
// font's colour stays the shadow's afterwards).

#include "platform/gdi/Canvas.h"

namespace platform {

void DrawCaptionText(TCanvas* canvas, const AnsiString& text, TRect rect, unsigned format, bool enabled);

} // namespace platform
