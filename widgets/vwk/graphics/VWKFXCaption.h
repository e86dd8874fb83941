#pragma once
// A 3-D caption that can also be rotated. PosX and PosY are where the
// rotated text starts inside its rectangle: the measuring routine computes
// and stores them, so a form carries the values last computed.

#include "widgets/vwk/graphics/VWK3DCaption.h"

namespace widgets {

class TVWKFxCaption : public TVWK3DCaption {
    V_CLASS(TVWKFxCaption, TVWK3DCaption)
public:
    TVWKFxCaption() = default;
    static void DefinePublished(platform::TPublisher<TVWKFxCaption>& p);

    TVWKAngle Angle() const { return angle_; }
    // Degrees counter-clockwise; a full turn is stored as 0.
    void SetAngle(TVWKAngle Value);
    // Index 0 PosX, 1 PosY.
    std::uint16_t GetPos(int Index) const { return pos_[Index]; }
    void SetPos(int Index, std::uint16_t Value);
    std::uint16_t PosX() const { return pos_[0]; }
    std::uint16_t PosY() const { return pos_[1]; }
    // Stores both without notifying the owner.
    void SetPosXY(std::uint16_t x, std::uint16_t y);

    // Copies everything but the orientation.
    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

private:
    TVWKAngle angle_ = 0;
    std::uint16_t pos_[2] = {0, 0};
};

} // namespace widgets
