/*
 * Creates the host services, the screen and the application object at start-up, each only if
 * absent, and frees them in reverse order.
 */
#include "platform/forms/StartUp.h"

#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/host/HostServices.h"

namespace platform {

void StartPlatform()
{
    InstallHostServices();
    if (!Screen)
        Screen = new TScreen(nullptr);
    if (!Application)
        Application = new TApplication(nullptr);
}

void StopPlatform()
{
    FreeAndNil(Application);
    FreeAndNil(Screen);
    RemoveHostServices();
}

} // namespace platform
