#include "platform/controls/TextMeasure.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DcGuards.h"
#include "platform/gdi/DrawText.h"
#include "platform/rtl/ScopeGuards.h"

#include <memory>

namespace platform {

namespace {

// A canvas on a screen context, with the font to measure.
struct ScreenCanvas {
    TScreenDC screen;
    TCanvas canvas;
    TCanvasHandleScope lend{&canvas, screen.Handle()};
    explicit ScreenCanvas(TFont* font) { canvas.SetFont(font); }
};

// The thread's screen canvas, and whether a measure is using it.
struct KeptCanvas {
    std::unique_ptr<ScreenCanvas> Canvas;
    bool Busy = false;
};
KeptCanvas& ThreadCanvas()
{
    thread_local KeptCanvas kept;
    return kept;
}

// Measures with the thread's screen canvas, set to the font: labels measure
// at each property a form description sets, tab controls at each layout,
// and making a canvas and its context cost more than the measure. A measure
// made while another runs (from a handler of the font) takes a canvas of
// its own.
template <class Measure>
auto WithScreenCanvas(TFont* font, Measure measure)
{
    KeptCanvas& kept = ThreadCanvas();
    if (kept.Busy) {
        ScreenCanvas own(font);
        return measure(own.canvas);
    }
    kept.Busy = true;
    TScopeExit done([&kept] { kept.Busy = false; });
    if (kept.Canvas)
        kept.Canvas->canvas.SetFont(font);
    else
        kept.Canvas = std::make_unique<ScreenCanvas>(font);
    return measure(kept.Canvas->canvas);
}

} // namespace

void MeasureText(TFont* Font, const AnsiString& Text, TRect& Rect, unsigned Format)
{
    WithScreenCanvas(Font, [&](TCanvas& c) { return DrawText(c.Handle(), Text, Rect, Format | DT_CALCRECT); });
}

int FontLineHeight(TFont* Font)
{
    return WithScreenCanvas(Font, [](TCanvas& c) { return c.TextHeight("Wg"); });
}

} // namespace platform

namespace platform {

std::vector<int> PrefixWidths(TFont* Font, const AnsiString& Text)
{
    return WithScreenCanvas(Font, [&](TCanvas& c) {
        std::vector<int> w(Text.size() + 1, 0);
        for (std::size_t i = 1; i <= Text.size(); ++i)
            w[i] = c.TextWidth(Text.substr(0, i));
        return w;
    });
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
