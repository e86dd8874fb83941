// The input and output variables of the EIB/KNX page: binding, the marks
// in the loop and technical-input records and their release, deleting, the
// command of each kind of output, values and their conversion, texts.
#include "core/image/EibRegion.h"
#include "core/install/InputAssignment.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "tests/eib/EibPage.h"

#include <cstring>
#include <string>

using eib::TEdgeControls;
using eib::TForm_Inst_EIB;
using testkit::ImageDiff;
using namespace platform;

namespace {

using eibtest::EibPage;
// Technical input n's record starts at 2827 + 18 × (n − 1), so input 5 starts at 2827 + 72 = 2899.
// The eleventh input, 2827 + 180 = 3007, is computed the same way in the data-type test.
constexpr std::size_t kTech5 = 2827 + 18 * 4;
// Loop n's record starts at 1944 + 8 × (n − 1), so loop 7 starts at 1944 + 48 = 1992. The deleting
// test also reads this byte by its plain number.
constexpr std::size_t kLoop7 = 1944 + 8 * 6;

// Fixture that adds two shortcuts over EibPage: one reaches an input variable by its 1-based
// number, the other an output row by its list index.
class EibVariables : public EibPage {
public:
    // n is 1-based, so variable 1 is list row 0. The function is chosen by its exact text,
    // trailing space included. With typeIndex left at -1, the type list keeps whatever the chosen
    // function put there.
    void BindInput(int n, const char* function, int typeIndex = -1)
    {
        Choose(page->liste_num_entree, n - 1);
        ChooseText(page->Liste_Fonctions_Entrees, function);
        if (typeIndex >= 0)
            Choose(page->type_data_entree, typeIndex);
    }
    // x is the 0-based row of the output list. In the tests below, row 96 is the first text output
    // and row 104 the first analogue output.
    void ChooseOutput(int x) { Choose(page->liste_nom_sorties, x); }
};

TEST_F(EibVariables, ATechnicalInputBoundAsATemperatureWithItsAddress)
{
    OpenPage();
    BindInput(1, "Entrée Automat./Tech. 5 ", 5);
    TypeAddress(page->E_addr_gr, 1, 1, 20);
    // Byte 0 of the technical record gets the 0x80 mark, and byte 2 goes from 0x20 to 0x30 for the
    // temperature type. The group address 1/1/20 is stored as 0x09 (main 1 shifted left three
    // bits, or'ed with middle 1), then 20. Function 94 goes to 10715 and 6 to 10811 for type index
    // 5, just as a first type is stored as 1.
    EXPECT_EQ(Diff(), (ImageDiff{{kTech5, 0, 0x80},
                                 {kTech5 + 2, 0x20, 0x30},
                                 {10523, 0, 0x09},
                                 {10524, 0, 20},
                                 {10715, 0, 94},
                                 {10811, 0, 6}}));
    EXPECT_EQ(Foreign(), ImageDiff{});
    // The row text joins the number, the group address and the function text, followed here by
    // empty brackets.
    EXPECT_EQ(Utf8(page->liste_num_entree->Items()->Strings(0)),
              "Entrée EIB n° 1 : 1/1/20 : Entrée Automat./Tech. 5 []");
    // This technical input offers eight data types; index 5 is the temperature type shown next.
    EXPECT_EQ(page->type_data_entree->Items()->Count(), 8);
    EXPECT_EQ(Utf8(page->type_data_entree->Text()), "16 bits (°C) -> température (°C)");

    // Chosen again later: the function, its eight types with the stored one, the address.
    page->Close();
    // ProcessMessages lets the close finish before a fresh page is built, so what follows is read
    // back from the image alone.
    Application->ProcessMessages();
    OpenPage();
    Choose(page->liste_num_entree, 0);
    EXPECT_EQ(Utf8(page->Liste_Fonctions_Entrees->Text()), "Entrée Automat./Tech. 5 []");
    EXPECT_EQ(Utf8(page->type_data_entree->Text()), "16 bits (°C) -> température (°C)");
    EXPECT_EQ(page->E_addr_gr.Field(2)->GetText(), "20");
    // Diff now counts from this second opening, so an empty diff shows that reading the variable
    // back writes nothing.
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(EibVariables, TheDataTypeSetsHowTheTechnicalInputsValueArrives)
{
    OpenPage();
    BindInput(1, "Entrée Automat./Tech. 11 ", 2); // 8 bits 0-100 %
    const std::size_t t11 = 2827 + 18 * 10;
    // 0x80 in byte 0 marks the technical input as fed by an EIB variable; byte 2 holds 0xB0 for
    // the 8-bit percentage type.
    EXPECT_EQ(core::ConfigurationImage[t11], 0x80);
    EXPECT_EQ(core::ConfigurationImage[t11 + 2], 0xB0);
    Choose(page->type_data_entree, 5); // temperature
    // Temperature turns byte 2 from 0xB0 to 0x30, the same 0x30 that technical input 5 gets in the
    // first test.
    EXPECT_EQ(core::ConfigurationImage[t11 + 2], 0x30);
    Choose(page->type_data_entree, 0); // one bit, through the value types: the scale stays as they left it
    EXPECT_EQ(core::ConfigurationImage[t11 + 2], 0xA0);
    EXPECT_EQ(Foreign(), ImageDiff{});
}

// A new function is stored with its first data type, and its marks from that pair.
TEST_F(EibVariables, ANewFunctionTakesItsFirstTypeAndReleasesTheMarksOfTheOldOne)
{
    OpenPage();
    BindInput(1, "Entrée Automat./Tech. 5 ", 5);
    // Scenario 1 replaces the function: 10715 becomes 1, and 10811 becomes 1 for its first type.
    // The 0x80 mark of technical input 5 is cleared because no variable binds it any more.
    ChooseText(page->Liste_Fonctions_Entrees, "Scénario 1 ");
    EXPECT_EQ(core::ConfigurationImage[10715], 1);
    EXPECT_EQ(core::ConfigurationImage[10811], 1);
    EXPECT_EQ(core::ConfigurationImage[kTech5], 0) << "technical input 5 is fed by nothing now";
}

TEST_F(EibVariables, DeletingAsksThenFreesTheVariableAndReleasesItsMarks)
{
    // The bits 0x03, set before opening, let the test see that marks are or-ed in beside them and
    // later removed without touching them.
    core::LoopRecord(7).Bytes()[0] = 0x03;
    OpenPage();
    // Variables 1 and 3 both bind 'AP' 7, so that mark has two users; variable 2 binds 'Al' 7.
    BindInput(1, "Boucle de surv. 'AP' 7 ");
    BindInput(2, "Boucle surv. 'Al' 7 ");
    BindInput(3, "Boucle de surv. 'AP' 7 ");
    // 0x93 is the seeded 0x03 plus the 0x90 brought by the two loop functions.
    EXPECT_EQ(core::ConfigurationImage[kLoop7], 0x93);
    EXPECT_EQ(core::ConfigurationImage[1992], 0x93);

    Choose(page->liste_num_entree, 0);
    // Answer sets the reply of the next message box. Asked keeps every box shown, so its single
    // entry proves the click asked once.
    boxes.Answer(IDNO);
    Click(page->btn_del_entree);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(Utf8(boxes.Asked()[0].Text), "Voulez vous supprimer l'entrée EIB ?");
    EXPECT_EQ(Utf8(boxes.Asked()[0].Caption), "Confirmation");
    // Refusing keeps function 160, which is 154 + 6 for 'AP' on loop 7.
    EXPECT_EQ(core::ConfigurationImage[10715], 154 + 6);

    boxes.Answer(IDYES);
    Click(page->btn_del_entree);
    // Confirming stores function 0 for variable 1. A mark is released only when no remaining
    // variable uses it, so the loop byte does not change yet.
    EXPECT_EQ(core::ConfigurationImage[10715], 0);
    EXPECT_EQ(core::ConfigurationImage[kLoop7], 0x93) << "variable 3 still watches the tamper";
    EXPECT_EQ(Utf8(page->liste_num_entree->Items()->Strings(0)), "Entrée EIB n° 1 : [libre]");
    // The deleted row leaves nothing selected, so SelectedInput reports kNone.
    EXPECT_EQ(page->SelectedInput(), TForm_Inst_EIB::kNone);

    // Deleting variables 2 and 3 removes the last users of both marks, which brings the loop byte
    // back to its seeded 0x03.
    for (int n : {2, 3}) {
        Choose(page->liste_num_entree, n - 1);
        boxes.Answer(IDYES);
        Click(page->btn_del_entree);
    }
    EXPECT_EQ(Diff(), ImageDiff{}) << "every mark released, the group kept";
}

TEST_F(EibVariables, AWiredObjectIsNotOfferedAndItsBindingNamesNothing)
{
    core::SetContactInputCode(1, 37); // technical input 5 on contact input 1
    // EIB input 4 gets address 1/1/4, function 94 (technical input 5, as bound in the first test)
    // and type 1. That function now sits on a wired contact.
    core::WriteEibInput(4, {{1, 1, 4}, 94, 1});
    OpenPage();
    Choose(page->liste_num_entree, 3);
    // The wired technical input is left out of the function list, so the stored function matches
    // no item and ItemIndex stays -1.
    EXPECT_EQ(IndexOf(page->Liste_Fonctions_Entrees, "Entrée Automat./Tech. 5 "), -1);
    EXPECT_EQ(page->Liste_Fonctions_Entrees->ItemIndex(), -1);
    // The row shows only the address when its function is not offered.
    EXPECT_EQ(Utf8(page->liste_num_entree->Items()->Strings(3)), "Entrée EIB n° 4 : 1/1/4");
    TypeInto(page->E_addr_gr.Field(2), "9");
    EXPECT_EQ(Diff(), ImageDiff{}) << "a variable without function shown is not stored";
}

// Each entry is a description, the actions on the page and the exact diff expected. Each diff
// lists only the bytes of its own entry.
TEST_F(EibVariables, EachOutputKindAndCommand)
{
    const std::vector<testkit::PageEdit<TForm_Inst_EIB, EibVariables>> edits = {
        {"output 5 at 1/1/21, 8-bit values 200 and 10",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             // Row 0 bound to universal output 5 writes function 5 at 10919 and address 1/1/21 as
             // 0x09 and 21. It moves the mode byte from 2 to 62, then writes the ON value 200 at
             // 11050 and the OFF value 10 at 11051.
             r.Choose(p->liste_nom_sorties, 0);
             r.ChooseText(p->liste_fonctions_sorties, "Sortie Universelle N°5 ");
             r.TypeAddress(p->S_addr_gr, 1, 1, 21);
             r.Click(p->onEdge.bits8);
             r.TypeInto(p->onEdge.value, "200");
             r.Click(p->offEdge.bits8);
             r.TypeInto(p->offEdge.value, "10");
         },
         {{10919, 0, 5}, {11047, 0, 0x09}, {11048, 0, 21}, {11049, 2, 62}, {11050, 0, 200}, {11051, 0, 10}}},
        {"one edge, 16 bits, 3000",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             // Row 1's record begins five bytes after row 0's. Its mode goes from 2 to 8 at 11054,
             // and 3000 = 0x0BB8 is stored high byte first, 0x0B then 0xB8.
             r.Choose(p->liste_nom_sorties, 1);
             r.Click(p->Chk_personalise_ON);
             r.Click(p->onEdge.bits16);
             r.TypeInto(p->onEdge.value, "3000");
         },
         {{11054, 2, 8}, {11055, 0, 0x0B}, {11056, 0, 0xB8}}},
        {"off edge, forced off",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             r.Choose(p->liste_nom_sorties, 2);
             r.Click(p->Chk_personalise_OFF);
             // With OFF forced, the bar and the value box have nothing left to set; the mode
             // becomes 1 and 11060 holds 2.
             r.Click(p->offEdge.offForced);
             EXPECT_FALSE(p->offEdge.bar->Enabled());
             EXPECT_FALSE(p->offEdge.value->Enabled());
         },
         {{11059, 2, 1}, {11060, 0, 2}}},
        {"300 typed into an 8-bit value is 255",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             r.Choose(p->liste_nom_sorties, 3);
             r.Click(p->onEdge.bits8);
             // The 8-bit value box clamps 300 to 255, and the clamped number is the one stored.
             r.TypeInto(p->onEdge.value, "300");
             EXPECT_EQ(p->onEdge.value->GetText(), "255");
         },
         {{11064, 2, 18}, {11065, 0, 255}}},
        {"a scenario takes the ON edge",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             r.Choose(p->liste_nom_sorties, 4);
             // A scenario forces the ON edge and disables the two other choices. Function 113 is
             // stored at 10923 and the mode falls from 2 to 0.
             r.ChooseText(p->liste_fonctions_sorties, "Scénario n°3 ");
             EXPECT_TRUE(p->Chk_personalise_ON->Checked());
             EXPECT_FALSE(p->Chk_Implicite->Enabled());
             EXPECT_FALSE(p->Chk_personalise_OFF->Enabled());
         },
         {{10923, 0, 113}, {11069, 2, 0}, {11070, 0, 1}}},
        {"a zone state leaves nothing to choose",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             r.Choose(p->liste_nom_sorties, 5);
             r.Click(p->Chk_personalise_ON);
             // A zone state needs no command: implicit is forced and every edge control is
             // disabled. Function 192 is stored at 10924.
             r.ChooseText(p->liste_fonctions_sorties, "Etat de régulation de la Zone Ch/Cl n°2");
             EXPECT_TRUE(p->Chk_Implicite->Checked());
             for (TControl* c :
                  std::initializer_list<TControl*>{p->Chk_personalise_ON, p->Chk_personalise_OFF, p->onEdge.on,
                                                   p->offEdge.off, p->onEdge.bits8, p->onEdge.bar})
                 EXPECT_FALSE(c->Enabled());
         },
         {{10924, 0, 192}, {11075, 0, 1}}},
        {"a 14-character text fills its field without terminator",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             r.Choose(p->liste_nom_sorties, 96);
             EXPECT_TRUE(p->Edit_Chaine->Enabled());
             // The first text output takes at most 14 characters, stored from 11530 to 11543 with
             // no terminating zero. The next record begins at 11544, as the deleting test shows.
             r.TypeInto(p->Edit_Chaine, "ABCDEFGHIJKLMNOP");
             EXPECT_EQ(p->Edit_Chaine->GetText(), "ABCDEFGHIJKLMN");
             // Ticking the ON edge of the text output writes 1 at 11529.
             r.Click(p->Chk_personalise_ON);
         },
         {{11529, 0, 1},
          {11530, 0, 'A'},
          {11531, 0, 'B'},
          {11532, 0, 'C'},
          {11533, 0, 'D'},
          {11534, 0, 'E'},
          {11535, 0, 'F'},
          {11536, 0, 'G'},
          {11537, 0, 'H'},
          {11538, 0, 'I'},
          {11539, 0, 'J'},
          {11540, 0, 'K'},
          {11541, 0, 'L'},
          {11542, 0, 'M'},
          {11543, 0, 'N'}}},
        {"analogue 1 sends the outdoor temperature",
         [](TForm_Inst_EIB* p, EibVariables& r) {
             // The first analogue output swaps in its own function list and leaves implicit
             // disabled; the outdoor temperature stores 207 at 11031.
             r.Choose(p->liste_nom_sorties, 104);
             EXPECT_TRUE(p->liste_fonctions_sorties_analog->Visible());
             EXPECT_FALSE(p->liste_fonctions_sorties->Visible());
             EXPECT_FALSE(p->Chk_Implicite->Enabled());
             r.ChooseText(p->liste_fonctions_sorties_analog, "Température sonde Ext.");
         },
         {{11031, 0, 207}}},
    };
    RunEdits<TForm_Inst_EIB, EibVariables>(*this, eibtest::kEibPage, edits, core::ImageOwner::Eib);
}

