// The clock of the separate set: the shown time with its offset (across
// midnight, and offsets past what 32-bit milliseconds hold), the order of
// its events on the virtual clock, the hand settings kept in range and
// copied into the clock's own object, the dial's marks and hands, the
// seven-segment pens, the drum's ten repaints, faces too small to hold
// anything, and the description read and written back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/gdi/CanvasRecorder.h"
#include "platform/stream/FormResources.h"
#include "widgets/vsk/Vskres.h"
#include "widgets/vsk/vskClock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// The wall-clock milliseconds of a local date and time.
Millis LocalWall(int year, int month, int day, int hour, int minute, int second)
{
    // struct tm counts years from 1900 and months from 0, so both are shifted. mktime's seconds
    // are scaled to milliseconds.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return Millis(std::mktime(&tm)) * 1000;
}

// Compares times as formatted text rather than as floating TDateTime values.
std::string Shown(TDateTime t)
{
    return FormatDateTime("yyyy-mm-dd hh:nn:ss", t).c_str();
}

// A clock that keeps a copy of each picture it composed, with the drum's
// phase at the time.
class TWatchedClock : public TvskClock {
    // After the normal paint, copies the whole DrawBmp composition into a new bitmap and stores it
    // with the drum phase at that moment. Later tests can then compare the pictures of successive
    // repaints.
    V_CLASS(TWatchedClock, TvskClock)
public:
    using TvskClock::TvskClock;
    struct Shot {
        int Phase;
        std::unique_ptr<TBitmap> Picture;
    };
    std::vector<Shot> Shots;

protected:
    void Paint() override
    {
        TvskClock::Paint();
        auto copy = std::make_unique<TBitmap>();
        copy->SetSize(Width(), Height());
        copy->Canvas()->CopyRect(Rect(0, 0, Width(), Height()), DrawBmp()->Canvas(), Rect(0, 0, Width(), Height()));
        Shots.push_back({DrumPhase(), std::move(copy)});
    }
};

// The virtual clock starts at the given wall time. One watched clock named Clock1 sits in a 320 x
// 240 window shown off screen.
struct VskClockRig {
    explicit VskClockRig(Millis wall) : clock(wall)
    {
        win.SetBounds(0, 0, 320, 240);
        c = new TWatchedClock(&win);
        c->SetName("Clock1");
        c->SetParent(&win);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
    }
    // Records what the next composition draws on the shared bitmap.
    TCanvasRecorder& Record()
    {
        rec.Clear();
        DrawBmp()->Canvas()->SetRecorder(&rec);
        return rec;
    }
    // The recorder lives in the rig while DrawBmp does not, so the recorder is detached from
    // DrawBmp's canvas on teardown.
    ~VskClockRig() { DrawBmp()->Canvas()->SetRecorder(nullptr); }
    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    TWatchedClock* c = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> shown;
    TCanvasRecorder rec;
};

} // namespace

// A new clock reports 0 until it is active, shows the wall time once activated and reports 0 again
// when switched off.
TEST(vskClock, NewClockShowsMidnightUntilActiveAndAgainWhenSwitchedOff)
{
    VskClockRig r(LocalWall(2026, 3, 14, 15, 9, 26));
    TvskClock* c = r.c;
    EXPECT_EQ(c->Width(), 65);
    EXPECT_EQ(c->Height(), 19);
    EXPECT_EQ(c->Color(), TColor(0xC0C0C0));
    EXPECT_EQ(c->BorderColor(), TColor(0xC0C0C0));
    EXPECT_EQ(c->BevelOuter(), bvRaised);
    EXPECT_EQ(c->BevelInner(), bvLowered);
    EXPECT_EQ(c->ClockStyle(), csText);
    EXPECT_EQ(c->DisplayFormat(), "hh:mm:ss");
    EXPECT_EQ(c->GetTime(), 0.0);
    c->SetActive(true);
    EXPECT_EQ(Shown(c->ShownTime()), "2026-03-14 15:09:26");
    c->SetActive(false);
    EXPECT_EQ(c->ShownTime(), 0.0);
    r.clock.Advance(2000);
    EXPECT_EQ(c->ShownTime(), 0.0) << "an inactive clock does not tick";
}

