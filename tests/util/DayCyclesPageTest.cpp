// The day-cycle page acted on as a user does, against the whole image, and
// its week chart as painted.
#include "core/install/NameRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/user/DayCycle.h"
#include "core/user/WeekChart.h"
#include "core/user/ZoneWeekProgram.h"
#include "platform/gdi/CanvasRecorder.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ch_Cl.h"
#include "util/Util_Prog_Ch.h"

#include <algorithm>
#include <cstring>
#include <string>

using testkit::ImageDiff;
using util::TForm_Util_Prog_Ch;
using namespace platform;

namespace {

// Index of this page among the Utilisation tab set's pages, as handed to Open.
constexpr int kDayCyclesPage = 0;
// Offset in ConfigurationImage of cycle 1's slot ends: two bytes per slot, hour then minute, so
// slot s sits at kCycle1 + 2 * (s - 1) and slot 8 at kCycle1 + 14.
constexpr std::size_t kCycle1 = 3662;
// First of the four bytes holding zone 2's week program, one nibble a day from Monday in the low
// nibble.
constexpr std::size_t kZone2 = 3918 + 4;

class DayCyclesPage : public testkit::PageRig {
protected:
    TForm_Util_Prog_Ch* OpenPage()
    {
        page = Open<TForm_Util_Prog_Ch>(shell::TabSet::Utilisation, kDayCyclesPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The user sets the end picker of slot s (1-7).
    void SetEnd(int s, int hour, int minute)
    {
        // ends is 0-based while slots are numbered from 1, so slot 1 is ends[0].
        TDateTimePicker* p = page->ends[std::size_t(s - 1)];
        // An ASSERT in a void helper returns only from SetEnd, so a hidden or disabled picker ends
        // the step, not the test.
        ASSERT_TRUE(p->Visible() && p->Enabled());
        p->SetTime(hour, minute, 0);
        // The page's change handler is called with the picker as sender, and messages are pumped
        // so the follow-on updates land before the caller asserts.
        page->T1_finChange(p);
        Application->ProcessMessages();
    }
    std::string Start(int s) const { return AnsiToUtf8(page->starts[std::size_t(s - 1)]->Caption()); }
    int Shown() const
    {
        // Counts visible slot boxes, which is how the tests tell how many slots the day uses.
        int n = 0;
        for (const TGroupBox* b : page->slotBoxes)
            n += b->Visible() ? 1 : 0;
        return n;
    }
    // The bars the chart painted last, from its canvas.
    std::vector<TCanvasCall> PaintedBars()
    {
        TCanvasRecorder recorder;
        // The recorder sees only the calls made while it is attached, so it is detached once the
        // forced repaint is done.
        page->Chart->Canvas()->SetRecorder(&recorder);
        page->Chart->Invalidate();
        Render("util_day_cycles_recorded.png");
        page->Chart->Canvas()->SetRecorder(nullptr);
        // The last painting's bars.
        std::vector<TCanvasCall> all = recorder.Named("Rectangle");
        // The chart may have painted before, so only as many trailing Rectangle calls as it has
        // bars are kept; min keeps the slice in range when fewer were recorded, which the caller's
        // size assertion then catches.
        const std::size_t n = std::min(all.size(), page->Chart->Bars().size());
        return {all.end() - std::ptrdiff_t(n), all.end()};
    }

    TForm_Util_Prog_Ch* page = nullptr;
};

TEST_F(DayCyclesPage, AFreshCycleShowsOneSlotAndWritesNothing)
{
    OpenPage();
    EXPECT_FALSE(page->slotBoxes[0]->Enabled());
    Choose(page->Select_cycle_jour, 0);
    EXPECT_TRUE(page->slotBoxes[0]->Enabled());
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(page->ends[0]->Hour(), 23);
    EXPECT_EQ(page->ends[0]->Minute(), 59);
    EXPECT_TRUE(page->modes[0][0]->Checked());
    EXPECT_EQ(page->ends[1]->Hour() * 60 + page->ends[1]->Minute(), 0); // hidden, as loaded
    EXPECT_EQ(Diff(), ImageDiff{});
    for (const core::ChartBar& b : page->Chart->Bars())
        EXPECT_EQ(b.colour, core::SlotModeColour(core::DaySlotMode::Absence));
    // 56 bars is one bar a day for eight zones over seven days; with the valve flag it drops to 7
    // × 7 = 49.
    EXPECT_EQ(page->Chart->Bars().size(), 56u);
}

TEST_F(DayCyclesPage, EndsFollowTheSlotRules)
{
    OpenPage();
    Choose(page->Select_cycle_jour, 0);
    SetEnd(1, 6, 0);
    // Ending slot 1 at 06:00 gives each later slot one minute: slot 7 ends 06:06 and slot 8 keeps
    // 23:59, so all eight show.
    EXPECT_EQ(Shown(), 8);
    EXPECT_EQ(Start(2), "06:01");
    EXPECT_EQ(Start(8), "06:07");
    EXPECT_EQ(page->ends[6]->Minute(), 6);
    // Slot 1 goes from 23:59 (0x17, 0x3B) to 06:00; for s = 2..7 the hour byte becomes 6 and the
    // minute s - 1, and slot 8's bytes go from zero to 23:59.
    ImageDiff expected = {{kCycle1 + 0, 0x17, 0x06}, {kCycle1 + 1, 0x3B, 0x00}};
    for (int s = 2; s <= 7; ++s) {
        expected.push_back({kCycle1 + 2 * std::size_t(s - 1), 0x00, 0x06});
        expected.push_back({kCycle1 + 2 * std::size_t(s - 1) + 1, 0x00, std::uint8_t(s - 1)});
    }
    expected.push_back({kCycle1 + 14, 0x00, 0x17});
    expected.push_back({kCycle1 + 15, 0x00, 0x3B});
    EXPECT_EQ(Diff(), expected);

    // Slot 2 to 23:59 ends the day; presence for slot 2 writes 0x37.
    SetEnd(2, 23, 59);
    EXPECT_EQ(Shown(), 2);
    for (int s = 2; s <= 8; ++s) {
        // Once slot 2 reaches 23:59, it and every later slot hold 23:59 in the image, and only two
        // slots show.
        EXPECT_EQ(core::DayCycle(1).Get(core::daycycle::EndHour(s)), 23u) << s;
        EXPECT_EQ(core::DayCycle(1).Get(core::daycycle::EndMinute(s)), 59u) << s;
    }
    Click(page->modes[1][1]);
    // Offset 3664 is slot 2's hour byte, kCycle1 + 2; the mode shares it with the hour, so 23
    // becomes 0x37, with 0x20 set above the hour bits.
    EXPECT_EQ(core::ConfigurationImage[3664], 0x37);

    // An end earlier than the one before is raised past it.
    SetEnd(2, 12, 0);
    SetEnd(3, 8, 0);
    // Slot 3 was set to 08:00, before slot 2's 12:00, so it is raised to one minute past, 12:01,
    // and slot 4 then starts at 12:02.
    EXPECT_EQ(page->ends[2]->Hour(), 12);
    EXPECT_EQ(page->ends[2]->Minute(), 1);
    EXPECT_EQ(page->ends[2]->Text(), "12:01"); // hours and minutes, no seconds
    EXPECT_EQ(Start(4), "12:02");
    // Raised to 23:59, an end ends the day.
    SetEnd(3, 23, 58);
    SetEnd(2, 23, 58);
    // Slot 2 at 23:58 pushes slot 3 to 23:59, which ends the day after three slots.
    EXPECT_EQ(Shown(), 3);
    // No byte outside the user-programming owner's regions may change, whatever the slot rules
    // raised.
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

// An end typed key by key, or stepped, is judged as the time it reaches:
// the slot rules start again from the ends the other slots had before the
// entry, so a raise made on the way is undone.
TEST_F(DayCyclesPage, AnEndTypedKeyByKeyFollowsTheRulesAsTheTimeItReaches)
{
    const struct {
        const char* what;
        const char* keys;
        bool enter; // completed by Enter, else by leaving the picker
        int end;    // slot 1's end, in minutes
    } cases[] = {
        {"0600 from the hour", "0600", false, 6 * 60},
        {"08:00 with its separator", "08:00", true, 8 * 60},
        {"7:30, one digit for the hour", "7:30", true, 7 * 60 + 30},
        {"2359 ends the day again", "2359", false, 23 * 60 + 59},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh image and a newly opened page, which is closed at the end
        // of the loop.
        ResetImage();
        OpenPage();
        Choose(page->Select_cycle_jour, 0);
        Click(page->ends[0]); // the minute, under the middle of the field
        Type("\x01");         // Ctrl+A: from the first field
        Type(c.keys);
        if (c.enter)
            Key(VK_RETURN, "\r");
        // Leaving the picker commits the entry in the cases without Enter; after Enter it changes
        // nothing more.
        Leave();
        EXPECT_EQ(page->ends[0]->Hour() * 60 + page->ends[0]->Minute(), c.end) << c.what;
        const core::RecordView r = core::DayCycle(1);
        for (int s = 1; s <= 7; ++s) {
            // Slot s ends at slot 1's end plus s - 1 minutes, e.g. "0600" gives slot 3 06:02; at
            // 23:59 every slot holds 23:59.
            const int expected = c.end == 23 * 60 + 59 ? c.end : c.end + s - 1;
            EXPECT_EQ(int(r.Get(core::daycycle::EndHour(s)) * 60 + r.Get(core::daycycle::EndMinute(s))), expected)
                << c.what << ", slot " << s;
        }
        EXPECT_EQ(Shown(), c.end == 23 * 60 + 59 ? 1 : 8) << c.what;
        if (c.end != 23 * 60 + 59) {
            const auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
            // Slot 2 starts one minute after slot 1's end: 7:30 is 450 minutes, 451 formats as
            // "07:31".
            EXPECT_EQ(Start(2), two((c.end + 1) / 60) + ":" + two((c.end + 1) % 60)) << c.what;
        }
        page->Close();
        Application->ProcessMessages();
    }
}

TEST_F(DayCyclesPage, FixedCyclesWriteNothing)
{
    OpenPage();
    // Cycle index 9 is fixed: its mode is preset and its controls are disabled, so choosing it
    // must write nothing.
    Choose(page->Select_cycle_jour, 9);
    EXPECT_TRUE(page->modes[0][1]->Checked());
    EXPECT_FALSE(page->modes[0][0]->Enabled());
    EXPECT_FALSE(page->ends[0]->Enabled());
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(DayCyclesPage, WeeklyProgramsAndTheChart)
{
    // Name record 1 is the second zone, listed as "Zone 2 : Chambres" at combo index 1.
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 1), "Chambres");
    OpenPage();
    EXPECT_EQ(AnsiToUtf8(page->Select_zone_heb->Items()->Strings(1)), "Zone 2 : Chambres");
    // The week picker stays disabled until a zone is chosen.
    EXPECT_FALSE(page->Select_Sem->Enabled());
    Choose(page->Select_zone_heb, 1);
    Choose(page->Select_Sem, 10);
    // Choosing index 10 puts nibble 0xA on all seven days: three full bytes of 0xAA, and the
    // fourth byte carries only the seventh day in its low nibble.
    EXPECT_EQ(Diff(),
              (ImageDiff{
                  {kZone2, 0x00, 0xAA}, {kZone2 + 1, 0x00, 0xAA}, {kZone2 + 2, 0x00, 0xAA}, {kZone2 + 3, 0x00, 0x0A}}));
    for (const core::ChartBar& b : page->Chart->Bars())
        EXPECT_EQ(b.colour, b.row == 2 ? core::SlotModeColour(core::DaySlotMode::Comfort)
                                       : core::SlotModeColour(core::DaySlotMode::Absence));

    // Cycle 1 with a presence evening, Monday of zone 2 on it.
    Choose(page->weekdays[0], 0);
    Choose(page->Select_cycle_jour, 0);
    SetEnd(1, 18, 0);
    SetEnd(2, 23, 59);
    Click(page->modes[1][1]);
    const std::vector<TCanvasCall> bars = PaintedBars();
    ASSERT_EQ(bars.size(), page->Chart->Bars().size());
    // Zone 2's Monday: the painted rectangles in the chart's own pixels.
    const int left = 56 - 18, top = 432 + 16 - 408;
    // Zone 1's seven days take two bars each, 14 in all, so zone 2's Monday starts at index 14.
    const TCanvasCall& morning = bars[14]; // zone 1 has two bars a day
    EXPECT_EQ(morning.Rect, (TRect{left, top, left + 101 + 4, top + 5}));
    EXPECT_EQ(morning.BrushColor, COLORREF(0xFF8000));
    const TCanvasCall& evening = bars[15];
    EXPECT_EQ(evening.Rect, (TRect{left + 101, top, left + 134, top + 5}));
    EXPECT_EQ(evening.BrushColor, COLORREF(0x00FF00));
    // Tuesday stays on the weekly cycle 11 chosen above, with its own colour.
    EXPECT_EQ(bars[16].BrushColor, COLORREF(0x0000FF)); // Tuesday, cycle 11
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});
}

TEST_F(DayCyclesPage, OddBytesShowWithoutFailingAndStay)
{
    core::RecordView c2 = core::DayCycle(2);
    // Hour 25 does not exist, and mode 3 together with bit 7 is not one of the radio buttons.
    c2.Bytes()[0] = 0xE0 | 25; // 25:10 in mode 3 with bit 7
    c2.Bytes()[1] = 10;
    core::ZoneWeekProgram(3).Bytes()[0] = 0xC1; // Monday cycle 2, Tuesday nibble 12
    OpenPage();
    Choose(page->Select_cycle_jour, 1);
    // The impossible end shows as 23:59 and no mode is checked, yet the bytes are left as they
    // are.
    EXPECT_EQ(page->ends[0]->Hour(), 23);
    EXPECT_EQ(page->ends[0]->Minute(), 59);
    for (TRadioButton* r : page->modes[0])
        EXPECT_FALSE(r->Checked());
    Choose(page->Select_zone_heb, 2);
    EXPECT_EQ(page->weekdays[0]->ItemIndex(), 1);
    // Tuesday's nibble 12 is beyond the cycle list, so its combo shows no selection.
    EXPECT_EQ(page->weekdays[1]->ItemIndex(), -1);
    for (int i = 0; i < page->Select_cycle_jour->Items()->Count(); ++i)
        Choose(page->Select_cycle_jour, i);
    Choose(page->Select_zone_heb, 0);
    // Browsing every cycle and switching zones away must not rewrite the odd bytes.
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(DayCyclesPage, TheValveLeavesSevenZones)
{
    core::WriteImageBit(core::kValveZoneFlag, true);
    OpenPage();
    EXPECT_EQ(page->Select_zone_heb->Items()->Count(), 7);
    EXPECT_FALSE(page->zoneLabels[7]->Visible());
    // Seven zones of seven days: 49 bars.
    EXPECT_EQ(page->Chart->Bars().size(), 49u);
}

TEST_F(DayCyclesPage, HoverTextsAndTheJumpToTheSetPoints)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 3), "Cuisine");
    OpenPage();
    MoveTo(page->zoneLabels[3]);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Zone Chauffage/Climatisation 4 [Cuisine]");
    MoveTo(page->cyclejour, 2, 2);
    // Hovering a panel lowers its inner bevel and resets the one lit before.
    EXPECT_EQ(page->cyclejour->BevelInner(), bvLowered);
    MoveTo(page->ProgHebd, 2, 2);
    EXPECT_EQ(page->cyclejour->BevelInner(), bvNone);
    EXPECT_EQ(page->ProgHebd->BevelInner(), bvLowered);
    // A point on the page outside any panel clears the info line.
    MoveTo(page, 2, 600);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "");

    // With that tab hidden, the shortcut leaves this page active; once it shows again, the same
    // click opens the set-points page.
    main->PageControl1->Pages(1)->SetTabVisible(false);
    Click(page->Rac_Temp);
    EXPECT_EQ(main->ActiveMDIChild(), page);
    main->PageControl1->Pages(1)->SetTabVisible(true);
    Click(page->Rac_Temp);
    EXPECT_NE(dynamic_cast<util::TForm_Util_Ch_Cl*>(main->ActiveMDIChild()), nullptr);
}

} // namespace
