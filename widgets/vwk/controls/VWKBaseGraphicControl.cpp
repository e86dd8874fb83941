/*
 * Adds a transparent or opaque mode to a window-less control. SetTransparent keeps the opaque
 * style the inverse of the flag and sends CM_VWKTRANSPARENTCHANGED, whose handler calls
 * InvalidateControl for a visible control. That call invalidates a transparent control, so its
 * parent repaints underneath, and paints an opaque one straight away.
 */
#include "widgets/vwk/controls/VWKBaseGraphicControl.h"

#include "platform/controls/WinControl.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

TVWKBaseGraphicControl::TVWKBaseGraphicControl(TComponent* AOwner) : TVWKBaseControl(AOwner)
{
    TControlStyle s = ControlStyle();
    // transparent_ starts true, so the opaque style is removed to match.
    s >> csOpaque;
    s << csReplicatable;
    SetControlStyle(s);
    SetBounds(Left(), Top(), 30, 30);
}

void TVWKBaseGraphicControl::SetTransparent(bool Value)
{
    if (transparent_ == Value)
        return;
    SetOpaque(!Value);
    transparent_ = Value;
    Perform(CM_VWKTRANSPARENTCHANGED);
}

void TVWKBaseGraphicControl::DisableTransMode()
{
    transparent_ = false;
    SetOpaque(true);
}

bool TVWKBaseGraphicControl::CheckOptimized()
{
    // The back-bitmap check counts only while transparent.
    return transparent_ && VWKBackBitmapCheck(this);
}

void TVWKBaseGraphicControl::InvalidateControl()
{
    if (IsUpdating() || IsDestroying() || !Parent() || !Parent()->HandleAllocated())
        return;
    if (transparent_) {
        Invalidate();
        return;
    }
    if (!Visible())
        return;
    // Drawn straight onto the parent's window, with no erase.
    PaintDirect();
}

void TVWKBaseGraphicControl::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_VWKTRANSPARENTCHANGED) {
        if (Visible())
            InvalidateControl();
        return;
    }
    TVWKBaseControl::Dispatch(Message);
}

void TVWKBaseGraphicControl::Paint()
{
    if (IsDesigning())
        DrawDashedFrame();
}

} // namespace widgets
