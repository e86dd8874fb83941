// What a user does across pages: a zone's comfort temperature, then its
// week built from a new day cycle, saved and read back; a scenario named
// here and chosen on the twilight tab, whose information line names it.
#include "core/image/ConfigurationImage.h"
#include "core/image/ValueFormat.h"
#include "core/user/SetPointGroup.h"
#include "install/Inst_Cell.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ch_Cl.h"
#include "util/Util_Prog_Ch.h"
#include "util/Util_Scenarios.h"

#include <array>
#include <cstring>

using namespace platform;

namespace {

class UserStories : public testkit::PageRig {
protected:
    // Sets the end picker of slot s, counted from 1, then runs the page's end-change handler on
    // that picker, as the page does on a user's change.
    void SetEnd(util::TForm_Util_Prog_Ch* page, int s, int hour, int minute)
    {
        TDateTimePicker* p = page->ends[std::size_t(s - 1)];
        p->SetTime(hour, minute, 0);
        page->T1_finChange(p);
    }
};

TEST_F(UserStories, AZonesComfortAndItsWeekSurviveSavingAndOpening)
{
    // Answers yes to the message box the new-file command asks, so the image starts from its
    // default.
    boxes.Answer(IDYES);
    main->FileNewBtnClick(nullptr);
    auto* points = Open<util::TForm_Util_Ch_Cl>(shell::TabSet::Utilisation, 1);
    ASSERT_NE(points, nullptr);
    TPanel* comfort = points->values[std::size_t(core::SetPointIndex(core::SetPointKind::HeatingComfort, 2))];
    Click(comfort);
    // Value 574 is (574 - 354) / 10 = +22,0 degrees, set on comfort zone 2 through the inverted
    // bar.
    ScrollTo(points->Reglage_consigne_Scroll, 1023 - 574);
    EXPECT_EQ(AnsiToUtf8(comfort->Caption()), "+22,0 °");

    Click(points->Rac_Prog);
    auto* programs = dynamic_cast<util::TForm_Util_Prog_Ch*>(main->ActiveMDIChild());
    ASSERT_NE(programs, nullptr);
    // Day cycle 2, item 1, gets three slot ends; the click on modes[1][2] marks slot 2 as comfort.
    Choose(programs->Select_cycle_jour, 1);
    SetEnd(programs, 1, 7, 0);
    SetEnd(programs, 2, 22, 0);
    SetEnd(programs, 3, 23, 59);
    Click(programs->modes[1][2]);
    Choose(programs->Select_zone_heb, 1);
    for (std::size_t d = 0; d < 5; ++d)
        Choose(programs->weekdays[d], 1);
    const std::vector<core::ChartBar> bars = programs->Chart->Bars();
    // A copy of the whole image as built, compared byte for byte after saving and opening.
    std::array<std::uint8_t, core::kImageSize> built{};
    std::memcpy(built.data(), core::ConfigurationImage, core::kImageSize);
    EXPECT_EQ(core::ReadSetPoint(core::SetPointIndex(core::SetPointKind::HeatingComfort, 2)), 574u);

    const std::string file = dir.File("story.zrk");
    boxes.ChooseFile(Utf8ToAnsi(file));
    main->FileSaveBtnClick(nullptr);
    boxes.Answer(IDYES);
    main->FileNewBtnClick(nullptr);
    // The new file must really differ from the copy, or the equality after opening would prove
    // nothing.
    ASSERT_NE(std::memcmp(core::ConfigurationImage, built.data(), core::kImageSize), 0);
    boxes.ChooseFile(Utf8ToAnsi(file));
    main->FileOpenBtnClick(nullptr);
    EXPECT_EQ(std::memcmp(core::ConfigurationImage, built.data(), core::kImageSize), 0);
    EXPECT_EQ(core::ReadSetPoint(core::SetPointIndex(core::SetPointKind::HeatingComfort, 2)), 574u);
    // Cycle 2: 00:00-07:00, 07:01-22:00 in comfort, then to 23:59 (slots 3-8
    // end the day); zone 2 on cycle 2 from Monday to Friday, cycle 1 at the
    // weekend.
    const struct {
        std::size_t offset;
        std::uint8_t value;
    } read[] = {
        {3678, 0x07}, {3679, 0x00}, {3680, 0x56}, {3681, 0x00}, {3682, 0x17}, {3683, 0x3B}, {3684, 0x17},
        {3685, 0x3B}, {3692, 0x17}, {3693, 0x3B}, {3922, 0x11}, {3923, 0x11}, {3924, 0x01}, {3925, 0x00},
    };
    for (const auto& r : read)
        EXPECT_EQ(int(core::ConfigurationImage[r.offset]), int(r.value)) << r.offset;
    // The programs page opened again draws from the image read back the same bars, in position and
    // colour, as before saving.
    auto* again = Open<util::TForm_Util_Prog_Ch>(shell::TabSet::Utilisation, 0);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->Chart->Bars().size(), bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(again->Chart->Bars()[i].left, bars[i].left) << i;
        EXPECT_EQ(again->Chart->Bars()[i].right, bars[i].right) << i;
        EXPECT_EQ(again->Chart->Bars()[i].colour, bars[i].colour) << i;
    }
}

TEST_F(UserStories, AScenarioNamedHereIsNamedOnTheTwilightTab)
{
    auto* scenarios = Open<util::TForm_Util_Scenarios>(shell::TabSet::Utilisation, 6);
    ASSERT_NE(scenarios, nullptr);
    // Item 4 is scenario 5; the name is stored by the validate button rather than by Enter.
    Choose(scenarios->indice_scenario, 4);
    Click(scenarios->Edit_nom);
    Type(Utf8ToAnsi("Départ"));
    Click(scenarios->valid_nom_scenario);

    auto* cell = Open<install::TForm_Inst_Cell>(10);
    ASSERT_NE(cell, nullptr);
    Click(cell->thresholds[0].passScenario);
    // The bar's position 5 is scenario 5. Clicking return and then pass again shows the
    // information line of the pass scenario, which names scenario 5 with the name typed above.
    ScrollTo(cell->thresholds[0].scenarioBar, 5);
    Click(cell->thresholds[0].returnScenario);
    Click(cell->thresholds[0].passScenario);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario au passage du seuil 1 -> Scénario N°5 [Départ]");
}

} // namespace
