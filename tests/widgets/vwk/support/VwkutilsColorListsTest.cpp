/*
 * Checks the custom-colour list helpers, which copy name=value lines between a string list and one
 * section of an INI file. A save adds to the section without removing its other keys. A load
 * clears the list before filling it from the section.
 */
#include "widgets/vwk/support/VwkutilsColorLists.h"

#include "platform/rtl/IniFiles.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

TEST(VwkutilsColorLists, SaveAndLoadThroughAnIniFile)
{
    testkit::TempDir dir;
    const AnsiString file = (dir.Path() / "colors.ini").string();
    {
        TIniFile ini(file);
        ini.WriteString("Custom", "Kept", "123456");
    }

    TStringList list;
    list.Add("ColorA=FF0000");
    // A line without '=' has no name, so it is not written.
    list.Add("no equals sign");
    list.Add("ColorB=00FF00");
    list.Add("ColorA=0000FF"); // the first line of a name wins
    VWKSaveCustomColorToIniFile(file, "Custom", &list);

    TStringList back;
    // This line must be gone after the load, which proves the list is cleared first.
    back.Add("stale");
    VWKLoadCustomColorFromIniFile(file, "Custom", &back);
    ASSERT_EQ(back.Count(), 3) << "nothing is deleted from the section, and the list is cleared first";
    EXPECT_EQ(back.Values("Kept"), "123456");
    EXPECT_EQ(back.Values("ColorA"), "FF0000");
    EXPECT_EQ(back.Values("ColorB"), "00FF00");
    EXPECT_EQ(back.IndexOfName("stale"), -1);
}

// Only INI stores are used. Another string list as the store, or a null store, changes nothing and
// leaves the list as it was.
TEST(VwkutilsColorLists, OnlyIniStoresAreUsed)
{
    TStringList list;
    list.Add("x=1");
    TStringList other;
    VWKLoadCustomColorList(&other, "S", &list);
    VWKSaveCustomColorList(nullptr, "S", &list);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), "x=1");
}
