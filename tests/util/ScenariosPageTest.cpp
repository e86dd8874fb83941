// The scenarios page acted on as a user does, against the whole image.
#include "core/install/NameRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/install/ScenarioRecord.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Scenarios.h"

#include <cstring>
#include <string>

using testkit::ImageDiff;
using util::TForm_Util_Scenarios;
using namespace platform;

namespace {

// Page number of the scenarios page within the Utilisation tab set, passed to Open.
constexpr int kScenariosPage = 6;

// Absolute image offset of byte `byte` of scenario s's record; s is numbered as the page shows it,
// 1 to 48, so At(3, 2) is byte 2 of the scenario chosen by OpenPage(3).
std::size_t At(int s, std::size_t byte)
{
    return core::ScenarioRecordOffset(s) + byte;
}

class ScenariosPage : public testkit::PageRig {
protected:
    // Opens the page and stores it in `page`. With scenario > 0 it chooses list item scenario - 1,
    // because the list's items are 0-based while their captions count from 1 (item 4 reads
    // "Scénario 5"). With the default 0 nothing is chosen and the page stays at kNone. EXPECT_NE
    // does not stop the test, so the null check guards the Choose.
    TForm_Util_Scenarios* OpenPage(int scenario = 0)
    {
        page = Open<TForm_Util_Scenarios>(shell::TabSet::Utilisation, kScenariosPage);
        EXPECT_NE(page, nullptr);
        if (page && scenario > 0)
            Choose(page->indice_scenario, scenario - 1);
        return page;
    }
    // Captions are held in ANSI, so they are converted to UTF-8 before being compared with the
    // accented literals.
    std::string Text(const TPanel* p) const { return AnsiToUtf8(p->Caption()); }
    // Box and Radio find a control by its component name and need an open page; the dynamic_cast
    // yields null when the name is missing or names another kind of control.
    TCheckBox* Box(const char* name) const { return dynamic_cast<TCheckBox*>(page->FindComponent(name)); }
    TRadioButton* Radio(const char* name) const { return dynamic_cast<TRadioButton*>(page->FindComponent(name)); }

