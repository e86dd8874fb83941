/*
 * Turns fixed-point currency values (scaled by 10000) into text and back. Three strings are
 * indexed 0 to 2: the positive picture, the negative picture and the symbol. Together with digits,
 * grouping and both separators, they come from the locale while the mode is cmSystem. VWKCurrToStr
 * walks a picture, putting the symbol at each mark and the amount at each "1,1"; toCur strips the
 * symbol and keeps only the sign, the digits and the decimal character.
 */
#include "widgets/vwk/base/VWKCurrencySettings.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "widgets/vwk/support/VwksysinLocale.h"

#include <cmath>

namespace widgets {

using namespace platform;

namespace {

constexpr char kSymbolMark = '\xA4';

enum LocaleItem {
    kCurrDigits = 1,
    kCurrency = 2,
    kNegCurr = 8,
    kCurrencySymbol = 13,
    kDecimal = 15,
    kMonGrouping = 20,
    kMonThousand = 21
};

// The currency sign is "\xA4", or "\244" where a digit follows: a hex
// escape would take the digit in.
const char* const kNegativePictures[16] = {
    "(\2441,1)", "-\2441,1",  "\xA4-1,1",  "\2441,1-",  "(1,1\xA4)", "-1,1\xA4",  "1,1-\xA4",   "1,1\xA4-",
    "-1,1 \xA4", "-\xA4 1,1", "1,1 \xA4-", "\xA4 1,1-", "\xA4 -1,1", "1,1- \xA4", "(\xA4 1,1)", "(1,1 \xA4)",
};
const char* const kPositivePictures[4] = {"\2441,1", "1,1\xA4", "\xA4 1,1", "1,1 \xA4"};

// The unsigned amount with Digits decimals (cut, not rounded) and groups.
// An amount whose text has a fraction keeps its separator even when no
// decimal is left.
AnsiString FormatAmount(CurrencyValue value, char decimalChar, char thousandChar, int digits, int grouping)
{
    const char sep = FormatSettings().DecimalSeparator;
    // FloatToStr writes the locale's decimal separator, which is why that separator, and not
    // DecimalChar, is searched for.
    AnsiString text = FloatToStr(double(value) / 10000.0);
    if (!text.empty() && text[0] == '-')
        text.erase(0, 1);

    AnsiString whole = text;
    AnsiString fraction;
    bool hasSeparator = false;
    if (const auto p = text.find(sep); p != AnsiString::npos) {
        whole = text.substr(0, p);
        fraction = text.substr(p + 1);
        hasSeparator = true;
    }
    // Example: 1234.567 with 2 digits and groups of 3 splits into "1234" and "567", cuts to "56",
    // and groups to "1,234.56". A fraction of "5" with 2 digits is padded to "50".
    if (int(fraction.size()) > digits)
        fraction.resize(std::size_t(std::max(digits, 0)));
    while (int(fraction.size()) < digits) {
        fraction += '0';
        hasSeparator = true;
    }
    AnsiString grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const std::size_t left = whole.size() - i;
        // A separator goes before each digit whose count of remaining digits is a multiple of the
        // group size: in "1234" that is before the "2".
        if (i > 0 && grouping > 0 && left % std::size_t(grouping) == 0)
            grouped += thousandChar;
        grouped += whole[i];
    }
    AnsiString result = hasSeparator ? grouped + decimalChar + fraction : grouped;
    // The sign belongs to the picture alone.
    std::erase(result, '-');
    return result;
}

} // namespace

AnsiString VWKCurrToStr(CurrencyValue Value, const AnsiString& Symbol, const AnsiString& PositiveFormat,
                        const AnsiString& NegativeFormat, char DecimalChar, char ThousandChar, int Digits, int Grouping)
{
    // Zero uses the positive picture.
    const AnsiString& picture = Value >= 0 ? PositiveFormat : NegativeFormat;
    AnsiString result;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '1') {
            result += FormatAmount(Value, DecimalChar, ThousandChar, Digits, Grouping);
            // Together with the loop's own step, this skips the ",1" that completes the amount
            // mark.
            i += 2;
        } else if (c == kSymbolMark) {
            result += Symbol;
        } else {
            result += c;
        }
    }
    return result;
}

void TVWKCurrencySettings::DefinePublished(TPublisher<TVWKCurrencySettings>& p)
{
    DefineEnum<TVWKCurrencyMode>("TVWKCurrencyMode", {"cmSystem", "cmUser"});
    using C = TVWKCurrencySettings;
    p.Enum("SystemDefaults", &C::GetSystemDefaults, &C::SetSystemDefaults)
        .Str("PositiveFormatStr", IndexGet(&C::GetString, 0), IndexSet(&C::SetString, 0))
        .Str("NegativeFormatStr", IndexGet(&C::GetString, 1), IndexSet(&C::SetString, 1))
        .Str("Symbol", IndexGet(&C::GetString, 2), IndexSet(&C::SetString, 2));
}