// The offsets are set before activation and added to the wall time. For 00:30, an offset of
// 0:-31:0 gives 23:59 of the day before, and 23:29:60 adds up to 24:00:00, midnight of the next
// day.
TEST(vskClock, OffsetsMoveTheDateAndNeedMoreThan32Bits)
{
    struct Row {
        int hour, minute, second;
        const char* expected;
    };
    // 00:30 local on 2026-03-14.
    const Row rows[] = {
        {-1, 0, 0, "2026-03-13 23:30:00"},
        {0, -31, 0, "2026-03-13 23:59:00"},
        {23, 29, 60, "2026-03-15 00:00:00"},
        // 700 hours: 2 520 000 000 ms, past a signed 32-bit count.
        {700, 0, 0, "2026-04-12 04:30:00"},
        {-700, 0, 0, "2026-02-12 20:30:00"},
        {0, 0, 0, "2026-03-14 00:30:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        VskClockRig r(LocalWall(2026, 3, 14, 0, 30, 0));
        r.c->SetOffsetHour(row.hour);
        r.c->SetOffsetMin(row.minute);
        r.c->SetOffsetSec(row.second);
        r.c->SetActive(true);
        EXPECT_EQ(Shown(r.c->GetTime()), row.expected);
    }
}

// Nothing fires within the first 250 ms. On the one-second tick, every changed unit fires in the
// order hour, minute, second, each with the old and new time; the next tick changes only the
// second.
TEST(vskClock, EventsComeHourMinuteSecondWithTheOldAndNewTimes)
{
    VskClockRig r(LocalWall(2026, 3, 14, 9, 59, 59));
    std::vector<std::string> log;
    auto watch = [&](const char* name) {
        return TOnTimeChange([&log, name](TvskClock*, TDateTime o, TDateTime n) {
            log.push_back(std::string(name) + " " + Shown(o).substr(11) + ">" + Shown(n).substr(11));
        });
    };
    r.c->OnHourChange = watch("hour");
    r.c->OnMinuteChange = watch("minute");
    r.c->OnSecondChange = watch("second");
    r.c->SetActive(true);
    r.clock.Advance(250);
    EXPECT_TRUE(log.empty());
    r.clock.Advance(750);
    EXPECT_EQ(log, (std::vector<std::string>{"hour 09:59:59>10:00:00", "minute 09:59:59>10:00:00",
                                             "second 09:59:59>10:00:00"}));
    log.clear();
    r.clock.Advance(1000);
    EXPECT_EQ(log, std::vector<std::string>{"second 10:00:00>10:00:01"});
}

// Hand lengths are clamped to 0..100 and widths to at least 0. SetHandOptions copies values into
// the clock's own object, which keeps pointing to its clock; the source's Clock stays as it was,
// even when the source belongs to a clock freed afterwards.
TEST(vskClock, HandSettingsKeptInRangeAndCopiedIntoTheClocksOwn)
{
    VskClockRig r(LocalWall(2026, 3, 14, 3, 0, 0));
    TvskHandOptions* h = r.c->HandOptions();
    EXPECT_EQ(h->Clock(), r.c);
    for (auto [in, out] : {std::pair{150, 100}, {-5, 0}, {42, 42}}) {
        h->SetSecHandLenght(in);
        EXPECT_EQ(h->SecHandLenght(), out) << in;
    }
    h->SetHourHandWidth(-2);
    EXPECT_EQ(h->HourHandWidth(), 0);

    TvskHandOptions other;
    other.SetMinHandColor(clRed);
    other.SetMinHandLenght(33);
    other.SetShowSecHand(false);
    r.c->SetHandOptions(&other);
    EXPECT_EQ(r.c->HandOptions(), h) << "the clock keeps its own object";
    EXPECT_EQ(h->MinHandColor(), clRed);
    EXPECT_EQ(h->MinHandLenght(), 33);
    EXPECT_FALSE(h->ShowSecHand());
    EXPECT_EQ(h->Clock(), r.c);
    EXPECT_EQ(other.Clock(), nullptr);

    // Another clock's settings copy their values, not their clock.
    auto* second = new TvskClock(&r.win);
    second->HandOptions()->SetHourHandColor(clBlue);
    r.c->SetHandOptions(second->HandOptions());
    delete second;
    EXPECT_EQ(h->HourHandColor(), clBlue);
    EXPECT_EQ(h->Clock(), r.c);
}

// Hour marks are blue squares (0xFF0000 as a COLORREF) and minute marks silver ones. The 48 minute
// marks are 60 less the 12 hour positions, and they appear only from R = 71 on, as 2-pixel
// squares.
TEST(vskClock, AnalogDialMarksByRadius)
{
    // dsPoints takes n + 10 off the radius (n = 2 for the default frame):
    // a 164-pixel clock has R = 70, one of 166 has R = 71.
    struct Row {
        int size;
        int minuteMarks;
        int halfSize;
    };
    for (const Row& row : {Row{164, 0, 0}, Row{166, 48, 1}, Row{400, 48, 1}}) {
        SCOPED_TRACE(row.size);
        VskClockRig r(LocalWall(2026, 3, 14, 3, 0, 0));
        r.c->SetBounds(0, 0, row.size, row.size);
        r.c->SetStyle(csAnalog);
        TCanvasRecorder& rec = r.Record();
        r.shown->Render();
        int minute = 0, hour = 0;
        for (const TCanvasCall& call : rec.Named("Rectangle")) {
            minute += call.BrushColor == 0xC0C0C0;
            hour += call.BrushColor == 0xFF0000;
            if (call.BrushColor == 0xC0C0C0) {
                EXPECT_EQ(call.Rect.Right - call.Rect.Left, 2 * row.halfSize);
            }
        }
        EXPECT_EQ(minute, row.minuteMarks) << "the face square of each minute mark";
        EXPECT_EQ(hour, 12);
    }
}

// Each label's centre is its TextOut origin plus half its text extent, measured with the clock's
// font. The numerals 12, 6, 3 and 9 must sit on the 200 x 200 dial's centre lines at x or y = 100.
TEST(vskClock, DecimalLabelsCentredOnTheirDialPoints)
{
    VskClockRig r(LocalWall(2026, 3, 14, 3, 0, 0));
    r.c->SetBounds(0, 0, 200, 200);
    r.c->SetStyle(csAnalog);
    r.c->SetHDStyle(dsDecimalNumbers);
    TCanvasRecorder& rec = r.Record();
    r.shown->Render();
    std::map<std::string, TPoint> at;
    TBitmap m;
    m.Canvas()->SetFont(r.c->Font());
    for (const TCanvasCall& call : rec.Named("TextOut")) {
        const TSize s = m.Canvas()->TextExtent(call.Text);
        at[call.Text.c_str()] = {call.Points.at(0).X + s.cx / 2, call.Points.at(0).Y + s.cy / 2};
    }
    ASSERT_EQ(at.size(), 12u);
    EXPECT_EQ(at["12"].X, 100);
    EXPECT_LT(at["12"].Y, 50);
    EXPECT_EQ(at["6"].X, 100);
    EXPECT_GT(at["6"].Y, 150);
    EXPECT_EQ(at["3"].Y, 100);
    EXPECT_GT(at["3"].X, 150);
    EXPECT_EQ(at["9"].Y, 100);
    EXPECT_LT(at["9"].X, 50);
}

// At 3:00 the hour hand of length 52 reaches x = 152 with a 7-pixel tail to 93. The minute hand of
// length 70 reaches y = 30 with a tail to 110. A hidden second hand draws no line, but the 8 x 8
// centre dot still takes its colour.
TEST(vskClock, HandsAtThreeWithTailsAndTheCentreDot)
{
    VskClockRig r(LocalWall(2026, 3, 14, 3, 0, 0));
    r.c->SetBounds(0, 0, 200, 200);
    r.c->SetStyle(csAnalog);
    r.c->HandOptions()->SetShowSecHand(false);
    r.c->HandOptions()->SetSecHandColor(clLime);
    r.c->SetActive(true);
    TCanvasRecorder& rec = r.Record();
    r.shown->Render();
    // R = 100 - (2 + 10) = 88; hour 60 % = 52, minute 80 % = 70.
    const auto lines = rec.Named("LineTo");
    ASSERT_EQ(lines.size(), 2u) << "the hidden second hand draws nothing";
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{93, 100}, {152, 100}})) << "hour hand right, tail left";
    EXPECT_EQ(lines[0].PenWidth, 5);
    EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{100, 110}, {100, 30}})) << "minute hand up, tail down";
    EXPECT_EQ(lines[1].PenWidth, 3);
    const auto dots = rec.Named("Ellipse");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].Rect, Rect(96, 96, 104, 104));
    EXPECT_EQ(dots[0].BrushColor, COLORREF(ColorToRGB(clLime))) << "the dot keeps the second hand's colour";

    r.c->HandOptions()->SetShowSecHand(true);
    r.c->HandOptions()->SetMinHandLenght(0);
    rec.Clear();
    r.shown->Render();
    const auto again = rec.Named("LineTo");
    // With the minute hand at length 0, the two lines are the hour hand and the second hand. The
    // second hand is int(0.9 x 88) = 79 long, reaching y = 21 with an 11-pixel tail.
    ASSERT_EQ(again.size(), 2u) << "a hand of length 0 is not drawn";
    EXPECT_EQ(again[1].Points, (std::vector<TPoint>{{100, 111}, {100, 21}})) << "second hand up";
}

