#pragma once
// One row of universal-output actions as every alarm-reaction editor shows
// it: 24 check boxes (Tag k = output k of the bank) on two lines of 12, two
// labels in front of the lines and two bank radios ("1-24 ou ", "25-48").
// The row edits one OutputActionMask of the image and its bank bit; the
// three rows of one reaction keep an output in at most one of their masks
// while their banks agree.
#include "core/install/AlarmReaction.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/RadioButton.h"

#include <array>
#include <string>
#include <vector>

namespace pages {

// The names of a row's controls in the form description.
struct OutputRowNames {
    std::string boxPrefix; // boxes boxPrefix + "1" ... boxPrefix + "24"
    std::string lowerBank; // radio "1-24 ou "
    std::string upperBank; // radio "25-48"
    std::string label1;    // in front of outputs 1-12 of the bank
    std::string label2;    // in front of outputs 13-24
};

class TOutputActionRow {
public:
    static constexpr int kLabelShift = 6; // the first label moves left while it shows "25 à 36 :"

    // Finds the row's controls among the form's components.
    TOutputActionRow(platform::TComponent* form, const OutputRowNames& names, const char* hoverKind);

    // The mask the row edits from now on.
    void Attach(core::OutputMaskAt at)
    {
        at_ = at;
        attached_ = true;
    }
    bool IsAttached() const { return attached_; }
    const core::OutputMaskAt& Attached() const { return at_; }
    // Ticks the boxes from the mask and the bank radio from its bit, and
    // labels the lines. Handlers run as they do when code ticks a box.
    void Show();
    // Labels the lines for a bank.
    void ShowBankLabels(bool upper);

    bool HoldsBox(const platform::TObject* c) const;
    bool HoldsBank(const platform::TObject* c) const;
    // Box k ticked or unticked: its bit written, and when ticked the same
    // box unticked in each sibling row that shows the same bank.
    void BoxClick(const platform::TObject* box);
    // A bank radio chosen: labels, bank bit, and unless `quiet` the
    // exclusivity applied to every ticked box.
    void BankClick(const platform::TObject* radio, bool quiet);
    // Prefix, the row's kind, the universal output's number and name.
    platform::AnsiString HoverText(const platform::TObject* box, const platform::AnsiString& prefix) const;

    void AddSibling(TOutputActionRow* row) { siblings_.push_back(row); }
    bool ShowsUpperBank() const;
    platform::TCheckBox* Box(int k) const { return boxes_[static_cast<std::size_t>(k - 1)]; }
    platform::TRadioButton* LowerBankRadio() const { return lower_; }
    platform::TRadioButton* UpperBankRadio() const { return upper_; }
    platform::TLabel* Label1() const { return label1_; }
    platform::TLabel* Label2() const { return label2_; }

private:
    void Exclude(int k) const;

    std::array<platform::TCheckBox*, core::kOutputsPerBank> boxes_{};
    platform::TRadioButton* lower_ = nullptr;
    platform::TRadioButton* upper_ = nullptr;
    platform::TLabel* label1_ = nullptr;
    platform::TLabel* label2_ = nullptr;
    int label1Left_ = 0;
    const char* hoverKind_;
    core::OutputMaskAt at_{};
    bool attached_ = false; // nothing is written before a mask is attached
    std::vector<TOutputActionRow*> siblings_;
};

// The standard controls of an AlarmResponseByte: three check boxes and the
// call-cycle combo ("Non", "Cycle 1" ... "Cycle 4"), and on the pages that
// show it the end-of-alarm report box. Each writes only its bits.
struct TResponseByteControls {
    platform::TCheckBox* interiorSiren = nullptr;
    platform::TCheckBox* exteriorSiren = nullptr;
    platform::TCheckBox* buzzer = nullptr;
    platform::TComboBox* callCycle = nullptr;
    std::uint16_t response = 0;               // image offset
    platform::TCheckBox* endReport = nullptr; // none on most pages

    void Show() const;
    // The check box or combo of Sender wrote its bit or bits; false when
    // Sender is none of them.
    bool Changed(const platform::TObject* Sender) const;
};

} // namespace pages
