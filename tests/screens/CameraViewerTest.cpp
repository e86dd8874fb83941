// The camera viewer of the architecture screens against cameras on loopback
// (one port each): the addresses the link gives, the snapshots, the
// pan-tilt-zoom group and commands, failures and their one message, the
// timer, and waits that end by time-out or by the viewer or form going.
#include "ArchitecturePage.h"

#include "core/link/LinkRecord.h"
#include "core/supervision/SupervisionRig.h"
#include "core/user/CameraRecord.h"
#include "platform/gdi/Jpeg.h"
#include "testkit/CameraServer.h"
#include "testkit/gui/Bitmaps.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <array>
#include <filesystem>

using testkit::CameraBehaviour;

namespace {

using Octets = std::array<std::uint8_t, 4>;
constexpr Octets kLoopback{127, 0, 0, 1};

std::vector<std::uint8_t> Jpeg(int width)
{
    return platform::EncodeJpeg(*testkit::SolidBitmap(width, 12, platform::RGB(40, 100, 200)), 90, false);
}

std::string Auth(const std::string& user, const std::string& password)
{
    return "Basic " + testkit::Base64(user + ":" + password);
}

const char* const kFailure = "Veuillez renseigner les paramètres d'authentification de la caméra";

// Camera c (1-6) of the image answers at its own loopback port with a
// picture 15 + c pixels wide, to its own user and password.
class CameraViewerPage : public ArchitecturePage {
protected:
    void SetUp() override
    {
        ArchitecturePage::SetUp();
        PrepareCameras();
    }
    void TearDown() override
    {
        core::LinkRecord.ExploitationChosen = 0;
        std::memset(core::LinkRecord.PeerAddress, 0, 4);
        core::CameraHttpOk.fill(1);
        ArchitecturePage::TearDown();
    }
    void PrepareCameras()
    {
        for (int c = 1; c <= core::kCameras; ++c) {
            Configure(c, kLoopback, server.Port(c - 1), 1);
            SetLogin(c, "user" + std::to_string(c), "pw" + std::to_string(c));
            server.SetCredentials(c - 1, "user" + std::to_string(c), "pw" + std::to_string(c));
            server.SetJpeg(c - 1, Jpeg(15 + c));
        }
        Link(kLoopback, kLoopback);
    }

    static std::uint8_t* Record(int c)
    {
        return core::ConfigurationImage + core::kCameraRecords + 10 * std::size_t(c - 1);
    }
    static void Configure(int c, Octets lan, int lanPort, int natPort)
    {
        std::uint8_t* r = Record(c);
        std::memcpy(r + 1, lan.data(), 4);
        r[5] = std::uint8_t(lanPort >> 8), r[6] = std::uint8_t(lanPort);
        r[7] = std::uint8_t(natPort >> 8), r[8] = std::uint8_t(natPort);
    }
    static void SetLogin(int c, const std::string& user, const std::string& password)
    {
        std::uint8_t* f = core::ConfigurationImage + core::kCameraCredentials + 20 * std::size_t(c - 1);
        std::memset(f, 0, 20);
        std::memcpy(f, user.data(), user.size());
        std::memcpy(f + 10, password.data(), password.size());
    }
    // The link's peer address, the controller's own address in the image,
    // and whether the connection was chosen for real-time operation.
    static void Link(Octets peer, Octets controller, bool exploitation = true)
    {
        std::memcpy(core::LinkRecord.PeerAddress, peer.data(), 4);
        std::memcpy(core::ConfigurationImage + core::kControllerAddress, controller.data(), 4);
        core::LinkRecord.ExploitationChosen = exploitation ? 1 : 0;
    }

    // The picture's width, -1 when it holds none.
    int Shown() const
    {
        const platform::TGraphic* g = page->img_camera->Picture()->Graphic();
        return g ? g->Width() : -1;
    }
    bool ViewerShown() const
    {
        return page->img_camera->Visible() && page->btn_FermerCamera->Visible() &&
               !page->pnl_UtilDessins_ZoneDessin->Visible();
    }
    int TotalConnections() const
    {
        int n = 0;
        for (int c = 0; c < core::kCameras; ++c)
            n += server.Connections(c);
        return n;
    }
    platform::TControl* Button(const std::string& name) const
    {
        return dynamic_cast<platform::TControl*>(page->FindComponent(name));
    }
    // Clicks on the picture at (dx, dy) from its centre.
    void ClickPicture(int dx, int dy)
    {
        Click(page->img_camera, page->img_camera->Width() / 2 + dx, page->img_camera->Height() / 2 + dy);
    }

