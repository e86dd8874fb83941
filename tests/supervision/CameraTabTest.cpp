// The cameras tab against cameras on loopback, on the real clock (and on the
// virtual clock with a controller peer polled meanwhile): thumbnails,
// addresses, credentials, failures, the zoom view with its pan-tilt-zoom
// commands, and the zoom opened by a rising output.
#include "core/supervision/Cameras.h"
#include "core/supervision/SupervisionRig.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Jpeg.h"
#include "platform/host/MessagePump.h"
#include "platform/rtl/SysUtils.h"
#include "supervision/CameraChannels.h"
#include "testkit/CameraServer.h"
#include "testkit/TempDir.h"
#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <map>

using namespace core;
using testkit::CameraBehaviour;
using testkit::CameraServer;

namespace {

std::vector<std::uint8_t> Jpeg(int width, int height, platform::TColor colour)
{
    auto bitmap = testkit::SolidBitmap(width, height, colour);
    return platform::EncodeJpeg(*bitmap, 90, false);
}

// The tab's controls as the form would hold them, decoding as the form does.
struct RecordingScreen : CameraScreen {
    std::map<int, platform::TPicture> pictures;
    std::vector<std::string> messages, infoLines, events;
    int shown = 0;
    bool ShowPicture(int channel, const std::vector<std::uint8_t>& jpeg) override
    {
        ++shown;
        return supervision::ShowJpeg(pictures[channel], jpeg);
    }
    void ClearPicture(int channel) override { pictures.erase(channel); }
    bool HasPicture(int channel) const override { return pictures.count(channel) != 0; }
    void Message(const AnsiString& text) override { messages.push_back(platform::AnsiToUtf8(text)); }
    void InfoLine(const AnsiString& text) override { infoLines.push_back(platform::AnsiToUtf8(text)); }
    void ShowZoomView(bool ptz) override
    {
        events.push_back(ptz ? "zoom ptz" : "zoom");
        for (int c = 1; c <= kCameras; ++c)
            pictures.erase(c);
    }
    void HideZoomView() override { events.push_back("close"); }
    void EnableThumbnailTimer(bool on) override { events.push_back(on ? "thumbs on" : "thumbs off"); }
    void EnableZoomTimer(bool on) override { events.push_back(on ? "zoom timer on" : "zoom timer off"); }
    int Width(int channel) { return pictures.count(channel) ? pictures[channel].Width() : -1; }
};

// Six cameras at 127.0.0.1, each on its own port, with its credentials; the
// snapshot files go to a folder of the test's own.
struct CameraRig {
    CameraServer server{kCameras};
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(kImageSize);
    std::uint8_t peer[4] = {127, 0, 0, 1};
    std::array<std::int32_t, 7> httpOk{1, 1, 1, 1, 1, 1, 1};
    supervision::TCameraChannels http;
    RecordingScreen screen;
    std::unique_ptr<CameraTab> tab;
    testkit::TempDir dir;
    std::filesystem::path previous = std::filesystem::current_path();

    CameraRig()
    {
        platform::InstallMessagePump();
        std::filesystem::current_path(dir.Path());
        http.Timeout = 1500;
        // The link goes to the controller's own address: the LAN addresses.
        std::memcpy(&image[kControllerAddress], peer, 4);
        for (int c = 0; c < kCameras; ++c) {
            Configure(c, {127, 0, 0, 1}, server.Port(c), 1);
            SetLogin(c, "user" + std::to_string(c + 1), "pw" + std::to_string(c + 1));
            server.SetCredentials(c, "user" + std::to_string(c + 1), "pw" + std::to_string(c + 1));
            server.SetJpeg(c, Jpeg(16 + c, 12, platform::RGB(40 * c, 100, 200)));
        }
        tab = std::make_unique<CameraTab>(http, screen, image.data(), peer, httpOk);
    }
    ~CameraRig() { std::filesystem::current_path(previous); }

