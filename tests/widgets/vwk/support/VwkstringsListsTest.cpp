/*
 * Tests list helpers: splitting a string at a separator into a string list, removing blank lines,
 * and listing the divisors of a number. Each case starts the list with an "old" line, to show
 * whether the call replaces the list or keeps it.
 */
#include "widgets/vwk/support/VwkstringsLists.h"

#include <gtest/gtest.h>

using namespace widgets;
using platform::AnsiString;
using platform::TStringList;

namespace {

AnsiString Lines(const TStringList& l)
{
    AnsiString r;
    for (int i = 0; i < l.Count(); ++i)
        r += "[" + l[i] + "]";
    return r;
}

} // namespace

TEST(VwkstringsLists, ParseToStrList)
{
    struct Case {
        const char* s;
        const char* lines;
    };
    // A leading separator gives an empty first item, but a trailing separator adds no empty item
    // at the end.
    const Case cases[] = {
        {"a,,b", "[a][][b]"}, {"a,b,", "[a][b]"}, {",a", "[][a]"}, {",", "[]"}, {"abc", "[abc]"},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.Add("old");
        VWKParseToStrList(c.s, ',', &l);
        EXPECT_EQ(Lines(l), c.lines) << c.s;
    }
    TStringList kept;
    kept.Add("old");
    // An empty string leaves the list untouched; the "old" line is kept.
    VWKParseToStrList("", ',', &kept);
    EXPECT_EQ(Lines(kept), "[old]");
    // A null list is accepted and nothing happens.
    VWKParseToStrList("a", ',', nullptr);
}

TEST(VwkstringsLists, RemoveEmptyLinesAndDivisors)
{
    TStringList l;
    for (const char* s : {"", "a", " \t", "b", "  "})
        l.Add(s);
    // Lines holding only spaces or tabs count as empty; the result tells whether a list was given,
    // false for null.
    EXPECT_TRUE(RemoveEmptyLines(&l));
    EXPECT_EQ(Lines(l), "[a][b]");
    EXPECT_FALSE(RemoveEmptyLines(nullptr));

    struct Case {
        int n;
        const char* lines;
    };
    // Divisors come in ascending order and replace the list; 1, 0, negative numbers and a number
    // over the limit give an empty list.
    const Case cases[] = {
        {12, "[1][2][3][4][6][12]"},
        {2, "[1][2]"},
        {13, "[1][13]"},
        {36, "[1][2][3][4][6][9][12][18][36]"},
        {1, ""},
        {0, ""},
        {-6, ""},
        {1000000, ""},
    };
    for (const auto& c : cases) {
        TStringList d;
        d.Add("old");
        VWKGetDivider(&d, c.n);
        // 1000000 = 2^6 * 5^6 has 7 * 7 = 49 divisors, the last two 500000 and 1000000.
        if (c.n == 1000000) {
            ASSERT_EQ(d.Count(), 49);
            EXPECT_EQ(d[47], "500000");
            EXPECT_EQ(d[48], "1000000");
        } else {
            EXPECT_EQ(Lines(d), c.lines) << c.n;
        }
    }
}
