/*
 * Publishes and stores the serration settings of one shape side. Width/Height and
 * Offset/SetPerCount can also be reached by index through GetInteger/SetInteger and
 * GetBoolean/SetBoolean, and the published entries use those. Every setter hands its field and
 * Change to SetNotifying. Assign copies all six fields inside ChangeOnce.
 */
#include "widgets/vwk/graphics/VWKTeeth.h"
#include "widgets/vwk/support/SetNotifying.h"

#include <algorithm>

namespace widgets {

using namespace platform;

void TVWKTeeth::DefinePublished(TPublisher<TVWKTeeth>& p)
{
    VWKDefinePictureEnums();
    using T = TVWKTeeth;
    // Each default here matches the field's initial value, e.g. Count 10, Height 0, Width 10.
    p.Int("Count", &T::Count, &T::SetCount, 10, "TVWKTeethCount")
        .Enum("Direction", &T::Direction, &T::SetDirection, tdRight)
        .Int("Height", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 0)
        .Bool("Offset", IndexGet(&T::GetBoolean, 0), IndexSet(&T::SetBoolean, 0), true)
        .Bool("SetPerCount", IndexGet(&T::GetBoolean, 1), IndexSet(&T::SetBoolean, 1), true)
        .Int("Width", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 10);
}

void TVWKTeeth::SetCount(TVWKTeethCount Value)
{
    // Counts above 50 are stored as 50; e.g. 200 becomes 50.
    Value = TVWKTeethCount(std::min<int>(Value, kVWKMaxTeethCount));
    SetNotifying(count_, Value, [this] { Change(); });
}

void TVWKTeeth::SetDirection(TVWKDirection Value)
{
    SetNotifying(direction_, Value, [this] { Change(); });
}

void TVWKTeeth::SetInteger(int Index, int Value)
{
    // Any index other than 0 selects height_, so index 1 and index 5 both set Height.
    int& field = Index == 0 ? width_ : height_;
    SetNotifying(field, Value, [this] { Change(); });
}

void TVWKTeeth::SetBoolean(int Index, bool Value)
{
    // As above, any index other than 0 selects setPerCount_.
    bool& field = Index == 0 ? offset_ : setPerCount_;
    SetNotifying(field, Value, [this] { Change(); });
}

void TVWKTeeth::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKTeeth*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    ChangeOnce([&] {
        count_ = src->count_;
        direction_ = src->direction_;
        height_ = src->height_;
        offset_ = src->offset_;
        setPerCount_ = src->setPerCount_;
        width_ = src->width_;
    });
}

} // namespace widgets
