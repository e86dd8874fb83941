/*
 * Formats and parses dates through a picture for a masked date edit. GetFormatStr picks the
 * picture: the locale's short or long format, or FormatStr with '/' turned into the date
 * separator. Every user upper-cases it, so only runs of D, M and Y count as fields. DateToStr and
 * GetEditString fill a picture through FormatPicture, and StrToYMD and StrToDate read text back.
 * GetPatInfo walks picture and text together to find each field's span, which GetPattern, the next
 * and previous edit positions and the Current queries build on; text positions are 1-based.
 */
#include "widgets/vwk/base/VWKDateFormat.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// The platform's window for two-digit years.
constexpr int kTwoDigitYearWindow = 50;

bool IsToken(char c)
{
    // Upper case only; callers upper-case the picture first.
    return c == 'D' || c == 'M' || c == 'Y';
}

// Length of the run of pic[i] starting at i (0-based).
int RunLength(const AnsiString& pic, std::size_t i)
{
    // In "DDMMYY", from 2 the run "MM" gives 2.
    std::size_t j = i;
    while (j < pic.size() && pic[j] == pic[i])
        ++j;
    return int(j - i);
}

AnsiString TwoDigits(int v)
{
    // At least two digits: 5 gives "05".
    return Format("%.2d", v);
}

AnsiString PadRight(const AnsiString& s, int width)
{
    // Longer text is kept as it is, never cut.
    return int(s.size()) >= width ? s : s + AnsiString(std::size_t(width - int(s.size())), ' ');
}

int Longest(const AnsiString* names, int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        n = std::max(n, int(names[i].size()));
    return n;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Weekday index (0 Sunday) of a date, or -1 when the parts form none.
int WeekdayOf(int year, int month, int day)
{
    TDateTime dt = 0;
    if (!TryEncodeDate(year, month, day, dt))
        return -1;
    // DayOfWeek counts Sunday as 1, so Sunday becomes 0 to index the name arrays.
    return DayOfWeek(dt) - 1;
}

// The day or month names a run of n ('DDD'/'MMM': short, 'DDDD'/'MMMM':
// long) stands for, with their count.
const AnsiString* NamesOf(const TFormatSettings& fs, char c, int n, int& count)
{
    // Any run other than 3 gives the long names; every caller passes only 3 or 4.
    count = c == 'D' ? 7 : 12;
    if (c == 'D')
        return n == 3 ? fs.ShortDayNames : fs.LongDayNames;
    return n == 3 ? fs.ShortMonthNames : fs.LongMonthNames;
}

// Walks a picture: literal characters are copied, each run of D, M or Y is
// replaced by what Token(character, run length) answers.
template <typename F>
AnsiString FormatPicture(const AnsiString& pic, F Token)
{
    // "DD.MM.YYYY" calls Token for (D,2), (M,2) and (Y,4) and copies both dots.
    AnsiString r;
    for (std::size_t i = 0; i < pic.size();) {
        const char c = pic[i];
        if (!IsToken(c)) {
            r += c;
            ++i;
            continue;
        }
        const int n = RunLength(pic, i);
        i += std::size_t(n);
        r += Token(c, n);
    }
    return r;
}

} // namespace

void TVWKDateFormat::DefinePublished(TPublisher<TVWKDateFormat>& p)
{
    DefineEnum<TVWKDateFormats>("TVWKDateFormats", {"dfShortSystem", "dfLongSystem", "dfCustom"});
    using D = TVWKDateFormat;
    // YearDelta is published with default -1, which GetYearDelta turns into the two-digit year
    // window.
    p.Str("FormatStr", &D::FormatStr, &D::SetFormatStr)
        .Enum("Format", &D::Format, &D::SetFormat, dfShortSystem)
        .Int(
            "YearDelta", &D::YearDelta, [](D* d, std::int64_t v) { d->YearDelta = std::int8_t(v); }, -1);
}

void TVWKDateFormat::SetFormatStr(const AnsiString& Value)
{
    if (Value == formatStr_)
        return;
    // OnFormatChange fires before the new text is stored and OnFormatChanged after it, the second
    // only in dfCustom, since the system formats ignore FormatStr.
    OnFormatChange(this);
    formatStr_ = Value;
    if (format_ == dfCustom)
        OnFormatChanged(this);
}

