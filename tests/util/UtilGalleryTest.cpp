// Renders of the user-programming pages, for people to look at (written
// under the build tree's renders/ folder).
#include "core/CameraRecord.h"
#include "core/DayCycle.h"
#include "core/NameRecord.h"
#include "core/NetworkSettings.h"
#include "core/ScenarioRecord.h"
#include "core/ZoneWeekProgram.h"
#include "core/link/LinkRecord.h"
#include "platform/gdi/Jpeg.h"
#include "supervision/CameraScene.h"
#include "testkit/CameraServer.h"
#include "testkit/forms/PageRig.h"
#include "util/Info_Camera.h"
#include "util/Util_Ch_Cl.h"
#include "util/Util_Divers.h"
#include "util/Util_Prog_Ch.h"
#include "util/Util_Scenarios.h"
#include <memory>

#include <cstring>

using namespace platform;

class UtilGallery : public testkit::PageRig {};

TEST_F(UtilGallery, ScenariosPage)
{
    std::memcpy(core::ConfigurationImage + core::kScenarioNamesOffset + 13 * 4, "D\xe9part", 7);
    const core::RecordView s5 = core::ScenarioRecord(5);
    s5.Bytes()[2] = 0x05;  // outputs 1 and 3 ON
    s5.Bytes()[15] = 0x03; // groups 1-2 armed
    s5.Bytes()[17] = 5 + 16;
    auto* page = Open<util::TForm_Util_Scenarios>(shell::TabSet::Utilisation, 6);
    ASSERT_NE(page, nullptr);
    Choose(page->indice_scenario, 4);
    MoveTo(page->groupBoxes[0][0]);
    Render("util_scenarios_5.png");
    core::ConfigurationImage[43] = 0x02;
    Choose(page->indice_scenario, 39);
    Render("util_scenarios_40.png");
}

TEST_F(UtilGallery, SetPointsPage)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 0), "Salon");
    auto* page = Open<util::TForm_Util_Ch_Cl>(shell::TabSet::Utilisation, 1);
    ASSERT_NE(page, nullptr);
    Click(page->values[8]);
    ShiftClick(page->values[9]);
    Render("util_set_points_selection.png");
}

TEST_F(UtilGallery, DayCyclePage)
{
    const core::RecordView c = core::DayCycle(2);
    const std::uint8_t bytes[] = {6, 30, 0x20 | 8, 15, 0 | 17, 0, 0x40 | 22, 30, 23, 59};
    std::memcpy(c.Bytes(), bytes, sizeof bytes);
    for (int z = 1; z <= 3; ++z)
        for (int d = 0; d < 5; ++d)
            core::ZoneWeekProgram(z).Set(core::weekprogram::DayCycle(d), 1);
    core::ZoneWeekProgram(4).Set(core::weekprogram::DayCycle(6), 10);
    auto* page = Open<util::TForm_Util_Prog_Ch>(shell::TabSet::Utilisation, 0);
    ASSERT_NE(page, nullptr);
    Choose(page->Select_cycle_jour, 1);
    Choose(page->Select_zone_heb, 1);
    Render("util_day_cycle_chart.png");
}

TEST_F(UtilGallery, MiscPageNetworkAndCamera)
{
    core::WriteImageBit(core::kNetworkModifiable, true);
    core::ConfigurationImage[1280 + 56] = 0x15; // cycle 2: numbers 1 and 3, recipient 1
    std::memcpy(core::ConfigurationImage + core::kCameraRecords + 10, "\x01\xC0\xA8\x01\x32\x00\x50\x1F\x90\x05", 10);
    std::memcpy(core::ConfigurationImage + core::kCameraCredentials + 20, "admin\0\0\0\0\0secret", 16);
    auto* page = Open<util::TForm_Util_Divers>(shell::TabSet::Utilisation, 7);
    ASSERT_NE(page, nullptr);
    Choose(page->Combo_Cycle_Tel, 1);
    Choose(page->combo_cameras_choix, 1);
    MoveTo(page->Camera, 4, 4);
    Render("util_misc_manual.png");
    Click(page->radio_DHCP);
    MoveTo(page->General, 4, 4);
    Render("util_misc_dhcp.png");
}

TEST_F(UtilGallery, MiscPageCameraPreviewed)
{
    UseVirtualClock();
    testkit::CameraServer server(1);
    server.SetJpeg(0, shelltest::CameraScene(1));
    const std::uint8_t loopback[] = {127, 0, 0, 1};
    core::LinkRecord.ExploitationChosen = 1;
    core::LinkRecord.LinkKind = core::LinkTcp;
    std::memcpy(core::LinkRecord.PeerAddress, loopback, 4);
    std::memcpy(core::ConfigurationImage + core::kControllerAddress, loopback, 4);
    std::memcpy(core::ConfigurationImage + core::kCameraRecords + 1, loopback, 4);
    core::SetCameraPort(0, core::camera::kLanPort, server.Port(0));
    auto* page = Open<util::TForm_Util_Divers>(shell::TabSet::Utilisation, 7);
    ASSERT_NE(page, nullptr);
    Choose(page->combo_cameras_choix, 0);
    Click(page->btn_connexion_camera);
    RunTimers(500);
    Render("util_misc_camera_previewed.png");
    Click(page->btn_connexion_camera);
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
}

TEST_F(UtilGallery, CameraInformationDialog)
{
    auto* dialog = platform::NewForm<util::TForm_info_Camera>(main);
    dialog->Show();
    platform::Application->ProcessMessages();
    dialog->Host()->PaintNow();
    testkit::SavePng(dialog->Host()->Render(), "util_camera_information.png");
    delete dialog;
}
