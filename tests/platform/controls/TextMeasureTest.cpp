// Measuring text outside a paint: each measure gives what a screen canvas
// made for it alone gives, whatever font the measure before it used.

#include "platform/controls/TextMeasure.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/DcGuards.h"
#include "platform/gdi/DrawText.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

struct FontCase {
    const char* Name;
    int Height;
    TFontStyles Style;
};

// A new font per case, so no measure can reuse one changed by an earlier case.
std::unique_ptr<TFont> MakeFont(const FontCase& f)
{
    auto font = std::make_unique<TFont>();
    font->SetName(f.Name);
    font->SetHeight(f.Height);
    font->SetStyle(f.Style);
    return font;
}

// What a canvas of its own measures.
TRect Alone(TFont* font, const AnsiString& text, unsigned format, int& lineHeight)
{
    // A screen DC is lent to a canvas of its own for this scope. Nothing is left over from an
    // earlier measure.
    TScreenDC screen;
    TCanvas canvas;
    TCanvasHandleScope lend(&canvas, screen.Handle());
    canvas.SetFont(font);
    // The width of 60 is the wrap width for DT_WORDBREAK; DT_CALCRECT grows the bottom and may set
    // the right edge.
    TRect r = Rect(0, 0, 60, 0);
    DrawText(canvas.Handle(), text, r, format | DT_CALCRECT);
    lineHeight = canvas.TextHeight("Wg");
    return r;
}

} // namespace

TEST(TextMeasure, EachMeasureFollowsItsOwnFont)
{
    const FontCase fonts[] = {{"MS Sans Serif", -11, {}},
                              {"MS Sans Serif", -11, TFontStyles{TFontStyle::fsBold}},
                              {"Arial", -16, {}},
                              {"Courier New", -13, TFontStyles{TFontStyle::fsItalic}}};
    const char* texts[] = {"Adresse de groupe", "Cellule cr\xE9pusculaire", "a b c d e f g h i j k l m n o p"};
    // Every font after every other, twice over.
    for (int round = 0; round < 2; ++round)
        for (const FontCase& f : fonts)
            for (const char* text : texts)
                for (const unsigned format : {unsigned(DT_SINGLELINE), unsigned(DT_WORDBREAK)}) {
                    const auto font = MakeFont(f);
                    int lineHeight = 0;
                    const TRect expected = Alone(font.get(), text, format, lineHeight);
                    TRect r = Rect(0, 0, 60, 0);
                    MeasureText(font.get(), text, r, format);
                    EXPECT_EQ(r, expected) << f.Name << f.Height << " " << text << " " << format;
                    EXPECT_EQ(FontLineHeight(font.get()), lineHeight) << f.Name << f.Height;
                    // The last prefix width must equal the single-line width of the whole text.
                    // DT_NOPREFIX keeps any '&' counted as a plain character.
                    const std::vector<int> widths = PrefixWidths(font.get(), text);
                    TRect whole{};
                    MeasureText(font.get(), text, whole, DT_SINGLELINE | DT_NOPREFIX);
                    EXPECT_EQ(widths.back(), whole.Width()) << f.Name << f.Height << " " << text;
                }
}
