// The date and time picker: parts chosen by a click or Left and Right,
// stepped by Up, Down and its arrows, typed with digits; dates that do not
// exist are never taken; only the user's changes raise OnChange.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/DateTimePicker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace testctl;

namespace {

// Each test starts with a date picker and a time picker under one root. Every OnChange adds the
// picker's text, converted to UTF-8, to changes, so changes holds only the texts that user input
// produced.
class DateTimePicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.SetName("root");
        root.SetBounds(0, 0, 240, 80);
        root.SetColor(clBtnFace);
        date = Make<TDateTimePicker>(&root, &root, "date", 10, 10, 100, 21);
        time = Make<TDateTimePicker>(&root, &root, "time", 10, 40, 100, 21);
        time->SetKind(dtkTime);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        date->OnChange = [this](TObject*) { changes.push_back(AnsiToUtf8(date->Text())); };
        time->OnChange = [this](TObject*) { changes.push_back(AnsiToUtf8(time->Text())); };
    }
    void Keys(std::initializer_list<WORD> keys)
    {
        for (WORD k : keys)
            win->Key(k);
    }

    TWinControl root{nullptr};
    TDateTimePicker* date = nullptr;
    TDateTimePicker* time = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    std::vector<std::string> changes;
};

} // namespace

TEST_F(DateTimePicker, ValuesSetInCodeAreCheckedAndRaiseNothing)
{
    // 2024 is a leap year, so 29 February exists. 2023 has no 29 February, there is no month 13,
    // and April has 30 days, so those three dates are refused and the text keeps the last date
    // taken.
    EXPECT_TRUE(date->SetDate(2024, 2, 29));
    EXPECT_EQ(date->Text(), "29/02/2024");
    EXPECT_FALSE(date->SetDate(2023, 2, 29));
    EXPECT_FALSE(date->SetDate(2024, 13, 1));
    EXPECT_FALSE(date->SetDate(2024, 4, 31));
    EXPECT_EQ(date->Text(), "29/02/2024");
    EXPECT_TRUE(time->SetTime(23, 59, 0));
    // 24 hours and 60 minutes lie outside their ranges, so both are refused.
    EXPECT_FALSE(time->SetTime(24, 0, 0));
    EXPECT_FALSE(time->SetTime(10, 60, 0));
    EXPECT_EQ(time->Text(), "23:59:00");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DateTimePicker, TheUserStepsAndTypesParts)
{
    date->SetDate(2024, 1, 31);
    win->Click(date, 4, 10); // the day
    // Each step goes on from where the last one stopped. Day 31 wraps to 1 and back without
    // leaving January. Right then Up reaches February, where 31 becomes 29. Right then Down gives
    // 2023, where 29 becomes 28. Right stays on the year, and Up gives 2024 while keeping 28
    // rather than going back to 29.
    const struct {
        const char* what;
        std::vector<WORD> keys;
        const char* text;
    } steps[] = {
        {"Up wraps the day within January", {VK_UP}, "01/01/2024"},
        {"Down wraps back", {VK_DOWN}, "31/01/2024"},
        {"a shorter month keeps the day within it", {VK_RIGHT, VK_UP}, "29/02/2024"},
        {"the year part", {VK_RIGHT, VK_DOWN}, "28/02/2023"},
        {"Right stops at the last part", {VK_RIGHT, VK_UP}, "28/02/2024"},
    };
    for (const auto& s : steps) {
        for (WORD k : s.keys)
            win->Key(k);
        EXPECT_EQ(date->Text(), s.text) << s.what;
    }
    // Digits go to the chosen part, then to the next.
    win->Click(date, 4, 10);
    // "05" fills the day and "03" fills the month; the year is untouched.
    win->Type("0503");
    EXPECT_EQ(date->Text(), "05/03/2024");
    EXPECT_EQ(changes.back(), "05/03/2024");

    time->SetTime(10, 30, 0);
    win->Click(time, 4, 10);
    // "14" fills the hour and "07" fills the minute, so the seconds part is chosen next.
    win->Type("1407");
    EXPECT_EQ(time->Text(), "14:07:00");
    EXPECT_EQ(time->Part(), 2) << "the minute is full: the seconds come next";
    // The arrows step the part clicked: the minute.
    win->Click(time, 26, 10);
    EXPECT_EQ(time->Part(), 1);
    // A click near the top of the arrows steps up and one near the bottom steps down: 07 + 1 = 08,
    // then two steps down give 06.
    win->Click(time, time->ClientWidth() - 4, 3);
    EXPECT_EQ(time->Text(), "14:08:00");
    win->Click(time, time->ClientWidth() - 4, time->ClientHeight() - 3);
    win->Click(time, time->ClientWidth() - 4, time->ClientHeight() - 3);
    EXPECT_EQ(time->Text(), "14:06:00");
}

