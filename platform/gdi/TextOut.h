#pragma once
// Text on a device context: single lines at a point with the context's
// font, text colour, background mode and colour, alignment and character
// extra; and measuring. Between BeginPath and EndPath (Paths.h) text adds
// its outline to the path.
// Text is CP1252; it is converted to Unicode only here.

#include "platform/gdi/Dc.h"
#include "platform/gdi/Paths.h"

namespace platform {

enum : unsigned { ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004 };

bool TextOut(HDC dc, int x, int y, const AnsiString& text);
// rect: filled with the background colour with ETO_OPAQUE, clips with
// ETO_CLIPPED; may be null.
bool ExtTextOut(HDC dc, int x, int y, unsigned options, const TRect* rect, const AnsiString& text);
bool GetTextExtentPoint32(HDC dc, const AnsiString& text, TSize& size);
bool GetTextMetrics(HDC dc, TTextMetric& tm);
// The width of each character, without character extra.
int CharWidth(HDC dc, unsigned char c);

} // namespace platform
