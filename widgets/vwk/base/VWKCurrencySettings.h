#pragma once
// How the masked edit shows and reads money amounts. A picture is a text in
// which "\xA4" (the currency sign of the code page) stands for the symbol,
// the three characters "1,1" for the amount and every other character for
// itself.

#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"

#include <cstdint>

namespace widgets {

enum class TVWKCurrencyMode : std::uint8_t { cmSystem, cmUser };
using enum TVWKCurrencyMode;

// A fixed-point amount with four decimals (12.5 is 125000).
using CurrencyValue = std::int64_t;

// The amount as text by a positive or a negative picture; the sign is the
// picture's alone.
AnsiString VWKCurrToStr(CurrencyValue Value, const AnsiString& Symbol, const AnsiString& PositiveFormat,
                        const AnsiString& NegativeFormat, char DecimalChar, char ThousandChar, int Digits,
                        int Grouping);

class TVWKCurrencySettings : public TVWKObject {
    V_CLASS(TVWKCurrencySettings, TVWKObject)
public:
    // System defaults, filled from the locale.
    TVWKCurrencySettings();
    static void DefinePublished(platform::TPublisher<TVWKCurrencySettings>& p);

    TVWKCurrencyMode GetSystemDefaults() const { return systemDefaults_; }
    // A change back to cmSystem reloads the locale defaults; no notification.
    void SetSystemDefaults(TVWKCurrencyMode Value);
    // Index 0 positive picture, 1 negative picture, 2 symbol.
    AnsiString GetString(int Index) const;
    void SetString(int Index, const AnsiString& Value);
    AnsiString PositiveFormatStr() const { return GetString(0); }
    AnsiString NegativeFormatStr() const { return GetString(1); }
    AnsiString Symbol() const { return GetString(2); }

    std::uint8_t Grouping = 3;
    std::uint8_t Digits = 2;
    char ThousandChar = ' ';
    char DecimalChar = ',';

    void LoadDefaults();
    void Assign(platform::TPersistent* Source) override;

    AnsiString toStr(CurrencyValue Value) const;
    // Never raises: text that does not convert reads as 0.
    CurrencyValue toCur(const AnsiString& Text) const;
    // 1-based position of the amount in the picture for Value's sign; 0 when none.
    int firstDigitPos(CurrencyValue Value) const;

private:
    TVWKCurrencyMode systemDefaults_ = cmSystem;
    AnsiString strings_[3];
};

} // namespace widgets
