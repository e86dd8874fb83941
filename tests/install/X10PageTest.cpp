// The X10 page acted on as a user does, against the whole image: implicit
// commands and bank house codes, custom commands by object class, mode,
// state, order and level, input addresses and maps, the radio repeat, and
// the assignment list with its searched address.
#include "core/install/FunctionLabels.h"
#include "core/install/X10Region.h"
#include "core/session/ShellState.h"
#include "install/Inst_X10.h"
#include "testkit/forms/PageRig.h"

#include <cstring>

using install::TForm_Inst_X10;
using testkit::ImageDiff;
using namespace platform;

namespace {

constexpr int kX10Page = 7;
// 2601 + 2 * 3 = 2607, the byte command 3 (list entry 2) writes first. The edits also check
// kCommand3 + 1 for order and level, and kCommand3 + 2 for the module address.
constexpr std::size_t kCommand3 = 2601 + 2 * 3;

class X10Page : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::ScrollTo;
    TForm_Inst_X10* page = nullptr;

protected:
    // Stores the page pointer that every test reads afterwards, so each test calls it before
    // touching page members.
    TForm_Inst_X10* OpenPage()
    {
        page = Open<TForm_Inst_X10>(kX10Page);
        EXPECT_NE(page, nullptr);
        return page;
    }
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallProbes); }
};

