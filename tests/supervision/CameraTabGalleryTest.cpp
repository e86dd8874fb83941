// The cameras tab with six cameras on loopback, their snapshots fetched by
// the form's own timer and shown in its thumbnails, then one of them in the
// zoom view.
#include "CameraScene.h"
#include "core/link/LinkRecord.h"
#include "core/supervision/Cameras.h"
#include "platform/controls/Image.h"
#include "platform/gdi/Jpeg.h"
#include "shell/ShellFixture.h"
#include "testkit/CameraServer.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"

#include <filesystem>

using namespace shelltest;

TEST_F(ShellFixture, CamerasTabWithSixPictures)
{
    // On the virtual clock, Advance fires the form's own timers; 500 ms is enough for the
    // thumbnail fetch.
    testkit::VirtualClock clock;
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    // The form exists only once the supervision page has been chosen.
    supervision::TForm_Exploitation* form = supervision::Form_Exploitation;
    ASSERT_NE(form, nullptr);

    testkit::CameraServer server(core::kCameras);
    std::uint8_t* image = core::ConfigurationImage;
    const std::uint8_t loopback[4] = {127, 0, 0, 1};
    std::memcpy(image + core::kControllerAddress, loopback, 4);
    std::memcpy(core::LinkRecord.PeerAddress, loopback, 4);
    // Reset at the end with the peer address and camera records, so later tests see no cameras.
    core::LinkRecord.ExploitationChosen = 1;
    for (int c = 0; c < core::kCameras; ++c) {
        // Records are 10 bytes each: the address at offset 1, the LAN port high byte first at 5
        // and 6.
        std::uint8_t* r = image + core::kCameraRecords + 10 * std::size_t(c);
        std::memcpy(r + 1, loopback, 4);
        r[5] = std::uint8_t(server.Port(c) >> 8), r[6] = std::uint8_t(server.Port(c));
        // Scene c+1 matches the thumbnail img_Camera(c+1) it should show in.
        server.SetJpeg(c, shelltest::CameraScene(c + 1));
    }
    // First byte of camera 2's record marks a pan-tilt-zoom model, so the zoom view gets its
    // buttons.
    image[core::kCameraRecords + 10] = 1; // camera 2 turns and zooms
    form->PageExploitation->SetActivePageIndex(core::TabCameras);
    // The change handler is called explicitly after setting the index so the tab starts its
    // timers.
    form->PageExploitationChange(form->PageExploitation);
    clock.Advance(500);
    for (int c = 1; c <= core::kCameras; ++c)
        EXPECT_TRUE(dynamic_cast<TImage*>(form->FindComponent("img_Camera" + std::to_string(c)))->Picture()->Graphic())
            << c;
    Application->ProcessMessages();
    main->Host()->PaintNow();
    EXPECT_FALSE(testkit::SavePng(main->Host()->Render(), "supervision_cameras_six.png").empty());

    // Camera 2 in the zoom view, with its pan-tilt-zoom buttons.
    form->img_Camera4Click(form->FindComponent("img_Camera2"));
    // One zoom-timer period fetches camera 2 into img_zoom.
    clock.Advance(250);
    EXPECT_TRUE(form->img_zoom->Picture()->Graphic());
    Application->ProcessMessages();
    main->Host()->PaintNow();
    EXPECT_FALSE(testkit::SavePng(main->Host()->Render(), "supervision_cameras_zoom.png").empty());
    // Zoom closed and the general tab shown before the shared configuration is cleared, so no
    // camera timer outlives the test.
    form->btn_fermerZoomClick(nullptr);
    form->PageExploitation->SetActivePageIndex(core::TabGeneral);
    form->PageExploitationChange(form->PageExploitation);
    core::LinkRecord.ExploitationChosen = 0;
    std::memset(core::LinkRecord.PeerAddress, 0, 4);
    std::memset(image + core::kCameraRecords, 0, 10 * core::kCameras);
}
