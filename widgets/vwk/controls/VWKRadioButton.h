#pragma once
// The library's radio button: among the radio buttons of one parent at
// most one is checked. Checking one (in code, by entering it with Tab or
// the arrows, by its accelerator) unchecks the others and raises its
// OnClick; a mouse press focuses it (which checks it) and the release
// raises the one OnClick. A ReadOnly button is only focused.

#include "widgets/vwk/controls/VWKButtonControl.h"

namespace widgets {

class TVWKRadioButton : public TVWKButtonControl {
    V_CLASS(TVWKRadioButton, TVWKButtonControl)
public:
    explicit TVWKRadioButton(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKRadioButton>& p);

    bool GetChecked() const override { return checked_; }
    void SetChecked(bool Value) override;
    // Another radio button (there is no group number: the parent groups).
    bool isSibling(const platform::TControl* Control) const;

    void Dispatch(platform::TMessage& Message) override;
    void GetIMLChange(TObject* Sender) override;

protected:
    int CellsPerSet() const override { return 4; }
    int ImageListCells() const override { return Flat() ? 8 : 4; }
    int GlyphNumber() override;
    unsigned StandardCellState(int Cell) const override;
    int ContentRight() const override { return Width() - 1; }
    void AdjustFocusRect(TRect& Rect) const override;
    void DoEnter() override;

private:
    bool checked_ = false;
};

} // namespace widgets
