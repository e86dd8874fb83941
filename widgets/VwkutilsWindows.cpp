#include "widgets/VwkutilsWindows.h"

#include "platform/controls/WinControl.h"
#include "platform/win/Window.h"

namespace widgets {

using namespace platform;

void VWKInvalidateRect(HWND Wnd, const TRect* Rect, bool Erase)
{
    if (auto* control = dynamic_cast<TWinControl*>(FindWindowTarget(Wnd)))
        control->InvalidateRect(Rect, Erase);
}

bool VWKIsChild(TControl* Control, TControl* Ancestor)
{
    for (TControl* c = Control; c; c = c->Parent())
        if (c == Ancestor)
            return true;
    return false;
}

} // namespace widgets
