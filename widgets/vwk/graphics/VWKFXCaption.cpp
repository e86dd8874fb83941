/*
 * Implements the rotated caption's angle and text positions, their streaming, copying and the
 * summary text shown for its settings.
 */
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/rtl/SysUtils.h"

namespace widgets {

using namespace platform;

void TVWKFxCaption::DefinePublished(TPublisher<TVWKFxCaption>& p)
{
    using T = TVWKFxCaption;
    p.Int("Angle", &T::Angle, &T::SetAngle, 0, "TVWKAngle")
        .Int("PosX", IndexGet(&T::GetPos, 0), IndexSet(&T::SetPos, 0), 0, "Word")
        .Int("PosY", IndexGet(&T::GetPos, 1), IndexSet(&T::SetPos, 1), 0, "Word");
}

void TVWKFxCaption::SetAngle(TVWKAngle Value)
{
    // Example: 370 becomes 10 and 360 becomes 0; SetNotifying then calls Change with the stored
    // value.
    Value = TVWKAngle(Value % 360);
    SetNotifying(angle_, Value, [this] { Change(); });
}

void TVWKFxCaption::SetPos(int Index, std::uint16_t Value)
{
    // An index other than 0 or 1, or an unchanged value, stores nothing and does not call Change.
    if (Index < 0 || Index > 1 || pos_[Index] == Value)
        return;
    pos_[Index] = Value;
    Change();
}

void TVWKFxCaption::SetPosXY(std::uint16_t x, std::uint16_t y)
{
    BeginUpdate();
    SetPos(0, x);
    SetPos(1, y);
    EndUpdate(false);
}

void TVWKFxCaption::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKFxCaption*>(Source);
    if (!src) {
        TVWK3DCaption::Assign(Source);
        return;
    }
    // CopyFrom copies the 3-D caption part; the positions and the angle follow, then a single
    // Change.
    CopyFrom(*src);
    pos_[0] = src->pos_[0];
    pos_[1] = src->pos_[1];
    angle_ = src->angle_;
    Change();
}

AnsiString TVWKFxCaption::GetSetStr() const
{
    AnsiString s = TVWK3DCaption::GetSetStr();
    if (angle_ == 0)
        return s;
    // Example: with angle 45, a base text "{X}" becomes "{X, rot: 45°}", and "{Disabled}" becomes
    // "{ rot: 45°}".
    if (s == "{Disabled}")
        s = "{";
    else
        s.back() = ',';
    // 0xB0 is the degree sign of the code page.
    return s + " rot: " + IntToStr(angle_) + "\xB0}";
}

} // namespace widgets
