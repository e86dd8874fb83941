// The EIB/KNX page rendered for people to look at: a new configuration, a
// bound technical input, a 16-bit temperature command and a text variable;
// then its four help dialogs.
#include "eib/Info_EIB.h"
#include "tests/eib/EibPage.h"

namespace {

class EibGallery : public eibtest::EibPage {};

TEST_F(EibGallery, Page)
{
    OpenPage();
    ASSERT_NE(page, nullptr);
    Render("eib_new.png");

    Choose(page->liste_num_entree, 0);
    ChooseText(page->Liste_Fonctions_Entrees, "Entrée Automat./Tech. 5 ");
    Choose(page->type_data_entree, 5);
    TypeAddress(page->E_addr_gr, 1, 1, 20);
    Render("eib_input_bound.png");

    Choose(page->liste_nom_sorties, 1);
    ChooseText(page->liste_fonctions_sorties, "Sortie Chauffage Z1 ");
    TypeAddress(page->S_addr_gr, 2, 0, 5);
    Click(page->Chk_personalise_ON);
    Click(page->onEdge.bits16);
    Choose(page->onEdge.unit, 1);
    TypeInto(page->onEdge.value, "7000");
    Render("eib_temperature.png");

    Choose(page->liste_nom_sorties, 96);
    ChooseText(page->liste_fonctions_sorties, "Mode Hiver");
    TypeAddress(page->S_addr_gr, 3, 1, 1);
    TypeInto(page->Edit_Chaine, "Mode hiver ON");
    Render("eib_text.png");
}

TEST_F(EibGallery, HelpDialogs)
{
    RenderDialog(platform::NewForm<eib::TForm_Info_EIB>(main), "eib_info_network.png");
    RenderDialog(platform::NewForm<eib::TForm_Info_IV>(main), "eib_info_states.png");
    RenderDialog(platform::NewForm<eib::TForm_Info_EmE>(main), "eib_info_emission.png");
    RenderDialog(platform::NewForm<eib::TForm_Info_RE>(main), "eib_info_returns.png");
}

} // namespace
