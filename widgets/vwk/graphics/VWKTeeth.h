#pragma once
// A serrated side that replaces one side of a shape's outline. For teeth on
// the right or left side Height is the step along the side and Width the
// depth of a tooth; on the top or bottom Width is the step and Height the
// depth. With SetPerCount the step follows from Count, otherwise the count
// from the step. Offset starts the serration on the outer edge.

#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/VwkgraphPictures.h"

namespace widgets {

// 0..50.
using TVWKTeethCount = std::uint8_t;
constexpr int kVWKMaxTeethCount = 50;

class TVWKTeeth : public TVWKObject {
    V_CLASS(TVWKTeeth, TVWKObject)
public:
    TVWKTeeth() = default;
    static void DefinePublished(platform::TPublisher<TVWKTeeth>& p);

    TVWKTeethCount Count() const { return count_; }
    void SetCount(TVWKTeethCount Value);
    TVWKDirection Direction() const { return direction_; }
    void SetDirection(TVWKDirection Value);
    // Index 0 Width, 1 Height.
    int GetInteger(int Index) const { return Index == 0 ? width_ : height_; }
    void SetInteger(int Index, int Value);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Index 0 Offset, 1 SetPerCount.
    bool GetBoolean(int Index) const { return Index == 0 ? offset_ : setPerCount_; }
    void SetBoolean(int Index, bool Value);
    bool Offset() const { return offset_; }
    bool SetPerCount() const { return setPerCount_; }

    void Assign(platform::TPersistent* Source) override;

private:
    TVWKTeethCount count_ = 10;
    TVWKDirection direction_ = tdRight;
    int height_ = 0;
    bool offset_ = true;
    bool setPerCount_ = true;
    int width_ = 10;
};

} // namespace widgets
