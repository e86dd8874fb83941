/*
 * Tests TVWKDateFormat: formatting with the effective picture, reading year, month and day from
 * text, strict date conversion, the position helpers an edit mask uses to find and step between
 * tokens, and the change notifications. In dfCustom mode a '/' in the stored picture comes out as
 * the platform date separator, while the system modes give their picture as it is. The fixture
 * sets a virtual clock, so two-digit years and CurrentYear resolve against a fixed year. It
 * restores the clock and the settings after each test.
 */
#include "widgets/vwk/base/VWKDateFormat.h"

#include "platform/rtl/Exceptions.h"
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

using namespace widgets;
using platform::EncodeDate;

namespace {

// A custom picture in a clock set to June 2026, date separator ".".
struct DateFixture : ::testing::Test {
    // This copy is put back in TearDown, because tests overwrite the separator and the day and
    // month names.
    platform::TFormatSettings saved = platform::FormatSettings();
    TVWKDateFormat f;

    void SetUp() override
    {
        // The virtual clock keeps CurrentYear and the two-digit year window the same on every run.
        platform::Clock::UseVirtual(1781524800000LL); // 2026-06-15 12:00 UTC
        platform::FormatSettings().DateSeparator = '.';
        f.SetFormat(dfCustom);
        f.SetFormatStr("dd/MM/yyyy");
    }
    void TearDown() override
    {
        platform::FormatSettings() = saved;
        platform::Clock::UseReal();
    }
    // StrToYMD does no validation, so the raw fields are returned as "y-m-d" and partial or odd
    // results can be compared.
    AnsiString YMD(const AnsiString& text)
    {
        int y = 0, m = 0, d = 0;
        f.StrToYMD(text, y, m, d);
        return platform::Format("%d-%d-%d", y, m, d);
    }
};

} // namespace

TEST_F(DateFixture, FormatsWithTheEffectivePicture)
{
    // The stored "dd/MM/yyyy" is reported with the fixture's '.' separator.
    EXPECT_EQ(f.GetFormatStr(), "dd.MM.yyyy");
    EXPECT_EQ(f.DateToStr(EncodeDate(2024, 3, 5)), "05.03.2024");
    struct Case {
        const char* picture;
        const char* text;
    };
    // Single and double letters give numbers, and three or four letters give short or long names;
    // a lone y still prints four digits. Runs such as "yyy" or five letters print nothing, while
    // literals stay.
    const Case cases[] = {
        {"d/m/yy", "5.3.24"},
        {"ddd d mmm yyyy", "MAR. 5 MARS 2024"},
        {"dddd d mmmm y", "MARDI 5 MARS 2024"},
        {"yyy-ddddd-mmmmm-yyyyy|", "---|"},
    };
    // Index 2 is the slot used for this date's weekday and for month 3, so the name pictures pick
    // these strings.
    platform::FormatSettings().ShortDayNames[2] = "MAR.";
    platform::FormatSettings().LongDayNames[2] = "MARDI";
    platform::FormatSettings().ShortMonthNames[2] = "MARS";
    platform::FormatSettings().LongMonthNames[2] = "MARS";
    for (const auto& c : cases) {
        f.SetFormatStr(c.picture);
        EXPECT_EQ(f.DateToStr(EncodeDate(2024, 3, 5)), c.text) << c.picture;
    }
    f.SetFormat(dfShortSystem);
    // System modes report their picture unchanged and format with its own '/', ignoring the
    // fixture's separator.
    EXPECT_EQ(f.GetFormatStr(), "dd/MM/yyyy");
    EXPECT_EQ(f.DateToStr(EncodeDate(2024, 12, 31)), "31/12/2024");
    f.SetFormat(dfLongSystem);
    EXPECT_EQ(f.GetFormatStr(), "dddd d MMMM yyyy");
}

