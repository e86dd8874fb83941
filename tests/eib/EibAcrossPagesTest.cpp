// The EIB/KNX page's bindings as the other pages see them, its jumps from
// the inputs and outputs tabs under the rights, and a configuration made
// here saved, opened again and shown.
#include "core/files/ConfigurationFile.h"
#include "core/image/EibRegion.h"
#include "core/install/TechInputLocation.h"
#include "install/Inst_Aut_Tech.h"
#include "install/Inst_Entrees.h"
#include "install/Inst_Sondes.h"
#include "install/Inst_Sorties.h"
#include "tests/eib/EibPage.h"

#include <algorithm>

using eib::TForm_Inst_EIB;
using testkit::ImageDiff;
using namespace platform;

namespace {

using eibtest::EibPage;

// Drives the EIB/KNX page together with the inputs, outputs, technical-inputs and probes tabs of
// the same main form, each helper acting on whatever form the main window shows as its active MDI
// child.
class EibAcrossPages : public EibPage {
protected:
    // Binds EIB input n (list index n - 1) to the function whose text starts with `function`, with
    // data type typeIndex when one is given, at group address 1/1/n; the page is opened first, so
    // a test can call it while any tab is showing.
    void Bind(int n, const char* function, int typeIndex = -1)
    {
        OpenPage();
        Choose(page->liste_num_entree, n - 1);
        ChooseText(page->Liste_Fonctions_Entrees, function);
        if (typeIndex >= 0)
            Choose(page->type_data_entree, typeIndex);
        TypeAddress(page->E_addr_gr, 1, 1, std::uint8_t(n));
    }
    // Switches the main form to tab `tab` and returns its active child as F, or null when that tab
    // shows another form; callers assert the result before using it.
    template <class F>
    F* Show(int tab)
    {
        SelectPage(tab);
        return dynamic_cast<F*>(main->ActiveMDIChild());
    }
    // True when the inputs tab lists `code` among its function codes; a bound loop shows up as the
    // absence of its code.
    static bool Offered(const install::TForm_Inst_Entrees* p, int code)
    {
        const auto& c = p->FunctionCodes();
        return std::find(c.begin(), c.end(), code) != c.end();
    }
};

TEST_F(EibAcrossPages, ATechnicalInputBoundAsATemperatureShowsSoOnItsTab)
{
    // Type index 5 is the one read back as "16 bits (°C) -> température (°C)" in the save-and-open
    // test below.
    Bind(1, "Entrée Automat./Tech. 5 ", 5);
    auto* tech = Show<install::TForm_Inst_Aut_Tech>(5);
    ASSERT_NE(tech, nullptr);
    // Index 4 is the fifth technical input, the one bound above.
    Choose(tech->Select_ent_tech, 4);
    EXPECT_EQ(tech->Place().Kind(), core::TechInputLocationKind::EibTemperature);
    EXPECT_EQ(Utf8(tech->Type_module->Caption()), "Entrée EIB");
}

TEST_F(EibAcrossPages, ABoundLoopLeavesTheInputsListsAndComesBackWhenFreed)
{
    Bind(1, "Boucle surv. 'Al' 7 ");
    auto* inputs = Show<install::TForm_Inst_Entrees>(1);
    ASSERT_NE(inputs, nullptr);
    // Loop 7 is gone from the list while its neighbour 8 stays, so only the bound code is
    // withdrawn.
    EXPECT_FALSE(Offered(inputs, 7));
    EXPECT_TRUE(Offered(inputs, 8));
    // Show left the inputs form active, so `page` is fetched again before the EIB controls are
    // used.
    page = Show<TForm_Inst_EIB>(eibtest::kEibPage);
    ASSERT_NE(page, nullptr);
    Choose(page->liste_num_entree, 0);
    // The answer is queued before the click because deleting asks for confirmation in a message
    // box.
    boxes.Answer(IDYES);
    Click(page->btn_del_entree);
    inputs = Show<install::TForm_Inst_Entrees>(1);
    EXPECT_TRUE(Offered(inputs, 7));
    // Offset 1944 + 8 * 6 is the seventh 8-byte loop record in the layout Foreign() allows for,
    // the record of loop 7.
    EXPECT_EQ(core::ConfigurationImage[1944 + 8 * 6], 0x00) << "the loop's used bit released";
}

TEST_F(EibAcrossPages, ABoundProbeShowsOnTheProbesTab)
{
    Bind(3, "Sonde chauff/climat Z3 ");
    auto* probes = Show<install::TForm_Inst_Sondes>(8);
    ASSERT_NE(probes, nullptr);
    // Index 2 is the third probe, the one Bind(3, ...) targeted.
    Choose(probes->Select_ent_sonde, 2);
    EXPECT_EQ(Utf8(probes->Type_module->Caption()), "Entrée EIB");
}

TEST_F(EibAcrossPages, TheInputsAndOutputsTabsOpenThisPageOnlyWhenAllowed)
{
    // The EIB tab's visibility stands for the right; each pass sets it, then clicks the jump
    // labels on the inputs and outputs tabs.
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        main->PageControl2->Pages(eibtest::kEibPage)->SetTabVisible(allowed);
        auto* inputs = Show<install::TForm_Inst_Entrees>(1);
        ASSERT_NE(inputs, nullptr);
        Click(inputs->Label2);
        // The click either brings the EIB page forward or leaves the inputs form active.
        EXPECT_EQ(dynamic_cast<TForm_Inst_EIB*>(main->ActiveMDIChild()) != nullptr, allowed);
        auto* outputs = Show<install::TForm_Inst_Sorties>(2);
        ASSERT_NE(outputs, nullptr);
        Click(outputs->Label4);
        EXPECT_EQ(dynamic_cast<TForm_Inst_EIB*>(main->ActiveMDIChild()) != nullptr, allowed);
    }
}

