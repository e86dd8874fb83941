#include "widgets/vwk/base/intfVWKBackGround.h"

#include "platform/controls/WinControl.h"
#include "platform/forms/Form.h"
#include "platform/gdi/Bitmap.h"

namespace widgets {

using namespace platform;

namespace {

// A form's background comes from its first owned component that is no
// control and answers IVWKBackground (a form-background component).
IVWKBackground* FormProvider(TForm* Form)
{
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        TComponent* c = Form->Components(i);
        IVWKBackground* bg = nullptr;
        if (!dynamic_cast<TControl*>(c) && VWKSupports(c, bg))
            return bg;
    }
    return nullptr;
}

// The background the control's parent offers: the form's provider, or the
// parent itself; nil when neither answers.
IVWKBackground* ParentBackground(TControl* Control, bool& parentIsForm)
{
    parentIsForm = false;
    if (!Control || !Control->Parent())
        return nullptr;
    if (auto* form = dynamic_cast<TForm*>(Control->Parent())) {
        parentIsForm = true;
        return FormProvider(form);
    }
    IVWKBackground* bg = nullptr;
    VWKSupports(Control->Parent(), bg);
    return bg;
}

} // namespace

TBitmap* VWKBackBitmap(TControl* Control)
{
    bool form = false;
    IVWKBackground* bg = ParentBackground(Control, form);
    return bg ? bg->BackBitmap() : nullptr;
}

bool VWKBackBitmapCheck(TControl* Control)
{
    IVWKBackground* self = nullptr;
    if (!VWKSupports(Control, self))
        return false;
    bool form = false;
    IVWKBackground* bg = ParentBackground(Control, form);
    if (!bg)
        return false;
    if (form)
        return bg->BackBitmapCheck();
    return self->isTransparentSet() && bg->BackBitmapCheck();
}

TPoint VWKBackMapPoint(TControl* Control, const TPoint& P)
{
    bool form = false;
    IVWKBackground* bg = ParentBackground(Control, form);
    if (!bg)
        return P;
    const TPoint at{Control->Left(), Control->Top()};
    if (form)
        return {P.X + at.X, P.Y + at.Y};
    const TPoint mapped = bg->BackMapPoint(at);
    return {P.X + mapped.X, P.Y + mapped.Y};
}

HPALETTE VWKBackBitmapPalette(TControl*)
{
    // Bitmaps draw in true colour here: there is never a palette to select.
    return nullptr;
}

bool VWKBackDrawArea(TControl*, TCanvas*, const TRect&, const TPoint&, WORD)
{
    return false;
}

void VWKBackUpdate(TComponent* Component, TControl* Control)
{
    IVWKBackground* bg = nullptr;
    if (!VWKSupports(Control, bg) && !VWKSupports(Component, bg))
        return;
    for (int i = 0; i < bg->BackControlCount(); ++i) {
        TControl* child = bg->BackControl(i);
        IVWKBackground* childBg = nullptr;
        if (child != Component && VWKSupports(child, childBg))
            childBg->BackUpdate();
    }
}

void VWKBackUpdate(TControl* Control)
{
    VWKBackUpdate(Control, Control);
}

} // namespace widgets