TEST_F(DateFixture, ReadsYearsMonthsAndDays)
{
    struct Case {
        const char* picture;
        const char* text;
        const char* ymd;
    };
    // When the text ends before a token, the year defaults to 1900 and the month to 1. A two-digit
    // year resolves through the window, so 25 and 50 land in the 2000s and 75 in the 1900s.
    const Case cases[] = {
        {"dd/MM/yyyy", "05.03.2024", "2024-3-5"},
        {"dd/MM/yyyy", " 5. 3.2024", "2024-3-5"},
        {"dd/MM/yy", "05.03.25", "2025-3-5"},
        {"dd/MM/yy", "05.03.75", "1975-3-5"},
        {"dd/MM/yy", "05.03.50", "2050-3-5"},
        {"dd/MM/yyyy", "05.03.", "1900-3-5"}, // text ends: what was read so far
        {"dd/MM/yyyy", "05", "1900-1-5"},
        {"dd/MM/yyyy", "", "1900-1-0"},        // no digits read as 0
        {"dd/MM/yyyy", "05.03.0", "2000-3-5"}, // year 0 moved into the century
        {"dd/MMM/yyyy", "05.f\xC9VR..2024", "2024-2-5"},
        {"dd/MMM/yyyy", "05.xyz.2024", "1900-0-5"}, // the name search eats the text
        {"ddd dd/MM/yyyy", "mar. 05.03.2024", "2024-3-5"},
        {"dd/MM/yyyy", "123.4567.20245", "4567-0-12"}, // literals skip by position
    };
    for (const auto& c : cases) {
        f.SetFormatStr(c.picture);
        EXPECT_EQ(YMD(c.text), c.ymd) << c.picture << " / " << c.text;
    }

    f.SetFormatStr("dd/MM/yy");
    // With YearDelta 10, the year 10 goes to the 2000s and 11 to the 1900s.
    f.YearDelta = 10;
    EXPECT_EQ(YMD("01.01.11"), "1911-1-1");
    EXPECT_EQ(YMD("01.01.10"), "2010-1-1");
    f.YearDelta = -5; // every two-digit year in this century
    EXPECT_EQ(YMD("01.01.99"), "2099-1-1");
}

TEST_F(DateFixture, StrToDateClampsFebruaryAndRefusesOtherDates)
{
    // An overlong February day is cut to the month's last day, 28, or 29 in a leap year; other
    // out-of-range days and months throw the message checked below.
    EXPECT_EQ(f.StrToDate("31.02.2023"), EncodeDate(2023, 2, 28));
    EXPECT_EQ(f.StrToDate("30.02.2024"), EncodeDate(2024, 2, 29));
    EXPECT_EQ(f.StrToDate("05.03.2024"), EncodeDate(2024, 3, 5));
    for (const char* bad : {"31.04.2024", "00.03.2024", "05.13.2024", "05.00.2024"}) {
        try {
            f.StrToDate(bad);
            ADD_FAILURE() << bad;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message, "Invalid date format!");
        }
    }
    f.SetFormatStr("dd/MMM/yyyy");
    // An unmatched month name fails as well.
    EXPECT_THROW(f.StrToDate("05.xyz.2024"), platform::Exception);
}

