/*
 * Fills or cleans a string list. Each routine returns at once for a nil list. VWKParseToStrList
 * and VWKGetDivider clear the list before adding; RemoveEmptyLines edits it in place.
 */
#include "widgets/vwk/support/VwkstringsLists.h"

#include "platform/rtl/SysUtils.h"

#include <set>

namespace widgets {

using platform::AnsiString;

void VWKParseToStrList(const AnsiString& S, char Sep, platform::TStrings* Strings)
{
    if (!Strings || S.empty())
        return;
    Strings->Clear();
    std::size_t begin = 0;
    // "a,b," gives "a" and "b"; ",a" gives "" and then "a".
    for (auto p = S.find(Sep); p != AnsiString::npos; p = S.find(Sep, begin)) {
        Strings->Add(S.substr(begin, p - begin));
        begin = p + 1;
    }
    if (begin < S.size())
        Strings->Add(S.substr(begin));
}

bool RemoveEmptyLines(platform::TStrings* Strings)
{
    if (!Strings)
        return false;
    Strings->BeginUpdate();
    // Walks from the end so that a deletion never shifts a line not yet visited.
    // BeginUpdate/EndUpdate bracket the changes.
    for (int i = Strings->Count() - 1; i >= 0; --i)
        if (platform::Trim(Strings->Get(i)).empty())
            Strings->Delete(i);
    Strings->EndUpdate();
    return true;
}

void VWKGetDivider(platform::TStrings* List, int N)
{
    if (!List)
        return;
    List->Clear();
    std::set<int> divisors;
    // d <= N / d stops at the square root without overflowing d * d. The set sorts the divisors
    // and drops a repeated root: 12 gives 1,2,3,4,6,12 and 9 gives 1,3,9.
    for (int d = 1; N >= 2 && d <= N / d; ++d) {
        if (N % d == 0) {
            divisors.insert(d);
            divisors.insert(N / d);
        }
    }
    for (int d : divisors)
        List->Add(platform::IntToStr(d));
}

} // namespace widgets
