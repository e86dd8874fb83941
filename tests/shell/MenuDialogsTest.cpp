// The dialogs of the menu and of the change of user, each opened by its
// command: what they show, what they store as the user acts, and the
// settings file that "Ok" rewrites.
#include "ModalSteps.h"
#include "ShellFixture.h"
#include "core/files/ConfigurationFile.h"
#include "core/files/CustomerDetails.h"
#include "core/files/SoftwareSettings.h"
#include "core/image/ImageSum.h"
#include "core/image/ImageTexts.h"
#include "core/image/ValueFormat.h"
#include "core/link/LinkRecord.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/sys/LineApi.h"
#include "shell/APropos.h"
#include "shell/CoordClient.h"
#include "shell/ParamAide.h"
#include "shell/ParamComm.h"
#include "shell/SaisieCode.h"
#include "testkit/FakeComPorts.h"

#include <fstream>
#include <iterator>

#include <grp.h>
#include <sys/stat.h>

using namespace shelltest;

namespace {

std::vector<std::uint8_t> MenuDialogsSettingsOnDisk(const testkit::TempDir& dir)
{
    std::ifstream in(dir.File("soft.log"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Type(TForm* form, TWinControl* into, const std::string& text)
{
    into->SetFocus();
    for (char c : text)
        CharTyped(form, c);
}

} // namespace

TEST_F(ShellFixture, HelpSettingsApplyAtOnceAndOkWritesThem)
{
    ModalSteps steps;
    steps.Add([&] {
        shell::TForm_Param_Aide* d = shell::Form_Param_Aide;
        EXPECT_EQ(d->Caption(), Utf8ToAnsi("Paramètrage de l'aide"));
        EXPECT_EQ(d->Delai_aide->Caption(), "1 s");
        EXPECT_EQ(d->Temps_aide->Caption(), "20 s");
        EXPECT_FALSE(d->Reglage_aide->Enabled());
        // Clicking a caption chooses which value the shared Reglage_aide control edits. The
        // caption that was clicked is recoloured and the other goes back to clWindow. The control
        // then takes that value: 1 for the delay, 20 for the display time.
        d->Delai_aideClick(d->Delai_aide);
        EXPECT_EQ(d->Delai_aide->Color(), TColor(65280));
        EXPECT_EQ(d->Temps_aide->Color(), clWindow);
        EXPECT_TRUE(d->Reglage_aide->Enabled());
        EXPECT_EQ(d->Reglage_aide->Position(), 1);
        // No delay at all: in force at once.
        int pos = 0;
        // The captions show seconds while Application holds milliseconds. Here 0 gives a pause of
        // 0; later, 35 gives a hide pause of 35000.
        d->Reglage_aideScroll(d->Reglage_aide, scPosition, pos);
        EXPECT_EQ(Application->HintPause(), 0);
        EXPECT_EQ(d->Delai_aide->Caption(), "0 s");
        // With Temps_aide as the sender, the same handler switches the control to the display
        // time.
        d->Delai_aideClick(d->Temps_aide);
        EXPECT_EQ(d->Reglage_aide->Position(), 20);
        pos = 35;
        d->Reglage_aideScroll(d->Reglage_aide, scTrack, pos);
        EXPECT_EQ(Application->HintHidePause(), 35000);
        EXPECT_EQ(d->Temps_aide->Caption(), "35 s");
        // VWKButton1 is "Ok". It closes the dialog and rewrites the settings file.
        d->VWKButton1->Click();
    });
    main->Utiliserlaide1Click(nullptr);
    // With no step left, the steps ran inside the dialog's modal loop. The null global shows the
    // dialog was freed on closing.
    EXPECT_EQ(steps.Pending(), 0u);
    EXPECT_EQ(shell::Form_Param_Aide, nullptr);
    std::vector<std::uint8_t> file = MenuDialogsSettingsOnDisk(dir);
    ASSERT_EQ(file.size(), 280u);
    // As these values show, byte 10 of the file holds the delay in seconds and byte 11 holds the
    // display time.
    EXPECT_EQ(file[10], 0);
    EXPECT_EQ(file[11], 35);

    // "Annuler" keeps the values for the run without writing them.
    steps.Add([&] {
        shell::TForm_Param_Aide* d = shell::Form_Param_Aide;
        d->Delai_aideClick(d->Delai_aide);
        int pos = 7;
        d->Reglage_aideScroll(d->Reglage_aide, scPosition, pos);
        // VWKButton2 is "Annuler". The 7 s pause reaches Application as 7000, yet file byte 10
        // keeps the 0 that "Ok" wrote earlier.
        d->VWKButton2->Click();
    });
    main->Utiliserlaide1Click(nullptr);
    EXPECT_EQ(Application->HintPause(), 7000);
    EXPECT_EQ(MenuDialogsSettingsOnDisk(dir)[10], 0);

    // A delay of 0 on file is read as 1 s at the next start.
    delete main;
    // A new main window reads the file again. Byte 10 at 0 gives a pause of 1000, and byte 11 at
    // 35 gives 35000.
    main = NewForm<shell::TMainForm>(nullptr);
    EXPECT_EQ(Application->HintPause(), 1000);
    EXPECT_EQ(Application->HintHidePause(), 35000);
}

TEST_F(ShellFixture, CommunicationSettingsChoosePortAndModem)
{
    const std::string modems = dir.File("modems");
    // Each modem line is name;device;maximum baud. The dialog shows "Modem USB" and "56000 Bauds
    // maximum" from the first line.
    std::ofstream(modems) << "Modem USB;/dev/null;56000\nModem interne;/dev/null;33600\n";
    platform::SetModemListPath(modems);
    // Index 1 is the second line, which Label3 names as the modem chosen last.
    core::SoftwareSettings.ModemIndex = 1;
    // A built-in port, a USB adapter, and an ACM adapter this user may not open.
    testkit::FakeComPorts ports(dir.File("com"), {{"ttyS0", 0666}, {"ttyUSB0", 0666}, {"ttyACM0", 0600}});
    struct stat acm {};
    ASSERT_EQ(::stat(ports.Dev("ttyACM0").c_str(), &acm), 0);
    // The expected message names the group that owns the device. The numeric gid stands in when
    // that group has no entry.
    const group* owner = ::getgrgid(acm.st_gid);
    const std::string group = owner ? owner->gr_name : std::to_string(acm.st_gid);
    ModalSteps steps;
    steps.Add([&] {
        shell::TForm_Param_Comm* d = shell::Form_Param_Comm;
        EXPECT_EQ(d->Caption(), Utf8ToAnsi("Paramètrage ports de communication et MODEM"));
        EXPECT_TRUE(d->PortRadio(1)->Checked());
        // Radio n reads "Com n", followed by the device name where a fake device exists. Port 18
        // has no device, so it reads "Com 18" alone.
        EXPECT_EQ(d->PortRadio(1)->Caption(), "Com 1 : ttyS0");
        EXPECT_EQ(d->PortRadio(2)->Caption(), "Com 2 : ttyUSB0");
        EXPECT_EQ(d->PortRadio(3)->Caption(), "Com 3 : ttyACM0");
        EXPECT_EQ(d->PortRadio(18)->Caption(), "Com 18");
        EXPECT_EQ(AnsiToUtf8(d->Acces_port->Caption()),
                  "Accès refusé à ttyACM0 : ajoutez votre compte au groupe " + group + " (voir le README)");
        ASSERT_EQ(d->MyListBox->Items()->Count(), 2);
        EXPECT_EQ(d->MyListBox->Items()->Strings(0), "Modem USB");
        EXPECT_EQ(d->Label3->Caption(), Utf8ToAnsi("Le Modem sélectionné en dernier est : \nModem interne"));
        d->PortRadio(5)->SetChecked(true);
        // Checking a radio stores the port number at once, before any "Ok".
        EXPECT_EQ(core::SoftwareSettings.SerialPort, 5);
        d->MyListBox->SetItemIndex(0);
        // Setting ItemIndex alone stores nothing. The click handler copies the index into
        // ModemIndex and shows that modem's maximum baud.
        d->MyListBoxClick(d->MyListBox);
        EXPECT_EQ(core::SoftwareSettings.ModemIndex, 0);
        EXPECT_EQ(d->Label4->Caption(), "56000 Bauds maximum");
        d->BitBtn1->Click();
    });
    main->Tolcom1Click(nullptr);
    EXPECT_EQ(steps.Pending(), 0u);
    EXPECT_EQ(shell::Form_Param_Comm, nullptr);
    std::vector<std::uint8_t> file = MenuDialogsSettingsOnDisk(dir);
    ASSERT_EQ(file.size(), 280u);
    // Byte 0 holds the serial port and byte 4 holds the modem index, as these values show.
    EXPECT_EQ(file[0], 5);
    EXPECT_EQ(file[4], 0);

    // With the serial link open the ports cannot change; "Annuler" writes
    // nothing. A stored modem beyond the list is not looked up.
    core::LinkRecord.LinkKind = core::LinkSerial;
    // Index 9 lies beyond the two listed modems, so no name is shown and Label3 stays empty.
    core::SoftwareSettings.ModemIndex = 9;
    steps.Add([&] {
        shell::TForm_Param_Comm* d = shell::Form_Param_Comm;
        for (int port = 1; port <= 18; ++port)
            EXPECT_FALSE(d->PortRadio(port)->Enabled()) << port;
        EXPECT_EQ(d->Label1->Caption(), Utf8ToAnsi(" Le port local est actuellement utilisé donc non modifiable "));
        EXPECT_EQ(d->Label3->Caption(), "");
        // The setting is changed behind the dialog before "Annuler" (BitBtn2), and byte 0 of the
        // file must still read 5.
        core::SoftwareSettings.SerialPort = 7;
        d->BitBtn2->Click();
    });
    main->Tolcom1Click(nullptr);
    EXPECT_EQ(MenuDialogsSettingsOnDisk(dir)[0], 5);
    // The link kind and modem list path go back to their defaults for the tests that follow.
    core::LinkRecord.LinkKind = core::LinkNone;
    platform::SetModemListPath("");
}

TEST_F(ShellFixture, CustomerDetailsAreStoredPerKeystrokeAndNameTheCaption)
{
    boxes.Answer(IDYES);
    main->FileNewBtnClick(nullptr);
    core::SetCustomerFieldText(2, "12 rue des Lilas");
    // Clearing the edited flag after setting field 2 makes ConfigurationChanged start false. Any
    // change seen later then comes from the dialog.
    core::CustomerDetailsEdited = 0; // as if saved
    ASSERT_FALSE(core::ConfigurationChanged());
    // The main caption puts the system name, then the customer name, inside the brackets.
    const AnsiString prefix = "Logiciel Veltrix version " + shell::VersionText + " [Votre centrale, ";
    const AnsiString suffix = "].   Version logicielle de Tolmar3 : Inconnue";
    ModalSteps steps;
    steps.Add([&] {
        shell::TForm_Coord_Client* d = shell::Form_Coord_Client;
        EXPECT_EQ(d->Caption(), Utf8ToAnsi("Coordonnées Client"));
        EXPECT_EQ(d->Societe->Text(), "Votre centrale");
        EXPECT_EQ(dynamic_cast<TEdit*>(d->FindComponent("Adresse_siege"))->Text(), "12 rue des Lilas");
        EXPECT_FALSE(core::ConfigurationChanged()) << "opening stores nothing";
        // Typing goes through the keyboard one key at a time, so the caption is checked after each
        // letter.
        Type(d, d->Nom, "D");
        EXPECT_EQ(main->Caption(), prefix + "D" + suffix);
        Type(d, d->Nom, "u");
        EXPECT_EQ(main->Caption(), prefix + "Du" + suffix);
        Type(d, dynamic_cast<TEdit*>(d->FindComponent("Commentaire")), "RAS");
        d->VWKButton1->Click();
    });
    main->CoordonneClient1Click(nullptr);
    EXPECT_EQ(steps.Pending(), 0u);
    EXPECT_EQ(shell::Form_Coord_Client, nullptr);
    // Nom is customer field 0 and Commentaire is field 9.
    EXPECT_EQ(core::CustomerFieldText(0), "Du");
    EXPECT_EQ(core::CustomerFieldText(9), "RAS");
    // Edits of the customer block alone count as unsaved changes.
    EXPECT_TRUE(core::ConfigurationChanged());

    // The system name goes into the image, at most 30 characters.
    steps.Add([&] {
        shell::TForm_Coord_Client* d = shell::Form_Coord_Client;
        // Selecting all makes the typed name replace "Votre centrale".
        d->Societe->SelectAll();
        // The typed name has 34 characters. Only the first 30, "Villa des Pins, Lyon, bâtiment",
        // are kept.
        Type(d, d->Societe, Utf8ToAnsi("Villa des Pins, Lyon, bâtiment Est"));
        EXPECT_EQ(main->Caption(), "Logiciel Veltrix version " + shell::VersionText + " [" +
                                       Utf8ToAnsi("Villa des Pins, Lyon, bâtiment") + ", Du" + suffix);
        d->VWKButton1->Click();
    });
    main->CoordonneClient1Click(nullptr);
    EXPECT_EQ(core::SystemName(), Utf8ToAnsi("Villa des Pins, Lyon, bâtiment"));
    // The byte after the 30 characters is 0, so the name ends inside the image.
    EXPECT_EQ(core::ConfigurationImage[core::kSystemNameOffset + 30], 0);
}

TEST_F(ShellFixture, AboutBoxShowsTheVersion)
{
    ModalSteps steps;
    steps.Add([&] {
        shell::TForm_A_propos* d = shell::Form_A_propos;
        EXPECT_EQ(d->Caption(), "A propos ...");
        EXPECT_EQ(d->Version->Caption(), "Version " + shell::VersionText);
        EXPECT_FALSE(d->Image1->Picture()->Bitmap()->Empty());
        // OKButton is found by component name and closes the box.
        dynamic_cast<widgets::TVWKButton*>(d->FindComponent("OKButton"))->Click();
    });
    main->Apropos1Click(nullptr);
    EXPECT_EQ(steps.Pending(), 0u);
    EXPECT_EQ(shell::Form_A_propos, nullptr);
}

TEST_F(ShellFixture, ChangeOfUserAsksTheCodeAndAppliesItsRights)
{
    core::SetUserName(3, "Gardien");
    core::SetUserCode(3, core::AccessCode::FromDigits({2, 4, 6, 8, 0}));
    // These seven bytes are user 3's rights record. The checks below show what they give: a
    // supervision window, hidden installation pages and Installation left unchecked.
    const std::uint8_t rights[7] = {0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00};
    std::memcpy(core::RightsRecord(3), rights, 7);
    ModalSteps steps;
    steps.Add([&] {
        shell::TForm_Saisie_Code* d = shell::Form_Saisie_Code;
        EXPECT_EQ(d->Caption(), Utf8ToAnsi("Code d'accès utilisateur du logiciel"));
        EXPECT_EQ(d->Saisie_code->PasswordChar(), '#');
        Type(d, d->Saisie_code, "2468");
        // OK stays disabled after four digits and is enabled by the fifth, so a code takes five
        // digits.
        EXPECT_FALSE(d->button_OK->Enabled()) << "four changes";
        Type(d, d->Saisie_code, "0");
        EXPECT_TRUE(d->button_OK->Enabled());
        d->button_OK->Click();
    });
    main->Changer_utilClick(nullptr);
    EXPECT_EQ(steps.Pending(), 0u);
    EXPECT_EQ(shell::Form_Saisie_Code, nullptr) << "freed once answered";
    // The code typed is kept on the main window as a five-digit value.
    EXPECT_EQ(main->EnteredCode, core::AccessCode::FromDigits({2, 4, 6, 8, 0}));
    EXPECT_EQ(main->Nom_util->Caption(), "Utilisateur : Gardien");
    EXPECT_NE(supervision::Form_Exploitation, nullptr);
    EXPECT_FALSE(main->PageControl1->Visible());
    EXPECT_FALSE(main->RadioButton_Inst->Checked());

    // The factory code: its box, then every right.
    steps.Add([&] {
        shell::TForm_Saisie_Code* d = shell::Form_Saisie_Code;
        // The answer is queued before typing because the factory code raises its box while the
        // user is being changed.
        boxes.Answer(IDOK);
        // FormatCode5 turns the factory code into the five characters that are typed.
        Type(d, d->Saisie_code, core::FormatCode5(core::FactoryCode()));
        d->button_OK->Click();
    });
    main->Changer_utilClick(nullptr);
    // The only box asked is the factory code warning.
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Last().Text, Utf8ToAnsi("Code usine utilisé : accès complet au paramètrage"));
    EXPECT_EQ(boxes.Last().Flags & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(main->Nom_util->Caption(), "Utilisateur : Usine");
    // Filtrage is enabled, which shows the full rights the factory code grants.
    EXPECT_TRUE(main->Filtrage->Enabled());
}
