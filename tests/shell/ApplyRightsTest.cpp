// The rights of the entered code applied to the main window and the
// supervision form: tabs, radio buttons, "Filtrage", the user's label, the
// supervision's tabs, panels, acknowledgement and reset buttons.
#include "ShellFixture.h"
#include "core/session/UserRights.h"

#include <cstring>

using namespace shelltest;

namespace {

// The user's code takes 3 bytes at 3 × u from the codes offset, the rights take the 7 bytes of
// RightsRecord(u), and the name takes a 13-byte field at 13 × u. The name field is zeroed first,
// so a shorter name is followed by zero bytes, while a 13-character name fills the field with no
// terminator.
void SetUser(int u, std::array<std::uint8_t, 5> digits, std::array<std::uint8_t, 7> rights, const char* name)
{
    core::AccessCode::FromDigits(digits).Write(core::ConfigurationImage + core::kUserCodesOffset + 3 * std::size_t(u));
    std::memcpy(core::RightsRecord(u), rights.data(), 7);
    std::memset(core::ConfigurationImage + core::kUserNamesOffset + 13 * std::size_t(u), 0, 13);
    std::memcpy(core::ConfigurationImage + core::kUserNamesOffset + 13 * std::size_t(u), name, std::strlen(name));
}

// Tab sheets are judged by TabVisible, because a hidden tab sheet is one whose tab is not shown;
// every other component is judged by its control's Visible.
bool Visible(TComponent* form, const char* name)
{
    TComponent* c = form->FindComponent(name);
    if (auto* tab = dynamic_cast<TTabSheet*>(c))
        return tab->TabVisible();
    return dynamic_cast<TControl*>(c)->Visible();
}

} // namespace

TEST_F(ShellFixture, RightsOfEachKindOfUserAreApplied)
{
    // The supervision form is made before the rights are applied, so the first applications reach
    // its tabs and buttons directly.
    main->EnsureSupervisionForm();
    // Installation pages 1 and 3, supervision byte 5 only.
    SetUser(2, {1, 2, 3, 1, 2}, {0x00, 0x00, 0x0A, 0x00, 0x00, 0x01, 0x00}, "Installateur");
    // A name of 13 bytes without terminator is read within its field.
    SetUser(4, {5, 5, 5, 5, 5}, {0x80, 0x00, 0x00, 0x02, 0x01, 0x02, 0x0A}, "ABCDEFGHIJKLM");

    main->EnteredCode = core::AccessCode::FromDigits({1, 2, 3, 1, 2});
    main->ApplyUserRights();
    // Rights byte 2 of this user is 0x0A, binary 1010, and only pages 1 and 3 of the 16
    // installation pages are expected to show, matching bits 1 and 3.
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(main->PageControl2->Pages(p)->TabVisible(), p == 1 || p == 3) << p;
    for (int p = 0; p < 11; ++p)
        EXPECT_EQ(main->PageControl1->Pages(p)->TabVisible(), p == 8) << p;
    EXPECT_TRUE(main->RadioButton_Inst->Enabled());
    EXPECT_TRUE(main->RadioButton_Util->Enabled());
    EXPECT_FALSE(main->Filtrage->Enabled());
    EXPECT_EQ(main->Nom_util->Caption(), "Utilisateur : Installateur");
    EXPECT_EQ(main->Nom_util->Font()->Color(), TColor(0x808000));
    supervision::TForm_Exploitation* sup = supervision::Form_Exploitation;
    for (const char* name : {"TabEnergie", "TabSurvol", "TabAutoTech", "TabAux", "Alarme", "TabStats", "Cameras",
                             "Validite", "Gen_Energie", "Gen_Surv", "Panel_Valid", "Panel_Prog_Aux_Valid"})
        EXPECT_FALSE(Visible(sup, name)) << name;
    EXPECT_TRUE(sup->Acquitt->Visible());
    // The count is asserted first so that the loop below cannot pass on an empty list of reset
    // buttons.
    ASSERT_EQ(sup->ResetButtons().size(), 41u);
    for (TControl* b : sup->ResetButtons())
        EXPECT_FALSE(b->Enabled());

    main->EnteredCode = core::AccessCode::FromDigits({5, 5, 5, 5, 5});
    // Applying a second code over the first checks that each right is set again rather than only
    // added: the installer's radio goes off, Filtrage comes on, and utilisation pages 0 and 9 show
    // while page 1 does not.
    main->ApplyUserRights();
    EXPECT_FALSE(main->RadioButton_Inst->Enabled());
    EXPECT_TRUE(main->Filtrage->Enabled());
    EXPECT_EQ(main->Nom_util->Caption(), "Utilisateur : ABCDEFGHIJKLM");
    EXPECT_TRUE(main->PageControl1->Pages(9)->TabVisible());
    EXPECT_TRUE(main->PageControl1->Pages(0)->TabVisible());
    EXPECT_FALSE(main->PageControl1->Pages(1)->TabVisible());
    for (const char* name : {"TabSurvol", "Gen_Surv", "Panel_Valid", "TabAux", "Gen_Aux", "Validite"})
        EXPECT_TRUE(Visible(sup, name)) << name;
    for (const char* name : {"TabEnergie", "Alarme", "TabStats"})
        EXPECT_FALSE(Visible(sup, name)) << name;
    EXPECT_FALSE(sup->Acquitt->Visible());
    for (TControl* b : sup->ResetButtons())
        EXPECT_TRUE(b->Enabled());

    // An unknown code: the no-code rights, silently.
    main->EnteredCode = core::AccessCode::FromDigits({7, 7, 7, 7, 7});
    main->ApplyUserRights();
    // A code matching no user falls back to the name "Inconnu" in the default text colour, and no
    // box is raised for it.
    EXPECT_EQ(main->Nom_util->Caption(), "Utilisateur : Inconnu");
    EXPECT_EQ(main->Nom_util->Font()->Color(), clWindowText);
    EXPECT_TRUE(boxes.Asked().empty());

    // The factory code: its box, then every right.
    boxes.Answer(IDOK);
    // The box's answer is queued before the call, because the factory-code warning is shown from
    // inside ApplyUserRights.
    main->EnteredCode = core::kDefaultFactoryCode;
    main->ApplyUserRights();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Last().Text, Utf8ToAnsi("Code usine utilisé : accès complet au paramètrage"));
    EXPECT_EQ(boxes.Last().Caption, "Veltrix");
    EXPECT_EQ(boxes.Last().Icon, TMessageBoxIcon::Warning);
    EXPECT_EQ(main->Nom_util->Caption(), "Utilisateur : Usine");
    EXPECT_EQ(main->Nom_util->Font()->Color(), TColor(0x000080));
    EXPECT_TRUE(main->Filtrage->Enabled());
    // The factory code also leaves FactoryCodeInForce at 1, the flag the rest of the program reads
    // for full access.
    EXPECT_EQ(core::FactoryCodeInForce, 1);
    for (int p = 0; p < 11; ++p)
        EXPECT_TRUE(main->PageControl1->Pages(p)->TabVisible());
}

