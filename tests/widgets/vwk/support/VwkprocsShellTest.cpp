/*
 * Tests shell helpers: building mailto and web addresses, refusing to open local files or
 * programs, waiting through the platform clock, and choosing which system menu positions to delete
 * for a window or a dialog. The delay test switches the clock to virtual time, so the waits are
 * checked exactly and take no real time, and then switches it back.
 */
#include "widgets/vwk/support/VwkprocsShell.h"

#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

using namespace widgets;

TEST(VwkprocsShell, Addresses)
{
    // The mailto prefix is added only when missing, and a subject is appended only when one is
    // given.
    EXPECT_EQ(VWKMailToUrl("a@b.fr", ""), "mailto:a@b.fr");
    EXPECT_EQ(VWKMailToUrl("mailto:a@b.fr", "Alarme"), "mailto:a@b.fr?subject=Alarme");
    EXPECT_EQ(VWKJumpToUrl("www.exemple.fr", false), "http://www.exemple.fr");
    EXPECT_EQ(VWKJumpToUrl("http://www.exemple.fr", false), "http://www.exemple.fr");
    EXPECT_EQ(VWKJumpToUrl("https://www.exemple.fr", false), "https://www.exemple.fr");
    EXPECT_EQ(VWKJumpToUrl("ftp://x", true), "ftp://x");

    // Local files and programs are never handed to the desktop.
    EXPECT_FALSE(VWKJumpTo("/usr/bin/xterm", true));
    EXPECT_FALSE(VWKJumpTo("file:///etc/passwd", true));
    EXPECT_FALSE(VWKJumpTo("", true));
}

TEST(VwkprocsShell, DelayWaitsOnTheClock)
{
    // Virtual time moves only when something waits on it, so the difference below is exactly the
    // requested delay.
    platform::Clock::UseVirtual();
    const platform::Millis start = platform::Clock::Now();
    VWKDelay(250);
    EXPECT_EQ(platform::Clock::Now() - start, 250);
    VWKDelay(0);
    // A zero or negative delay returns at once without moving the clock.
    VWKDelay(-5);
    EXPECT_EQ(platform::Clock::Now() - start, 250);
    // Later tests must see real time again.
    platform::Clock::UseReal();
}

TEST(VwkprocsShell, SystemMenuPositions)
{
    using E = TVWKSysMenuEntries;
    // Keeping every entry deletes nothing, as the first case shows.
    const E all{smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch};
    struct Case {
        E entries;
        bool dialog;
        bool newStyle;
        std::vector<int> positions;
    };
    // Positions are listed from highest to lowest; a window's menu has 7 positions in the new
    // style and 9 in the old, a dialog's has 4 and 7.
    const Case cases[] = {
        {all, false, true, {}},
        {E{}, false, true, {6, 5, 4, 3, 2, 1, 0}},
        {E{}, false, false, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {E{smClose}, false, true, {5, 4, 3, 2, 1, 0}},
        {E{smClose, smMove}, false, true, {4, 3, 2, 0}},
        {E{smRestore, smMove, smSize, smMinimize, smMaximize, smSwitch}, false, true, {6, 5}},
        {all, true, true, {}},
        {E{}, true, true, {3, 2, 1, 0}},
        {E{}, true, false, {6, 5, 4, 3, 2, 1, 0}},
        {E{smClose}, true, true, {2, 1, 0}},
        {E{smClose}, true, false, {6, 5, 3, 2, 1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VWKSysMenuDeletions(c.entries, c.dialog, c.newStyle), c.positions);
}
