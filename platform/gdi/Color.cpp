/*
 * Converts between TColor values, the 24-bit COLORREF of the drawing API, and colour names. A
 * fixed table of 52 name/value pairs serves both directions through linear scans. ColorToString
 * and StringToColor try the table first and fall back to a number.
 */
#include "platform/gdi/Color.h"

#include "platform/gdi/SysColors.h"
#include "platform/rtl/SysUtils.h"

#include <array>
#include <cstdio>
#include <strings.h>

namespace platform {

TColor ColorToRGB(TColor color)
{
    // A negative colour names a system colour: its low byte is the index passed to GetSysColor.
    // Non-negative colours are returned unchanged.
    if (color < 0)
        return TColor(GetSysColor(color & 0xFF));
    return color;
}

COLORREF ColorToColorRef(TColor color)
{
    // The top byte is masked off, so the result holds only the red, green and blue bytes.
    return COLORREF(ColorToRGB(color)) & 0xFFFFFF;
}

namespace {
struct ColorName {
    TColor Color;
    const char* Name;
};
// The array size fixes the count at 52; adding a name means raising it.
constexpr std::array<ColorName, 52> kColorNames = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
}};
} // namespace

bool ColorToIdent(TColor color, AnsiString& ident)
{
    // The first entry with an equal value wins. A value missing from the table leaves ident
    // untouched and returns false.
    for (const auto& n : kColorNames) {
        if (n.Color == color) {
            ident = n.Name;
            return true;
        }
    }
    return false;
}

bool IdentToColor(const AnsiString& ident, TColor& color)
{
    for (const auto& n : kColorNames) {
        // The comparison ignores case, so "CLRED" and "clred" both find "clRed". The whole name
        // must match.
        if (strcasecmp(n.Name, ident.c_str()) == 0) {
            color = n.Color;
            return true;
        }
    }
    return false;
}

AnsiString ColorToString(TColor color)
{
    AnsiString s;
    if (ColorToIdent(color, s))
        return s;
    char buf[16];
    // A colour not in the table, say 0x00123456, gives "$00123456": eight uppercase hex digits of
    // the value read as unsigned. A negative value therefore prints its two's-complement bits.
    std::snprintf(buf, sizeof buf, "$%.8X", unsigned(color));
    return buf;
}

TColor StringToColor(const AnsiString& s)
{
    TColor c;
    if (IdentToColor(s, c))
        return c;
    // Anything that is not a table name is handed to StrToInt, whose handling of bad text decides
    // the outcome.
    return TColor(StrToInt(s));
}

} // namespace platform
