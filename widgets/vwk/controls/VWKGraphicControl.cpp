/*
 * Gives the graphic control a bevel of its own, whose changes reach GetChange and which is painted
 * as the border. Publishing goes by name down two levels: the bevel class takes "Bevel" and hands
 * the rest to the base, which takes "Transparent" and passes the others to PublishBaseControl.
 */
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
    // The bevel's handler is cleared before the unique pointer frees the bevel, so no change from
    // it reaches the control.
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
    // The base paints only when the control is empty and the bevel has no extent; otherwise the
    // bevel is painted, honouring Transparent.
    if (GetEmpty() && bevel_->Extent() == 0)
        TVWKBaseGraphicControl::Paint();
    else
        bevel_->PaintBevel(Canvas(), ClientRect(), Transparent());
}

void PublishGraphicControl(TPublisher<TVWKBaseGraphicControl>& p, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        if (SameText(n, "Transparent"))
            p.Bool(n, &TVWKBaseGraphicControl::Transparent, &TVWKBaseGraphicControl::SetTransparent, true);
        else if (SameText(n, "Bevel"))
            detail::UnknownInheritedProperty(n);
        else
            PublishBaseControl(p, {n});
    }
}

void PublishGraphicControl(TPublisher<TVWKGraphicControl>& p, std::initializer_list<const char*> names)
{
    TPublisher<TVWKBaseGraphicControl> base = p.Base<TVWKBaseGraphicControl>();
    for (const char* n : names) {
        if (SameText(n, "Bevel"))
            p.Object(n, &TVWKGraphicControl::Bevel, &TVWKGraphicControl::SetBevel);
        else
            PublishGraphicControl(base, {n});
    }
}

} // namespace widgets