TEST_F(EibVariables, TemperatureValuesFoldOntoTheirTwoStretches)
{
    OpenPage();
    ChooseOutput(0);
    Click(page->Chk_personalise_ON);
    Click(page->onEdge.bits16);
    Choose(page->onEdge.unit, 1); // "Temp."
    // On the 16-bit temperature scale, 8191 = 0x1FFF is the KNX two-byte float with exponent 3 and
    // mantissa 2047. That gives 0,01 × 2047 × 8 = 163,76 °C.
    TypeInto(page->onEdge.value, "8191");
    EXPECT_EQ(Utf8(page->onEdge.converted->GetText()), "163,76 °C");
    page->onEdge.bar->SetFocus();
    // One bar step right from 8191 skips to 38912 = 0x9800, the start of the second stretch. Its
    // sign is set, exponent 3 and mantissa -2048, so 0,01 × -2048 × 8 = -163,84 °C.
    Key(VK_RIGHT);
    EXPECT_EQ(page->onEdge.bar->Position(), 38912);
    EXPECT_EQ(page->onEdge.value->GetText(), "38912");
    EXPECT_EQ(Utf8(page->onEdge.converted->GetText()), "-163,84 °C");
    // Bytes 11050 and 11051 hold the value high byte first.
    EXPECT_EQ(core::ConfigurationImage[11050], 0x98);
    EXPECT_EQ(core::ConfigurationImage[11051], 0x00);
    // One step left crosses the same gap back to 8191.
    Key(VK_LEFT);
    EXPECT_EQ(page->onEdge.value->GetText(), "8191");
    EXPECT_EQ(core::ConfigurationImage[11050], 0x1F);

    Click(page->onEdge.bits8);
    Choose(page->onEdge.unit, 1); // "0-100%"
    // With 8 bits and the percentage unit, 128 × 100 / 255 ≈ 50,196, shown as 50,2%.
    TypeInto(page->onEdge.value, "128");
    EXPECT_EQ(Utf8(page->onEdge.converted->GetText()), "50,2%");
}