    testkit::CameraServer server{core::kCameras};
};

} // namespace

// No request is sent to the private or documentation addresses below: the
// connection is not for real-time operation, and the first tick stops the
// timer.
TEST_F(CameraViewerPage, AddressesFromTheLink)
{
    UseVirtualClock();
    ASSERT_NE(OpenPage(), nullptr);
    struct Case {
        const char* what;
        Octets peer, controller;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"to the controller's LAN address", {192, 168, 1, 20}, {192, 168, 1, 20}, "192.168.1.50", 80},
        {"through another address", {203, 0, 113, 7}, {192, 168, 1, 20}, "203.0.113.7", 8080},
        {"serial link, no peer address", {0, 0, 0, 0}, {192, 168, 1, 20}, "0.0.0.0", 8080},
    };
    Configure(2, {192, 168, 1, 50}, 80, 8080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Link(c.peer, c.controller, false);
        page->OpenCamera(2);
        ASSERT_TRUE(page->CameraViewerOpen());
        EXPECT_TRUE(ViewerShown());
        EXPECT_EQ(page->CurrentCamera(), 1);
        EXPECT_EQ(page->CameraHost(), c.host);
        EXPECT_EQ(page->CameraPort(), c.port);
        EXPECT_TRUE(page->timer_actualisationCamera->Enabled());
        RunTimers(250);
        EXPECT_FALSE(page->timer_actualisationCamera->Enabled());
        EXPECT_EQ(Shown(), -1);
        Click(page->btn_FermerCamera);
        EXPECT_FALSE(page->CameraViewerOpen());
        EXPECT_TRUE(page->pnl_UtilDessins_ZoneDessin->Visible());
        EXPECT_FALSE(page->img_camera->Visible() || page->btn_FermerCamera->Visible());
    }
    EXPECT_EQ(TotalConnections(), 0);
}

TEST_F(CameraViewerPage, SnapshotsOnTheLanAndThroughTheRemotePort)
{
    UseVirtualClock();
    ASSERT_NE(OpenPage(), nullptr);
    // On the LAN: camera 2's LAN port; its remote port is camera 1's.
    Configure(2, kLoopback, server.Port(1), server.Port(0));
    page->OpenCamera(2);
    RunTimers(250);
    EXPECT_EQ(Shown(), 17);
    EXPECT_EQ(server.SnapshotsServed(1), 1);
    EXPECT_EQ(server.Connections(0), 0);
    EXPECT_EQ(server.RequestLines(1).at(0), "GET /jpg/image.jpg HTTP/1.1");
    EXPECT_EQ(server.Authorizations(1).at(0), Auth("user2", "pw2"));
    const std::string file = "127.0.0.1-" + std::to_string(server.Port(1)) + ".jpg";
    const std::vector<std::uint8_t> picture = Jpeg(17);
    EXPECT_EQ(testkit::TempDir::Read(dir.File(file)), std::string(picture.begin(), picture.end()));

    // A body that is no picture empties the picture, silently; the next one shows.
    server.SetBehaviour(1, CameraBehaviour::NotJpeg);
    RunTimers(250);
    EXPECT_EQ(Shown(), -1);
    server.SetBehaviour(1, CameraBehaviour::Serve);
    RunTimers(250);
    EXPECT_EQ(Shown(), 17);
    EXPECT_TRUE(boxes.Asked().empty());

    // The connection's end stops the timer at its next tick; the picture stays.
    core::LinkRecord.ExploitationChosen = 0;
    const int asked = TotalConnections();
    RunTimers(500);
    EXPECT_FALSE(page->timer_actualisationCamera->Enabled());
    EXPECT_EQ(TotalConnections(), asked);
    EXPECT_EQ(Shown(), 17);
    Click(page->btn_FermerCamera);

    // Through another address: the peer and camera 2's remote port; nobody
    // listens at its LAN address.
    Link(kLoopback, {127, 0, 0, 9});
    Configure(2, {127, 0, 0, 9}, server.Port(0), server.Port(1));
    page->OpenCamera(2);
    RunTimers(250);
    EXPECT_EQ(server.SnapshotsServed(1), 3);
    EXPECT_EQ(server.Connections(0), 0);
    EXPECT_EQ(Shown(), 17);

    // The credentials travel only in the request header: no line, file
    // name or message holds them.
    for (const std::string& line : server.RequestLines(1))
        EXPECT_EQ(line.find("pw2"), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("pw2"), std::string::npos) << entry.path();
}

