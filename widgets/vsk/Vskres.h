#pragma once
// The shared resources of the separate widget set: one off-screen bitmap
// into which every caption label and check box of the set composes its
// picture before copying it out, and the check-box strip. Both live from
// first use to the end of the program.

#include "platform/gdi/Bitmap.h"

namespace widgets {

// Grows to the largest width and height ever painted; never shrinks.
platform::TBitmap* DrawBmp();
// Makes DrawBmp at least w x h.
void VskGrowDrawBmp(int w, int h);
// The "CHECKBOX" strip: 56 cells of 18 x 18, four per look (unchecked,
// checked, unchecked disabled, checked disabled). Empty when it could not
// be loaded.
platform::TBitmap* CBBmp();

// Lets a designer select a component; nothing in the program implements it.
class TvskDesignerForm : public platform::TObject {
    V_CLASS(TvskDesignerForm, platform::TObject)
public:
    virtual void SelectComponent(platform::TPersistent* Instance) = 0;
};
extern TvskDesignerForm* DesignForm;

} // namespace widgets