// The temperature unit: whatever way the value arrives (the choice of the
// unit, keys completed by Enter or by leaving, the bar), the text shown,
// the indicator and the two bytes stored say the same, on the scale's two
// stretches.
TEST_F(EibVariables, TemperatureShownIndicatorAndBytesAgree)
{
    OpenPage();
    ChooseOutput(0);
    Click(page->Chk_personalise_ON);
    Click(page->onEdge.bits16);
    // Switching to 16 bits starts the value at 32767, which lies in neither stretch.
    ASSERT_EQ(page->onEdge.value->GetText(), "32767");
    // Checks in one call the value box, the bar, the converted text, mode byte 8 (one edge, 16
    // bits) and both value bytes, naming the step on failure.
    const auto agree = [&](const char* what, const char* value, const char* shown, std::uint8_t high,
                           std::uint8_t low) {
        EXPECT_EQ(page->onEdge.value->GetText(), value) << what;
        EXPECT_EQ(page->onEdge.bar->Position(), std::stoi(value)) << what;
        EXPECT_EQ(Utf8(page->onEdge.converted->GetText()), shown) << what;
        EXPECT_EQ(core::ConfigurationImage[11049], 8) << what;
        EXPECT_EQ(core::ConfigurationImage[11050], high) << what;
        EXPECT_EQ(core::ConfigurationImage[11051], low) << what;
    };
    Choose(page->onEdge.unit, 1); // "Temp."
    // 32767 is above the positive stretch, so choosing the unit folds it down to the stretch's
    // top, 8191.
    agree("the unit chosen over 32767", "8191", "163,76 °C", 0x1F, 0xFF);
    TypeInto(page->onEdge.value, "38912");
    agree("a value on the scale, stored as typed", "38912", "-163,84 °C", 0x98, 0x00);
    // 20000 falls in the gap between 8191 and 38912, and Enter folds it to 8191.
    TypeInto(page->onEdge.value, "20000");
    Key(VK_RETURN, "\r");
    agree("20000 then Enter", "8191", "163,76 °C", 0x1F, 0xFF);
    // 100 lies below 6144 = 0x1800 (exponent 3, mantissa 0, 0,00 °C), the low end of the positive
    // stretch; leaving the box lifts it there.
    TypeInto(page->onEdge.value, "100");
    Leave();
    agree("100 then leaving", "6144", "0,00 °C", 0x18, 0x00);
    TypeInto(page->onEdge.value, "40000");
    Key(VK_RETURN, "\r");
    // 40000 = 0x9C40 is on the scale. Its mantissa 0xC40, read as 12-bit signed, is -960, so 0,01
    // × -960 × 8 = -76,80 °C.
    agree("40000 then Enter", "40000", "-76,80 °C", 0x9C, 0x40);
    TypeInto(page->onEdge.value, "99999");
    Key(VK_RETURN, "\r");
    // 99999 goes past 16 bits and lands on 40959 = 0x9FFF, mantissa -1, giving -0,08 °C.
    agree("past 16 bits, the scale's end", "40959", "-0,08 °C", 0x9F, 0xFF);
    page->onEdge.bar->SetFocus();
    Key(VK_LEFT);
    // One bar step left gives 0x9FFE, mantissa -2, so -0,16 °C.
    agree("the bar one step down", "40958", "-0,16 °C", 0x9F, 0xFE);
    Choose(page->onEdge.unit, 0); // "Aucune": the value stays
    // Without a unit, the converted text is the raw number.
    agree("no unit", "40958", "40958", 0x9F, 0xFE);
}

