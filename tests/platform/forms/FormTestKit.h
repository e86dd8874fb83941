#pragma once
// Small helpers of the form tests: a push button with a modal result, and a
// form that logs its events.

#include "platform/controls/CustomControl.h"
#include "platform/controls/MouseInput.h"
#include "platform/forms/Form.h"
#include "platform/host/HostWindow.h"

#include <string>
#include <vector>

namespace formtest {

using namespace platform;

// A button: a click sets its form's ModalResult when it has one.
class TTestButton : public TCustomControl {
    V_CLASS(TTestButton, TCustomControl)
public:
    explicit TTestButton(TComponent* owner) : TCustomControl(owner)
    {
        SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csClickEvents});
        SetTabStop(true);
    }
    TModalResult ModalResult = mrNone;
    void Click() override
    {
        TCustomControl::Click();
        if (ModalResult != mrNone)
            if (TForm* f = FindParentForm(this))
                f->SetModalResult(ModalResult);
    }
};

// Records the form's events as "Name.OnX".
inline void LogFormEvents(TForm* f, std::vector<std::string>& log)
{
    const std::string n = f->Name();
    f->OnCreate = [&log, n](TObject*) { log.push_back(n + ".OnCreate"); };
    f->OnShow = [&log, n](TObject*) { log.push_back(n + ".OnShow"); };
    f->OnHide = [&log, n](TObject*) { log.push_back(n + ".OnHide"); };
    f->OnActivate = [&log, n](TObject*) { log.push_back(n + ".OnActivate"); };
    f->OnDeactivate = [&log, n](TObject*) { log.push_back(n + ".OnDeactivate"); };
    f->OnDestroy = [&log, n](TObject*) { log.push_back(n + ".OnDestroy"); };
    f->OnCloseQuery = [&log, n](TObject*, bool&) { log.push_back(n + ".OnCloseQuery"); };
    f->OnClose = [&log, n](TObject*, TCloseAction& a) { log.push_back(n + ".OnClose(" + std::to_string(a) + ")"); };
}

// A click at a point of a control's client area, through the input road of
// the host.
inline void ClickAt(TControl* c, int x, int y)
{
    TWinControl* root = c->RootParent();
    const TPoint s = c->ClientToScreen({x, y});
    const TPoint p{s.X - root->Left(), s.Y - root->Top()};
    MouseMoveTo(root, p, {});
    MouseButtonDown(root, p, mbLeft, {});
    MouseButtonUp(root, p, mbLeft, {});
}

} // namespace formtest
