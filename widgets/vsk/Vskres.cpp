#include "widgets/vsk/Vskres.h"

#include "resources/bitmaps/BitmapResources.h"

#include <memory>

namespace widgets {

using namespace platform;

TvskDesignerForm* DesignForm = nullptr;

namespace {

struct Resources {
    Resources()
    {
        try {
            if (!VWKLoadBitmapResource(CheckBoxes.get(), "CHECKBOX"))
                CheckBoxes = std::make_unique<TBitmap>();
        } catch (...) {
            // A strip that cannot be had leaves the check boxes without it.
            CheckBoxes = std::make_unique<TBitmap>();
        }
    }
    // Freed in reverse: the drawing bitmap first, then the strip.
    std::unique_ptr<TBitmap> CheckBoxes = std::make_unique<TBitmap>();
    std::unique_ptr<TBitmap> Draw = std::make_unique<TBitmap>();
};

Resources& Shared()
{
    static Resources r;
    return r;
}

} // namespace

TBitmap* DrawBmp()
{
    return Shared().Draw.get();
}

void VskGrowDrawBmp(int w, int h)
{
    TBitmap* b = DrawBmp();
    if (b->Width() < w)
        b->SetWidth(w);
    if (b->Height() < h)
        b->SetHeight(h);
}

TBitmap* CBBmp()
{
    return Shared().CheckBoxes.get();
}

} // namespace widgets
