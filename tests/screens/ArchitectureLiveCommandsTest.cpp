// The locked plan engaged with the test controller over TCP loopback: the
// object under the mouse described in the box and on the information line,
// each popup item and left click reaching the controller as its frame, byte
// for byte, and the image left as it was.
#include "LivePlan.h"

#include "core/supervision/OperatorCommands.h"
#include "core/supervision/RequestFrames.h"
#include "testkit/forms/EngagedSupervision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using namespace archlive;
using platform::AnsiToUtf8;

// Adds a builder for the exact frames the controller peer should record for each command.
class ArchitectureLive : public LivePlanPage {
protected:
    // A general-command or output-states frame with these bytes set.
    static std::vector<std::uint8_t> Frame(std::uint8_t request, std::map<int, std::uint8_t> bytes)
    {
        // Only the general-command code gets the general-command size. Any other request code gets
        // the output-states size.
        const int size = request == core::ReqGeneralCommand ? core::kGeneralCommandSize : core::kOutputStatesSize;
        // The payload follows the request code, so map keys are payload offsets. Frame(O, {{23,
        // 0x01}}) sets data[0] to O and data[24] to 0x01, and leaves every other byte zero.
        std::vector<std::uint8_t> data(std::size_t(size) + 1, 0);
        data[0] = request;
        for (const auto& [i, v] : bytes)
            data[std::size_t(i) + 1] = v;
        return suptest::Frame(data);
    }
};

TEST_F(ArchitectureLive, EachItemAndClickReachesTheControllerAsItsFrame)
{
    // The peer's pages are zeroed before the page opens, so the pages it first stores give no
    // object a live state.
    testkit::EngagedSupervision live(main);
    auto& peer = live.rig.peer;
    for (auto& p : peer.pages)
        p.fill(0);
    PrepareInstallation();
    WriteStream(Plan());
    OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->EditMode());
    // Running until the first pages arrive lets the snapshot hold the image as the live view
    // starts. The Diff at the end compares against it.
    live.rig.Run(1000); // the first pages arrive
    snapshot.Take();

    // These states are set by hand after the pages arrived. Each command chosen depends on the
    // current state, as with a light forced on being sent to auto off.
    Live(T::Light).State = 3;   // output 1 forced on
    Live(T::Shutter).State = 1; // raised
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::uint8_t> frame;
    };
    const std::uint8_t G = core::ReqGeneralCommand, O = core::ReqOutputStates;
    const Step steps[] = {
        {"light on output 1, forced on: auto off", [&] { Click(Picture(T::Light)); }, Frame(O, {{23, 0x01}})},
        {"other output 2, auto off: auto on", [&] { Click(Picture(T::OtherOutput)); }, Frame(O, {{23, 0x20}})},
        {"socket on output 48: forced on",
         [&] {
             // A popup answer is queued before the right click, so the responder picks the item
             // when the menu opens. PendingAnswers then proves the menu really appeared and used
             // it.
             popups.Choose("item_UtilDessins_Exploitation_Univ_ForceeOn");
             RightClick(T::Socket);
         },
         Frame(O, {{0, 0x40}})},
        {"zone 2: cycle 3",
         [&] {
             popups.Choose(platform::Utf8ToAnsi("Dérogation/Cycle/Cycle 3"));
             RightClick(T::TemperatureProbe);
         },
         Frame(G, {{5, 0x15}})},
        {"zone 2: comfort",
         [&] {
             popups.Choose(platform::Utf8ToAnsi("Dérogation/Confort"));
             RightClick(T::TemperatureProbe);
         },
         Frame(G, {{5, 0x84}})},
        {"winter, then summer: summer",
         [&] {
             // Two answers are queued and two popups opened. The expected frame is the summer one
             // sent second.
             popups.Choose("Toutes les zones/Hiver");
             RightClick(T::TemperatureProbe);
             popups.Choose(platform::Utf8ToAnsi("Toutes les zones/Eté"));
             RightClick(T::TemperatureProbe);
         },
         Frame(G, {{12, 0x80}})},
        {"shutter pair 1 down: its down half on",
         [&] {
             popups.Choose("En Bas");
             RightClick(T::Shutter);
         },
         Frame(O, {{21, 0x20}})},
        {"group 3 put in surveillance",
         [&] {
             popups.Choose("En surveillance");
             RightClick(T::Rectangle);
         },
         Frame(G, {{0, 0x04}})},
        {"strike 2 opened by a click", [&] { Click(Picture(T::Door)); }, Frame(G, {{2, 0x02}})},
        {"water heater 1 forced",
         [&] {
             popups.Choose("item_UtilDessins_Exploitation_Cumulus_Deroger");
             RightClick(T::WaterHeater);
         },
         Frame(G, {{3, 0x01}})},
        {"scenario 7 launched by a click", [&] { Click(Picture(T::Scenario)); }, Frame(G, {{12, 7}})},
    };
    for (const Step& s : steps) {
        // Only requests recorded after this count are searched, so a matching frame from an
        // earlier step cannot satisfy this one. RunUntil gives up after 5000.
        const std::size_t before = peer.requests.size();
        s.act();
        EXPECT_EQ(popups.PendingAnswers(), 0u) << s.what;
        EXPECT_TRUE(live.rig.RunUntil(
            [&] {
                return std::find(peer.requests.begin() + long(before), peer.requests.end(), s.frame) !=
                       peer.requests.end();
            },
            5000))
            << s.what;
    }

    // A scenario launched while a decoder holds its guard is dropped.
    const std::size_t before = peer.requests.size();
    // The guard bit is held only around the click. Afterwards, byte 2 of each request recorded in
    // the next 2000 is checked against the general-command code.
    core::Supervision.GuardMask = core::GuardScenario;
    Click(Picture(T::Scenario));
    core::Supervision.GuardMask = 0;
    live.rig.Run(2000);
    for (std::size_t i = before; i < peer.requests.size(); ++i)
        EXPECT_NE(peer.requests[i][2], core::ReqGeneralCommand) << i;

    // None of the commands or redraws may change a byte of the configuration image.
    EXPECT_EQ(snapshot.Diff(), testkit::ImageDiff{});
}

