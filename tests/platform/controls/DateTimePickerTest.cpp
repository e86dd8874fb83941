// The date and time picker: parts chosen by a click or Left and Right,
// stepped by Up, Down and its arrows, typed with digits; dates that do not
// exist are never taken; only the user's changes raise OnChange.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/DateTimePicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testctl;

namespace {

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
    EXPECT_TRUE(date->SetDate(2024, 2, 29));
    EXPECT_EQ(date->Text(), "29/02/2024");
    EXPECT_FALSE(date->SetDate(2023, 2, 29));
    EXPECT_FALSE(date->SetDate(2024, 13, 1));
    EXPECT_FALSE(date->SetDate(2024, 4, 31));
    EXPECT_EQ(date->Text(), "29/02/2024");
    EXPECT_TRUE(time->SetTime(23, 59, 0));
    EXPECT_FALSE(time->SetTime(24, 0, 0));
    EXPECT_FALSE(time->SetTime(10, 60, 0));
    EXPECT_EQ(time->Text(), "23:59:00");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DateTimePicker, TheUserStepsAndTypesParts)
{
    date->SetDate(2024, 1, 31);
    win->Click(date, 4, 10); // the day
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
    win->Type("0503");
    EXPECT_EQ(date->Text(), "05/03/2024");
    EXPECT_EQ(changes.back(), "05/03/2024");

    time->SetTime(10, 30, 0);
    win->Click(time, 4, 10);
    win->Type("1407");
    EXPECT_EQ(time->Text(), "14:07:00");
    EXPECT_EQ(time->Part(), 2) << "the minute is full: the seconds come next";
    // The arrows step the part clicked: the minute.
    win->Click(time, 26, 10);
    EXPECT_EQ(time->Part(), 1);
    win->Click(time, time->ClientWidth() - 4, 3);
    EXPECT_EQ(time->Text(), "14:08:00");
    win->Click(time, time->ClientWidth() - 4, time->ClientHeight() - 3);
    win->Click(time, time->ClientWidth() - 4, time->ClientHeight() - 3);
    EXPECT_EQ(time->Text(), "14:06:00");
}

TEST_F(DateTimePicker, ADisabledPickerTakesNothing)
{
    date->SetDate(2024, 6, 15);
    date->SetEnabled(false);
    win->Click(date, 4, 10);
    Keys({VK_UP});
    win->Type("01");
    EXPECT_EQ(date->Text(), "15/06/2024");
    EXPECT_TRUE(changes.empty());
}
