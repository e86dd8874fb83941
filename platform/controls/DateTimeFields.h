#pragma once
// The fields of a date and time picker's format: "dd/MM/yyyy",
// "dddd d MMMM yyyy", "HH:mm" and the like. Letters are case-sensitive as
// the picker's formats are: d day (dd two digits, ddd and dddd the day's
// short and long name), M month (MM two digits, MMM and MMMM its names),
// y year (y and yy the last two digits, yyy and yyyy all four), H or h
// hour (0-23: the French clock has no AM and PM), m minute, s second, two
// letters each for two digits. 'Quoted' text and every other character
// stand as they are.

#include "platform/rtl/SysUtils.h"

#include <vector>

namespace platform {

enum class TDateField { Literal, Day, WeekDay, Month, Year, Hour, Minute, Second };

struct TDateFieldSpec {
    TDateField Field = TDateField::Literal;
    int Letters = 0;    // how many times the letter stands
    AnsiString Literal; // the text of a literal
};

// A value the picker holds; always a date and a time that exist.
struct TDateParts {
    int Year = 2000, Month = 1, Day = 1;
    int Hour = 0, Minute = 0, Second = 0;
};

std::vector<TDateFieldSpec> ParseDateFields(const AnsiString& format);

// The text of one field for a value, with the names of the settings.
AnsiString DateFieldText(const TDateFieldSpec& f, const TDateParts& v, const TFormatSettings& fs);

// A field the user edits: every one but literals and the day's name.
inline bool IsEditableField(const TDateFieldSpec& f)
{
    return f.Field != TDateField::Literal && f.Field != TDateField::WeekDay;
}

// The digits that fill an editable field when typed: 4 for a full year,
// 2 for the others.
inline int FieldDigits(const TDateFieldSpec& f)
{
    return f.Field == TDateField::Year && f.Letters > 2 ? 4 : 2;
}

} // namespace platform
