/*
 * A frame that publishes its panel, picture and eight sector labels under fixed names.
 * ShowDirection turns a direction into named control views and writes them onto this frame's
 * components.
 */
#include "supervision/Girouette.h"

#include "core/supervision/WindVane.h"
#include "supervision/ControlViewApply.h"

namespace supervision {

TGirouette::TGirouette(platform::TComponent* AOwner) : TFrame(AOwner) {}

void TGirouette::DefinePublished(platform::TPublisher<TGirouette>& p)
{
    using T = TGirouette;
    p.Field("Panel1", &T::Panel1)
        .Field("Image", &T::Image)
        .Field("N", &T::N)
        .Field("NE", &T::NE)
        .Field("E", &T::E)
        .Field("SE", &T::SE)
        .Field("S", &T::S)
        .Field("SO", &T::SO)
        .Field("O", &T::O)
        .Field("NO", &T::NO);
}

// The views are matched to this frame's components by name, and a name with no component is
// skipped.
void TGirouette::ShowDirection(int direction)
{
    ApplyControlViews(this, core::WindVaneViews(direction));
}

} // namespace supervision
