#pragma once
// The spin edits of one address of the EIB/KNX page: two (a group base) or
// three (a group or physical address) fields, each with the largest value
// it takes. A value typed above it is set back to it in the field; an
// address is read only when every field holds a number.
#include "core/image/EibAddress.h"
#include "widgets/vwk/controls/VWKSpinEdit.h"

#include <array>
#include <optional>
#include <string>

namespace eib {

// The whole number a field's text holds; nothing for an empty text, a
// negative number or any other character.
std::optional<int> FieldNumber(const platform::AnsiString& text);

class TAddressFields {
public:
    TAddressFields() = default;
    // Fields `prefix` + "1", "2" (and "3") of the form, with their largest values.
    TAddressFields(const platform::TComponent* form, const std::string& prefix, std::array<int, 3> maxima,
                   int count = 3);
    // Three fields of names of their own.
    TAddressFields(const platform::TComponent* form, const std::array<std::string, 3>& names,
                   std::array<int, 3> maxima);

    bool Holds(const platform::TObject* c) const;
    // Sender's value set back to its largest when above it; true when the
    // field was so corrected (its own change then stores).
    bool Correct(const platform::TObject* sender) const;
    // The three numbers, or nothing while a field is empty or not a number.
    std::optional<std::array<int, 3>> Values() const;
    std::optional<core::EibGroupAddress> Group() const;
    void ShowGroup(const core::EibGroupAddress& a) const;
    void Show(std::array<int, 3> values) const;
    void SetEnabled(bool on) const;
    // The texts of another address's fields, field by field.
    void CopyTexts(const TAddressFields& from) const;
    widgets::TVWKSpinEdit* Field(int i) const { return fields_[std::size_t(i)]; }
    int Count() const { return count_; }

private:
    // A number typed into a field is stored once the entry is whole
    // (WholeEntry.h); a spin button's step at once.
    void HoldEntries() const;

    std::array<widgets::TVWKSpinEdit*, 3> fields_{};
    std::array<int, 3> maxima_{};
    int count_ = 0;
};

} // namespace eib
