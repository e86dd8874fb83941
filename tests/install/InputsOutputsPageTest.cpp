// The inputs and outputs pages acted on as a user does, against the whole
// image: assignments by a double click on a function, refusals with their
// messages, removals, and the jumps to other pages.
#include "core/install/FunctionLabels.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "install/Info_Oregon.h"
#include "install/Inst_Entrees.h"
#include "install/Inst_Sorties.h"
#include "platform/controls/Image.h"
#include "shell/ModalSteps.h"
#include "testkit/VirtualClock.h"
#include "testkit/forms/PageRig.h"

#include <algorithm>

using install::TForm_Inst_Entrees;
using install::TForm_Inst_Sorties;
using testkit::ImageDiff;
using namespace platform;

namespace {

// Page indices in main->PageControl2, which is also compared with ActivePageIndex.
constexpr int kInputsPage = 1;
constexpr int kOutputsPage = 2;
// The trailing space is part of the text, because the comparison is exact.
const char* const kInputRefusal =
    "Cette fonction d'entrée n'est pas affectable à l'entrée physique ou radio sélectionnée ";

class InputsPage : public testkit::PageRig {
protected:
    void ClickLine(TListBox* list, int line) { Click(list, 10, line * 13 + 6); }
    // A double click on the function of that code in the function list.
    void Assign(int code)
    {
        // FunctionCodes lists the codes still unassigned, in the order of the list box rows.
        const auto& codes = page->FunctionCodes();
        const auto it = std::find(codes.begin(), codes.end(), code);
        // An ASSERT only returns from Assign, so the test goes on after a failure here.
        ASSERT_NE(it, codes.end()) << code << " is not offered";
        const int index = int(it - codes.begin());
        page->Select_fonct_ent->SetTopIndex(index);
        // TopIndex is read back because the list may not scroll as far as asked. For example,
        // index 40 with the top held at 30 is double-clicked at row 10, y = 136.
        DoubleClick(page->Select_fonct_ent, 10, (index - page->Select_fonct_ent->TopIndex()) * 13 + 6);
    }
    bool Offered(int code) const
    {
        const auto& codes = page->FunctionCodes();
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    TForm_Inst_Entrees* page = nullptr;
};

TEST_F(InputsPage, ViewingChangesNothing)
{
    // Contact input 2 gets code 116, and weather channel 4 holds 12, which is shown as function 44
    // (12 + 32).
    core::SetContactInputCode(2, 116);
    core::OregonChannel(4) = 12;
    page = Open<TForm_Inst_Entrees>(kInputsPage);
    ASSERT_NE(page, nullptr);
    for (TListBox* l : {page->Ent_anal, page->Ent_TOR, page->Ent_radio, page->Ent_OREGON, page->Ent_KESTO})
        ClickLine(l, 1);
    // Activation is run again by hand; it must also leave the image as it was.
    page->FormActivate(page);
    MoveTo(page->Panel2);
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(page->Ent_TOR->Items()->Strings(1), core::FormatInputFunction(116));
    EXPECT_EQ(page->Ent_OREGON->Items()->Strings(3), core::FormatInputFunction(44));
}

TEST_F(InputsPage, AssignmentsAndRefusals)
{
    page = Open<TForm_Inst_Entrees>(kInputsPage);
    ClickLine(page->Ent_TOR, 0);
    Assign(74); // the scenario 1 contact
    EXPECT_EQ(Diff(), (ImageDiff{{2705, 0, 65}}));
    EXPECT_EQ(page->Ent_TOR->Items()->Strings(0), core::FormatInputFunction(74));
    EXPECT_FALSE(Offered(74));
    EXPECT_EQ(page->Ent_TOR->ItemIndex(), -1) << "the line is forgotten";

    // Refused: a scenario contact on an analog input, a zone probe on channel 9.
    for (auto [list, line, code] : {std::tuple{page->Ent_anal, 0, 75}, {page->Ent_OREGON, 8, 65}}) {
        // The snapshot is retaken for each attempt, so each diff covers only one refusal.
        snapshot.Take();
        // The answer is queued before the click so that the message box returns at once.
        boxes.Answer(IDOK);
        ClickLine(list, line);
        Assign(code);
        ASSERT_FALSE(boxes.Asked().empty());
        EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), kInputRefusal);
        EXPECT_EQ(boxes.Last().Caption, "Veltrix");
        EXPECT_EQ(Diff(), ImageDiff{});
    }
    // Channel 8 takes it: code - 32, no record.
    snapshot.Take();
    ClickLine(page->Ent_OREGON, 7);
    Assign(65);
    // Channel 8 is row 7, at offset 6849 + 7; it holds 65 - 32 = 33.
    EXPECT_EQ(Diff(), (ImageDiff{{6849 + 7, 0, 33}}));
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallInputs), ImageDiff{});
}

