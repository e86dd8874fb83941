// The connection dialog's choices, opened from the main window's Connexion
// button: the controllers found on the local network, the host and port
// edits, the code field, who may transmit, the settings written back at
// closing, and the links that cannot be opened.
#include "ConnectionDialogRig.h"
#include "core/image/ValueFormat.h"
#include "core/session/UserRights.h"
#include "platform/sys/LineApi.h"
#include "platform/sys/TcpSocket.h"
#include "testkit/DiscoveryResponders.h"
#include "testkit/FakeComPorts.h"
#include "testkit/SilentHost.h"

#include <fstream>
#include <iterator>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace shelltest;
using shell::TForm_Lance_Comm;

namespace {

std::vector<std::string> Items(platform::TComboBox* box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box->Items()->GetCount(); ++i)
        items.push_back(AnsiToUtf8(box->Items()->Get(i)));
    return items;
}

// The user picks a line of the host list, as a click in its dropped list does.
void Pick(TForm_Lance_Comm* d, int index)
{
    d->choix->SetItemIndex(index);
    d->choix->Perform(CN_COMMAND, static_cast<WPARAM>(MakeLong(0, CBN_SELCHANGE)));
}

core::SoftwareSettingsRecord SettingsOnDisk(const testkit::TempDir& dir)
{
    std::ifstream in(dir.File("soft.log"), std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    core::SoftwareSettingsRecord record{};
    if (bytes.size() >= sizeof record)
        std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

class ConnectionChoices : public ConnectionDialogFixture {
protected:
    // Opens the dialog, runs the step inside it, then closes it by Annuler.
    void InDialog(std::function<void(TForm_Lance_Comm*)> step)
    {
        ClickWhenShown([step] {
            step(shell::Form_Lance_Comm);
            shell::Form_Lance_Comm->Annuler->Click();
        });
        main->ConnexionClick(nullptr);
        EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    }
};

} // namespace

// The controllers that answer the discovery are listed under the stored host,
// a blank line and the heading; picking either of those two lines puts the
// stored host back.
TEST_F(ConnectionChoices, ControllersFoundOnTheNetworkAndTheStoredHost)
{
    PeersOnThreads();
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(::testing::Message() << count << " controllers");
        testkit::DiscoveryResponders responders(count);
        platform::SetDiscoveryTarget({"127.0.0.1", responders.Port(), 0});
        core::SoftwareSettings.LinkChoice = 2;
        core::SoftwareSettings.SetHostText("centrale.local");
        std::vector<std::string> expected{"centrale.local", " ", "Auto-detectées :"};
        for (const auto& a : responders.Addresses())
            expected.push_back(a);
        InDialog([&](TForm_Lance_Comm* d) {
            EXPECT_EQ(Items(d->choix), expected);
            EXPECT_EQ(responders.WaitForQueries(1), 1);
            EXPECT_TRUE(d->choix->Enabled());
            EXPECT_TRUE(d->Port_routeur->Enabled());
            EXPECT_FALSE(d->Num_tel->Enabled());

            // The search again, beside the dialog: the list starts over and
            // fills as the answers come in.
            const platform::Millis before = platform::Clock::Now();
            d->rafraichir->Click();
            EXPECT_EQ(platform::Clock::Now(), before) << "the click does not wait for the search";
            EXPECT_TRUE(d->Engine().Searching());
            EXPECT_TRUE(d->Connexion->Enabled());
            EXPECT_EQ(Items(d->choix), std::vector<std::string>(expected.begin(), expected.begin() + 3));
            EXPECT_EQ(responders.WaitForAnswered(2), 2);
            while (d->Engine().Searching())
                Application->HandleMessage();
            const platform::Millis lasted = platform::Clock::Now() - before;
            EXPECT_EQ(Items(d->choix), expected);
            if (count == 0)
                EXPECT_EQ(lasted, 10'000);
            else
                EXPECT_LT(lasted, 2'000) << "1 s after the last answer";

            const std::string host = count > 0 ? expected.back() : "centrale.local";
            if (count > 0) {
                Pick(d, static_cast<int>(expected.size()) - 1);
                EXPECT_EQ(core::SoftwareSettings.HostText(), host);
            }
            for (int line : {1, 2}) { // " ", "Auto-detectées :"
                Pick(d, line);
                EXPECT_EQ(AnsiToUtf8(d->choix->Text()), host) << line;
                EXPECT_EQ(core::SoftwareSettings.HostText(), host) << line;
            }
        });
    }
}

// Leaving TCP/IP while the network search runs stops the search and takes
// its line away; Annuler then ends the dialog, as there is no search left
// for it to stop.
TEST_F(ConnectionChoices, LeavingTcpIpStopsTheSearch)
{
    core::SoftwareSettings.LinkChoice = 2;
    std::vector<std::string> infos;
    bool searchedAgain = false, stayed = false;
    platform::Millis annulerAt = 0;
    std::function<void()> leave, failsafe;
    leave = [&] {
        TForm_Lance_Comm* d = shell::Form_Lance_Comm;
        if (!core::LinkRecord.DialogActive || !d->Engine().Searching())
            return steps.Add(leave);
        d->Connex_locale->SetChecked(true);
        infos.push_back(AnsiToUtf8(d->Info_comm->Caption()));
        EXPECT_FALSE(d->Engine().Searching()) << "Connexion locale";
        d->Connex_ip->SetChecked(true);
        searchedAgain = d->Engine().Searching();
        d->Connex_distante->SetChecked(true);
        infos.push_back(AnsiToUtf8(d->Info_comm->Caption()));
        EXPECT_FALSE(d->Engine().Searching()) << "Connexion distante";
        d->Annuler->Click();
        annulerAt = platform::Clock::Now();
        steps.Add(failsafe);
    };
    // A dialog still up 3 s after Annuler is closed by its close box.
    failsafe = [&] {
        if (platform::Clock::Now() - annulerAt < 3000)
            return steps.Add(failsafe);
        stayed = shell::Form_Lance_Comm != nullptr;
        if (stayed)
            shell::Form_Lance_Comm->Close();
    };
    steps.Add(leave);
    main->ConnexionClick(nullptr);
    EXPECT_TRUE(searchedAgain) << "TCP/IP chosen again searches again";
    EXPECT_EQ(infos, (std::vector<std::string>{"", ""})) << "no search is shown as running";
    EXPECT_FALSE(stayed) << "Annuler ended the dialog";
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    EXPECT_EQ(core::SoftwareSettings.LinkChoice, 1);
}

TEST_F(ConnectionChoices, PortCodeAndSettingsWrittenAtClosing)
{
    core::SoftwareSettings.LinkChoice = 2;
    core::SoftwareSettings.TcpPort = 0; // a new settings file: the controller's port
    InDialog([&](TForm_Lance_Comm* d) {
        EXPECT_EQ(AnsiToUtf8(d->Port_routeur->Text()), "10001");
        d->Port_routeur->SetText("70000");
        EXPECT_EQ(AnsiToUtf8(d->Port_routeur->Text()), "65535");
        EXPECT_EQ(core::SoftwareSettings.TcpPort, 65535);

        // The sixth change of the code field sends the focus to Connexion.
        d->Connex_code->SetFocus();
        for (const char* code : {"1", "12", "123", "1234", "12345"}) {
            d->Connex_code->SetText(code);
            EXPECT_NE(d->ActiveControl(), d->Connexion) << code;
        }
        d->Connex_code->SetText("54321");
        EXPECT_EQ(d->ActiveControl(), d->Connexion);

        d->Connex_locale->SetChecked(true);
        EXPECT_FALSE(d->choix->Enabled());
        d->Connex_distante->SetChecked(true);
        d->Double_appel->SetChecked(true);
        EXPECT_TRUE(d->Label4->Visible());
        d->Num_tel->SetText("0478123456");
        // Nothing is written before the dialog closes.
        EXPECT_EQ(SettingsOnDisk(dir).LinkChoice, 0);
    });
    const core::SoftwareSettingsRecord disk = SettingsOnDisk(dir);
    EXPECT_EQ(disk.LinkChoice, 1);
    EXPECT_EQ(disk.DoubleCall, 1);
    EXPECT_EQ(disk.TcpPort, 65535);
    EXPECT_EQ(AnsiToUtf8(core::FormatPhoneNumber(core::PhoneNumber::Read(disk.PhoneNumber))), "......0478123456");
}

// The stored number reaches the link record as the dialog opens, so that a
// modem call dials it without the user typing it again.
TEST_F(ConnectionChoices, TheStoredNumberIsTheOneDialled)
{
    const core::PhoneNumber stored = core::ParsePhoneNumber("0478123456");
    stored.Write(core::SoftwareSettings.PhoneNumber);
    core::SoftwareSettings.LinkChoice = 1;
    InDialog([&](TForm_Lance_Comm* d) {
        EXPECT_EQ(AnsiToUtf8(d->Num_tel->EditText()), "......0478123456");
        EXPECT_EQ(core::PhoneNumber::Read(core::LinkRecord.PhoneNumber).bytes, stored.bytes);
        EXPECT_EQ(core::PhoneNumber::Read(core::SoftwareSettings.PhoneNumber).bytes, stored.bytes);
    });
}

// Transmission is offered to a user with right B once an acquisition was
// made, or under the factory code; never after an enrolment.
TEST_F(ConnectionChoices, WhoMayTransmit)
{
    const struct {
        std::uint8_t rightB, acquired, factory;
        bool enabled;
    } cases[] = {
        {0x00, 0, 0, false}, {0x40, 0, 0, false}, {0x00, 1, 0, false}, {0x40, 1, 0, true}, {0x00, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "right B " << int(c.rightB) << " acquired " << int(c.acquired)
                                          << " factory " << int(c.factory));
        core::CurrentRights.RightB = c.rightB;
        core::AcquisitionDone = c.acquired;
        core::FactoryCodeInForce = c.factory;
        InDialog([&](TForm_Lance_Comm* d) { EXPECT_EQ(d->trans->Enabled(), c.enabled); });
    }

    core::EnrolmentDone = 1;
    boxes.Answer(IDOK);
    InDialog([&](TForm_Lance_Comm* d) {
        d->trans->SetChecked(true);
        EXPECT_TRUE(d->acqu->Checked());
        EXPECT_FALSE(d->trans->Checked());
    });
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Caption), "Veltrix");
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text),
              "Il est interdit de 'transmettre' après l'enregistrement d'un périphérique radio ou d'un badge afin "
              "de ne pas écraser l'information dans la centrale");
}

