#pragma once
// The clock of the separate set: the local time shifted by a fixed offset,
// shown as text, as seven-segment digits, as an analog dial with hands or
// as a drum whose characters roll down when they change. While Active it
// reads the time four times a second and reports each unit that changed.
// Its frame is a panel's (outer bevel, border, inner bevel) in shades of
// its own BorderColor; the whole control is composed off-screen in the
// set's shared drawing bitmap and copied out in one go.

#include "platform/controls/Panel.h"
#include "platform/forms/Timer.h"
#include "platform/gdi/Bitmap.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtti/Published.h"

#include <cstdint>
#include <memory>

namespace widgets {

class TvskClock;

enum class TvskClockStyle : std::uint8_t { csText, csIndicator, csAnalog, csRevolvingDrum };
using enum TvskClockStyle;
enum class TvskHoursDisplayStyle : std::uint8_t { dsPoints, dsDecimalNumbers, dsRomanNumbers };
using enum TvskHoursDisplayStyle;

using TOnTimeChange = platform::TEvent<TvskClock*, platform::TDateTime, platform::TDateTime>;

// The colours, lengths (percent of the dial's radius, 0..100) and pen
// widths (0 or more) of the three hands of one clock.
class TvskHandOptions : public platform::TPersistent {
    V_CLASS(TvskHandOptions, platform::TPersistent)
public:
    TvskHandOptions() = default;
    static void DefinePublished(platform::TPublisher<TvskHandOptions>& p);
    // Copies the hand settings of another object of this class; the clock
    // this one belongs to stays.
    void Assign(platform::TPersistent* Source) override;

    platform::TColor HourHandColor() const { return hourColor_; }
    void SetHourHandColor(platform::TColor v) { Store(hourColor_, v); }
    int HourHandLenght() const { return hourLength_; }
    void SetHourHandLenght(int v) { StoreLength(hourLength_, v); }
    int HourHandWidth() const { return hourWidth_; }
    void SetHourHandWidth(int v) { StoreWidth(hourWidth_, v); }
    platform::TColor MinHandColor() const { return minColor_; }
    void SetMinHandColor(platform::TColor v) { Store(minColor_, v); }
    int MinHandLenght() const { return minLength_; }
    void SetMinHandLenght(int v) { StoreLength(minLength_, v); }
    int MinHandWidth() const { return minWidth_; }
    void SetMinHandWidth(int v) { StoreWidth(minWidth_, v); }
    platform::TColor SecHandColor() const { return secColor_; }
    void SetSecHandColor(platform::TColor v) { Store(secColor_, v); }
    int SecHandLenght() const { return secLength_; }
    void SetSecHandLenght(int v) { StoreLength(secLength_, v); }
    int SecHandWidth() const { return secWidth_; }
    void SetSecHandWidth(int v) { StoreWidth(secWidth_, v); }
    bool ShowSecHand() const { return showSec_; }
    void SetShowSecHand(bool v) { Store(showSec_, v); }
    TvskClock* Clock() const { return clock_; }
    void SetClock(TvskClock* v) { clock_ = v; }

private:
    template <class V>
    void Store(V& field, V v)
    {
        field = v;
        Changed();
    }
    void StoreLength(int& field, int v);
    void StoreWidth(int& field, int v);
    // Repaints an inactive clock (an active one shows it with its next tick).
    void Changed();

    platform::TColor hourColor_ = platform::TColor(0x000000);
    int hourLength_ = 60;
    int hourWidth_ = 5;
    platform::TColor minColor_ = platform::TColor(0x000000);
    int minWidth_ = 3;
    int minLength_ = 80;
    platform::TColor secColor_ = platform::TColor(0x0000FF);
    int secLength_ = 90;
    int secWidth_ = 1;
    bool showSec_ = true;
    TvskClock* clock_ = nullptr;
};

class TvskClock : public platform::TCustomPanel {
    V_CLASS(TvskClock, platform::TCustomPanel)
public:
    explicit TvskClock(platform::TComponent* AOwner);
    ~TvskClock() override;
    static void DefinePublished(platform::TPublisher<TvskClock>& p);