TVWKCurrencySettings::TVWKCurrencySettings()
{
    LoadDefaults();
}

void TVWKCurrencySettings::SetSystemDefaults(TVWKCurrencyMode Value)
{
    // Switching to cmSystem reloads the locale values, while switching to cmUser keeps the current
    // ones.
    if (Value == systemDefaults_)
        return;
    systemDefaults_ = Value;
    if (Value == cmSystem)
        LoadDefaults();
}

AnsiString TVWKCurrencySettings::GetString(int Index) const
{
    return Index >= 0 && Index < 3 ? strings_[Index] : AnsiString();
}

void TVWKCurrencySettings::SetString(int Index, const AnsiString& Value)
{
    // An index outside 0..2, or an unchanged value, changes nothing and does not call Change.
    if (Index < 0 || Index >= 3 || strings_[Index] == Value)
        return;
    strings_[Index] = Value;
    Change();
}

void TVWKCurrencySettings::LoadDefaults()
{
    strings_[2] = VWKGetLocalInfo(kCurrencySymbol);
    // An unreadable negative format falls back to picture 0. An unreadable or out-of-range
    // positive format keeps the current positive picture.
    const int negative = StrToIntDef(VWKGetLocalInfo(kNegCurr), 0);
    if (negative >= 0 && negative < 16)
        strings_[1] = kNegativePictures[negative];
    const int positive = StrToIntDef(VWKGetLocalInfo(kCurrency), -1);
    if (positive >= 0 && positive < 4)
        strings_[0] = kPositivePictures[positive];

    const AnsiString grouping = VWKGetLocalInfo(kMonGrouping);
    int group = 3;
    // The group size is the part before the first ";", so "3;0" gives 3; text without a ";" keeps
    // 3.
    if (const auto p = grouping.find(';'); p != AnsiString::npos)
        group = StrToIntDef(grouping.substr(0, p), 3);
    Grouping = std::uint8_t(group);
    Digits = std::uint8_t(StrToIntDef(VWKGetLocalInfo(kCurrDigits), 2));
    const AnsiString decimal = VWKGetLocalInfo(kDecimal);
    if (!decimal.empty())
        DecimalChar = decimal[0];
    const AnsiString thousand = VWKGetLocalInfo(kMonThousand);
    if (!thousand.empty())
        ThousandChar = thousand[0];
}

void TVWKCurrencySettings::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKCurrencySettings*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // When the mode becomes cmSystem the values come from the locale. When the mode stays
    // cmSystem, only the mode is taken over.
    SetSystemDefaults(src->systemDefaults_);
    if (systemDefaults_ == cmUser) {
        strings_[2] = src->strings_[2];
        Digits = src->Digits;
        DecimalChar = src->DecimalChar;
        ThousandChar = src->ThousandChar;
        strings_[0] = src->strings_[0];
        strings_[1] = src->strings_[1];
    }
}

AnsiString TVWKCurrencySettings::toStr(CurrencyValue Value) const
{
    return VWKCurrToStr(Value, strings_[2], strings_[0], strings_[1], DecimalChar, ThousandChar, Digits, Grouping);
}

CurrencyValue TVWKCurrencySettings::toCur(const AnsiString& Text) const
{
    if (Text.empty())
        return 0;
    AnsiString s = Text;
    const AnsiString& symbol = strings_[2];
    if (!symbol.empty()) {
        // Only the first occurrence of the symbol is removed.
        if (const auto p = s.find(symbol); p != AnsiString::npos)
            s.erase(p, symbol.size());
    }
    AnsiString number;
    std::size_t i = 0;
    // A leading "-" counts only when something follows it. Every other character except digits and
    // DecimalChar is dropped, including thousand separators and parentheses. Example: "-1,234.50"
    // with "." as DecimalChar gives -1234.5, which is -12345000.
    if (s.size() > 1 && s[0] == '-') {
        number += '-';
        i = 1;
    }
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            number += c;
        else if (c == DecimalChar)
            number += FormatSettings().DecimalSeparator;
    }
    double v = 0;
    if (number.empty() || !TryStrToFloat(number, v))
        return 0;
    // The value is rounded to four decimals. A NaN also fails the range test and gives 0.
    const double scaled = std::nearbyint(v * 10000.0);
    // Beyond the range of the fixed-point value: as unreadable.
    if (!(std::fabs(scaled) < 9.2e18))
        return 0;
    return CurrencyValue(scaled);
}

int TVWKCurrencySettings::firstDigitPos(CurrencyValue Value) const
{
    const AnsiString& picture = Value >= 0 ? strings_[0] : strings_[1];
    const auto p = picture.find('1');
    // The result is the 1-based position of the first "1" in the picture, or 0 when there is none.
    // Example: a picture of symbol, space and amount gives 3.
    return p == AnsiString::npos ? 0 : int(p) + 1;
}

} // namespace widgets