// A scenario launched on the ON edge starts its value again at 0; a text
// or analogue variable shows nothing of the variable shown before it.
TEST_F(EibVariables, AScenarioResetsTheValueAndATextShowsNoCommand)
{
    OpenPage();
    ChooseOutput(4);
    Click(page->Chk_personalise_ON);
    Click(page->onEdge.bits8);
    TypeInto(page->onEdge.value, "200");
    // Row 4 with an 8-bit ON edge stores mode 4 at 11069 and the value 200 at 11071.
    ASSERT_EQ(core::ConfigurationImage[11069], 4);
    ASSERT_EQ(core::ConfigurationImage[11071], 200);
    // The scenario keeps the ON edge but resets its value to 0, both in the box and in the image.
    ChooseText(page->liste_fonctions_sorties, "Scénario n°3 ");
    EXPECT_TRUE(page->Chk_personalise_ON->Checked());
    EXPECT_EQ(page->onEdge.value->GetText(), "0");
    EXPECT_EQ(core::ConfigurationImage[11071], 0);

    // Row 1 is left with a temperature-unit command, so its unit and converted text would show if
    // a later row kept them.
    ChooseOutput(1);
    Click(page->Chk_personalise_ON);
    Click(page->onEdge.bits16);
    Choose(page->onEdge.unit, 1); // "Temp."
    // Each of text row 96 and analogue row 104 is reached after the implicit row 0 and the
    // temperature row 1. Each must show no edge command, no unit items, no unit text and no
    // converted value.
    for (int x : {96, 104}) {
        ChooseOutput(0); // "Implicite": ON "On", OFF "Off"
        ChooseOutput(1);
        ChooseOutput(x);
        for (TEdgeControls* e : {&page->onEdge, &page->offEdge}) {
            EXPECT_EQ(e->Checked(), core::EibCommandKind::None) << x;
            EXPECT_EQ(e->unit->Items()->Count(), 0) << x;
            EXPECT_EQ(Utf8(e->unit->Text()), "") << x;
            EXPECT_EQ(Utf8(e->converted->GetText()), "") << x;
        }
        EXPECT_FALSE(page->Chk_Implicite->Checked()) << x;
    }
}