    std::uint8_t* Record(int c) { return &image[kCameraRecords + 10 * std::size_t(c)]; }
    void Configure(int c, std::array<std::uint8_t, 4> lan, int lanPort, int remotePort)
    {
        std::uint8_t* r = Record(c);
        std::memcpy(r + 1, lan.data(), 4);
        r[5] = std::uint8_t(lanPort >> 8), r[6] = std::uint8_t(lanPort);
        r[7] = std::uint8_t(remotePort >> 8), r[8] = std::uint8_t(remotePort);
    }
    void SetLogin(int c, const std::string& user, const std::string& password)
    {
        std::uint8_t* f = &image[kCameraCredentials + 20 * std::size_t(c)];
        std::memset(f, 0, 20);
        std::memcpy(f, user.data(), std::min<std::size_t>(user.size(), 10));
        std::memcpy(f + 10, password.data(), std::min<std::size_t>(password.size(), 10));
    }
    int TotalConnections() const
    {
        int n = 0;
        for (int c = 0; c < kCameras; ++c)
            n += server.Connections(c);
        return n;
    }
};

std::string Auth(const std::string& user, const std::string& password)
{
    return "Basic " + testkit::Base64(user + ":" + password);
}

} // namespace

TEST(CameraAddressesAndPaths, ResolveAndFormat)
{
    std::vector<std::uint8_t> image(kImageSize);
    std::uint8_t* r = &image[kCameraRecords + 20];
    const std::uint8_t lan[] = {0, 0, 0, 0, 192, 168, 1, 50, 0, 80, 0x1F, 0x90};
    std::memcpy(r, lan + 3, 9);
    const std::uint8_t controller[] = {10, 0, 0, 7};
    std::memcpy(&image[kControllerAddress], controller, 4);
    const std::uint8_t atController[] = {10, 0, 0, 7};
    const std::uint8_t elsewhere[] = {82, 1, 2, 3};
    EXPECT_EQ(ResolveCameraAddress(image.data(), atController, 2), (CameraAddress{"192.168.1.50", 80}));
    EXPECT_EQ(ResolveCameraAddress(image.data(), elsewhere, 2), (CameraAddress{"82.1.2.3", 8080}));
    EXPECT_EQ(ResolveCameraAddress(image.data(), elsewhere, 0), std::nullopt); // 0.0.0.0: not configured
    EXPECT_EQ(ResolveCameraAddress(image.data(), elsewhere, 6), std::nullopt);
    EXPECT_EQ(SnapshotFileName(CameraAddress{"192.168.1.50", 80}), "192.168.1.50-80.jpg");

    // Credentials are read within their fields, even without terminators.
    std::memset(&image[kCameraCredentials], 'u', 10);
    std::memset(&image[kCameraCredentials + 10], 'p', 10);
    image[kCameraCredentials + 20] = 'x';
    const CameraLogin login = ReadCameraLogin(image.data(), 0);
    EXPECT_EQ(login.user, std::string(10, 'u'));
    EXPECT_EQ(login.password, std::string(10, 'p'));

    // Pan and tilt are written with a point whatever the user's settings.
    platform::FormatSettings().DecimalSeparator = ',';
    std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(ClickToCentrePath(360, 220, 640, 480), "/axis-cgi/com/ptz.cgi?rpan=4&rtilt=2");
    EXPECT_EQ(ClickToCentrePath(365, 265, 640, 480), "/axis-cgi/com/ptz.cgi?rpan=4.5&rtilt=-2.5");
    EXPECT_EQ(ClickToCentrePath(323, 240, 640, 480), "/axis-cgi/com/ptz.cgi?rpan=0.3&rtilt=0");
    std::setlocale(LC_ALL, "C");
}

