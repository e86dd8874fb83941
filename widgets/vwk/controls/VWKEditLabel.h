#pragma once
// The caption a labelled edit owns and keeps beside itself: above, below,
// left or right of the edit at a spacing, optionally as wide (or as high)
// as the edit, following its parent. The edit passes on its own moves, its
// loading, its parent, the label's change message and the label's freeing;
// the label travels in the form stream as the component data "SubLabel".

#include "widgets/vwk/controls/VWKBoundLabel.h"

namespace platform {
class TFiler;
}

namespace widgets {

enum class TLabelPosition : std::uint8_t { lpAbove, lpBelow, lpLeft, lpRight };
using enum TLabelPosition;

class TVWKEditLabel {
public:
    explicit TVWKEditLabel(platform::TWinControl* Edit) : edit_(Edit) {}

    TVWKBoundLabel* Label() const { return label_; }
    // Creates the label, owned by the edit and bound to it, or frees it.
    void SetHasLabel(bool Value);
    TLabelPosition Position() const { return position_; }
    void SetPosition(TLabelPosition Value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int Value);
    bool Sync() const { return sync_; }
    // Turned on, the label's AutoSize goes off.
    void SetSync(bool Value);

    // Places the label by the edit; nothing while either is loading.
    void Place();
    void ParentChanged();
    // The label is gone: it is forgotten.
    void Freed(platform::TComponent* Component);
    void DefineProperties(platform::TFiler* Filer);

private:
    platform::TWinControl* edit_;
    TVWKBoundLabel* label_ = nullptr;
    TLabelPosition position_ = lpAbove;
    int spacing_ = 3;
    bool sync_ = false;
};

void VWKDefineEditLabelEnums();

} // namespace widgets
