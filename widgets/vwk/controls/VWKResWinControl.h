#pragma once
// Giving back a windowed control's window while the control lives on: the
// window is made again the next time it is needed.

#include "platform/controls/WinControl.h"

namespace widgets {

class TVWKResWinControl : public platform::TWinControl {
    V_CLASS(TVWKResWinControl, platform::TWinControl)
public:
    using platform::TWinControl::TWinControl;
    void FreeResources() { DestroyHandle(); }
};

// Destroys the window of Control (and its children's); nothing for nil.
void VWKFreeResources(platform::TWinControl* Control);

} // namespace widgets
