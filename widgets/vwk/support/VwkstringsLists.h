#pragma once
// String routines that fill or clean a string list.

#include "platform/rtl/Strings.h"

namespace widgets {

// Clears Strings and adds the fields of S: every Sep closes a field; the
// text after the last Sep is added only when not empty. An empty S leaves
// Strings as it is, and so does a nil list.
void VWKParseToStrList(const platform::AnsiString& S, char Sep, platform::TStrings* Strings);
// Deletes every line that is empty after Trim; false for a nil list.
bool RemoveEmptyLines(platform::TStrings* Strings);
// The divisors of N in ascending order, one decimal text per line; empty
// for N below 2.
void VWKGetDivider(platform::TStrings* List, int N);

} // namespace widgets
