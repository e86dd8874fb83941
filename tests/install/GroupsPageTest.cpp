// The groups page acted on as a user does, against the whole image.
#include "core/install/GroupRecord.h"
#include "core/install/LoopRecord.h"
#include "install/Inst_Groupes.h"
#include "testkit/forms/PageRig.h"

#include <cstring>

using install::TForm_Inst_Groupes;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Index of the groups tab in main->PageControl2, as passed to Open.
constexpr int kGroupsPage = 4;
// Start of group 3's record. Group records are 19 bytes each from offset 2237, so group g starts
// at 2237 + (g - 1) * 19; here 2237 + 38 = 2275.
constexpr std::size_t kGroup3 = 2237 + 2 * 19;

class GroupsPage : public testkit::PageRig {
protected:
    // Opens the groups page and, for g of 1 or more, picks group g in Select_gr, whose items are
    // zero-based. A g of 0 or less leaves the selector untouched.
    TForm_Inst_Groupes* OpenOnGroup(int g)
    {
        page = Open<TForm_Inst_Groupes>(kGroupsPage);
        // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void.
        EXPECT_NE(page, nullptr);
        if (g > 0)
            Choose(page->Select_gr, g - 1);
        return page;
    }
    // Differences lying outside the image region that NotOwned attributes to InstallInputs. The
    // tests expect this to be empty.
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallInputs); }

    // Null until a test opens the page, either through OpenOnGroup or directly with Open.
    TForm_Inst_Groupes* page = nullptr;
};