TEST_F(EibVariables, ARecordTheEditorCannotShowStaysUntilEdited)
{
    std::uint8_t* r = core::EibOutputRecord(1).Bytes();
    // Address 1/0/1 with mode byte 0x42, for which the editor ticks no radio, and values 7 and 9.
    const std::uint8_t odd[] = {0x08, 0x01, 0x42, 7, 9};
    std::memcpy(r, odd, 5);
    core::EibOutputRecord(2).Bytes()[2] = 4; // shown before it: one edge, 8 bits
    // Domotic output 1, which is row 0, gets function 230, which the function list cannot select.
    core::EibOutputFunction({core::EibOutputKind::Domotic, 1}) = 230;
    OpenPage();
    // Showing row 1 first fills the controls with a one-edge 8-bit command, which row 0 must then
    // clear.
    ChooseOutput(1);
    ChooseOutput(0);
    for (TRadioButton* b : {page->Chk_Implicite, page->Chk_personalise_ON, page->Chk_personalise_OFF,
                            page->onEdge.bits8, page->onEdge.on})
        EXPECT_FALSE(b->Checked());
    EXPECT_EQ(page->liste_fonctions_sorties->ItemIndex(), -1);
    EXPECT_EQ(Diff(), ImageDiff{});
    // Editing the address stores the record: function 230 drops to 0 and the low address byte
    // becomes 2, while mode 0x42 and the values 7 and 9 stay.
    TypeInto(page->S_addr_gr.Field(2), "2");
    EXPECT_EQ(Diff(), (ImageDiff{{10919, 230, 0}, {11048, 1, 2}})) << "mode and values kept";
}

