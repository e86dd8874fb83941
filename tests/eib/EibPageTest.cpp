// The EIB/KNX page acted on as a user does, each case checked against the
// whole configuration image: exactly the bytes of the edit change, only in
// the page's region and its marks, and choosing or looking never writes.
#include "tests/eib/EibPage.h"
#include "core/image/EibRegion.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "eib/Info_EIB.h"
#include "shell/ModalSteps.h"
#include "testkit/VirtualClock.h"
#include "widgets/vwk/controls/VWKSBar.h"
#include "widgets/vwk/controls/VWKSpinEdit.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using eib::TForm_Inst_EIB;
using testkit::ImageDiff;
using namespace platform;

namespace {

using eibtest::EibPage;

// An image whose EIB/KNX region holds what no page writes: modes outside
// the table, codes past the catalogues, texts without terminator.
void OddImage()
{
    std::uint8_t* img = core::ConfigurationImage;
    // Byte 35 holds the unit choice (remote unit 3 writes 3 there in the edits below); 12 is set
    // here.
    img[35] = 12;
    // Byte 36 holds one supervision bit per remote unit, box i at bit i - 1; 0xA5 sets a mixed
    // pattern.
    img[36] = 0xA5;
    // Bytes 11707 and 11708 are the physical address, area and line in the high and low nibbles of
    // the first.
    img[11707] = 0xFF, img[11708] = 0xFF;
    for (int n = 1; n <= 96; ++n) {
        // Each of the 96 inputs owns a 2-byte pair here, then a code byte, a type byte, another
        // byte and a 5-byte record in the arrays that follow.
        img[10523 + 2 * (n - 1)] = std::uint8_t(n * 3), img[10524 + 2 * (n - 1)] = std::uint8_t(n);
        img[10715 + n - 1] = std::uint8_t(150 + n); // up to 246: past the catalogue from 189
        img[10811 + n - 1] = std::uint8_t(n % 11);  // 9 and 10: no such type
        img[10919 + n - 1] = std::uint8_t(190 + n); // past the main catalogue from 199
        img[11047 + 5 * (n - 1)] = std::uint8_t(n), img[11048 + 5 * (n - 1)] = 1;
        img[11049 + 5 * (n - 1)] = std::uint8_t(n * 7); // most modes outside the table
        img[11050 + 5 * (n - 1)] = std::uint8_t(n * 5), img[11051 + 5 * (n - 1)] = std::uint8_t(n * 11);
    }
    // The 136 bytes of 'A' leave the text fields with no terminating zero anywhere in them.
    std::memset(img + 11527, 'A', 8 * 17);
    for (int j = 0; j < 16; ++j)
        img[11031 + j] = std::uint8_t(j * 20), img[11663 + 2 * j] = 8, img[11664 + 2 * j] = std::uint8_t(j);
    // Bytes 10907 to 10918 hold fixed addresses and their flags (10908 and 10916 are edited
    // below), all set to 0xFF.
    for (std::size_t o = 10907; o <= 10918; ++o)
        img[o] = 0xFF;
    // This span covers links[4]'s address at 11696, the radio flags at 11712 and BS_addr_gr at
    // 11718 and 11719.
    std::memset(img + 11695, 0xFF, 11719 - 11695 + 1);
    // This span covers the read-back bases from 11731 and the filter ranges from 11737, filled
    // with 0xEE.
    std::memset(img + 11728, 0xEE, 11763 - 11728 + 1);
}

TEST_F(EibPage, OpeningAndChoosingEveryVariableChangesNothing)
{
    // ResetImage restores the image first, so the odd pass starts from the factory bytes before
    // OddImage overwrites them.
    for (bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "odd image" : "factory image");
        ResetImage();
        if (odd)
            OddImage();
        OpenPage();
        ASSERT_NE(page, nullptr);
        // Indices 95 and 119 are the last input and output, the far ends of both lists.
        Choose(page->liste_num_entree, 95);
        Choose(page->liste_nom_sorties, 119);
        // Hovering the panels updates the info line; neither that nor choosing may write to the
        // image.
        MoveTo(page->Panel_Gen);
        MoveTo(page->Panel_Ent_EIB);
        EXPECT_EQ(Diff(), ImageDiff{});
        // Processing the queued messages lets the close finish before the next pass opens the page
        // again.
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(EibPage, ANewConfigurationShowsTheFactorySettings)
{
    OpenPage();
    EXPECT_EQ(Utf8(page->ChoixUnit->Text()), "Unité Centrale");
    // With the central unit chosen, every supervision box is enabled and unticked.
    for (TCheckBox* box : page->superv_UD) {
        EXPECT_TRUE(box->Enabled());
        EXPECT_FALSE(box->Checked());
    }
    EXPECT_TRUE(page->Ack_all_DT->Checked());
    EXPECT_TRUE(page->Pas_Traiter_DT_Repeat->Checked());
    EXPECT_TRUE(page->Superv_non->Checked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->addr_phys.Field(i)->GetText(), "0");
    // Each of the 120 output lines carries " : [libre]".
    EXPECT_EQ(page->liste_nom_sorties->Items()->Count(), 120);
    for (int x = 0; x < 120; ++x)
        EXPECT_NE(Utf8(page->liste_nom_sorties->Items()->Strings(x)).find(" : [libre]"), std::string::npos) << x;
    EXPECT_EQ(Utf8(page->liste_num_entree->Items()->Strings(0)), "Entrée EIB n° 1 : [libre]");
    // The first filter range's upper bound starts at main group 31 and sub group 255, the highest
    // each takes.
    EXPECT_EQ(page->ranges[0].upper.Field(0)->GetText(), "31");
    EXPECT_EQ(page->ranges[0].upper.Field(2)->GetText(), "255");
    // On a new configuration the function lists and the implicit box are disabled even though a
    // variable is selected.
    EXPECT_FALSE(page->Liste_Fonctions_Entrees->Enabled());
    EXPECT_FALSE(page->liste_fonctions_sorties->Enabled());
    EXPECT_FALSE(page->Chk_Implicite->Enabled());
}

using Edit = testkit::PageEdit<TForm_Inst_EIB, EibPage>;

TEST_F(EibPage, UnitRemoteUnitsBusOptionsAndThePhysicalAddress)
{
    // Each edit names a case, acts on the page and lists the {offset, before, after} bytes it must
    // change; RunEdits compares these with the image, limited to the region owned by Eib.
    const std::vector<Edit> edits = {
        {"remote unit 3", [](TForm_Inst_EIB* p, EibPage& r) { r.Choose(p->ChoixUnit, 3); }, {{35, 0, 3}}},
        {"remote unit 5 supervised", [](TForm_Inst_EIB* p, EibPage& r) { r.Click(p->superv_UD[4]); }, {{36, 0, 0x10}}},
        {"supervised, then not",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // Box 5 on sets 0x10, box 1 adds 0x01, box 5 off clears 0x10 again, leaving 0x01.
             r.Click(p->superv_UD[4]);
             r.Click(p->superv_UD[0]);
             r.Click(p->superv_UD[4]);
         },
         {{36, 0, 0x01}}},
        {"acknowledge no", [](TForm_Inst_EIB* p, EibPage& r) { r.Click(p->Nack_all_DT); }, {{6040, 7, 3}}},
        {"treat repeated datagrams",
         [](TForm_Inst_EIB* p, EibPage& r) { r.Click(p->Traiter_all_DT_Repeat); },
         {{6040, 7, 15}}},
        {"supervise the detectors", [](TForm_Inst_EIB* p, EibPage& r) { r.Click(p->Superv_oui); }, {{6137, 14, 46}}},
        {"physical address 1.1.10",
         [](TForm_Inst_EIB* p, EibPage& r) {
             r.TypeInto(p->addr_phys.Field(0), "1");
             r.TypeInto(p->addr_phys.Field(1), "1");
             r.TypeInto(p->addr_phys.Field(2), "10");
         },
         {{11707, 0, 0x11}, {11708, 0, 0x0A}}},
        {"a line of 20 is set back to 15",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // The line takes four bits, so 20 is clamped to 15 and stored as 0x0F with area 0.
             r.TypeInto(p->addr_phys.Field(1), "20");
             EXPECT_EQ(p->addr_phys.Field(1)->GetText(), "15");
         },
         {{11707, 0, 0x0F}}},
        {"an emptied field stores nothing",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // Delete on the selected text empties the field, and the empty byte list requires
             // that nothing is written.
             p->addr_phys.Field(2)->SetFocus();
             p->addr_phys.Field(2)->SelectAll();
             r.Key(VK_DELETE);
         },
         {}},
    };
    RunEdits<TForm_Inst_EIB, EibPage>(*this, eibtest::kEibPage, edits, core::ImageOwner::Eib);
}

