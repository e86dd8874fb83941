#pragma once
// The library's list box as forms place it (TVWKExtListBox), and the same
// with a caption label bound beside it (TVWKLabeledExtListBox).

#include "widgets/vwk/controls/VWKCustomListBox.h"
#include "widgets/vwk/controls/VWKEditLabel.h"

namespace widgets {

class TVWKExtListBox : public TVWKCustomListBox {
    V_CLASS(TVWKExtListBox, TVWKCustomListBox)
public:
    using TVWKCustomListBox::TVWKCustomListBox;
    static void DefinePublished(platform::TPublisher<TVWKExtListBox>& p);
};

class TVWKLabeledExtListBox : public TVWKExtListBox {
    V_CLASS(TVWKLabeledExtListBox, TVWKExtListBox)
public:
    explicit TVWKLabeledExtListBox(platform::TComponent* AOwner);
    ~TVWKLabeledExtListBox() override;
    static void DefinePublished(platform::TPublisher<TVWKLabeledExtListBox>& p);

    TVWKBoundLabel* EditLabel() const { return label_.Label(); }
    TLabelPosition LabelPosition() const { return label_.Position(); }
    void SetLabelPosition(TLabelPosition Value) { label_.SetPosition(Value); }
    int LabelSpacing() const { return label_.Spacing(); }
    void SetLabelSpacing(int Value) { label_.SetSpacing(Value); }
    bool LabelSync() const { return label_.Sync(); }
    void SetLabelSync(bool Value) { label_.SetSync(Value); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(platform::TWinControl* AParent) override;
    void Loaded() override;
    void DefineProperties(platform::TFiler* Filer) override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

private:
    TVWKEditLabel label_{this};
};

} // namespace widgets
