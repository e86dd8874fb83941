#pragma once
// TFrame: a group of controls with a description of its own, placed in
// forms. A form's description places it "inline": the frame is made with
// its own description and then the form's changes to it are read; its
// controls belong to the frame, its handlers may be the form's methods.
// Made in code, NewForm<TMyFrame>(Owner) reads its description.

#include "platform/controls/CustomControl.h"
#include "platform/rtti/Published.h"

namespace platform {

class TFrame : public TCustomControl {
    V_CLASS(TFrame, TCustomControl)
public:
    explicit TFrame(TComponent* AOwner);
    ~TFrame() override;
    static void DefinePublished(TPublisher<TFrame>& p);

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
};

} // namespace platform