void TVWKDateFormat::SetFormat(TVWKDateFormats Value)
{
    SetNotifying(format_, Value, [this] { OnFormatChanged(this); });
}

void TVWKDateFormat::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKDateFormat*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // Fields are copied directly, so neither format event fires.
    format_ = src->format_;
    YearDelta = src->YearDelta;
    formatStr_ = src->formatStr_;
}

AnsiString TVWKDateFormat::GetFormatStr() const
{
    const TFormatSettings& fs = FormatSettings();
    switch (format_) {
    case dfShortSystem: return fs.ShortDateFormat;
    case dfLongSystem: return fs.LongDateFormat;
    case dfCustom: break;
    }
    // Only the custom picture gets the locale's separator: "DD/MM/YYYY" with '.' gives
    // "DD.MM.YYYY".
    AnsiString s = formatStr_;
    std::replace(s.begin(), s.end(), '/', fs.DateSeparator);
    return s;
}

AnsiString TVWKDateFormat::DateToStr(TDateTime Date) const
{
    const TFormatSettings& fs = FormatSettings();
    int y = 0, m = 0, d = 0;
    DecodeDate(Date, y, m, d);
    const int dow = DayOfWeek(Date) - 1;
    return FormatPicture(UpperCase(GetFormatStr()), [&](char c, int n) -> AnsiString {
        // Y and YYYY give the full year, YY its last two digits (2024 gives "24"), and other
        // lengths give nothing.
        if (c == 'Y')
            return n == 1 || n == 4 ? IntToStr(y) : n == 2 ? TwoDigits(y % 100) : AnsiString();
        // D and DD give the day number, DDD and DDDD the weekday name, and M runs work likewise
        // with the month; runs longer than four give nothing. 5 March 2024 with "DD.MM.YY" gives
        // "05.03.24".
        const int number = c == 'D' ? d : m;
        if (n == 1)
            return IntToStr(number);
        if (n == 2)
            return TwoDigits(number);
        if (n > 4)
            return AnsiString();
        int count = 0;
        return NamesOf(fs, c, n, count)[c == 'D' ? dow : m - 1];
    });
}

void TVWKDateFormat::StrToYMD(const AnsiString& Text, int& Year, int& Month, int& Day) const
{
    const TFormatSettings& fs = FormatSettings();
    // Fields the text does not supply keep 1 January 1900.
    Year = 1900;
    Month = 1;
    Day = 1;
    const AnsiString pic = UpperCase(GetFormatStr());
    AnsiString t = Text;
    auto trimBlanks = [&t] {
        const auto p = t.find_first_not_of(' ');
        t.erase(0, p == AnsiString::npos ? t.size() : p);
    };
    // Removes characters until they spell one of the names (without case);
    // answers the 1-based number of that name, 0 when none matched.
    auto skipName = [&t](const AnsiString* names, int count) {
        AnsiString removed;
        while (!t.empty()) {
            removed += t[0];
            t.erase(0, 1);
            for (int k = 0; k < count; ++k)
                if (AnsiCompareText(removed, names[k]) == 0)
                    return k + 1;
        }
        return 0;
    };

    std::size_t i = 0; // 0-based; the loop runs while two picture characters remain
    while (i + 1 < pic.size()) {
        // Each literal of the picture consumes one character of text; parsing stops early when the
        // text or the picture runs out.
        while (!IsToken(pic[i])) {
            ++i;
            t.erase(0, 1);
            if (t.empty() || i >= pic.size())
                return;
        }
        // Leading blanks, such as GetEditString's padding, are dropped before each field.
        trimBlanks();
        const char c = pic[i];
        const int n = RunLength(pic, i);
        // Day names are only skipped; a month name sets Month to its 1-based number, or to 0 when
        // no name matched.
        if ((c == 'D' || c == 'M') && (n == 3 || n == 4)) {
            int count = 0;
            const AnsiString* names = NamesOf(fs, c, n, count);
            const int number = skipName(names, count);
            if (c == 'M')
                Month = number;
        } else {
            // Four-letter runs take up to four digits and others up to two; no digits give 0.
            const std::size_t maxDigits = n == 4 ? 4 : 2;
            std::size_t k = 0;
            while (k < maxDigits && k < t.size() && IsDigit(t[k]))
                ++k;
            const int value = k == 0 ? 0 : StrToInt(t.substr(0, k));
            t.erase(0, k);
            if (c == 'D')
                Day = value;
            else if (c == 'M')
                Month = value;
            else
                Year = value;
        }
        // This runs after every field, so the default 1900 stays as it is and a two-digit year is
        // widened at once. With pivot 50 in 2024, 30 gives 2030 and 75 gives 1975.
        if (Year < 100) {
            const int pivot = GetYearDelta();
            const int century = 100 * (CurrentYear() / 100);
            // A negative pivot places every two-digit year in this century.
            Year = (pivot < 0 || Year <= pivot) ? century + Year : century - 100 + Year;
        }
        i += std::size_t(n);
        // Blanks are trimmed after a field unless the picture continues with a blank, which the
        // literal step then consumes.
        if (i < pic.size() && pic[i] != ' ')
            trimBlanks();
    }
}

