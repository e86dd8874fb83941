/*
 * Registers mask-edit properties with a publisher by name. Each requested name is compared
 * case-insensitively with the properties of the mask edit and the custom edit. A match records the
 * property's getter, setter and, where one is given, its default. A name that matches none of them
 * is passed to PublishBaseEdit. The enum definitions run once per call, before the loop.
 */
#pragma once
// PublishMaskEdit, included by VWKCustomMaskEdit.h.

namespace widgets {

void VWKDefineMaskEditEnums();

template <class T>
void PublishMaskEdit(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    using M = TVWKCustomMaskEdit;
    using E = TVWKCustomEdit;
    // T must derive from TVWKCustomMaskEdit, because every member pointer taken below belongs to
    // that class or to its base.
    static_assert(std::is_base_of_v<M, T>);
    // Runs before the loop, so every Enum registration below comes after it.
    VWKDefineMaskEditEnums();
    // Each name is matched on its own, in list order, so the caller's list sets the order of
    // registration.
    for (const char* n : names) {
        if (SameText(n, "BlankChar"))
            p.Char(n, &M::BlankChar, &M::SetBlankChar, '_');
        else if (SameText(n, "CurrencySettings"))
            p.Object(n, &M::CurrencySettings, &M::SetCurrencySettings);
        else if (SameText(n, "DateSettings"))
            p.Object(n, &M::DateSettings, &M::SetDateSettings);
        else if (SameText(n, "Decimals"))
            p.Int(n, &M::Decimals, &M::SetDecimals, 1);
        else if (SameText(n, "ForceMaskCheck"))
            p.Bool(n, &M::ForceMaskCheck, &M::SetForceMaskCheck, false);
        else if (SameText(n, "Mask"))
            p.Str(n, &M::Mask, &M::SetMask);
        else if (SameText(n, "MaskType"))
            p.Enum(n, &M::MaskType, &M::SetMaskType, meMask);
        else if (SameText(n, "NumberBase"))
            p.Int(n, &M::NumberBase, &M::SetNumberBase, 10);
        else if (SameText(n, "Suffix"))
            p.Str(n, &M::Suffix, &M::SetSuffix);
        else if (SameText(n, "Text"))
            p.Str(n, &M::TextValue, &M::SetTextValue).Stored([](M* m) {
                // Text is marked stored for every mask type except meDate and meTime; for those
                // two the predicate returns false.
                return m->MaskType() != meDate && m->MaskType() != meTime;
            });
        else if (SameText(n, "AutoSize"))
            p.Bool(n, &E::AutoSize, &E::SetAutoSize, false);
        else if (SameText(n, "CustomButtons"))
            p.template Collection<TVWKSpecialButton>(n, &E::CustomButtons);
        else if (SameText(n, "CustomButtonsStyle"))
            p.Enum(n, &E::CustomButtonsStyle, &E::SetCustomButtonStyle, TVWKUserButtonStyle::ubsIntegrated);
        else if (SameText(n, "CustomButtonWidth"))
            p.Int(n, &E::CustomButtonWidth, &E::SetCustomButtonWidth, 16);
        else if (SameText(n, "CustomButtonParentCtlXP"))
            p.Bool(n, &E::CustomButtonParentCtlXP, &E::SetCustomButtonParentCtlXP, false);
        else if (SameText(n, "OnBtnClick"))
            p.Event(n, &E::OnBtnClick);
        else if (SameText(n, "OnUserRule"))
            p.Event(n, &M::OnUserRule);
        else if (SameText(n, "OnValidationError"))
            p.Event(n, &M::OnValidationError);
        else
            PublishBaseEdit(p, {n});
    }
}

} // namespace widgets
