#pragma once
// The face colours of a shape button, one per state.

#include "platform/gdi/Color.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"

namespace widgets {

using platform::TColor;

class TVWKShapeButtonColor : public TVWKObject {
    V_CLASS(TVWKShapeButtonColor, TVWKObject)
public:
    TVWKShapeButtonColor() = default;
    static void DefinePublished(platform::TPublisher<TVWKShapeButtonColor>& p);

    // Index 0 Disabled, 1 Down, 2 MouseOver, 3 OptionSet, 4 Up.
    TColor GetColor(int Index) const { return colors_[Index]; }
    void SetColor(int Index, TColor Value);

    void Assign(platform::TPersistent* Source) override;

private:
    TColor colors_[5] = {platform::clBtnFace, platform::clBtnFace, platform::clBtnFace, platform::clBtnFace,
                         platform::clBtnFace};
};

} // namespace widgets
