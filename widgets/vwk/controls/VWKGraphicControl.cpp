#include "widgets/vwk/controls/VWKGraphicControl.h"

#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

TVWKGraphicControl::TVWKGraphicControl(TComponent* AOwner)
    : TVWKBaseGraphicControl(AOwner), bevel_(std::make_unique<TVWKBevel>())
{
    bevel_->OnChange = TNotifyEvent(this, &TVWKGraphicControl::GetChange);
}

TVWKGraphicControl::~TVWKGraphicControl()
{
    BeforeDestruction();
    bevel_->OnChange.Clear();
}

void TVWKGraphicControl::SetBevel(TVWKBevel* Value)
{
    bevel_->Assign(Value);
    Perform(CM_VWKBEVELCHANGED);
}

void TVWKGraphicControl::Paint()
{
    if (IsLoading())
        return;
    if (GetEmpty() && bevel_->Extent() == 0)
        TVWKBaseGraphicControl::Paint();
    else
        bevel_->PaintBevel(Canvas(), ClientRect(), Transparent());
}

} // namespace widgets
