/*
 * Sets the lock flag on controls that support IVWKControlPosSize, and turns a point on a sizing
 * frame into a hit-test code. The two lock walks differ only in what they go through: the
 * components a form owns, or the direct children of a windowed control. Each walk finds
 * implementers through VWKSupports and skips every other object.
 */
#include "widgets/vwk/base/intfVWKControlPosSize.h"

#include "platform/controls/WinControl.h"
#include "platform/forms/Form.h"
#include "platform/win/MessageIds.h"

namespace widgets {

using namespace platform;

void VWKSetCtlLocked(TForm* Form, bool Value)
{
    if (!Form)
        return;
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        IVWKControlPosSize* pos = nullptr;
        if (VWKSupports(Form->Components(i), pos))
            pos->set_ControlLocked(Value);
    }
}

void VWKSetCtlLocked(TWinControl* Control, bool Value)
{
    if (!Control)
        return;
    for (int i = 0; i < Control->ControlCount(); ++i) {
        IVWKControlPosSize* pos = nullptr;
        if (VWKSupports(Control->Controls(i), pos))
            pos->set_ControlLocked(Value);
    }
}

// The frame is the band Width pixels deep just inside R. For example, R (0,0,100,50) with Width 4
// gives inner (4,4,96,46). The point (98,48) is right of and below inner, so the result is
// HTBOTTOMRIGHT. The point (50,20) lies inside inner and gives 0.
int VWKControlSizingHitTest(HWND, const TPoint& P, const TRect& R, std::uint8_t Width)
{
    // A point exactly on an inner edge is inside.
    const TRect inner{R.Left + Width, R.Top + Width, R.Right - Width, R.Bottom - Width};
    const bool right = P.X > inner.Right;
    const bool left = P.X < inner.Left;
    if (P.Y > inner.Bottom)
        return right ? HTBOTTOMRIGHT : left ? HTBOTTOMLEFT : HTBOTTOM;
    if (P.Y < inner.Top)
        return right ? HTTOPRIGHT : left ? HTTOPLEFT : HTTOP;
    return right ? HTRIGHT : left ? HTLEFT : 0;
}

} // namespace widgets
