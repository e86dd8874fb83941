#include "widgets/VwkutilsWindows.h"

#include "platform/controls/WinControl.h"
#include "platform/forms/Application.h"
#include "platform/sys/MessageWait.h"
#include "platform/win/Window.h"

#include <algorithm>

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

void VWKWait(unsigned Milliseconds)
{
    if (Milliseconds == 0)
        return;
    const Millis end = Clock::Now() + Milliseconds;
    auto terminating = [] { return Application && Application->Terminated(); };
    // Short rounds, so that the end is not overshot by much; each round
    // handles what is waiting and then pauses until the next timer at most.
    while (!terminating() && Clock::Now() <= end)
        PumpMessagesAndWait(std::min<Millis>(10, end - Clock::Now() + 1));
}

} // namespace widgets
