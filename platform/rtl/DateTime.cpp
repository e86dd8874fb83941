/*
 * Converts between calendar parts, the day-count TDateTime, day-plus-millisecond timestamps and
 * text. Dates pass through a serial day number counted from 1 at 0001-01-01, which DayNumber
 * builds and FromDayNumber splits. A TDateTime is that number less DateDelta, plus the elapsed
 * fraction of the day. Every decoder goes through DateTimeToTimeStamp, which rounds to the
 * millisecond and splits the sign from the magnitude. FormatInto walks a format string once and
 * recurses into the settings' named formats. The parsers split text with ScanNumbers and leave
 * validation to the Try encoders; the parsers and the two-argument FormatDateTime read
 * FormatSettings().
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exceptions.h"
#include "platform/sys/Clock.h"

#include <cmath>
#include <ctime>

namespace platform {

namespace {
// Days before the first of each month, indexed [leap][month] with month 1..12; column 0 is unused.
// The leap row adds one from March on, and IsLeapYear picks the row in DayNumber and
// FromDayNumber.
const int kDaysBefore[2][13] = {{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// Days since 0001-01-01 (day 1 = 0001-01-01) of a valid date.
int DayNumber(int y, int m, int d)
{
    // The i full years before y each add 365 days, and i/4 - i/100 + i/400 counts the leap days
    // among them. Example: 0001-01-01 gives 0 + 0 + 1 = 1, and 1899-12-30 gives 693230 + 334 + 30
    // = 693594, which is DateDelta, so TryEncodeDate maps it to 0.
    int i = y - 1;
    return i * 365 + i / 4 - i / 100 + i / 400 + kDaysBefore[IsLeapYear(y)][m] + d;
}

void FromDayNumber(int n, int& y, int& m, int& d)
{
    // n counts from 1 at 0001-01-01.
    int t = n - 1;
    // 146097, 36524, 1461 and 365 are the day counts of 400, 100, 4 and 1 Gregorian years; t is
    // reduced through them from the largest down.
    int y400 = t / 146097;
    t %= 146097;
    int y100 = t / 36524;
    // Only the last day of a 400-year cycle, or of a leap year, divides to 4 and needs the clamp.
    // For 2000-12-31, t is 730484. Four full cycles leave 146096, which gives y100 = 4, clamped to
    // 3, leaving 36524. 24 four-year blocks leave 1460, which gives y1 = 4, clamped to 3, leaving
    // t = 365, the last day of 2000.
    if (y100 == 4)
        y100 = 3;
    t -= y100 * 36524;
    int y4 = t / 1461;
    t %= 1461;
    int y1 = t / 365;
    if (y1 == 4)
        y1 = 3;
    t -= y1 * 365;
    y = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    // The year has to be known before the month search so that the right row of kDaysBefore is
    // read.
    bool leap = IsLeapYear(y);
    m = 1;
    // Stops at the last month whose start t has reached. t is 0-based within the year, so d adds
    // one back.
    while (m < 12 && t >= kDaysBefore[leap][m + 1])
        ++m;
    d = t - kDaysBefore[leap][m] + 1;
}
} // namespace

bool IsLeapYear(int year)
{
    // 1900 is not leap (a century not divisible by 400), while 2000 is.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months outside 1..12 give 0 instead of indexing past days.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    // Years are limited to 1..9999 and days to the month's length, so 2023-02-29 fails while
    // 2024-02-29 passes.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    // Example: 1900-01-01 encodes to 2.
    out = DayNumber(year, month, day) - DateDelta; // day 0 is 1899-12-30
    return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out)
{
    if (hour < 0 || hour >= 24 || min < 0 || min >= 60 || sec < 0 || sec >= 60 || msec < 0 || msec >= 1000)
        return false;
    // This is the elapsed fraction of the day: 18:00:00.000 gives 64800000 / 86400000 = 0.75.
    out = (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r;
    // The raising forms wrap the Try forms, so both apply the same limits.
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(rtltext::SDateEncodeError);
    return r;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime r;
    if (!TryEncodeTime(hour, min, sec, msec, r))
        throw EConvertError(rtltext::STimeEncodeError);
    return r;
}

TTimeStamp DateTimeToTimeStamp(TDateTime dt)
{
    // The magnitude is rounded to the nearest millisecond before it is split. A value within half
    // a millisecond of midnight therefore lands on the next day with Time 0.
    double ms = std::round(std::fabs(dt) * MSecsPerDay);
    auto days = static_cast<std::int64_t>(ms / MSecsPerDay);
    TTimeStamp ts;
    ts.Time = static_cast<int>(static_cast<std::int64_t>(ms) - days * 86400000LL);
    // The sign goes only on the day count and the time stays positive. So -1.25 gives Date
    // DateDelta - 1 and Time 21600000, which is 6 a.m. of the day before day 0.
    ts.Date = DateDelta + (dt < 0 ? -static_cast<int>(days) : static_cast<int>(days));
    return ts;
}

TDateTime TimeStampToDateTime(const TTimeStamp& ts)
{
    double days = ts.Date - DateDelta;
    double frac = ts.Time / MSecsPerDay;
    // Inverse of the split above: for a negative day count the time is subtracted, so DateDelta -
    // 1 with Time 21600000 comes back as -1.25.
    return days < 0 ? days - frac : days + frac;
}

double TimeStampToMSecs(const TTimeStamp& ts)
{
    return ts.Date * MSecsPerDay + ts.Time;
}

TTimeStamp MSecsToTimeStamp(double msecs)
{
    TTimeStamp ts;
    // Truncates toward zero and keeps the remainder as Time. For non-negative whole milliseconds
    // this undoes TimeStampToMSecs.
    ts.Date = static_cast<int>(msecs / MSecsPerDay);
    ts.Time = static_cast<int>(msecs - ts.Date * MSecsPerDay);
    return ts;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day)
{
    TTimeStamp ts = DateTimeToTimeStamp(dt);
    // Values before 0001-01-01 decode to all zeros. FormatInto's month-name cases guard against
    // that.
    if (ts.Date <= 0) {
        year = month = day = 0;
        return;
    }
    FromDayNumber(ts.Date, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec)
{
    // After the rounding, Time always lies in 0..86399999, so hour is 0..23.
    int t = DateTimeToTimeStamp(dt).Time;
    hour = t / 3600000;
    t %= 3600000;
    min = t / 60000;
    t %= 60000;
    sec = t / 1000;
    msec = t % 1000;
}

int DayOfWeek(TDateTime dt)
{
    int d = DateTimeToTimeStamp(dt).Date;
    // Day 0 (1899-12-30) has Date 693594, and 693594 % 7 + 1 = 7, a Saturday.
    return d % 7 + 1;
}

TDateTime Now()
{
    Millis wall = Clock::WallNow();
    // wall is treated as milliseconds: the whole seconds go to localtime_r and the remainder
    // becomes msec.
    std::time_t secs = static_cast<std::time_t>(wall / 1000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(wall % 1000));
}

TDateTime Date()
{
    // For positive values, floor drops the time of day.
    return std::floor(Now());
}

TDateTime Time()
{
    TDateTime n = Now();
    return n - std::floor(n);
}

namespace {

AnsiString Pad(int v, int width)
{
    char buf[16];
    // "%0*d" takes the width from the argument, so Pad(7, 2) gives "07".
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

// Appends dt to out as fmt describes. depth counts nested named formats (ddddd, dddddd, t, tt, c).
// At depth 2 those expand to nothing, which stops a settings format that names itself from
// recursing without end.
void FormatInto(AnsiString& out, const AnsiString& fmt, TDateTime dt, const TFormatSettings& fs, int depth)
{
    int y, mo, d, h, mi, s, ms;
    DecodeDate(dt, y, mo, d);
    DecodeTime(dt, h, mi, s, ms);
    size_t i = 0, n = fmt.size();
    // When this is set, an m or mm reads as minutes. Only h sets it. Separators, quoted text, z,
    // t, c and plain characters leave it unchanged, so "hh:mm" and "h'h'mm" both give minutes.
    bool lastWasHour = false;
    // Length of the run of c at i in either case, since c ^ 0x20 flips ASCII case. So "YyYY"
    // counts as 4.
    auto count = [&](char c) {
        size_t j = i;
        while (j < n && (fmt[j] == c || fmt[j] == static_cast<char>(c ^ 0x20)))
            ++j;
        return static_cast<int>(j - i);
    };
    while (i < n) {
        char c = fmt[i];
        // Only ASCII letters are uppercased for the switch. The original c is still what gets
        // copied and what a quote is matched against.
        char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        switch (u) {
        case '\'':
        case '"': {
            // Copies the text up to the next quote of the same kind. Without one it copies the
            // rest of fmt, and i passes n, which ends the loop.
            size_t j = fmt.find(c, i + 1);
            if (j == AnsiString::npos)
                j = n;
            out += fmt.substr(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        case '/':
            out += fs.DateSeparator;
            ++i;
            continue;
        case ':':
            out += fs.TimeSeparator;
            ++i;
            continue;
        case 'Y': {
            int k = count('y');
            // One or two y give two digits (2024 gives 24); three or more give four.
            out += k <= 2 ? Pad(y % 100, 2) : Pad(y, 4);
            i += static_cast<size_t>(k);
            lastWasHour = false;
            continue;
        }
        case 'M': {
            int k = count('m');
            // Only m and mm count as minutes after an hour; mmm and longer stay month names.
            if (lastWasHour && k <= 2) {
                out += k == 1 ? IntToStr(mi) : Pad(mi, 2);
            } else if (k == 1) {
                out += IntToStr(mo);
            } else if (k == 2) {
                out += Pad(mo, 2);
            } else if (k == 3) {
                // mo is 0 for dates that decode to zeros, hence the guard before indexing the
                // names.
                out += mo >= 1 ? fs.ShortMonthNames[mo - 1] : AnsiString();
            } else {
                out += mo >= 1 ? fs.LongMonthNames[mo - 1] : AnsiString();
            }
            i += static_cast<size_t>(k);
            lastWasHour = false;
            continue;
        }
        case 'D': {
            int k = count('d');
            // DayOfWeek gives 1..7, shifted here to a 0-based index into the day-name arrays.
            int dow = DayOfWeek(dt) - 1;
            // d and dd give the day number and ddd and dddd the day names. ddddd expands the short
            // date format and six or more the long date format, each one level deeper.
            if (k == 1)
                out += IntToStr(d);
            else if (k == 2)
                out += Pad(d, 2);
            else if (k == 3)
                out += fs.ShortDayNames[dow];
            else if (k == 4)
                out += fs.LongDayNames[dow];
            else if (depth < 2 && k == 5)
                FormatInto(out, fs.ShortDateFormat, dt, fs, depth + 1);
            else if (depth < 2)
                FormatInto(out, fs.LongDateFormat, dt, fs, depth + 1);
            i += static_cast<size_t>(k);
            lastWasHour = false;
            continue;
        }
        case 'H': {
            int k = count('h');
            out += k == 1 ? IntToStr(h) : Pad(h, 2);
            i += static_cast<size_t>(k);
            lastWasHour = true;
            continue;
        }
        case 'N': {
            int k = count('n');
            out += k == 1 ? IntToStr(mi) : Pad(mi, 2);
            i += static_cast<size_t>(k);
            lastWasHour = false;
            continue;
        }
        case 'S': {
            int k = count('s');
            out += k == 1 ? IntToStr(s) : Pad(s, 2);
            i += static_cast<size_t>(k);
            lastWasHour = false;
            continue;
        }
        case 'Z': {
            int k = count('z');
            // A single z gives unpadded milliseconds; zz and longer give three digits.
            out += k == 1 ? IntToStr(ms) : Pad(ms, 3);
            i += static_cast<size_t>(k);
            continue;
        }
        case 'T': {
            int k = count('t');
            // A single t expands the short time format; tt and longer expand the long time format.
            if (depth < 2)
                FormatInto(out, k == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, dt, fs, depth + 1);
            i += static_cast<size_t>(k);
            continue;
        }
        case 'C': {
            if (depth < 2) {
                FormatInto(out, fs.ShortDateFormat, dt, fs, depth + 1);
                // The time is added only when dt has a fractional part, so a bare date prints
                // without a time.
                if (dt - std::floor(dt) != 0) {
                    out += ' ';
                    FormatInto(out, fs.LongTimeFormat, dt, fs, depth + 1);
                }
            }
            ++i;
            continue;
        }
        // Any other character, such as a blank or a letter with no meaning here, is copied as it
        // is.
        default: out += c; ++i;
        }
    }
}

// Splits s into numbers separated by sep (blanks around allowed).
bool ScanNumbers(const AnsiString& s, char sep, int maxParts, int* parts, int* widths, int& count)
{
    count = 0;
    size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    while (i < n) {
        // More numbers than maxParts fail, so "1/2/3/4" is rejected as a date.
        if (count == maxParts)
            return false;
        size_t start = i;
        int v = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            // A tenth digit fails, which keeps v within 999999999 and so within int.
            if (i - start > 8)
                return false;
            v = v * 10 + (s[i] - '0');
            ++i;
        }
        if (i == start)
            return false;
        // The digit counts let the caller tell "24" from "0024".
        widths[count] = static_cast<int>(i - start);
        parts[count++] = v;
        while (i < n && s[i] == ' ')
            ++i;
        if (i < n) {
            if (s[i] != sep)
                return false;
            ++i;
            while (i < n && s[i] == ' ')
                ++i;
            // A separator with nothing after it fails, so "12/" is rejected.
            if (i == n)
                return false;
        }
    }
    // Empty or blank-only text yields no numbers and fails.
    return count > 0;
}

} // namespace

AnsiString FormatDateTime(const AnsiString& format, TDateTime dt, const TFormatSettings& fs)
{
    AnsiString out;
    // An empty format behaves as "c": the short date, then the long time when dt has one.
    FormatInto(out, format.empty() ? AnsiString("c") : format, dt, fs, 0);
    return out;
}

AnsiString FormatDateTime(const AnsiString& format, TDateTime dt)
{
    return FormatDateTime(format, dt, FormatSettings());
}

AnsiString DateToStr(TDateTime dt)
{
    return FormatDateTime("ddddd", dt);
}
AnsiString TimeToStr(TDateTime dt)
{
    return FormatDateTime("tt", dt);
}
AnsiString DateTimeToStr(TDateTime dt)
{
    return FormatDateTime("c", dt);
}

bool TryStrToDate(const AnsiString& s, TDateTime& out)
{
    const TFormatSettings& fs = FormatSettings();
    int parts[3], widths[3], count;
    // A date needs two or three numbers; a single number fails.
    if (!ScanNumbers(s, fs.DateSeparator, 3, parts, widths, count) || count < 2)
        return false;
    // The order of the short date format: day, month and year by their
    // first appearance.
    AnsiString order;
    // Only the first D, M and Y of the short date format count, so "dd/mm/yyyy" gives DMY.
    for (char c : UpperCase(fs.ShortDateFormat))
        if ((c == 'D' || c == 'M' || c == 'Y') && order.find(c) == AnsiString::npos)
            order += c;
    // A format that lacks any of the three falls back to DMY.
    if (order.size() != 3)
        order = "DMY";
    int y = 0, m = 0, d = 0;
    int curY, curM, curD;
    // The current date supplies a missing year, and the century for a two-digit one.
    DecodeDate(Date(), curY, curM, curD);
    // With two numbers, Y is skipped in the order and the numbers fill day and month. Under DMY,
    // "5/3" is 5 March of the current year.
    if (count == 2) {
        y = curY;
        size_t k = 0;
        for (char c : order) {
            if (c == 'Y')
                continue;
            (c == 'D' ? d : m) = parts[k++];
        }
    } else {
        for (size_t k = 0; k < 3; ++k) {
            char c = order[k];
            if (c == 'Y') {
                y = parts[k];
                // Only one or two digits take the current century: "24" read in a year between
                // 2000 and 2099 becomes 2024. "0024" stays year 24, which TryEncodeDate accepts.
                if (widths[k] <= 2)
                    y += curY / 100 * 100;
            } else {
                (c == 'D' ? d : m) = parts[k];
            }
        }
    }
    // Range checks are left to TryEncodeDate, so "31/02/2024" fails there.
    return TryEncodeDate(y, m, d, out);
}

bool TryStrToTime(const AnsiString& s, TDateTime& out)
{
    const TFormatSettings& fs = FormatSettings();
    int parts[3], widths[3], count;
    AnsiString t = Trim(s);
    int msec = 0;
    // Milliseconds follow the first dot or comma. They are read as an integer that must lie in
    // 0..999.
    size_t dot = t.find_first_of(".,");
    if (dot != AnsiString::npos) {
        int v;
        if (!TryStrToInt(t.substr(dot + 1), v) || v < 0 || v > 999)
            return false;
        msec = v;
        t = t.substr(0, dot);
    }
    // One to three numbers are accepted: "9" gives 09:00:00 and "9:30" gives 09:30:00.
    if (!ScanNumbers(t, fs.TimeSeparator, 3, parts, widths, count))
        return false;
    int h = parts[0], m = count > 1 ? parts[1] : 0, sec = count > 2 ? parts[2] : 0;
    // Out-of-range parts such as "24:00" fail in TryEncodeTime.
    return TryEncodeTime(h, m, sec, msec, out);
}

TDateTime StrToDate(const AnsiString& s)
{
    TDateTime r;
    if (!TryStrToDate(s, r))
        throw EConvertError(rtltext::SInvalidDate, s.c_str());
    return r;
}

TDateTime StrToTime(const AnsiString& s)
{
    TDateTime r;
    if (!TryStrToTime(s, r))
        throw EConvertError(rtltext::SInvalidTime, s.c_str());
    return r;
}

TDateTime StrToDateTime(const AnsiString& s)
{
    AnsiString t = Trim(s);
    // Only the first blank left after trimming separates the date from the time.
    size_t sp = t.find(' ');
    TDateTime d, tm = 0;
    if (sp == AnsiString::npos) {
        // Without a blank, a date is tried before a time. "12" alone reads as noon, because a
        // single number is never a date.
        if (TryStrToDate(t, d))
            return d;
        if (TryStrToTime(t, tm))
            return tm;
    } else if (TryStrToDate(t.substr(0, sp), d) && TryStrToTime(t.substr(sp + 1), tm)) {
        // A negative date takes the time away, the same sign rule DateTimeToTimeStamp and
        // TimeStampToDateTime use.
        return d < 0 ? d - tm : d + tm;
    }
    // The message quotes the text as given, before trimming.
    throw EConvertError(rtltext::SInvalidDateTime, s.c_str());
}

} // namespace platform
