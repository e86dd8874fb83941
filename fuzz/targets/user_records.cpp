// The user-programming pages' reading of the configuration image, whatever a
// file or an acquisition put there: the day cycles as their pickers show
// them, the heating chart's bars (each inside its day and the chart), the
// set-points, the scenarios' zone choices and the scenario list texts; then
// edits as the pages make them, chosen by the input's bytes past the image,
// and the same reading again.
#include "core/image/Bits.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/TelephoneSettings.h"
#include "core/supervision/Cameras.h"
#include "core/user/CalendarCommand.h"
#include "core/user/CameraRecord.h"
#include "core/user/DayCycle.h"
#include "core/user/SetPointGroup.h"
#include "core/user/SlotCharts.h"
#include "core/user/SlotProgram.h"
#include "core/user/UserOptions.h"
#include "core/user/UserRecord.h"
#include "core/user/WeekChart.h"
#include "core/user/ZoneWeekProgram.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Aborts on a false condition so the fuzzer records any broken rule as a crash; unlike assert, it
// still runs when NDEBUG is defined.
void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// A day plan is sound when one to kDaySlots slots are shown and the last one ends at kEndOfDay.
// Each earlier slot must end before kEndOfDay, and the next slot must start one past it. For
// example, if slot 1 ends at 479, slot 2 starts at 480. Stored ends must rise strictly, so the
// slots cover the day with no gap or overlap.
void CheckPlan(const core::DayPlan& plan)
{
    Require(plan.shown >= 1 && plan.shown <= core::kDaySlots);
    Require(plan.StoredEnd(plan.shown) == core::kEndOfDay);
    for (int s = 1; s < plan.shown; ++s) {
        Require(plan.end[std::size_t(s - 1)] < core::kEndOfDay);
        Require(plan.start[std::size_t(s)] == plan.end[std::size_t(s - 1)] + 1);
        Require(plan.StoredEnd(s + 1) > plan.StoredEnd(s));
    }
}

// Each heating bar must sit in a row from 1 to zones and a day of the week. It must lie within its
// day's column, have a positive width and height, and sit strictly inside the chart frame.
void CheckChart(int zones)
{
    const core::ChartFrame& f = core::kHeatingChartFrame;
    for (const core::ChartBar& b : core::HeatingChartBars(zones)) {
        Require(b.row >= 1 && b.row <= zones && b.day >= 0 && b.day < core::kWeekDays);
        Require(b.left >= core::kHeatingChart.DayLeft(b.day) && b.right <= core::kHeatingChart.DayRight(b.day));
        Require(b.left < b.right && b.top < b.bottom);
        Require(b.left > f.left && b.right < f.right && b.top > f.top && b.bottom < f.bottom);
    }
}

// Every bar inside its chart's frame, and the strip of its row.
void CheckSlotChart(const std::vector<core::ChartBar>& bars, const core::ChartGeometry& g, const core::ChartFrame& f,
                    int rows)
{
    // Unlike heating bars, these bars may have zero width. Their right edge may reach one past the
    // left edge of the column after the last day. Top and bottom are pinned to the row's strip:
    // top at RowTop, height barHeight.
    for (const core::ChartBar& b : bars) {
        Require(b.row >= 1 && b.row <= rows && b.day >= 0 && b.day < core::kWeekDays);
        Require(b.left >= g.left && b.right <= g.DayLeft(core::kWeekDays) + 1 && b.left <= b.right);
        Require(b.left >= f.left && b.right <= f.right && b.top > f.top && b.bottom < f.bottom);
        Require(b.top == g.RowTop(b.row - 1) && b.bottom == b.top + g.barHeight);
    }
}

