// The print system's listings read into printer names and the default, and
// the program's current printer chosen among them.
#include "testkit/TempDir.h"

#include "platform/rtl/ScopeGuards.h"
#include "platform/sys/Printers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

using namespace platform;

TEST(Printers, ListingsRead)
{
    // Each case gives the text of the name listing, the text of the default listing, and the names
    // and default they must yield. Blank lines and CRs are dropped, so "Laser\r\n\r\n\nPDF" gives
    // two names. A listing that names no default gives "". Only the first line of the default
    // listing is read: in the last case the name after the colon is empty, so the default stays
    // "".
    const struct {
        const char* names;
        const char* defaultLine;
        std::vector<std::string> expected;
        std::string expectedDefault;
    } cases[] = {
        {"Laser\nBureau\n", "system default destination: Laser\n", {"Laser", "Bureau"}, "Laser"},
        {"Laser\r\n\r\n\nPDF", "system default destination: PDF\r\n", {"Laser", "PDF"}, "PDF"},
        {"", "no system default destination\n", {}, ""},
        {"", "", {}, ""},
        {"A\n", "system default destination: \nsecond: line\n", {"A"}, ""},
    };
    for (const auto& c : cases) {
        // The parse works on the two texts alone, so each case runs without any print system; the
        // streamed texts say which case failed.
        const TPrinterQuery q = ParsePrinterListing(c.names, c.defaultLine);
        EXPECT_EQ(q.Names, c.expected) << c.names;
        EXPECT_EQ(q.Default, c.expectedDefault) << c.defaultLine;
    }
}

TEST(Printers, CurrentPrinterIsOneOfTheList)
{
    // The query is replaced by a fixed answer. The guard puts back an empty query function when
    // the scope ends, so other tests do not see this list.
    SetPrinterQuery([] { return TPrinterQuery{{"Laser", "PDF"}, "Laser"}; });
    TScopeExit back([] { SetPrinterQuery({}); });
    EXPECT_EQ(CurrentPrinter(), "Laser") << "the default until one is chosen";
    EXPECT_TRUE(SetCurrentPrinter("PDF"));
    // The name must match a listed printer exactly, case included. "pdf" is refused and the
    // current printer stays "PDF".
    EXPECT_FALSE(SetCurrentPrinter("pdf"));
    EXPECT_EQ(CurrentPrinter(), "PDF");
}

// The print system's own command, run from PATH: here a script of the
// test's that answers as CUPS does in the C locale, then no command at all.
TEST(Printers, ListedByThePrintSystemEmptyWithoutOne)
{
    // The script answers only under LC_ALL=C and exits 3 otherwise, so the expected names come
    // through only if QueryPrinters runs lpstat in the C locale. "-e" prints the names and "-d"
    // prints the default line.
    testkit::TempDir dir;
    const std::string script = dir.Write("lpstat", "#!/bin/sh\n"
                                                   "[ \"$LC_ALL\" = C ] || exit 3\n"
                                                   "case \"$1\" in\n"
                                                   "-e) printf 'Laser\\nBureau\\n' ;;\n"
                                                   "-d) echo 'system default destination: Bureau' ;;\n"
                                                   "*) exit 1 ;;\n"
                                                   "esac\n");
    // Without the execute bit the PATH lookup could not run the script.
    ASSERT_EQ(chmod(script.c_str(), 0755), 0);
    // getenv returns null when PATH is unset, so "" is saved instead. The guard restores PATH
    // however the test ends.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    TScopeExit back([&] { setenv("PATH", oldPath.c_str(), 1); });
    setenv("PATH", dir.Path().c_str(), 1);
    TPrinterQuery q = QueryPrinters();
    EXPECT_EQ(q.Names, (std::vector<std::string>{"Laser", "Bureau"}));
    EXPECT_EQ(q.Default, "Bureau");

    // The new script prints a name but exits 1. The empty result shows the exit status, not the
    // output, decides whether the listing counts.
    dir.Write("lpstat", "#!/bin/sh\necho Laser\nexit 1\n");
    q = QueryPrinters();
    EXPECT_TRUE(q.Names.empty()) << "a failed listing lists nothing";

    // PATH now names a directory that does not exist, so no lpstat can be found.
    setenv("PATH", (dir.Path() / "none").c_str(), 1);
    q = QueryPrinters();
    EXPECT_TRUE(q.Names.empty());
    EXPECT_EQ(q.Default, "");
}