TEST_F(DateTimePicker, ADisabledPickerTakesNothing)
{
    date->SetDate(2024, 6, 15);
    // While the picker is disabled, the click, the key and the digits all leave the date alone and
    // raise no OnChange.
    date->SetEnabled(false);
    win->Click(date, 4, 10);
    Keys({VK_UP});
    win->Type("01");
    EXPECT_EQ(date->Text(), "15/06/2024");
    EXPECT_TRUE(changes.empty());
}

namespace {

struct KeyStep {
    const char* what;
    std::vector<WORD> keys;
    const char* text;
};

// Each step's keys are sent before the text is checked. All steps share one picker, so each starts
// from the value the last one left.
void RunSteps(testkit::OffscreenWindow& win, TDateTimePicker* picker, std::initializer_list<KeyStep> steps)
{
    for (const KeyStep& s : steps) {
        for (WORD k : s.keys)
            win.Key(k);
        EXPECT_EQ(picker->Text(), s.text) << s.what;
    }
}

} // namespace

TEST_F(DateTimePicker, HoursAndMinutesAreTypedAndStepped)
{
    // The format shows only hours and minutes, while the picker still holds the seconds.
    time->SetFormat("HH:mm");
    time->SetTime(10, 30, 15);
    EXPECT_EQ(time->Text(), "10:30");
    win->Click(time, 4, 10);
    win->Type("0745");
    EXPECT_EQ(time->Text(), "07:45");
    EXPECT_EQ(time->Part(), 1) << "the minute is the last field";
    EXPECT_EQ(time->Second(), 15) << "the seconds not shown are kept";
    // Seven Downs from hour 06 pass 00 and wrap to 23, and the minute is not touched.
    RunSteps(*win, time,
             {
                 {"Up steps the minute", {VK_UP}, "07:46"},
                 {"Right stays on the minute", {VK_RIGHT, VK_UP}, "07:47"},
                 {"Left: the hour", {VK_LEFT, VK_DOWN}, "06:47"},
                 {"the hour wraps by itself", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, "23:47"},
             });
    // A digit that cannot start a two-digit hour fills it.
    win->Type("959");
    // "9" fills the hour as 09, so "59" goes to the minute.
    EXPECT_EQ(time->Text(), "09:59");
    EXPECT_EQ(changes.back(), "09:59");
    // The arrows step the field clicked, alone: no carry into the hour.
    win->Click(time, 26, 10);
    EXPECT_EQ(time->Part(), 1);
    // Up on minute 59 wraps to 00, and the hour stays 09.
    win->Click(time, time->ClientWidth() - 4, 3);
    EXPECT_EQ(time->Text(), "09:00");
}

TEST_F(DateTimePicker, TheLongDateNamesTheDayAndTheMonth)
{
    date->SetBounds(10, 10, 220, 21);
    date->SetDateFormat(dfLong);
    // The long format adds the day's name, which follows every change of the date.
    date->SetDate(2026, 12, 14);
    EXPECT_EQ(date->Text(), "lundi 14 d\xE9"
                            "cembre 2026");
    win->Click(date, 4, 10);
    EXPECT_EQ(date->Part(), 0) << "a click on the day's name chooses the day";
    // Right then Up wraps December to January and keeps the year at 2026. Left three times from
    // the year reaches the day and goes no further.
    RunSteps(
        *win, date,
        {
            {"the day, its name following",
             {VK_UP},
             "mardi 15 d\xE9"
             "cembre 2026"},
            {"the month wraps alone", {VK_RIGHT, VK_UP}, "jeudi 15 janvier 2026"},
            {"the year", {VK_RIGHT, VK_DOWN}, "mercredi 15 janvier 2025"},
            {"Left stops at the day, never the name", {VK_LEFT, VK_LEFT, VK_LEFT, VK_DOWN}, "mardi 14 janvier 2025"},
        });
    // Digits: the day, then the month by its number, then the year.
    win->Type("31");
    EXPECT_EQ(date->Text(), "vendredi 31 janvier 2025");
    // "2" is taken as February. 2025 is not a leap year, so day 31 becomes 28.
    win->Type("2");
    EXPECT_EQ(date->Text(), "vendredi 28 f\xE9vrier 2025") << "the day kept within the month typed";
    win->Type("2027");
    EXPECT_EQ(date->Text(), "dimanche 28 f\xE9vrier 2027");
    EXPECT_EQ(date->DateValue(), EncodeDate(2027, 2, 28));

    // Clicked past the text, the year is chosen.
    win->Click(date, date->ClientWidth() - 20, 10);
    EXPECT_EQ(date->Part(), 2);
    testkit::SavePng(win->Render(), "datetimepicker-long-date.png");
}

