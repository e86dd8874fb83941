#pragma once
// The caption that a labelled edit or list box owns and places beside
// itself: a simple label named "SubLabel" that starts with its owner's
// name, and tells its owner when its size is set so that the owner places
// it again.

#include "widgets/vwk/controls/VWKSimpleLabel.h"

namespace widgets {

class TVWKBoundLabel : public TVWKCustomSimpleLabel {
    V_CLASS(TVWKBoundLabel, TVWKCustomSimpleLabel)
public:
    explicit TVWKBoundLabel(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKBoundLabel>& p);

    // Apply the size, then, without AutoSize and outside loading, send
    // CM_VWKBOUNDLABELCHANGE to the owner.
    void SetWidth(int Value);
    void SetHeight(int Value);
    // An auto-size change that moved the size tells the owner too.
    void CorrectBounds() override;
    // Stored rule of FocusControl: a control other than the owner.
    bool IsNotParent() const { return FocusControl() != Owner(); }

private:
    void NotifyOwner();
};

} // namespace widgets
