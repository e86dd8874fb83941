#pragma once
// Keeps the mouse cursor inside a rectangle of its owner form: the target
// that Style names, or one given to ExecuteEnh. With AutoActive the fence
// goes up on the form's first activation; the system's cancelling of modes
// (WM_CANCELMODE), Stop and the component's end take it down.

#include "widgets/vwk/base/VWKMouseBaseCtrl.h"

namespace widgets {

class TVWKMouseFencer : public TVWKMouseBaseCtrl {
    V_CLASS(TVWKMouseFencer, TVWKMouseBaseCtrl)
public:
    using TVWKMouseBaseCtrl::TVWKMouseBaseCtrl;
    ~TVWKMouseFencer() override;

    // Fences the cursor in the target of Style; false when there is none.
    bool Execute();
    // Fences the cursor in R, or in the target of Style when R.Left is -1 or
    // R is empty. A cursor outside is first moved to the fence's top-left.
    bool ExecuteEnh(const platform::TRect& R);
    // Frees the cursor.
    void Stop();

protected:
    void WndProc(TMessage& Message) override;
};

} // namespace widgets
