/*
 * Converts rectangles and points to and from comma-separated text, and copies raw string bytes to
 * and from a stream. Malformed text yields an empty rectangle or point rather than an error.
 */
#include "widgets/VwkutilsTextForms.h"

#include "platform/rtl/SysUtils.h"
#include "widgets/Vwkclass.h"
#include "widgets/Vwkstrings.h"

namespace widgets {

using namespace platform;

AnsiString VWKRectToString(const TRect& R)
{
    const int values[] = {R.Left, R.Top, R.Right, R.Bottom};
    return VWKCodeInt(values, 3, IDS_DEFAULTDELIMITER);
}

TRect VWKStringToRect(const AnsiString& S)
{
    // Only text with exactly four fields is read; each field that is not a number becomes 0.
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
    // No delimiter, or one with nothing after it, gives an empty point; "3,4" gives (3, 4) and " 5
    // , x" gives (5, 0).
    if (p == AnsiString::npos || p + 1 >= S.size())
        return {};
    return {StrToIntDef(Trim(S.substr(0, p)), 0), StrToIntDef(Trim(S.substr(p + 1)), 0)};
}

void VWKStringToStream(const AnsiString& S, TStream* Stream)
{
    if (Stream && !S.empty())
        Stream->Write(S.data(), std::int64_t(S.size()));
}

AnsiString VWKStreamToString(TStream* Stream, int N)
{
    if (N <= 0)
        return {};
    AnsiString r(std::size_t(N), '\0');
    if (Stream)
        Stream->Read(r.data(), N);
    return r;
}

} // namespace widgets
