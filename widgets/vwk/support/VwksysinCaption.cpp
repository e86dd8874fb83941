/*
 * Works out where a window that paints its own non-client area draws its caption bar and caption
 * text. The window's style and extended style choose the frame thickness and the caption height
 * from the frame metrics. The text area is then trimmed by the caption buttons and the system icon
 * that those styles show.
 */
#include "widgets/vwk/support/VwksysinCaption.h"

#include "platform/controls/WinControl.h"
#include "platform/forms/WindowStyles.h"
#include "widgets/vwk/support/Vwksysin.h"

namespace widgets {

using namespace platform;

void VWKNCCalcDrawingArea(HWND Wnd, TRect& CaptionRect, TRect& TextRect, int& Flags)
{
    Flags = 0;
    CaptionRect = TextRect = TRect{};
    // Only handles that belong to one of the program's windowed controls are measured, and the
    // control's width sets the right edge of the caption.
    auto* w = dynamic_cast<TWinControl*>(FindWindowTarget(Wnd));
    if (!w)
        return;
    const DWORD style = GetWindowLong(Wnd, GWL_STYLE);
    const DWORD ex = GetWindowLong(Wnd, GWL_EXSTYLE);
    const bool tool = (ex & WS_EX_TOOLWINDOW) != 0;
    if (tool)
        Flags |= VWKNCFlagToolWindow;
    const int captionHeight = tool ? VWKNCSMALLCAPTIONHEIGHT() : VWKNCCAPTIONHEIGHT();
    int fx, fy;
    if (style & WS_THICKFRAME) {
        fx = VWKNCSIZEBORDERWIDTH();
        fy = VWKNCSIZEBORDERHEIGHT();
    } else if (ex & WS_EX_DLGMODALFRAME) {
        fx = VWKNCDLGBORDERWIDTH();
        fy = VWKNCDLGBORDERHEIGHT();
    } else {
        fx = 3 * VWKNCFIXBORDERWIDTH();
        fy = 3 * VWKNCFIXBORDERHEIGHT();
    }
    CaptionRect = Rect(fx, fy, w->Width() - fx, fy + captionHeight);

    TextRect = CaptionRect;
    const int button = tool ? VWKNCSMALLBITMAPWIDTH() : VWKNCBITMAPWIDTH();
    if (style & WS_SYSMENU)
        TextRect.Right -= button;
    if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))
        TextRect.Right -= 2 * button;
    if (ex & WS_EX_CONTEXTHELP)
        TextRect.Right -= button;
    // Tool windows and dialog frames show no system icon.
    if ((style & WS_SYSMENU) && !tool && !(ex & WS_EX_DLGMODALFRAME)) {
        TextRect.Left += VWKNCCAPTIONICONWIDTH();
        Flags |= VWKNCFlagSysIcon;
    }
    if (style & WS_MINIMIZE)
        Flags |= VWKNCFlagIconic;
}

} // namespace widgets
