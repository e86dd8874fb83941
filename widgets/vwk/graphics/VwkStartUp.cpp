/*
 * Creates the application object and then the global container, each only when not yet present, so
 * repeated starts keep the existing objects. Stopping frees them in reverse and then forgets kept
 * pictures.
 */
#include "widgets/vwk/graphics/VwkStartUp.h"

#include "resources/bitmaps/PictureDrawing.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/graphics/VWKCont.h"

namespace widgets {

void StartWidgetLibrary()
{
    if (!VWKApplication)
        VWKApplication = new TVWKApplication(nullptr);
    if (!VWKContainer)
        VWKContainer = new TVWKContainer(nullptr);
}

void StopWidgetLibrary()
{
    delete VWKContainer;
    VWKContainer = nullptr;
    delete VWKApplication;
    VWKApplication = nullptr;
    resources::ForgetKeptPictures();
}

} // namespace widgets
