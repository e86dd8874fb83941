#pragma once
// Non-rectangular windows: a region of a chosen shape (rounded rectangle,
// ellipse, star, shields, speech balloon with a nose, thought bubble with a
// trail of circles, a stored mask, a user polygon ...), optionally enlarged
// by a drop shadow, and a bevelled border that follows the shape.
//
// SetRegion gives the owner's window the region (a copy of AppliedRegion):
// the window paints and takes the mouse only inside it.

#include "platform/controls/WinControl.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Region.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/VWKPointList.h"
#include "widgets/vwk/graphics/VWKRegionMask.h"
#include "widgets/vwk/graphics/VWKRgnShadow.h"

#include <memory>

namespace widgets {

using platform::TCanvas;
using platform::TPoint;
using platform::TRect;

enum class TVWKRegionShape : std::uint8_t {
    rsRect,
    rsRoundRect,
    rsBitmap,
    rsNoseRect,
    rsRoundNoseRect,
    rsElliptic,
    rsStar,
    rsRoundShield,
    rsSharpShield,
    rsDiamond,
    rsOctagon,
    rsComb,
    rsHalfRound,
    rsUserRegion,
    rsThinkBubble,
    rsRoundThinkBubble,
    rsEllipticThinkBubble,
    rsPointList
};
using enum TVWKRegionShape;

// Where the nose or the bubble trail sits: the edge that carries it, then
// the end of that edge.
enum class TVWKExtPos : std::uint8_t {
    epLeftTop,
    epTopLeft,
    epTopRight,
    epRightTop,
    epRightBottom,
    epBottomRight,
    epBottomLeft,
    epLeftBottom
};
using enum TVWKExtPos;

enum class TVWKRegionBorderStyle : std::uint8_t {
    rbNone,
    rbLowered,
    rbRaised,
    rbSingle,
    rbSingleRaised,
    rbSingleLowered,
    rbRaisedpsb,
    rbLoweredpsb
};
using enum TVWKRegionBorderStyle;

class TVWKRegionBorder : public TVWKObject {
    V_CLASS(TVWKRegionBorder, TVWKObject)
public:
    TVWKRegionBorder() = default;
    static void DefinePublished(platform::TPublisher<TVWKRegionBorder>& p);

    TVWKRegionBorderStyle Style() const { return style_; }
    void SetStyle(TVWKRegionBorderStyle Value);
    // Index 0 LightColor, 1 ShadowColor, 2 SingleColor.
    platform::TColor GetColor(int Index) const { return colors_[Index]; }
    void SetColor(int Index, platform::TColor Value);

    void Assign(platform::TPersistent* Source) override;

private:
    TVWKRegionBorderStyle style_ = rbSingle;
    platform::TColor colors_[3] = {platform::clBtnHighlight, platform::clBtnShadow, platform::clBlack};
};

class TVWKRegion : public TVWKObject {
    V_CLASS(TVWKRegion, TVWKObject)
public:
    TVWKRegion();
    ~TVWKRegion() override;
    static void DefinePublished(platform::TPublisher<TVWKRegion>& p);

    TVWKPointList* Points() const { return points_.get(); }
    TVWKRegionShape Shape() const { return shape_; }
    void SetRegionShape(TVWKRegionShape Value);
    TVWKExtPos ExtPos() const { return extPos_; }
    void SetNosePos(TVWKExtPos Value);
    TVWKRegionMask* Mask() const { return mask_.get(); }
    void SetMask(TVWKRegionMask* Value) { mask_->Assign(Value); }
    // Index 0 RoundX, 1 RoundY.
    int GetInteger(int Index) const { return Index == 0 ? roundX_ : roundY_; }
    void SetInteger(int Index, int Value);
    TVWKRgnShadow* Shadow() const { return shadow_.get(); }
    void SetShadow(TVWKRgnShadow* Value) { shadow_->Assign(Value); }
    TVWKRegionBorder* Border() const { return border_.get(); }
    void SetBorder(TVWKRegionBorder* Value) { border_->Assign(Value); }

    platform::TWinControl* Owner = nullptr;
    int BubbleCount = 4;
    // Moves the region's left and top.
    TPoint OffsetRgn{};
    // Keeps the shadow out of the window region and unpainted.
    bool TurnOffShadow = false;

    // The region of the shape in R (the shadow's depth taken off).
    virtual void CreateRegion(const TRect& R);
    void CreateSpecialRectRgn(const TRect& R);
    // The created region with its shadow: the window's region.
    void SetRegion();
    void FreeRegion();
    void DrawShadow(TCanvas* Canvas, TRect& R);
    virtual void PaintRegionShape(TCanvas* Canvas, const TRect& R);

    platform::HRGN CreatedRegion() const { return created_; }
    platform::HRGN AppliedRegion() const { return applied_; }
    const TVWKRegionData& UserData() const { return userData_; }

    void SetUserRgn(platform::HRGN Region);
    void SetUserPolygonRgn(const TPoint* Points, int High);

    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    platform::HRGN ShapeRegion(const TRect& R) const;
    // The rectangle a region is made for: R moved by OffsetRgn, less the
    // shadow's depth. False while the owner is being destroyed.
    bool RegionRect(const TRect& R, TRect& Out) const;
    void PointsChanged(platform::TObject* Sender);
    void UserPolygonFromPoints();
    void ReadPoints(platform::TReader* Reader);
    void WritePoints(platform::TWriter* Writer);
    void PaintBorder(TCanvas* Canvas, const TRect& R);
    bool Designing() const;

    std::unique_ptr<TVWKPointList> points_;
    TVWKRegionShape shape_ = rsRoundRect;
    TVWKExtPos extPos_ = epLeftTop;
    std::unique_ptr<TVWKRegionMask> mask_;
    int roundX_ = 20;
    int roundY_ = 20;
    std::unique_ptr<TVWKRgnShadow> shadow_;
    std::unique_ptr<TVWKRegionBorder> border_;
    platform::HRGN created_ = nullptr;
    platform::HRGN applied_ = nullptr;
    TVWKRegionData userData_;
};

// A region that publishes its border.
class TVWKBorderRegion : public TVWKRegion {
    V_CLASS(TVWKBorderRegion, TVWKRegion)
public:
    TVWKBorderRegion() = default;
    static void DefinePublished(platform::TPublisher<TVWKBorderRegion>& p);
};

} // namespace widgets
