// Renders of the user-programming pages, for people to look at (written
// under the build tree's renders/ folder).
#include "core/image/Bits.h"
#include "core/install/NameRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/ScenarioRecord.h"
#include "core/link/LinkRecord.h"
#include "core/user/CalendarCommand.h"
#include "core/user/CameraRecord.h"
#include "core/user/DayCycle.h"
#include "core/user/SlotProgram.h"
#include "core/user/UserRecord.h"
#include "core/user/ZoneWeekProgram.h"
#include "platform/gdi/Jpeg.h"
#include "supervision/CameraScene.h"
#include "testkit/CameraServer.h"
#include "testkit/forms/PageRig.h"
#include "util/InfoDialogs.h"
#include "util/Info_Camera.h"
#include "util/Util_Calend.h"
#include "util/Util_Ch_Cl.h"
#include "util/Util_Ctrl_Acces.h"
#include "util/Util_Divers.h"
#include "util/Util_Prog_Aux.h"
#include "util/Util_Prog_Ch.h"
#include "util/Util_Prog_Surv.h"
#include "util/Util_Scenarios.h"
#include <memory>

#include <cstring>

using namespace platform;

// Renders only: the tests write pictures and check nothing but that each page opens.
class UtilGallery : public testkit::PageRig {};

TEST_F(UtilGallery, ScenariosPage)
{
    // Scenario 5's name slot is the names offset plus 13 * 4; the name is written in the ANSI
    // bytes the page reads, with its terminator among the 7 copied.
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
    // Byte 43 at 0x02 is the setting under which the names test sees scenario 40 listed with no
    // name and no name edit.
    core::ConfigurationImage[43] = 0x02;
    Choose(page->indice_scenario, 39);
    Render("util_scenarios_40.png");
}

TEST_F(UtilGallery, SetPointsPage)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 0), "Salon");
    auto* page = Open<util::TForm_Util_Ch_Cl>(shell::TabSet::Utilisation, 1);
    ASSERT_NE(page, nullptr);
    // A plain click and a shift-click leave two values chosen, both highlighted in the render.
    Click(page->values[8]);
    ShiftClick(page->values[9]);
    Render("util_set_points_selection.png");
}

TEST_F(UtilGallery, DayCyclePage)
{
    const core::RecordView c = core::DayCycle(2);
    // Bytes written straight into day cycle 2's record; item 1 of the cycle list shows that
    // record.
    const std::uint8_t bytes[] = {6, 30, 0x20 | 8, 15, 0 | 17, 0, 0x40 | 22, 30, 23, 59};
    std::memcpy(c.Bytes(), bytes, sizeof bytes);
    // Zones 1-3 follow cycle 1 on days 0-4, and zone 4 follows cycle 10 on day 6, so the week
    // chart has bars in several rows.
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
    // The virtual clock lets RunTimers advance the preview's timers without real waiting. The
    // link, the controller address and camera 1 all point at loopback, where the test server
    // serves the scene JPEG on the camera's LAN port.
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
    // After the render the preview is stopped. The link record is destroyed and rebuilt in place,
    // so later tests start from a default record.
    Click(page->btn_connexion_camera);
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
}

TEST_F(UtilGallery, CameraInformationDialog)
{
    RenderDialog(platform::NewForm<util::TForm_info_Camera>(main), "util_camera_information.png");
}

namespace {

// Program p of a family: days, slot and in use.
core::RecordView SlotProgramAt(const core::RecordView& r, unsigned days, int start, int end)
{
    // Start and end are minutes from midnight, split into hour and minute: 23 * 60 + 30 = 1410 is
    // 23:30. The view is returned so callers can set conditions and output bits on it.
    r.Set(core::slot::Days, days);
    r.Write(core::slot::InUse, true);
    core::WriteSlotStart(r, start / 60, start % 60);
    core::WriteSlotEnd(r, end / 60, end % 60);
    return r;
}

} // namespace

