// The loops page acted on as a user does, each case checked against the
// whole configuration image: exactly the bits of the control change, and
// only bits the page owns.
#include "core/install/AlarmReaction.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/supervision/SupervisionRecord.h"
#include "install/Inst_Boucle.h"
#include "testkit/forms/PageRig.h"

#include <cstring>
#include <functional>

using install::TForm_Inst_Boucle;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Tab index passed to Open; the loops page is also expected as PageControl2's active page index 3
// when a jump is refused.
constexpr int kLoopsPage = 3;
// Loop records are 8 bytes from offset 1944, so loop n starts at 1944 + 8 * (n - 1); loop 5 starts
// at 1976.
constexpr std::size_t kLoop5 = 1944 + 8 * 4;

class LoopsPage : public testkit::PageRig {
protected:
    // Indice_bc lists loops from item 0, so loop n is item n - 1. The page is kept in the field so
    // Box and the tests reach it.
    TForm_Inst_Boucle* OpenOnLoop(int n)
    {
        page = Open<TForm_Inst_Boucle>(kLoopsPage);
        EXPECT_NE(page, nullptr);
        Choose(page->Indice_bc, n - 1);
        return page;
    }
    // Looks the control up by its component name; dynamic_cast yields nullptr when no such
    // component exists or it is not a check box, which the record-box test asserts against.
    TCheckBox* Box(const char* name) const { return dynamic_cast<TCheckBox*>(page->FindComponent(name)); }
    // Image changes that fall outside what ImageOwner::InstallInputs owns; every test that writes
    // expects this to be empty.
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallInputs); }

    TForm_Inst_Boucle* page = nullptr;
};

