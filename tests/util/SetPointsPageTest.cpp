// The set-points page acted on as a user does, against the whole image.
#include "core/install/NameRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/user/SetPointGroup.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ch_Cl.h"
#include "util/Util_Prog_Ch.h"

#include <cstring>

using testkit::ImageDiff;
using util::TForm_Util_Ch_Cl;
using namespace platform;

namespace {

// Page number of the set-points page within the Utilisation tab set.
constexpr int kSetPointsPage = 1;
using K = core::SetPointKind;

class SetPointsPage : public testkit::PageRig {
protected:
    TForm_Util_Ch_Cl* OpenPage()
    {
        page = Open<TForm_Util_Ch_Cl>(shell::TabSet::Utilisation, kSetPointsPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Maps a kind and a zone to its panel through SetPointIndex, the same index ReadSetPoint
    // takes. HeatingAbsence of zone 1 is 0 and CoolingComfort of zone 8 is 47.
    TPanel* Value(K kind, int zone) const { return page->values[std::size_t(core::SetPointIndex(kind, zone))]; }
    std::string Text(K kind, int zone) const { return AnsiToUtf8(Value(kind, zone)->Caption()); }
    // The scroll bar moved to the position of a value.
    void ScrollToValue(int value) { ScrollTo(page->Reglage_consigne_Scroll, 1023 - value); }

    TForm_Util_Ch_Cl* page = nullptr;
};

TEST_F(SetPointsPage, TheFactoryTextsAndTheValve)
{
    // Zone names are 0-based: record 2 is zone 3, "Salon".
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 2), "Salon");
    OpenPage();
    const struct {
        K kind;
        const char* text;
    } rows[] = {{K::HeatingAbsence, "+15,0 °"}, {K::HeatingPresence, "+19,0 °"}, {K::HeatingComfort, "+21,0 °"},
                {K::CoolingAbsence, "+27,0 °"}, {K::CoolingPresence, "+23,0 °"}, {K::CoolingComfort, "+20,0 °"}};
    for (const auto& r : rows)
        for (int z = 1; z <= 8; ++z)
            EXPECT_EQ(Text(r.kind, z), r.text) << z;
    EXPECT_EQ(AnsiToUtf8(page->heatingBoxes[2]->Caption()), " Zone 3 [Salon] ");
    EXPECT_TRUE(page->heatingBoxes[7]->Visible());
    EXPECT_FALSE(page->Visu_reglage_cons->Visible());
    page->Close();
    Application->ProcessMessages();