TDateTime TVWKDateFormat::StrToDate(const AnsiString& Text) const
{
    int y = 0, m = 0, d = 0;
    StrToYMD(Text, y, m, d);
    // Only February days are clamped: 30 February 2023 becomes 28 February, while 31 April still
    // raises.
    if (m == 2) {
        const int last = IsLeapYear(y) ? 29 : 28;
        if (d > last)
            d = last;
    }
    TDateTime dt = 0;
    if (!TryEncodeDate(y, m, d, dt))
        throw Exception(AnsiString("Invalid date format!"));
    return dt;
}

AnsiString TVWKDateFormat::GetEditString(int Year, int Month, int Day) const
{
    const TFormatSettings& fs = FormatSettings();
    // -1 when the parts form no date; the weekday name then comes out blank.
    const int dow = WeekdayOf(Year, Month, Day);
    return FormatPicture(UpperCase(GetFormatStr()), [&](char c, int n) -> AnsiString {
        if (c == 'Y')
            return n == 2 ? TwoDigits(Year % 100) : IntToStr(Year);
        const int number = c == 'D' ? Day : Month;
        if (n == 2)
            return TwoDigits(number);
        // Lengths 1 and above 4 give the number padded right to two characters, so the field keeps
        // its width for one-digit values.
        if (n != 3 && n != 4)
            return PadRight(IntToStr(number), 2);
        int count = 0;
        const AnsiString* names = NamesOf(fs, c, n, count);
        const int index = c == 'D' ? dow : Month - 1;
        // Names are padded to the longest of their kind so the field width does not change with
        // the value.
        return PadRight(index >= 0 && index < count ? names[index] : AnsiString(), Longest(names, count));
    });
}

AnsiString TVWKDateFormat::GetDTEditString(TDateTime Date) const
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Date, y, m, d);
    return GetEditString(y, m, d);
}

void TVWKDateFormat::GetPatInfo(int Index, const AnsiString& Text, int& Start, int& End, int& Kind) const
{
    const TFormatSettings& fs = FormatSettings();
    const AnsiString pic = UpperCase(GetFormatStr());
    // Start and End are 1-based text positions, with End one past the field.
    Start = 0;
    End = 1;
    Kind = 0;
    int count = 0;
    // Character of the text at 1-based position p, 0 beyond its end.
    auto at = [&Text](int p) { return p >= 1 && p <= int(Text.size()) ? Text[std::size_t(p - 1)] : '\0'; };
    auto startsWith = [&Text](int p, const AnsiString& name) {
        const std::size_t pos = std::size_t(p - 1);
        return !name.empty() && p >= 1 && pos + name.size() <= Text.size() && Text.compare(pos, name.size(), name) == 0;
    };

    std::size_t i = 0;
    // The walk stops after the Index-th field. For "DD.MM.YYYY" over "05.03.2024" with Index 2:
    // the day spans 1 to 3, the dot 3 to 4, and the month gives Start 4, End 6, Kind 12.
    while (count < Index && i < pic.size()) {
        // Blanks in the text that face no blank in the picture are skipped before each step.
        while (at(End) == ' ' && pic[i] != ' ')
            ++End;
        Start = End;
        const char c = pic[i];
        // A literal takes one text character and resets Kind to 0.
        if (!IsToken(c)) {
            ++End;
            Kind = 0;
            ++i;
            continue;
        }
        const int n = RunLength(pic, i);
        i += std::size_t(n);
        ++count;
        // A year skips leading non-digits and takes every digit that follows; its Kind gains the
        // run length and 20.
        if (c == 'Y') {
            while (at(End) && !IsDigit(at(End)))
                ++End;
            Kind += n;
            while (IsDigit(at(End)))
                ++End;
            Kind += 20;
            continue;
        }
        // Day and month fields add their run length to the Kind left by the step before, and a
        // month adds 10 more: after a literal, DD gives 2, MM 12 and YYYY 24.
        Kind += n;
        // Numeric runs skip non-digits and then take digits; name runs take the first name, case
        // counting, that begins at End, or nothing when none does.
        if (n <= 2) {
            while (at(End) && !IsDigit(at(End)))
                ++End;
            while (IsDigit(at(End)))
                ++End;
        } else if (n <= 4) {
            int count2 = 0;
            const AnsiString* names = NamesOf(fs, c, n, count2);
            for (int k = 0; k < count2; ++k) {
                if (startsWith(End, names[k])) {
                    End += int(names[k].size());
                    break;
                }
            }
        }
        if (c == 'M')
            Kind += 10;
    }
}