TEST_F(InputsPage, ReplacingAFunctionGivesTheOldOneBack)
{
    page = Open<TForm_Inst_Entrees>(kInputsPage);
    ClickLine(page->Ent_anal, 0);
    Assign(7);
    ClickLine(page->Ent_anal, 0);
    Assign(8);
    EXPECT_EQ(Diff(), (ImageDiff{{1944 + 8 * 7, 0, 0xB0}, {2697, 0, 8}}));
    // Replacing 7 by 8 puts 7 back in the list of unassigned functions.
    EXPECT_TRUE(Offered(7));
}

TEST_F(InputsPage, LoopsBoundOverEibAreNotOffered)
{
    // The values are written as a base plus 2 and a base plus 9; the codes withheld are 3 and 10,
    // one above each.
    core::ConfigurationImage[10715] = 122 + 2;
    core::ConfigurationImage[10716] = 154 + 9;
    page = Open<TForm_Inst_Entrees>(kInputsPage);
    EXPECT_FALSE(Offered(3));
    EXPECT_FALSE(Offered(10));
    EXPECT_TRUE(Offered(4));
}

TEST_F(InputsPage, Removals)
{
    core::SetAnalogInputCode(2, 12);
    core::LoopRecord(12).Bytes()[0] = 0xB3;
    core::ConfigurationImage[34] = 0x0F;
    page = Open<TForm_Inst_Entrees>(kInputsPage);
    // Removing from an empty line writes nothing.
    ClickLine(page->Ent_anal, 0); // empty
    Click(page->BitBtn1);
    EXPECT_EQ(Diff(), ImageDiff{});
    ClickLine(page->Ent_anal, 1);
    Click(page->BitBtn1);
    // Removal clears loop 12's 0xB0 bits (0xB3 becomes 0x03) and sets analog input 2 at 2698 from
    // 12 to 0.
    EXPECT_EQ(Diff(), (ImageDiff{{1944 + 88, 0xB3, 0x03}, {2698, 12, 0}}));
    EXPECT_EQ(page->Ent_anal->ItemIndex(), 1) << "the line stays chosen";

    // All of them: No changes nothing; Yes clears the tables and byte 34.
    snapshot.Take();
    // With No, nothing may change.
    boxes.Answer(IDNO);
    Click(page->RAZ_toutes_fonctions);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text),
              "Etes vous sûr de vouloir annuler toutes les fonctions des entrées physiques ?");
    EXPECT_EQ(Diff(), ImageDiff{});
    boxes.Answer(IDYES);
    Click(page->RAZ_toutes_fonctions);
    ImageDiff d = Diff();
    // The full diff lists every cleared table byte, so only byte 34 is checked here.
    EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](const auto& c) { return c.offset == 34 && c.after == 0; }));
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallInputs), ImageDiff{});
}

TEST_F(InputsPage, TheWeatherSensorDialogAndTheJumps)
{
    testkit::VirtualClock clock;
    page = Open<TForm_Inst_Entrees>(kInputsPage);
    EXPECT_FALSE(page->EIB_1->Enabled());
    // The queued step runs while the dialog opened by the click is modal. It checks the dialog and
    // closes it with mrOk; Pending of 0 then shows that the dialog did open.
    shelltest::ModalSteps steps;
    steps.Add([&] {
        ASSERT_NE(install::Form_info_Oregon, nullptr);
        EXPECT_EQ(install::Form_info_Oregon->Owner(), page);
        EXPECT_EQ(install::Form_info_Oregon->Caption(), "Informations sur les produits Oregon");
        for (const char* model : install::TForm_info_Oregon::Models) {
            auto* image =
                dynamic_cast<TImage*>(install::Form_info_Oregon->FindComponent(std::string("Image_") + model));
            ASSERT_NE(image, nullptr) << model;
            EXPECT_EQ(image->Picture()->Bitmap()->Width(), 78) << "each model shows its picture: " << model;
        }
        install::Form_info_Oregon->SetModalResult(mrOk);
    });
    Click(page->Info_Oregon);
    EXPECT_EQ(steps.Pending(), 0u);

    MoveTo(page->Ent_KESTO);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Fonction des 16 voies détecteurs radio (Entrées Automatismes/Techniques) ");
    MoveTo(page->Select_fonct_ent);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Liste des fonctions d'entrée non affectées");

    // Tab 7 is hidden, so the X10 shortcut leaves the inputs page active.
    main->PageControl2->Pages(7)->SetTabVisible(false);
    Click(page->Rac_X10);
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), kInputsPage);
    Click(page->Label2);
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), 15);
}