TEST_F(EibVariables, DeletingOutputsKeepsWhatThePageDoesNotFree)
{
    std::uint8_t* r = core::EibOutputRecord(1).Bytes();
    // Row 0 holds address 1/0/1, mode 8 (one edge, 16 bits) and value 0x1234.
    const std::uint8_t held[] = {0x08, 0x01, 8, 0x12, 0x34};
    std::memcpy(r, held, 5);
    core::EibOutputFunction({core::EibOutputKind::Domotic, 1}) = 5;
    core::WriteEibText(2, "Bonjour");
    // The group address 1/0/3 is written as 0x08 and 3 into the first two bytes of text output 2's
    // record, at 11544 and 11545.
    core::EibGroupAddress{1, 0, 3}.Write(core::EibTextOutput(2).Bytes());
    OpenPage();
    ChooseOutput(0);
    // Refusing must leave the image untouched.
    boxes.Answer(IDNO);
    Click(page->btn_del_sortie);
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(Utf8(boxes.Asked().back().Text), "Voulez vous supprimer la sortie EIB ?");
    // Confirming clears the function, the address and the first value byte, and sets the mode back
    // to 2. The second value byte 0x34 at 11051 is not among the changed bytes.
    boxes.Answer(IDYES);
    Click(page->btn_del_sortie);
    // Row 97 is text output 2. Deleting it clears its two address bytes, and the bytes of
    // "Bonjour" do not appear in the diff.
    ChooseOutput(97);
    boxes.Answer(IDYES);
    Click(page->btn_del_sortie);
    EXPECT_EQ(Diff(), (ImageDiff{{10919, 5, 0},
                                 {11047, 0x08, 0},
                                 {11048, 1, 0},
                                 {11049, 8, 2},
                                 {11050, 0x12, 0},
                                 {11544, 0x08, 0},
                                 {11545, 3, 0}}));
    EXPECT_EQ(Utf8(page->liste_nom_sorties->Items()->Strings(97)), "Sortie Texte EIB n° 2 : [libre]");
}

} // namespace
