// The popups of the live architecture screens (kind, caption, ticks and
// enabling), the commands their items and a left click queue, as the
// frames the scheduler then builds.
#include "DrawingLiveFixture.h"

#include "core/screens/DrawingObjectCommands.h"
#include "core/screens/PhotoScreenLive.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/RequestFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using namespace core;
using screenstest::Object;
using T = DrawingObjectType;

// "caption | ticked items | disabled items", items without their common prefix.
std::string Describe(const ObjectPopup& p)
{
    // Each mark's item is cut at the prefix's length without checking it, so the expected strings
    // hold only the part after the common prefix.
    const std::string prefix = "item_UtilDessins_Exploitation_";
    std::string ticked, disabled;
    // Marks are walked in the popup's own order, so names in the expected strings follow the order
    // PrepareObjectPopup emits them. A mark that is both ticked and disabled appears in both
    // lists, as the group and shutter rows show.
    for (const PopupMark& m : p.marks) {
        const std::string name = m.item.substr(prefix.size());
        if (m.checked)
            ticked += (ticked.empty() ? "" : " ") + name;
        if (!m.enabled)
            disabled += (disabled.empty() ? "" : " ") + name;
    }
    // The caption goes from the platform's ANSI code page to UTF-8 so that expected strings can
    // hold "°", "é" and "â" as written. A popup with no caption and no marks describes as " |  |
    // ".
    return platform::AnsiToUtf8(p.caption) + " | " + ticked + " | " + disabled;
}

// One row per object: a label for failure messages, the object, the popup kind expected and the
// Describe string expected.
struct PopupCase {
    const char* what;
    TObjet object;
    DrawingPopup kind;
    const char* described;
};

