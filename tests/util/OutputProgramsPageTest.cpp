// The universal-output programs page acted on as a user does, against the
// whole image, and its week chart.
#include "SlotPickers.h"
#include "core/install/NameRecord.h"
#include "core/user/SlotCharts.h"
#include "core/user/SlotProgram.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Prog_Aux.h"

#include <cstring>

using testkit::ImageDiff;
using util::TForm_Util_Prog_Aux;
using namespace platform;

namespace {

// The page's index within the user tab set passed to Open.
constexpr int kOutputProgramsPage = 2;
// Program records are 8 bytes each from offset 3403, so program 3 is two records in; program 4 at
// 3403 + 24 follows the same rule.
constexpr std::size_t kProgram3 = 3403 + 8 * 2;

class OutputProgramsPage : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::Type;

protected:
    TForm_Util_Prog_Aux* OpenPage()
    {
        page = Open<TForm_Util_Prog_Aux>(shell::TabSet::Utilisation, kOutputProgramsPage);
        EXPECT_NE(page, nullptr);
        return page;
    }

    TForm_Util_Prog_Aux* page = nullptr;
};

using OutputProgramsPageEdit = testkit::PageEdit<TForm_Util_Prog_Aux, OutputProgramsPage>;

TEST_F(OutputProgramsPage, AFreshImageShowsProgramOneAndWritesNothing)
{
    OpenPage();
    // In a fresh image no program is in use, so the chart has no bars and the day group stays
    // disabled until a program is chosen.
    for (TCheckBox* b : page->programs->inUse)
        EXPECT_FALSE(b->Checked());
    EXPECT_TRUE(page->Chart->Bars().empty());
    EXPECT_FALSE(page->Jours->Enabled());
    Choose(page->Select_Pas, 0);
    EXPECT_TRUE(page->Jours->Enabled());
    EXPECT_EQ(page->programs->from->Text(), "00:00");
    EXPECT_EQ(page->programs->to->Text(), "00:00");
    for (TCheckBox* d : page->programs->days)
        EXPECT_FALSE(d->Checked());
    EXPECT_TRUE(page->outputs->LowerBankRadio()->Checked());
    EXPECT_EQ(page->AsservCell->ItemIndex(), 0);
    EXPECT_EQ(page->AsservTech->ItemIndex(), 0);
    EXPECT_FALSE(page->Fin_tranche->Checked());
    EXPECT_TRUE(page->Etat_ON->Checked());
    EXPECT_FALSE(page->Etat_ON->Enabled());
    EXPECT_FALSE(page->Etat_OFF->Enabled());
    // Walking all 16 programs from last to first only displays them and leaves the image
    // unchanged.
    for (int i = 15; i >= 0; --i)
        Choose(page->Select_Pas, i);
    EXPECT_EQ(Diff(), ImageDiff{});
}

// Each edit works on program 3 and lists its expected image changes as offset, old byte, new byte.
// Days take the low bits of byte 0, in-use its 0x80 bit. Start and end hours and minutes take
// bytes 1 to 4. Outputs 1-8 take byte 7 and 17-24 byte 5. Flags sit in high bits: upper bank 0x80
// of byte 4, no-end and OFF 0x80 and 0x40 of byte 2, threshold 2 as 0x80 of byte 1, technical
// input 7 as 0xE0 of byte 3.
TEST_F(OutputProgramsPage, EachEditWritesItsBitsOnly)
{
    const auto program3 = [](TForm_Util_Prog_Aux* f, OutputProgramsPage& r) { r.Choose(f->Select_Pas, 2); };
    const std::size_t p = kProgram3;
    const std::vector<OutputProgramsPageEdit> edits = {
        {"Monday",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Click(f->programs->days[0]);
         },
         {{p, 0x00, 0x01}}},
        {"Sunday",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Click(f->programs->days[6]);
         },
         {{p, 0x00, 0x40}}},
        {"start 22:00",
         [&](auto* f, auto& r) {
             program3(f, r);
             PickSlotTime(f, f->programs->from, 22, 0);
         },
         {{p + 1, 0x00, 22}}},
        {"end 06:59",
         [&](auto* f, auto& r) {
             program3(f, r);
             PickSlotTime(f, f->programs->to, 6, 59);
         },
         {{p + 3, 0x00, 6}, {p + 4, 0x00, 59}}},
        {"output 5",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Click(f->outputs->Box(5));
         },
         {{p + 7, 0x00, 0x10}}},
        {"output 24",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Click(f->outputs->Box(24));
         },
         {{p + 5, 0x00, 0x80}}},
        {"bank 25-48",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Click(f->outputs->UpperBankRadio());
         },
         {{p + 4, 0x00, 0x80}}},
        {"no end, outputs OFF",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Click(f->Fin_tranche);
             r.Click(f->Etat_OFF);
         },
         {{p + 2, 0x00, 0xC0}}},
        {"threshold 2",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Choose(f->AsservCell, 2);
         },
         {{p + 1, 0x00, 0x80}}},
        {"technical input 7",
         [&](auto* f, auto& r) {
             program3(f, r);
             r.Choose(f->AsservTech, 7);
         },
         {{p + 3, 0x00, 0xE0}}},
        {"in use", [&](auto* f, auto& r) { r.Click(f->programs->inUse[2]); }, {{p, 0x00, 0x80}}},
    };
    // The edits are checked against the whole image with UserProgramming as the owner of the area
    // they may touch.
    RunEdits<TForm_Util_Prog_Aux, OutputProgramsPage>(*this, shell::TabSet::Utilisation, kOutputProgramsPage, edits,
                                                      core::ImageOwner::UserProgramming);
}

