#pragma once
// A complete background fill: the shape fill with its own brush, the
// placement of a single bitmap and the painter FillCanvas.
//
// Options: foFillInner fills with the owner's colour wherever the picture
// does not cover the area; foQuickDraw draws bitmaps without their
// palette; foGrUseBitmap paints a gradient off-screen first.

#include "platform/gdi/Brush.h"
#include "platform/rtl/Set.h"
#include "widgets/vwk/graphics/VWKShapeFill.h"
#include "widgets/vwk/graphics/Vwkgraph.h"
#include <memory>

namespace widgets {

enum class TVWKFillOption : std::uint8_t { foFillInner, foQuickDraw, foGrUseBitmap };
using enum TVWKFillOption;
using TVWKFillOptions = platform::TSet<TVWKFillOption>;

class TVWKFillObject : public TVWKShapeFill {
    V_CLASS(TVWKFillObject, TVWKShapeFill)
public:
    TVWKFillObject();
    ~TVWKFillObject() override;
    static void DefinePublished(platform::TPublisher<TVWKFillObject>& p);

    TVWKAlignment Alignment() const { return alignment_; }
    void SetAlignment(TVWKAlignment Value);
    platform::TBrush* Brush() const { return brush_.get(); }
    void SetBrush(platform::TBrush* Value) { brush_->Assign(Value); }
    // Index 0 OffsetX, 1 OffsetY.
    int GetInteger(int Index) const { return Index == 0 ? offsetX_ : offsetY_; }
    void SetInteger(int Index, int Value);
    TVWKFillOptions Options() const { return options_; }
    void SetOptions(TVWKFillOptions Value);

    // Whether the fill leaves parts of the area unpainted.
    bool GetTransparent() const;
    // Paints R; whether something was painted.
    bool FillCanvas(TCanvas* Canvas, const TRect& R, TColor Color);
    // FillCanvas clipped to R, moved by Origin (x low word, y high word; 0:
    // the canvas's own device offset).
    bool ClipFill(TCanvas* Canvas, const TRect& R, TColor Color, std::uint32_t Origin);

    void Assign(platform::TPersistent* Source) override;

private:
    // Placement changes show only for a single, untiled bitmap.
    bool PlacementShows() const;
    void FillColor(TCanvas* Canvas, const TRect& R, TColor Color);

    TVWKAlignment alignment_ = agTopLeft;
    std::unique_ptr<platform::TBrush> brush_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    TVWKFillOptions options_{foFillInner, foGrUseBitmap};
};

} // namespace widgets
