/*
 * Registers, for each requested name, one published property of the edit with its default value.
 * Boolean flags go through the indexed GetBoolean and SetBoolean pair, text-core properties and
 * events bind to TVWKEditCore members, and names it does not know go to the bevel panel publisher.
 */
#pragma once
// PublishBaseEdit, included by VWKBaseEdit.h.

namespace widgets {

template <class T>
void PublishBaseEdit(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    using E = TVWKBaseEdit;
    using C = TVWKEditCore;
    // T must derive from TVWKBaseEdit so the member pointers of E and C below can be bound on a
    // publisher of T.
    static_assert(std::is_base_of_v<E, T>);
    // The enum types are registered before the loop because the CharCase, Alignment and Options
    // properties refer to them by type.
    platform::DefineStdControlTypes();
    platform::DefineEnum<TEditCharCase>("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
    platform::DefineEnum<TVWKEditOption>("TVWKEditOption", {"eoNarrowHeight", "eoSuppressDefaultMenu"});
    // The index picks the field inside GetBoolean/SetBoolean. For example, "ReadOnly" publishes
    // index 1 and "AutoSelect" index 4, following the map in the class header.
    auto flag = [&](const char* n, int index, bool def) {
        p.Bool(n, platform::IndexGet(&E::GetBoolean, index), platform::IndexSet(&E::SetBoolean, index), def);
    };
    // Names match without regard to case. Color is stored only while ParentColor is off, and any
    // unmatched name is passed alone to PublishBevelPanel.
    for (const char* n : names) {
        if (SameText(n, "HighlightBack"))
            p.Color(n, &E::HighlightBack, &E::SetHighlightBack, platform::clHighlight);
        else if (SameText(n, "HighlightText"))
            p.Color(n, &E::HighlightText, &E::SetHighlightText, platform::clHighlightText);
        else if (SameText(n, "FocusOnMouseAbove"))
            flag(n, 6, false);
        else if (SameText(n, "HideSelection"))
            flag(n, 0, true);
        else if (SameText(n, "ReadOnly"))
            flag(n, 1, false);
        else if (SameText(n, "AutoSelect"))
            flag(n, 4, false);
        else if (SameText(n, "OEMConvert"))
            flag(n, 5, false);
        else if (SameText(n, "MaxLength"))
            p.Int(n, platform::IndexGet(&E::GetInteger, 0), platform::IndexSet(&E::SetInteger, 0), 0);
        else if (SameText(n, "Caret"))
            p.Object(n, &E::Caret, &E::SetCaretVal);
        else if (SameText(n, "Font3D"))
            p.Object(n, &E::Font3D, &E::SetFont3D);
        else if (SameText(n, "Color"))
            p.Color(n, &E::Color, &E::SetColor, platform::clWindow).Stored([](E* c) { return !c->ParentColor(); });
        else if (SameText(n, "Cursor"))
            p.Int(n, &E::Cursor, &E::SetCursor, platform::crIBeam, "TCursor");
        else if (SameText(n, "TabStop"))
            p.Bool(n, &E::TabStop, &E::SetTabStop, true);
        else if (SameText(n, "UseGlobalTimer"))
            p.Bool(n, &E::UseGlobalTimer, &E::SetUseGlobalTimer, false);
        else if (SameText(n, "CharCase"))
            p.Enum(n, &C::CharCase, &C::SetCharCase, ecNormal);
        else if (SameText(n, "Alignment"))
            p.Enum(n, &E::Alignment, &E::SetAlignment, platform::taLeftJustify);
        else if (SameText(n, "Options"))
            p.Set(n, &E::Options, &E::SetOptions, TVWKEditOptions{});
        else if (SameText(n, "TabOnEnter"))
            p.Bool(n, &E::TabOnEnterValue, &E::SetTabOnEnter, false);
        else if (SameText(n, "Text"))
            p.Str(n, &E::TextValue, &E::SetTextValue);
        else if (SameText(n, "OnCursorPosChanged"))
            p.Event(n, &C::OnCursorPosChanged);
        else if (SameText(n, "OnTextChangedAt"))
            p.Event(n, &C::OnTextChangedAt);
        else if (SameText(n, "OnChange"))
            p.Event(n, &C::OnChange);
        else if (SameText(n, "OnModified"))
            p.Event(n, &C::OnModified);
        else
            PublishBevelPanel(p, {n});
    }
}

} // namespace widgets