TEST(CameraTabRealTime, ThumbnailsFromLanAndRemoteAddresses)
{
    CameraRig rig;
    // Camera 4 is not configured; camera 6 is reached through the link's peer.
    rig.Configure(3, {0, 0, 0, 0}, rig.server.Port(3), rig.server.Port(3));
    rig.tab->ThumbnailTick(true);
    for (int c : {1, 2, 3, 5, 6}) {
        EXPECT_EQ(rig.screen.Width(c), 15 + c) << c;
        EXPECT_EQ(rig.server.SnapshotsServed(c - 1), 1);
        EXPECT_EQ(rig.server.Authorizations(c - 1).at(0), Auth("user" + std::to_string(c), "pw" + std::to_string(c)));
        EXPECT_EQ(rig.server.RequestLines(c - 1).at(0), "GET /jpg/image.jpg HTTP/1.1");
        const std::string file = "127.0.0.1-" + std::to_string(rig.server.Port(c - 1)) + ".jpg";
        EXPECT_EQ(testkit::TempDir::Read(rig.dir.File(file)).size(),
                  Jpeg(15 + c, 12, platform::RGB(40 * (c - 1), 100, 200)).size());
    }
    EXPECT_EQ(rig.server.Connections(3), 0);
    EXPECT_FALSE(rig.screen.HasPicture(4));
    EXPECT_TRUE(rig.screen.messages.empty());

    // Through another address than the controller's: the peer and the
    // remote ports. The LAN addresses (loopback ones nobody listens on) are
    // not used.
    const std::uint8_t elsewhere[] = {127, 0, 0, 9};
    std::memcpy(&rig.image[kControllerAddress], elsewhere, 4);
    for (int c = 0; c < kCameras; ++c)
        rig.Configure(c, {127, 0, 0, 9}, 1, rig.server.Port(c));
    rig.Configure(4, {0, 0, 0, 0}, 1, rig.server.Port(4)); // 0.0.0.0 never asked, whatever its ports
    rig.tab->RefreshCameraImages();
    for (int c : {1, 2, 3, 4, 6})
        EXPECT_EQ(rig.server.SnapshotsServed(c - 1), c == 4 ? 1 : 2) << c;
    EXPECT_EQ(rig.server.Connections(4), 1);
    for (int c = 0; c < kCameras; ++c)
        for (const std::string& line : rig.server.RequestLines(c))
            EXPECT_EQ(line.find("pw"), std::string::npos);

    // The tick stops its timer once the connection is no longer for real-time operation.
    rig.tab->ThumbnailTick(false);
    EXPECT_EQ(rig.screen.events.back(), "thumbs off");
}

