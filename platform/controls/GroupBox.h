#pragma once
// TGroupBox: a windowed container framed by an etched line with its caption
// set into the top edge. Typing the caption's accelerator moves the focus
// to its first child.

#include "platform/controls/CustomControl.h"
#include "platform/rtti/Published.h"

namespace platform {

class TCustomGroupBox : public TCustomControl {
    V_CLASS(TCustomGroupBox, TCustomControl)
public:
    explicit TCustomGroupBox(TComponent* AOwner);
    void AdjustClientRect(TRect& Rect) override;
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
};

class TGroupBox : public TCustomGroupBox {
    V_CLASS(TGroupBox, TCustomGroupBox)
public:
    explicit TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
    static void DefinePublished(TPublisher<TGroupBox>& p);
};

} // namespace platform
