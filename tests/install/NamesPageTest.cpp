// The naming page acted on as a user does: names stored in both readings of
// the record, the phone-app switch with what it clears, and the names copy
// refreshed when the page closes.
#include "core/image/NamesCopy.h"
#include "core/install/NameRecord.h"
#include "install/Inst_Noms.h"
#include "testkit/forms/PageRig.h"

#include <cstring>

using install::TForm_Inst_Noms;
using testkit::ImageDiff;
using namespace platform;

namespace {

constexpr int kNamesPage = 0;
// Indexes into nameLists and codeLists.
constexpr int kLoops = 0, kOutputs2 = 3, kGroups = 5;

class NamesPage : public testkit::PageRig {
protected:
    TForm_Inst_Noms* OpenPage()
    {
        page = Open<TForm_Inst_Noms>(kNamesPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // A click on line `index` of a list.
    void ClickItem(TListBox* list, int index) { Click(list, 10, index * 13 + 6); }
    // The edit emptied with the keyboard, the text typed, then Enter.
    void TypeName(const AnsiString& text, bool enter = true)
    {
        Click(page->Edit_nom);
        Key(VK_END);
        // One backspace per character after End empties the edit whatever it held.
        for (std::size_t i = page->Edit_nom->Text().size(); i > 0; --i)
            Key(VK_BACK, "\b");
        Type(text);
        if (enter)
            Key(VK_RETURN, "\r");
    }
    static std::uint8_t* Record(std::size_t offset) { return core::ConfigurationImage + offset; }

    TForm_Inst_Noms* page = nullptr;
};

TEST_F(NamesPage, ViewingInBothModesChangesNothing)
{
    for (bool phoneApp : {false, true}) {
        SCOPED_TRACE(phoneApp ? "phone-app mode" : "normal mode");
        ResetImage();
        if (phoneApp) {
            // Byte 43 set to 0x03 puts the page in phone-app mode with version 2.
            core::ConfigurationImage[43] = 0x03;
            // Fills 6865 to 8580 inclusive with 'x', so every name lacks a terminator; reading
            // them must neither overrun nor write back.
            std::memset(core::ConfigurationImage + 6865, 'x', 8580 - 6865 + 1); // no terminator anywhere
        }
        OpenPage();
        for (int l = 0; l < TForm_Inst_Noms::kLists; ++l) {
            ClickItem(page->nameLists[std::size_t(l)], 1);
            if (phoneApp)
                ClickItem(page->codeLists[std::size_t(l)], 0);
        }
        MoveTo(page, 2, 2);
        MoveTo(page->Saisie);
        EXPECT_EQ(Diff(), ImageDiff{});
        EXPECT_EQ(page->codeLists[0]->Visible(), phoneApp);
        // The name lists narrow to make room for the code lists.
        EXPECT_EQ(page->nameLists[0]->Width(), phoneApp ? 90 : 110);
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(NamesPage, StoringANameWritesItsRecordOnly)
{
    struct Case {
        int list;
        int item;
        std::size_t record;
    };
    // Names are 13-byte records, so item i of a list sits at its base + 13 * i: item 2 at +26,
    // item 7 at +91, item 3 at +39.
    const Case cases[] = {{kLoops, 2, 6865 + 26}, {kOutputs2, 0, 8009}, {kGroups, 7, 8425 + 91}, {6, 3, 8529 + 39}};
    OpenPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        snapshot.Take();
        ClickItem(page->nameLists[std::size_t(c.list)], c.item);
        EXPECT_EQ(page->Edit_nom->MaxLength(), 12);
        TypeName("Cuisine");
        ImageDiff expected;
        for (std::size_t i = 0; i < 7; ++i)
            expected.push_back({c.record + i, 0, std::uint8_t("Cuisine"[i])});
        EXPECT_EQ(Diff(), expected);
        EXPECT_EQ(page->nameLists[std::size_t(c.list)]->Items()->Strings(c.item), "Cuisine");
    }
    // A shorter name keeps the bytes behind its terminator.
    snapshot.Take();
    ClickItem(page->nameLists[kLoops], 2);
    // Without Enter the name is only stored by the OK button, which is clicked next.
    TypeName("Bar", false);
    Click(page->BitBtn1);
    EXPECT_EQ(Diff(),
              (ImageDiff{{6865 + 26, 'C', 'B'}, {6865 + 27, 'u', 'a'}, {6865 + 28, 'i', 'r'}, {6865 + 29, 's', 0}}));
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallInputs), ImageDiff{});
}

TEST_F(NamesPage, OkBeforeAnyChoiceChangesNothing)
{
    OpenPage();
    EXPECT_FALSE(page->Edit_nom->Enabled());
    Click(page->BitBtn1);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(NamesPage, PhoneAppNamesAndCodes)
{
    // A 12-character name plus its terminator fills the 13-byte record.
    std::memcpy(Record(6865), "Chambre parN", 13); // 12 characters
    core::ConfigurationImage[43] = 0x01;
    OpenPage();
    // In phone-app mode the record is read as a 9-character name and a 3-character code.
    EXPECT_EQ(page->nameLists[kLoops]->Items()->Strings(0), "Chambre p");
    EXPECT_EQ(page->codeLists[kLoops]->Items()->Strings(0), "arN");
    ClickItem(page->nameLists[kLoops], 0);
    EXPECT_EQ(page->Edit_nom->MaxLength(), 9);
    TypeName("Salle");
    // The name part is padded with spaces to 9 characters, and the code after it is kept.
    EXPECT_EQ(std::memcmp(Record(6865), "Salle    arN", 13), 0);
    DoubleClick(page->codeLists[kLoops], 10, 6); // chooses the code and takes the keyboard to the edit
    EXPECT_TRUE(page->Edit_nom->Focused());
    EXPECT_EQ(page->Edit_nom->MaxLength(), 3);
    TypeName("Z");
    // A short code is followed by zero bytes, unlike the name's spaces.
    EXPECT_EQ(std::memcmp(Record(6865), "Salle    Z\0\0", 13), 0);
    EXPECT_EQ(page->codeLists[kLoops]->Items()->Strings(0), "Z");
    EXPECT_EQ(NotOwned(core::ImageOwner::InstallInputs), ImageDiff{});
}

TEST_F(NamesPage, SwitchingTheModeRewritesNoName)
{
    std::memcpy(Record(6865), "Chambre parN", 13);
    core::ConfigurationImage[6137] = 0x20;
    OpenPage();
    Click(page->Yes_nimbra);
    // Turning the mode on sets byte 43 to 0x01 and adds 0x10 to byte 6137's 0x20.
    EXPECT_EQ(Diff(), (ImageDiff{{43, 0x00, 0x01}, {6137, 0x20, 0x30}}));
    EXPECT_TRUE(page->codeLists[kLoops]->Visible());
    EXPECT_TRUE(page->FindComponent("N17") && static_cast<TControl*>(page->FindComponent("N17"))->Visible());
    EXPECT_EQ(page->codeLists[kLoops]->Items()->Strings(0), "arN");

    // Off without version 2: the scenario names stay; bits 1-3 of 6137 set.
    snapshot.Take();
    Click(page->No_nimbra);
    // The 0x10 is cleared again and 0x0E added; the 12 characters are shown again as one name.
    EXPECT_EQ(Diff(), (ImageDiff{{43, 0x01, 0x00}, {6137, 0x30, 0x2E}}));
    EXPECT_EQ(page->nameLists[kLoops]->Items()->Strings(0), "Chambre parN");
}

TEST_F(NamesPage, SwitchingOffVersion2ClearsTheNamesOfScenarios33To48)
{
    core::ConfigurationImage[43] = 0x03;
    // Scenario 32 is also marked so that the diff proves it is left untouched.
    for (int s = 32; s <= 48; ++s)
        Record(9205 + 13 * (s - 1))[0] = 'S';
    OpenPage();
    Click(page->No_nimbra);
    ImageDiff expected{{43, 0x03, 0x00}};
    for (int s = 33; s <= 48; ++s)
        expected.push_back({std::size_t(9205 + 13 * (s - 1)), 'S', 0});
    ImageDiff d = Diff();
    // Byte 6137 is checked below through its mask rather than its exact value.
    std::erase_if(d, [](const auto& c) { return c.offset == 6137; });
    EXPECT_EQ(d, expected);
    // Bits 1-4 of 6137 end as 0x0E: bit 4 clear, bits 1-3 set.
    EXPECT_EQ(core::ConfigurationImage[6137] & 0x1E, 0x0E);
    // Only the page's own bits and the scenario names it is allowed to clear.
    ImageDiff foreign = NotOwned(core::ImageOwner::InstallInputs);
    for (const auto& c : foreign)
        EXPECT_TRUE(c.offset >= 9205 + 13 * 32 && (c.offset - 9205) % 13 == 0) << c.offset;
}

TEST_F(NamesPage, NewNamesReachTheNamesCopyWhenThePageCloses)
{
    OpenPage();
    ClickItem(page->nameLists[kGroups], 0);
    TypeName("Maison");
    // Storing a name does not refresh the names copy while the page is open.
    EXPECT_EQ(core::DisplayName(core::kGroupNames, 1), "");
    page->Close();
    Application->ProcessMessages();
    EXPECT_EQ(install::Form_Inst_Noms, nullptr);
    // Group 1 is item 0 of the groups list.
    EXPECT_EQ(core::DisplayName(core::kGroupNames, 1), "Maison");
}

TEST_F(NamesPage, HoverTexts)
{
    OpenPage();
    const std::pair<int, const char*> names[] = {
        {0, "Nom des 32 boucles de surveillance sur 12 caractères"},
        {1, "Nom des 32 entrées d'automatisme/surveillance technique"},
        {3, "Nom des 48 sorties universelles sur 12 caractères"},
        {6, "Nom des 4 cumulus/ECS sur 12 caractères"},
    };
    for (const auto& [list, text] : names) {
        MoveTo(page->nameLists[std::size_t(list)]);
        EXPECT_EQ(AnsiToUtf8(InfoLine()), text);
    }
    MoveTo(page->Saisie);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Taper le nom sélectionné sur 12 caractères puis ENTER");
    EXPECT_EQ(page->Saisie->BevelInner(), bvLowered);
    // Each hovered panel takes the bevel from the previous one.
    MoveTo(page->Liste, 2, 2);
    EXPECT_EQ(InfoLine(), "");
    EXPECT_EQ(page->Saisie->BevelInner(), bvNone);
    EXPECT_EQ(page->Liste->BevelInner(), bvLowered);
    Click(page->Yes_nimbra);
    MoveTo(page->codeLists[5]);
    // codeLists[5] is the groups' code list, shown once the phone-app mode is on.
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Codage pour Nimbra des 8 groupes et gâches sur 3 caractères");
    MoveTo(page->Saisie);
    // In phone-app mode the hint gives 9 characters for the name and 3 for the code.
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Taper le nom sélectionné sur 9 caractères ou le code Nimbra sur 3 puis ENTER");
    MoveTo(page, 1, 630);
    EXPECT_EQ(page->Saisie->BevelInner(), bvNone);
}

TEST_F(NamesPage, ShortcutsOpenTheUtilisationPagesTheRightsAllow)
{
    core::CurrentRights.Utilisation = 0x40; // the scenarios page
    OpenPage();
    Click(page->Rac_Scenario);
    EXPECT_TRUE(main->RadioButton_Util->Checked());
    // The rights byte 0x40 matches page 6.
    EXPECT_EQ(main->PageControl1->ActivePageIndex(), 6);
    EXPECT_TRUE(main->PageControl1->Visible());
    EXPECT_FALSE(main->PageControl2->Visible());
    EXPECT_EQ(install::Form_Inst_Noms, nullptr) << "the tab-set switch closes the page";
}

} // namespace
