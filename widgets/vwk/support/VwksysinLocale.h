#pragma once
// Locale items of the program: the French format settings it runs with,
// asked by the item numbers the library uses.

#include "platform/sys/Cp1252.h"

namespace widgets {

// Index: 0 calendar type, 1 currency digits, 2 positive currency mode,
// 3 digits, 4 first day of week, 5 first week of year, 6 leading zero,
// 7 measure, 8 negative currency mode, 9 negative number mode, 10 time
// mode, 11 AM text, 12 PM text, 13 currency symbol, 14 date separator,
// 15 decimal separator, 16 grouping, 17 list separator, 18 long date
// picture, 19 monetary decimal separator, 20 monetary grouping, 21 monetary
// thousands separator, 22 negative sign, 23 positive sign, 24 short date
// picture, 25 thousands separator, 26 time separator, 27 time picture.
// Any other index gives the empty text.
platform::AnsiString VWKGetLocalInfo(int Index);

} // namespace widgets