void ReadSlotPrograms()
{
    // The count of programs shown is sampled as 0, 5, 10 and so on up to kSlotPrograms. Output
    // bars are checked with the flag both false and true.
    for (int shown = 0; shown <= core::kSlotPrograms; shown += 5) {
        CheckSlotChart(core::OutputChartBars(false, shown), core::kOutputChart, core::kOutputChartFrame,
                       core::kOutputChartRows);
        CheckSlotChart(core::OutputChartBars(true, shown), core::kOutputChart, core::kOutputChartFrame,
                       core::kOutputChartRows);
        CheckSlotChart(core::ArmingChartBars(shown), core::kArmingChart, core::kArmingChartFrame,
                       core::kArmingChartRows);
    }
    // Each access user's validity bars fit a single row. Its program list must be strictly
    // ascending, since it is both sorted and free of adjacent repeats. Its badge must fit in 24
    // bits.
    for (int u = 1; u <= core::kAccessUsers; ++u) {
        const core::UserValidity v = core::UserValidityOf(u);
        CheckSlotChart(v.bars, core::kValidityChart, core::kValidityChartFrame, 1);
        Require(std::is_sorted(v.programs.begin(), v.programs.end()));
        Require(std::adjacent_find(v.programs.begin(), v.programs.end()) == v.programs.end());
        (void)core::UserValidityText(u, v);
        (void)core::UserListText(u);
        Require(core::BadgeId(u) <= 0xFFFFFFu);
    }
    // Only dates that StoredCalendarDate returns are checked. The day is only bounded by 1 to 31,
    // not checked against its month.
    for (int c = 1; c <= core::kCalendarCommandCount; ++c)
        if (const auto t = core::StoredCalendarDate(core::CalendarCommand(c)))
            Require(t->year >= core::kCalendarFirstYear && t->year <= core::kCalendarLastYear && t->month >= 1 &&
                    t->month <= 12 && t->day >= 1 && t->day <= 31 && t->hour <= 23 && t->minute <= 59);
}

// This is the reading run once on the loaded image and again after any edits, so edits must leave
// every rule below intact.
void ReadPages()
{
    ReadSlotPrograms();
    for (int c = 1; c <= core::kDayCycleCount; ++c)
        CheckPlan(core::StoredDayPlan(core::DayCycle(c)));
    CheckChart(7);
    CheckChart(8);
    for (int n = 0; n < core::kSetPointCount; ++n) {
        const unsigned v = core::ReadSetPoint(n);
        Require(v <= core::kMaxSetPoint);
        (void)core::FormatTemperature(static_cast<std::uint16_t>(v));
    }
    // ZoneDerogationItem gives -1 for a value with no item. For every other value, writing that
    // item's value must read back as the same item.
    for (int s = 1; s <= static_cast<int>(core::kScenarioCount); ++s) {
        const core::RecordView r = core::ScenarioRecord(s);
        for (int z = 1; z <= core::kHeatingZones; ++z) {
            const unsigned value = r.Get(core::scenario::ZoneDerogation(z));
            const int item = core::ZoneDerogationItem(value);
            Require(item >= -1 && item < core::kZoneDerogationItems);
            // A mode with stray cycle bits shows its mode's item and keeps
            // the bits; what an item writes shows that item again.
            if (item >= 0)
                Require(core::ZoneDerogationItem(core::ZoneDerogationValue(item)) == item);
        }
        (void)core::ScenarioListText(std::size_t(s));
        (void)core::ScenarioPrefix(std::size_t(s));
    }
}

