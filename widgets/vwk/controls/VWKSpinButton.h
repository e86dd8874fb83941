#pragma once
// The spin button: one arrow button or an up/down pair in a window-less
// control that its owner (a spin edit, a scroll bar) creates, parents to
// itself and sets up in code; nothing is published. Each button has a
// state (normal, hot, pressed, disabled) drawn from a strip of cells built
// at every paint, a region in the parent's client coordinates that decides
// what the mouse is over (a pair splits straight across or along the
// diagonal), a click event, and a repeat of that click while the left
// button holds it: at the press, after Interval + 200 ms, then every
// Interval.

#include "platform/gdi/Region.h"
#include "platform/rtl/Set.h"
#include "widgets/vwk/controls/VWKGraphicControl.h"
#include "widgets/vwk/controls/VWKRepeatClicks.h"
#include "widgets/vwk/graphics/Vwkgraph.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace widgets {

enum class TVWKSingleSpinButton : std::uint8_t { sbUp, sbDown, sbLeft, sbRight };
using enum TVWKSingleSpinButton;
// Stored as a bit mask: sbUp 1, sbDown 2, sbLeft 4, sbRight 8.
using TVWKSpinButtons = platform::TSet<TVWKSingleSpinButton>;

enum class TVWKButtonPartState : std::uint8_t { bpsNormal, bpsHot, bpsPressed, bpsDisabled };
using enum TVWKButtonPartState;

// Selects the frame of the classic cells (and the visual style's parts).
enum class TVWKExtSpinBtnStyle : std::uint8_t { seSpinEdit, seSpinScrollBar };
using enum TVWKExtSpinBtnStyle;

class TVWKSpinButton : public TVWKGraphicControl {
    V_CLASS(TVWKSpinButton, TVWKGraphicControl)
public:
    explicit TVWKSpinButton(TComponent* AOwner);
    ~TVWKSpinButton() override;

    TVWKSpinButtons Btns() const { return btns_; }
    // Repaints when different.
    void SetBtns(TVWKSpinButtons Value);
    TVWKExtSpinBtnStyle Style() const { return style_; }
    void SetStyle(TVWKExtSpinBtnStyle Value) { style_ = Value; }
    // A pair split along the diagonal from the bottom-left to the top-right
    // corner; repaints when different, unless loading.
    bool Skew() const { return skew_; }
    void SetSkew(bool Value);
    // The arrow's colour in the hot state.
    platform::TColor HotColor() const { return hotColor_; }
    void SetHotColor(platform::TColor Value) { hotColor_ = Value; }
    // The repeat period in milliseconds.
    std::uint16_t Interval() const { return interval_; }
    void SetInterval(std::uint16_t Value) { interval_ = Value; }
    // The frame of a cell that is not pressed.
    TVWKBorderStyle FrameStyle() const { return frameStyle_; }

    TVWKButtonPartState ButtonState(TVWKSingleSpinButton Button) const { return states_[Index(Button)]; }
    // The button's hit and clip area in the parent's client coordinates;
    // null when the button set gives it none.
    const platform::TRegion* Region(TVWKSingleSpinButton Button) const;
    // Made by the first press, kept until the control goes.
    TVWKTimer* RepeatTimer() const { return repeat_.Timer(); }

    // A pair [sbUp, sbDown] drawn as two half-height cells: unskewed
    // spin-edit style (or the visual style, never available here).
    bool SimpleMode();
    // Every enabled button back to normal, as when the pointer is nowhere
    // over the control; the owner calls it when the pointer leaves for its
    // own area or leaves the owner.
    void MouseLeave();

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;
    TNotifyEvent OnLeftClick;
    TNotifyEvent OnRightClick;

    bool ControlSupportsXP() override { return true; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void MouseMove(platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;

private:
    static constexpr std::size_t Index(TVWKSingleSpinButton b) { return static_cast<std::size_t>(b); }
    // The button's place among the present ones, in the order up, down,
    // left, right.
    int Number(TVWKSingleSpinButton Button) const;
    void BuildRegions();
    // Regions, cell size and the strip of cells, as the next paint shows.
    void CreateStates();
    void DrawStrip(platform::TBitmap& strip, int present, bool simple, int stripHeight);
    // The four full cells of one button in classic drawing.
    void DrawState(platform::TBitmap& strip, TVWKSingleSpinButton Button, int Number);
    // The button's new state for the point (control coordinates) and shift;
    // true when it changed.
    bool CheckRgn(TVWKSingleSpinButton Button, platform::TShiftState Shift, int X, int Y);
    void FireClick(TVWKSingleSpinButton Button);
    void TimerExpired(TObject* Sender);

    // The strip of the button's look, shared with the buttons that look the
    // same; kept for the whole run.
    platform::TBitmap* strip_ = nullptr;
    TVWKSpinButtons btns_{sbUp};
    TVWKExtSpinBtnStyle style_ = seSpinEdit;
    bool skew_ = true;
    platform::TColor hotColor_ = 0x808000;
    std::uint16_t interval_ = 100;
    TVWKBorderStyle frameStyle_ = lsSingleRaised;
    std::array<TVWKButtonPartState, 4> states_{bpsNormal, bpsNormal, bpsNormal, bpsNormal};
    std::array<std::optional<platform::TRegion>, 4> regions_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    TVWKRepeatClicks repeat_;
};

} // namespace widgets