// The rows read the fixture's pages and image. Zone 4's byte 0x05 | 3 << 3 ticks Cycle4, its cycle
// field plus one. Zone 6's field 8 ticks only Chauffage_Cycle. Chauffage_Hiver is ticked in every
// zone row because Page1[16] carries the winter bit. A Logic with 0x80 set (0x83, 0x85) names
// universal output Logic minus 0x80. Numbers the installation lacks (group 0 or 9, output 49,
// scenario 0, heater 5) open no popup.
const PopupCase kPopups[] = {
    {"armed group", Object(T::Rectangle, 2, 1), DrawingPopup::Group,
     "Groupe n°2 [Etage] | Groupe_EnSurveillance | Groupe_EnSurveillance"},
    {"group out of surveillance", Object(T::Line, 2, 0), DrawingPopup::Group,
     "Groupe n°2 [Etage] | Groupe_HorsSurveillance | Groupe_HorsSurveillance"},
    {"zone in day cycle 4, winter", Object(T::TemperatureProbe, 4), DrawingPopup::Heating,
     "Zone n°4 [] | Chauffage_Derogation Chauffage_Cycle Chauffage_Cycle4 Chauffage_Hiver | "},
    {"zone in day cycle 8", Object(T::TemperatureProbe, 2), DrawingPopup::Heating,
     "Zone n°2 [Salon] | Chauffage_Derogation Chauffage_Cycle Chauffage_Cycle8 Chauffage_Hiver | "},
    {"zone in presence", Object(T::TemperatureProbe, 3), DrawingPopup::Heating,
     "Zone n°3 [] | Chauffage_Derogation Chauffage_Presence Chauffage_Hiver | "},
    {"zone in programme", Object(T::TemperatureProbe, 5), DrawingPopup::Heating,
     "Zone n°5 [] | Chauffage_SP Chauffage_Hiver | "},
    {"zone past the eighth cycle", Object(T::TemperatureProbe, 6), DrawingPopup::Heating,
     "Zone n°6 [] | Chauffage_Derogation Chauffage_Cycle Chauffage_Hiver | "},
    {"scenario just launched", Object(T::Scenario, 7, 1), DrawingPopup::Scenario,
     "Scénario n°7 [Nuit] | Scenario_Lancer | "},
    {"light forced off", Object(T::Light, 5, 2), DrawingPopup::Output,
     "Sortie Universelle n°5 [Volet] | Univ_ForceeOff | "},
    {"socket auto off", Object(T::Socket, 3, 0), DrawingPopup::Output,
     "Sortie Universelle n°3 [Ballon] | Univ_AutoOff | "},
    {"other output forced on", Object(T::OtherOutput, 3, 3), DrawingPopup::Output,
     "Sortie Universelle n°3 [Ballon] | Univ_ForceeOn | "},
    {"water heater on output 3", Object(T::WaterHeater, 0x83, 0), DrawingPopup::Output,
     "Cumulus - Sortie Universelle n°3 [Ballon] | Univ_AutoOff | "},
    {"water heater derogated", Object(T::WaterHeater, 1, 4), DrawingPopup::WaterHeater,
     "Cumulus n°1 [Bain] | Cumulus_Deroger | "},
    {"water heater on", Object(T::WaterHeater, 1, 1), DrawingPopup::WaterHeater, "Cumulus n°1 [Bain] |  | "},
    {"shutter pair raised", Object(T::Shutter, 5, 1), DrawingPopup::Shutter,
     "Persienne n°1(Sortie Universelle n°5 [Volet]) | Persiennes_Haut | Persiennes_Haut"},
    {"shutter pair lowered", Object(T::Shutter, 5, 0), DrawingPopup::Shutter,
     "Persienne n°1(Sortie Universelle n°5 [Volet]) | Persiennes_Bas | Persiennes_Bas"},
    {"X10/KNX shutter raised", Object(T::Shutter, 7, 1), DrawingPopup::Shutter,
     "Persienne X10 / KNX (Sortie Universelle n°7 [Store]) | Persiennes_Haut | Persiennes_Haut"},
    {"up half without partner", Object(T::Shutter, 9, 1), DrawingPopup::Shutter,
     "Persienne n°2(Sortie Universelle n°9 []) | Persiennes_Haut | Persiennes_Haut Persiennes_Bas"},
    {"strike open", Object(T::Door, 2, 1), DrawingPopup::Strike, "Gâche n°2 [Etage] | Gache_Ouvrir | "},
    {"door on output 5", Object(T::Door, 0x85, 1), DrawingPopup::Output,
     "Gâche - Sortie Universelle n°5 [Volet] | Univ_AutoOn | "},
    // Nothing to operate.
    {"outdoor probe", Object(T::TemperatureProbe, 9), DrawingPopup::None, " |  | "},
    {"probe on a technical input", Object(T::TemperatureProbe, 0x84), DrawingPopup::None, " |  | "},
    {"shutter on a down half", Object(T::Shutter, 6, 1), DrawingPopup::None, " |  | "},
    {"shutter on an on/off output", Object(T::Shutter, 8, 1), DrawingPopup::None, " |  | "},
    {"heating of a zone", Object(T::Heating, 2), DrawingPopup::None, " |  | "},
    {"loop", Object(T::VolumetricDetector, 3), DrawingPopup::None, " |  | "},
    {"camera", Object(T::Webcam, 2), DrawingPopup::None, " |  | "},
    {"group 0", Object(T::Rectangle, 0), DrawingPopup::None, " |  | "},
    {"group 9", Object(T::Rectangle, 9), DrawingPopup::None, " |  | "},
    {"output 49", Object(T::Light, 49), DrawingPopup::None, " |  | "},
    {"door on output 49", Object(T::Door, 0x80 + 49), DrawingPopup::None, " |  | "},
    {"scenario 0", Object(T::Scenario, 0), DrawingPopup::None, " |  | "},
    {"heater 5", Object(T::WaterHeater, 5), DrawingPopup::None, " |  | "},
};