    // Set by each OpenPage; a page opened again replaces it.
    TForm_Util_Scenarios* page = nullptr;
};

// With no scenario chosen, the panels and the name edit stay disabled, yet the list already holds
// all 48 scenarios, each caption ending in " : " and the scenario's name.
TEST_F(ScenariosPage, NothingIsEditableBeforeAChoice)
{
    OpenPage();
    EXPECT_EQ(page->SelectedScenario(), TForm_Util_Scenarios::kNone);
    EXPECT_FALSE(page->PanelAuto->Enabled());
    EXPECT_FALSE(page->PanelProg->Enabled());
    EXPECT_FALSE(page->Edit_nom->Enabled());
    EXPECT_EQ(page->indice_scenario->Items()->Count(), 48);
    EXPECT_EQ(AnsiToUtf8(page->indice_scenario->Items()->Strings(4)), "Scénario 5 : ");
    EXPECT_EQ(AnsiToUtf8(page->Select_Ripostes->Items()->Strings(3)), "Ripostes d'al. du groupe 3 : ");
}

// On scenario 3, ticking ON box 5 after OFF box 5 in the same bank unticks OFF. The diff shows
// that only byte 2 changes, from 0x00 to 0x10, so box 5 is bit 4 of that byte.
TEST_F(ScenariosPage, OutputActionsExcludeEachOtherPerBank)
{
    OpenPage(3);
    Click(page->offRow->Box(5));
    Click(page->onRow->Box(5)); // same bank: OFF box 5 unticked
    EXPECT_FALSE(page->offRow->Box(5)->Checked());
    EXPECT_EQ(Diff(), (ImageDiff{{At(3, 2), 0x00, 0x10}}));

    // With OFF showing outputs 25-48, its box 6 is output 30 while ON box 6 is output 6, so
    // neither clears the other.
    Click(page->offRow->UpperBankRadio());
    Click(page->offRow->Box(6));
    Click(page->onRow->Box(6)); // OFF shows 25-48: both stay
    EXPECT_TRUE(page->offRow->Box(6)->Checked());
    EXPECT_TRUE(page->onRow->Box(6)->Checked());

    // The timed row takes output 6 from ON. Ticking the unlock row afterwards leaves every other
    // row as it is.
    Click(page->timedRow->Box(6));
    Click(page->unlockRow->Box(6)); // the unlock row is free
    EXPECT_FALSE(page->onRow->Box(6)->Checked());
    EXPECT_TRUE(page->unlockRow->Box(6)->Checked());
    // ON moves to 25-48: its ticked position 5 takes output 29 from OFF.
    Click(page->offRow->Box(5));
    Click(page->onRow->UpperBankRadio());
    EXPECT_TRUE(page->onRow->Box(5)->Checked());
    EXPECT_FALSE(page->offRow->Box(5)->Checked());
    EXPECT_EQ(core::ConfigurationImage[At(3, 13)], 0xC0);
    EXPECT_EQ(core::ConfigurationImage[At(3, 8)], 0x20); // unlock box 6
    // Whatever the page wrote, no change falls outside the bytes owned by user programming.
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

// Each pair clears its partner: EN and HORS arming of group 3, then the two slaving boxes of group
// 3. The four changed bytes are the box kept from each pair (both bit 0x04, group 3), the eighth
// strike box (0x80) and the AND radio, whose 0x80 in byte 20 the table of
// EachControlWritesItsBitsOnly also lists.
TEST_F(ScenariosPage, GroupsAndConditionsExcludeTheirPartner)
{
    OpenPage(1);
    Click(page->groupBoxes[1][2]); // HORS_surv_3
    Click(page->groupBoxes[0][2]); // EN_surv_3
    EXPECT_FALSE(page->groupBoxes[1][2]->Checked());
    Click(page->groupBoxes[3][2]); // Asserv_EN_3
    Click(page->groupBoxes[4][2]); // Asserv_HORS_3
    EXPECT_FALSE(page->groupBoxes[3][2]->Checked());
    Click(page->groupBoxes[2][7]); // Gache_8
    Click(Radio("En_Surv_ET"));
    EXPECT_EQ(Diff(),
              (ImageDiff{
                  {At(1, 15), 0x00, 0x04}, {At(1, 16), 0x00, 0x80}, {At(1, 20), 0x00, 0x80}, {At(1, 29), 0x00, 0x04}}));
}

// Scenario 2 starts at 2 seconds. Clicking the delay panel turns it green and ties the scroll bar
// to it. Positions 0 and 1 both store the minimum 2. The minute radio reads the same 75 as 1H15
// rather than 1'15", and changes no byte of its own in the final diff. Clicking the number panel
// makes the bar range 0-48, and byte 27 takes 48 with 0x80 in its top bit.
TEST_F(ScenariosPage, TheDelayedLaunch)
{
    OpenPage(2);
    EXPECT_EQ(Text(page->Tempo_scen), "0'  2\"");
    EXPECT_EQ(Text(page->Num_scen), "Non");
    EXPECT_TRUE(page->scen_s->Checked());
    Click(page->Tempo_scen);
    EXPECT_EQ(page->Tempo_scen->Color(), TColor(0x00FF00));
    ScrollTo(page->Reglage_Scenario, 75);
    EXPECT_EQ(Text(page->Tempo_scen), "1'  15\"");
    ScrollTo(page->Reglage_Scenario, 1);
    EXPECT_EQ(core::ConfigurationImage[At(2, 26)], 2); // 0 and 1 store 2
    EXPECT_EQ(Text(page->Tempo_scen), "0'  2\"");
    ScrollTo(page->Reglage_Scenario, 0);
    EXPECT_EQ(core::ConfigurationImage[At(2, 26)], 2);
    ScrollTo(page->Reglage_Scenario, 75);
    Click(page->scen_mn);
    EXPECT_EQ(Text(page->Tempo_scen), "1H15");
    Click(page->Num_scen);
    EXPECT_EQ(page->Reglage_Scenario->Max(), 48);
    ScrollTo(page->Reglage_Scenario, 48);
    EXPECT_EQ(Text(page->Num_scen), "48");
    EXPECT_EQ(Diff(), (ImageDiff{{At(2, 26), 0x02, 75}, {At(2, 27), 0x00, 0x80 | 48}}));
}

TEST_F(ScenariosPage, TheOwnDelayAndTheMinuteOutputs)
{
    core::ConfigurationImage[3584] = 0x05; // outputs 1 and 3 count minutes
    core::ConfigurationImage[3581] = 0x00;
    OpenPage(4);
    // Before the scenario's own delay is chosen, all 24 boxes of the lower bank stay grey,
    // whatever the minute bytes hold.
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(page->timedRow->Box(k)->Color(), TColor(0xEEEEEE)) << k;
    EXPECT_FALSE(page->Tempo_Aux_Min->Enabled());
    // Choosing the scenario's own delay marks in red each timed box whose output counts minutes.
    // Box 1 is red from bit 0 of 0x05, and box 2 stays grey because bit 1 is clear.
    Click(page->Aux_Tempo_Scenar);
    EXPECT_EQ(page->timedRow->Box(1)->Color(), clRed);
    EXPECT_EQ(page->timedRow->Box(2)->Color(), TColor(0xEEEEEE));
    EXPECT_EQ(page->timedRow->Box(9)->Color(), clRed); // 3582-3583 stay 0xFF
    EXPECT_EQ(page->Tempo_Aux_Min->Color(), clRed);
    // The one stored value 90 is shown in both units: 1H30 as minutes and 1'30" as seconds.
    ScrollTo(page->Reglage_Tempo_Aux, 90);
    EXPECT_EQ(Text(page->Tempo_Aux_Min), "1H30");
    EXPECT_EQ(Text(page->Tempo_Aux_Sec), "1'  30\"");
    // In the upper bank, box 1 is output 25, read from byte 3581, which was cleared above.
    Click(page->timedRow->UpperBankRadio()); // outputs 25-48: 3581 is 0
    EXPECT_EQ(page->timedRow->Box(1)->Color(), TColor(0xEEEEEE));
    // Going back to the outputs' own delays disables the bar, yet the 90 already written stays in
    // byte 12, as the final diff shows.
    Click(page->Aux_Tempo_Aux);
    EXPECT_FALSE(page->Reglage_Tempo_Aux->Enabled());
    EXPECT_EQ(Diff(), (ImageDiff{{At(4, 12), 0, 90}, {At(4, 13), 0, 0x10}}));
}

TEST_F(ScenariosPage, ZoneChoicesKeepTheOtherBitAndTheValveHidesZone8)
{
    // The top bit of byte 20 is set beforehand, so the diff can show that choosing a zone's item
    // only rewrites the low bits: 0x80 stays and 29 is added.
    core::ConfigurationImage[At(5, 20)] = 0x80; // armed-groups AND flag
    OpenPage(5);
    Choose(page->zones[3], 7); // "Cycle 3" on zone 4
    EXPECT_EQ(Diff(), (ImageDiff{{At(5, 20), 0x80, 0x80 | 29}}));
    EXPECT_TRUE(page->zones[7]->Visible());
    // Processing messages lets the close be handled before the page is opened again with the valve
    // flag set.
    page->Close();
    Application->ProcessMessages();
    core::WriteImageBit(core::kValveZoneFlag, true);
    OpenPage(5);
    // With the valve flag, zone 8 and its label are hidden. Zone 4 reads its item 7 back from byte
    // 20.
    EXPECT_FALSE(page->zones[7]->Visible());
    EXPECT_FALSE(page->Label_Z8->Visible());
    EXPECT_EQ(page->zones[3]->ItemIndex(), 7);
}

TEST_F(ScenariosPage, ScenariosFrom33ForceTheZonesOff)
{
    // From scenario 33 on, the delay panel is hidden and the forcing boxes are shown. Bytes 26 and
    // 27, the delay and number bytes of scenario 2 above, here take the forcing: box 2 sets bit
    // 0x04 of byte 26 and list item 3 stores 3 in byte 27.
    OpenPage(35);
    EXPECT_FALSE(page->Tempo_scen->Visible());
    EXPECT_TRUE(page->forcing[0]->Visible());
    EXPECT_EQ(AnsiToUtf8(page->scen_diff->Caption()), " Forçage OFF des sorties Chauffage/Climatisation ");
    Click(page->forcing[2]);
    Choose(page->Force_ch_cl, 3);
    EXPECT_EQ(Diff(), (ImageDiff{{At(35, 26), 0x00, 0x04}, {At(35, 27), 0x00, 0x03}}));
    MoveTo(page->forcing[2]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario 35 [] -> Action sur sortie Ch/Cl 3 []");
}

TEST_F(ScenariosPage, NamesAndTheExtendedPhoneAppMode)
{
    // Typing a name and pressing Enter stores it as scenario 5's name. The list item's caption is
    // rebuilt and stays selected at index 4.
    OpenPage(5);
    EXPECT_FALSE(page->N1->Visible());
    Click(page->Edit_nom);
    Type(Utf8ToAnsi("~Départ"));
    Key(VK_RETURN, "\r");
    EXPECT_EQ(AnsiToUtf8(core::ScenarioName(5)), "~Départ");
    EXPECT_EQ(AnsiToUtf8(page->indice_scenario->Items()->Strings(4)), "Scénario 5 : ~Départ");
    EXPECT_EQ(page->indice_scenario->ItemIndex(), 4);
    page->Close();
    Application->ProcessMessages();

    // Scenario names lie 13 bytes apart from 9205, so scenario 40's name slot starts at 9205 + 13
    // * 39. Filling it with bytes shows that, with byte 43 at 0x02, the page lists scenario 40
    // without " : " or any name, and hides the name edit and its button.
    core::ConfigurationImage[43] = 0x02;
    std::memcpy(core::ConfigurationImage + 9205 + 13 * 39, "\x01\x02xyz", 6);
    OpenPage(40);
    EXPECT_EQ(AnsiToUtf8(page->indice_scenario->Items()->Strings(39)), "Scénario 40");
    EXPECT_FALSE(page->Edit_nom->Visible());
    EXPECT_FALSE(page->valid_nom_scenario->Visible());
    EXPECT_TRUE(page->forcing[0]->Visible());
    EXPECT_EQ(AnsiToUtf8(page->Prefix()), "Scénario 40");
    // Choosing scenario 5 again brings back the name controls; moving between the two writes
    // nothing.
    Choose(page->indice_scenario, 4);
    EXPECT_TRUE(page->N1->Visible());
    EXPECT_TRUE(page->Edit_nom->Visible());
    EXPECT_EQ(Diff(), ImageDiff{});
}

// Every check box, radio and list of the page's one-bit and small fields,
// each on scenario 5: its own bits go from one value to the other, and the
// rest of its byte stays as it was, all set (several controls share a byte:
// byte 25 holds four) and all clear.
TEST_F(ScenariosPage, EachControlWritesItsBitsOnly)
{
    // One control's case: its name, the record byte it writes, the bits it owns, and the value
    // those bits hold before and after it is acted on.
    struct Case {
        const char* control;
        std::size_t byte;
        std::uint8_t mask;          // the control's bits
        std::uint8_t before, after; // within the mask
        int item = -1;              // a list: the item chosen
    };
    // Radios that clear bits start with them set (Surv_Imm starts at 0x10 and ends at 0x00). The
    // list entries give the item chosen; AsservCell writes byte 18 or byte 19 depending on the
    // item.
    const Case cases[] = {
        {"memo_evts", 22, 0x80, 0x00, 0x80},
        {"RAZ_mini_Maxi", 24, 0x80, 0x00, 0x80},
        {"RAZ_cp", 23, 0x80, 0x00, 0x80},
        {"RAZ_sce_1", 30, 0x80, 0x00, 0x80},
        {"RAZ_sce_2", 30, 0x08, 0x00, 0x08},
        {"Reset", 31, 0x20, 0x00, 0x20},
        {"asserv_dif", 13, 0x01, 0x00, 0x01},
        {"Asserv_gache", 17, 0x80, 0x00, 0x80},
        {"Acquitt", 25, 0x20, 0x00, 0x20},
        {"ECS_1", 25, 0x01, 0x00, 0x01},
        {"ECS_2", 25, 0x02, 0x00, 0x02},
        {"ECS_3", 25, 0x04, 0x00, 0x04},
        {"ECS_4", 25, 0x08, 0x00, 0x08},
        {"Surv_Tempo", 25, 0x10, 0x00, 0x10},
        {"Surv_Imm", 25, 0x10, 0x10, 0x00},
        {"mode_non", 25, 0xC0, 0xC0, 0x00},
        {"mode_hiver", 25, 0xC0, 0x00, 0x40},
        {"mode_ete", 25, 0xC0, 0x00, 0x80},
        {"mode_H_G", 25, 0xC0, 0x00, 0xC0},
        {"asserv_mode_non", 31, 0xC0, 0xC0, 0x00},
        {"asserv_hiver", 31, 0xC0, 0x00, 0x40},
        {"asserv_ete", 31, 0xC0, 0x00, 0x80},
        {"asserv_H_G", 31, 0xC0, 0x00, 0xC0},
        {"En_Surv_ET", 20, 0x80, 0x00, 0x80},
        {"En_Surv_OU", 20, 0x80, 0x80, 0x00},
        {"Hors_Surv_ET", 21, 0x80, 0x00, 0x80},
        {"Hors_Surv_OU", 21, 0x80, 0x80, 0x00},
        {"Rip_al_sans_memo", 31, 0x10, 0x00, 0x10},
        {"Rip_al_avec_memo", 31, 0x10, 0x10, 0x00},
        {"Prog_aux_traite", 30, 0x11, 0x00, 0x01},
        {"Prog_aux_non_traite", 30, 0x11, 0x00, 0x10},
        {"Prog_aux_inch", 30, 0x11, 0x01, 0x00},
        {"Prog_util_traite", 30, 0x22, 0x00, 0x02},
        {"Prog_util_non_traite", 30, 0x22, 0x02, 0x20},
        {"Prog_util_inch", 30, 0x22, 0x20, 0x00},
        {"Prog_En_Hors_traite", 30, 0x44, 0x40, 0x04},
        {"Prog_En_Hors_non_traite", 30, 0x44, 0x00, 0x40},
        {"Prog_En_Hors_inch", 30, 0x44, 0x04, 0x00},
        {"AsservCell", 18, 0x80, 0x00, 0x80, 1},
        {"AsservCell", 19, 0x80, 0x00, 0x80, 2},
        {"AsservCell", 18, 0x80, 0x80, 0x00, 0},
        {"Select_Ripostes", 31, 0x0F, 0x00, 0x03, 3},
        {"Select_Ripostes", 31, 0x0F, 0x05, 0x00, 0},
    };
    for (const Case& c : cases)
        for (const bool othersSet : {true, false}) {
            SCOPED_TRACE(std::string(c.control) + " item " + std::to_string(c.item) +
                         (othersSet ? ", the byte's other bits set" : ", the byte's other bits clear"));
            // In the all-set case the rest of the byte is the complement of the mask: mask 0xC0
            // gives 0x3F.
            const std::uint8_t others = othersSet ? std::uint8_t(~c.mask) : 0;
            // Each run starts from a fresh image, so an earlier case cannot leave bits behind.
            ResetImage();
            core::ConfigurationImage[At(5, c.byte)] = others | c.before;
            OpenPage(5);
            // The snapshot is taken after opening, so the diff counts only the click or the
            // choice.
            snapshot.Take();
            TComponent* control = page->FindComponent(c.control);
            ASSERT_NE(control, nullptr);
            if (auto* combo = dynamic_cast<TCustomComboBox*>(control)) {
                // The list must not already show the item, so that choosing it is a real change.
                ASSERT_NE(combo->ItemIndex(), c.item);
                Choose(combo, c.item);
            } else {
                Click(dynamic_cast<TControl*>(control));
            }
            // Exactly one byte may change, with the rest of the byte kept. For
            // Prog_util_non_traite with the other bits set, others is 0xDD and the byte goes from
            // 0xDF to 0xFD.
            EXPECT_EQ(Diff(),
                      (ImageDiff{{At(5, c.byte), std::uint8_t(others | c.before), std::uint8_t(others | c.after)}}));
            page->Close();
            Application->ProcessMessages();
        }
}

TEST_F(ScenariosPage, ChoosingEveryScenarioAndItemChangesNothing)
{
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        // The odd image fills each scenario's 32 bytes with 0xFF for odd numbers and 0xEE for even
        // ones.
        if (odd)
            for (int s = 1; s <= 48; ++s)
                std::memset(core::ConfigurationImage + core::ScenarioRecordOffset(s), s % 2 ? 0xFF : 0xEE, 32);
        OpenPage();
        // The last scenario chosen is 48, an even one, so the -1 checks below read 0xEE bytes:
        // values that no item of these lists matches.
        for (int s = 1; s <= 48; ++s)
            Choose(page->indice_scenario, s - 1);
        if (odd) {
            EXPECT_EQ(page->zones[0]->ItemIndex(), -1); // 0x6E: mode 6
            EXPECT_EQ(page->Select_Ripostes->ItemIndex(), -1);
            EXPECT_EQ(page->Force_ch_cl->ItemIndex(), -1);
        }
        // Clicking the minute panel and moving over the page must also write nothing, even on the
        // odd image.
        Click(page->Tempo_Aux_Min);
        MoveTo(page->PanelSurv, 2, 2);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(ScenariosPage, HoverTextsNameTheScenarioAndTheObject)
{
    // Name records are 0-based here: record 1 of the groups is group 2, "Atelier".
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 1), "Atelier");
    // Scenario 7's name slot is 9205 + 13 * 6; five bytes copy "Nuit" with its terminator.
    std::memcpy(core::ConfigurationImage + 9205 + 13 * 6, "Nuit", 5);
    OpenPage(7);
    MoveTo(page->groupBoxes[0][1]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario 7 [Nuit] -> Mise EN surveillance du groupe 2 [Atelier]");
    MoveTo(page->timedRow->Box(3));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario 7 [Nuit] -> Universelle Temporisée N° 3 []");
    // The zone labels' text carries no scenario prefix, unlike the other controls.
    MoveTo(page->zoneLabels[1]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Dérogation de la zone 2 []");
    MoveTo(page->heaters[3]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Scénario 7 [Nuit] -> Dérogation ECS 4[]");
    // Over the bare panel the information line is cleared and the panel's inner bevel is lowered.
    MoveTo(page->PanelSurv, 2, 2);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "");
    EXPECT_EQ(page->PanelSurv->BevelInner(), bvLowered);
}

} // namespace