TEST_F(X10Page, ViewingEveryCommandAndInputAndClickingEveryPanelChangesNothing)
{
    for (int fixture = 0; fixture < 3; ++fixture) {
        SCOPED_TRACE(fixture);
        ResetImage();
        if (fixture > 0)
            std::memset(core::ConfigurationImage + 2512, fixture == 1 ? 0xFF : 0xA5, 2696 - 2512 + 1);
        if (fixture == 2)
            for (int k = 1; k <= 32; ++k) { // every object class, mode, state and order
                // Each of the 32 custom commands gets different first and second bytes. k = 3
                // gives 12 + 0x80 = 0x8C and 24; k = 32 gives 128, and 256 truncated to 0.
                core::X10CustomCommand(k).Bytes()[0] = std::uint8_t(k * 4 + (k % 2) * 0x80);
                core::X10CustomCommand(k).Bytes()[1] = std::uint8_t(k * 8);
            }
        OpenPage();
        // Clicking every bank panel, both search panels and each command's and input's address
        // panels only selects them; without a scroll nothing is written.
        for (TPanel* p : page->House_X10_aux)
            Click(p);
        Click(page->Code_House_Search);
        Click(page->Code_Unit_Search);
        for (int k = 0; k < 32; ++k) {
            Choose(page->Select_comm_X10, k);
            Click(page->Code_house);
            Click(page->Code_adresse);
        }
        for (int i = 0; i < 64; ++i) {
            Choose(page->Select_entrees_X10, i);
            Click(page->Code_house_ent);
            Click(page->Code_adresse_ent);
        }
        // Hovering the groups and an output panel only changes bevels and the info line.
        for (TControl* c :
             std::initializer_list<TControl*>{page->Commande, page->Entree, page->Liste, page->X10_aux[19]})
            MoveTo(c);
        MoveTo(page, 2, 2);
        EXPECT_EQ(Diff(), ImageDiff{});
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(X10Page, AFreshImageShowsEveryAddressAsTheSearchedOne)
{
    OpenPage();
    // On a fresh image every command and input address reads M-13, the searched address, so every
    // label is red (0x0000FF).
    EXPECT_EQ(page->Code_House_Search->Caption(), "M");
    EXPECT_EQ(page->Code_Unit_Search->Caption(), "13");
    for (const auto* labels : {&page->Scenario, &page->Auto_Tech, &page->CommandeLabel})
        for (std::size_t i = 0; i < 32; ++i) {
            EXPECT_EQ((*labels)[i]->Caption(), std::to_string(i + 1) + " : M-13");
            EXPECT_EQ((*labels)[i]->Font()->Color(), TColor(0x0000FF));
        }
    EXPECT_EQ(page->Select_comm_X10->Items()->Strings(0), "Commande 1 : Libre");
    // 114 entries, 0 to 113: later tests use 82 as scenario 1 and 113 as scenario 32.
    EXPECT_EQ(page->Select_sorties_X10->Items()->Count(), 114);
    // Entries 0 to 31 are scenario inputs; entry 32 is the first technical input and 63 the last.
    EXPECT_EQ(AnsiToUtf8(page->Select_entrees_X10->Items()->Strings(32)), "Entrée Automatisme/Technique 1 : ");
    EXPECT_TRUE(page->TM13->Checked());
    // The address bars stay disabled until an address panel is clicked.
    EXPECT_FALSE(page->Adressage->Enabled());
    EXPECT_FALSE(page->Adressage_Ent->Enabled());
    EXPECT_STREQ(core::HelpTopicId, "ID_HLP_INST_X10");
}

class X10Edits : public X10Page {
protected:
    using Edit = testkit::PageEdit<TForm_Inst_X10, X10Page>;
    void Check(const std::vector<Edit>& edits) { RunEdits(*this, kX10Page, edits, core::ImageOwner::InstallProbes); }
};

TEST_F(X10Edits, ImplicitCommandsInputsAndTheRadioRepeat)
{
    using P = TForm_Inst_X10*;
    using R = X10Page&;
    // The byte at 6040 is read before the edits, so the radio-repeat edit expects that value with
    // only 0x40 added.
    const std::uint8_t option = core::ConfigurationImage[6040];
    Check({
        {"outputs 1 and 48",
         [](P p, R r) {
             // Each click toggles its output's bit. Output 1 raises 0x80 at 2595; output 48 clears
             // 0x01 at 2600, which starts at 0xFF.
             r.Click(p->X10_aux[0]);
             r.Click(p->X10_aux[47]);
         },
         {{2595, 0x00, 0x80}, {2600, 0xFF, 0xFE}}},
        {"bank 2 from house B to P",
         [](P p, R r) {
             r.Click(p->House_X10_aux[1]);
             // Bank 2's house goes to P with the bar at 16, and the byte at 2593 moves from 14 to
             // 12.
             r.ScrollTo(p->Reglage_X10_Aux, 16);
         },
         {{2593, 14, 12}}},
        {"scenario input 5 by powerline and radio",
         [](P p, R r) {
             r.Choose(p->Select_entrees_X10, 4);
             // Input 5's bit, 0x10, is set in 2515 for powerline and in 2523 for radio.
             r.Click(p->Valid_X10_ent);
             r.Click(p->Valid_X10_ent_rad);
         },
         {{2515, 0x00, 0x10}, {2523, 0x00, 0x10}}},
        {"technical input 32 by radio, at P-1",
         [](P p, R r) {
             // Entry 63 is technical input 32. Its radio bit is 0x80 at 2524, and house P with
             // unit 1 gives 0xC6 at 2528 + 63.
             r.Choose(p->Select_entrees_X10, 63);
             r.Click(p->Valid_X10_ent_rad);
             r.Click(p->Code_house_ent);
             r.ScrollTo(p->Reglage_X10_ent, 16);
             r.Click(p->Code_adresse_ent);
             r.ScrollTo(p->Reglage_X10_ent, 1);
         },
         {{2524, 0x00, 0x80}, {2528 + 63, 0x00, 0xC6}}},
        {"radio commands not repeated",
         [](P p, R r) { r.Click(p->TM13); },
         {{6040, option, std::uint8_t(option | 0x40)}}},
    });
}

TEST_F(X10Edits, CustomCommands)
{
    using P = TForm_Inst_X10*;
    using R = X10Page&;
    Check({
        {"sent by hand",
         [](P p, R r) {
             // Choosing output 60 and then entry 0 leaves the command byte at 0x80.
             r.Choose(p->Select_comm_X10, 2);
             r.Choose(p->Select_sorties_X10, 60);
             r.Choose(p->Select_sorties_X10, 0);
         },
         {{kCommand3, 0x00, 0x80}}},
        {"an output function up to 51 in the implicit mode",
         [](P p, R r) {
             r.Choose(p->Select_comm_X10, 2);
             // Implicit mode sets bit 7 on the function number: 0x80 | 51 = 0xB3, with the second
             // byte untouched.
             r.Choose(p->Select_sorties_X10, 51);
         },
         {{kCommand3, 0x00, 0x80 | 51}}},
        {"from 52 on, order ON with level 0",
         [](P p, R r) {
             r.Choose(p->Select_comm_X10, 2);
             // From 52 on, the second byte gets order 1 in its top three bits and level 0: 1 << 5
             // = 0x20.
             r.Choose(p->Select_sorties_X10, 52);
         },
         {{kCommand3, 0x00, 0x80 | 52}, {kCommand3 + 1, 0x00, 0x20}}},
        {"personalised, on the OFF state, dim to 7 only",
         [](P p, R r) {
             r.Choose(p->Select_comm_X10, 2);
             r.Choose(p->Select_sorties_X10, 10);
             // Personalised mode stores the function number without bit 7, here 10. The second
             // byte (7 << 5) | 7 = 0xE7 holds order 7, dim only, and level 7.
             r.Click(p->Mode_perso);
             r.Click(p->Etat_OFF);
             r.Click(p->OffOrders[7]);
             r.ScrollTo(p->Reglage_varia_OFF, 7);
         },
         {{kCommand3, 0x00, 10}, {kCommand3 + 1, 0x00, 0xE7}}},
        {"personalised, then implicit again",
         [](P p, R r) {
             r.Choose(p->Select_comm_X10, 2);
             r.Choose(p->Select_sorties_X10, 10);
             r.Click(p->Mode_perso);
             r.Click(p->OnOrders[5]);
             // Implicit mode restores bit 7, and the ON order picked in personalised mode leaves
             // the second byte at 0.
             r.Click(p->Mode_implicite);
         },
         {{kCommand3, 0x00, 0x80 | 10}}},
        {"scenario 32 with All Units OFF then dim to 15",
         [](P p, R r) {
             r.Choose(p->Select_comm_X10, 2);
             // 113 is scenario 32; order 4 with level 15 gives (4 << 5) | 15 = 0x8F.
             r.Choose(p->Select_sorties_X10, 113);
             r.Click(p->OnOrders[4]);
             r.ScrollTo(p->Reglage_varia_ON, 15);
         },
         {{kCommand3, 0x00, 0x80 | 113}, {kCommand3 + 1, 0x00, 0x8F}}},
        {"module at A-16",
         [](P p, R r) {
             r.Choose(p->Select_comm_X10, 2);
             r.Click(p->Code_house);
             r.ScrollTo(p->Reglage_X10, 1);
             r.Click(p->Code_adresse);
             // House A and unit 16 give 0x6C in the third byte, the code the input test shows as
             // A-16.
             r.ScrollTo(p->Reglage_X10, 16);
         },
         {{kCommand3 + 2, 0x00, 0x6C}}},
    });
}

TEST_F(X10Page, HowACommandShowsByObjectModeAndState)
{
    core::X10CustomCommand(1).Bytes()[0] = 0;             // by hand
    core::X10CustomCommand(2).Bytes()[0] = 0x80 | 20;     // output, implicit
    core::X10CustomCommand(3).Bytes()[0] = 20;            // output, personalised on OFF
    core::X10CustomCommand(3).Bytes()[1] = (3 << 5) | 7;  // OFF then dim to 7
    core::X10CustomCommand(4).Bytes()[0] = 0x80 | 82;     // scenario 1
    core::X10CustomCommand(4).Bytes()[1] = (7 << 5) | 15; // dim only to 15
    std::memcpy(core::ConfigurationImage + 9205, "Soir", 5);
    OpenPage();
    // Command 4's list text is built from the object label of function 82.
    EXPECT_EQ(AnsiToUtf8(page->Select_comm_X10->Items()->Strings(3)),
              "Commande 4 : " + AnsiToUtf8(core::X10ObjectLabel(82)));
    EXPECT_EQ(core::ScenarioNamingMode, 0);

    // A command sent by hand hides the mode group and shows the ON orders.
    Choose(page->Select_comm_X10, 0);
    EXPECT_FALSE(page->Mode->Visible());
    EXPECT_TRUE(page->OnOrders[1]->Visible());
    EXPECT_EQ(AnsiToUtf8(page->X10_ON->Caption()), " Commande X10 envoyée manuellement du PC ");

    // Implicit mode hides the order buttons and disables the ON group.
    Choose(page->Select_comm_X10, 1);
    EXPECT_TRUE(page->Mode->Visible());
    EXPECT_TRUE(page->Mode_implicite->Checked());
    EXPECT_FALSE(page->OnOrders[1]->Visible());
    EXPECT_FALSE(page->X10_ON->Enabled());
    EXPECT_EQ(AnsiToUtf8(page->X10_ON->Caption()), " Commande X10 sur l'état ON de la sortie ");

    // Command 3's first byte lacks bit 7, so it opens personalised, on OFF, with order 3 enabled
    // only on the OFF side.
    Choose(page->Select_comm_X10, 2);
    EXPECT_TRUE(page->Mode_perso->Checked());
    EXPECT_TRUE(page->Etat_OFF->Checked());
    EXPECT_TRUE(page->OffOrders[3]->Checked());
    EXPECT_TRUE(page->OffOrders[3]->Enabled());
    EXPECT_FALSE(page->OnOrders[3]->Enabled());
    // Level 7 reads 46%, as 7 * 100 / 15 = 46.67 shown as 46; level 15 reads 100%.
    EXPECT_EQ(page->Niveau_OFF->Caption(), "46%");
    EXPECT_EQ(page->Reglage_varia_OFF->Position(), 7);

    // A scenario command hides the state group and shows its order 7 at level 15 as 100%.
    Choose(page->Select_comm_X10, 3);
    EXPECT_FALSE(page->Etat->Visible());
    EXPECT_TRUE(page->OnOrders[7]->Checked());
    EXPECT_EQ(page->Niveau_ON->Caption(), "100%");
    EXPECT_EQ(AnsiToUtf8(page->X10_ON->Caption()), " Commande X10 sur traitement du scénario ");
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(X10Page, TheSearchedAddressIsRed)
{
    // Both inputs at 0x6C read A-16, so before the search they are black while the labels at M-13
    // are red.
    core::X10InputAddress(0) = 0x6C;  // scenario input 1 at A-16
    core::X10InputAddress(33) = 0x6C; // technical input 2
    OpenPage();
    EXPECT_EQ(page->Scenario[0]->Caption(), "1 : A-16");
    EXPECT_EQ(page->Scenario[0]->Font()->Color(), clBlack);
    EXPECT_EQ(page->Scenario[1]->Font()->Color(), TColor(0x0000FF));
    // The search bar serves the search panel last clicked. House goes to A at 1, then the unit
    // panel sets the bar to its own 13 before 16 is set.
    Click(page->Code_House_Search);
    ScrollTo(page->Search_ScrollBar, 1);
    Click(page->Code_Unit_Search);
    EXPECT_EQ(page->Search_ScrollBar->Position(), 13);
    ScrollTo(page->Search_ScrollBar, 16);
    EXPECT_EQ(page->Code_House_Search->Caption(), "A");
    EXPECT_EQ(page->Code_Unit_Search->Caption(), "16");
    // The panel in use is lime and the other white. The labels at A-16 turn red, and those at M-13
    // black.
    EXPECT_EQ(page->Code_Unit_Search->Color(), TColor(0x00FF00));
    EXPECT_EQ(page->Code_House_Search->Color(), clWhite);
    EXPECT_EQ(page->Scenario[0]->Font()->Color(), TColor(0x0000FF));
    EXPECT_EQ(page->Auto_Tech[1]->Font()->Color(), TColor(0x0000FF));
    EXPECT_EQ(page->Scenario[1]->Font()->Color(), clBlack);
    // Searching writes nothing to the image.
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(X10Page, ABarEditsOnlyThePanelOfItsOwnGroup)
{
    OpenPage();
    Choose(page->Select_comm_X10, 0);
    // After the command's house panel is clicked the bar serves that panel, so scrolling the
    // search bar leaves the searched house at 0 and the image unchanged.
    Click(page->Code_House_Search); // the search bar comes into use
    Click(page->Code_house);        // then the command's address
    ScrollTo(page->Search_ScrollBar, 1);
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(page->SearchedHouse(), 0);
}

TEST_F(X10Page, HoverTextsAndHighlights)
{
    // 0xFE in bank 2's house byte still reads B, on its panel and in the hover text.
    core::X10BankHouseByte(2) = 0xFE; // B, under reserved bits a file may bring
    // Output 20's name goes in the 20th 13-byte record after 6865 + 832, and the hover text shows
    // it in brackets.
    std::memcpy(core::ConfigurationImage + 6865 + 832 + 13 * 19, "Lampe", 6);
    OpenPage();
    MoveTo(page->X10_aux[19]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Universelle 20 [Lampe] -> commande X10 à l'adresse B 4");
    EXPECT_EQ(page->House_X10_aux[1]->Caption(), "B");
    // Hovering a group lowers only its bevel; moving onto the form flattens it and empties the
    // info line.
    MoveTo(page->Liste);
    EXPECT_EQ(page->Liste->BevelInner(), bvLowered);
    EXPECT_EQ(page->Commande->BevelInner(), bvNone);
    MoveTo(page, 2, 2);
    EXPECT_EQ(InfoLine(), "");
    EXPECT_EQ(page->Liste->BevelInner(), bvNone);
}

TEST_F(X10Page, OpensOnlyWhenTheRightsShowItsTab)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // With rights refused, no X10 form is returned and the tab stays on 13.
        TForm* shown = ChooseInstallationUnderRights(kX10Page, allowed, 13);
        EXPECT_EQ(dynamic_cast<TForm_Inst_X10*>(shown) != nullptr, allowed);
        EXPECT_EQ(main->PageControl2->ActivePageIndex(), allowed ? kX10Page : 13);
    }
}

} // namespace
