/*
 * Drives the live side of a locked photo screen. Incoming notifications turn into per-control view
 * changes, clicks on icons post commands into the supervision command block, and zone menus and
 * launch lists follow the guard mask. The Place helper sets up icons the way the editor does.
 * Describe flattens the resulting views into one comparable line. The Live fixture gives a locked
 * screen in slot 0 with the link engaged, and the click tests need both before anything is posted.
 */
#include "ScreensFixture.h"

#include "core/screens/PaletteKinds.h"
#include "core/screens/PhotoScreenLive.h"
#include "core/supervision/OperatorCommands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace core;
using screenstest::Clean;

// Places an icon of a palette kind tied to a code, as the editor does.
PhotoScreenItem Place(const PhotoScreenRecord& r, int tag, int code)
{
    // Takes the first free item, so on an empty screen successive calls fill indices 0, 1, 2 and
    // so on. The palette kind found by the tag is dereferenced without a check, so the tag must
    // exist. The relation to the code must be stored before the item is marked used.
    const int k = r.FirstFreeItem();
    const PhotoScreenItem item = r.Item(k);
    ArmItem(item, *FindPaletteKind(tag));
    EXPECT_EQ(ChooseRelation(item, *FindPaletteKind(tag), code), RelationChoice::Stored);
    item.SetUsed(true);
    return item;
}

// The views in one line: "name field=value ...; name ...".
std::string Describe(const ControlViews& views)
{
    // Fields are appended in a fixed order (text, colour, picture, visible, itemIndex, position,
    // maximum) and only when set, and the expected strings depend on that order. Text and picture
    // are added raw; the others go through gtest's printer, which is why booleans read "true".
    std::string out;
    for (const auto& [name, v] : views.All()) {
        out += (out.empty() ? "" : "; ") + name;
        auto add = [&](const char* field, const auto& value) {
            if (value)
                out += std::string(" ") + field + "=" + testing::PrintToString(*value);
        };
        if (v.text)
            out += " text=" + *v.text;
        add("color", v.color);
        if (v.picture)
            out += " picture=" + *v.picture;
        add("visible", v.visible);
        add("itemIndex", v.itemIndex);
        add("position", v.position);
        add("maximum", v.maximum);
    }
    return out;
}

struct Live : Clean {
    PhotoScreenRecord r = screenstest::UsedScreen(0);
    Live()
    {
        // Two output-kind bytes of the configuration image are set before each test, along with a
        // locked screen and an engaged link.
        ConfigurationImage[kOutputKindBase + 5] = 3;
        ConfigurationImage[kOutputKindBase + 6] = 4;
        r.SetLocked(true);
        LinkRecord.Phase = PhaseEngaged;
    }
};

TEST(PhotoScreenLive, NotificationsChangeTheIconsAndCaptionsTheyMatch)
{
    Live f;
    // Icon index k shows up in views as Image(k+1), so icon 0 is "Image1" and icon 8 is "Image9".
    Place(f.r, 3, 2);    // icon 0: loop 2
    Place(f.r, 2, 199);  // icon 1: lamp on output 7
    Place(f.r, 8, 35);   // icon 2: technical input 3
    Place(f.r, 9, 110);  // icon 3: zone 2
    Place(f.r, 10, 118); // icon 4: twilight cell
    Place(f.r, 15, 190); // icon 5: UV
    Place(f.r, 16, 191); // icon 6: anemometer
    Place(f.r, 14, 117); // icon 7: outdoor probe
    Place(f.r, 13, 188); // icon 8: scenario 48
    Supervision.StatusPages.Page2[4] = 0x82;
    Supervision.StatusPages.Page2[5] = 0x10;
    // This status byte gives the twilight gauge position of 77 expected in the table.
    Supervision.StatusPages.Page1[30] = 77;

    struct Case {
        const char* name;
        int kind, code, value;
        const char* text;
        const char* views;
    };
    // The cases run in order on the same screen, so state carries over. The repeated loop
    // notification changes nothing. A state of 6, past the icon's count, is ignored. The technical
    // input shows the same position 528 under a maximum of 1023 or 100, chosen by values -2 and
    // -4. An empty expectation means no view changed.
    const Case table[] = {
        {"loop open", 0, 2, 2, "0", "Image1 picture=IMG_PP_BC_ON"},
        {"loop again: no change", 0, 2, 2, "0", ""},
        {"loop state past the count", 0, 2, 6, "0", ""},
        {"lamp on, kind 1", 1, 199, 1, "0", "Image2 picture=IMG_PP_LAMPE_ON"},
        {"kind 0 does not reach an output relation", 0, 199, 0, "0", ""},
        {"technical input as gauge", 0, 35, -2, "0",
         "CGauge3 visible=true position=528 maximum=1023; Labelauto3 visible=false"},
        {"technical input as 0-100", 0, 35, -4, "0",
         "CGauge3 visible=true position=528 maximum=100; Labelauto3 visible=false"},
        {"technical input as text", 0, 35, -3, "21,5", "CGauge3 visible=false; Labelauto3 text=21,5 visible=true"},
        {"zone", 0, 110, 3, "19,0", "Image4 picture=IMG_PP_THERM_PRE; LabelTemp2 text=19,0 visible=true"},
        {"twilight", 0, 118, 2, "0", "Image5 picture=IMG_CELLULE_S2; gaugeCell visible=true position=77"},
        {"UV colour and level", 0, 190, 0x00FF00, "7", "UV text=7 color=65280"},
        {"wind", 0, 191, 45, "12 km/h", "Boussole position=45; Vit_Vent text=12 km/h"},
        {"outdoor", 0, 117, -1, "3,5", "LabelTemp9 text=3,5 visible=true"},
        {"scenario in progress", 0, 140, 12, "0", "Image9 picture=IMG_PP_SCENAR_ON; Select_Scenario itemIndex=12"},
        {"radio line", 0, 0, -5, "Badge 3", ""},
        {"no icon", 0, 50, 1, "0", ""},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Describe(ApplyNotification(f.r, k.kind, k.code, k.text, k.value)), k.views);
    }
    // Icon 0 kept the state 2 of the first case because the later 6 was ignored; icon 4 holds the
    // twilight state 2.
    EXPECT_EQ(f.r.Item(0).CurrentState(), 2);
    EXPECT_EQ(f.r.Item(4).CurrentState(), 2);
}

