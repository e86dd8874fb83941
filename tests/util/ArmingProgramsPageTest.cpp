// The arming programs page acted on as a user does, against the whole
// image, and its week chart.
#include "SlotPickers.h"
#include "core/install/NameRecord.h"
#include "core/user/SlotCharts.h"
#include "core/user/SlotProgram.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Prog_Surv.h"

#include <cstring>

using testkit::ImageDiff;
using util::TForm_Util_Prog_Surv;
using namespace platform;

namespace {

// The index of the arming programs page on the Utilisation tab.
constexpr int kArmingProgramsPage = 3;
// Programs are 7 bytes apart from 2400, so program 2 starts at 2407.
constexpr std::size_t kProgram2 = 2400 + 7;

// Choose, Click and Type are made public so that the edit lambdas, which get the fixture by
// reference, can call them.
class ArmingProgramsPage : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::Type;

protected:
    // EXPECT_NE rather than ASSERT_NE, since gtest's ASSERT macros need a function returning void.
    // Callers then use page directly.
    TForm_Util_Prog_Surv* OpenPage()
    {
        page = Open<TForm_Util_Prog_Surv>(shell::TabSet::Utilisation, kArmingProgramsPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // a selects the row (Unchanged, Disarm, Arm). g is the 1-based group number, hence g − 1.
    TCheckBox* Box(TForm_Util_Prog_Surv::GroupAction a, int g) const
    {
        return page->groupBoxes[std::size_t(a)][std::size_t(g - 1)];
    }
    // Which of group g's three boxes are ticked: "I", "H", "E" or "" for none.
    std::string Shown(int g) const
    {
        std::string s;
        const char* letters = "IHE";
        // The rows are read in order 0, 1, 2, matching the letters I, H, E. Several ticked boxes
        // give several letters, none gives "".
        for (std::size_t a = 0; a < 3; ++a)
            if (page->groupBoxes[a][std::size_t(g - 1)]->Checked())
                s += letters[a];
        return s;
    }

    TForm_Util_Prog_Surv* page = nullptr;
};

using A = TForm_Util_Prog_Surv::GroupAction;
using ArmingProgramsPageEdit = testkit::PageEdit<TForm_Util_Prog_Surv, ArmingProgramsPage>;

// Each row is a name, an action and its expected triples of offset, old byte and new byte. The
// rows lay out program 2: day bits and in-use at p, start hour at p + 1, the no-end flag at p + 2,
// end hour and minute at p + 3 and p + 4, and the disarm and arm group bytes at p + 5 and p + 6.
TEST_F(ArmingProgramsPage, EachEditWritesItsBitsOnly)
{
    const std::size_t p = kProgram2;
    // Index 1 is program 2, at kProgram2. The "in use" row skips it because inUse[1] is program
    // 2's own box.
    const auto program2 = [](TForm_Util_Prog_Surv* f, ArmingProgramsPage& r) { r.Choose(f->ComboBox1, 1); };
    const std::vector<ArmingProgramsPageEdit> edits = {
        {"Saturday",
         [&](auto* f, auto& r) {
             program2(f, r);
             r.Click(f->programs->days[5]);
         },
         {{p, 0x00, 0x20}}},
        {"start 08:00",
         [&](auto* f, auto& r) {
             program2(f, r);
             PickSlotTime(f, f->programs->from, 8, 0);
         },
         {{p + 1, 0x00, 8}}},
        {"end 20:30",
         [&](auto* f, auto& r) {
             program2(f, r);
             PickSlotTime(f, f->programs->to, 20, 30);
         },
         {{p + 3, 0x00, 20}, {p + 4, 0x00, 30}}},
        {"no end",
         [&](auto* f, auto& r) {
             program2(f, r);
             r.Click(f->Fin_tranche);
         },
         {{p + 2, 0x00, 0x80}}},
        {"group 1 disarmed",
         [&](auto* f, auto& r) {
             program2(f, r);
             r.Click(f->groupBoxes[1][0]);
         },
         {{p + 5, 0x00, 0x01}}},
        {"group 8 armed",
         [&](auto* f, auto& r) {
             program2(f, r);
             r.Click(f->groupBoxes[2][7]);
         },
         {{p + 6, 0x00, 0x80}}},
        {"in use", [&](auto* f, auto& r) { r.Click(f->programs->inUse[1]); }, {{p, 0x00, 0x80}}},
    };
    RunEdits<TForm_Util_Prog_Surv, ArmingProgramsPage>(*this, shell::TabSet::Utilisation, kArmingProgramsPage, edits,
                                                       core::ImageOwner::UserProgramming);
}

TEST_F(ArmingProgramsPage, ProgramTwoOnTheWeekendAndItsChart)
{
    OpenPage();
    // The group boxes stay disabled until a program is chosen.
    EXPECT_FALSE(page->Etat_Groupes->Enabled());
    // Walks down to index 1, so program 2 is on view, and merely showing programs must write
    // nothing.
    for (int i = 15; i >= 1; --i)
        Choose(page->ComboBox1, i);
    EXPECT_EQ(Diff(), ImageDiff{});
    for (int g = 1; g <= 8; ++g)
        EXPECT_EQ(Shown(g), "I") << g;
    Click(page->programs->days[5]);
    Click(page->programs->days[6]);
    PickSlotTime(page, page->programs->from, 8, 0);
    PickSlotTime(page, page->programs->to, 20, 0);
    Click(Box(A::Disarm, 1));
    Click(Box(A::Arm, 3));
    Click(page->programs->inUse[1]);
    // 0xE0 is in-use 0x80 with Saturday 0x20 (both from the table) and 0x40 for days[6]. The group
    // bytes show Disarm group 1 as bit 0x01 and Arm group 3 as bit 0x04.
    EXPECT_EQ(std::vector<std::uint8_t>(core::ConfigurationImage + kProgram2, core::ConfigurationImage + kProgram2 + 7),
              (std::vector<std::uint8_t>{0xE0, 8, 0, 20, 0, 0x01, 0x04}));
    const std::vector<core::ChartBar>& bars = page->Chart->Bars();
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].row, 1);
    EXPECT_EQ(bars[0].colour, core::kChartLime);
    EXPECT_EQ(bars[1].row, 3);
    EXPECT_EQ(bars[1].colour, core::kChartRed);

