// What an installer and a user do across pages with the telephone, network
// and camera settings: what the installer lets the user change, changed on
// the user's page and seen on the telephone tab; a camera set and previewed
// on the user's page, then shown by the supervision's cameras tab, which
// opens its zoom view when its output turns on.
#include "MiscPage.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "core/supervision/StatusPages.h"
#include "install/Inst_Tel.h"
#include "platform/gdi/Jpeg.h"
#include "supervision/Exploitation.h"
#include "testkit/CameraServer.h"
#include "testkit/gui/Bitmaps.h"

#include <memory>

using namespace misc_test;

namespace {

constexpr int kTelephoneTab = 12;
constexpr int kSupervisionPage = 8;

class MiscStories : public MiscPage {
protected:
    void TearDown() override
    {
        std::destroy_at(&core::LinkRecord);
        std::construct_at(&core::LinkRecord);
        core::SetAllCameraHttpOk(1);
        MiscPage::TearDown();
    }
};

TEST_F(MiscStories, TheInstallerAllowsTheUserChangesTheTelephoneTabShows)
{
    // The installer: cycle 2's numbers 1 and 3 and the network for the user.
    core::ConfigurationImage[Cycle(1)] = 0x00;
    core::ConfigurationImage[Cycle(2)] = 0x00;
    auto* tel = Open<install::TForm_Inst_Tel>(kTelephoneTab);
    ASSERT_NE(tel, nullptr);
    Click(tel->Modif_config_reso);
    Choose(tel->Combo_Cycle_Tel, 1);
    Click(tel->Aut_modif[0]);
    Click(tel->Aut_modif[2]);
    EXPECT_EQ(core::ConfigurationImage[Cycle(2)], 0x05);
    EXPECT_TRUE(core::TestImageBit(core::kNetworkModifiable));

    // The user: number 3 of cycle 2 and the web port.
    page = Open<TForm_Util_Divers>(shell::TabSet::Utilisation, kMiscPage);
    ASSERT_NE(page, nullptr);
    Choose(page->Combo_Cycle_Tel, 1);
    EXPECT_FALSE(page->Num_tel[1]->Enabled());
    EXPECT_FALSE(page->email_dest_1->Enabled());
    TypeInto(page->Num_tel[2], "0477123456");
    Click(page->PortWeb);
    page->PortWeb->SetText("8088");
    EXPECT_EQ(Foreign(), ImageDiff{});

    // The telephone tab shows them.
    tel = Open<install::TForm_Inst_Tel>(kTelephoneTab);
    ASSERT_NE(tel, nullptr);
    Choose(tel->Combo_Cycle_Tel, 1);
    EXPECT_EQ(tel->Num_tel[2]->EditText(), "......0477123456");
    EXPECT_EQ(tel->PortWeb->Text(), "8088");
}

TEST_F(MiscStories, ACameraSetHereIsPreviewedThenShownAndZoomedByTheSupervision)
{
    UseVirtualClock();
    testkit::CameraServer server(1);
    server.SetCredentials(0, "guet", "z9x8");
    server.SetJpeg(0, EncodeJpeg(*testkit::SolidBitmap(40, 30, RGB(10, 120, 60)), 90, false));
    const std::uint8_t loopback[] = {127, 0, 0, 1};
    std::memcpy(core::ConfigurationImage + core::kControllerAddress, loopback, 4);
    core::LinkRecord.ExploitationChosen = 1;
    core::LinkRecord.LinkKind = core::LinkTcp;
    std::memcpy(core::LinkRecord.PeerAddress, loopback, 4);

    // Camera 4 set on the user's page: address, port, login, output 12.
    OpenPage();
    page->CameraRequests().Timeout = 1500;
    Choose(page->combo_cameras_choix, 3);
    for (auto [k, text] : {std::pair{0, "127"}, std::pair{1, "0"}, std::pair{2, "0"}, std::pair{3, "1"}}) {
        TypeInto(page->txt_cameras_ip[std::size_t(k)], text);
        Leave();
    }
    TypeInto(page->txt_cameras_portint, std::to_string(server.Port(0)));
    TypeInto(page->txt_cameras_username, "guet");
    TypeInto(page->txt_cameras_password, "z9x8");
    Choose(page->combo_cameras_universelle, 12);
    EXPECT_TRUE(page->btn_connexion_camera->Enabled());
    Click(page->btn_connexion_camera);
    RunTimers(500);
    EXPECT_EQ(server.SnapshotsServed(0), 1);
    ASSERT_NE(page->img_camera->Picture()->Graphic(), nullptr);
    EXPECT_EQ(page->img_camera->Picture()->Width(), 40);

    // The supervision's cameras tab shows it with the same login.
    Click(page->btn_connexion_camera);
    SelectPage(shell::TabSet::Utilisation, kSupervisionPage);
    supervision::TForm_Exploitation* form = supervision::Form_Exploitation;
    ASSERT_NE(form, nullptr);
    form->PageExploitation->SetActivePage(form->Cameras);
    form->PageExploitationChange(form->PageExploitation);
    RunTimers(500);
    EXPECT_EQ(server.SnapshotsServed(0), 2);
    EXPECT_EQ(server.Authorizations(0).back(), "Basic " + testkit::Base64("guet:z9x8"));
    auto* thumbnail = dynamic_cast<TImage*>(form->FindComponent("img_Camera4"));
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_NE(thumbnail->Picture()->Graphic(), nullptr);
    EXPECT_EQ(thumbnail->Picture()->Width(), 40);

    // Output 12 turning on opens its zoom view.
    std::uint8_t status[core::kStatusPageSize] = {};
    status[11 - (12 - 1) / 4] = std::uint8_t(0x01 << (2 * ((12 - 1) % 4)));
    core::StoreStatusPage(5, status, form->Engine->Sinks);
    ASSERT_TRUE(form->CameraLogic().ZoomOpen());
    EXPECT_EQ(form->CameraLogic().ZoomedCamera(), 3);
    RunTimers(250);
    EXPECT_EQ(server.SnapshotsServed(0), 3);
    ASSERT_NE(form->img_zoom->Picture()->Graphic(), nullptr);
    EXPECT_TRUE(boxes.Asked().empty());
}

} // namespace