TEST_F(UtilGallery, OutputProgramsPage)
{
    using namespace core::outputprogram;
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Outputs, 0), "Jardin");
    // Every colour: plain, twilight 1 and 2, a technical input, no end ON and OFF.
    const core::RecordView plain = SlotProgramAt(core::OutputProgram(1), 0x1F, 7 * 60, 9 * 60);
    core::WriteBit24(plain.At(kOutputs), 1, true);
    core::WriteBit24(plain.At(kOutputs), 2, true);
    const core::RecordView dusk = SlotProgramAt(core::OutputProgram(2), 0x7F, 19 * 60, 23 * 60 + 30);
    dusk.Set(TwilightCondition, 1);
    core::WriteBit24(dusk.At(kOutputs), 3, true);
    // This program's end, 60, is 01:00, earlier than its 23:00 start, so it runs past midnight.
    const core::RecordView night = SlotProgramAt(core::OutputProgram(3), 0x40, 23 * 60, 60);
    night.Set(TwilightCondition, 2);
    core::WriteBit24(night.At(kOutputs), 4, true);
    const core::RecordView tech = SlotProgramAt(core::OutputProgram(4), 0x0A, 12 * 60, 14 * 60);
    tech.Set(TechnicalInputCondition, 3);
    core::WriteBit24(tech.At(kOutputs), 5, true);
    // Programs 5 and 6 have end 0 with NoEndProcessing, and share output 6, one left ON and one
    // with StateOff.
    const core::RecordView on = SlotProgramAt(core::OutputProgram(5), 0x10, 6 * 60, 0);
    on.Set(NoEndProcessing, 1);
    core::WriteBit24(on.At(kOutputs), 6, true);
    const core::RecordView off = SlotProgramAt(core::OutputProgram(6), 0x20, 10 * 60, 0);
    off.Set(NoEndProcessing, 1);
    off.Set(StateOff, 1);
    core::WriteBit24(off.At(kOutputs), 6, true);
    auto* page = Open<util::TForm_Util_Prog_Aux>(shell::TabSet::Utilisation, 2);
    ASSERT_NE(page, nullptr);
    Choose(page->Select_Pas, 1);
    Choose(page->AsservCell, 1);
    Render("util_output_programs.png");
}

TEST_F(UtilGallery, ArmingProgramsPage)
{
    using namespace core::armingprogram;
    // The night program also ends at 06:30, before its 22:00 start.
    const core::RecordView night = SlotProgramAt(core::ArmingProgram(1), 0x1F, 22 * 60, 6 * 60 + 30);
    night.Set(GroupsToArm, 0x0F);
    night.Set(GroupsToDisarm, 0x30);
    const core::RecordView weekend = SlotProgramAt(core::ArmingProgram(2), 0x60, 8 * 60, 20 * 60);
    weekend.Set(GroupsToDisarm, 0x01);
    weekend.Set(GroupsToArm, 0x04);
    auto* page = Open<util::TForm_Util_Prog_Surv>(shell::TabSet::Utilisation, 3);
    ASSERT_NE(page, nullptr);
    Choose(page->ComboBox1, 0);
    Render("util_arming_programs.png");
}

TEST_F(UtilGallery, AccessControlPage)
{
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(45), "Gardien");
    const core::RecordView u45 = core::UserRecord(45);
    u45.Bytes()[0] = 0x43; // badge valid and enrolled, badge action 1
    u45.Bytes()[2] = 0x05;
    u45.Bytes()[3] = 2;
    core::UserAlarmValidity(45)->Bytes()[0] = 0xC1;
    core::UserAlarmValidity(45)->Bytes()[1] = 0x05;
    std::memcpy(core::ConfigurationImage + core::UserCodeOffset(45), "\x01\x23\x45", 3);
    const core::RecordView p3 = SlotProgramAt(core::UserValidityProgram(3), 0x1F, 7 * 60 + 30, 18 * 60);
    // The list item and the user bits use 44 for the user whose name and records are numbered 45
    // above.
    core::SetBit48(p3.At(core::validityprogram::kUsers), 44);
    const core::RecordView p5 = SlotProgramAt(core::UserValidityProgram(5), 0x40, 22 * 60, 6 * 60);
    core::SetBit48(p5.At(core::validityprogram::kUsers), 44);
    auto* page = Open<util::TForm_Util_Ctrl_Acces>(shell::TabSet::Utilisation, 4);
    ASSERT_NE(page, nullptr);
    Choose(page->Select_Util, 44);
    Choose(page->Select_Pas, 2);
    Choose(page->Aff_Util, 44);
    Render("util_access_control.png");
}

TEST_F(UtilGallery, CalendarPage)
{
    const core::RecordView c = core::CalendarCommand(2);
    core::WriteCalendarDate(c, 2026, 12, 24);
    core::WriteCalendarTime(c, 18, 30);
    c.Set(core::calendar::NoYearCheck, 1);
    c.Set(core::calendar::Mode, 1);
    c.Set(core::calendar::Scenario, 5);
    c.Set(core::calendar::InUse, 1);
    c.Set(core::calendar::InvalidateUsers, 1);
    c.Bytes()[6] = 0x41;
    // User 3 is made a plain user, and bit 2 of command 2's user set is set.
    core::UserRecord(3).Set(core::userrecord::SuperUser, 0);
    core::SetBit48(c.At(core::calendar::kUsers), 2);
    auto* page = Open<util::TForm_Util_Calend>(shell::TabSet::Utilisation, 5);
    ASSERT_NE(page, nullptr);
    // Item 1 of the command list shows command 2, written above.
    Choose(page->Select_commande, 1);
    Render("util_calendar.png");
}

TEST_F(UtilGallery, AccessControlDialogs)
{
    RenderDialog(platform::NewForm<util::TForm_Info_clavier>(main), "util_keypad_dialog.png");
    RenderDialog(platform::NewForm<util::TForm_info_lecteur>(main), "util_reader_dialog.png");
}