TEST_F(ShellFixture, SupervisionFormMadeLaterTakesTheRightsInForce)
{
    SetUser(1, {3, 3, 3, 3, 3}, {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x10}, "Lecteur");
    main->EnteredCode = core::AccessCode::FromDigits({3, 3, 3, 3, 3});
    main->ApplyUserRights();
    // Here the rights are applied while no supervision form exists yet, so they can only reach the
    // form when it is made afterwards.
    ASSERT_EQ(supervision::Form_Exploitation, nullptr);
    main->EnsureSupervisionForm();
    EXPECT_TRUE(Visible(supervision::Form_Exploitation, "Alarme"));
    EXPECT_FALSE(Visible(supervision::Form_Exploitation, "TabStats"));
    EXPECT_FALSE(supervision::Form_Exploitation->Acquitt->Visible());
}

TEST_F(ShellFixture, ARadioClickOpensTheFirstPageTheRightsAllow)
{
    SetUser(0, {4, 4, 4, 4, 4}, {0x00, 0x01, 0x40, 0x00, 0x20, 0x00, 0x00}, "U");
    main->EnteredCode = core::AccessCode::FromDigits({4, 4, 4, 4, 4});
    main->ApplyUserRights();
    core::FirstSelectionFlags = 0;
    main->RadioButton_Inst->SetChecked(true);
    Application->ProcessMessages();
    // Of the installation pages, 6 is the first these rights allow, and the radio click both
    // activates it and shows its form.
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), 6);
    EXPECT_EQ(Shown(), PointerOf(TabSet::Installation, 6));
    main->RadioButton_Util->SetChecked(true);
    Application->ProcessMessages();
    // In the same way, utilisation page 5 is the first one allowed once the other radio is
    // checked.
    EXPECT_EQ(main->PageControl1->ActivePageIndex(), 5);
    EXPECT_EQ(Shown(), PointerOf(TabSet::Utilisation, 5));
}