    // Group 3 moved from arm to disarm; an unticked "unchanged" box writes nothing.
    Click(Box(A::Disarm, 3));
    // Disarming group 3 moves its bit across bytes: the disarm byte becomes 0x01 | 0x04 = 0x05,
    // and the arm byte goes from 0x04 to 0x00.
    EXPECT_EQ(core::ConfigurationImage[kProgram2 + 5], 0x05);
    EXPECT_EQ(core::ConfigurationImage[kProgram2 + 6], 0x00);
    EXPECT_EQ(Shown(3), "H");
    Click(Box(A::Unchanged, 5));
    EXPECT_EQ(Shown(5), "");
    EXPECT_EQ(core::ConfigurationImage[kProgram2 + 5], 0x05);
    // Clicking a ticked Disarm box returns the group to unchanged, so the disarm byte drops back
    // from 0x05 to 0x01.
    Click(Box(A::Disarm, 3));
    EXPECT_EQ(Shown(3), "I");
    EXPECT_EQ(core::ConfigurationImage[kProgram2 + 5], 0x01);

    // Without an end the bars run to the end of Sunday; the end stays stored.
    Click(page->Fin_tranche);
    EXPECT_FALSE(page->programs->to->Enabled());
    // 993 is the end of Sunday on the chart, so every bar now ends there.
    for (const core::ChartBar& b : page->Chart->Bars())
        EXPECT_EQ(b.right, 993);
    EXPECT_EQ(core::ConfigurationImage[kProgram2 + 3], 20);
    // shown[0] shows program 1 only, and program 1 draws no bar here.
    Click(page->programs->shown[0]);
    EXPECT_TRUE(page->Chart->Bars().empty());
    // No byte outside the user-programming area may change.
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

TEST_F(ArmingProgramsPage, ASundayNightWrapsToMonday)
{
    const core::RecordView r = core::ArmingProgram(5);
    // In use with the 0x40 day bit (days[6] above). Together with 22:00 to 02:00, the slot crosses
    // midnight into Monday.
    r.Bytes()[0] = 0x80 | 0x40;
    core::WriteSlotStart(r, 22, 0);
    core::WriteSlotEnd(r, 2, 0);
    r.Set(core::armingprogram::GroupsToArm, 0x02);
    OpenPage();
    const std::vector<core::ChartBar>& bars = page->Chart->Bars();
    ASSERT_EQ(bars.size(), 2u);
    // The slot splits into a Monday piece from 48 to 48 + 858 + 135 + 11 − 990 = 62, and a Sunday
    // piece from 858 + 124 = 982 to 993.
    EXPECT_EQ(bars[0].left, 48);
    EXPECT_EQ(bars[0].right, 48 + 858 + 135 + 11 - 990);
    EXPECT_EQ(bars[1].left, 858 + 124);
    EXPECT_EQ(bars[1].right, 993);
}

TEST_F(ArmingProgramsPage, OddBytesShowWithoutFailingAndStay)
{
    for (int p = 1; p <= 16; ++p)
        std::memset(core::ArmingProgram(p).Bytes(), 0xF0 + p - 1, 7);
    OpenPage();
    // The last pick is program 16, whose bytes are all 0xFF, so group 1's bit is set in both group
    // bytes.
    for (int i = 0; i < 16; ++i)
        Choose(page->ComboBox1, i);
    EXPECT_EQ(Shown(1), "H"); // in both bytes: shown as disarmed
    Click(page->programs->shown[4]);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(ArmingProgramsPage, HoverTexts)
{
    // Names-list index 2 is group 3, as the hover texts below show.
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 2), "Garage");
    OpenPage();
    Choose(page->ComboBox1, 0);
    MoveTo(Box(A::Unchanged, 3));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Etat inchangé sur groupe 3 [Garage]");
    MoveTo(Box(A::Disarm, 3));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Mise HORS surveillance du groupe 3 [Garage]");
    MoveTo(Box(A::Arm, 3));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Mise EN surveillance du groupe 3 [Garage]");
    MoveTo(page->FindComponent("Label6") ? dynamic_cast<TControl*>(page->FindComponent("Label6")) : page);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Groupe 3 [Garage]");
    MoveTo(page->programs->shown[1]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Affichage du programme 2 uniquement");
    // Hovering inside Panel1 lowers its bevel. Moving to 1000,420 on the form raises it again and
    // empties the info line.
    MoveTo(page->Panel1, 2, 2);
    EXPECT_EQ(page->Panel1->BevelInner(), bvLowered);
    MoveTo(page, 1000, 420);
    EXPECT_EQ(page->Panel1->BevelInner(), bvNone);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "");
}

} // namespace
