#pragma once
// Reacts to a change of the desktop's visual style on its owner's window:
// the application object applies its style switch again.

#include "widgets/vwk/base/VWKWndProcComponent.h"

namespace widgets {

class TVWKXPThemeManager : public TVWKWndProcComponent {
    V_CLASS(TVWKXPThemeManager, TVWKWndProcComponent)
public:
    using TVWKWndProcComponent::TVWKWndProcComponent;

protected:
    void WndProc(TMessage& Message) override;
};

} // namespace widgets
