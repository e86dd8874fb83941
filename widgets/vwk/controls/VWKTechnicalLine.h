#pragma once
// A connector line across the control's bounds (straight, diagonal,
// L-shaped or a quarter ellipse) with optional signs at its start and end
// (arrows, diamond, circle, ...), an optional drop shadow and fill of the
// closed signs. With ShapeOnly it takes mouse clicks only on what it drew.

#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"
#include "widgets/vwk/controls/VWKGraphicControl.h"

#include <cstdint>
#include <memory>

namespace widgets {

enum class TVWKTechnicalLineTypes : std::uint8_t {
    lsStraightLeftToRight,
    lsStraightTopToBottom,
    lsTopLeftToBottomRight,
    lsBottomLeftToTopRight,
    lsTopLeftEdge,
    lsBottomLeftEdge,
    lsTopRightEdge,
    lsBottomRightEdge,
    lsTopLeftCurve,
    lsBottomLeftCurve,
    lsTopRightCurve,
    lsBottomRightCurve
};
using enum TVWKTechnicalLineTypes;

enum class TVWKLineEndings : std::uint8_t {
    leNothing,
    leOpenArrowUp,
    leOpenArrowDown,
    leOpenArrowRight,
    leOpenArrowLeft,
    leClosedArrowUp,
    leClosedArrowDown,
    leClosedArrowLeft,
    leClosedArrowRight,
    leDiamond,
    leCircle,
    leRectangle,
    leRoundRect,
    leParallelogramm,
    leComb,
    leHalfCircleLeft,
    leHalfCircleRight,
    leHalfCircleUp,
    leHalfCircleDown
};
using enum TVWKLineEndings;

enum class TVWKSignPlaces : std::uint8_t { spEnd, spStart, spBoth, spNoWhere };
using enum TVWKSignPlaces;

// Names the line enumerations for the form streams.
void VWKDefineTechnicalLineEnums();

// Where an arrow points.
enum class TVWKArrowAim : std::uint8_t { aaUp, aaDown, aaLeft, aaRight };
// Sign turned to Aim when it is an arrow, keeping it open or closed; other
// signs unchanged.
TVWKLineEndings VWKAimArrow(TVWKLineEndings Sign, TVWKArrowAim Aim);

class TVWKTechnicalLine : public TVWKGraphicControl {
    V_CLASS(TVWKTechnicalLine, TVWKGraphicControl)
public:
    explicit TVWKTechnicalLine(TComponent* AOwner);
    ~TVWKTechnicalLine() override;
    static void DefinePublished(platform::TPublisher<TVWKTechnicalLine>& p);

    TVWKTechnicalLineTypes LineType() const { return lineType_; }
    // With Arrowed, the arrows at both ends turn to follow the new line.
    void SetLineType(TVWKTechnicalLineTypes Value);
    TVWKLineEndings LineStartSign() const { return startSign_; }
    void SetLineStartSign(TVWKLineEndings Value);
    TVWKLineEndings LineEndingsign() const { return endSign_; }
    void SetLineEndingsign(TVWKLineEndings Value);
    TVWKSignPlaces SignPlaces() const { return signPlaces_; }
    void SetSignPlaces(TVWKSignPlaces Value) { SetLook(signPlaces_, Value); }
    int SignSize() const { return signSize_; }
    void SetSignSize(int Value) { SetLook(signSize_, Value); }
    // The line's own pen; its changes repaint.
    platform::TPen* LineSettings() const { return pen_.get(); }
    // Copies Value into the line's own pen: the line never takes another
    // pen object.
    void SetLineSettings(platform::TPen* Value) { pen_->Assign(Value); }
    bool ShadowVisible() const { return shadowVisible_; }
    void SetShadowVisible(bool Value) { SetLook(shadowVisible_, Value); }
    int ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(int Value) { SetLook(shadowDepth_, Value); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor Value) { SetLook(shadowColor_, Value); }
    // clNone: closed signs are not filled.
    TColor FillColor() const { return fillColor_; }
    void SetFillColor(TColor Value) { SetLook(fillColor_, Value); }
    bool Arrowed() const { return arrowed_; }
    void SetArrowed(bool Value) { SetLook(arrowed_, Value); }
    bool ShapeOnly() const { return shapeOnly_; }
    // Takes effect at the next paint.
    void SetShapeOnly(bool Value) { shapeOnly_ = Value; }
    // What the last paint with ShapeOnly drew, in the control's
    // coordinates; null before.
    platform::HRGN HitRegion() const { return hitRegion_; }

    bool GetEmpty() override { return false; }
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    // The line and its signs inside R.
    void PaintIt(const TRect& R);

private:
    template <class V>
    void SetLook(V& Field, V Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        InvalidateControl();
    }
    // Rebuilds the hit region from what PaintIt draws in R.
    void RecordShape(const TRect& R);

    TVWKTechnicalLineTypes lineType_ = lsStraightLeftToRight;
    TVWKLineEndings startSign_ = leNothing;
    TVWKLineEndings endSign_ = leClosedArrowRight;
    TVWKSignPlaces signPlaces_ = spEnd;
    int signSize_ = 40;
    std::unique_ptr<platform::TPen> pen_;
    bool shadowVisible_ = false;
    int shadowDepth_ = 6;
    TColor shadowColor_ = platform::clBtnShadow;
    TColor fillColor_ = platform::clNone;
    bool arrowed_ = false;
    bool shapeOnly_ = false;
    platform::HRGN hitRegion_ = nullptr;
};

} // namespace widgets
