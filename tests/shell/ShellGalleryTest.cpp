// Renders of the main window and its dialogs, for people to look at
// (written under the build tree's renders/ folder).
#include "ConnectionDialogRig.h"
#include "ShellFixture.h"
#include "core/files/CustomerDetails.h"
#include "core/files/SoftwareSettings.h"
#include "core/image/ValueFormat.h"
#include "platform/sys/LineApi.h"
#include "platform/sys/UdpDiscovery.h"
#include "shell/APropos.h"
#include "shell/CoordClient.h"
#include "shell/LanceComm.h"
#include "shell/ParamAide.h"
#include "shell/ParamComm.h"
#include "shell/ParamFiltrage.h"
#include "shell/SaisieCode.h"
#include "testkit/FakeComPorts.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"

#include <cstring>
#include <fstream>

using namespace shelltest;

namespace {

// Processes pending messages first so layout and deferred changes land, then paints the host
// window at once and saves its image as a PNG under the given name.
void Render(TForm* form, const std::string& name)
{
    Application->ProcessMessages();
    form->Host()->PaintNow();
    testkit::SavePng(form->Host()->Render(), name);
}

// A dialog of the menu as it opens, after `prepare` acted on it.
template <class F>
void RenderDialog(shell::TMainForm* main, const std::string& name, std::function<void(F*)> prepare = {})
{
    // The dialog is owned by the main window, shown modelessly so the test keeps control, and
    // deleted after its render so the next dialog starts from the same state.
    F* dialog = NewForm<F>(main);
    dialog->Show();
    if (prepare)
        prepare(dialog);
    Render(dialog, name);
    delete dialog;
}

} // namespace

namespace shelltest {

// Renders the dialog once the condition holds, inside its modal loop.
void ConnectionDialogFixture::RenderWhen(std::function<bool()> ready, const std::string& name)
{
    // Queues a step for the dialog's modal loop; while the condition fails the step queues itself
    // again for a later pass, and it stops once the dialog has gone; ready and name are copied
    // because the step runs after this call returns.
    steps.Add([this, ready, name] {
        if (!shell::Form_Lance_Comm)
            return;
        if (ready())
            Render(shell::Form_Lance_Comm, name);
        else
            RenderWhen(ready, name);
    });
}

} // namespace shelltest

TEST_F(ShellFixture, MainWindowGallery)
{
    // A normal window at fixed bounds gives every render the same size.
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    Render(main, "shell_main_welcome.png");

    main->RadioButton_Inst->SetChecked(true);
    SelectPage(TabSet::Installation, 3);
    main->SetInfoText(Utf8ToAnsi("Boucle de surveillance 1 [Entrée] -> Temporisation d'entrée"));
    Render(main, "shell_main_installation.png");

    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    Render(main, "shell_main_utilisation.png");
}

TEST_F(ShellFixture, DialogGallery)
{
    core::SetUserName(0, "Installateur");
    core::SetUserCode(0, core::AccessCode::FromDigits({1, 2, 3, 4, 5}));
    // Two users with different rights, so the editor render shows a full row and a sparse one; the
    // guard's alarms bit (bit 4 of byte 6) keeps the acknowledgement box of byte 5 enabled.
    const std::uint8_t installer[7] = {0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0x7F};
    std::memcpy(core::RightsRecord(0), installer, 7);
    core::SetUserName(1, "Gardien");
    const std::uint8_t guard[7] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x12};
    std::memcpy(core::RightsRecord(1), guard, 7);
    RenderDialog<shell::TForm_Param_Filtrage>(main, "shell_rights_editor.png");

    // A two-line modem list in the temporary folder; ModemIndex 1 picks the second entry.
    const std::string modems = dir.File("modems");
    std::ofstream(modems) << "Modem USB;/dev/null;56000\nModem interne;/dev/null;33600\n";
    platform::SetModemListPath(modems);
    core::SoftwareSettings.ModemIndex = 1;
    // Four fake serial ports, one with mode 0600 unlike the others.
    testkit::FakeComPorts ports(dir.File("com"),
                                {{"ttyS0", 0666}, {"ttyUSB0", 0666}, {"ttyUSB1", 0666}, {"ttyACM0", 0600}});
    RenderDialog<shell::TForm_Param_Comm>(main, "shell_comm_settings.png", [](shell::TForm_Param_Comm* d) {
        d->Port_localMouseMove(d, {}, 0, 0);
        d->MyListBox->SetItemIndex(1);
        d->MyListBoxClick(d->MyListBox);
        d->Info_comm->SetCaption("attente d'appel");
    });
    // The list path is reset so later tests do not read this test's file.
    platform::SetModemListPath("");
    RenderDialog<shell::TForm_Param_Aide>(main, "shell_help_settings.png",
                                          [](shell::TForm_Param_Aide* d) { d->Delai_aideClick(d->Temps_aide); });
    core::SetCustomerFieldText(0, "Jean Dupont");
    core::SetCustomerFieldText(1, "12 rue des Lilas, 69000 Lyon");
    core::SetCustomerFieldText(3, "04 78 00 00 00");
    core::SetCustomerFieldText(8, "12/03/2026");
    RenderDialog<shell::TForm_Coord_Client>(main, "shell_customer_details.png");
    RenderDialog<shell::TForm_A_propos>(main, "shell_about.png");
    RenderDialog<shell::TForm_Saisie_Code>(main, "shell_code_entry.png");
}

// The connection dialog for each link choice, as it opens on the stored settings.
TEST_F(ShellFixture, ConnectionDialogGallery)
{
    testkit::VirtualClock clock;
    platform::SetDiscoveryTarget({"127.0.0.1", 9, 0}); // nobody answers there
    core::ParsePhoneNumber("0478123456").Write(core::SoftwareSettings.PhoneNumber);
    core::SoftwareSettings.SetHostText("192.168.1.20");
    core::SoftwareSettings.TcpPort = 10001;
    core::SoftwareSettings.DoubleCall = 1;
    const struct {
        int choice;
        const char* name;
    } choices[] = {
        {0, "shell_connection_serial.png"}, {1, "shell_connection_modem.png"}, {2, "shell_connection_tcp.png"}};
    for (const auto& c : choices) {
        // Choices 0, 1 and 2 give the serial, modem and TCP layouts, each rendered from the same
        // stored settings.
        core::SoftwareSettings.LinkChoice = static_cast<std::uint8_t>(c.choice);
        RenderDialog<shell::TForm_Lance_Comm>(main, c.name);
    }
    // The settings and discovery target are reset so later tests start from defaults.
    core::SoftwareSettings = {};
    platform::SetDiscoveryTarget({"", 0, 0});
}

// The connection dialog in the middle of an acquisition over TCP, then the
// main window once the acquisition is over.
TEST_F(ConnectionDialogFixture, ConnectionTransferGallery)
{
    UseLine(Line::Tcp);
    ClickWhenShown([this] {
        shell::TForm_Lance_Comm* d = shell::Form_Lance_Comm;
        d->Connex_code->SetText("42719");
        d->acqu->SetChecked(true);
        d->Connexion->Click();
        // The render waits until the peer has been asked for at least 200 blocks, so it shows the
        // transfer under way.
        RenderWhen([this] { return peer.blocksRequested.size() >= 200; }, "shell_connection_transfer.png");
    });
    // ConnexionClick runs the dialog modally; the steps above act inside it, and the main window
    // is rendered only after it returns.
    main->ConnexionClick(nullptr);
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    Render(main, "shell_main_after_acquisition.png");
}
