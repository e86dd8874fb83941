/*
 * Gives a windowed control its own canvas, bound to the control for the control's lifetime. While
 * WM_PAINT is handled, the control state carries csCustomPaint. Painting goes through PaintWindow,
 * which hands the paint DC to the canvas and then calls the virtual Paint.
 */
#include "platform/controls/CustomControl.h"

#include "platform/gdi/DcGuards.h"

namespace platform {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner)
{
    canvas_ = std::make_unique<TControlCanvas>();
    canvas_->SetControl(this);
}

TCustomControl::~TCustomControl()
{
    // Runs before the canvas is unbound, while the control is still whole.
    BeforeDestruction();
    // Unbinds the canvas so it no longer refers to this control; the unique_ptr then frees it.
    canvas_->SetControl(nullptr);
}

void TCustomControl::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_PAINT) {
        // A scope guard, so csCustomPaint is cleared when inherited dispatch returns, and also if
        // it throws.
        struct Mark {
            TControlState& s;
            explicit Mark(TControlState& st) : s(st) { s << csCustomPaint; }
            ~Mark() { s >> csCustomPaint; }
        } mark(controlState_);
        TWinControl::Dispatch(Message);
        return;
    }
    TWinControl::Dispatch(Message);
}

void TCustomControl::PaintWindow(HDC DC)
{
    // Drops any window DC the canvas still holds before the paint DC is lent for the duration of
    // Paint.
    canvas_->FreeWindowDC();
    TCanvasHandleScope lend(canvas_.get(), DC);
    Paint();
}

} // namespace platform