TEST_F(EibPage, ARemoteUnitDisablesTheSupervisionBoxesAndKeepsTheirBits)
{
    // 0x81 ticks boxes 1 and 8 before the page opens.
    core::ConfigurationImage[36] = 0x81;
    OpenPage();
    Choose(page->ChoixUnit, 3);
    for (TCheckBox* box : page->superv_UD)
        EXPECT_FALSE(box->Enabled());
    Choose(page->ChoixUnit, 0);
    for (TCheckBox* box : page->superv_UD)
        EXPECT_TRUE(box->Enabled());
    // Unit 3 then unit 0 leaves byte 35 at its starting 0 and the preset 0x81 untouched.
    EXPECT_EQ(Diff(), ImageDiff{});
    MoveTo(page->superv_UD[6]);
    // Index 6 is the seventh box, named as unit 7 in the hover text.
    EXPECT_EQ(Utf8(InfoLine()), "Supervision de l'Unité Déportée 7");
}

TEST_F(EibPage, FixedSharedAndBaseAddressesAndTheirFlags)
{
    const std::vector<Edit> edits = {
        {"time received", [](TForm_Inst_EIB* p, EibPage& r) { r.Click(p->links[3].flag); }, {{10916, 0, 1}}},
        {"time received, then not",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // The second click clears the flag byte back to 0, so the net change is nothing.
             r.Click(p->links[3].flag);
             r.Click(p->links[3].flag);
         },
         {}},
        {"radio frames emitted and received, then not received",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // The flag sets bit 0x01 and send sets 0x02, giving 3; clearing the flag leaves 2.
             r.Click(p->links[9].flag);
             r.Click(p->links[9].send);
             EXPECT_EQ(core::ConfigurationImage[11712], 3);
             r.Click(p->links[9].flag);
         },
         {{11712, 0, 2}}},
        {"twilight cell sent to 17/5/200",
         [](TForm_Inst_EIB* p, EibPage& r) { r.TypeAddress(p->links[4].address, 17, 5, 200); },
         {{11696, 0, 0x8D}, {11697, 0, 0xC8}}},
        {"a middle group of 9 is set back to 7, a sub group of 300 to 255",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // The middle group takes three bits and the sub group eight, so 9 becomes 7 and 300
             // becomes 255; with main 0 the first byte is just 7.
             r.TypeInto(p->BS_addr_gr.Field(1), "9");
             r.TypeInto(p->BS_addr_gr.Field(2), "300");
         },
         {{11718, 0, 7}, {11719, 0, 255}}},
        {"a main group of 40 is set back to 31",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // The main group fills the top five bits of the first byte, so 31 << 3 gives 0xF8;
             // 17/5/200 above likewise packs to (17 << 3) | 5 = 0x8D and 200 = 0xC8.
             r.TypeInto(p->links[0].address.Field(0), "40");
             EXPECT_EQ(p->links[0].address.Field(0)->GetText(), "31");
         },
         {{10908, 0, 0xF8}}},
        {"the read-back base 31/6 from a typed 40",
         [](TForm_Inst_EIB* p, EibPage& r) {
             // The base's flag byte is 11731; its first field clamps 40 to 31, and 31/6 packs to
             // (31 << 3) | 6, or 0xFE.
             r.Click(p->bases[0].flag);
             r.TypeInto(p->bases[0].fields.Field(0), "40");
             r.TypeInto(p->bases[0].fields.Field(1), "6");
             EXPECT_EQ(p->bases[0].fields.Field(0)->GetText(), "31");
         },
         {{11731, 0, 1}, {11732, 0, 0xFE}}},
    };
    RunEdits<TForm_Inst_EIB, EibPage>(*this, eibtest::kEibPage, edits, core::ImageOwner::Eib);
}

