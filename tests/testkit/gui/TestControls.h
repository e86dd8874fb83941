#pragma once
// Small controls for the tests of the control roots: a window-less box and
// a windowed box that paint themselves in their colour, and a root window.

#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"

namespace testctl {

using namespace platform;

// A window-less control filled with its colour.
class TColorBox : public TGraphicControl {
    V_CLASS(TColorBox, TGraphicControl)
public:
    explicit TColorBox(TComponent* owner) : TGraphicControl(owner) {}
    int Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
};

// A windowed control that holds children, with an optional sunken edge; it
// takes the focus when Focusable.
class TBox : public TCustomControl {
    V_CLASS(TBox, TCustomControl)
public:
    explicit TBox(TComponent* owner, bool edge = false) : TCustomControl(owner), edge_(edge)
    {
        SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    }
    int DlgCode = 0;

protected:
    void CreateParams(TCreateParams& p) override
    {
        TCustomControl::CreateParams(p);
        if (edge_)
            p.ExStyle |= WS_EX_CLIENTEDGE;
    }
    void Dispatch(TMessage& m) override
    {
        if (m.Msg == WM_GETDLGCODE) {
            m.Result = DlgCode;
            return;
        }
        TCustomControl::Dispatch(m);
    }

private:
    bool edge_;
};

// Makes a child with a name, bounds and parent.
template <class T, class... Args>
T* Make(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h, Args... args)
{
    auto* c = new T(owner, args...);
    c->SetName(name);
    c->SetBounds(l, t, w, h);
    if (parent)
        c->SetParent(parent);
    return c;
}

} // namespace testctl
