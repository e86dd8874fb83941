#pragma once
// The root of the library's status bars: a bevel panel with the gap its
// panels keep between them.

#include "widgets/vwk/controls/VWKCustomBevelPanel.h"

namespace widgets {

class TVWKCustomStatusBar : public TVWKCustomBevelPanel {
    V_CLASS(TVWKCustomStatusBar, TVWKCustomBevelPanel)
public:
    using TVWKCustomBevelPanel::TVWKCustomBevelPanel;
    virtual int GetControlGap() { return 0; }
};

} // namespace widgets
