/*
 * Binds one row of output check boxes and its two bank radios to an output mask and bank bit of
 * the image, and binds the standard response-byte controls to their byte. A row writes nothing
 * until Attach gives it a mask. Show then fills the controls, and the click handlers write back
 * one bit at a time. Ticking a box unticks the same box in each sibling row that shows the same
 * bank. That sibling's own click handler then clears its bit, so exclusivity runs through the
 * controls.
 */
#include "pages/OutputActionRow.h"

#include "pages/NamedControl.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "platform/sys/Cp1252.h"

#include <string>

namespace pages {

using namespace platform;

namespace {

std::uint8_t* MaskBytes(const core::OutputMaskAt& at)
{
    return core::ImageField(core::ImageAt{at.mask}, core::kOutputMaskSize);
}

} // namespace

TOutputActionRow::TOutputActionRow(TComponent* form, const OutputRowNames& names, const char* hoverKind)
    : hoverKind_(hoverKind)
{
    // Box k sits at index k - 1, so Box(k) and the Tag-driven handlers expect output numbers
    // counted from 1.
    for (int k = 1; k <= core::kOutputsPerBank; ++k)
        boxes_[static_cast<std::size_t>(k - 1)] = NamedControl<TCheckBox>(form, names.boxPrefix + std::to_string(k));
    lower_ = NamedControl<TRadioButton>(form, names.lowerBank);
    upper_ = NamedControl<TRadioButton>(form, names.upperBank);
    label1_ = NamedControl<platform::TLabel>(form, names.label1);
    label2_ = NamedControl<platform::TLabel>(form, names.label2);
    // The position from the form is kept so the upper-bank shift is always measured from it and
    // never adds up over repeated switches.
    label1Left_ = label1_->Left();
}

void TOutputActionRow::Show()
{
    if (!attached_)
        return;
    core::ShowBits24(MaskBytes(at_), boxes_);
    const bool upper = core::TestImageBit(at_.bank);
    (upper ? upper_ : lower_)->SetChecked(true);
    ShowBankLabels(upper);
}

void TOutputActionRow::ShowBankLabels(bool upper)
{
    label1_->SetCaption(Utf8ToAnsi(upper ? "25 à 36 :" : "1 à 12 :"));
    label2_->SetCaption(Utf8ToAnsi(upper ? "37 à 48 :" : "13 à 24 :"));
    // With label1Left_ at 40, the upper bank puts the label at 34 and the lower bank puts it back
    // at 40.
    label1_->SetLeft(upper ? label1Left_ - kLabelShift : label1Left_);
}

bool TOutputActionRow::HoldsBox(const TObject* c) const
{
    for (const TCheckBox* b : boxes_)
        if (b == c)
            return true;
    return false;
}

bool TOutputActionRow::HoldsBank(const TObject* c) const
{
    return c == lower_ || c == upper_;
}

bool TOutputActionRow::ShowsUpperBank() const
{
    return upper_->Checked();
}

void TOutputActionRow::BoxClick(const TObject* box)
{
    const auto* b = dynamic_cast<const TCheckBox*>(box);
    if (!attached_ || !b || !HoldsBox(b))
        return;
    // Tag is the box's output number within the bank, 1 to kOutputsPerBank.
    const int k = static_cast<int>(b->Tag());
    core::WriteBit24(MaskBytes(at_), static_cast<unsigned>(k), b->Checked());
    // Unticking only clears this row's bit and leaves the siblings as they are.
    if (b->Checked())
        Exclude(k);
}

void TOutputActionRow::Exclude(int k) const
{
    if (k < 1 || k > core::kOutputsPerBank)
        return;
    // Siblings on the other bank are skipped because the same box number names a different output
    // there.
    for (TOutputActionRow* other : siblings_)
        if (other->ShowsUpperBank() == ShowsUpperBank() && other->Box(k)->Checked())
            other->Box(k)->SetChecked(false); // its own handler clears the bit
}

void TOutputActionRow::BankClick(const TObject* radio, bool quiet)
{
    if (!attached_ || !HoldsBank(radio))
        return;
    const bool upper = radio == upper_;
    ShowBankLabels(upper);
    core::WriteImageBit(at_.bank, upper);
    // While loading, quiet keeps the bank switch from unticking boxes in the sibling rows.
    if (quiet)
        return;
    // The ticked boxes now name outputs of the new bank, so each one is excluded again from
    // siblings on that bank.
    for (int k = 1; k <= core::kOutputsPerBank; ++k)
        if (Box(k)->Checked())
            Exclude(k);
}

AnsiString TOutputActionRow::HoverText(const TObject* box, const AnsiString& prefix) const
{
    const auto* b = dynamic_cast<const TCheckBox*>(box);
    if (!b || !HoldsBox(b))
        return {};
    // An unattached row is read as showing the lower bank.
    const bool upper = attached_ && core::TestImageBit(at_.bank);
    const int m = core::BankOutput(static_cast<int>(b->Tag()), upper);
    return prefix + Utf8ToAnsi(hoverKind_) + std::to_string(m) + " [" +
           core::DisplayName(core::kOutputNames, static_cast<std::size_t>(m)) + "]";
}

void TResponseByteControls::Show() const
{
    // A one-byte view of the response byte at the image offset held in response.
    const core::RecordView r(core::ImageField(core::ImageAt{response}, 1));
    interiorSiren->SetChecked(r.Test(core::response::InteriorSiren));
    exteriorSiren->SetChecked(r.Test(core::response::ExteriorSiren));
    buzzer->SetChecked(r.Test(core::response::Buzzer));
    callCycle->SetItemIndex(static_cast<int>(r.Get(core::response::CallCycle)));
    if (endReport)
        endReport->SetChecked(r.Test(core::response::EndReport));
}

bool TResponseByteControls::Changed(const TObject* Sender) const
{
    const core::RecordView r(core::ImageField(core::ImageAt{response}, 1));
    if (Sender == interiorSiren)
        r.Write(core::response::InteriorSiren, interiorSiren->Checked());
    else if (Sender == exteriorSiren)
        r.Write(core::response::ExteriorSiren, exteriorSiren->Checked());
    else if (Sender == buzzer)
        r.Write(core::response::Buzzer, buzzer->Checked());
    else if (endReport && Sender == endReport)
        r.Write(core::response::EndReport, endReport->Checked());
    else if (Sender == callCycle && callCycle->ItemIndex() >= 0)
        r.Set(core::response::CallCycle, static_cast<unsigned>(callCycle->ItemIndex()));
    else
        return false;
    return true;
}

} // namespace pages