TEST_F(DateFixture, EditTextsAndTokenPositions)
{
    const AnsiString text = f.GetEditString(2024, 3, 5);
    EXPECT_EQ(text, "05.03.2024");
    EXPECT_EQ(f.GetDTEditString(EncodeDate(2024, 3, 5)), text);

    struct Token {
        int start, end, kind;
    };
    // Token numbers are 1-based. start is the first character and end is one past the last, e.g.
    // "03" occupies 4 and 5, so end is 6.
    const Token tokens[] = {{1, 3, 2}, {4, 6, 12}, {7, 11, 24}};
    for (int i = 0; i < 3; ++i) {
        int start = 0, end = 0, kind = 0;
        f.GetPatInfo(i + 1, text, start, end, kind);
        EXPECT_EQ(start, tokens[i].start) << i;
        EXPECT_EQ(end, tokens[i].end) << i;
        EXPECT_EQ(kind, tokens[i].kind) << i;
    }
    // Position -> token, start, length, kind, next and previous start.
    struct Pos {
        int position, pattern, start, length, kind, next, prev;
    };
    const Pos positions[] = {
        {1, 1, 1, 2, 2, 4, 1},  {3, 1, 1, 2, 2, 4, 1}, // just after a token: still that token
        {4, 2, 4, 2, 12, 7, 1}, {6, 2, 4, 2, 12, 7, 1},
        {7, 3, 7, 4, 24, 7, 4}, {11, 3, 7, 4, 24, 7, 4}, // the last token has no next
        {12, 0, 0, 0, 0, 0, 1},                          // beyond the text
    };
    for (const auto& p : positions) {
        EXPECT_EQ(f.GetPattern(p.position, text), p.pattern) << p.position;
        EXPECT_EQ(f.CurrentStart(p.position, text), p.start) << p.position;
        EXPECT_EQ(f.CurrentLength(p.position, text), p.length) << p.position;
        EXPECT_EQ(f.CurrentType(p.position, text), p.kind) << p.position;
        // NextEditPos is checked only for positions inside a token.
        if (p.pattern > 0) {
            EXPECT_EQ(f.NextEditPos(p.position, text), p.next) << p.position;
        }
        EXPECT_EQ(f.PrevEditPos(p.position, text), p.prev) << p.position;
    }

    platform::FormatSettings().ShortMonthNames[2] = "mars";
    f.SetFormatStr("d/mmm/yy");
    const AnsiString padded = f.GetEditString(2024, 3, 5);
    // The day and the month name are padded with blanks to a fixed width. Token 2, "mars",
    // therefore ends at 8 before its blank, and token 3 starts at 10 after the '.' at 9.
    EXPECT_EQ(padded, "5 .mars .24");
    int start = 0, end = 0, kind = 0;
    f.GetPatInfo(2, padded, start, end, kind);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);
    EXPECT_EQ(kind, 13);
    f.GetPatInfo(3, padded, start, end, kind);
    EXPECT_EQ(start, 10); // the padding blanks are passed over
    EXPECT_EQ(kind, 22);

    f.SetFormatStr("dddd dd/mm/y");
    // The long day name is padded to GetLongDayExtend, and the rest takes 11 characters: a blank,
    // two day digits, '.', two month digits, '.' and four digits for the single y.
    EXPECT_EQ(f.GetEditString(2024, 3, 5).size(), std::size_t(f.GetLongDayExtend()) + 11);
    EXPECT_EQ(f.GetLongDayExtend(), 8);   // "mercredi"
    EXPECT_EQ(f.GetLongMonthExtend(), 9); // "septembre"
}

TEST_F(DateFixture, NotificationsAndAssign)
{
    std::vector<std::string> events;
    // OnFormatChange fires before a custom picture is stored and sees the old text.
    // OnFormatChanged fires after the effective picture changes and sees the stored text.
    f.OnFormatChange = [&](platform::TObject*) { events.push_back("change:" + f.FormatStr()); };
    f.OnFormatChanged = [&](platform::TObject*) { events.push_back("changed:" + f.FormatStr()); };
    f.SetFormatStr("dd/MM/yyyy"); // same: nothing
    f.SetFormatStr("yyyy/MM/dd");
    // Switching to a system mode changes the effective picture, so only OnFormatChanged fires,
    // still reporting the stored custom text.
    f.SetFormat(dfShortSystem);
    f.SetFormatStr("dd/MM/yy"); // not in effect: no "changed"
    // Selecting the mode already in use fires nothing.
    f.SetFormat(dfShortSystem);
    EXPECT_EQ(events, (std::vector<std::string>{"change:dd/MM/yyyy", "changed:yyyy/MM/dd", "changed:yyyy/MM/dd",
                                                "change:yyyy/MM/dd"}));

    TVWKDateFormat copy;
    copy.OnFormatChanged = [&](platform::TObject*) { events.push_back("copy"); };
    f.YearDelta = 20;
    // Assign copies the mode, the custom picture and YearDelta without firing the copy's
    // OnFormatChanged, so the event count stays at 4.
    copy.Assign(&f);
    EXPECT_EQ(copy.Format(), dfShortSystem);
    EXPECT_EQ(copy.FormatStr(), "dd/MM/yy");
    EXPECT_EQ(copy.YearDelta, 20);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(TVWKDateFormat::CurrentYear(), 2026);
}
