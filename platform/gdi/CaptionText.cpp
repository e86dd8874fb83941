/*
 * Draws a caption with DrawText, adding a highlight shadow first when the control is disabled.
 */
#include "platform/gdi/CaptionText.h"

#include "platform/gdi/DrawText.h"

namespace platform {

void DrawCaptionText(TCanvas* canvas, const AnsiString& text, TRect rect, unsigned format, bool enabled)
{
    if (!enabled) {
        TRect shade = rect;
        OffsetRect(shade, 1, 1);
        canvas->Font()->SetColor(clBtnHighlight);
        // Handle() is fetched anew for each DrawText so that the font colour just set is selected
        // into the context before drawing.
        DrawText(canvas->Handle(), text, shade, format);
        canvas->Font()->SetColor(clBtnShadow);
    }
    DrawText(canvas->Handle(), text, rect, format);
}

} // namespace platform
