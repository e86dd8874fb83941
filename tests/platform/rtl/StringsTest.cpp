/*
 * Tests TStringList: sorted lists and their duplicate rules, index errors, objects attached to
 * lines, change events grouped by BeginUpdate and EndUpdate, comma and line text conversions, and
 * saving to and loading from a stream.
 */
#include "platform/rtl/Strings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(StringList, SortedListsKeepOrderAndApplyTheDuplicateRule)
{
    TStringList l;
    // With the default rule a duplicate is silently dropped, so the second alarme never appears in
    // the comma text below.
    l.SetSorted(true);
    for (const char* s : {"zone", "Alarme", "\xE9t\xE9",
                          "entr\xE9"
                          "e",
                          "alarme", "Fin"})
        l.Add(s);
    // Case and accents are ignored for ordering: "été" sorts among the e's.
    EXPECT_EQ(l.CommaText(), "Alarme,entr\xE9"
                             "e,\xE9t\xE9,Fin,zone");
    int i;
    // Find ignores case and gives the index; on a miss it returns false with the index where the
    // string would go, here 1 after Alarme.
    EXPECT_TRUE(l.Find("ALARME", i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(l.Find("b", i));
    EXPECT_EQ(i, 1);

    l.SetDuplicates(dupError);
    try {
        // Under dupError, a string equal to one already present when case is ignored is refused.
        l.Add("ZONE");
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message, "Les listes de cha\xEEnes n'acceptent pas les doublons");
    }
    EXPECT_THROW(l.Insert(0, "x"), EStringListError); // no insert at a place in a sorted list
    l.SetDuplicates(dupAccept);
    // Under dupAccept the duplicate is kept, raising the count from five to six.
    l.Add("zone");
    EXPECT_EQ(l.Count(), 6);
}

TEST(StringList, IndexErrorsCarryTheFrenchText)
{
    TStringList l;
    l.Add("a");
    try {
        l.Get(3);
        FAIL();
    } catch (const EStringListError& e) {
        // The message carries the index that was asked for.
        EXPECT_EQ(e.Message, "Indice de liste hors limites (3)");
    }
    EXPECT_THROW(l.Delete(-1), EStringListError);
    // Index 2 exceeds the count of 1 and is refused.
    EXPECT_THROW(l.Insert(2, "x"), EStringListError);
}

TEST(StringList, ObjectsTravelWithTheirLines)
{
    TStringList l;
    TObject a, b;
    l.AddObject("b", &b);
    l.AddObject("a", &a);
    // Sorting reorders each object along with its string.
    l.Sort();
    EXPECT_EQ(l.Objects(0), &a);
    // Moving a line from 0 to 1 takes its object with it.
    l.Move(0, 1);
    EXPECT_EQ(l.Strings(1), "a");
    EXPECT_EQ(l.Objects(1), &a);
    EXPECT_EQ(l.IndexOfObject(&b), 0);
}

TEST(StringList, ChangeEventsAreBracketedByUpdates)
{
    TStringList l;
    int changes = 0, changing = 0;
    l.OnChange = [&](TObject*) { ++changes; };
    l.OnChanging = [&](TObject*) { ++changing; };
    l.Add("a");
    l.Add("b");
    EXPECT_EQ(changes, 2);
    // CRLF and LF endings both split lines, and the final line break adds no empty line.
    l.SetText("x\r\ny\nz\r\n");
    EXPECT_EQ(changes, 3); // one report for the whole text
    EXPECT_EQ(changing, 3);
    EXPECT_EQ(l.Count(), 3);
    // No OnChange fires inside the bracket; EndUpdate reports once.
    l.BeginUpdate();
    l.Clear();
    l.Add("q");
    EXPECT_EQ(changes, 3);
    l.EndUpdate();
    EXPECT_EQ(changes, 4);
}

TEST(StringList, TextAndCommaTextConversions)
{
    struct Case {
        const char* comma;
        std::vector<std::string> lines;
        const char* back;
    };
    // Quoted items keep their blanks, and a doubled quote becomes one. Unquoted blanks split items
    // and are trimmed at the edges. An empty pair of quotes gives one empty line, while empty text
    // gives none. Writing back quotes items that hold blanks or quotes.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}, "a,b,c"},
        {"\"un deux\",trois", {"un deux", "trois"}, "\"un deux\",trois"},
        {"un deux", {"un", "deux"}, "un,deux"}, // an unquoted blank separates
        {"\"a\"\"b\",,c", {"a\"b", "", "c"}, "\"a\"\"b\",,c"},
        {"  a , b ", {"a", "b"}, "a,b"},
        {"\"\"", {""}, "\"\""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        TStringList l;
        l.SetCommaText(c.comma);
        ASSERT_EQ(l.Count(), static_cast<int>(c.lines.size())) << c.comma;
        for (int i = 0; i < l.Count(); ++i)
            EXPECT_EQ(l[i], c.lines[static_cast<size_t>(i)]) << c.comma;
        EXPECT_EQ(l.CommaText(), c.back) << c.comma;
    }
    TStringList l;
    l.SetText("a\r\n\r\nb");
    EXPECT_EQ(l.Count(), 3);
    // Text ends every line with CRLF, the last one included.
    EXPECT_EQ(l.Text(), "a\r\n\r\nb\r\n");
    l.SetValues("port", "COM2");
    EXPECT_EQ(l.Values("PORT"), "COM2");
    // Setting an empty value removes the whole name=value line.
    l.SetValues("port", "");
    EXPECT_EQ(l.IndexOfName("port"), -1);
}

TEST(StringList, SavesAndLoadsThroughAStream)
{
    TStringList a, b;
    a.Add("premi\xE8re");
    a.Add("");
    a.Add("fin");
    TMemoryStream m;
    a.SaveToStream(&m);
    m.SetPosition(0);
    b.LoadFromStream(&m);
    // The empty middle line survives the round trip.
    EXPECT_TRUE(a.Equals(&b));
    TStringList c;
    c.Assign(&a);
    EXPECT_TRUE(c.Equals(&a));
}