// Searches font heights for one whose "S" is exactly the wanted cell height, then shows "8", which
// lights all seven segments. The pen width steps up with cell height: 18 gives 1, 28 and 36 give
// 3, 45 gives 5.
TEST(vskClock, SegmentPensByCellHeight)
{
    for (auto [height, pen] : {std::pair{18, 1}, {28, 3}, {36, 3}, {45, 5}}) {
        SCOPED_TRACE(height);
        VskClockRig r(LocalWall(2026, 3, 14, 8, 0, 0));
        r.c->SetBounds(0, 0, 200, 60);
        // The font whose cells are that high.
        TBitmap m;
        for (int size = 8; size < 60; ++size) {
            r.c->Font()->SetHeight(size);
            m.Canvas()->SetFont(r.c->Font());
            if (m.Canvas()->TextHeight("S") >= height)
                break;
        }
        ASSERT_EQ(m.Canvas()->TextHeight("S"), height);
        r.c->SetDisplayFormat("8");
        r.c->SetStyle(csIndicator);
        TCanvasRecorder& rec = r.Record();
        r.shown->Render();
        const auto lines = rec.Named("LineTo");
        ASSERT_EQ(lines.size(), 7u) << "all seven segments of an 8";
        for (const TCanvasCall& l : lines)
            EXPECT_EQ(l.PenWidth, pen);
    }
}

