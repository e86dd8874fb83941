// The camera viewer in place of a plan, a fixed camera and a pan-tilt-zoom
// one with its control group, their snapshots fetched from cameras on
// loopback by the viewer's own timer, for a person to look at.
#include "ArchitecturePage.h"

#include "core/link/LinkRecord.h"
#include "core/user/CameraRecord.h"
#include "supervision/CameraScene.h"
#include "testkit/CameraServer.h"

TEST_F(ArchitecturePage, GalleryCameraViewer)
{
    UseVirtualClock();
    testkit::CameraServer server(2);
    const std::uint8_t loopback[4] = {127, 0, 0, 1};
    std::memcpy(core::ConfigurationImage + core::kControllerAddress, loopback, 4);
    std::memcpy(core::LinkRecord.PeerAddress, loopback, 4);
    core::LinkRecord.ExploitationChosen = 1;
    for (int c = 0; c < 2; ++c) {
        std::uint8_t* r = core::ConfigurationImage + core::kCameraRecords + 10 * std::size_t(c);
        std::memcpy(r + 1, loopback, 4);
        r[5] = std::uint8_t(server.Port(c) >> 8), r[6] = std::uint8_t(server.Port(c));
        server.SetJpeg(c, shelltest::CameraScene(c + 1));
    }
    core::ConfigurationImage[core::kCameraRecords + 10] = 1; // camera 2 turns and zooms
    core::DrawingStore plan;
    plan.AddScreen();
    plan.SetName(1, "Maison");
    WriteStream(plan);
    ASSERT_NE(OpenPage(), nullptr);
    Click(page->chk_UtilDessins_Verrouiller); // locked, as the plans are operated

    const char* const names[] = {"architecture-camera-fixed.png", "architecture-camera-ptz.png"};
    for (int camera = 1; camera <= 2; ++camera) {
        page->OpenCamera(camera);
        RunTimers(250);
        EXPECT_TRUE(page->img_camera->Picture()->Graphic()) << camera;
        EXPECT_FALSE(Render(names[camera - 1]).empty());
        Click(page->btn_FermerCamera);
    }
    core::LinkRecord.ExploitationChosen = 0;
    std::memset(core::LinkRecord.PeerAddress, 0, 4);
}
