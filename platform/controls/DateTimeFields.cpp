/*
 * Splits a picker format into a list of fields, then renders one field of a date value as text.
 * ParseDateFields walks the format once. It turns a run of the same letter into one field and
 * counts the letters. It merges quoted text and other characters into literal entries.
 * DateFieldText maps each field onto a single token of the framework's FormatDateTime.
 */
#include "platform/controls/DateTimeFields.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace platform {

namespace {

TDateField FieldOfLetter(char c)
{
    // Only these exact letters make fields; any other character, including 'D' or 'Y', is a
    // literal.
    switch (c) {
    case 'd': return TDateField::Day;
    case 'M': return TDateField::Month;
    case 'y': return TDateField::Year;
    case 'H':
    case 'h': return TDateField::Hour;
    case 'm': return TDateField::Minute;
    case 's': return TDateField::Second;
    default: return TDateField::Literal;
    }
}

void AddLiteral(std::vector<TDateFieldSpec>& out, const AnsiString& text)
{
    if (text.empty())
        return;
    // Adjacent literals join into one entry: "dd, MM" gives Day, the literal ", ", then Month.
    if (!out.empty() && out.back().Field == TDateField::Literal)
        out.back().Literal += text;
    else
        out.push_back({TDateField::Literal, 0, text});
}

} // namespace

std::vector<TDateFieldSpec> ParseDateFields(const AnsiString& format)
{
    std::vector<TDateFieldSpec> out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            // A quoted literal; two quotes inside stand for one.
            AnsiString text;
            std::size_t j = i + 1;
            // Scanning runs to the closing quote. With an unterminated quote, j reaches the end, i
            // becomes size + 1 and the outer loop stops.
            for (; j < format.size(); ++j) {
                if (format[j] != '\'') {
                    text += format[j];
                } else if (j + 1 < format.size() && format[j + 1] == '\'') {
                    text += '\'';
                    ++j;
                } else {
                    break;
                }
            }
            AddLiteral(out, text);
            i = j + 1;
            continue;
        }
        TDateField field = FieldOfLetter(c);
        if (field == TDateField::Literal) {
            AddLiteral(out, AnsiString(1, c));
            ++i;
            continue;
        }
        std::size_t j = i;
        // The run counts only the same character, so "Hh" makes two one-letter Hour fields.
        while (j < format.size() && format[j] == c)
            ++j;
        const int letters = static_cast<int>(j - i);
        // Three or more d's name the weekday: "dddd d" gives WeekDay(4), the literal " ", then
        // Day(1).
        if (field == TDateField::Day && letters >= 3)
            field = TDateField::WeekDay;
        out.push_back({field, letters, {}});
        i = j;
    }
    return out;
}

AnsiString DateFieldText(const TDateFieldSpec& f, const TDateParts& v, const TFormatSettings& fs)
{
    // The field as the one token of the framework's own date format (n for
    // the minute there), on the date alone or the time alone.
    const auto token = [&f](char letter, int most) { return AnsiString(std::clamp(f.Letters, 1, most), letter); };
    // Both values are encoded on every call, whichever field is asked for, so v must hold an
    // existing date and a valid time.
    const TDateTime day = EncodeDate(v.Year, v.Month, v.Day);
    const TDateTime time = EncodeTime(v.Hour, v.Minute, v.Second, 0);
    switch (f.Field) {
    case TDateField::Literal: return f.Literal;
    case TDateField::Day: return FormatDateTime(token('d', 2), day, fs);
    case TDateField::WeekDay: return FormatDateTime(token('d', 4), day, fs);
    case TDateField::Month: return FormatDateTime(token('M', 4), day, fs);
    // One or two y's give the two-digit year, and three or more give all four.
    case TDateField::Year: return FormatDateTime(f.Letters > 2 ? "yyyy" : "yy", day, fs);
    case TDateField::Hour: return FormatDateTime(token('H', 2), time, fs);
    case TDateField::Minute: return FormatDateTime(token('n', 2), time, fs);
    case TDateField::Second: return FormatDateTime(token('s', 2), time, fs);
    }
    // Reached only for a value outside the enum's listed members.
    return {};
}

} // namespace platform
