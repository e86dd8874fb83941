/*
 * Implements the Oregon information dialog. The constructor stores the new form in
 * Form_info_Oregon, and the destructor clears that pointer only if it still names this form.
 * FormCreate, bound by name in DefinePublished, loads each model's picture.
 */
#include "install/Info_Oregon.h"

#include "platform/controls/Image.h"
#include "resources/bitmaps/ProgramPictures.h"

#include <string>

namespace install {

using namespace platform;

TForm_info_Oregon* Form_info_Oregon = nullptr;

const char* const TForm_info_Oregon::Models[7] = {"THR128",  "THC238", "THGR228N", "THGR328N",
                                                  "THWR288", "WGR918", "UVR128"};

TForm_info_Oregon::TForm_info_Oregon(TComponent* AOwner) : TForm(AOwner)
{
    Form_info_Oregon = this;
}

TForm_info_Oregon::~TForm_info_Oregon()
{
    BeforeDestruction();
    if (Form_info_Oregon == this)
        Form_info_Oregon = nullptr;
}

void TForm_info_Oregon::DefinePublished(TPublisher<TForm_info_Oregon>& p)
{
    p.Handler("FormCreate", &TForm_info_Oregon::FormCreate);
}

void TForm_info_Oregon::FormCreate(TObject*)
{
    // For each model name, the image Image_<model> gets the bitmap IMG_OREGON_<model>; a model
    // whose component is missing or is not a TImage is skipped.
    for (const char* model : Models)
        if (auto* image = dynamic_cast<TImage*>(FindComponent(std::string("Image_") + model)))
            resources::LoadProgramPicture(image->Picture()->Bitmap(), std::string("IMG_OREGON_") + model);
}

} // namespace install