// At rest the drum's phase is 10. One second later it repaints ten times with phases 1 to 10, and
// only the last digit rolls from 6 to 7. So the fifth shot matches the final one left of x = 130
// and differs to the right.
TEST(vskClock, DrumRollsOnlyTheChangedCellInTenRepaints)
{
    VskClockRig r(LocalWall(2026, 3, 14, 12, 34, 56));
    r.c->SetBounds(0, 0, 160, 40);
    r.c->SetStyle(csRevolvingDrum);
    r.c->SetActive(true);
    r.shown->Render();
    EXPECT_EQ(r.c->LastDrumText(), "12:34:56");
    EXPECT_EQ(r.c->DrumPhase(), 10);
    r.c->Shots.clear();
    r.clock.Advance(1000);
    ASSERT_EQ(r.c->Shots.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.c->Shots[i].Phase, i + 1);
    EXPECT_EQ(r.c->LastDrumText(), "12:34:57");
    // Halfway, the first seven cells look as they will at the end and the
    // last one does not.
    TCanvas* half = r.c->Shots[4].Picture->Canvas();
    TCanvas* end = r.c->Shots[9].Picture->Canvas();
    int leftDiffers = 0, rightDiffers = 0;
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 158; ++x)
            (x < 130 ? leftDiffers : rightDiffers) += half->Pixel(x, y) != end->Pixel(x, y);
    EXPECT_EQ(leftDiffers, 0);
    EXPECT_GT(rightDiffers, 10);
}