// All rows share one fixture, whose constructor fills the global name tables, configuration image
// and status pages before any popup is prepared.
TEST(DrawingObjectPopups, EachObjectOpensItsPopupWithItsCaptionAndTicks)
{
    screenstest::LiveInstallation installation;
    for (const PopupCase& c : kPopups) {
        // Source() builds a fresh live StatusSource per row; every row reads the same global
        // status pages.
        const ObjectPopup p = PrepareObjectPopup(c.object, installation.Source());
        EXPECT_EQ(p.kind, c.kind) << c.what;
        EXPECT_EQ(Describe(p), c.described) << c.what;
    }
    // Each kind has its menu and caption item; none has none.
    EXPECT_EQ(PopupMenuName(DrawingPopup::None), nullptr);
    // Only two kinds are sampled for their menu and caption item names; DrawingPopup::None must
    // yield a null menu so that callers open nothing.
    EXPECT_STREQ(PopupMenuName(DrawingPopup::Shutter), "popup_UtilDessins_Exploitation_Persiennes");
    EXPECT_STREQ(PopupCaptionItem(DrawingPopup::Output), "item_UtilDessins_Exploitation_Univ_Nom");
}

// What the next frames carry: general-command bytes and output-state bytes
// that are not zero, by index.
struct Queued {
    // Keyed by byte index, holding only non-zero bytes, so that an expectation lists just the
    // bytes a command set.
    std::map<int, int> general;
    std::map<int, int> outputs;
    // The defaulted equality lets one EXPECT_EQ compare a whole case, and an empty Queued means
    // nothing was posted.
    friend bool operator==(const Queued&, const Queued&) = default;
};

// Builds only the frames whose bits are set in Supervision.RequestByte and keeps their non-zero
// bytes by index.
Queued TakeQueued()
{
    Queued q;
    std::uint8_t g[kGeneralCommandSize], o[kOutputStatesSize];
    const std::uint8_t request = Supervision.RequestByte;
    if (request & RequestGeneral) {
        BuildGeneralCommand(g);
        for (int i = 0; i < kGeneralCommandSize; ++i)
            if (g[i])
                q.general[i] = g[i];
    }
    if (request & RequestOutputs) {
        BuildOutputCommand(o);
        for (int i = 0; i < kOutputStatesSize; ++i)
            if (o[i])
                q.outputs[i] = o[i];
    }
    // Clearing the request byte ends the drain, so the next case sees only what its own command
    // requested.
    Supervision.RequestByte = 0;
    return q;
}

// guard is written to Supervision.GuardMask only while the command runs; zero leaves every command
// unguarded.
struct CommandCase {
    const char* what;
    std::function<bool()> command;
    Queued queued;
    std::uint8_t guard = 0;
};

