/*
 * Keeps a gradient's settings and derives from them the list of step colours and, when
 * PaletteRealize is set, a palette. Every setter ends in the Change override, which rebuilds both
 * before notifying, so PaintGradient always works from current steps. In multi-colour mode the
 * colours come from Colors, streamed as the custom property ColorList.
 */
#include "widgets/vwk/graphics/VWKGradient.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VwkutilsGradient.h"

#include <algorithm>

namespace widgets {

using namespace platform;

TVWKGradient::TVWKGradient() : colors_(std::make_unique<TList>()), stepColors_(std::make_unique<TList>())
{
    // The step list is valid from construction on, built from the default blue-to-black, 16-step
    // settings.
    BuildStepColors();
}

TVWKGradient::~TVWKGradient() = default;

void TVWKGradient::DefinePublished(TPublisher<TVWKGradient>& p)
{
    static const bool named = [] {
        DefineEnum<TVWKGradientStyle>("TVWKGradientStyle",
                                      {"gstHorizontal", "gstVertical", "gstSquare", "gstElliptic", "gstTopLeft",
                                       "gstTopRight", "gstBottomLeft", "gstBottomRight", "gstTopLeftDiagonal",
                                       "gstTopRightDiagonal"});
        return true;
    }();
    (void)named;
    using T = TVWKGradient;
    p.Color("Color", &T::Color, &T::SetColor, clBlue)
        .Int("ColorCount", &T::ColorCount, &T::SetColorCount, 16, "TVWKColorCount")
        .Enum("Style", &T::Style, &T::SetStyle, gstVertical)
        .Color("EndColor", &T::EndColor, &T::SetEndColor, clBlack)
        .Bool("PaletteRealize", &T::PaletteRealize, &T::SetPaletteRealize, false)
        .Bool("TwoColors", &T::TwoColors, &T::SetTwoColors, true);
}

void TVWKGradient::BuildStepColors()
{
    palette_.reset();
    stepColors_->Clear();
    if (twoColors_) {
        // The final true keeps the first step.
        VWKGradientCreateColorList(color_, endColor_, colorCount_, stepColors_.get(), true);
    } else if (colors_->Count() >= 2) {
        const int n = colors_->Count();
        // For example, ColorCount 16 with 3 colours gives 5 steps per segment: 5 from the first
        // pair and 4 from the second, since it skips its first step.
        const auto steps = std::uint8_t(colorCount_ / n);
        for (int i = 0; i + 1 < n; ++i)
            VWKGradientCreateColorList(VWKColorListItem(colors_.get(), i), VWKColorListItem(colors_.get(), i + 1),
                                       steps, stepColors_.get(), i == 0);
    }
    if (paletteRealize_)
        palette_ = VWKGradientCreatePalette(stepColors_.get());
}

void TVWKGradient::Change()
{
    // The steps are rebuilt before the base notification, so listeners see fresh colours.
    BuildStepColors();
    TVWKObject::Change();
}

void TVWKGradient::SetColor(TColor Value)
{
    if (Value == color_)
        return;
    color_ = Value;
    BuildStepColors();
    Change();
}

void TVWKGradient::SetColorCount(TVWKColorCount Value)
{
    // Out-of-range values are clamped before comparing; for example, 300 becomes
    // kVWKMaxColorCount.
    Value = TVWKColorCount(std::clamp<int>(Value, kVWKMinColorCount, kVWKMaxColorCount));
    SetNotifying(colorCount_, Value, [this] { Change(); });
}

void TVWKGradient::SetStyle(TVWKGradientStyle Value)
{
    SetNotifying(style_, Value, [this] { Change(); });
}

void TVWKGradient::SetEndColor(TColor Value)
{
    SetNotifying(endColor_, Value, [this] { Change(); });
}

void TVWKGradient::SetPaletteRealize(bool Value)
{
    SetNotifying(paletteRealize_, Value, [this] { Change(); });
}

void TVWKGradient::SetTwoColors(bool Value)
{
    SetNotifying(twoColors_, Value, [this] { Change(); });
}

void TVWKGradient::SetColors(const TList* Value)
{
    // The step colours are not rebuilt until the next Change.
    colors_->Clear();
    if (Value)
        for (int i = 0; i < Value->Count(); ++i)
            colors_->Add(Value->Items(i));
}

void TVWKGradient::SetRealPalette(TCanvas*) {}

void TVWKGradient::PaintGradient(TCanvas* Canvas, const TRect& Rect)
{
    // The palette flag follows PaletteRealize; palette_ is null whenever that is off.
    VWKGradientPaintExt(Canvas, Rect, style_, stepColors_.get(), palette_.get(), paletteRealize_ ? bdoPalette : 0, 0);
}

void TVWKGradient::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKGradient*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // The fields are written directly, which skips each setter's comparison and notification.
    ChangeOnce([&] {
        colorCount_ = src->colorCount_;
        color_ = src->color_;
        style_ = src->style_;
        endColor_ = src->endColor_;
        paletteRealize_ = src->paletteRealize_;
        twoColors_ = src->twoColors_;
        SetColors(src->colors_.get());
    });
}

AnsiString TVWKGradient::GetSetStr() const
{
    // The texts follow the order of the enum, which style_ indexes.
    static const char* const kStyles[] = {"horizontal",    "vertical",      "square",      "elliptic",
                                          "top left",      "top right",     "bottom left", "bottom right",
                                          "top left diag", "top right diag"};
    return AnsiString(kStyles[int(style_)]) + ", Col: " + IntToStr(colorCount_) +
           (twoColors_ ? ", 2 col mode" : ", mult. col mode");
}

void TVWKGradient::ReadColorList(TReader* Reader)
{
    colors_->Clear();
    TUpdateScope update(*this, true);
    Reader->ReadListBegin();
    while (!Reader->EndOfList())
        colors_->Add(VWKColorListEntry(TColor(Reader->ReadInteger())));
    Reader->ReadListEnd();
}

void TVWKGradient::WriteColorList(TWriter* Writer)
{
    Writer->WriteListBegin();
    for (int i = 0; i < colors_->Count(); ++i)
        Writer->WriteInteger(std::int32_t(VWKColorListItem(colors_.get(), i)));
    Writer->WriteListEnd();
}

void TVWKGradient::DefineProperties(TFiler* Filer)
{
    TVWKObject::DefineProperties(Filer);
    // ColorList is written only while Colors holds at least one entry.
    Filer->DefineProperty(
        "ColorList", [this](TReader* r) { ReadColorList(r); }, [this](TWriter* w) { WriteColorList(w); },
        colors_->Count() > 0);
}

} // namespace widgets
