#include "LinkRig.h"

#include "platform/sys/TcpSocket.h"
#include "testkit/DiscoveryResponders.h"

#include <gtest/gtest.h>

namespace {

using namespace core;

// The host list: the stored host, a blank line, the heading, then every
// controller that answered, each as soon as its answer is taken. The search
// goes on beside the dialog, Connexion enabled: 10 s when nobody answers,
// else 1 s after the last answer. Refreshing starts the list over.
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
        const std::vector<AnsiString> heading{"centrale.local", " ", platform::Utf8ToAnsi("Auto-detectées :")};
        EXPECT_EQ(engine.Controls().ChoixItems, heading) << "the list is there before the search";
        std::vector<AnsiString> expected = heading;
        for (const auto& a : responders.Addresses())
            expected.push_back(a);

        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round == 1 ? "as the dialog shows" : "refreshed");
            const platform::Millis start = clock.Now();
            if (round == 1)
                engine.FormActivate(); // the TCP/IP choice searches once the dialog shows
            else
                engine.rafraichirClick();
            EXPECT_TRUE(engine.Searching());
            EXPECT_FALSE(engine.Waiting());
            EXPECT_TRUE(engine.Controls().ConnexionEnabled) << "a given host can be connected meanwhile";
            EXPECT_EQ(engine.Controls().ChoixItems, heading);
            EXPECT_EQ(platform::AnsiToUtf8(engine.Controls().InfoComm),
                      "Recherche des centrales Tolmar3 sur le réseau local en cours...");

            ASSERT_EQ(responders.WaitForAnswered(round), round);
            clock.Advance(10);
            EXPECT_EQ(engine.Controls().ChoixItems, expected);
            EXPECT_EQ(engine.ControllerHosts.size(), static_cast<std::size_t>(count));

            const platform::Millis end = count == 0 ? 10'000 : 10 + 1'000;
            clock.Advance(start + end - 1 - clock.Now());
            EXPECT_TRUE(engine.Searching());
            clock.Advance(1);
            EXPECT_FALSE(engine.Searching());
            EXPECT_EQ(engine.Controls().InfoComm, "") << "the line before the search is back";
            EXPECT_EQ(engine.Controls().ChoixItems, expected);
        }
        LinkRecord.DialogActive = 0;
    }
}

// A device that answers again and again is one controller: listed once,
// and it neither takes the places of the controllers that answer after it
// nor keeps the search going. The 16 places are 16 controllers.
TEST(Discovery, EachControllerIsListedOnceAndTheLimitCountsControllers)
{
    const struct {
        int controllers, repeats;
        std::size_t listed;
    } cases[] = {{3, 20, 3}, {17, 2, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.controllers << " controllers answering " << c.repeats << " times");
        testkit::VirtualClock clock;
        testkit::DiscoveryResponders responders(c.controllers, c.repeats);
        ConnectionParameters p;
        p.LinkChoice = 2;
        p.Discovery = {"127.0.0.1", responders.Port(), 0};
        ConnectionEngine engine(p);
        engine.FormCreate();
        engine.FormActivate();
        ASSERT_EQ(responders.WaitForAnswered(1), 1);
        clock.Advance(10);
        std::vector<std::string> found;
        for (std::uint32_t a : engine.ControllerHosts)
            found.push_back(platform::FormatIPv4(a));
        std::vector<std::string> expected = responders.Addresses();
        expected.resize(c.listed);
        EXPECT_EQ(found, expected);
        EXPECT_EQ(engine.Controls().ChoixItems.size(), 3 + c.listed);
        if (c.listed < 16) {
            clock.Advance(999);
            EXPECT_TRUE(engine.Searching()) << "1 s after the last new controller";
            clock.Advance(1);
        }
        EXPECT_FALSE(engine.Searching());
        LinkRecord.DialogActive = 0;
    }
}

// Annuler while only the search runs stops the search: the dialog stays, and
// what was found so far stays listed. A second Annuler ends the dialog.
TEST(Discovery, AnnulerStopsTheSearchAndTheDialogStays)
{
    testkit::VirtualClock clock;
    ConnectionParameters p;
    p.LinkChoice = 2;
    p.Discovery = {"127.0.0.1", 9, 0}; // nobody answers there
    linktest::RecordingView view;
    ConnectionEngine engine(p, {}, &view);
    view.engine = &engine;
    engine.FormCreate();
    engine.FormActivate();
    clock.Advance(500);
    ASSERT_TRUE(engine.Searching());
    engine.Button1Click();
    EXPECT_FALSE(engine.Searching());
    EXPECT_EQ(engine.Controls().InfoComm, "");
    clock.Advance(3000);
    EXPECT_TRUE(view.results.empty()) << "the dialog stays";
    EXPECT_TRUE(engine.Controls().ConnexionEnabled);

    engine.Button1Click();
    clock.Advance(3000);
    EXPECT_EQ(view.results, std::vector<int>{2});
    LinkRecord.DialogActive = 0;
}

TEST(Discovery, AnUnusableTargetGivesAnEmptyList)
{
    testkit::VirtualClock clock;
    std::vector<std::uint32_t> found;
    int ended = 0;
    ControllerSearch search([&](std::uint32_t a) { found.push_back(a); }, [&] { ++ended; });
    search.Start({"not an address", 30718, 0}, 16, 10000, 1000);
    EXPECT_FALSE(search.Running());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(clock.Now(), 0);
}

} // namespace
