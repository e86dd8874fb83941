/*
 * Publishes the spin edit's properties on a publisher for any class derived from the spin edit,
 * using the spin edit's own getters and setters. Each name gets the same default as in
 * VWKCustomExtSpinEdit.cpp, and names it does not know go on to the masked edit.
 */
#pragma once
// PublishSpinEdit, included by VWKCustomExtSpinEdit.h.

namespace widgets {

template <class T>
void PublishSpinEdit(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    using platform::IndexSet;
    using platform::SameText;
    using S = TVWKCustomExtSpinEdit;
    // Compile-time check that the member pointers of S, used below, apply to T.
    static_assert(std::is_base_of_v<S, T>);
    // Each name is handled on its own, so the order and choice of names come from the caller.
    for (const char* n : names) {
        if (SameText(n, "Interval"))
            p.Int(n, &S::Interval, &S::SetInterval, 100);
        else if (SameText(n, "SpinBtnWidth"))
            p.Int(n, &S::SpinBtnWidth, IndexSet(&S::SetSpinInteger, 0), -1);
        else if (SameText(n, "SpinBtnColor"))
            p.Color(n, &S::SpinBtnColor, IndexSet(&S::SetSpinColor, 0), platform::clBtnFace);
        else if (SameText(n, "SpinBtnHotColor"))
            p.Color(n, &S::SpinBtnHotColor, IndexSet(&S::SetSpinColor, 1), platform::TColor(0x808000));
        else if (SameText(n, "SpinBtnDiag"))
            p.Bool(n, &S::SpinBtnDiag, &S::SetSpinBtnDiag, true);
        else if (SameText(n, "Step"))
            p.Float(n, &S::Step, &S::SetStep, 1.0);
        else if (SameText(n, "EditorEnabled"))
            p.Bool(n, &S::EditorEnabled, &S::SetEditorEnabled, true);
        else if (SameText(n, "OnSpinBtnUpClick"))
            p.Event(n, &S::OnSpinBtnUpClick);
        else if (SameText(n, "OnSpinBtnDownClick"))
            p.Event(n, &S::OnSpinBtnDownClick);
        else
            PublishMaskEdit(p, {n});
    }
}

} // namespace widgets