TEST_F(ConnectionChoices, TransmissionSendsEveryBlock)
{
    UseLine(Line::Tcp);
    core::FactoryCodeInForce = 1;
    for (std::size_t i = 0; i < core::kImageSize; ++i)
        core::ConfigurationImage[i] = static_cast<std::uint8_t>(i * 11 + 1);
    Connect(&TForm_Lance_Comm::trans);
    EXPECT_TRUE(ShowedStart("Téléchargement terminé")) << ::testing::PrintToString(infoTexts);
    EXPECT_EQ(peer.blocksWritten.size(), 448u);
    EXPECT_TRUE(std::equal(peer.image.begin(), peer.image.end(), core::ConfigurationImage));
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Pas connecté au système");
}

// A serial port above 9 opens the device set for it.
TEST_F(ConnectionChoices, AComPortAboveNineOpensItsDevice)
{
    UseLine(Line::Pty, 12);
    Connect(&TForm_Lance_Comm::acqu);
    platform::SetComDevice(12, "");
    EXPECT_TRUE(ShowedStart("Acquisition terminée")) << ::testing::PrintToString(infoTexts);
    EXPECT_EQ(peer.loginsAccepted, 1);
}

TEST_F(ConnectionChoices, LinksThatCannotBeOpened)
{
    // The chosen modem offers no line: no link at all.
    const std::string modems = dir.File("modems");
    std::ofstream(modems) << "# none\n";
    platform::SetModemListPath(modems);
    core::SoftwareSettings.LinkChoice = 1;
    core::SoftwareSettings.ModemIndex = 0;
    boxes.Answer(IDOK);
    ClickWhenShown([] { shell::Form_Lance_Comm->Connexion->Click(); });
    main->ConnexionClick(nullptr);
    platform::SetModemListPath("");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Caption), "Sorbel Control");
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text),
              "\t Communication impossible !\n Vérifiez les branchements et la configuration de votre modem . ");
    EXPECT_EQ(boxes.Last().Icon, platform::TMessageBoxIcon::Warning);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Pas connecté au système");

    // A serial device that is not there.
    infoTexts.clear();
    core::SoftwareSettings.LinkChoice = 0;
    core::SoftwareSettings.SerialPort = 7;
    platform::SetComDevice(7, dir.File("ttyS6"));
    Connect(&TForm_Lance_Comm::acqu);
    platform::SetComDevice(7, "");
    EXPECT_TRUE(ShowedStart("Impossibilité d'ouvrir une connexion")) << ::testing::PrintToString(infoTexts);

    // An adapter the user may not open: the group that grants it is named.
    {
        testkit::FakeComPorts ports(dir.File("com"), {{"ttyUSB0", 0660}});
        struct stat usb {};
        ASSERT_EQ(::stat(ports.Dev("ttyUSB0").c_str(), &usb), 0);
        const group* owner = ::getgrgid(usb.st_gid);
        const std::string group = owner ? owner->gr_name : std::to_string(usb.st_gid);
        infoTexts.clear();
        core::SoftwareSettings.SerialPort = 1;
        Connect(&TForm_Lance_Comm::acqu);
        EXPECT_TRUE(Showed(("Défaut d'ouverture du port : COM1: (ttyUSB0 réservé au groupe " + group + ")").c_str()))
            << ::testing::PrintToString(infoTexts);
    }

    // A host that never answers the connect: the dialog is held for the
    // connect's bound only.
    infoTexts.clear();
    testkit::SilentHost host;
    core::SoftwareSettings.LinkChoice = 2;
    core::SoftwareSettings.SetHostText("127.0.0.1");
    core::SoftwareSettings.TcpPort = host.Port();
    platform::Millis clicked = 0, failed = 0;
    ClickWhenShown([&] {
        clicked = platform::Clock::Now();
        shell::Form_Lance_Comm->Connexion->Click();
        failed = platform::Clock::Now();
    });
    main->ConnexionClick(nullptr);
    EXPECT_EQ(failed - clicked, platform::kTcpConnectTimeout + 2000); // the bound, then the pause after opening
    EXPECT_TRUE(ShowedStart("Impossibilité d'ouvrir une connexion")) << ::testing::PrintToString(infoTexts);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Défaut d'ouverture de la communication");
}

// A connection that fails closes the dialog by itself, as it always did; the
// reason it showed then stays in the communication panel.
TEST_F(ConnectionChoices, AFailedConnectionsReasonStaysInTheStatusBar)
{
    // The controller refuses the code.
    UseLine(Line::Tcp);
    Connect(&TForm_Lance_Comm::acqu, "11111");
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr) << "the dialog closed by itself";
    EXPECT_TRUE(ShowedStart("Code d'accès erroné, veuillez le modifier")) << ::testing::PrintToString(infoTexts);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Code d'accès erroné, veuillez le modifier");

    // Nobody listens on the port: the connect is refused.
    ResetLink();
    infoTexts.clear();
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(probe);
    core::SoftwareSettings.TcpPort = ntohs(sa.sin_port);
    Connect(&TForm_Lance_Comm::acqu);
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr) << "the dialog closed by itself";
    EXPECT_TRUE(ShowedStart("Impossibilité d'ouvrir une connexion")) << ::testing::PrintToString(infoTexts);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Défaut d'ouverture de la communication");
}
