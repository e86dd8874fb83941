/*
 * Builds the camera information dialog. When the form is created, FormCreate fills one image per
 * camera model with that model's program picture. A global keeps the last dialog made, and it is
 * cleared only if it still points to the form being freed. ShowCameraInformation creates the
 * dialog with the given owner and shows it modally, without setting a caption.
 */
#include "util/Info_Camera.h"

#include "platform/controls/Image.h"
#include "resources/bitmaps/ProgramPictures.h"

#include <string>

namespace util {

using namespace platform;

TForm_info_Camera* Form_info_Camera = nullptr;

TForm_info_Camera::TForm_info_Camera(TComponent* AOwner) : TForm(AOwner)
{
    Form_info_Camera = this;
}

TForm_info_Camera::~TForm_info_Camera()
{
    BeforeDestruction();
    if (Form_info_Camera == this)
        Form_info_Camera = nullptr;
}

void TForm_info_Camera::DefinePublished(TPublisher<TForm_info_Camera>& p)
{
    p.Handler("FormCreate", &TForm_info_Camera::FormCreate);
}

void TForm_info_Camera::FormCreate(TObject*)
{
    // Each model's image is found by the name "Image_" plus the model, and its picture is named
    // "IMG_CAMERA_" plus the same model. A missing component, or one that is not a TImage, is
    // skipped.
    for (const char* model : {"207", "209", "210", "214"})
        if (auto* image = dynamic_cast<TImage*>(FindComponent(std::string("Image_") + model)))
            resources::LoadProgramPicture(image->Picture()->Bitmap(), std::string("IMG_CAMERA_") + model);
}

void ShowCameraInformation(TComponent* owner)
{
    auto* dialog = NewForm<TForm_info_Camera>(owner);
    dialog->ShowModal();
}

} // namespace util
