/*
 * Fences the cursor with the system's ClipCursor: ExecuteEnh resolves the rectangle and clips to
 * it, while Stop, the destructor and WM_CANCELMODE each pass null to lift the clip.
 */
#include "widgets/vwk/base/VWKMouseFencer.h"

#include "platform/win/CursorPosition.h"
#include "platform/win/MessageIds.h"

namespace widgets {

using namespace platform;

TVWKMouseFencer::~TVWKMouseFencer()
{
    ClipCursor(nullptr);
}

bool TVWKMouseFencer::Execute()
{
    // (-1, -50, 0, 0) stands for "the target of Style".
    return ExecuteEnh(Rect(-1, -50, 0, 0));
}

bool TVWKMouseFencer::ExecuteEnh(const TRect& R)
{
    TRect target = R;
    // Execute's marker matches on Left alone; when Style names no target, nothing is clipped.
    if (R.Left == -1 || IsRectEmpty(R)) {
        if (!GetTargetRect(target))
            return false;
    }
    TPoint p;
    GetCursorPos(p);
    if (!PtInRect(target, p))
        SetCursorPos(target.Left, target.Top);
    ClipCursor(&target);
    return true;
}

void TVWKMouseFencer::Stop()
{
    ClipCursor(nullptr);
}

void TVWKMouseFencer::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_ACTIVATE) {
        // Only the first activation fences the cursor.
        if (AutoActive && !activated_) {
            Execute();
            // This is set even when Execute returned false, so a failed first try is not retried
            // on later activations.
            activated_ = true;
        }
    } else if (Message.Msg == WM_CANCELMODE) {
        ClipCursor(nullptr);
    }
    TVWKMouseBaseCtrl::WndProc(Message);
}

} // namespace widgets
