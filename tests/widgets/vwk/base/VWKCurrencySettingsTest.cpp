/*
 * Tests TVWKCurrencySettings and the free VWKCurrToStr. While the mode is cmSystem, the settings
 * take their pictures, symbol and separators from the platform format settings; cmUser makes the
 * values given through SetString take effect, where slots 0, 1 and 2 hold the positive picture,
 * the negative picture and the symbol. A picture is literal text with a symbol mark and a "1,1"
 * piece that stands for the amount. toStr and toCur convert between scaled values and text, and
 * OnChange stays quiet for repeated values and for a return to cmSystem.
 */
#include "widgets/vwk/base/VWKCurrencySettings.h"

#include "platform/rtl/SysUtils.h"
#include "widgets/vwk/support/VwksysinLocale.h"

#include <gtest/gtest.h>

using namespace widgets;

namespace {

// Restores the process-wide format settings a test changes.
struct SettingsGuard {
    platform::TFormatSettings saved = platform::FormatSettings();
    ~SettingsGuard() { platform::FormatSettings() = saved; }
};

// Amounts carry four implied decimals, so Amount(1234.5) is 12345000. Half a unit with the sign of
// v is added before the conversion, which makes it round to the nearest unit: 12.345 becomes
// 123450.
constexpr CurrencyValue Amount(double v)
{
    return CurrencyValue(v * 10000.0 + (v < 0 ? -0.5 : 0.5));
}

} // namespace

TEST(VWKCurrencySettings, LocaleDefaultsOfTheProgram)
{
    TVWKCurrencySettings c;
    // A fresh object starts in cmSystem, so every getter below reports locale values.
    EXPECT_EQ(c.GetSystemDefaults(), cmSystem);
    EXPECT_EQ(c.Symbol(), "\x80");
    EXPECT_EQ(c.PositiveFormatStr(), "1,1 \xA4");
    EXPECT_EQ(c.NegativeFormatStr(), "-1,1 \xA4");
    EXPECT_EQ(c.Grouping, 3);
    EXPECT_EQ(c.Digits, 2);
    EXPECT_EQ(c.DecimalChar, ',');
    // The decimal character is fixed here, but the thousand character follows whatever the
    // platform settings hold.
    EXPECT_EQ(c.ThousandChar, platform::FormatSettings().ThousandSeparator);
    // Grouping 3 splits 1234 after its first digit, and two decimals pad .5 to 50.
    EXPECT_EQ(c.toStr(Amount(1234.5)), "1\xA0"
                                       "234,50 \x80");
    EXPECT_EQ(c.toStr(Amount(-3)), "-3,00 \x80");

    // Out-of-range indexes give empty text instead of failing.
    EXPECT_EQ(VWKGetLocalInfo(99), "");
    EXPECT_EQ(VWKGetLocalInfo(-1), "");
    EXPECT_EQ(VWKGetLocalInfo(24), "dd/MM/yyyy");
}

TEST(VWKCurrencySettings, NegativePicturesFollowTheLocaleMode)
{
    SettingsGuard guard;
    const char* expected[16] = {
        "(\2441,1)", "-\2441,1",  "\xA4-1,1",  "\2441,1-",  "(1,1\xA4)", "-1,1\xA4",  "1,1-\xA4",   "1,1\xA4-",
        "-1,1 \xA4", "-\xA4 1,1", "1,1 \xA4-", "\xA4 1,1-", "\xA4 -1,1", "1,1- \xA4", "(\xA4 1,1)", "(1,1 \xA4)",
    };
    // Each NegCurrFormat value from 0 to 15 selects one picture, and a fresh object reads that
    // mode when it is constructed.
    for (int mode = 0; mode < 16; ++mode) {
        platform::FormatSettings().NegCurrFormat = mode;
        TVWKCurrencySettings c;
        EXPECT_EQ(c.NegativeFormatStr(), expected[mode]) << mode;
    }
    TVWKCurrencySettings c;
    c.SetString(1, "keep");
    // Both modes lie outside their tables, so LoadDefaults keeps the current negative and positive
    // pictures.
    platform::FormatSettings().NegCurrFormat = 16;
    platform::FormatSettings().CurrencyFormat = 7;
    c.LoadDefaults();
    EXPECT_EQ(c.NegativeFormatStr(), "keep");
    EXPECT_EQ(c.PositiveFormatStr(), "1,1 \xA4");
    const char* positive[4] = {"\2441,1", "1,1\xA4", "\xA4 1,1", "1,1 \xA4"};
    // CurrencyFormat values 0 to 3 select the positive pictures in this order.
    for (int mode = 0; mode < 4; ++mode) {
        platform::FormatSettings().CurrencyFormat = mode;
        c.LoadDefaults();
        EXPECT_EQ(c.PositiveFormatStr(), positive[mode]);
    }
}