TEST_F(GroupsPage, ViewingGroupsAndClickingPanelsChangesNothing)
{
    // Runs the whole pass twice: once on the factory image, and once with bytes at 1920 and the
    // group records filled with 0xFF. The odd values must then also be shown without being
    // rewritten.
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        if (odd) {
            // 19 bytes from 1920, then all eight 19-byte group records from 2237.
            std::memset(core::ConfigurationImage + 1920, 0xFF, 19);
            std::memset(core::ConfigurationImage + 2237, 0xFF, 19 * 8); // scenarios 63, delays 127
        }
        page = Open<TForm_Inst_Groupes>(kGroupsPage);
        // Chooses every group from 1 to 8 and clicks each named control found with FindComponent.
        // Clicking alone is expected to write nothing; only scrolling a bar does.
        for (int g = 1; g <= 8; ++g) {
            Choose(page->Select_gr, g - 1);
            for (const char* name :
                 {"Delai_Sortie", "Delai_Entree", "En_Surv_Scen", "Hors_Surv_Scen", "En_Surv_Scen_im", "Sir_Gr",
                  "Gache_Gr", "Val_sir_syst_int", "Val_sir_syst_ext", "Val_delai_sir_ext"})
                Click(static_cast<TControl*>(page->FindComponent(name)));
        }
        // Hovering over Selection and then over a corner of the page runs the hover handlers,
        // which must write nothing either.
        MoveTo(page->Selection);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        // Closing and processing messages lets the close complete before the next pass opens the
        // page again.
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(GroupsPage, AFactoryGroup)
{
    OpenOnGroup(2);
    // Delays are shown as minutes, two spaces, then seconds: a value of 30 reads "0'  30\"".
    EXPECT_EQ(page->Delai_Sortie->Caption(), "0'  30\"");
    EXPECT_EQ(page->Delai_Entree->Caption(), "0'  12\"");
    EXPECT_TRUE(page->Gr_sir_syst_int->Checked());
    for (TPanel* p : {page->En_Surv_Scen, page->Hors_Surv_Scen, page->En_Surv_Scen_im, page->Rip_Scenar})
        EXPECT_EQ(p->Caption(), "Non");
    EXPECT_EQ(page->Gache_Gr->Caption(), "0'  6\"");
    // Times are in seconds: 180 reads "3'  0\"". In the scenario test, 255 reads "4'  15\"" (4 *
    // 60 + 15).
    EXPECT_EQ(page->Sir_Gr->Caption(), "3'  0\"");
    // loopCells is indexed by loop number minus one. Factory loop 1 shows group 1 and loop 5 shows
    // 0.
    EXPECT_EQ(page->loopCells[0]->Caption(), "1");
    EXPECT_EQ(page->loopCells[4]->Caption(), "0");
    // Silver here, whereas the in-use radio loop in the loop-cells test is drawn black and bold.
    EXPECT_EQ(page->loopCells[0]->Font()->Color(), clSilver);
}

TEST_F(GroupsPage, BeforeAGroupIsChosenOnlyTheCommonSettingsAnswer)
{
    page = Open<TForm_Inst_Groupes>(kGroupsPage);
    // With no group chosen the delay window is disabled. Only the common settings below produce
    // writes.
    EXPECT_FALSE(page->fen_delai->Enabled());
    Click(page->Al_gr_buzzer);
    Click(page->Gache_Gr);
    Click(page->Val_delai_sir_ext);
    EXPECT_EQ(page->Reglage_Sir_Com->Min(), 0);
    // Scrolling the common siren bar to 3 writes byte 1938 from 0 to 3. RAZ_sirene then changes
    // byte 6040 from 0x07 to 0x06, clearing its lowest bit.
    ScrollTo(page->Reglage_Sir_Com, 3);
    Click(page->RAZ_sirene);
    EXPECT_EQ(Diff(), (ImageDiff{{1938, 0, 3}, {6040, 0x07, 0x06}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(GroupsPage, DelaysScenariosAndTimes)
{
    // Set before the page opens. The snapshot is taken after opening, so these values form the
    // baseline and are not part of the diff.
    core::GroupRecord(3).Set(core::group::MailOnArming, 1);
    core::GroupRecord(3).Set(core::group::SimulationBank, 1);
    core::GroupRecord(3).Set(core::group::AlarmTimedBank, 1);
    OpenOnGroup(3);
    snapshot.Take();
    Click(page->Delai_Sortie);
    // The exit delay sits in the low seven bits of kGroup3 + 2: 127 turns 0x9E into 0xFF and keeps
    // the top bit.
    ScrollTo(page->Reglage_Delai_G, 127);
    Click(page->En_Surv_Scen);
    // Scenario 48 (0x30) goes into the low six bits of kGroup3 + 1: 0xC0 | 0x30 = 0xF0.
    ScrollTo(page->Reglage_Scenario, 48);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario à la mise EN surv. après délai du Groupe 3 [] -> Scénario N°48 []");
    Click(page->Gache_Gr);
    // Reglage_Sir_Gache is shared. After a click on Gache_Gr it sets the strike time; after a
    // click on Sir_Gr it sets the siren time. At 255 the strike reads "Permanente" while the siren
    // reads a time.
    ScrollTo(page->Reglage_Sir_Gache, 255);
    EXPECT_EQ(page->Gache_Gr->Caption(), "Permanente");
    Click(page->Sir_Gr);
    ScrollTo(page->Reglage_Sir_Gache, 255);
    EXPECT_EQ(page->Sir_Gr->Caption(), "4'  15\"");
    ScrollTo(page->Reglage_Rip_Scenario, 5);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "En alarme Groupe 3 [] -> Scénario N°5 []");
    // The two 255 writes change 1922 from 6 and 1932 from 180. The scenario in alarm lands at
    // kGroup3 + 17 as 5.
    EXPECT_EQ(Diff(), (ImageDiff{{1922, 6, 255},
                                 {1932, 180, 255},
                                 {kGroup3 + 1, 0xC0, 0xF0},
                                 {kGroup3 + 2, 0x9E, 0xFF},
                                 {kGroup3 + 17, 0x00, 0x05}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(GroupsPage, AScenarioAboveTheBarsRangeStaysUntilTheUserScrolls)
{
    // 60 is above the scenario bar's range. Opening the page and clicking the panel show it
    // unchanged and write nothing.
    core::GroupRecord(1).Set(core::group::DisarmScenario, 60);
    OpenOnGroup(1);
    Click(page->Hors_Surv_Scen);
    EXPECT_EQ(page->Hors_Surv_Scen->Caption(), "60");
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario à la mise HORS surveillance du Groupe 1 [] -> Scénario N°60 []");
    EXPECT_EQ(Diff(), ImageDiff{});
    // Only the user's scroll replaces it: group 1's byte at 2237 goes from 60 to 0, and 0 is shown
    // as "Non".
    ScrollTo(page->Reglage_Scenario, 0);
    EXPECT_EQ(Diff(), (ImageDiff{{2237, 60, 0}}));
    EXPECT_EQ(page->Hors_Surv_Scen->Caption(), "Non");
}

TEST_F(GroupsPage, SimulationThresholdsAndFlags)
{
    // The alarm scenario 9 reappears in the diff at g4 + 17, with its top bit added by the clicks
    // below.
    core::GroupRecord(4).Set(core::group::AlarmScenario, 9);
    OpenOnGroup(4);
    // Group 4's record: 2237 + 57 = 2294.
    const std::size_t g4 = 2237 + 3 * 19;
    // Together these clicks only add flag bits. The stored 30, 12 and 9 keep their low bits and
    // each gains 0x80, while bytes +1 and +4 gain 0x40 and 0x80.
    Choose(page->AsservCell, 1);
    Choose(page->AsservCell, 2);
    Click(page->simulationRow->Box(24));
    Click(page->simulationRow->UpperBankRadio());
    Click(page->Renvoi_En_Hors);
    Click(page->Al_gr_sir_gr);
    EXPECT_EQ(Diff(), (ImageDiff{{g4 + 1, 0x00, 0x40},
                                 {g4 + 2, 30, 0x80 | 30},
                                 {g4 + 3, 12, 0x80 | 12},
                                 {g4 + 4, 0x00, 0x80},
                                 {g4 + 17, 9, 0x80 | 9}}));
    MoveTo(page->simulationRow->Box(24));
    // Hovering box 24 after the upper bank was chosen names output 48.
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Simulation de présence Groupe 4 [] -> Universelle N° 48 []");
}

TEST_F(GroupsPage, AlarmReactionsOfTheGroup)
{
    OpenOnGroup(5);
    const std::size_t g5 = 2237 + 4 * 19;
    auto& on = *page->alarmRows[0];
    auto& timed = *page->alarmRows[2];
    // Box 1 is ticked in the timed row first, so that the tick in the on row has a conflicting one
    // to remove.
    Click(timed.Box(1));
    Click(on.Box(1)); // the same output, same bank: out of the timed row
    Click(page->Gr_sir_syst_int);
    Click(page->Gr_sir_syst_ext);
    Choose(page->Combo_Cycle_Tel_Al_gr, 4);
    // The timed tick was removed. The net change is byte g5 + 9 going 0 to 0x01 and byte g5 + 16
    // going 0x80 to 0x44.
    EXPECT_FALSE(timed.Box(1)->Checked());
    EXPECT_EQ(Diff(), (ImageDiff{{g5 + 9, 0, 0x01}, {g5 + 16, 0x80, 0x44}}));
    MoveTo(on.Box(1));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "En alarme Groupe 5 [] -> Universelle ON N° 1 []");
}

TEST_F(GroupsPage, LoopCellsShowGroupUseAndRadio)
{
    // Loop 7 is put in use in group 6 over radio, before the page opens, so the cell is drawn from
    // these values.
    core::LoopRecord(7).Set(core::loop::Group, 6);
    core::LoopRecord(7).Set(core::loop::InUse, 1);
    core::LoopRecord(7).Set(core::loop::Radio, 1);
    // Names are 13-byte slots from 6865; loop 7 is slot 6. The 5 bytes copy "Cave" with its
    // terminating zero.
    std::memcpy(core::ConfigurationImage + 6865 + 13 * 6, "Cave", 5);
    page = Open<TForm_Inst_Groupes>(kGroupsPage);
    // Cell 6 is loop 7, shown with its group number 6.
    platform::TLabel* cell = page->loopCells[6];
    EXPECT_EQ(cell->Caption(), "6");
    EXPECT_EQ(cell->Font()->Color(), clBlack);
    EXPECT_TRUE(cell->Font()->Style().Contains(fsBold));
    EXPECT_EQ(cell->Color(), TColor(0x00FFFF));
    MoveTo(cell);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Boucle surveillance n°7 [Cave]");
    MoveTo(page->Commun);
    // Hovering over Commun lowers its inner bevel; moving to a point on the page resets it to
    // none.
    EXPECT_EQ(page->Commun->BevelInner(), bvLowered);
    MoveTo(page, 1, 1);
    EXPECT_EQ(page->Commun->BevelInner(), bvNone);
}

} // namespace
