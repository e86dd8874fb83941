#pragma once
// The one-line text field on the edit engine: the text and its selection
// drawn with the 3-D caption, the caret placed with horizontal scrolling,
// mouse positions mapped to characters, a display text that can hide the
// characters behind PasswordChar, a row of custom buttons at the right
// edge, and a height that can follow the font (AutoSize).

#include "widgets/vwk/controls/VWKBaseEdit.h"
#include "widgets/vwk/controls/VWKSpecialButtons.h"
#include "widgets/vwk/graphics/VWKButtonBase.h"

namespace widgets {

class TVWKEditAutoComplete;

// A custom button was clicked: the edit, the button and its index.
using TVWKOnBtnClick = platform::TEvent<TObject*, TObject*, int>;

class TVWKCustomEdit : public TVWKBaseEdit, public IVWKSpecialButtonsHost {
    V_CLASS(TVWKCustomEdit, TVWKBaseEdit)
public:
    explicit TVWKCustomEdit(TComponent* AOwner);
    ~TVWKCustomEdit() override;

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value) override;
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char Value);
    TVWKSpecialButtons* CustomButtons() const { return customButtons_.get(); }
    void SetCustomButtons(TVWKSpecialButtons* Value) { customButtons_->Assign(Value); }
    int CustomButtonWidth() const { return customButtonWidth_; }
    void SetCustomButtonWidth(int Value);
    TVWKUserButtonStyle CustomButtonsStyle() const { return customButtonsStyle_; }
    void SetCustomButtonStyle(TVWKUserButtonStyle Value);
    bool CustomButtonParentCtlXP() const { return customButtonParentCtlXP_; }
    void SetCustomButtonParentCtlXP(bool Value);
    const AnsiString& DisplayText() const { return displayText_; }
    // The auto-complete component it offers its text to (not owned;
    // forgotten when freed).
    TVWKEditAutoComplete* AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(TVWKEditAutoComplete* Value);

    TVWKOnBtnClick OnBtnClick;

    // Clicks custom button Index (0 .. count - 1); another index does nothing.
    void BtnClick(int Index);
    void SetCustomButtonsXPMode(bool Flag);
    virtual void CorrectBounds();
    void SetBorders();

    void SpecialButtonsChanged() override;
    void SpecialButtonClick(TVWKSpeedButton* Button, int Index) override { DoAClick(Button, Index); }

    void DefineProperties(platform::TFiler* Filer) override;
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;
    void GetCommandKey(platform::WORD& Key, platform::TShiftState Shift) override;

    // The horizontal origin of the text by Alignment (left edge of the
    // first character), and the caret x of an empty text.
    int TextOrigin(int TextWidth) const;
    int EmptyCaretX() const;

protected:
    void Paint() override;
    void DoThemeChanged() override;
    virtual void CreateSpecialText(AnsiString& Text);
    virtual void DoAClick(TObject* Button, int Index) { OnBtnClick(this, Button, Index); }
    virtual void DrawSpecialTextBackground(platform::TCanvas*, const platform::TRect&) {}

    int CalcMouseCol(int) override { return 0; }
    int CalcMouseRow(int) override { return 0; }
    int CalcMousePos(platform::TPoint P) override;
    void SetCaret() override;
    bool BackOneMore() override;
    void FinishedSetSelText() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void SetNewText() override;
    void DrawText(int Position) override;
    void ChangedText(int At) override;
    bool AllowCopyPaste() override { return passwordChar_ == '\0'; }
    void ModifyPaintRect() override;

private:
    int MeasureWidth(platform::TCanvas* Canvas, const AnsiString& Text);
    int CaretOffset() const;
    void SetupCanvas(platform::TCanvas* Canvas);
    int CaretX(platform::TCanvas* Canvas, bool EmptyAtOrigin);

    // Offers the text to the auto-complete component to learn, when its
    // AddUnknownOn holds the occasion.
    void OfferToLearn(int Occasion);

    std::unique_ptr<TVWKSpecialButtons> customButtons_;
    AnsiString displayText_;
    TVWKEditAutoComplete* autoComplete_ = nullptr;
    int customButtonWidth_ = 16;
    TVWKUserButtonStyle customButtonsStyle_ = TVWKUserButtonStyle::ubsIntegrated;
    bool customButtonParentCtlXP_ = false;
    bool autoSize_ = false;
    char passwordChar_ = '\0';
};

} // namespace widgets