// Over two renders with a tick between, faces of height 0, 1 or 4 may draw only fills, lines and
// copies. Any call is accepted at height 5.
TEST(vskClock, FacesWithoutRoomDrawOnlyTheirFrame)
{
    for (TvskClockStyle style : {csText, csIndicator, csAnalog, csRevolvingDrum}) {
        for (int h : {0, 1, 4, 5}) {
            SCOPED_TRACE(testing::Message() << int(style) << " " << h);
            VskClockRig r(LocalWall(2026, 3, 14, 12, 0, 0));
            r.c->SetBounds(0, 0, 30, h);
            r.c->SetStyle(style);
            r.c->SetActive(true);
            TCanvasRecorder& rec = r.Record();
            r.shown->Render();
            r.clock.Advance(1000);
            r.shown->Render();
            for (const TCanvasCall& call : rec.TopLevel())
                EXPECT_TRUE(call.Name == "FillRect" || call.Name == "LineTo" || call.Name == "Polyline" ||
                            call.Name == "CopyRect" || call.Name == "BitBlt" || h == 5)
                    << call.ToString().c_str();
        }
    }
}

// HandOptions.Clock is written as a reference to the clock itself, by name, and reads back as that
// clock. The offsets and every hand setting must round-trip exactly.
TEST(vskClock, ReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TvskClock>();
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Horloge: TvskClock
    Left = 8
    Top = 8
    Width = 120
    Height = 120
    DisplayFormat = 'hh:nn'
    ClockStyle = csAnalog
    BorderColor = clNavy
    HandOptions.HourHandColor = clMaroon
    HandOptions.HourHandLenght = 55
    HandOptions.HourHandWidth = 4
    HandOptions.MinHandColor = clBlack
    HandOptions.MinHandLenght = 80
    HandOptions.MinHandWidth = 3
    HandOptions.SecHandColor = clRed
    HandOptions.SecHandLenght = 90
    HandOptions.SecHandWidth = 1
    HandOptions.ShowSecHand = False
    HandOptions.Clock = Horloge
    DrawMask = False
    OffsetHour = -1
    OffsetMin = 0
    OffsetSec = 30
    HoursDisplayStyle = dsRomanNumbers
    BevelInner = bvNone
    BorderWidth = 2
    Color = clSilver
  end
end
)";
    testkit::VirtualClock vc;
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* c = dynamic_cast<TvskClock*>(win.FindComponent("Horloge"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ClockStyle(), csAnalog);
    EXPECT_EQ(c->HandOptions()->HourHandLenght(), 55);
    EXPECT_EQ(c->HandOptions()->Clock(), c);
    EXPECT_EQ(c->OffsetSec(), 30);
    EXPECT_EQ(WriteComponentText(&win), text);
}
