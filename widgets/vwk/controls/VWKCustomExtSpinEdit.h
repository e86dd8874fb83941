#pragma once
// The spin mechanics on the masked edit: a number with an up/down spin
// button inside the right edge. The buttons (held, they repeat), Up, Down,
// Page Up, Page Down and the wheel step the number; leaving the field
// commits the typed number within MinValue .. MaxValue. The number is
// whole: the masked edit's integer kind (nothing in the program asks for
// the decimal or money kinds).

#include "widgets/vwk/controls/VWKCustomMaskEdit.h"
#include "widgets/vwk/controls/VWKSpinButton.h"

#include <memory>

namespace widgets {

class TVWKCustomExtSpinEdit : public TVWKCustomMaskEdit {
    V_CLASS(TVWKCustomExtSpinEdit, TVWKCustomMaskEdit)
public:
    explicit TVWKCustomExtSpinEdit(TComponent* AOwner);
    ~TVWKCustomExtSpinEdit() override;
    static void DefinePublished(platform::TPublisher<TVWKCustomExtSpinEdit>& p);

    TVWKSpinButton* SpinButton() const { return spinButton_.get(); }
    TVWKNumberType NumberType() const { return ntInteger; }
    std::uint16_t Interval() const { return spinButton_->Interval(); }
    void SetInterval(std::uint16_t Value) { spinButton_->SetInterval(Value); }
    int SpinBtnWidth() const { return spinBtnWidth_; }
    platform::TColor SpinBtnColor() const { return spinButton_->Color(); }
    platform::TColor SpinBtnHotColor() const { return spinButton_->HotColor(); }
    // Index 0 SpinBtnWidth: a change lays the edit out again.
    void SetSpinInteger(int Index, int Value);
    // Index 0 SpinBtnColor (repaints the button), 1 SpinBtnHotColor.
    void SetSpinColor(int Index, platform::TColor Value);
    bool SpinBtnDiag() const { return spinButton_->Skew(); }
    void SetSpinBtnDiag(bool Value) { spinButton_->SetSkew(Value); }
    double Step() const { return step_; }
    void SetStep(double Value) { step_ = Value; }
    double LargeStep() const { return largeStep_; }
    void SetLargeStep(double Value) { largeStep_ = Value; }
    // The value set through Value or committed when the field was left.
    double CommittedValue() const { return committed_; }
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool Value) { editorEnabled_ = Value; }
    double MinValue() const { return GetDouble(1); }
    double MaxValue() const { return GetDouble(2); }

    // One step up or down by Delta from the number the text shows; nothing
    // while ReadOnly.
    void Increment(double Delta);
    void Decrement(double Delta);
    // The number within MinValue .. MaxValue, shown and kept as the
    // committed value.
    void Commit(double X);
    // The whole part of X in decimal, with the suffix.
    AnsiString Format(double X);

    TNotifyEvent OnSpinBtnUpClick;
    TNotifyEvent OnSpinBtnDownClick;

    void Loaded() override;
    void GetChange(TObject* Sender) override { TVWKCustomMaskEdit::GetChange(Sender); }
    void Dispatch(platform::TMessage& Message) override;
    void GetCommandKey(platform::WORD& Key, platform::TShiftState Shift) override;

protected:
    virtual void DoInc(TObject* Sender);
    virtual void DoDec(TObject* Sender);
    void DoThemeChanged() override;
    void MouseExit() override;
    void MouseMove(platform::TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(platform::TShiftState Shift, platform::TPoint MousePos) override;
    bool DoMouseWheelUp(platform::TShiftState Shift, platform::TPoint MousePos) override;
    bool AllowedOperation(const AnsiString& Text) override;
    void ModifyPaintRect() override;
    void DoValidationError() override;

private:
    // The number the text shows; Readable false when the text is empty or
    // does not convert.
    double ShownValue(bool& Readable);
    void StepBy(double Delta, bool Up);
    void PutCaretBack(int Start);
    void CommitOnExit();

    std::unique_ptr<TVWKSpinButton> spinButton_;
    int spinBtnWidth_ = -1;
    double step_ = 1.0;
    double largeStep_ = 10.0;
    double committed_ = 0.0;
    bool editorEnabled_ = true;
    bool validationFailed_ = false;
};

// Publishes the names of the spin edits with their defaults and stored
// rules; any other name goes to the masked edit.
void PublishSpinEdit(platform::TPublisher<TVWKCustomExtSpinEdit>& p, std::initializer_list<const char*> names);
template <class T>
void PublishSpinEdit(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKCustomExtSpinEdit> root = p.template Base<TVWKCustomExtSpinEdit>();
    PublishSpinEdit(root, names);
}

} // namespace widgets
