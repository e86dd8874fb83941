#pragma once
// Measures text in a font outside a paint (DrawText with DT_CALCRECT on a
// screen context), for controls that size themselves to their text.

#include "platform/gdi/Font.h"
#include "platform/gdi/Geometry.h"
#include "platform/sys/Cp1252.h"

#include <memory>
#include <vector>

namespace platform {

// Sets Rect's right and bottom to hold the text laid out with Format.
void MeasureText(TFont* Font, const AnsiString& Text, TRect& Rect, unsigned Format);
// The height of one line of text in the font.
int FontLineHeight(TFont* Font);

} // namespace platform

namespace platform {

// The width of each leading part of Text: Widths[i] is the width of its
// first i characters (Text.size() + 1 values, the first 0).
std::vector<int> PrefixWidths(TFont* Font, const AnsiString& Text);

} // namespace platform

namespace platform {

// Measures many texts in one font (one screen context for all of them).
class TTextMeter {
public:
    explicit TTextMeter(TFont* Font);
    ~TTextMeter();
    TTextMeter(const TTextMeter&) = delete;
    TTextMeter& operator=(const TTextMeter&) = delete;
    int Width(const AnsiString& Text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
