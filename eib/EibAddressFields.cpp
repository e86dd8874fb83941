/*
 * Binds up to three spin edits of a form to one address. Each constructor looks the fields up by
 * name and then sets their typed entries to be held until whole. Page handlers use Holds to find
 * which address owns a changed control, then call Correct, and only read Values or Group when
 * nothing was corrected. Values and Group give nothing while any used field lacks a number. Only
 * the first count_ fields are ever touched.
 */
#include "eib/EibAddressFields.h"

#include "pages/NamedControl.h"
#include "platform/controls/WholeEntry.h"

#include <charconv>

namespace eib {

std::optional<int> FieldNumber(const platform::AnsiString& text)
{
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // from_chars accepts a leading minus, so negatives are refused here. A stop before the end, as
    // in "12a", is also refused, and a number too large for int sets an error code.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || v < 0)
        return std::nullopt;
    return v;
}

namespace {

std::optional<int> Number(widgets::TVWKSpinEdit* e)
{
    return FieldNumber(e->GetText());
}

} // namespace

TAddressFields::TAddressFields(const platform::TComponent* form, const std::string& prefix, std::array<int, 3> maxima,
                               int count)
    : maxima_(maxima), count_(count)
{
    for (int i = 0; i < count; ++i)
        fields_[std::size_t(i)] = pages::NamedControl<widgets::TVWKSpinEdit>(form, prefix + std::to_string(i + 1));
    HoldEntries();
}

TAddressFields::TAddressFields(const platform::TComponent* form, const std::array<std::string, 3>& names,
                               std::array<int, 3> maxima)
    : maxima_(maxima), count_(3)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        fields_[i] = pages::NamedControl<widgets::TVWKSpinEdit>(form, names[i]);
    HoldEntries();
}

void TAddressFields::HoldEntries() const
{
    for (int i = 0; i < count_; ++i)
        platform::StoreWhenWhole(fields_[std::size_t(i)]);
}

bool TAddressFields::Holds(const platform::TObject* c) const
{
    for (int i = 0; i < count_; ++i)
        if (fields_[std::size_t(i)] == c)
            return true;
    return false;
}

bool TAddressFields::Correct(const platform::TObject* sender) const
{
    for (int i = 0; i < count_; ++i) {
        widgets::TVWKSpinEdit* f = fields_[std::size_t(i)];
        if (f != sender)
            continue;
        const auto v = Number(f);
        // Nothing changes while the text is not a number or is within the maximum. With a maximum
        // of 15, the text "20" is set to "15" and the result is true.
        if (!v || *v <= maxima_[std::size_t(i)])
            return false;
        f->pSetText(std::to_string(maxima_[std::size_t(i)]));
        return true;
    }
    return false;
}

std::optional<std::array<int, 3>> TAddressFields::Values() const
{
    // Fields beyond count_ stay 0, so a two-field address yields {a, b, 0}.
    std::array<int, 3> v{};
    for (int i = 0; i < count_; ++i) {
        const auto n = Number(fields_[std::size_t(i)]);
        if (!n)
            return std::nullopt;
        v[std::size_t(i)] = *n;
    }
    return v;
}

std::optional<core::EibGroupAddress> TAddressFields::Group() const
{
    const auto v = Values();
    if (!v)
        return std::nullopt;
    return core::EibGroupAddress{(*v)[0], (*v)[1], (*v)[2]};
}

void TAddressFields::ShowGroup(const core::EibGroupAddress& a) const
{
    Show({a.main, a.middle, a.sub});
}

void TAddressFields::Show(std::array<int, 3> values) const
{
    for (int i = 0; i < count_; ++i)
        fields_[std::size_t(i)]->pSetText(std::to_string(values[std::size_t(i)]));
}

void TAddressFields::SetEnabled(bool on) const
{
    for (int i = 0; i < count_; ++i)
        fields_[std::size_t(i)]->SetEnabled(on);
}

void TAddressFields::CopyTexts(const TAddressFields& from) const
{
    // Only as many fields as both addresses have are copied.
    for (int i = 0; i < count_ && i < from.count_; ++i)
        fields_[std::size_t(i)]->pSetText(from.fields_[std::size_t(i)]->GetText());
}

} // namespace eib
