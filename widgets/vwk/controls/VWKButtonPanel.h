#pragma once
// A fill panel that lays out a collection of speed buttons in a grid of
// equal cells and sizes itself to that grid.

#include "widgets/vwk/controls/VWKCustomPanelFill.h"
#include "widgets/vwk/controls/VWKSpecialButtons.h"

namespace widgets {

// A click on one of the panel's buttons: the panel, the button, its index.
using TVWKBtnClickEvent = platform::TEvent<TObject*, TObject*, int>;

class TVWKButtonPanel : public TVWKCustomPanelFill, public IVWKSpecialButtonsHost {
    V_CLASS(TVWKButtonPanel, TVWKCustomPanelFill)
public:
    explicit TVWKButtonPanel(TComponent* AOwner);
    ~TVWKButtonPanel() override;
    static void DefinePublished(platform::TPublisher<TVWKButtonPanel>& p);

    TVWKBtnClickEvent OnButtonClick;

    TVWKSpecialButtons* Buttons() const { return buttons_.get(); }
    void SetButtons(TVWKSpecialButtons* Value) { buttons_->Assign(Value); }
    // Index 0 ButtonHeight, 1 ButtonWidth. A size below 1 is refused: the
    // grid is counted in cells of that size.
    int GetBtnSize(int Index) const;
    void SetBtnSize(int Index, int Value);
    int ButtonHeight() const { return buttonHeight_; }
    int ButtonWidth() const { return buttonWidth_; }
    TVWKUserButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetBtnStyle(TVWKUserButtonStyle Value);
    bool ButtonParentCtlXP() const { return buttonParentCtlXP_; }
    void SetCustomButtonXP(bool Value);

    // Adds (inserts at Index) a button and lays the grid out; answers the
    // new item's index.
    int AddButton();
    int InsertButton(int Index);
    // Lays the buttons out in the fewest rows that hold them all and sizes
    // the panel to the grid.
    void SetBorders();
    // Every button takes ButtonStyle, the panel's CtlXP (with
    // ButtonParentCtlXP) and shows its hint.
    void InitBtnStyle();
    void SetCustomButtonsXPMode(bool Value);

    void GetChange(TObject* Sender) override;
    bool GetEmpty() override { return buttons_->Count() == 0; }
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

    // IVWKSpecialButtonsHost.
    void SpecialButtonsChanged() override { SetBorders(); }
    void SpecialButtonClick(TVWKSpeedButton*, int) override {}

protected:
    void DoThemeChanged() override;

private:
    void GetBtnsChange(TObject* Sender);
    void DoBtnClick(TObject* Sender);
    int AddItem(int Index);

    std::unique_ptr<TVWKSpecialButtons> buttons_;
    int buttonHeight_ = 20;
    int buttonWidth_ = 20;
    TVWKUserButtonStyle buttonStyle_ = ubsWin40;
    bool buttonParentCtlXP_ = true;
    bool layoutBusy_ = false;
};

} // namespace widgets
