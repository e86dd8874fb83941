#pragma once
// The placeable masked edit, and the same with a bound label.

#include "widgets/vwk/controls/VWKCustomMaskEdit.h"
#include "widgets/vwk/controls/VWKEditLabel.h"

namespace widgets {

class TVWKMaskEdit : public TVWKCustomMaskEdit {
    V_CLASS(TVWKMaskEdit, TVWKCustomMaskEdit)
public:
    explicit TVWKMaskEdit(TComponent* AOwner) : TVWKCustomMaskEdit(AOwner) {}
    static void DefinePublished(platform::TPublisher<TVWKMaskEdit>& p);
};

class TVWKLabeledMaskEdit : public TVWKMaskEdit {
    V_CLASS(TVWKLabeledMaskEdit, TVWKMaskEdit)
public:
    explicit TVWKLabeledMaskEdit(TComponent* AOwner);
    ~TVWKLabeledMaskEdit() override;
    static void DefinePublished(platform::TPublisher<TVWKLabeledMaskEdit>& p);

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
    TVWKEditLabel label_;
};

} // namespace widgets
