// The communication settings dialog's list of modems.

#include "core/link/ModemList.h"
#include "core/files/SoftwareSettings.h"
#include "testkit/TempDir.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace core;
using platform::AnsiToUtf8;

// Fixture for the modem list tests. Write stores the list text in a temporary directory and points
// the platform's modem list path at it, so the ModemList built afterwards reads that text. The
// virtual clock is held for the whole test.
class ModemListTest : public ::testing::Test {
protected:
    // Each call overwrites the same "modems" file, so a test can call Write twice and build a
    // fresh ModemList after each call.
    void Write(const std::string& text)
    {
        std::ofstream(dir.File("modems")) << text;
        platform::SetModemListPath(dir.File("modems"));
    }
    // MyListBoxClick writes ModemIndex into the global SoftwareSettings, and the list path is
    // global too. Both are reset here so neither carries into later tests.
    void TearDown() override
    {
        platform::SetModemListPath("");
        SoftwareSettings = {};
    }
    testkit::VirtualClock clock;
    testkit::TempDir dir;
};

TEST_F(ModemListTest, ListsNamesAndRatesAndChoosesByPosition)
{
    // Each line holds name, device and maximum rate, split by ';'. The device ids expected below
    // are the line positions 0 and 1, not anything taken from the device paths.
    Write("Modem RTC;/dev/ttyS1;33600\nModem intégré;/dev/ttyACM0;56000\n");
    ModemList list;
    list.Build();
    ASSERT_EQ(list.Names.size(), 2u);
    // Names are held in the ANSI encoding, so the accented name is converted before it is
    // compared.
    EXPECT_EQ(AnsiToUtf8(list.Names[1]), "Modem intégré");
    EXPECT_EQ(list.ModemDeviceIds, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(list.ModemMaxRates, (std::vector<std::uint32_t>{33600, 56000}));

    EXPECT_EQ(AnsiToUtf8(list.LastSelectedText(1)), "Le Modem sélectionné en dernier est : \nModem intégré");
    // A position of -1, or 2 in a list of two modems, yields an empty text.
    EXPECT_EQ(list.LastSelectedText(-1), "");
    EXPECT_EQ(list.LastSelectedText(2), "") << "a stored position beyond the list is not looked up";

    // A valid click returns the rate text and stores the position in ModemIndex. The out-of-range
    // click at 5 returns empty and leaves the stored 1 in place.
    EXPECT_EQ(AnsiToUtf8(list.MyListBoxClick(1)), "56000 Bauds maximum");
    EXPECT_EQ(SoftwareSettings.ModemIndex, 1);
    EXPECT_EQ(list.MyListBoxClick(5), "");
    EXPECT_EQ(SoftwareSettings.ModemIndex, 1);
}

TEST_F(ModemListTest, NoModemLeavesTheListEmptyAndMoreThanTenAreCut)
{
    Write("# none\n");
    ModemList empty;
    empty.Build();
    EXPECT_TRUE(empty.Names.empty());

    std::string many;
    // Twelve entries are written, and Names and ModemMaxRates must both stop at kMaxModems, so the
    // parallel vectors stay the same length.
    for (int i = 0; i < 12; ++i)
        many += "Modem " + std::to_string(i) + ";/dev/ttyS" + std::to_string(i) + ";9600\n";
    Write(many);
    ModemList list;
    list.Build();
    EXPECT_EQ(list.Names.size(), ModemList::kMaxModems);
    EXPECT_EQ(list.ModemMaxRates.size(), ModemList::kMaxModems);
}

TEST_F(ModemListTest, LineStatusTexts)
{
    std::vector<std::string> shown;
    // The constructor's callback receives each status text the list shows. Collecting them lets
    // each case check both the text and whether anything was shown at all.
    ModemList list([&](const platform::AnsiString& t) { shown.push_back(AnsiToUtf8(t)); });
    using namespace platform;
    const struct {
        std::uint32_t message;
        std::uintptr_t state;
        const char* text; // nullptr: nothing shown
    } cases[] = {
        {LINE_CALLSTATE, LINECALLSTATE_IDLE, "attente d'appel"},
        {LINE_CALLSTATE, LINECALLSTATE_DIALTONE, "tonalité d'appel détectée"},
        {LINE_CALLSTATE, LINECALLSTATE_BUSY, "la ligne est occupée"},
        {LINE_CALLSTATE, LINECALLSTATE_ONHOLD, "appel en suspens"},
        {LINE_CALLSTATE, LINECALLSTATE_UNKNOWN, "LINECALLSTATE_UNKNOWN"},
        {LINE_CALLSTATE, LINECALLSTATE_CONNECTED, nullptr},
        {LINE_LINEDEVSTATE, LINEDEVSTATE_OPEN, "LINEDEVSTATE_OPEN"},
        {LINE_LINEDEVSTATE, LINEDEVSTATE_REMOVED, "LINEDEVSTATE_REMOVED"},
        {LINE_LINEDEVSTATE, LINEDEVSTATE_NUMCALLS, nullptr},
        {LINE_LINEDEVSTATE, LINEDEVSTATE_RINGING, nullptr},
        {LINE_REPLY, 0, nullptr},
    };
    for (const auto& c : cases) {
        shown.clear();
        // Only the message and the state vary between cases; the other arguments are left at zero.
        list.LineStatusCallback(0, c.message, 0, c.state, 0, 0);
        EXPECT_EQ(shown, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{})
            << c.message << " " << c.state;
    }
}

} // namespace