TEST_F(CameraViewerPage, PanTiltZoomGroupAndCommands)
{
    UseVirtualClock();
    ASSERT_NE(OpenPage(), nullptr);
    Record(1)[0] = 0x01; // the pan-tilt-zoom model
    Record(3)[0] = 0x11; // another brand's code: a fixed camera here
    page->OpenCamera(1);
    ASSERT_TRUE(page->group_control_ptz->Visible());
    EXPECT_TRUE(page->img_camera->OnMouseUp);
    struct PtzButton {
        const char* name;
        const char* caption;
        const char* query;
    };
    const PtzButton buttons[] = {
        {"VWKSpeedButton2", "^", "move=up"},    {"VWKSpeedButton4", "v", "move=down"},
        {"VWKSpeedButton5", ">", "move=right"}, {"VWKSpeedButton6", "<", "move=left"},
        {"VWKSpeedButton3", "H", "move=home"},  {"VWKSpeedButton7", "+", "rzoom=100"},
        {"VWKSpeedButton8", "-", "rzoom=-100"},
    };
    std::vector<std::string> expected;
    for (const PtzButton& b : buttons) {
        auto* button = dynamic_cast<widgets::TVWKSpeedButton*>(page->FindComponent(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->Caption(), b.caption);
        Click(button);
        expected.push_back(b.query);
    }
    // Click-to-centre: right and up are positive; the centre is 0 and 0.
    ClickPicture(100, -40);
    ClickPicture(0, 0);
    ClickPicture(13, 5);
    expected.insert(expected.end(), {"rpan=10&rtilt=4", "rpan=0&rtilt=0", "rpan=1.3&rtilt=-0.5"});
    EXPECT_EQ(server.PtzQueries(0), expected);
    for (const std::string& a : server.Authorizations(0))
        EXPECT_EQ(a, Auth("user1", "pw1"));

    // A command the camera refuses goes to the information line, no box.
    server.SetBehaviour(0, CameraBehaviour::Refuse);
    Click(Button("VWKSpeedButton3"));
    EXPECT_EQ(platform::AnsiToUtf8(InfoLine()), "Commande de la caméra impossible : la caméra ne répond pas");
    EXPECT_TRUE(boxes.Asked().empty());

    // A fixed camera after it: no group, a click on the picture sends nothing.
    Click(page->btn_FermerCamera);
    page->OpenCamera(3);
    EXPECT_FALSE(page->group_control_ptz->Visible());
    EXPECT_FALSE(page->img_camera->OnMouseUp);
    ClickPicture(100, -40);
    EXPECT_TRUE(server.PtzQueries(2).empty());
}

TEST_F(CameraViewerPage, NumbersOutsideOneToSixOrNoAddressOpenNothing)
{
    UseVirtualClock();
    ASSERT_NE(OpenPage(), nullptr);
    Configure(4, {0, 0, 0, 0}, server.Port(3), server.Port(3));
    for (int camera : {0, 4, 7, 255, -1}) {
        page->OpenCamera(camera);
        EXPECT_FALSE(page->CameraViewerOpen()) << camera;
        EXPECT_FALSE(page->img_camera->Visible()) << camera;
        EXPECT_TRUE(page->pnl_UtilDessins_ZoneDessin->Visible()) << camera;
    }
    EXPECT_FALSE(page->SelectCameraAddress(3));
    EXPECT_TRUE(page->SelectCameraAddress(4));
    RunTimers(500);
    EXPECT_EQ(TotalConnections(), 0);
}

// A refused login shows one message and silences the viewer's snapshots and
// commands, until "Fermer" or the page chosen again allows them.
TEST_F(CameraViewerPage, OneMessageOnBadCredentialsUntilFermerOrThePage)
{
    UseVirtualClock();
    ASSERT_NE(OpenPage(), nullptr);
    Record(2)[0] = 0x01;
    SetLogin(2, "user2", "faux");
    const auto failOnce = [&](int requestsBefore) {
        boxes.Answer(platform::IDOK);
        page->OpenCamera(2);
        RunTimers(1500);
        Click(Button("VWKSpeedButton3"));
        EXPECT_EQ(int(server.RequestLines(1).size()), requestsBefore + 1);
        EXPECT_EQ(core::CameraHttpOk[0], 0);
        EXPECT_EQ(Shown(), -1);
        EXPECT_TRUE(server.PtzQueries(1).empty());
    };
    failOnce(0);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(platform::AnsiToUtf8(boxes.Last().Text), kFailure);

    Click(page->btn_FermerCamera);
    EXPECT_EQ(core::CameraHttpOk[0], 1);
    failOnce(1);
    EXPECT_EQ(boxes.Asked().size(), 2u);

    // The page chosen again (its tab, or the supervision page's) allows them too.
    SelectPage(shell::TabSet::Utilisation, shell::kArchitecturePage);
    EXPECT_EQ(core::CameraHttpOk[0], 1);
    failOnce(2);
    EXPECT_EQ(boxes.Asked().size(), 3u);
    for (const auto& box : boxes.Asked())
        EXPECT_EQ(platform::AnsiToUtf8(box.Text).find("faux"), std::string::npos);
}

namespace {
class CameraViewerRealTime : public CameraViewerPage {
protected:
    void SetUp() override { ArchitecturePage::SetUp(); }
};
} // namespace

// A camera that never answers fails by time-out, once, while the controller
// keeps being polled and the ticks during the wait ask nothing more.
TEST_F(CameraViewerRealTime, AHangingCameraTimesOutWhilePollingGoesOn)
{
    suptest::SupervisionRig link(suptest::Line::Tcp, true);
    link.Engage();
    PrepareCameras();
    ASSERT_NE(OpenPage(), nullptr);
    server.SetBehaviour(1, CameraBehaviour::Hang);
    boxes.Answer(platform::IDOK);
    page->OpenCamera(2);
    const std::size_t before = link.peer.requests.size();
    page->PollCameraImage();
    EXPECT_GE(link.peer.requests.size(), before + 5);
    EXPECT_EQ(server.Connections(1), 1);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(platform::AnsiToUtf8(boxes.Last().Text), kFailure);
    EXPECT_EQ(core::CameraHttpOk[0], 0);
    EXPECT_EQ(Shown(), -1);
}

// "Fermer" during a wait: the answer that comes after belongs to no view,
// neither its failure nor its picture shows. The form closed during a
// wait goes with its HTTP client, quietly.
TEST_F(CameraViewerRealTime, ClosingTheViewerOrThePageDuringAWaitIsSafe)
{
    UseVirtualClock();
    PrepareCameras();
    ASSERT_NE(OpenPage(), nullptr);
    server.SetBehaviour(1, CameraBehaviour::Hang);
    page->OpenCamera(2);
    platform::TimerHandle close = platform::Timers::Start(400, [&] { Click(page->btn_FermerCamera); });
    RunTimers(250);
    platform::Timers::Stop(close);
    EXPECT_FALSE(page->CameraViewerOpen());
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(core::CameraHttpOk[0], 1);
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(server.Connections(1), 1);

    page->OpenCamera(2);
    close = platform::Timers::Start(400, [&] { page->Close(); });
    RunTimers(250);
    platform::Timers::Stop(close);
    platform::Application->ProcessMessages();
    EXPECT_EQ(screens::Form_Util_Dessins, nullptr);
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(server.Connections(1), 2);
}
