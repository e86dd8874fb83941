/*
 * Installs at start-up, and removes in reverse order at shut-down, the exception display, a
 * TPopupHost maker for each root, and Qt's translation.
 */
#include "platform/host/HostServices.h"

#include "platform/host/ExceptionDisplay.h"
#include "platform/host/PopupHost.h"
#include "platform/host/QtTranslation.h"

namespace platform {

void InstallHostServices()
{
    SetExceptionDisplay(ShowException);
    SetPopupWindowMaker([](TWinControl* Root) { return std::make_unique<TPopupHost>(Root); });
    InstallQtTranslation();
}

void RemoveHostServices()
{
    RemoveQtTranslation();
    SetPopupWindowMaker(nullptr);
    SetExceptionDisplay(nullptr);
}

} // namespace platform
