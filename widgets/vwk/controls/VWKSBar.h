#pragma once
// The scroll bar: a windowed bar made of two spin buttons as its arrows, a
// thumb the user drags and its own client area as the track. It keeps Min,
// Max and Position, steps by SmallChange and LargeChange, pages while the
// track is held, and reports the user's changes through OnScroll (values
// set from code report nothing). TVWKScrollBarObject carries a bar's look
// and steps to copy onto a bar.

#include "platform/controls/ScrollBar.h"
#include "widgets/vwk/base/VwkclassTimer.h"
#include "widgets/vwk/controls/VWKCaret.h"
#include "widgets/vwk/controls/VWKCustomPanelFill.h"
#include "widgets/vwk/controls/VWKSpinButton.h"
#include "widgets/vwk/graphics/VWKFillObject.h"

#include <cstdint>
#include <memory>

namespace widgets {

enum class TVWKScrollBarKind : std::uint8_t { skVertical, skHorizontal };
using enum TVWKScrollBarKind;
// Not brought into the namespace: tmAuto is also a transparent mode.
enum class TVWKThumbMode : std::uint8_t { tmFixed, tmAuto };
enum class TVWKBackStyle : std::uint8_t { bsDefault, bsUser };

class TVWKScrollBar;

// Names the scroll bar's enumerations for the form descriptions.
void VWKDefineScrollBarEnums();

class TVWKScrollBarThumb : public TVWKCustomPanelFill {
    V_CLASS(TVWKScrollBarThumb, TVWKCustomPanelFill)
public:
    TVWKScrollBarThumb(TComponent* AOwner, TVWKScrollBar* Bar);
    bool Pressed() const { return pressed_; }
    // Gives the thumb a tiled grip of grooves across it (the bar does not
    // use it).
    void CreateGripBmp(bool Vertical);
    bool ControlSupportsXP() override { return true; }
    void Dispatch(platform::TMessage& Message) override;

protected:
    void MouseEnter() override;
    void MouseExit() override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;

private:
    TVWKScrollBar* bar_;
    bool pressed_ = false;
};

class TVWKScrollBar : public TVWKCustomBevelPanel {
    V_CLASS(TVWKScrollBar, TVWKCustomBevelPanel)
public:
    explicit TVWKScrollBar(TComponent* AOwner);
    ~TVWKScrollBar() override;
    static void DefinePublished(platform::TPublisher<TVWKScrollBar>& p);

    // Index 0 Max, 1 Min, 2 Position, 3 ButtonWidth, 4 ThumbLength,
    // 5 BarWidth. Position is kept between Min and Max; nothing is told.
    int GetInteger(int Index) const;
    void SetInteger(int Index, int Value);
    int Max() const { return max_; }
    int Min() const { return min_; }
    int Position() const { return position_; }
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int Value) { smallChange_ = Value; }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int Value) { largeChange_ = Value; }
    bool HideFocus() const { return hideFocus_; }
    void SetHideFocus(bool Value) { hideFocus_ = Value; }
    TVWKBackStyle BackStyle() const { return backStyle_; }
    void SetBackStyle(TVWKBackStyle Value);
    TVWKThumbMode ThumbMode() const { return thumbMode_; }
    void SetThumbMode(TVWKThumbMode Value) { thumbMode_ = Value; }
    bool ThumbFlat() const { return thumbFlat_; }
    void SetThumbFlat(bool Value) { thumbFlat_ = Value; }
    platform::TColor ThumbColor() const { return thumbColor_; }
    void SetThumbColor(platform::TColor Value);
    TVWKBevel* ThumbBevel() const { return thumbBevel_.get(); }
    void SetThumbBevel(TVWKBevel* Value);
    platform::TCursor ThumbCursor() const { return thumbCursor_; }
    void SetThumbCursor(platform::TCursor Value) { thumbCursor_ = Value; }
    TVWKScrollBarKind Kind() const { return kind_; }
    void SetKind(TVWKScrollBarKind Value);
    TVWKFillObject* Back() const { return back_.get(); }
    void SetBack(TVWKFillObject* Value) { back_->Assign(Value); }
    bool AllowMousePos() const { return allowMousePos_; }
    void SetAllowMousePos(bool Value) { allowMousePos_ = Value; }
    bool UseGlobalTimer() const { return useGlobalTimer_; }
    void SetUseGlobalTimer(bool Value) { useGlobalTimer_ = Value; }
    void SetCanBeFocused(bool Value);

    TVWKSpinButton* FirstButton() const { return first_; }
    TVWKSpinButton* SecondButton() const { return second_; }
    TVWKScrollBarThumb* Thumb() const { return thumb_; }
    TVWKCaret* FocusCaret() const { return caret_.get(); }
    int TrackLength() const { return track_; }
    TVWKTimer* RepeatTimer() const { return repeat_.get(); }
    bool Dragging() const { return dragging_; }

    // One small step up or down, as the arrows do.
    void DoInc(TObject* Sender = nullptr);
    void DoDec(TObject* Sender = nullptr);
    // OnScroll with scEndScroll, then with Code; a position the handler
    // writes goes through the Position setter.
    void ExecuteEvent(platform::TScrollCode Code);
    // Lays the arrows and the thumb out.
    void SetButtons();

    platform::TScrollEvent OnScroll;

    TVWKFillObject* GetFillObject() override;
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    void MouseExit() override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void MouseMove(platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void KeyDown(platform::WORD& Key, platform::TShiftState Shift) override;

private:
    friend class TVWKScrollBarThumb;
    // OnScroll once with Code, the handler's position through the setter.
    void Report(platform::TScrollCode Code);
    void ReportEnds();
    void TakeFocus();
    void FreeRepeat();
    void RepeatTick(TObject* Sender);
    void DoThumbMouseDown(TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void DoThumbMouseMove(TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void DoThumbMouseUp(TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void BackChanged(TObject* Sender) { GetChange(Sender); }

    int max_ = 100;
    int min_ = 0;
    int position_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 10;
    int buttonWidth_ = 16;
    int thumbLength_ = 16;
    int barWidth_ = 0;
    bool hideFocus_ = false;
    TVWKBackStyle backStyle_ = TVWKBackStyle::bsDefault;
    TVWKThumbMode thumbMode_ = TVWKThumbMode::tmFixed;
    bool thumbFlat_ = false;
    platform::TColor thumbColor_ = platform::clBtnFace;
    platform::TCursor thumbCursor_ = 0;
    TVWKScrollBarKind kind_ = skHorizontal;
    bool allowMousePos_ = true;
    bool useGlobalTimer_ = false;
    bool canBeFocused_ = true;
    std::unique_ptr<TVWKFillObject> back_;
    std::unique_ptr<TVWKBevel> thumbBevel_;
    std::unique_ptr<platform::TBitmap> checker_;
    TVWKSpinButton* first_ = nullptr;
    TVWKSpinButton* second_ = nullptr;
    TVWKScrollBarThumb* thumb_ = nullptr;
    std::unique_ptr<TVWKCaret> caret_;
    int track_ = 100;
    platform::TPoint last_{};
    platform::TPoint dragPoint_{};
    bool dragging_ = false;
    std::unique_ptr<TVWKTimer> repeat_;
};

} // namespace widgets