// One edit of three bytes: kind, where, what.
void Edit(const std::uint8_t* op)
{
    // Both cycle and slot come from op[1]: the cycle from all of it by modulo, the slot from bit 3
    // up. For example, op[1] = 27 gives (27 >> 3) = 3, which is slot 4 when kDaySlots is over 3.
    const int cycle = op[1] % core::kDayCycleCount + 1;
    const int slot = (op[1] >> 3) % core::kDaySlots + 1;
    // Kind 4 has no case of its own, so it falls to the default zone week edit.
    switch (op[0] % 9) {
    // The set-point is op[2] shifted left by two, joined with op[0]'s top two bits, giving 0 to
    // 1023. For example, op[0] = 144 (144 % 9 = 0, 144 >> 6 = 2) with op[2] = 100 writes 402.
    // ReadPages then tests that value against kMaxSetPoint.
    case 0: core::WriteSetPoint(op[1] % core::kSetPointCount, unsigned(op[2]) << 2 | op[0] >> 6); break;
    case 1: {
        const core::RecordView r = core::ScenarioRecord(op[1] % int(core::kScenarioCount) + 1);
        const int zone = op[2] % core::kHeatingZones + 1;
        r.Set(core::scenario::ZoneDerogation(zone),
              core::ZoneDerogationValue((op[2] >> 3) % core::kZoneDerogationItems));
        break;
    }
    // The editable ends exclude the last one, which stays at end of day; this is why the slot
    // index is capped at kDaySlots - 1.
    case 2: {
        // A picker's end changed: the cycle written whole by the rules.
        const core::RecordView r = core::DayCycle(cycle);
        core::DayPlan plan = core::StoredDayPlan(r);
        std::array<int, core::kDaySlots - 1> ends{};
        std::copy(plan.end.begin(), plan.end.end() - 1, ends.begin());
        // The new end is op[2] * 6 taken modulo kMinutesPerDay; op[2] = 200 gives 1200 before the
        // modulo. ApplySlotRules rebuilds the whole plan from the ends. The plan is checked before
        // it is written, so a broken plan aborts before it reaches the store.
        ends[std::size_t(std::min(slot, core::kDaySlots - 1) - 1)] = op[2] * 6 % core::kMinutesPerDay;
        plan = core::ApplySlotRules(ends);
        CheckPlan(plan);
        core::WriteDayPlan(r, plan);
        break;
    }
    case 3: core::WriteSlotMode(core::DayCycle(cycle), slot, core::DaySlotMode(op[2] % core::kDaySlotModes)); break;
    case 5: {
        // A slot program's time, day or in-use box.
        const core::SlotProgramFamily families[] = {core::kOutputPrograms, core::kArmingPrograms,
                                                    core::kUserValidityPrograms};
        const core::RecordView r = core::SlotProgram(families[op[1] % 3], (op[1] >> 2) % core::kSlotPrograms + 1);
        // Hour and minute both come from op[2]: op[2] = 75 gives hour 3 and minute 15. Bit 0x40 of
        // op[1] picks start or end. Bit 0x80 sets or clears bit op[2] % 8 + 1, counting from 1, in
        // the record's bytes.
        const int hour = op[2] % 24, minute = op[2] % 60;
        if (op[1] & 0x40)
            core::WriteSlotStart(r, hour, minute);
        else
            core::WriteSlotEnd(r, hour, minute);
        core::WriteBit8(r.Bytes(), unsigned(op[2] % 8 + 1), op[1] & 0x80);
        break;
    }
    case 6: {
        const core::RecordView r = core::OutputProgram(op[1] % core::kSlotPrograms + 1);
        // The twilight condition takes op[2] % 3. The technical input takes op[2]'s top three
        // bits, from 0 to 7.
        r.Set(core::outputprogram::TwilightCondition, core::TwilightCondition(op[2] % 3));
        r.Set(core::outputprogram::TechnicalInputCondition, op[2] >> 5);
        break;
    }
    case 7: {
        // A date the picker holds, or a badge typed in.
        const core::RecordView r = core::CalendarCommand(op[1] % core::kCalendarCommandCount + 1);
        // The year runs up to kCalendarFirstYear + 255, and the day stops at 28, so every month
        // accepts it. The read check then tests whatever StoredCalendarDate makes of it.
        core::WriteCalendarDate(r, core::kCalendarFirstYear + op[2], op[1] % 12 + 1, op[2] % 28 + 1);
        core::WriteCalendarTime(r, op[2] % 24, op[1] % 60);
        // The typed badge mixes digits, a space and two raw input bytes, so the parser also meets
        // non-digits. Its result must still pass the 24-bit check in ReadSlotPrograms.
        const char typed[] = {char('0' + op[1] % 10), char(op[2]), char('0' + op[2] % 10), ' ', char(op[1])};
        core::WriteBadgeId(op[2] % core::kAccessUsers + 1, core::ParseBadgeId({typed, sizeof typed}));
        break;
    }
    case 8: {
        const core::RecordView r = core::UserValidityProgram(op[1] % core::kSlotPrograms + 1);
        // The bit numbers in the users field run from 1 to 48.
        core::WriteBit48(r.At(core::validityprogram::kUsers), unsigned(op[2] % 48 + 1), op[1] & 0x80);
        core::UserRecord(op[2] % core::kAccessUsers + 1).Write(core::userrecord::SuperUser, op[1] & 0x40);
        break;
    }
    default:
        core::ZoneWeekProgram(op[1] % core::kZoneWeekProgramCount + 1)
            .Set(core::weekprogram::DayCycle((op[1] >> 3) % core::kWeekDays), op[2] % core::kCycleChoices);
        break;
    }
}