class OutputsPage : public testkit::PageRig {
protected:
    void ClickLine(TListBox* list, int line) { Click(list, 10, line * 13 + 6); }
    // Assumes the output function list holds code c at row c - 1, in code order.
    void Assign(int code)
    {
        page->Select_fonct_sort->SetTopIndex(code - 1);
        DoubleClick(page->Select_fonct_sort, 10, (code - 1 - page->Select_fonct_sort->TopIndex()) * 13 + 6);
    }
    TForm_Inst_Sorties* page = nullptr;
};

TEST_F(OutputsPage, AssignmentsRefusalsAndRemovals)
{
    page = Open<TForm_Inst_Sorties>(kOutputsPage);
    ASSERT_NE(page, nullptr);
    // One row per function code from 1 to 161.
    EXPECT_EQ(page->Select_fonct_sort->Items()->Count(), 161);
    ClickLine(page->Sortie_directe, 2);
    Assign(155);
    // Direct output 3 is at 2715 + 2.
    EXPECT_EQ(Diff(), (ImageDiff{{2715 + 2, 0, 155}}));
    EXPECT_EQ(page->Sortie_directe->Items()->Strings(2), core::FormatOutputFunction(155));

    struct Refusal {
        TListBox* list;
        int line, code;
        const char* text;
        const char* caption;
    };
    // The text and the caption differ between refusals, so both are compared for each.
    const Refusal refusals[] = {
        {page->mrxLists[1], 1, 155, "Cette fonction de sortie n'est affectable qu'aux sorties directes",
         "Sorbel Control"},
        {page->Sortie_directe, 0, 160,
         "Cette fonction de sortie n'est affectable qu'aux sorties directes des unités déportées", "Veltrix"},
        {page->mrxLists[0], 0, 161,
         "Cette fonction de sortie n'est affectable qu'aux sorties directes des unités déportées", "Veltrix"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.code);
        snapshot.Take();
        boxes.Answer(IDOK);
        ClickLine(r.list, r.line);
        Assign(r.code);
        EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), r.text);
        EXPECT_EQ(AnsiToUtf8(boxes.Last().Caption), r.caption);
        EXPECT_EQ(Diff(), ImageDiff{});
    }
    // The same function on several outputs; one removed.
    snapshot.Take();
    // Function 1 goes on two outputs, and the first one is then removed. Only 2723 + 24 remains in
    // the diff, because the other output's byte is back to 0.
    ClickLine(page->mrxLists[7], 3);
    Assign(1);
    ClickLine(page->mrxLists[6], 0);
    Assign(1);
    ClickLine(page->mrxLists[7], 3);
    Click(page->BitBtn1);
    EXPECT_EQ(Diff(), (ImageDiff{{2723 + 24, 0, 1}}));

    // All removed: byte 2755 beside the table stays.
    core::ConfigurationImage[2755] = 0x5A;
    boxes.Answer(IDYES);
    Click(page->VWKButton2);
    EXPECT_EQ(core::ConfigurationImage[2755], 0x5A);
    // Direct output 3, which was set to 155 earlier, is cleared.
    EXPECT_EQ(core::ConfigurationImage[2717], 0);
    snapshot.Take();
    Click(page->MRX_secteur);
    // MRX_secteur clears the lowest bit of 6042.
    EXPECT_EQ(Diff(), (ImageDiff{{6042, 0xFF, 0xFE}}));
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallInputs), ImageDiff{});
}

} // namespace
