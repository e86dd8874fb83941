#pragma once
// The date picture of the masked edit: formats and reads dates, builds the
// fixed-width text edited in place and tells where each part lies in it.
// Picture tokens are runs of D, M or Y (either case); every other character
// is a literal.

#include "platform/rtl/DateTime.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"

#include <cstdint>

namespace widgets {

enum class TVWKDateFormats : std::uint8_t { dfShortSystem, dfLongSystem, dfCustom };
using enum TVWKDateFormats;

class TVWKDateFormat : public TVWKObject {
    V_CLASS(TVWKDateFormat, TVWKObject)
public:
    TVWKDateFormat() = default;
    static void DefinePublished(platform::TPublisher<TVWKDateFormat>& p);

    const AnsiString& FormatStr() const { return formatStr_; }
    // Raises OnFormatChange before and, for a custom picture, OnFormatChanged after.
    void SetFormatStr(const AnsiString& Value);
    TVWKDateFormats Format() const { return format_; }
    void SetFormat(TVWKDateFormats Value);
    // -1: the platform's two-digit-year window.
    std::int8_t YearDelta = -1;

    TNotifyEvent OnFormatChange;
    TNotifyEvent OnFormatChanged;

    // Copies Format, YearDelta and FormatStr without notifying.
    void Assign(platform::TPersistent* Source) override;

    // The picture in effect: the platform's short or long date picture, or
    // FormatStr with "/" turned into the platform's date separator.
    AnsiString GetFormatStr() const;
    AnsiString DateToStr(platform::TDateTime Date) const;
    void StrToYMD(const AnsiString& Text, int& Year, int& Month, int& Day) const;
    // Raises Exception "Invalid date format!" when the parts form no date.
    platform::TDateTime StrToDate(const AnsiString& Text) const;
    AnsiString GetEditString(int Year, int Month, int Day) const;
    AnsiString GetDTEditString(platform::TDateTime Date) const;

    // Positions are 1-based; [Start, End) is a token's span in Text and Kind
    // its run length, plus 10 for months and 20 for years.
    void GetPatInfo(int Index, const AnsiString& Text, int& Start, int& End, int& Kind) const;
    int GetPattern(int Position, const AnsiString& Text) const;
    int NextEditPos(int Position, const AnsiString& Text) const;
    int PrevEditPos(int Position, const AnsiString& Text) const;
    int CurrentStart(int Position, const AnsiString& Text) const;
    int CurrentLength(int Position, const AnsiString& Text) const;
    int CurrentType(int Position, const AnsiString& Text) const;

    static int CurrentYear();
    int GetYearDelta() const;
    static int GetLongMonthExtend();
    static int GetShortMonthExtend();
    static int GetLongDayExtend();
    static int GetShortDayExtend();

private:
    // GetPatInfo of the pattern under Position; false when there is none.
    bool CurrentPatInfo(int Position, const AnsiString& Text, int& Start, int& End, int& Kind) const;

    AnsiString formatStr_;
    TVWKDateFormats format_ = dfShortSystem;
};

} // namespace widgets
