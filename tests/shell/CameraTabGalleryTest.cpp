// The cameras tab with six cameras on loopback, their snapshots fetched by
// the camera tab's logic and shown in the form's thumbnails.
#include "ShellFixture.h"
#include "core/supervision/Cameras.h"
#include "platform/controls/Image.h"
#include "platform/gdi/Jpeg.h"
#include "platform/host/MessagePump.h"
#include "shell/CameraChannels.h"
#include "testkit/CameraServer.h"
#include "testkit/gui/OffscreenWindow.h"

#include <filesystem>

using namespace shelltest;

namespace {

// A street scene as camera c sees it, its number in the corner.
std::vector<std::uint8_t> Scene(int c)
{
    // Each camera's picture differs in sky colour, by 0x000800 × c, and in house position, by 20
    // px × c. For example, c = 3 puts the roof between x = 100 and x = 240. The number written in
    // the corner is one digit, '0' + c.
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(320, 240);
    TCanvas* k = b.Canvas();
    k->Brush()->SetColor(TColor(0xE0B080 + 0x000800 * c));
    k->FillRect(Rect(0, 0, 320, 150));
    k->Brush()->SetColor(0x40A040);
    k->FillRect(Rect(0, 150, 320, 240));
    k->Pen()->SetColor(0);
    k->Brush()->SetColor(TColor(0x3050B0 + 0x100000 * c));
    k->Polygon({{40 + 20 * c, 90}, {110 + 20 * c, 40}, {180 + 20 * c, 90}});
    k->Brush()->SetColor(0xE8F4FF);
    k->Rectangle(55 + 20 * c, 90, 165 + 20 * c, 170);
    k->Brush()->SetColor(0x406080);
    k->Rectangle(100 + 20 * c, 125, 125 + 20 * c, 170);
    k->Brush()->SetStyle(TBrushStyle::bsClear);
    k->Font()->SetName("Arial");
    k->Font()->SetHeight(-16);
    k->Font()->SetColor(0xFFFFFF);
    k->TextOut(8, 8, AnsiString("CAM ") + char('0' + c));
    return platform::EncodeJpeg(b, 85, false);
}

// The thumbnails and the zoom picture of the form.
struct FormCameraScreen : core::CameraScreen {
    TForm* form;
    explicit FormCameraScreen(TForm* f) : form(f) {}
    TImage* Picture(int channel) const
    {
        return dynamic_cast<TImage*>(
            form->FindComponent(channel == 0 ? std::string("img_zoom") : "img_Camera" + std::to_string(channel)));
    }
    bool ShowPicture(int channel, const std::vector<std::uint8_t>& jpeg) override
    {
        TImage* image = Picture(channel);
        // A missing image or a JPEG that ShowJpeg cannot show reports failure to the camera tab,
        // and the picture is left as it was.
        if (!image || !shell::ShowJpeg(*image->Picture(), jpeg))
            return false;
        image->Invalidate();
        return true;
    }
    void ClearPicture(int channel) override
    {
        if (TImage* image = Picture(channel))
            image->Picture()->SetGraphic(nullptr);
    }
    bool HasPicture(int channel) const override
    {
        TImage* image = Picture(channel);
        // A channel has a picture when a graphic is assigned to its image, which is all the test
        // reads back.
        return image && image->Picture()->Graphic();
    }
    // Messages, info lines, zoom views and timers are ignored, so the test observes the tab only
    // through the pictures it sets.
    void Message(const AnsiString&) override {}
    void InfoLine(const AnsiString&) override {}
    void ShowZoomView(bool) override {}
    void HideZoomView() override {}
    void EnableThumbnailTimer(bool) override {}
    void EnableZoomTimer(bool) override {}
};

} // namespace

TEST_F(ShellFixture, CamerasTabWithSixPictures)
{
    platform::InstallMessagePump();
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    shell::TForm_Exploitation* form = shell::Form_Exploitation;
    ASSERT_NE(form, nullptr);
    form->PageExploitation->SetActivePageIndex(core::TabCameras);

    testkit::CameraServer server(core::kCameras);
    std::uint8_t* image = core::ConfigurationImage;
    const std::uint8_t loopback[4] = {127, 0, 0, 1};
    std::memcpy(image + core::kControllerAddress, loopback, 4);
    for (int c = 0; c < core::kCameras; ++c) {
        // Each camera record is 10 bytes, with the IPv4 address in bytes 1 to 4 and the port high
        // byte first in bytes 5 and 6. For example, port 0x1F90 gives r[5] = 0x1F and r[6] = 0x90.
        std::uint8_t* r = image + core::kCameraRecords + 10 * std::size_t(c);
        std::memcpy(r + 1, loopback, 4);
        r[5] = std::uint8_t(server.Port(c) >> 8), r[6] = std::uint8_t(server.Port(c));
        // The server's camera c serves Scene(c + 1), so camera numbering from 1 matches the
        // thumbnail names and the corner label.
        server.SetJpeg(c, Scene(c + 1));
    }
    std::array<std::int32_t, 7> httpOk{1, 1, 1, 1, 1, 1, 1};
    shell::TCameraChannels http;
    FormCameraScreen screen(form);
    core::CameraTab tab(http, screen, image, loopback, httpOk);
    tab.RefreshCameraImages();
    // The pictures are checked as soon as RefreshCameraImages returns, so every fetch must have
    // finished inside that call.
    for (int c = 1; c <= core::kCameras; ++c)
        EXPECT_TRUE(screen.HasPicture(c)) << c;
    Application->ProcessMessages();
    // The window is painted at once and rendered, so the saved image shows the six thumbnails as
    // laid out in the form.
    main->Host()->PaintNow();
    EXPECT_FALSE(testkit::SavePng(main->Host()->Render(), "supervision_cameras_six.png").empty());
}
