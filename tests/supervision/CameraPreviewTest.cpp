// The camera preview's logic on an engaged link over TCP loopback: a camera
// that never answers fails by time-out while the controller keeps being
// polled, and ticks that come during the wait start no second request.
#include "core/supervision/CameraPreview.h"
#include "core/supervision/SupervisionRig.h"
#include "platform/host/MessagePump.h"
#include "supervision/CameraChannels.h"
#include "testkit/CameraServer.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace core;

namespace {

// Records what the preview pushes to its screen. login starts true so the test can see it turned
// off while the request runs and back on after the failure.
struct RecordingPreview : PreviewScreen {
    std::vector<std::string> messages;
    bool running = false, enabled = false, timer = false, login = true;
    int pictures = 0;
    bool ShowPicture(const std::vector<std::uint8_t>&) override { return ++pictures, true; }
    void ClearPicture() override {}
    void Message(const AnsiString& text) override { messages.push_back(platform::AnsiToUtf8(text)); }
    void ShowButton(bool e, bool r) override { enabled = e, running = r; }
    void EnableTimer(bool on) override { timer = on; }
    void EnableLogin(bool on) override { login = on; }
};

TEST(CameraPreviewRealTime, AHangingCameraFailsByTimeOutWhileTheLinkKeepsBeingPolled)
{
    // The link is engaged before the preview starts, so link.peer.requests counts the controller
    // polls made while the camera request waits.
    suptest::SupervisionRig link(suptest::Line::Tcp, true);
    link.Engage();
    platform::InstallMessagePump();
    testkit::TempDir dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    // Any snapshot file lands in the temporary folder; the old directory is restored before the
    // checks.
    std::filesystem::current_path(dir.Path());
    testkit::CameraServer server(1);
    // Camera 0 accepts the connection but never answers, so the request ends only by http.Timeout.
    server.SetBehaviour(0, testkit::CameraBehaviour::Hang);
    std::vector<std::uint8_t> image(kImageSize);
    const std::uint8_t loopback[] = {127, 0, 0, 1};
    // Peer and controller address are equal, so the camera is reached at its LAN address and port.
    std::memcpy(LinkRecord.PeerAddress, loopback, 4);
    std::memcpy(&image[kControllerAddress], loopback, 4);
    std::uint8_t* r = &image[kCameraRecords];
    std::memcpy(r + camera::kAddress, loopback, 4);
    // Port stored high byte first, e.g. 8080 gives 0x1F then 0x90.
    r[camera::kLanPort] = std::uint8_t(server.Port(0) >> 8), r[camera::kLanPort + 1] = std::uint8_t(server.Port(0));

    std::array<std::int32_t, 7> httpOk{};
    supervision::TCameraChannels http(1);
    http.Timeout = 2000; // virtual time
    RecordingPreview screen;
    CameraPreview preview(http, screen, image.data(), LinkRecord, httpOk);
    preview.ChooseCamera(0);
    ASSERT_TRUE(screen.enabled);
    preview.ButtonClick();
    // The click marks camera 0's channel as usable; the failure clears it again.
    EXPECT_EQ(httpOk[0], 1);
    EXPECT_TRUE(screen.timer && screen.running && !screen.login);

    int nested = 0;
    // Every 500 ms of the 2000 ms wait a nested Tick runs; it must find the request already
    // running, so the server sees a single connection.
    const platform::TimerHandle tick = platform::Timers::Start(500, [&] {
        ++nested;
        preview.Tick(); // a tick during the wait starts no second request
    });
    const std::size_t before = link.peer.requests.size();
    // Returns only after the time-out, having kept pumping messages so polls and the timer went
    // on.
    preview.Tick();
    platform::Timers::Stop(tick);
    std::filesystem::current_path(previous);

    EXPECT_GE(link.peer.requests.size(), before + 5);
    EXPECT_GE(nested, 3);
    EXPECT_EQ(server.Connections(0), 1);
    // The nested ticks add no message of their own.
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0], "Veuillez renseigner les paramètres d'authentification de la caméra");
    EXPECT_EQ(httpOk[0], 0);
    EXPECT_FALSE(preview.Running());
    // Back to idle: button enabled, not running, timer off, login offered, no picture.
    EXPECT_TRUE(screen.enabled && !screen.running && !screen.timer && screen.login);
    EXPECT_EQ(screen.pictures, 0);
}

} // namespace