    const platform::AnsiString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const platform::AnsiString& Value) { StoreShown(displayFormat_, Value); }
    TvskClockStyle ClockStyle() const { return style_; }
    void SetStyle(TvskClockStyle Value) { StoreShown(style_, Value); }
    platform::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(platform::TColor Value) { StoreShown(borderColor_, Value); }
    TvskHandOptions* HandOptions() const { return hands_.get(); }
    void SetHandOptions(TvskHandOptions* Value) { hands_->Assign(Value); }
    bool DrawMask() const { return drawMask_; }
    void SetDrawMask(bool Value) { StoreShown(drawMask_, Value); }
    platform::TBitmap* ClockFace() const { return face_.get(); }
    void SetClockFace(platform::TBitmap* Value);
    int OffsetHour() const { return offsetHour_; }
    void SetOffsetHour(int Value) { offsetHour_ = Value; }
    int OffsetMin() const { return offsetMin_; }
    void SetOffsetMin(int Value) { offsetMin_ = Value; }
    int OffsetSec() const { return offsetSec_; }
    void SetOffsetSec(int Value) { offsetSec_ = Value; }
    TvskHoursDisplayStyle HoursDisplayStyle() const { return hoursStyle_; }
    void SetHDStyle(TvskHoursDisplayStyle Value) { StoreShown(hoursStyle_, Value); }
    bool Active() const { return active_; }
    void SetActive(bool Value);

    TOnTimeChange OnHourChange;
    TOnTimeChange OnMinuteChange;
    TOnTimeChange OnSecondChange;

    // The local time moved by the offset; 0 (midnight) while inactive.
    platform::TDateTime GetTime() const;
    // The time on show.
    platform::TDateTime ShownTime() const { return shown_; }
    // Repaints now (the drum rolls through its ten phases when its text
    // changed) or, for the other styles, invalidates.
    void UpdateClock();
    // The drum's phase 0..10 and the text it showed last.
    int DrumPhase() const { return drumPhase_; }
    const platform::AnsiString& LastDrumText() const { return lastDrum_; }

    // Each of blue, green and red P/Q of the way from First to Second,
    // truncated; system colours are taken as they stand. Q = 0 gives First.
    static platform::TColor GetColor(platform::TColor First, platform::TColor Second, int P, int Q);

    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;

private:
    void TimeChange(platform::TObject* Sender);
    // A display setting: stored, and shown at once by an inactive clock
    // (an active one shows it with its next second).
    template <class V>
    void StoreShown(V& field, const V& v)
    {
        field = v;
        RefreshInactive();
    }
    void RefreshInactive();
    // The inset of the face: border, bevels and window border.
    int FaceInset() const;
    void DrawFrame(platform::TCanvas* C, platform::TRect Outer);
    void DrawAnalog(platform::TCanvas* C, int Inset, int Hour, int Minute, int Second);
    void DrawIndicator(platform::TCanvas* C, const platform::TRect& Rect, const platform::AnsiString& Text);
    void DrawDrum(platform::TCanvas* C, const platform::TRect& Rect, const platform::AnsiString& Text);

    platform::TDateTime shown_ = 0;
    std::unique_ptr<platform::TTimer> timer_;
    platform::AnsiString displayFormat_;
    TvskClockStyle style_ = csText;
    platform::TColor borderColor_ = platform::TColor(0xC0C0C0);
    std::unique_ptr<TvskHandOptions> hands_;
    bool drawMask_ = true;
    std::unique_ptr<platform::TBitmap> face_;
    int offsetHour_ = 0;
    int offsetMin_ = 0;
    int offsetSec_ = 0;
    TvskHoursDisplayStyle hoursStyle_ = dsPoints;
    bool active_ = false;
    platform::AnsiString lastDrum_;
    int drumPhase_ = 0;
};

} // namespace widgets
