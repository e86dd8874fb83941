/*
 * Keeps an optional caption label next to its edit. SetHasLabel creates or frees the label, and
 * the position, spacing and sync setters store their value and then re-place it. Place works out
 * the label's bounds from the edit's bounds. Because it does nothing while either side is loading
 * or reading, the label has to be placed again once loading ends. The label's own data goes
 * through the filer as binary component data.
 */
#include "widgets/vwk/controls/VWKEditLabel.h"

#include "platform/stream/Filer.h"

namespace widgets {

using namespace platform;

void VWKDefineEditLabelEnums()
{
    DefineEnum<TLabelPosition>("TLabelPosition", {"lpAbove", "lpBelow", "lpLeft", "lpRight"});
}

void TVWKEditLabel::SetHasLabel(bool Value)
{
    // A repeated true never creates a second label, and a repeated false frees nothing.
    if (Value == (label_ != nullptr))
        return;
    if (!Value) {
        TVWKBoundLabel* l = label_;
        // label_ is cleared before the delete, so it never points at a label that is being
        // destroyed.
        label_ = nullptr;
        delete l;
        return;
    }
    label_ = new TVWKBoundLabel(edit_);
    // The free notification lets the edit hear when the label goes, which ends in Freed.
    label_->FreeNotification(edit_);
    label_->SetFocusControl(edit_);
    ParentChanged();
    Place();
}

void TVWKEditLabel::SetPosition(TLabelPosition Value)
{
    position_ = Value;
    Place();
}

void TVWKEditLabel::SetSpacing(int Value)
{
    spacing_ = Value;
    Place();
}

void TVWKEditLabel::SetSync(bool Value)
{
    sync_ = Value;
    if (Value && label_ && label_->AutoSize())
        label_->SetBool(0, false);
    Place();
}

void TVWKEditLabel::Place()
{
    if (!label_ || edit_->ComponentState().Contains(csLoading) || edit_->ComponentState().Contains(csReading) ||
        label_->ComponentState().Contains(csLoading) || label_->ComponentState().Contains(csReading))
        return;
    const int l = edit_->Left(), t = edit_->Top(), w = edit_->Width(), h = edit_->Height();
    const bool across = position_ == lpAbove || position_ == lpBelow;
    // With Sync, a label above or below takes the edit's width, and one on the left or right takes
    // its height. Example: an edit at (100,50) sized 80x21 with a 40x13 label on the left and
    // spacing 3 gives (57,50,40,13).
    const int lw = sync_ && across ? w : label_->Width();
    const int lh = sync_ && !across ? h : label_->Height();
    switch (position_) {
    case lpAbove: label_->SetBounds(l, t - lh - spacing_, lw, lh); break;
    case lpBelow: label_->SetBounds(l, t + h + spacing_, lw, lh); break;
    case lpLeft: label_->SetBounds(l - lw - spacing_, t, lw, lh); break;
    case lpRight: label_->SetBounds(l + w + spacing_, t, lw, lh); break;
    }
}

void TVWKEditLabel::ParentChanged()
{
    if (!label_)
        return;
    label_->SetParent(edit_->Parent());
    label_->SetVisible(true);
}

void TVWKEditLabel::Freed(TComponent* Component)
{
    if (Component == label_)
        label_ = nullptr;
}

void TVWKEditLabel::DefineProperties(TFiler* Filer)
{
    // Writing happens only while a label exists. Reading fills only a label that is already there.
    Filer->DefineBinaryProperty(
        "SubLabel",
        [this](TStream* s) {
            if (label_)
                ReadComponentFromStream(s, label_);
        },
        [this](TStream* s) { WriteComponentToStream(label_, s); }, label_ != nullptr);
}

} // namespace widgets