// The expected bytes give the layouts. General byte 0 holds group n's bit 1 << (n - 1), so group 3
// is 0x04. Byte 2 holds strike n's bit, byte 3 heater n's bit (released: the same bit << 4), and
// byte 12 the scenario number or the summer bit 0x80. Output-state byte 23 - (n - 1) / 2 holds
// output n, odd outputs in the low nibble and even ones in the high nibble.
TEST(DrawingObjectCommands, EachItemAndClickQueuesItsFrameBytes)
{
    screenstest::LiveInstallation installation;
    // The shutter commands take the image explicitly; the fixture set its output kinds: 5 and 6 a
    // pair, 7 a single shutter, 9 an up half alone.
    const std::uint8_t* image = ConfigurationImage;
    const TObjet zone2 = Object(T::TemperatureProbe, 2);
    // Output codes are 1 auto off, 2 auto on, 3 forced off and 4 forced on. For example, output 48
    // forced off is byte 0, 3 << 4 = 0x30. Zone mode m sends 0x80 | m, so comfort 4 gives 0x84. A
    // choice of 128 + k sends cycle k + 1 as 0x05 | k << 3: 130 gives 0x15 and 135 gives 0x3D, the
    // status pages' own zone form. A later season command overwrites byte 12 with the last choice.
    const CommandCase cases[] = {
        {"group 3 armed", [] { return ToggleObjectGroup(Object(T::Ellipse, 3, 0)); }, {{{0, 0x04}}, {}}},
        {"strike 2", [] { return OpenObjectStrike(Object(T::Door, 2)); }, {{{2, 0x02}}, {}}},
        {"scenario 7", [] { return LaunchObjectScenario(Object(T::Scenario, 7)); }, {{{12, 7}}, {}}},
        {"scenario 7 guarded", [] { return LaunchObjectScenario(Object(T::Scenario, 7)); }, {}, GuardScenario},
        {"output 1 forced on", [] { return CommandObjectOutput(Object(T::Light, 1), 4); }, {{}, {{23, 0x04}}}},
        {"output 2 auto off", [] { return CommandObjectOutput(Object(T::Socket, 2), 1); }, {{}, {{23, 0x10}}}},
        {"output 48 forced off", [] { return CommandObjectOutput(Object(T::OtherOutput, 48), 3); }, {{}, {{0, 0x30}}}},
        {"heater on output 3", [] { return CommandObjectOutput(Object(T::WaterHeater, 0x83), 2); }, {{}, {{22, 0x02}}}},
        {"door on output 5", [] { return CommandObjectOutput(Object(T::Door, 0x85), 2); }, {{}, {{21, 0x02}}}},
        {"an output command on a scenario", [] { return CommandObjectOutput(Object(T::Scenario, 5), 2); }, {}},
        {"zone 2, cycle 3", [&] { return CommandObjectZone(zone2, 130); }, {{{5, 0x15}}, {}}},
        {"zone 2, comfort", [&] { return CommandObjectZone(zone2, 4); }, {{{5, 0x84}}, {}}},
        {"zone 2, programme", [&] { return CommandObjectZone(zone2, 1); }, {{{5, 0x81}}, {}}},
        {"zone 2, cycle 8", [&] { return CommandObjectZone(zone2, 135); }, {{{5, 0x3D}}, {}}},
        {"zone 2 guarded", [&] { return CommandObjectZone(zone2, 4); }, {}, GuardZoneModes},
        {"outdoor probe", [] { return CommandObjectZone(Object(T::TemperatureProbe, 9), 4); }, {}},
        {"winter then summer: summer",
         [&] { return CommandObjectSeason(zone2, 1) && CommandObjectSeason(zone2, 2); },
         {{{12, 0x80}}, {}}},
        {"heater 2 forced", [] { return DerogateObjectHeater(Object(T::WaterHeater, 2, 1)); }, {{{3, 0x02}}, {}}},
        {"heater 2 released", [] { return DerogateObjectHeater(Object(T::WaterHeater, 2, 4)); }, {{{3, 0x20}}, {}}},
        {"heater guarded", [] { return DerogateObjectHeater(Object(T::WaterHeater, 2)); }, {}, GuardHotWater},
        {"pair up", [&] { return CommandObjectShutter(Object(T::Shutter, 5), 2, image); }, {{}, {{21, 0x02}}}},
        {"pair down: its down half on",
         [&] { return CommandObjectShutter(Object(T::Shutter, 5), 1, image); },
         {{}, {{21, 0x20}}}},
        {"X10/KNX down", [&] { return CommandObjectShutter(Object(T::Shutter, 7), 1, image); }, {{}, {{20, 0x01}}}},
        {"half without partner down", [&] { return CommandObjectShutter(Object(T::Shutter, 9), 1, image); }, {}},
        {"half without partner up",
         [&] { return CommandObjectShutter(Object(T::Shutter, 9), 2, image); },
         {{}, {{19, 0x02}}}},
        {"down half up", [&] { return CommandObjectShutter(Object(T::Shutter, 6), 2, image); }, {}},
        {"on/off output down", [&] { return CommandObjectShutter(Object(T::Shutter, 8), 1, image); }, {}},
        {"shutter guarded", [&] { return CommandObjectShutter(Object(T::Shutter, 5), 2, image); }, {}, GuardHotWater},
        // Left clicks.
        {"light 1 forced on: auto off",
         [] { return RunDefaultAction(Object(T::Light, 1, 3)).posted; },
         {{}, {{23, 0x01}}}},
        {"light 2 auto off: auto on",
         [] { return RunDefaultAction(Object(T::Light, 2, 0)).posted; },
         {{}, {{23, 0x20}}}},
        {"light 2 forced off: auto on",
         [] { return RunDefaultAction(Object(T::Light, 2, 2)).posted; },
         {{}, {{23, 0x20}}}},
        {"scenario 7 launched", [] { return RunDefaultAction(Object(T::Scenario, 7)).posted; }, {{{12, 7}}, {}}},
        {"strike 2 opened", [] { return RunDefaultAction(Object(T::Door, 2)).posted; }, {{{2, 0x02}}, {}}},
        {"door on output 5", [] { return RunDefaultAction(Object(T::Door, 0x85)).posted; }, {}},
        {"group", [] { return RunDefaultAction(Object(T::Rectangle, 2)).posted; }, {}},
        {"light of output 49", [] { return RunDefaultAction(Object(T::Light, 49)).posted; }, {}},
        {"scenario 49", [] { return RunDefaultAction(Object(T::Scenario, 49)).posted; }, {}},
    };
    // Cases run in order on the same globals, so each must leave the guard and request byte as it
    // found them.
    for (const CommandCase& c : cases) {
        Supervision.GuardMask = c.guard;
        // A command's return value must agree with whether it queued bytes: success always posts
        // something, and a refused or guarded command posts nothing.
        EXPECT_EQ(c.command(), c.queued != Queued{}) << c.what;
        // The guard is cleared before the frames are built so that building and later cases run
        // unguarded.
        Supervision.GuardMask = 0;
        EXPECT_EQ(TakeQueued(), c.queued) << c.what;
    }
}

