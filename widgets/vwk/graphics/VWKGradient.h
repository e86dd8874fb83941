#pragma once
// A colour gradient: the colours, how many steps, the geometric style. It
// keeps the list of its step colours (and, when asked, a palette) up to
// date and paints itself.
//
// Two-colour mode: Color to EndColor in ColorCount steps. Multi-colour mode
// (TwoColors false, at least two Colors): a segment between each pair of
// neighbours, each of ColorCount div (number of colours) steps, every
// segment after the first without its first step.

#include "platform/gdi/Canvas.h"
#include "platform/rtl/List.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/VwkgraphGradient.h"
#include "widgets/vwk/graphics/VwkgraphPictures.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

#include <memory>

namespace widgets {

using platform::TList;

class TVWKGradient : public TVWKObject {
    V_CLASS(TVWKGradient, TVWKObject)
public:
    TVWKGradient();
    ~TVWKGradient() override;
    static void DefinePublished(platform::TPublisher<TVWKGradient>& p);

    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    TVWKColorCount ColorCount() const { return colorCount_; }
    // Kept to 2..236.
    void SetColorCount(TVWKColorCount Value);
    TVWKGradientStyle Style() const { return style_; }
    void SetStyle(TVWKGradientStyle Value);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor Value);
    bool PaletteRealize() const { return paletteRealize_; }
    void SetPaletteRealize(bool Value);
    bool TwoColors() const { return twoColors_; }
    void SetTwoColors(bool Value);

    // The colours of the multi-colour mode (TColor entries).
    TList* Colors() const { return colors_.get(); }
    // Copies another list into Colors without notifying.
    void SetColors(const TList* Value);
    const TList* StepColors() const { return stepColors_.get(); }
    // Nil unless PaletteRealize.
    const TVWKPalette* GetPalette() const { return palette_.get(); }
    // The surfaces are true colour: selecting the palette changes no pixel.
    void SetRealPalette(TCanvas* Canvas);

    void PaintGradient(TCanvas* Canvas, const TRect& Rect);

    void Change() override;
    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    void BuildStepColors();
    void ReadColorList(platform::TReader* Reader);
    void WriteColorList(platform::TWriter* Writer);

    TColor color_ = platform::clBlue;
    TVWKColorCount colorCount_ = 16;
    TVWKGradientStyle style_ = gstVertical;
    TColor endColor_ = platform::clBlack;
    bool paletteRealize_ = false;
    bool twoColors_ = true;
    std::unique_ptr<TList> colors_;
    std::unique_ptr<TList> stepColors_;
    std::unique_ptr<TVWKPalette> palette_;
};

} // namespace widgets
