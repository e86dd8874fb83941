#pragma once
// The shape engine of shape buttons and shaped hints: the settings object
// TVWKShape, the outline of a shape as a list of points (VWKShapeCalc) and
// the drawing of shadow, fill, picture, outline and bevel from that list
// (VWKShapeDraw).
//
// The outline is computed relative to the rectangle's top-left corner and
// lies d pixels right of and below it, d being the shadow depth; without
// teeth the n outer points are followed by an inner copy moved inward by
// the pen's half widths, so that a pen drawn along it stays inside.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/VWKPointList.h"
#include "widgets/vwk/graphics/VWKShadow.h"
#include "widgets/vwk/graphics/VWKSimpleBevel.h"
#include "widgets/vwk/graphics/VWKTeeth.h"

#include <memory>

namespace widgets {

using platform::TBitmap;
using platform::TBrush;
using platform::TCanvas;
using platform::TRect;

enum class TVWKShapeType : std::uint8_t {
    stEllipse,
    stRectangle,
    stRoundRect,
    stDirectUp,
    stDirectRight,
    stDirectDown,
    stDirectLeft,
    stDiamond,
    stComb,
    stOctagon,
    stStar
};
using enum TVWKShapeType;

// 0..100.
using TVWKPercent = std::uint8_t;

class TVWKShape : public TVWKObject {
    V_CLASS(TVWKShape, TVWKObject)
public:
    TVWKShape();
    ~TVWKShape() override;
    static void DefinePublished(platform::TPublisher<TVWKShape>& p);

    TVWKSimpleBevel* Bevel() const { return bevel_.get(); }
    void SetBevel(TVWKSimpleBevel* Value) { bevel_->Assign(Value); }
    TBrush* Brush() const { return brush_.get(); }
    void SetBrush(TBrush* Value) { brush_->Assign(Value); }
    TVWKPercent RoundPercent() const { return roundPercent_; }
    void SetRoundPercent(TVWKPercent Value);
    TVWKShadow* Shadow() const { return shadow_.get(); }
    void SetShadow(TVWKShadow* Value) { shadow_->Assign(Value); }
    TVWKShapeType Shape() const { return shape_; }
    void SetShape(TVWKShapeType Value);
    bool Square() const { return square_; }
    void SetSquare(bool Value);

    void Assign(platform::TPersistent* Source) override;

private:
    std::unique_ptr<TVWKSimpleBevel> bevel_;
    std::unique_ptr<TBrush> brush_;
    TVWKPercent roundPercent_ = 33;
    std::unique_ptr<TVWKShadow> shadow_;
    TVWKShapeType shape_ = stRectangle;
    bool square_ = false;
};

// The number of outer points of a shape without teeth.
int VWKShapeOuterCount(TVWKShapeType Shape);

// Clears Points and fills it with the outline. Teeth, Bevel and Shadow may
// be nil; Brush is not used.
void VWKShapeCalc(const TRect& Rect, TVWKShapeType Shape, TVWKTeeth* Teeth, bool Square, TBrush* Brush,
                  TVWKPercent RoundPercent, TVWKSimpleBevel* Bevel, TVWKShadow* Shadow, TVWKPointList* Points);

// Draws the shape into Rect of Canvas. Without Points the outline is
// computed; a list the caller passes has the same coordinates afterwards.
// Picture (may be nil) shows inside the figure, its pixels of MaskColor
// left out; BackColor fills the gaps of a hatched brush.
void VWKShapeDraw(const TRect& Rect, TCanvas* Canvas, TVWKShapeType Shape, TVWKTeeth* Teeth, TVWKPointList* Points,
                  bool Square, TBrush* Brush, TVWKPercent RoundPercent, TVWKSimpleBevel* Bevel, TVWKShadow* Shadow,
                  TBitmap* Picture, platform::TColor MaskColor, platform::TColor BackColor, std::uint16_t Unused);

} // namespace widgets