TEST(PhotoScreenLive, ScrollingLinesKeepFiveAndTheListKeepsAll)
{
    ScrollingLines lines;
    // Six lines go in. Shown keeps only the last five, so its front is the second line, while All
    // keeps all six. Each line is prefixed by its ordinal and held in the ANSI encoding, hence the
    // conversion before comparing.
    for (int i = 1; i <= 6; ++i)
        lines.Add("L" + std::to_string(i));
    ASSERT_EQ(lines.Shown().size(), 5u);
    EXPECT_EQ(platform::AnsiToUtf8(lines.Shown().front()), "2° : L2");
    ASSERT_EQ(lines.All().size(), 6u);
    EXPECT_EQ(platform::AnsiToUtf8(lines.All()[5]), "6° : L6");
}

TEST(PhotoScreenLive, ClicksPostTheIconsCommands)
{
    struct Case {
        const char* name;
        int tag, code, state;
        int offset; // into the command block (the output states from 14); -1: none
        std::uint8_t value;
        std::uint8_t request;
        int showState;
        int zoneMenu;
    };
    // One icon at index 0 is clicked with a given current state. Offset is the only command-block
    // byte expected to become non-zero. For example, the lamp on output 7 showing on puts 0x01 in
    // byte 34, and group 3 sets bit 0x04 of byte 0. Where there is a showState or zoneMenu, it is
    // returned to the caller rather than posted.
    const Case table[] = {
        {"lamp on output 7 showing on", 2, 199, 1, 34, 0x01, RequestOutputs, -1, 0},
        {"switch on output 8 showing off", 6, 200, 0, 34, 0x20, RequestOutputs, -1, 0},
        {"shutter shown lowered raises output 5", 1, 197, 0, 35, 0x02, RequestOutputs, -1, 0},
        {"shutter shown raised lowers output 6", 1, 198, 1, 35, 0x20, RequestOutputs, -1, 0},
        {"group 3 armed", 7, 103, 0, 0, 0x04, RequestGeneral, 2, 0},
        {"group 3 disarmed", 7, 103, 1, 0, 0x04, RequestGeneral, 3, 0},
        {"scenario 48", 13, 188, 0, 13, 48, RequestGeneral, 1, 0},
        {"water heater 2 off", 5, 74, 1, 11, 0x20, RequestGeneral, -1, 0},
        {"water heater 2 on", 5, 74, 0, 11, 0x02, RequestGeneral, -1, 0},
        {"strike 8", 4, 91, 0, 10, 0x80, RequestGeneral, -1, 0},
        {"zone 2 opens its menu", 9, 110, 0, -1, 0, 0, -1, 2},
        {"loop: nothing", 3, 1, 0, -1, 0, 0, -1, 0},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.name);
        // A new fixture for each case, so the request byte and the command block start from the
        // Clean state.
        Live f;
        Place(f.r, k.tag, k.code).SetCurrentState(k.state);
        const IconClick click = ClickIcon(f.r, 0, true);
        EXPECT_EQ(click.showState, k.showState);
        EXPECT_EQ(click.zoneMenu, k.zoneMenu);
        EXPECT_EQ(Supervision.RequestByte, k.request);
        const auto* block = reinterpret_cast<const std::uint8_t*>(&Supervision.CommandBlock);
        for (std::size_t i = 0; i < sizeof(CommandBlockType); ++i)
            if (i != 1) { // the armed groups' mirror
                EXPECT_EQ(block[i], int(i) == k.offset ? k.value : 0) << "byte " << i;
            }
    }
}