    // The valve flag hides zone 8 in both the heating and the cooling frames, and writes nothing.
    core::WriteImageBit(core::kValveZoneFlag, true);
    OpenPage();
    EXPECT_FALSE(page->heatingBoxes[7]->Visible());
    EXPECT_FALSE(page->coolingBoxes[7]->Visible());
    EXPECT_TRUE(page->coolingBoxes[6]->Visible());
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(SetPointsPage, OneValueChangesOnlyItsOwnBits)
{
    OpenPage();
    // Presence heating of zone 6 is index 13. Its factory 544 puts the inverted bar at 1023 - 544
    // = 479.
    Click(Value(K::HeatingPresence, 6));
    EXPECT_TRUE(page->Visu_reglage_cons->Visible());
    EXPECT_EQ(page->Reglage_consigne_Scroll->Position(), 1023 - 544);
    ScrollToValue(554);
    // The text is (value - 354) / 10 degrees: 554 gives +20,0 and 544 gives +19,0.
    EXPECT_EQ(Text(K::HeatingPresence, 6), "+20,0 °");
    // 554 = 0x22A: bits 8-9 stay 2 in 3965, 3967 takes 0x2A.
    EXPECT_EQ(Diff(), (ImageDiff{{3967, 0x20, 0x2A}}));
    ScrollToValue(800); // 0x320: bits 8-9 become 3
    EXPECT_EQ(Diff(), (ImageDiff{{3965, 0xAA, 0xAE}}));
    EXPECT_EQ(core::ReadSetPoint(13), 800u);
    // The neighbouring indexes 12 and 14 keep 544, so the write touches no other value.
    EXPECT_EQ(core::ReadSetPoint(12), 544u);
    EXPECT_EQ(core::ReadSetPoint(14), 544u);
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

TEST_F(SetPointsPage, ShiftClickAddsToTheChoiceAndAPlainClickStartsAgain)
{
    OpenPage();
    Click(Value(K::HeatingAbsence, 1));
    // Shift-click adds a panel to the choice; both chosen panels turn green, and one scroll writes
    // every chosen value.
    ShiftClick(Value(K::CoolingComfort, 8));
    EXPECT_EQ(Value(K::HeatingAbsence, 1)->Color(), TColor(0x00FF00));
    EXPECT_EQ(Value(K::CoolingComfort, 8)->Color(), TColor(0x00FF00));
    ScrollTo(page->Reglage_consigne_Scroll, 0);
    // Bar position 0 is value 1023, (1023 - 354) / 10 = +66,9 degrees; position 1023 is value 0,
    // -35,4 degrees.
    EXPECT_EQ(core::ReadSetPoint(0), 1023u);
    EXPECT_EQ(core::ReadSetPoint(47), 1023u);
    EXPECT_EQ(Text(K::HeatingAbsence, 1), "+66,9 °");
    EXPECT_EQ(Text(K::CoolingComfort, 8), "+66,9 °");
    ScrollTo(page->Reglage_consigne_Scroll, 1023);
    EXPECT_EQ(Text(K::CoolingComfort, 8), "-35,4 °");

    // A plain click drops the earlier choice, so only comfort zone 4 follows the bar from here.
    Click(Value(K::HeatingComfort, 4));
    EXPECT_FALSE(page->Selected(0));
    EXPECT_FALSE(page->Selected(47));
    EXPECT_TRUE(page->Selected(core::SetPointIndex(K::HeatingComfort, 4)));
    EXPECT_EQ(Value(K::HeatingAbsence, 1)->Color(), clWindow);
    // 353 and 354 straddle zero: -0,1 and +0,0 degrees.
    ScrollToValue(353);
    EXPECT_EQ(Text(K::HeatingComfort, 4), "-0,1 °");
    ScrollToValue(354);
    EXPECT_EQ(Text(K::HeatingComfort, 4), "+0,0 °");
    // Indexes 0 and 47 keep the 0 left by the bar at 1023, not the later 354.
    EXPECT_EQ(core::ReadSetPoint(0), 0u);
    EXPECT_EQ(core::ReadSetPoint(47), 0u);
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

TEST_F(SetPointsPage, ClickingEveryPanelChangesNothing)
{
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        if (odd)
            std::memset(core::ConfigurationImage + 3950, 0xFF, 60);
        OpenPage();
        // Clicking every panel only chooses it; no value is written until the bar moves.
        for (TPanel* v : page->values)
            Click(v);
        if (odd) {
            EXPECT_EQ(Text(K::CoolingComfort, 8), "+66,9 °");
        }
        MoveTo(page->Chauff, 2, 2);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(SetPointsPage, HoverTextsAndHighlights)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 5), "Bureau");
    OpenPage();
    MoveTo(Value(K::HeatingPresence, 6));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Consigne de présence chauffage de la zone 6 [Bureau]");
    MoveTo(Value(K::CoolingAbsence, 1));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Consigne d'absence climatisation de la zone 1 []");
    // Over a frame's empty area the line is cleared and that frame's bevel, heating or cooling,
    // alone is lowered.
    MoveTo(page->coolingBoxes[0], 2, 40);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "");
    EXPECT_EQ(page->Clim->BevelInner(), bvLowered);
    EXPECT_EQ(page->Chauff->BevelInner(), bvNone);
    MoveTo(page->heatingBoxes[0], 2, 40);
    EXPECT_EQ(page->Chauff->BevelInner(), bvLowered);
    EXPECT_EQ(page->Clim->BevelInner(), bvNone);
    MoveTo(page, 2, 2);
    EXPECT_EQ(page->Chauff->BevelInner(), bvNone);
}

TEST_F(SetPointsPage, TheJumpToTheProgramsOnlyWithItsTab)
{
    OpenPage();
    // The jump to the programs needs their tab, page 0. With the tab hidden, the click leaves the
    // set-points page active.
    main->PageControl1->Pages(0)->SetTabVisible(false);
    Click(page->Rac_Prog);
    EXPECT_EQ(main->ActiveMDIChild(), page);
    main->PageControl1->Pages(0)->SetTabVisible(true);
    Click(page->Rac_Prog);
    EXPECT_NE(dynamic_cast<util::TForm_Util_Prog_Ch*>(main->ActiveMDIChild()), nullptr);
    EXPECT_EQ(main->PageControl1->ActivePageIndex(), 0);
}

} // namespace