TEST_F(OutputProgramsPage, ProgramThreeFromMondayNightIntoTuesday)
{
    OpenPage();
    Choose(page->Select_Pas, 2);
    Click(page->programs->days[0]);
    PickSlotTime(page, page->programs->from, 22, 0);
    PickSlotTime(page, page->programs->to, 6, 0);
    Click(page->outputs->Box(5));
    EXPECT_TRUE(page->Chart->Bars().empty()); // not in use yet
    Click(page->programs->inUse[2]);
    // 0x81 is in-use plus Monday, then start 22:00 and end 06:00, and 0x10 in the last byte is
    // output 5.
    EXPECT_EQ(std::vector<std::uint8_t>(core::ConfigurationImage + kProgram3, core::ConfigurationImage + kProgram3 + 8),
              (std::vector<std::uint8_t>{0x81, 22, 0, 6, 0, 0, 0, 0x10}));
    // Once in use, the program draws one bar on output 5's row for a slot that runs past midnight
    // into Tuesday.
    ASSERT_EQ(page->Chart->Bars().size(), 1u);
    const core::ChartBar& b = page->Chart->Bars()[0];
    EXPECT_EQ(b.row, 5);
    EXPECT_EQ(b.left, 48 + 124);
    EXPECT_EQ(b.right, 48 + 135 + 34 + 3);
    EXPECT_EQ(b.top, 229 + 16 * 4);

    // Switching the bank keeps the outputs: they mean 25-48 now, and leave the 1-24 chart.
    Click(page->outputs->UpperBankRadio());
    EXPECT_EQ(AnsiToUtf8(page->outputs->Label1()->Caption()), "25 à 36 :");
    // The output byte itself is kept; only its meaning moves to the upper bank.
    EXPECT_EQ(core::ConfigurationImage[kProgram3 + 7], 0x10);
    EXPECT_TRUE(page->Chart->Bars().empty());
    Click(page->Aff_25_48);
    EXPECT_EQ(AnsiToUtf8(page->rowLabels[0]->Caption()), "25 : ");
    EXPECT_EQ(page->Chart->Bars().size(), 1u);
    // Showing program 1 alone hides program 3's bar, and showing program 3 brings it back.
    Click(page->programs->shown[0]);
    EXPECT_TRUE(page->Chart->Bars().empty());
    Click(page->programs->shown[2]);
    EXPECT_EQ(page->Chart->Bars().size(), 1u);
    // Nothing outside the UserProgramming area of the image changed during the whole walk-through.
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

TEST_F(OutputProgramsPage, TwilightShownAsStoredAndWrittenWhenChosen)
{
    // Program 4's byte 1 holds 0xC0 in its high bits with 7 below. The page shows this as
    // threshold entry 2 in a distinct font colour.
    core::OutputProgram(4).Bytes()[1] = 0xC0 | 7;
    OpenPage();
    Choose(page->Select_Pas, 3);
    EXPECT_EQ(page->AsservCell->ItemIndex(), 2);
    EXPECT_EQ(page->AsservCell->Font()->Color(), TColor(0xFF0000));
    EXPECT_EQ(Diff(), ImageDiff{}); // picking only shows
    Choose(page->AsservCell, 1);
    EXPECT_EQ(page->AsservCell->Font()->Color(), TColor(0xFFFF00));
    // Picking entry 1 and then entry 2 writes 0x87: the high bits are rewritten and the low 7 is
    // kept.
    Choose(page->AsservCell, 2);
    EXPECT_EQ(Diff(), (ImageDiff{{3403 + 24 + 1, 0xC7, 0x87}}));
    // Dropping the list down resets the font to black.
    page->AsservCellDropDown(page->AsservCell);
    EXPECT_EQ(page->AsservCell->Font()->Color(), clBlack);
}

TEST_F(OutputProgramsPage, AllProgramsAndOneTakenOut)
{
    OpenPage();
    // Ticking "all" marks all 16 programs in use. Unticking program 7 takes it out and unticks
    // "all", since no longer every program is in use.
    Click(page->programs->all);
    for (int p = 1; p <= 16; ++p)
        EXPECT_TRUE(core::OutputProgram(p).Test(core::slot::InUse)) << p;
    Click(page->programs->inUse[6]);
    EXPECT_FALSE(page->programs->all->Checked());
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(core::OutputProgram(p).Test(core::slot::InUse), p != 7) << p;
    // Two clicks on "all" bring every bit back, so the image ends as it started.
    Click(page->programs->all);
    Click(page->programs->all);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(OutputProgramsPage, NoEndProgramsAndTheChartsOrder)
{
    // Programs 1 to 3 are set the same way: in use on Monday from 8:00 to 12:00 on output 1.
    // Programs 1 and 3 are then marked no-end, OFF and ON respectively.
    for (int p : {1, 2, 3}) {
        const core::RecordView r = core::OutputProgram(p);
        r.Bytes()[0] = 0x80 | 0x01;
        core::WriteSlotStart(r, 8, 0);
        core::WriteSlotEnd(r, 12, 0);
        r.Bytes()[7] = 0x01;
    }
    core::OutputProgram(1).Bytes()[2] = 0xC0; // NoEnd, OFF
    core::OutputProgram(3).Bytes()[2] = 0x80; // NoEnd, ON
    OpenPage();
    const std::vector<core::ChartBar>& bars = page->Chart->Bars();
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].colour, core::kChartLime); // program 3
    // A no-end bar runs to the chart's right edge at 993.
    EXPECT_EQ(bars[0].right, 993);
    EXPECT_EQ(bars[1].colour, core::kChartWhite); // program 1 wipes it
    EXPECT_EQ(bars[2].right, 48 + 67 + 3);        // program 2 above both
    Choose(page->Select_Pas, 0);
    // Program 1 shows no-end and OFF. Its end time is disabled while OFF becomes choosable.
    EXPECT_TRUE(page->Fin_tranche->Checked());
    EXPECT_TRUE(page->Etat_OFF->Checked());
    EXPECT_TRUE(page->Etat_OFF->Enabled());
    EXPECT_FALSE(page->programs->to->Enabled());
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(OutputProgramsPage, OddBytesShowWithoutFailingAndStay)
{
    // Each program is filled with one repeated byte, from 0xFF for program 1 down to 0xF0 for
    // program 16.
    for (int p = 1; p <= 16; ++p)
        std::memset(core::OutputProgram(p).Bytes(), 0xFF - (p - 1), 8);
    OpenPage();
    for (int i = 0; i < 16; ++i)
        Choose(page->Select_Pas, i);
    Choose(page->Select_Pas, 0);
    // Program 1's out-of-range hour and minute bytes are displayed as 23:59.
    EXPECT_EQ(page->programs->from->Hour(), 23);
    EXPECT_EQ(page->programs->from->Minute(), 59);
    Click(page->Aff_25_48);
    Click(page->programs->shown[3]);
    Click(page->programs->shownAll);
    EXPECT_EQ(Diff(), ImageDiff{});
    // Whatever the bytes, every bar stays inside the chart frame.
    for (const core::ChartBar& b : page->Chart->Bars()) {
        EXPECT_GE(b.left, core::kOutputChartFrame.left);
        EXPECT_LE(b.right, core::kOutputChartFrame.right);
    }
}

TEST_F(OutputProgramsPage, HoverTexts)
{
    // Names for outputs 1-24 come from the Outputs list and those for 25-48 from Outputs2. Index 4
    // is therefore output 5 in the lower bank and output 29 in the upper.
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Outputs2, 4), "Arrosage");
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Outputs, 4), "Portail");
    OpenPage();
    MoveTo(page->rowLabels[4]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Sortie Universelle 5 [Portail]");
    Click(page->Aff_25_48);
    MoveTo(page->rowLabels[4]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Sortie Universelle 29 [Arrosage]");
    Choose(page->Select_Pas, 0);
    Click(page->outputs->UpperBankRadio());
    MoveTo(page->outputs->Box(5));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Programmation -> Universelle ON N° 29 [Arrosage]");
    MoveTo(page->programs->shown[11]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Affichage du programme 12 uniquement");
    MoveTo(page->programs->shownAll);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Affichage de tous les programmes ");
    MoveTo(page->Aff_1_24);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Affichage des 24 premières sorties universelles");
    // A panel's inner bevel is lowered while the mouse is over it and goes back to none when the
    // mouse moves to another panel.
    MoveTo(page->Panel2, 2, 2);
    EXPECT_EQ(page->Panel2->BevelInner(), bvLowered);
    MoveTo(page->Panel4, 2, 2);
    EXPECT_EQ(page->Panel2->BevelInner(), bvNone);
    EXPECT_EQ(page->Panel4->BevelInner(), bvLowered);
}

} // namespace
