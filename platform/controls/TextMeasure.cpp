#include "platform/controls/TextMeasure.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DcGuards.h"
#include "platform/gdi/DrawText.h"

namespace platform {

namespace {

// A canvas on a screen context, with the font to measure.
struct ScreenCanvas {
    TScreenDC screen;
    TCanvas canvas;
    TCanvasHandleScope lend{&canvas, screen.Handle()};
    explicit ScreenCanvas(TFont* font) { canvas.SetFont(font); }
};

} // namespace

void MeasureText(TFont* Font, const AnsiString& Text, TRect& Rect, unsigned Format)
{
    ScreenCanvas s(Font);
    DrawText(s.canvas.Handle(), Text, Rect, Format | DT_CALCRECT);
}

int FontLineHeight(TFont* Font)
{
    ScreenCanvas s(Font);
    return s.canvas.TextHeight("Wg");
}

} // namespace platform

namespace platform {

std::vector<int> PrefixWidths(TFont* Font, const AnsiString& Text)
{
    ScreenCanvas s(Font);
    std::vector<int> w(Text.size() + 1, 0);
    for (std::size_t i = 1; i <= Text.size(); ++i)
        w[i] = s.canvas.TextWidth(Text.substr(0, i));
    return w;
}

} // namespace platform

namespace platform {

struct TTextMeter::Impl {
    explicit Impl(TFont* font) : screen(font) {}
    ScreenCanvas screen;
};

TTextMeter::TTextMeter(TFont* Font) : impl_(std::make_unique<Impl>(Font)) {}

TTextMeter::~TTextMeter() = default;

int TTextMeter::Width(const AnsiString& Text)
{
    return Text.empty() ? 0 : impl_->screen.canvas.TextWidth(Text);
}

} // namespace platform
