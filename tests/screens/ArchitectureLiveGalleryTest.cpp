// The architecture screens in operation, for a person to look at: a plan
// with every type in the states its status pages give (one row of objects
// per kind of item), and the live plan fed by the test controller on a real
// X display (scripts/xvfb-screenshot.sh; skipped elsewhere).
#include "ArchitectureLivePlan.h"

#include "core/supervision/StatusPages.h"
#include "supervision/Exploitation.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/gui/OffscreenWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

namespace {

using namespace archtest;

// Rows of the plan: a caption, then the objects, all within the area the
// page shows unscrolled.
struct Row {
    const char* caption;
    std::vector<std::pair<T, int>> objects; // type and Logic
};

core::DrawingStore StatesPlan()
{
    const Row rows[] = {
        {"Surveillance",
         {{T::Rectangle, 1}, {T::Rectangle, 2}, {T::Door, 1}, {T::Door, 2}, {T::Scenario, 5}, {T::Scenario, 6}}},
        {"Persiennes", {{T::Shutter, 9}, {T::Shutter, 11}, {T::Shutter, 13}}},
        {"Boucles",
         {{T::VolumetricDetector, 1},
          {T::VolumetricDetector, 2},
          {T::VolumetricDetector, 3},
          {T::VolumetricDetector, 4},
          {T::PerimeterDetector, 5},
          {T::PerimeterDetector, 4}}},
        {"Entrées tech",
         {{T::GasDetector, 1},
          {T::FireDetector, 3},
          {T::FloodDetector, 4},
          {T::HumidityProbe, 2},
          {T::OtherInput, 17}}},
        {"Sondes",
         {{T::TemperatureProbe, 1},
          {T::TemperatureProbe, 2},
          {T::TemperatureProbe, 3},
          {T::TemperatureProbe, 9},
          {T::TemperatureProbe, 0x85}}},
        {"Météo", {{T::Anemometer, 0}, {T::UvProbe, 0}, {T::TwilightProbe, 0}}},
        {"Sorties", {{T::Socket, 1}, {T::Socket, 2}, {T::Light, 3}, {T::Light, 4}, {T::OtherOutput, 5}}},
        {"Chauffage",
         {{T::Heating, 1},
          {T::Heating, 2},
          {T::Heating, 3},
          {T::AirConditioning, 1},
          {T::WaterHeater, 1},
          {T::WaterHeater, 2},
          {T::WaterHeater, 3},
          {T::WaterHeater, 4}}},
    };
    core::DrawingStore s;
    s.AddScreen();
    s.SetName(1, "Etats");
    int y = 28;
    for (const Row& row : rows) {
        TObjet caption = Placed({T::TextLabel, 8, y - 8, 0, 0});
        caption.SetText(platform::Utf8ToAnsi(row.caption));
        s.Place(1, caption);
        // Badges with a value text are wider.
        const bool wide = row.objects.front().first >= T::GasDetector && row.objects.front().first <= T::OtherInput;
        int x = 130;
        for (const auto& [type, logic] : row.objects) {
            TObjet o = Placed({type, x, y, logic, 0});
            if (type == T::Rectangle) { // a small room of the group
                o.Place(x - 24, y - 16, 4, int(type), 0, x + 24, y + 16);
                o.Logic = std::uint8_t(logic);
            }
            s.Place(1, o);
            x += wide ? 130 : 80;
        }
        y += 60;
    }
    return s;
}

// Winter; the rows above in the states these pages give.
void StorePages(screens::TForm_Util_Dessins* page)
{
    std::uint8_t p[5][32] = {};
    auto* p1 = p[0];
    p1[0] = 0x40 | 0x08 | 0x01; // zone 1: absence, heating on, 14.6
    p1[1] = 0xF4;
    p1[2] = 0x80 | 0x10 | 0x04 | 0x02; // zone 2: presence, high threshold, anti-waste, 18.6
    p1[3] = 0x1C;
    p1[4] = 0xC0 | 0x20 | 0x04 | 0x02; // zone 3: comfort, low threshold, anti-waste, 20.6
    p1[5] = 0x30;
    p1[16] = 0x80 | 0x10 | 1 << 2 | 0x01; // twilight threshold 1, outdoor high threshold, winter
    p1[17] = 0x90;                        // outdoor 4.6
    p1[18] = 0x1B;                        // water heaters off, on, shed, derogated
    p1[29] = 0x02;                        // zone 2 shed
    p1[30] = 153;
    auto* p2 = p[1];
    p2[0] = 0x82; // input 1 active, 528
    p2[1] = 0x10;
    p2[2] = 0x80; // 2 active, 64
    p2[3] = 64;
    p2[4] = 0x80; // 3 active
    p2[6] = 0x00; // 4 quiet
    p2[7] = 0x50;
    p2[8] = 0x81; // 5 active, 14.6
    p2[9] = 0xF4;
    p[2][0] = 0x81; // 17 active, 256
    auto* p4 = p[3];
    p4[1] = 5;
    p4[11] = 0x01 | 0x10; // loops 1 and 5 open
    p4[15] = 0x02;        // loop 2 ejected
    p4[19] = 0x04 | 0x10; // loops 3 and 5: tamper open
    p4[25] = 0x01;        // group 1 armed
    p4[26] = 0x01;        // strike 1 open
    auto* p5 = p[4];
    p5[8] = 0x03;  // output 13 forced on
    p5[9] = 0x41;  // outputs 9 and 12 on
    p5[10] = 0x01; // output 5 on
    p5[11] = 0xE4; // outputs 1-4: auto off, auto on, forced off, forced on
    p5[25] = 7 << 2 | 0x02;
    p5[26] = 0x12;
    p5[27] = 45;
    core::StatusSinks sinks;
    sinks.architecture = page;
    for (int k = 1; k <= 5; ++k)
        core::StoreStatusPage(k, p[k - 1], sinks);
}

void WireStatesImage()
{
    std::uint8_t* image = core::ConfigurationImage;
    const std::pair<int, int> kinds[] = {{9, 3}, {10, 4}, {11, 5}, {12, 6}, {13, 2}};
    for (const auto& [n, kind] : kinds)
        image[core::kOutputKindBase + std::size_t(n)] = std::uint8_t(kind);
    image[core::kCentralInputs] = 32 + 1;              // analog input 1: technical input 1
    image[core::TechInputRecordOffset(1) + 2] |= 0x80; // its scale: technical
    image[core::kOregonChannels] = 5;                  // channel 1: a temperature
    image[core::kOregonChannels + 13] = 2;             // channel 14 (UV)
    image[core::kEibInputFunctions] = std::uint8_t(core::EibTechInputCode(17));
    image[core::kEibInputDataTypes] = 8; // a speed
}

TEST_F(ArchitecturePage, LiveStatesGallery)
{
    WireStatesImage();
    WriteStream(StatesPlan());
    OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(core::DisplayMode, 10);
    Click(page->chk_UtilDessins_Verrouiller); // locked, as in operation
    StorePages(page);
    EXPECT_EQ(page->Store().Objects(1, int(T::Shutter))[0].State, 1);
    EXPECT_FALSE(Render("architecture-live-states.png").empty());
}

// The live plan on a real X display while the supervision polls the test
// controller: the screen itself is captured, not the window's own picture.
TEST_F(ArchitecturePage, LivePlanOnTheScreenGallery)
{
    const char* display = std::getenv("DISPLAY");
    if (QGuiApplication::platformName() != "xcb" || !display || !*display)
        GTEST_SKIP() << "needs an X display (scripts/xvfb-screenshot.sh)";
    testkit::EngagedSupervision live(main);
    WireImage();
    SetPages(live.rig.peer);
    WriteStream(LivePlan());
    main->SetWindowState(platform::wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    OpenPage();
    ASSERT_NE(page, nullptr);
    // Every page of a round stored, page 5 last: the pictures are redrawn.
    const std::size_t polls = live.rig.peer.requests.size();
    ASSERT_TRUE(live.rig.RunUntil(
        [&] {
            platform::Application->ProcessMessages();
            return live.rig.peer.requests.size() >= polls + 10 && page->Store().Objects(1, int(T::Light))[0].State == 3;
        },
        20'000));
    live.rig.Run(400);
    platform::Application->ProcessMessages();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    testkit::SavePng(screen.toImage().copy(0, 0, 1054, 734), "architecture_xvfb_live.png");
}

} // namespace