// A user binds 1/1/20 to technical input 5 as a temperature and output
// variable 1 to universal output 5 with 8-bit values 200 and 10, saves,
// opens the file again after a new configuration and sees both.
TEST_F(EibAcrossPages, BindingsSavedOpenedAgainAndShown)
{
    OpenPage();
    Choose(page->liste_num_entree, 0);
    ChooseText(page->Liste_Fonctions_Entrees, "Entrée Automat./Tech. 5 ");
    Choose(page->type_data_entree, 5);
    TypeAddress(page->E_addr_gr, 1, 1, 20);
    Choose(page->liste_nom_sorties, 0);
    ChooseText(page->liste_fonctions_sorties, "Sortie Universelle N°5 ");
    TypeAddress(page->S_addr_gr, 1, 1, 21);
    // The ON and OFF edges are both set to 8-bit values, 200 and 10, checked again after opening.
    Click(page->onEdge.bits8);
    TypeInto(page->onEdge.value, "200");
    Click(page->offEdge.bits8);
    TypeInto(page->offEdge.value, "10");

    const std::string file = dir.File("eib.zrk");
    // The file name is queued for the file dialog that Save As shows.
    boxes.ChooseFile(Utf8ToAnsi(file));
    main->Enregistrersous1Click(nullptr);
    // Any question that follows is answered with its default without being shown.
    boxes.AnswerDefaultsQuietly();
    main->FileNewBtnClick(nullptr);
    // Byte 10715 is the first of the per-input code bytes OddImage fills; the new configuration
    // clears it to 0, and 94 after opening shows the file carried input 1's binding.
    ASSERT_EQ(core::ConfigurationImage[10715], 0);
    boxes.ChooseFile(Utf8ToAnsi(file));
    main->FileOpenBtnClick(nullptr);
    ASSERT_EQ(core::ConfigurationImage[10715], 94);

    // The page is opened anew so its controls are filled from the loaded image.
    OpenPage();
    ASSERT_NE(page, nullptr);
    Choose(page->liste_num_entree, 0);
    EXPECT_EQ(Utf8(page->Liste_Fonctions_Entrees->Text()), "Entrée Automat./Tech. 5 []");
    EXPECT_EQ(Utf8(page->type_data_entree->Text()), "16 bits (°C) -> température (°C)");
    EXPECT_EQ(page->E_addr_gr.Field(0)->GetText() + "/" + page->E_addr_gr.Field(1)->GetText() + "/" +
                  page->E_addr_gr.Field(2)->GetText(),
              "1/1/20");
    Choose(page->liste_nom_sorties, 0);
    // The output line joins number, address and function in one string.
    EXPECT_EQ(Utf8(page->liste_nom_sorties->Text()), "Sortie EIB n° 1 : 1/1/21 : Sortie Universelle N°5 :[]");
    EXPECT_TRUE(page->Chk_Implicite->Checked());
    EXPECT_TRUE(page->onEdge.bits8->Checked());
    EXPECT_TRUE(page->offEdge.bits8->Checked());
    EXPECT_EQ(page->onEdge.value->GetText(), "200");
    EXPECT_EQ(page->offEdge.value->GetText(), "10");
    // Reading the reloaded page back writes nothing to the image.
    EXPECT_EQ(Diff(), ImageDiff{});
}

} // namespace
