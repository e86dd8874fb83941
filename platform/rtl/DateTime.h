#pragma once
// Dates and times as the framework keeps them: a double counting days since
// 1899-12-30, the fraction being the time of day. Texts follow the French
// settings (dd/mm/yyyy, HH:mm:ss).

#include "platform/rtl/SysUtils.h"

#include <cstdint>

namespace platform {

using TDateTime = double;

// Days since 0001-01-01 (plus one) and milliseconds of the day.
struct TTimeStamp {
    int Time = 0; // ms since midnight
    int Date = 0; // days since 1/1/0001 plus one
};

inline constexpr double MSecsPerDay = 86400000.0;
inline constexpr int DateDelta = 693594; // days from 0001-01-01 to 1899-12-31

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Encode raise EConvertError for out-of-range parts; the Try forms say false.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
// 1 Sunday .. 7 Saturday.
int DayOfWeek(TDateTime dt);

TTimeStamp DateTimeToTimeStamp(TDateTime dt);
TDateTime TimeStampToDateTime(const TTimeStamp& ts);
double TimeStampToMSecs(const TTimeStamp& ts);
TTimeStamp MSecsToTimeStamp(double msecs);

// Local date and time from the program's clock (virtual in tests).
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Formats: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz, "c"
// (short date and long time), "ddddd" (short date), "t"/"tt" (short/long
// time), "/" and ":" (the separators), 'quoted' and "quoted" literals. An
// m right after an h is minutes.
AnsiString FormatDateTime(const AnsiString& format, TDateTime dt);
AnsiString FormatDateTime(const AnsiString& format, TDateTime dt, const TFormatSettings& fs);
AnsiString DateToStr(TDateTime dt);
AnsiString TimeToStr(TDateTime dt);
AnsiString DateTimeToStr(TDateTime dt);

// Reading in the order of ShortDateFormat (day, month, year); a missing
// year is the current one, two-digit years fall in the window of the
// current century. EConvertError "'x' n'est pas une date correcte".
TDateTime StrToDate(const AnsiString& s);
TDateTime StrToTime(const AnsiString& s);
TDateTime StrToDateTime(const AnsiString& s);
bool TryStrToDate(const AnsiString& s, TDateTime& out);
bool TryStrToTime(const AnsiString& s, TDateTime& out);

} // namespace platform