TEST(CameraTabRealTime, FailuresSilenceTheirChannelUntilThePageIsChosenAgain)
{
    CameraRig rig;
    rig.SetLogin(1, "user2", "faux");
    rig.server.SetBehaviour(2, CameraBehaviour::NotJpeg);
    rig.server.SetBehaviour(3, CameraBehaviour::Refuse);
    rig.server.SetBehaviour(4, CameraBehaviour::CloseEarly);
    rig.tab->RefreshCameraImages();
    rig.tab->RefreshCameraImages();
    const std::string text = "Veuillez renseigner les paramètres d'authentification de la caméra";
    EXPECT_EQ(rig.screen.messages, (std::vector<std::string>{text + " 2", text + " 4", text + " 5"}));
    EXPECT_EQ(rig.httpOk, (std::array<std::int32_t, 7>{1, 1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(rig.server.RequestLines(1).size(), 1u); // silenced after the first failure
    EXPECT_EQ(rig.server.Authorizations(1).at(0), Auth("user2", "faux"));
    // A body that is no picture clears the picture without a message; the channel stays open.
    EXPECT_FALSE(rig.screen.HasPicture(3));
    EXPECT_EQ(rig.server.RequestLines(2).size(), 2u);
    EXPECT_TRUE(rig.screen.HasPicture(1));
    EXPECT_TRUE(rig.screen.HasPicture(6));

    // Choosing the supervision page again opens every channel again.
    rig.httpOk.fill(1);
    rig.tab->RefreshCameraImages();
    EXPECT_EQ(rig.screen.messages.size(), 6u);
    for (const std::string& m : rig.screen.messages)
        EXPECT_EQ(m.find("faux"), std::string::npos);
}

// Snapshot files that cannot be written (their names taken by folders):
// every thumbnail and the zoom view still show their cameras' pictures,
// and the user is told once while the tab is on view, not for each camera
// at every tick; shown again, the tab tells again.
TEST(CameraTabRealTime, SnapshotsThatCannotBeWrittenAreShownAndSaidOnce)
{
    CameraRig rig;
    for (int c = 0; c < kCameras; ++c)
        std::filesystem::create_directory(rig.dir.File("127.0.0.1-" + std::to_string(rig.server.Port(c)) + ".jpg"));
    rig.tab->RefreshCameraImages();
    rig.tab->RefreshCameraImages();
    for (int c = 1; c <= kCameras; ++c)
        EXPECT_EQ(rig.screen.Width(c), 15 + c) << c;
    const std::string file = "127.0.0.1-" + std::to_string(rig.server.Port(0)) + ".jpg";
    EXPECT_EQ(rig.screen.messages, (std::vector<std::string>{
                                       "Impossible d'enregistrer l'image de la caméra dans le fichier " + file + "."}));
    EXPECT_EQ(rig.httpOk, (std::array<std::int32_t, 7>{1, 1, 1, 1, 1, 1, 1}));

    rig.tab->ThumbnailClick(1);
    rig.tab->RefreshZoomImage();
    EXPECT_EQ(rig.screen.Width(kZoomChannel), 17);
    EXPECT_EQ(rig.screen.messages.size(), 1u);
    rig.tab->CloseZoom();

    rig.tab->TabShown();
    rig.tab->RefreshCameraImages();
    EXPECT_EQ(rig.screen.messages.size(), 2u);
}

TEST(CameraTabRealTime, ZoomViewAndPanTiltZoomCommands)
{
    CameraRig rig;
    rig.Record(1)[0] = 1; // camera 2 is a pan-tilt-zoom model
    rig.tab->RefreshCameraImages();
    rig.tab->ThumbnailClick(1);
    EXPECT_TRUE(rig.tab->ZoomOpen());
    EXPECT_EQ(rig.screen.events, (std::vector<std::string>{"thumbs off", "zoom timer on", "zoom ptz"}));
    rig.tab->ZoomTick(true);
    EXPECT_EQ(rig.screen.Width(0), 17);
    for (int c = 1; c <= kCameras; ++c)
        EXPECT_FALSE(rig.screen.HasPicture(c));
    EXPECT_EQ(rig.server.SnapshotsServed(1), 2);
    rig.tab->RefreshCameraImages(); // thumbnails wait while the zoom view is open
    EXPECT_EQ(rig.server.SnapshotsServed(0), 1);

    platform::FormatSettings().DecimalSeparator = ',';
    for (PtzCommand c : {PtzCommand::Up, PtzCommand::Down, PtzCommand::Right, PtzCommand::Left, PtzCommand::Home,
                         PtzCommand::ZoomIn, PtzCommand::ZoomOut})
        rig.tab->Ptz(c);
    rig.tab->ZoomPictureClick(360, 220, 640, 480);
    rig.tab->ZoomPictureClick(365, 265, 640, 480);
    EXPECT_EQ(rig.server.PtzQueries(1),
              (std::vector<std::string>{"move=up", "move=down", "move=right", "move=left", "move=home", "rzoom=100",
                                        "rzoom=-100", "rpan=4&rtilt=2", "rpan=4.5&rtilt=-2.5"}));
    for (const std::string& a : rig.server.Authorizations(1))
        EXPECT_EQ(a, Auth("user2", "pw2"));

    // A failed command shows on the information line and nothing else.
    rig.server.SetBehaviour(1, CameraBehaviour::Refuse);
    rig.tab->Ptz(PtzCommand::Home);
    EXPECT_EQ(rig.screen.infoLines.size(), 1u);
    EXPECT_TRUE(rig.screen.messages.empty());
    rig.server.SetBehaviour(1, CameraBehaviour::Serve);

    // A fixed camera after it: no click action.
    rig.tab->CloseZoom();
    EXPECT_FALSE(rig.tab->ZoomOpen());
    rig.tab->ThumbnailClick(2);
    EXPECT_EQ(rig.screen.events.back(), "zoom");
    rig.tab->ZoomPictureClick(360, 220, 640, 480);
    EXPECT_TRUE(rig.server.PtzQueries(2).empty());

    // An unconfigured camera opens nothing and sends nothing.
    rig.tab->CloseZoom();
    rig.Configure(5, {0, 0, 0, 0}, 0, 0);
    const std::size_t events = rig.screen.events.size();
    rig.tab->ThumbnailClick(5);
    EXPECT_FALSE(rig.tab->ZoomOpen());
    EXPECT_EQ(rig.screen.events.size(), events);
    const int before = rig.TotalConnections();
    rig.tab->Ptz(PtzCommand::Up);
    rig.tab->ZoomTick(true);
    EXPECT_EQ(rig.TotalConnections(), before);
}

TEST(CameraTabRealTime, AutoZoomOncePerOutputRise)
{
    CameraRig rig;
    rig.Record(2)[9] = 5; // output 5 opens camera 3
    StatusPagesType pages{};
    const auto setOutput5 = [&](bool on) { pages.Page5[10] = on ? 0x01 : 0x00; };
    rig.tab->TabShown();
    rig.tab->AutoZoomOnTrigger(pages);
    EXPECT_FALSE(rig.tab->ZoomOpen());
    setOutput5(true);
    rig.tab->AutoZoomOnTrigger(pages);
    ASSERT_TRUE(rig.tab->ZoomOpen());
    EXPECT_EQ(rig.tab->ZoomedCamera(), 2);
    rig.tab->CloseZoom();
    rig.tab->AutoZoomOnTrigger(pages); // still on: not again
    EXPECT_FALSE(rig.tab->ZoomOpen());
    setOutput5(false);
    rig.tab->AutoZoomOnTrigger(pages);
    setOutput5(true);
    rig.tab->AutoZoomOnTrigger(pages);
    EXPECT_TRUE(rig.tab->ZoomOpen());
    rig.tab->CloseZoom();
    // The tab coming on view again clears the latches.
    rig.tab->TabShown();
    rig.tab->AutoZoomOnTrigger(pages);
    EXPECT_TRUE(rig.tab->ZoomOpen());
}

TEST(CameraTabRealTime, AHangingCameraFailsByTimeOutWhileThePeerKeepsBeingPolled)
{
    suptest::SupervisionRig link(suptest::Line::Tcp, true);
    link.Engage();
    CameraRig rig;
    rig.http.Timeout = 2000; // virtual time
    rig.server.SetBehaviour(0, CameraBehaviour::Hang);
    int nested = 0;
    const platform::TimerHandle tick = platform::Timers::Start(500, [&] {
        ++nested;
        rig.tab->RefreshCameraImages(); // a tick during the wait starts no second refresh
    });
    const std::size_t before = link.peer.requests.size();
    rig.tab->RefreshCameraImages();
    platform::Timers::Stop(tick);
    EXPECT_GE(link.peer.requests.size(), before + 5);
    EXPECT_GE(nested, 3);
    EXPECT_EQ(rig.screen.messages.at(0), "Veuillez renseigner les paramètres d'authentification de la caméra 1");
    EXPECT_EQ(rig.httpOk[1], 0);
    // The other cameras were fetched once, by the outer refresh.
    for (int c = 1; c < kCameras; ++c)
        EXPECT_EQ(rig.server.SnapshotsServed(c), 1);
}

TEST(CameraTabRealTime, ClosingDuringAWaitIsSafe)
{
    CameraRig rig;
    rig.server.SetBehaviour(0, CameraBehaviour::Hang);
    auto http = std::make_unique<supervision::TCameraChannels>();
    auto tab = std::make_unique<CameraTab>(*http, rig.screen, rig.image.data(), rig.peer, rig.httpOk);
    const platform::TimerHandle close = platform::Timers::Start(100, [&] {
        tab.reset();
        http.reset();
    });
    CameraTab* raw = tab.get();
    raw->RefreshCameraImages();
    platform::Timers::Stop(close);
    EXPECT_EQ(tab, nullptr);
    EXPECT_TRUE(rig.screen.messages.empty());
    EXPECT_EQ(rig.server.SnapshotsServed(1), 0);
}
