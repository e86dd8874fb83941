/*
 * Checks the text and date conversion routines against a French locale. Integers accept the $ and
 * 0x hex prefixes, and a hex value may fill all 32 bits. Floats are written and read with a
 * decimal comma, and the point is refused. Dates are day counts held in doubles, with the time of
 * day as the fraction. Date texts use French names, and case mapping covers CP1252 letters. Each
 * table-driven loop streams its input into the failure message.
 */
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Conversions, IntegersReadAsTheFrameworkDoes)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // "$FFFFFFFF" reads as -1 because its hex digits fill all 32 bits, while decimal "2147483648"
    // is one past the int maximum and fails; a leading blank is accepted but a trailing one is
    // not.
    const Case cases[] = {
        {"42", true, 42},         {" -7", true, -7}, {"$FF", true, 255}, {"0x10", true, 16}, {"$FFFFFFFF", true, -1},
        {"2147483648", false, 0}, {"12 ", false, 0}, {"", false, 0},     {"1,5", false, 0},  {"+3", true, 3},
    };
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    try {
        StrToInt("abc");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "'abc' n'est pas une valeur enti\xE8re correcte");
    }
    EXPECT_EQ(StrToIntDef("x", 10), 10);
}

TEST(Conversions, FloatsUseTheDecimalComma)
{
    struct Case {
        double v;
        const char* text;
    };
    // Exponent form is used only for very large or very small magnitudes: 1e20 and 1e-6 take it,
    // but 0.0001 and a 15-digit whole number are written out in full.
    const Case cases[] = {{1.5, "1,5"},   {-0.25, "-0,25"}, {100, "100"},       {0.1, "0,1"},
                          {1e20, "1E20"}, {1e-6, "1E-6"},   {0.0001, "0,0001"}, {123456789012345.0, "123456789012345"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToStr(c.v), c.text) << c.v;
        EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.v) << c.text;
    }
    EXPECT_EQ(FloatToStrF(1234.567, ffFixed, 15, 2), "1234,57");
    // ffNumber groups thousands with the separator byte shown, so 1234,6 splits after its first
    // digit.
    EXPECT_EQ(FloatToStrF(1234.567, ffNumber, 15, 1), "1\xA0"
                                                      "234,6");
    // A negative value that rounds to zero at two decimals loses its minus sign.
    EXPECT_EQ(FloatToStrF(-0.001, ffFixed, 15, 2), "0,00");
    EXPECT_THROW(StrToFloat("1.5"), EConvertError); // the point is no separator here
}

TEST(Conversions, DatesCountDaysSince1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61);
    int y, m, d;
    // A fraction of .75 of a day is 18 hours, which DecodeTime reports below.
    DecodeDate(45000.75, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20230315);
    int h, n, s, ms;
    DecodeTime(45000.75, h, n, s, ms);
    EXPECT_EQ(h, 18);
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 2, 29)), 5); // Thursday
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    // The time stamp conversions keep the day across midnight.
    TDateTime t = EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 0, 0);
    // Adding 120000 ms is two minutes after 23:59, so the sum crosses midnight and must move the
    // decoded date on by one day.
    TTimeStamp ts = MSecsToTimeStamp(TimeStampToMSecs(DateTimeToTimeStamp(t)) + 120000);
    DecodeDate(TimeStampToDateTime(ts), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20250101);
}

TEST(Conversions, DateTextsAreFrench)
{
    TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(7, 4, 9, 0);
    EXPECT_EQ(DateToStr(t), "05/03/2024");
    EXPECT_EQ(TimeToStr(t), "07:04:09");
    EXPECT_EQ(DateTimeToStr(t), "05/03/2024 07:04:09");
    EXPECT_EQ(FormatDateTime("dddd d mmmm yyyy, hh'h'nn", t), "mardi 5 mars 2024, 07h04");
    // Right after hh, mm stands for minutes rather than the month.
    EXPECT_EQ(FormatDateTime("hh:mm", t), "07:04"); // m after h is minutes
    EXPECT_EQ(StrToDate("5/3/2024"), EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2024 07:04:09"), t);
    EXPECT_THROW(StrToDate("31/02/2024"), EConvertError);
    EXPECT_THROW(StrToDate("2024-03-05"), EConvertError);
    EXPECT_THROW(StrToTime("25:00"), EConvertError);
}

TEST(Conversions, CaseMappingCoversCp1252Letters)
{
    EXPECT_EQ(AnsiUpperCase("\xE9t\xE9 \x9C"), "\xC9T\xC9 \x8C");
    EXPECT_EQ(UpperCase("\xE9t\xE9"), "\xE9T\xE9"); // the plain one only maps a-z
    EXPECT_EQ(CompareText("abc", "ABD"), -1);
    EXPECT_EQ(AnsiCompareText("\xC9LAN", "elan"), 1);
    EXPECT_LT(AnsiCompareText("\xE9lan", "emu"), 0);
    EXPECT_EQ(Pos("lu", "salut"), 3);
    EXPECT_EQ(Copy("salut", 2, 3), "alu");
    EXPECT_EQ(Format("%.5d: %s", 12, "x"), "00012: x");
}
