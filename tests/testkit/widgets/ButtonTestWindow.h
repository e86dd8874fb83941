#pragma once
// A plain window that holds the buttons of the button tests, streams the
// non-visual components it owns (menus) before its controls, as a form
// does, and names its fields for the descriptions.

#include "platform/controls/ControlProperties.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WinControl.h"

namespace widgetstest {

class TButtonWindow : public platform::TWinControl {
    V_CLASS(TButtonWindow, platform::TWinControl)
public:
    explicit TButtonWindow(platform::TComponent* owner) : platform::TWinControl(owner)
    {
        SetColor(platform::clBtnFace);
        SetBounds(0, 0, 200, 100);
    }
    ~TButtonWindow() override { BeforeDestruction(); }
    static void DefinePublished(platform::TPublisher<TButtonWindow>& p)
    {
        platform::PublishInherited(p, {"Left", "Top", "Width", "Height", "Color", "Font"});
        p.Field("Menu", &TButtonWindow::Menu);
    }
    void GetChildren(const platform::TGetChildProc& Proc, platform::TComponent* Root) override
    {
        for (int i = 0; i < ComponentCount(); ++i)
            if (!Components(i)->HasParent())
                Proc(Components(i));
        platform::TWinControl::GetChildren(Proc, Root);
    }
    platform::TPopupMenu* Menu = nullptr;
};

} // namespace widgetstest
