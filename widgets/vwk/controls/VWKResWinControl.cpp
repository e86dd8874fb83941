/*
 * Frees a windowed control's window on demand; a null control is ignored.
 */
#include "widgets/vwk/controls/VWKResWinControl.h"

namespace widgets {

void VWKFreeResources(platform::TWinControl* Control)
{
    if (Control)
        Control->DestroyHandle();
}

} // namespace widgets