TEST_F(EibPage, FilterRangesKeepTheirUpperBoundAboveTheLowerOne)
{
    // These are range 2's first bytes: 0x08 is main group 1 for the lower bound, 0x10 main group 2
    // for the upper one.
    core::ConfigurationImage[11741] = 0x08, core::ConfigurationImage[11743] = 0x10; // range 2: 1/0/0 to 2/0/0
    OpenPage();
    // Raising the lower bound to main 4 (0x20) pulls the upper bound up to equal it, so both bytes
    // change.
    TypeInto(page->ranges[1].lower.Field(0), "4");
    EXPECT_EQ(Diff(), (ImageDiff{{11741, 0x08, 0x20}, {11743, 0x10, 0x20}}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->ranges[1].upper.Field(i)->GetText(), page->ranges[1].lower.Field(i)->GetText());

    // From here on, Diff measures from this snapshot, leaving range 2's change out.
    snapshot.Take(); // range 1: 0/0/0 to 31/7/255; the upper sub lowered below the lower one
    TypeInto(page->ranges[0].lower.Field(2), "9");
    TypeInto(page->ranges[0].upper.Field(0), "0");
    TypeInto(page->ranges[0].upper.Field(1), "0");
    // With the lower bound at 0/0/9, upper main 0 gives 0/7/255, middle 0 gives 0/0/255, and sub 5
    // would fall below 9, so it is raised to 9.
    TypeInto(page->ranges[0].upper.Field(2), "5");
    EXPECT_EQ(page->ranges[0].upper.Field(2)->GetText(), "9");
    EXPECT_EQ(Diff(), (ImageDiff{{11738, 0, 9}, {11739, 0xFF, 0}, {11740, 0xFF, 9}}));
    // Foreign() lets through only the loop and technical-input bits the page cross-writes; none of
    // them may change here.
    EXPECT_EQ(Foreign(), ImageDiff{});
}

// The ON and OFF value bars are short, beside the bit-width choice, clear of
// everything else in their group; one address field keeps its spin arrows
// black under the mouse where the others turn teal.
TEST_F(EibPage, TheValueBarsAndTheBlackSpinArrowsAsPlaced)
{
    OpenPage();
    for (const char* name : {"ON_ScrollBar", "OFF_ScrollBar"}) {
        SCOPED_TRACE(name);
        auto* bar = dynamic_cast<widgets::TVWKScrollBar*>(page->FindComponent(name));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->Width(), 97);
        EXPECT_TRUE(bar->Height() == 16 || bar->Height() == 17) << bar->Height();
        const TWinControl* group = bar->Parent();
        for (int i = 0; i < group->ControlCount(); ++i) {
            const TControl* c = group->Controls(i);
            TRect overlap;
            if (c != bar) {
                EXPECT_FALSE(IntersectRect(overlap, c->BoundsRect(), bar->BoundsRect())) << AnsiToUtf8(c->Name());
            }
        }
        // The bar must end at least 8 pixels short of the group's right client edge.
        EXPECT_LE(bar->Left() + bar->Width(), group->ClientWidth() - 8);
    }
    std::vector<std::string> black;
    int spins = 0;
    // Every spin edit on the page is counted; all but E_addr_gr_1 must use 0x808000, the VCL teal,
    // as their hot colour.
    for (int i = 0; i < page->ComponentCount(); ++i)
        if (auto* spin = dynamic_cast<widgets::TVWKSpinEdit*>(page->Components(i))) {
            ++spins;
            if (spin->SpinBtnHotColor() == clBlack) {
                black.push_back(AnsiToUtf8(spin->Name()));
            } else {
                EXPECT_EQ(spin->SpinBtnHotColor(), TColor(0x808000)) << AnsiToUtf8(spin->Name());
            }
        }
    // The count of 93 makes any added or lost spin edit fail here.
    EXPECT_EQ(spins, 93);
    EXPECT_EQ(black, std::vector<std::string>{"E_addr_gr_1"});
}

