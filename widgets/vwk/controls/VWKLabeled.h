#pragma once
// A control with a caption label bound beside it (the labelled edits and
// list box): the label's settings, and the control's moves, loading,
// parent, the label's change message and the label's freeing passed on to
// the label.

#include "platform/rtti/Published.h"
#include "widgets/vwk/controls/VWKEditLabel.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

template <class Base>
class TVWKLabeled : public Base {
public:
    explicit TVWKLabeled(platform::TComponent* AOwner) : Base(AOwner) { label_.SetHasLabel(true); }
    ~TVWKLabeled() override
    {
        // Buttons of the control's own are among its components: their
        // items go first, while the buttons still exist. Then the label
        // goes with the other components; it is no longer placed.
        if constexpr (requires(Base& b) { b.CustomButtons()->Clear(); })
            this->CustomButtons()->Clear();
        this->BeforeDestruction();
    }

    TVWKBoundLabel* EditLabel() const { return label_.Label(); }
    TLabelPosition LabelPosition() const { return label_.Position(); }
    void SetLabelPosition(TLabelPosition Value) { label_.SetPosition(Value); }
    int LabelSpacing() const { return label_.Spacing(); }
    void SetLabelSpacing(int Value) { label_.SetSpacing(Value); }
    bool LabelSync() const { return label_.Sync(); }
    void SetLabelSync(bool Value) { label_.SetSync(Value); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override
    {
        Base::SetBounds(ALeft, ATop, AWidth, AHeight);
        label_.Place();
    }
    void SetParent(platform::TWinControl* AParent) override
    {
        Base::SetParent(AParent);
        label_.ParentChanged();
    }
    void Loaded() override
    {
        Base::Loaded();
        label_.Place();
    }
    void DefineProperties(platform::TFiler* Filer) override
    {
        Base::DefineProperties(Filer);
        label_.DefineProperties(Filer);
    }
    void Dispatch(platform::TMessage& Message) override
    {
        Base::Dispatch(Message);
        if (Message.Msg == CM_VWKBOUNDLABELCHANGE)
            label_.Place();
    }

protected:
    void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override
    {
        Base::Notification(AComponent, Operation);
        if (Operation == platform::opRemove)
            label_.Freed(AComponent);
    }

    // The label's published settings, after the control's own.
    template <class T>
    static void PublishLabel(platform::TPublisher<T>& p)
    {
        VWKDefineEditLabelEnums();
        p.Enum("LabelPosition", &T::LabelPosition, &T::SetLabelPosition, lpAbove)
            .Int("LabelSpacing", &T::LabelSpacing, &T::SetLabelSpacing, 3)
            .Bool("LabelSync", &T::LabelSync, &T::SetLabelSync, false)
            .Object("EditLabel", &T::EditLabel);
    }

private:
    TVWKEditLabel label_{this};
};

} // namespace widgets
