#include "widgets/vwk/base/VWKXPThemeManager.h"

#include "platform/win/MessageIds.h"
#include "widgets/vwk/base/VwkclassApplication.h"

namespace widgets {

using namespace platform;

void TVWKXPThemeManager::WndProc(TMessage& Message)
{
    if (VWKApplication) {
        if (Message.Msg == WM_CREATE) {
            VWKApplication->InitXPSupport();
        } else if (Message.Msg == WM_THEMECHANGED && VWKApplication->GetUseXPThemes()) {
            // Switched off and on again: the style is applied anew and every
            // form is told.
            VWKApplication->SetXPThemeSupport(false);
            VWKApplication->SetXPThemeSupport(true);
        }
    }
    TVWKWndProcComponent::WndProc(Message);
}

} // namespace widgets
