/*
 * Converts rectangles, points and fonts to and from delimited text through the coded-string
 * helpers. It also copies raw string bytes to and from streams.
 */
#include "widgets/vwk/support/VwkutilsTextForms.h"

#include "platform/rtl/SysUtils.h"
#include "widgets/vwk/support/Vwkclass.h"
#include "widgets/vwk/support/Vwkstrings.h"

namespace widgets {

using namespace platform;

AnsiString VWKRectToString(const TRect& R)
{
    const int values[] = {R.Left, R.Top, R.Right, R.Bottom};
    return VWKCodeInt(values, 3, IDS_DEFAULTDELIMITER);
}

TRect VWKStringToRect(const AnsiString& S)
{
    if (VWKGetCodedCount(S, IDS_DEFAULTDELIMITER) != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = StrToIntDef(VWKGetCodedString(S, IDS_DEFAULTDELIMITER, i), 0);
    return {v[0], v[1], v[2], v[3]};
}

AnsiString VWKPointToString(const TPoint& P)
{
    return Format("%d,%d", P.X, P.Y);
}

TPoint VWKStringToPoint(const AnsiString& S)
{
    const auto p = S.find(IDS_DEFAULTDELIMITER);
    if (p == AnsiString::npos || p + 1 >= S.size())
        return {};
    // Only the first separator splits the text: "10,20,30" gives (10, 0), since "20,30" is no
    // integer. Spaces around either number are trimmed.
    return {StrToIntDef(Trim(S.substr(0, p)), 0), StrToIntDef(Trim(S.substr(p + 1)), 0)};
}

AnsiString VWKFontToString(TFont* Font)
{
    const TFontStyles style = Font->Style();
    auto flag = [&style](TFontStyle s) { return AnsiString(style.Contains(s) ? "1" : "0"); };
    const AnsiString fields[] = {Font->Name(),     IntToStr(Font->Size()), ColorToString(Font->Color()),
                                 flag(fsBold),     flag(fsItalic),         flag(fsUnderline),
                                 flag(fsStrikeOut)};
    return VWKCodeString(fields, 6, IDS_DEFAULTDELIMITER);
}

void VWKStringToFont(const AnsiString& S, TFont* Font)
{
    if (VWKGetCodedCount(S, IDS_DEFAULTDELIMITER) != 7)
        return;
    auto field = [&S](int i) { return VWKGetCodedString(S, IDS_DEFAULTDELIMITER, i); };
    // Everything is converted before the font changes.
    const int size = StrToIntDef(field(1), 10);
    const TColor color = StringToColor(field(2));
    TFontStyles style;
    const TFontStyle styles[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
    for (int i = 0; i < 4; ++i)
        if ((StrToInt(field(3 + i)) & 0xFF) != 0)
            style << styles[i];
    Font->SetName(field(0));
    Font->SetSize(size);
    Font->SetColor(color);
    Font->SetStyle(style);
}

void VWKStringToStream(const AnsiString& S, TStream* Stream)
{
    // An empty text or a null stream writes nothing.
    if (Stream && !S.empty())
        Stream->Write(S.data(), std::int64_t(S.size()));
}

AnsiString VWKStreamToString(TStream* Stream, int N)
{
    if (N <= 0)
        return {};
    // The text starts as N zero bytes. Any bytes the stream does not supply stay zero, and with no
    // stream all of them do.
    AnsiString r(std::size_t(N), '\0');
    if (Stream)
        Stream->Read(r.data(), N);
    return r;
}

} // namespace widgets