// The user's telephone, network and camera page: the numbers, recipients,
// codes and network texts it shows, and the cameras as the preview and the
// supervision resolve them; every login within its nine characters.
void ReadUserSettings()
{
    // Each call number must format to exactly kDigits characters, whatever bytes the image holds.
    for (int c = 1; c <= core::kCallCycleCount; ++c) {
        for (int i = 1; i <= core::kCallNumberCount; ++i)
            Require(core::FormatPhoneNumber(core::CallNumber(c, i)).size() == core::PhoneNumber::kDigits);
        for (int r = 1; r <= core::kRecipientCount; ++r)
            Require(core::EmailRecipient(c, r).size() <= core::kRecipientLength);
    }
    Require(core::FormatCode5(core::LocalAccessCode()).size() == 5);
    Require(core::FormatCode5(core::RemoteAccessCode()).size() == 5);
    for (core::TextField f : {core::kSenderAddress, core::kSmtpServer, core::kSmtpLogin, core::kSmtpPassword})
        Require(core::ImageText(f).size() < f.size);
    // Cameras are resolved against the controller address stored in the image and against a fixed
    // other address. Either way, resolution must agree with CameraConfigured, and snapshot names
    // must contain no '/'.
    const std::uint8_t* peer = core::ConfigurationImage + core::kControllerAddress;
    const std::uint8_t elsewhere[] = {10, 0, 0, 1};
    for (int k = 0; k < core::kCameras; ++k) {
        const core::CameraLogin login = core::ReadCameraLogin(core::ConfigurationImage, k);
        Require(login.user.size() <= core::kCameraFieldSize && login.password.size() <= core::kCameraFieldSize);
        for (const std::uint8_t* p : {peer, elsewhere}) {
            const auto address = core::ResolveCameraAddress(core::ConfigurationImage, p, k);
            Require(address.has_value() == core::CameraConfigured(core::ConfigurationImage, k));
            if (address)
                Require(core::SnapshotFileName(*address).find('/') == std::string::npos);
        }
    }
}

// One camera edit of three bytes: field, camera, value; a text is taken
// from the input from there on, never past its end.
void EditCamera(const std::uint8_t* op, std::size_t left)
{
    const int k = op[1] % core::kCameras;
    // The text starts at the edit's own bytes and runs on into later input. Its length is op[2] %
    // 16, capped by the bytes left, which the caller keeps at three or more.
    const platform::AnsiString text(reinterpret_cast<const char*>(op), std::min<std::size_t>(op[2] % 16, left));
    switch (op[0] % 5) {
    case 0:
        core::SetCameraUser(k, text);
        // The read-back user may not exceed kCameraTextLength, whatever length up to 15 was given.
        Require(core::ReadCameraLogin(core::ConfigurationImage, k).user.size() <= core::kCameraTextLength);
        break;
    case 1:
        core::SetCameraPassword(k, text);
        Require(core::ReadCameraLogin(core::ConfigurationImage, k).password.size() <= core::kCameraTextLength);
        break;
    // The low bit of op[2] picks the LAN or the remote port, and op[2] is the port value.
    case 2: core::SetCameraPort(k, op[2] & 1 ? core::camera::kLanPort : core::camera::kRemotePort, op[2]); break;
    case 3:
        core::ClearCameraAddress(k);
        Require(!core::CameraConfigured(core::ConfigurationImage, k));
        break;
    default: core::CameraRecord(k).Set(core::camera::Model, op[2]); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Zeroing first means a short input leaves the rest of the image at zero and no earlier run's
    // edits carry over.
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    if (size > 0)
        std::memcpy(core::ConfigurationImage, data, std::min(size, core::kImageSize));
    ReadPages();
    ReadUserSettings();
    bool edited = false;
    // Edits begin only past the image bytes, and each three-byte group feeds both Edit and
    // EditCamera. Trailing bytes that do not make up a group of three are ignored.
    for (std::size_t p = core::kImageSize; p + 3 <= size; p += 3) {
        Edit(data + p);
        EditCamera(data + p, size - p);
        edited = true;
    }
    // Without edits, a second reading would only repeat the first.
    if (edited) {
        ReadPages();
        ReadUserSettings();
    }
    return 0;
}
