#pragma once
// The library's check box: unchecked, checked or (with AllowGrayed)
// grayed. A click or Space moves it on (unchecked, grayed when allowed,
// checked, unchecked); OnChange follows every change of state, OnClick
// the user's click and Checked or State set in code. Nothing is raised
// while it is read from a form description.

#include "platform/controls/StdControlTypes.h"
#include "widgets/vwk/controls/VWKButtonControl.h"

namespace widgets {

using platform::cbChecked;
using platform::cbGrayed;
using platform::cbUnchecked;
using platform::TCheckBoxState;

class TVWKCustomCheckBox : public TVWKButtonControl {
    V_CLASS(TVWKCustomCheckBox, TVWKButtonControl)
public:
    explicit TVWKCustomCheckBox(TComponent* AOwner);

    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState Value);
    bool GetChecked() const override { return state_ == cbChecked; }
    void SetChecked(bool Value) override;
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool Value) { allowGrayed_ = Value; }
    // States in an image-list strip (0 is taken as 1).
    std::uint8_t GlyphNumberCount() const { return numGlyphs_; }
    void SetNumGlyphs(std::uint8_t Value);
    // The state the glyph shows.
    virtual TCheckBoxState GetFieldState() const { return state_; }
    // Unchecked -> grayed (when allowed) or checked; checked -> unchecked;
    // grayed -> checked.
    void Toggle();

    void Click() override;
    void Dispatch(platform::TMessage& Message) override;
    void GetIMLChange(TObject* Sender) override;

    TNotifyEvent OnChange;

protected:
    int CellsPerSet() const override { return 6; }
    int ImageListCells() const override;
    int GlyphNumber() override;
    unsigned StandardCellState(int Cell) const override;
    void DoEnter() override;

private:
    // Stores a new state, repaints the glyph and raises OnChange.
    bool StoreState(TCheckBoxState Value);

    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    std::uint8_t numGlyphs_ = 3;
};

class TVWKCheckBox : public TVWKCustomCheckBox {
    V_CLASS(TVWKCheckBox, TVWKCustomCheckBox)
public:
    using TVWKCustomCheckBox::TVWKCustomCheckBox;
    static void DefinePublished(platform::TPublisher<TVWKCheckBox>& p);
};

} // namespace widgets
