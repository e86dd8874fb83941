/*
 * Answers locale items as text. The value comes from the program's format settings where they hold
 * it, and from fixed texts for the rest.
 */
#include "widgets/vwk/support/VwksysinLocale.h"

#include "platform/rtl/SysUtils.h"

namespace widgets {

using namespace platform;

AnsiString VWKGetLocalInfo(int Index)
{
    const TFormatSettings& fs = FormatSettings();
    switch (Index) {
    // Items 0, 3 to 7, 9, 10, 16, 17, 20, 22 and 23 are fixed and do not follow the format
    // settings.
    case 0: return "1"; // Gregorian calendar
    case 1: return IntToStr(fs.CurrencyDecimals);
    case 2: return IntToStr(fs.CurrencyFormat);
    case 3: return "2";
    case 4: return "0"; // Monday
    case 5: return "2"; // first week with four days
    case 6: return "1";
    case 7: return "0"; // metric
    case 8: return IntToStr(fs.NegCurrFormat);
    case 9: return "1";
    case 10: return "1"; // 24-hour clock
    case 11: return fs.TimeAMString;
    case 12: return fs.TimePMString;
    case 13: return fs.CurrencyString;
    case 14: return AnsiString(1, fs.DateSeparator);
    case 15: return AnsiString(1, fs.DecimalSeparator);
    case 16: return "3;0";
    case 17: return ";";
    case 18: return fs.LongDateFormat;
    // The monetary separators reuse the number separators, so items 15 and 19 always match, and so
    // do 21 and 25.
    case 19: return AnsiString(1, fs.DecimalSeparator);
    case 20: return "3;0";
    case 21: return AnsiString(1, fs.ThousandSeparator);
    case 22: return "-";
    case 23: return "";
    case 24: return fs.ShortDateFormat;
    case 25: return AnsiString(1, fs.ThousandSeparator);
    case 26: return AnsiString(1, fs.TimeSeparator);
    case 27: return fs.LongTimeFormat;
    default: return "";
    }
}

} // namespace widgets