TEST_F(EibPage, HelpDialogsAndHoverTexts)
{
    testkit::VirtualClock clock;
    OpenPage();
    const struct {
        widgets::TVWKButton* button;
        // Each dialog is read through a function, so the form pointer is fetched while the dialog
        // is up, not when the table is built.
        std::function<TForm*()> dialog;
        const char* caption;
    } dialogs[] = {
        {page->Info_Oregon, [] { return eib::Form_Info_EIB; }, "Informations sur le réseau EIB/KNX et les U.D."},
        {page->Info_IV, [] { return eib::Form_Info_IV; },
         "Informations sur la lecture des variables domotiques via le bus EIB"},
        {page->Info_EmE, [] { return eib::Form_Info_EmE; },
         "Informations sur l'émission des états des variables domotiques de la centrale via le bus EIB"},
        {page->Info_RE, [] { return eib::Form_Info_RE; },
         "Informations sur le traitement des retours d'état du bus EIB"},
    };
    for (const auto& d : dialogs) {
        shelltest::ModalSteps steps;
        // The step runs while the clicked button's dialog is modal, checks its owner and caption,
        // then closes it with mrOk.
        steps.Add([&] {
            TForm* shown = d.dialog();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->Owner(), page);
            EXPECT_EQ(Utf8(shown->Caption()), d.caption);
            shown->SetModalResult(mrOk);
        });
        Click(d.button);
        // No pending step means the click did show a modal dialog and the step ran.
        EXPECT_EQ(steps.Pending(), 0u) << d.caption;
    }
    MoveTo(page->addr_phys.Field(0));
    EXPECT_EQ(Utf8(InfoLine()), "Attention à ce que cette adresse physique soit unique dans le réseau EIB");
    // The panel's corner at 2,2 lies over no control with a text, so the info line is cleared.
    MoveTo(page->Panel_Sort_EIB, 2, 2);
    EXPECT_EQ(Utf8(InfoLine()), "");
    // Only the outputs panel is lowered; the general panel has no inner bevel.
    EXPECT_EQ(page->Panel_Sort_EIB->BevelInner(), bvLowered);
    EXPECT_EQ(page->Panel_Gen->BevelInner(), bvNone);
    // Opening the help dialogs and hovering write nothing to the image.
    EXPECT_EQ(Diff(), ImageDiff{});
}

} // namespace