// All 256 Logic values are tried. A webcam click only reports a camera to show, 1 to 6, reports 0
// for any other Logic, and never posts a frame.
TEST(DrawingObjectCommands, OnlyCameras1To6AreShown)
{
    for (int logic = 0; logic < 256; ++logic) {
        const DefaultAction a = RunDefaultAction(Object(T::Webcam, logic));
        EXPECT_EQ(a.camera, logic >= 1 && logic <= 6 ? logic : 0) << logic;
        EXPECT_FALSE(a.posted);
    }
}

// A zone's choice sends the same byte from a plan and from a photo screen.
TEST(DrawingObjectCommands, PlansAndPhotoScreensSendTheSameZoneByte)
{
    // The fixture gives zone 2 its name and modes; both paths must accept zone 2 for each choice.
    screenstest::LiveInstallation installation;
    const TObjet zone2 = Object(T::TemperatureProbe, 2);
    // Each choice must succeed, and its general bytes are drained at once so that the second call
    // of a pair starts from an empty request.
    auto sent = [](const std::function<bool()>& choose) {
        EXPECT_TRUE(choose());
        return TakeQueued().general;
    };
    // Menu mode index m on a photo screen matches plan command m + 1, so index 0 is programme (1)
    // and index 3 is comfort (4).
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(sent([&] { return CommandObjectZone(zone2, mode + 1); }),
                  sent([&] { return PostZoneMenuMode(2, mode); }))
            << mode;
    // Menu cycle index c matches plan command 128 + c, so index 2 sends the same 0x15 as choice
    // 130.
    for (int cycle = 0; cycle < 8; ++cycle)
        EXPECT_EQ(sent([&] { return CommandObjectZone(zone2, 128 + cycle); }),
                  sent([&] { return PostZoneMenuCycle(2, cycle); }))
            << cycle;
}

} // namespace