TEST(VWKCurrencySettings, AmountsToText)
{
    struct Case {
        CurrencyValue value;
        int digits;
        int grouping;
        const char* text;
    };
    // After the value come the symbol, the positive and negative pictures, the decimal and
    // thousand characters, the digits and the grouping. A negative value uses the negative picture
    // with no minus of its own, e.g. -0.5 gives "(EUR 0.5)". Grouping 2 splits 1234567 into pairs
    // from the right, and grouping 0 does not group.
    const Case cases[] = {
        {Amount(12.345), 2, 3, "12.34 EUR"}, // cut, not rounded
        {Amount(12), 2, 3, "12.00 EUR"},
        {Amount(7654321.5), 2, 3, "7'654'321.50 EUR"},
        {Amount(-7654321.5), 2, 3, "(EUR 7'654'321.50)"},
        {Amount(123456), 2, 3, "123'456.00 EUR"},
        {Amount(0.0001), 4, 3, "0.0001 EUR"},
        {Amount(0), 2, 3, "0.00 EUR"},
        {Amount(1234.5), 0, 3, "1'234. EUR"}, // the fraction is cut, its separator stays
        {Amount(1234), 0, 3, "1'234 EUR"},
        {Amount(1234567), 2, 0, "1234567.00 EUR"},
        {Amount(1234567), 2, 2, "1'23'45'67.00 EUR"},
        {Amount(-0.5), 1, 3, "(EUR 0.5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VWKCurrToStr(c.value, "EUR", "1,1 \xA4", "(\xA4 1,1)", '.', '\'', c.digits, c.grouping), c.text)
            << c.text;
    // No decimals: an amount with a fraction keeps its decimal separator,
    // one without has none.
    struct Whole {
        CurrencyValue value;
        const char* text;
    };
    const Whole wholes[] = {
        {Amount(2414.9893), "2,414.EUR"}, {Amount(2414), "2,414EUR"}, {Amount(-2414.5), "-2,414.EUR"},
        {Amount(0.5), "0.EUR"},           {Amount(0), "0EUR"},
    };
    // A cmUser object given the same pictures, characters and counts must produce the same text as
    // the direct call.
    TVWKCurrencySettings settings;
    settings.SetSystemDefaults(cmUser);
    settings.SetString(0, "1,1\xA4");
    settings.SetString(1, "-1,1\xA4");
    settings.SetString(2, "EUR");
    settings.DecimalChar = '.';
    settings.ThousandChar = ',';
    settings.Digits = 0;
    settings.Grouping = 3;
    for (const auto& w : wholes) {
        EXPECT_EQ(VWKCurrToStr(w.value, "EUR", "1,1\xA4", "-1,1\xA4", '.', ',', 0, 3), w.text) << w.text;
        EXPECT_EQ(settings.toStr(w.value), w.text) << w.text;
    }
    // Pictures copy every other character and take "1,1" as one piece.
    EXPECT_EQ(VWKCurrToStr(Amount(2), "$", "<\xA4|1,1|\xA4>", "", ',', ' ', 2, 3), "<$|2,00|$>");
}

TEST(VWKCurrencySettings, TextToAmountsNeverRaises)
{
    // toCur returns 0 for empty, malformed or overflowing text instead of throwing. Only a leading
    // minus makes the result negative; parentheses and a trailing minus do not.
    TVWKCurrencySettings c;
    c.SetSystemDefaults(cmUser);
    c.SetString(2, "EUR");
    c.DecimalChar = '.';
    c.ThousandChar = '\'';
    struct Case {
        const char* text;
        CurrencyValue value;
    };
    const Case cases[] = {
        {"", 0},
        {"7'654'321.50 EUR", Amount(7654321.5)},
        {"(EUR 7'654'321.50)", Amount(7654321.5)}, // parentheses do not make it negative
        {"-12.5 EUR", Amount(-12.5)},
        {"12.5- EUR", Amount(12.5)},
        {"-", 0},
        {"EUR", 0},
        {"abc", 0},
        {"1.2.3", 0},
        {"0.00004", 0},
        {"0.00006", 1}, // to the nearest fourth decimal
        {"99999999999999999999999", 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.toCur(k.text), k.value) << k.text;

    c.SetString(0, "\xA4 1,1");
    c.SetString(1, "(\xA4 1,1)");
    // Positions are 1-based within the picture, and the symbol mark counts as one character: the
    // first digit is at 3 in the positive picture and at 4 in the parenthesised one. A negative
    // argument selects the negative picture.
    EXPECT_EQ(c.firstDigitPos(0), 3);
    EXPECT_EQ(c.firstDigitPos(-1), 4);
    c.SetString(1, "none");
    // A picture without "1,1" gives 0.
    EXPECT_EQ(c.firstDigitPos(-1), 0);
}

TEST(VWKCurrencySettings, ModesNotificationAndAssign)
{
    TVWKCurrencySettings c;
    int changes = 0;
    c.OnChange = [&](platform::TObject*) { ++changes; };
    c.SetString(2, "\x80");
    // Setting the symbol the object already has does not notify.
    EXPECT_EQ(changes, 0);
    c.SetString(2, "$");
    c.SetString(0, "\2441,1");
    EXPECT_EQ(changes, 2);
    c.SetSystemDefaults(cmUser);
    EXPECT_EQ(c.Symbol(), "$");
    // Returning to cmSystem reloads the locale values without OnChange, and the user's "$" is no
    // longer reported.
    c.SetSystemDefaults(cmSystem); // back to the locale, silently
    EXPECT_EQ(c.Symbol(), "\x80");
    EXPECT_EQ(c.PositiveFormatStr(), "1,1 \xA4");
    EXPECT_EQ(changes, 2);

    TVWKCurrencySettings user;
    user.SetSystemDefaults(cmUser);
    user.SetString(2, "CHF");
    user.Digits = 3;
    user.Grouping = 4;
    TVWKCurrencySettings target;
    target.OnChange = [&](platform::TObject*) { ++changes; };
    // Assign copies the mode, the symbol and the digits but keeps the target's grouping, and the
    // target's handler does not fire.
    target.Assign(&user);
    EXPECT_EQ(target.GetSystemDefaults(), cmUser);
    EXPECT_EQ(target.Symbol(), "CHF");
    EXPECT_EQ(target.Digits, 3);
    EXPECT_EQ(target.Grouping, 3); // grouping is not copied
    EXPECT_EQ(changes, 2);

    TVWKCurrencySettings system;
    // Assigning a cmSystem source brings back the locale symbol.
    target.Assign(&system);
    EXPECT_EQ(target.Symbol(), "\x80");
}
