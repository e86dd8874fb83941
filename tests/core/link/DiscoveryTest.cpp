#include "LinkRig.h"

#include "testkit/DiscoveryResponders.h"

#include <gtest/gtest.h>

namespace {

using namespace core;

// The host list after a discovery: the stored host, a blank line, the
// heading, then every controller that answered. The wait blocks: 10 s when
// nobody answers, else 1 s after the last answer.
TEST(Discovery, ListsEveryControllerThatAnswers)
{
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(::testing::Message() << count << " controllers");
        testkit::VirtualClock clock;
        testkit::DiscoveryResponders responders(count);
        ConnectionParameters p;
        p.LinkChoice = 2;
        p.Host = "centrale.local";
        p.Discovery = {"127.0.0.1", responders.Port(), 0};
        ConnectionEngine engine(p);
        engine.FormCreate();
        EXPECT_EQ(engine.Controls().ChoixItems.size(), 3u) << "the list is there before the search";
        engine.FormActivate(); // the TCP/IP choice searches once the dialog shows
        clock.Advance(1);

        std::vector<AnsiString> expected{"centrale.local", " ", platform::Utf8ToAnsi("Auto-detectées :")};
        for (const auto& a : responders.Addresses())
            expected.push_back(a);
        EXPECT_EQ(engine.Controls().ChoixItems, expected);
        EXPECT_EQ(engine.ControllerHosts.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(responders.WaitForQueries(1), 1);
        EXPECT_EQ(clock.Now(), count == 0 ? 10'001 : 1'001);

        const platform::Millis before = clock.Now();
        engine.rafraichirClick();
        EXPECT_EQ(engine.Controls().ChoixItems, expected);
        EXPECT_EQ(responders.WaitForQueries(2), 2);
        EXPECT_EQ(clock.Now() - before, count == 0 ? 10'000 : 1'000);
        LinkRecord.DialogActive = 0;
    }
}

TEST(Discovery, AnUnusableTargetGivesAnEmptyList)
{
    testkit::VirtualClock clock;
    EXPECT_TRUE(platform::DiscoverControllers({"not an address", 30718, 0}, 16).empty());
    EXPECT_EQ(clock.Now(), 0);
}

} // namespace
