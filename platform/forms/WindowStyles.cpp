/*
 * Works out a window's style bits as the desktop sees them. GetWindowLong looks up the window's
 * control and starts from the style and extended style it was made with. For a form it replaces
 * both with bits computed from its form style, border style, border icons, window state and
 * visibility. IsIconic reads the minimise bit from that result.
 */
#include "platform/forms/WindowStyles.h"

#include "platform/forms/Form.h"

namespace platform {
namespace {

void FormStyles(const TForm* f, DWORD& style, DWORD& ex)
{
    // An MDI child sits inside its parent's window; every other form starts as a top-level popup.
    style = f->FormStyle() == fsMDIChild ? WS_CHILD : WS_POPUP;
    ex = 0;
    const TFormBorderStyle border = f->BorderStyle();
    switch (border) {
    case bsNone: break;
    case bsSingle: style |= WS_CAPTION; break;
    case bsSizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
        style |= WS_CAPTION;
        ex |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case bsToolWindow:
        style |= WS_CAPTION;
        ex |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        style |= WS_CAPTION | WS_THICKFRAME;
        ex |= WS_EX_TOOLWINDOW;
        break;
    }
    const TBorderIcons icons = f->BorderIcons();
    // Without a frame there is no caption to hold a system menu, so bsNone drops every border
    // icon, help included.
    if (border != bsNone && icons.Contains(biSystemMenu)) {
        style |= WS_SYSMENU;
        // Only the plain frames carry minimise and maximise buttons.
        const bool minMax = border == bsSingle || border == bsSizeable;
        if (minMax && icons.Contains(biMinimize))
            style |= WS_MINIMIZEBOX;
        if (minMax && icons.Contains(biMaximize))
            style |= WS_MAXIMIZEBOX;
        // The help button shows where no minimise or maximise button does.
        if (icons.Contains(biHelp) && (border == bsDialog || !(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))))
            ex |= WS_EX_CONTEXTHELP;
    }
    switch (f->WindowState()) {
    case wsMinimized: style |= WS_MINIMIZE; break;
    case wsMaximized: style |= WS_MAXIMIZE; break;
    default: break;
    }
    if (f->Visible())
        style |= WS_VISIBLE;
}

} // namespace

DWORD GetWindowLong(HWND Wnd, int Index)
{
    auto* w = dynamic_cast<TWinControl*>(FindWindowTarget(Wnd));
    if (!w)
        return 0;
    // A form's stored parameters count for nothing: FormStyles overwrites both values.
    DWORD style = w->WindowParams().Style, ex = w->WindowParams().ExStyle;
    if (auto* f = dynamic_cast<TForm*>(w))
        FormStyles(f, style, ex);
    switch (Index) {
    case GWL_STYLE: return style;
    case GWL_EXSTYLE: return ex;
    default: return 0;
    }
}

bool IsIconic(HWND Wnd)
{
    return (GetWindowLong(Wnd, GWL_STYLE) & WS_MINIMIZE) != 0;
}

} // namespace platform