int TVWKDateFormat::GetPattern(int Position, const AnsiString& Text) const
{
    // A position more than one past the end of the text lies in no field: 0.
    if (Position > int(Text.size()) + 1)
        return 0;
    // The first field whose Start..End holds Position answers its index; a position before the
    // next field's start, inside a literal, answers -1. In "05.03.2024" position 3 is field 1 and
    // 4 is field 2.
    for (int index = 1; index <= 25; ++index) {
        int start = 0, end = 0, kind = 0;
        GetPatInfo(index, Text, start, end, kind);
        if (Position < start)
            return -1;
        if (Position <= end)
            return index;
    }
    return -1;
}

int TVWKDateFormat::NextEditPos(int Position, const AnsiString& Text) const
{
    const int index = GetPattern(Position, Text);
    int start = 0, end = 0, kind = 0;
    GetPatInfo(index + 1, Text, start, end, kind);
    // When the span after this field comes back with Kind 0, the current field's start is answered
    // instead.
    if (kind == 0)
        GetPatInfo(index, Text, start, end, kind);
    return start;
}

int TVWKDateFormat::PrevEditPos(int Position, const AnsiString& Text) const
{
    const int index = GetPattern(Position, Text);
    // In the first field, or outside any, the caret goes to position 1.
    if (index <= 1)
        return 1;
    int start = 0, end = 0, kind = 0;
    GetPatInfo(index - 1, Text, start, end, kind);
    return start;
}

bool TVWKDateFormat::CurrentPatInfo(int Position, const AnsiString& Text, int& Start, int& End, int& Kind) const
{
    const int index = GetPattern(Position, Text);
    // Both 0 and -1 from GetPattern mean no field.
    if (index <= 0)
        return false;
    GetPatInfo(index, Text, Start, End, Kind);
    return true;
}

int TVWKDateFormat::CurrentStart(int Position, const AnsiString& Text) const
{
    int start = 0, end = 0, kind = 0;
    return CurrentPatInfo(Position, Text, start, end, kind) ? start : 0;
}

int TVWKDateFormat::CurrentLength(int Position, const AnsiString& Text) const
{
    int start = 0, end = 0, kind = 0;
    return CurrentPatInfo(Position, Text, start, end, kind) ? end - start : 0;
}

int TVWKDateFormat::CurrentType(int Position, const AnsiString& Text) const
{
    int start = 0, end = 0, kind = 0;
    return CurrentPatInfo(Position, Text, start, end, kind) ? kind : 0;
}

int TVWKDateFormat::CurrentYear()
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Now(), y, m, d);
    return y;
}

int TVWKDateFormat::GetYearDelta() const
{
    // -1 selects the window of 50; any other value, a negative one included, is used as it is.
    return YearDelta != -1 ? YearDelta : kTwoDigitYearWindow;
}

int TVWKDateFormat::GetLongMonthExtend()
{
    // The widest name of each kind, the same width GetEditString pads name fields to.
    return Longest(FormatSettings().LongMonthNames, 12);
}
int TVWKDateFormat::GetShortMonthExtend()
{
    return Longest(FormatSettings().ShortMonthNames, 12);
}
int TVWKDateFormat::GetLongDayExtend()
{
    return Longest(FormatSettings().LongDayNames, 7);
}
int TVWKDateFormat::GetShortDayExtend()
{
    return Longest(FormatSettings().ShortDayNames, 7);
}

} // namespace widgets