TEST_F(DateTimePicker, MinAndMaxDateHoldTheValue)
{
    date->SetDate(2024, 1, 1);
    // Setting the minimum after the date moves 1 January 2024 up to 15 March 2024.
    date->SetMinDate(EncodeDate(2024, 3, 15));
    date->SetMaxDate(EncodeDate(2026, 2, 10));
    EXPECT_EQ(date->Text(), "15/03/2024") << "a date before the range moves into it";
    EXPECT_FALSE(date->SetDate(2024, 3, 14));
    EXPECT_FALSE(date->SetDate(2026, 2, 11));
    EXPECT_FALSE(date->SetDateValue(EncodeDate(2030, 1, 1)));
    EXPECT_TRUE(date->SetDate(2024, 3, 20));
    EXPECT_TRUE(changes.empty()) << "values set in code raise nothing";

    win->Click(date, 4, 10);
    // Starting from 20/03/2024, moving the month back to February falls before the minimum, so the
    // date stops at the minimum. A year up from 15/03/2025 would pass 10/02/2026, so it stops
    // there. One more Up wraps to the first date.
    RunSteps(*win, date,
             {
                 {"a month before the first date stops at it", {VK_RIGHT, VK_DOWN}, "15/03/2024"},
                 {"the year steps within the range", {VK_RIGHT, VK_UP}, "15/03/2025"},
                 {"a year past the last date stops at it", {VK_UP}, "10/02/2026"},
                 {"past the last year, the first", {VK_UP}, "15/03/2024"},
             });
    // The digits go to the year part, which is still chosen after the steps.
    win->Type("2030");
    EXPECT_EQ(date->Text(), "15/03/2024") << "a year outside the range is not taken";
    // Right from the year changes nothing, because the year is the last part.
    win->Key(VK_RIGHT);
    win->Type("2025");
    EXPECT_EQ(date->Text(), "15/03/2025");
    // Back on the day, "31" fits March and moves on to the month, where "12" gives December, which
    // also has 31 days.
    win->Key(VK_LEFT);
    win->Key(VK_LEFT);
    win->Type("31");
    win->Type("12");
    EXPECT_EQ(date->Text(), "31/12/2025");

    // Limits that make no date are refused; 0 lifts a limit.
    date->SetMinDate(std::nan(""));
    date->SetMaxDate(1e300);
    EXPECT_EQ(date->MinDate(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(date->MaxDate(), EncodeDate(2026, 2, 10));
    date->SetMaxDate(0);
    EXPECT_TRUE(date->SetDate(2040, 1, 1));
}

// Typing is judged by whole entries: a refused year goes whole, leaving no
// digit to start the next; a leading zero counts; a separator or Ctrl+A
// moves on to the next field or back to the first, so a whole time typed
// over any field gives that time.
TEST_F(DateTimePicker, EntriesAreTypedWhole)
{
    date->SetMinDate(EncodeDate(2000, 1, 1));
    date->SetMaxDate(EncodeDate(2255, 12, 31));
    date->SetDate(2024, 5, 10);
    win->Click(date, 4, 10);
    Keys({VK_RIGHT, VK_RIGHT});
    ASSERT_EQ(date->Part(), 2);
    // "2999" is past 2255 and is dropped whole, so "2100" is typed fresh and taken.
    win->Type("2999");
    EXPECT_EQ(date->Text(), "10/05/2024") << "a year past the last is refused";
    win->Type("2100");
    EXPECT_EQ(date->Text(), "10/05/2100") << "and leaves nothing behind";
    // "1" then "999" make the year 1999, which is before 2000, and it is refused as one entry.
    win->Type("1");
    win->Type("999");
    EXPECT_EQ(date->Text(), "10/05/2100") << "nor does one before the first";
    win->Type("2013");
    EXPECT_EQ(date->Text(), "10/05/2013");

    time->SetFormat("HH:mm");
    time->SetTime(23, 59, 0);
    const struct {
        const char* what;
        bool selectAll; // Ctrl+A first, as the typed character or the key
        bool asKey;
        const char* typed;
        const char* text;
    } cases[] = {
        {"a whole time over the minute, after Ctrl+A", true, false, "08:00", "08:00"},
        {"the same with Ctrl+A as a key", true, true, "0600", "06:00"},
        {"a one-digit hour ended by its separator", true, false, "7:30", "07:30"},
        {"a minute with its leading zero, then a new one", false, false, "059", "07:09"},
    };
    for (const auto& c : cases) {
        win->Click(time, 26, 10); // the minute
        ASSERT_EQ(time->Part(), 1);
        // Ctrl+A sends typing back to the hour, whether it comes as the key or as the typed
        // character. A separator or a full field then moves on to the minute.
        if (c.selectAll && c.asKey)
            win->Key('A', {ssCtrl});
        else if (c.selectAll)
            win->Type("\x01");
        // The last case types over the minute alone. "05" fills it, with the leading zero counted,
        // and "9" starts a new minute, 09, while the hour keeps the 07 from the case before.
        win->Type(c.typed);
        EXPECT_EQ(time->Text(), c.text) << c.what;
    }
    EXPECT_EQ(changes.back(), "07:09");
}