TEST(PhotoScreenLive, ClicksDoNothingInEditModeOrUnengaged)
{
    for (int variant = 0; variant < 2; ++variant) {
        Live f;
        Place(f.r, 2, 199).SetCurrentState(1);
        const bool shownLocked = variant != 0;
        // Variant 0 is shown unlocked, that is edit mode. Variant 1 is locked but the link is
        // idle. Neither posts a click or a scenario, and the request byte stays 0.
        if (variant == 1)
            LinkRecord.Phase = PhaseIdle;
        EXPECT_FALSE(ClickIcon(f.r, 0, shownLocked).posted);
        EXPECT_FALSE(LaunchScenario(3, shownLocked));
        EXPECT_EQ(Supervision.RequestByte, 0);
    }
}

TEST(PhotoScreenLive, ZoneMenuTicksAndPostsAsThePlansPopupDoes)
{
    Live f;
    struct Tick {
        std::uint8_t mode;
        int item, cycle;
    };
    // Zone 2's mode byte, traced through: 0x01 gives menu item 0 and 0x04 gives item 3. 0x05
    // carries a cycle in the bits from 3 up, so 0x05|2<<3 gives cycle 2 and no item. Cycle 9 is
    // out of range and gives -1, and 0x00 and 0x06 give nothing.
    const Tick ticks[] = {{0x01, 0, -1},           {0x04, 3, -1},  {0x05 | 2 << 3, -1, 2}, {0x05 | 7 << 3, -1, 7},
                          {0x05 | 9 << 3, -1, -1}, {0x00, -1, -1}, {0x06, -1, -1}};
    for (const Tick& t : ticks) {
        Supervision.StatusPages.Page1[22] = t.mode; // zone 2
        EXPECT_EQ(ZoneMenuState(2).mode, t.item);
        EXPECT_EQ(ZoneMenuState(2).cycle, t.cycle);
    }
    EXPECT_TRUE(PostZoneMenuMode(2, 1));
    // Zone 2 uses derogation index 1. Posting mode 1 writes 0x82, and cycle 2 then writes 5 + 16 =
    // 21 in the same byte.
    EXPECT_EQ(Supervision.CommandBlock.ZoneDerogation[1], 0x82);
    EXPECT_TRUE(PostZoneMenuCycle(2, 2));
    EXPECT_EQ(Supervision.CommandBlock.ZoneDerogation[1], 5 + 16);
    EXPECT_FALSE(PostZoneMenuCycle(2, 8));
    Supervision.GuardMask = GuardZoneModes;
    // Cycle 8 is refused outright, and once the zone-modes guard bit is set a mode post for
    // another zone is refused too.
    EXPECT_FALSE(PostZoneMenuMode(3, 0));
}

TEST(PhotoScreenLive, LaunchListsFollowTheirGuards)
{
    Live f;
    EXPECT_TRUE(LaunchScenario(5, true));
    EXPECT_EQ(Supervision.CommandBlock.Scenario, 5);
    Supervision.GuardMask = GuardScenario;
    // A guarded launch is refused and leaves the previous scenario, 5, in the block; X10 launches
    // follow the same pattern with their own guard bit.
    EXPECT_FALSE(LaunchScenario(6, true));
    EXPECT_EQ(Supervision.CommandBlock.Scenario, 5);
    EXPECT_TRUE(LaunchX10Command(32));
    Supervision.GuardMask = GuardX10;
    EXPECT_FALSE(LaunchX10Command(3));
    EXPECT_EQ(Supervision.CommandBlock.X10Command, 32);
    // The list sizes are fixed at 49 scenario rows and 33 X10 rows.
    EXPECT_EQ(ScenarioLaunchRows().size(), 49u);
    EXPECT_EQ(X10LaunchRows().size(), 33u);
}

} // namespace