TEST_F(ArchitectureLive, TheObjectUnderTheMouseIsDescribedAndItsPopupTicked)
{
    testkit::EngagedSupervision live(main);
    PrepareInstallation();
    WriteStream(Plan());
    OpenPage();
    ASSERT_NE(page, nullptr);
    // State 1 is what the box shows as "Etat : ON". The box splits lines with blank lines, while
    // the information line joins the same parts with spaces.
    Live(T::Light).State = 1;
    MoveTo(Picture(T::Light), Picture(T::Light)->Width() / 2, Picture(T::Light)->Height() / 2);
    EXPECT_EQ(AnsiToUtf8(page->lbl_UtilDessins_Exploitation_Infos->Caption()),
              "Eclairage\n\nSortie Universelle n°1 [Plafonnier]\n\nEtat : ON");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Eclairage Sortie Universelle n°1 [Plafonnier]");
    // No object lies at 760,16, so both the box and the information line fall back to their advice
    // text.
    MoveTo(page->image_UtilDessins_Zone, 760, 16); // beside the house
    EXPECT_EQ(AnsiToUtf8(page->lbl_UtilDessins_Exploitation_Infos->Caption()),
              "Cliquez sur un objet pour afficher\nses informations");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Cliquez sur un objet pour afficher ses informations");

    // The group is armed: its popup offers only to disarm it.
    Live(T::Rectangle).State = 1;
    // Any earlier popup is cleared so Shown counts only this right click. An armed group's menu
    // lists the group, a separator, the ticked current state and the one action left.
    popups.Dismiss();
    RightClick(T::Rectangle);
    ASSERT_EQ(popups.Shown().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(popups.Last().MenuName), "popup_UtilDessins_Exploitation_Groupe");
    EXPECT_EQ(popups.Last().Lines(), (std::vector<std::string>{platform::Utf8ToAnsi("(Groupe n°3 [Maison])"), "-",
                                                               "* (En surveillance)", "Hors Surveillance"}));
    // A camera has no popup.
    RightClick(T::Webcam);
    EXPECT_EQ(popups.Shown().size(), 1u);
}

} // namespace