TEST_F(LoopsPage, OpeningChoosingLoopsAndClickingPanelsChangeNothing)
{
    // The factory image, then an odd one: every byte of the page's fields set.
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        if (odd) {
            // Fills the 456 bytes from 1944 to 2399 with 0xFF: the 32 loop records up to 2199 and
            // the timing, tamper and response bytes beyond them that the later tests write.
            std::memset(core::ConfigurationImage + 1944, 0xFF, 2400 - 1944);
            // Covers 11720 to 11727, the two EIB/KNX mask blocks whose last bytes are 11723 and
            // 11727.
            std::memset(core::ConfigurationImage + 11720, 0xA5, 8);
        }
        page = Open<TForm_Inst_Boucle>(kLoopsPage);
        ASSERT_NE(page, nullptr);
        // Every one of the 32 loops is loaded once, so a load that writes back any field would
        // show in the diff.
        for (int n = 1; n <= 32; ++n)
            Choose(page->Indice_bc, n - 1);
        // A click on these panels only selects which delay the scroll bar edits, so it must not
        // write.
        for (TPanel* p : {page->Delai_1_bc, page->Scen_1_delai, page->Delai_2_bc, page->Scen_2_delai})
            Click(p);
        MoveTo(page->Panel4);
        MoveTo(page);
        EXPECT_EQ(Diff(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(LoopsPage, EachRecordBoxWritesItsBit)
{
    // A mask of 0 marks the EIB/KNX boxes, whose bit lies outside the loop record and is checked
    // separately.
    struct Case {
        const char* box;
        std::size_t byte;
        std::uint8_t mask;
    };
    // Loop 5 of the factory image: byte 1 = 0x02, byte 2 = 0x50.
    const Case cases[] = {
        {"Valid_bc", 0, 0x80},    {"Bc_equil", 0, 0x20},         {"Voc_surv", 1, 0x10},
        {"Bc_gache_gr", 1, 0x20}, {"Bc_sir_gr_int", 2, 0x04},    {"Bc_sir_syst_int", 2, 0x10},
        {"Bc_buz", 2, 0x20},      {"bc_ouv_prolongee", 2, 0x08}, {"bc_On_Off", 7, 0x20},
        {"Chk_Em_BS_EIB", 0, 0},  {"Chk_Rec_BS_EIB", 0, 0},      {"Bc_eject", 2, 0x40},
    };
    OpenOnLoop(5);
    Click(page->Bc_eject); // frees the three 2-second boxes
    // The snapshot is retaken so that the Bc_eject click above is left out, and each case's Diff
    // shows only its own click.
    snapshot.Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TCheckBox* box = Box(c.box);
        ASSERT_NE(box, nullptr);
        const bool was = box->Checked();
        Click(box);
        EXPECT_NE(box->Checked(), was);
        ImageDiff d = Diff();
        // Exactly one byte may change per click.
        ASSERT_EQ(d.size(), 1u);
        if (c.mask) {
            EXPECT_EQ(d[0].offset, kLoop5 + c.byte);
            // XOR of before and after isolates the flipped bits, so the click must flip exactly
            // the mask's bits and no others.
            EXPECT_EQ(d[0].before ^ d[0].after, c.mask);
        } else {
            // The EIB/KNX masks: bit 4 (loop 5) of their last byte.
            EXPECT_EQ(d[0].offset, std::string(c.box) == "Chk_Em_BS_EIB" ? 11727u : 11723u);
            EXPECT_EQ(d[0].before ^ d[0].after, 0x10);
        }
        EXPECT_EQ(Foreign(), ImageDiff{});
        // The next case is measured from the state this click left.
        snapshot.Take();
    }
}

TEST_F(LoopsPage, CombosWriteTheirFieldsAndKeepTheOtherBits)
{
    OpenOnLoop(1); // byte 0 = 0x01 (group 1), byte 1 = 0x02, byte 2 = 0x50
    Click(page->Valid_bc);
    Choose(page->ComboGroupe, 8);
    Choose(page->ComboIntegration, 15);
    Choose(page->ComboEjection, 3);
    Choose(page->Action_Auto_Tech, 31);
    Choose(page->AsservCell, 1);
    Choose(page->AsservCell, 2);
    // The diff traces as follows. 0x01 becomes 0x88: the 0x80 is Valid_bc and 0x08 is group 8,
    // with Bc_equil's 0x20 kept clear. In 0x02 to 0x8F, integration 15 replaces the low nibble and
    // AsservCell 2 gives 0x80; choosing 1 first would have left 0xC0 if the field were ORed. In
    // 0x50 to 0x53, ejection 3 lands in bits 0-1. 0x1F is action 31.
    EXPECT_EQ(Diff(), (ImageDiff{{1944, 0x01, 0x88}, {1945, 0x02, 0x8F}, {1946, 0x50, 0x53}, {1951, 0x00, 0x1F}}));

    // Comfort: bit 6 of byte 7, the two durations enabled; 30 minutes: bit 7.
    snapshot.Take();
    EXPECT_FALSE(page->Der_Conf_30->Enabled());
    Choose(page->Anti_Conf, 1);
    EXPECT_TRUE(page->Der_Conf_30->Enabled());
    Click(page->Der_Conf_30);
    Click(page->zoneBoxes[2]);
    // The comfort and 30-minute bits add 0xC0 to byte 7's 0x1F. zoneBoxes[2] adds 0x04 to byte 6.
    EXPECT_EQ(Diff(), (ImageDiff{{1950, 0x00, 0x04}, {1951, 0x1F, 0xDF}}));
    EXPECT_EQ(Foreign(), ImageDiff{});

    // Reopened: the choices are shown.
    Choose(page->Indice_bc, 1);
    // Choosing another loop and then back reloads the controls from the image, so these checks
    // read what was stored.
    Choose(page->Indice_bc, 0);
    EXPECT_EQ(page->AsservCell->ItemIndex(), 2);
    EXPECT_EQ(page->ComboGroupe->ItemIndex(), 8);
    EXPECT_TRUE(page->Der_Conf_30->Checked());
}

TEST_F(LoopsPage, ArmingOpenAndBalancingDriveTheirDependentBoxes)
{
    OpenOnLoop(2);
    // Loop 2's factory byte 2 holds 0x40 (Bc_eject), which keeps the buzzer box disabled.
    EXPECT_TRUE(page->Bc_eject->Checked());
    EXPECT_FALSE(page->Bc_buz->Enabled());
    Click(page->Bc_eject);
    EXPECT_TRUE(page->Bc_buz->Enabled() && page->Bc_sir_gr_int->Enabled() && page->Bc_sir_syst_int->Enabled());
    EXPECT_FALSE(page->Valid_AP->Enabled());
    // Wiring analog input 3 to loop 2 is only read when a loop is chosen, hence the two choices
    // that follow.
    core::SetAnalogInputCode(3, 2); // shown on the next choice
    Choose(page->Indice_bc, 0);
    Choose(page->Indice_bc, 1);
    ASSERT_TRUE(page->Bc_equil->Visible());
    Click(page->Bc_equil);
    EXPECT_TRUE(page->Valid_AP->Enabled());
    Click(page->Valid_AP);
    // Loop 2's byte 0 sits at 1944 + 8. The 0x20 in 0x31 is Bc_equil's bit, as in the record-box
    // cases.
    EXPECT_EQ(core::ConfigurationImage[1952], 0x31);
}

TEST_F(LoopsPage, WhereTheLoopIsWired)
{
    struct Case {
        const char* name;
        std::function<void()> wire;
        const char* type;
        const char* number;
        bool integration;
    };
    const Case cases[] = {
        {"nowhere", [] {}, "Boucle non affectée", "", true},
        {"radio", [] { core::LoopRecord(18).Set(core::loop::Radio, 1); }, "Détecteur radio", "18", false},
        {"analog", [] { core::SetAnalogInputCode(4, 18); }, "Entrée analogique UC", "4", true},
        {"contact", [] { core::SetContactInputCode(9, 18); }, "Entrée Tout ou Rien UC", "9", true},
        {"EIB/KNX over an input",
         [] {
             core::SetContactInputCode(1, 18);
             // The 41st byte of the table at 10715 is given 121 + 18. The page then reports EIB
             // entry 41 for loop 18, although contact input 1 is also wired to it.
             core::ConfigurationImage[10715 + 40] = 121 + 18;
         },
         "Entrée EIB", "41", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the reset image, so the previous case's wiring does not leak into
        // it.
        ResetImage();
        c.wire();
        OpenOnLoop(18);
        EXPECT_EQ(AnsiToUtf8(page->Type->Caption()), c.type);
        EXPECT_EQ(page->Num->Caption(), c.number);
        EXPECT_EQ(page->ComboIntegration->Visible(), c.integration);
        // The learn button is enabled only for a radio detector.
        EXPECT_EQ(page->Button_enr->Enabled(), std::string(c.name) == "radio");
        EXPECT_EQ(Diff(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(LoopsPage, ProlongedOpeningIsEditedThroughItsPanels)
{
    page = Open<TForm_Inst_Boucle>(kLoopsPage);
    // No panel chosen yet: the bar writes nothing.
    ScrollTo(page->Reglage_action_bc, 20);
    EXPECT_EQ(Diff(), ImageDiff{});

    Click(page->Delai_1_bc);
    EXPECT_EQ(page->Delai_1_bc->Color(), TColor(0x00FF00));
    EXPECT_EQ(page->Reglage_action_bc->Max(), 255);
    ScrollTo(page->Reglage_action_bc, 75);
    // 75 is shown as minutes and seconds: 75 s is 1' 15".
    EXPECT_EQ(page->Delai_1_bc->Caption(), "1'  15\"");
    Click(page->Scen_2_delai);
    EXPECT_EQ(page->Delai_1_bc->Color(), clWindow);
    // Selecting another panel clears the first one's highlight and sets the bar's range for the
    // new field, 0 to 48 here.
    EXPECT_EQ(page->Reglage_action_bc->Max(), 48);
    ScrollTo(page->Reglage_action_bc, 48);
    EXPECT_EQ(page->Scen_2_delai->Caption(), "48");
    Click(page->buzzer_delai_2);
    // Only the two scrolled values and the buzzer bit are stored; the zero-valued scroll made
    // before any panel was selected left nothing.
    EXPECT_EQ(Diff(), (ImageDiff{{2200, 0, 75}, {2203, 0, 48}, {2204, 0, 0x02}}));
}

TEST_F(LoopsPage, TamperAndSupervisionReactions)
{
    page = Open<TForm_Inst_Boucle>(kLoopsPage);
    auto& on = *page->tamperRows[0];
    auto& off = *page->tamperRows[1];
    // Output 5 in OFF, then in ON of the same bank: out of OFF.
    Click(off.Box(5));
    Click(on.Box(5));
    // The same output in ON and OFF of one bank is exclusive: ticking it in ON unticks it in OFF,
    // so the OFF byte shows no net change.
    EXPECT_FALSE(off.Box(5)->Checked());
    EXPECT_EQ(Diff(), (ImageDiff{{2228, 0x00, 0x10}}));
    // OFF on the other bank: independent.
    Click(off.UpperBankRadio());
    EXPECT_EQ(AnsiToUtf8(off.Label1()->Caption()), "25 à 36 :");
    EXPECT_EQ(AnsiToUtf8(off.Label2()->Caption()), "37 à 48 :");
    Click(off.Box(5));
    // Banks are independent: output 5 in OFF's upper bank is output 29, which does not clash with
    // ON's output 5.
    EXPECT_TRUE(on.Box(5)->Checked());
    // ON moved to 25-48 with output 5 ticked in both: out of OFF again.
    Click(on.UpperBankRadio());
    EXPECT_FALSE(off.Box(5)->Checked());
    // The two bank moves show only as 0xC0 added to 2236. Byte 2228 still holds 0x10, now read in
    // the upper bank.
    EXPECT_EQ(Diff(), (ImageDiff{{2228, 0x00, 0x10}, {2236, 0x01, 0xC1}}));

    // Hover: box 3 of a row on 25-48 names output 27.
    MoveTo(on.Box(3));
    // On the 25-48 bank, box n names output 24 + n, so box 3 is output 27.
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Alarme auto-protection -> Universelle ON N° 27 []");

    // Response bytes: each box its bit, the combo bits 0-3 only.
    snapshot.Take();
    Choose(page->Combo_Cycle_Tel_Sup, 3);
    Click(page->Sup_sir_syst_ext);
    Click(page->Sup_sir_syst_ext);
    Choose(page->Combo_Cycle_Tel_AP, 2);
    Click(page->A_P_sir_syst_int);
    Click(page->AP_UC);
    Click(page->A_P_sir_gr_int);
    // In 2236 only the low nibble moves, from 1 to 2, and the 0xC0 bank bits written above stay.
    // Sup_sir_syst_ext, clicked twice, nets to nothing.
    EXPECT_EQ(Diff(), (ImageDiff{{2235, 0x80, 0x02}, {2236, 0xC1, 0xC2}, {2398, 0x00, 0x03}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
}

TEST_F(LoopsPage, TheLoopsOwnTimedOutputs)
{
    OpenOnLoop(3);
    Click(page->loopTimedRow->Box(3));
    Click(page->loopTimedRow->UpperBankRadio());
    // The two clicks show as 0x04 added to byte 5 and 0x80 added to byte 2's 0x50 in loop 3's
    // record at 1960.
    EXPECT_EQ(Diff(), (ImageDiff{{1962, 0x50, 0xD0}, {1965, 0x00, 0x04}}));
    MoveTo(page->loopTimedRow->Box(3));
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Boucle de surveillance 3 [] -> Universelle temporisée 27 []");
    // The bank labels are laid out 6 pixels apart.
    EXPECT_EQ(page->loopTimedRow->Label1()->Left(), page->loopTimedRow->Label2()->Left() - 6);
}

TEST_F(LoopsPage, HoverTextsAndPanels)
{
    // Loop names are 13-byte records from 6865, so loop 7 is at index 6. The 7 bytes copied
    // include the terminator; zone 2's name is at index 1 of the records from 8321.
    std::memcpy(core::ConfigurationImage + 6865 + 13 * 6, "Garage", 7);
    std::memcpy(core::ConfigurationImage + 8321 + 13 * 1, "Salon", 6);
    OpenOnLoop(7);
    MoveTo(page->zoneBoxes[1]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Boucle de surveillance 7 [Garage] -> Anti-gaspi Zone 2 [Salon]");
    MoveTo(page->AP_UC);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Validité de l'auto-protection TOR de l'Unité Centrale");
    MoveTo(page->Panel4);
    EXPECT_EQ(page->Panel4->BevelInner(), bvLowered);
    MoveTo(page->Panel3);
    EXPECT_EQ(page->Panel4->BevelInner(), bvNone);
    EXPECT_EQ(page->Panel3->BevelInner(), bvLowered);
    MoveTo(page->Panel5);
    EXPECT_EQ(InfoLine(), "");
    // Leaving the panels for the page's corner removes the last bevel.
    MoveTo(page, 2, 2);
    EXPECT_EQ(page->Panel5->BevelInner(), bvNone);
}

TEST_F(LoopsPage, ZoneEightIsNotOfferedWhileItDrivesTheValve)
{
    core::WriteImageBit(core::kValveZoneFlag, true);
    OpenOnLoop(1);
    // Only zone 8 is withheld while the valve flag is set.
    EXPECT_FALSE(page->zoneBoxes[7]->Enabled());
    EXPECT_TRUE(page->zoneBoxes[6]->Enabled());
}

TEST_F(LoopsPage, NothingIsWrittenBeforeALoopIsChosen)
{
    page = Open<TForm_Inst_Boucle>(kLoopsPage);
    // The record's combos are not locked before the first choice; they have
    // no record to write into.
    Choose(page->ComboGroupe, 5);
    Choose(page->ComboIntegration, 7);
    // The loop's own boxes stay disabled until a loop is chosen.
    EXPECT_FALSE(page->Valid_bc->Enabled());
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(LoopsPage, TheDistressLinkJumpsOnlyWhereTheRightsAllow)
{
    page = Open<TForm_Inst_Boucle>(kLoopsPage);
    main->PageControl2->Pages(14)->SetTabVisible(false);
    // With tab 14 hidden, the link does nothing: the loops page stays active and its form stays
    // open.
    Click(page->Rac_Det);
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), kLoopsPage);
    EXPECT_EQ(install::Form_Inst_Boucle, page);
    main->PageControl2->Pages(14)->SetTabVisible(true);
    Click(page->Rac_Det);
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), 14);
    // The jump is also remembered as the installation page to reopen.
    EXPECT_EQ(main->RememberedInstallationPage, 14);
}

TEST_F(LoopsPage, LearningIsRefusedUnlessEngaged)
{
    core::LoopRecord(4).Set(core::loop::Radio, 1);
    OpenOnLoop(4);
    // Opening the page marks the loops form as waiting for learning answers; closing it clears the
    // mark, as checked at the end.
    EXPECT_TRUE(core::Supervision.LearningForms & core::MarkLoops);
    // The answer for the message box that the click raises.
    boxes.Answer(IDOK);
    Click(page->Button_enr);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Enregistrement impossible : vous n'êtes pas connecté à votre système !");
    EXPECT_EQ(boxes.Last().Caption, "Veltrix");
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()), "Enregistrement impossible : vous n'êtes pas connecté!");
    // No learning request is left pending for the supervision.
    EXPECT_EQ(core::Supervision.LearningRequest, 0);
    EXPECT_EQ(Diff(), ImageDiff{});
    page->Close();
    Application->ProcessMessages();
    EXPECT_FALSE(core::Supervision.LearningForms & core::MarkLoops);
}

} // namespace
