/*
 * Keeps the forms a control shows one at a time as a vector of pointers plus the index of the one
 * shown, -1 for none, and leaves what differs between controls to the site. Activate asks
 * FormChanging first, then hides the form shown, parents, places and shows the new one, and ends
 * with FormChanged; MoveForm and SelectNext reach the site through Activate. Erase only fixes the
 * index and leaves any hiding to the caller.
 */
#include "widgets/vwk/controls/VWKFormList.h"

#include <algorithm>

namespace widgets {

using platform::TForm;

TForm* TVWKFormList::Forms(int Index) const
{
    return Index >= 0 && Index < Count() ? forms_[static_cast<std::size_t>(Index)] : nullptr;
}

int TVWKFormList::IndexOf(const TForm* Form) const
{
    auto it = std::find(forms_.begin(), forms_.end(), Form);
    return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
}

int TVWKFormList::Add(TForm* Form)
{
    // Refusing a form already listed keeps each form at one index, which IndexOf and
    // IndexOfComponent rely on.
    if (!Form || IndexOf(Form) >= 0)
        return -1;
    forms_.push_back(Form);
    return Count() - 1;
}

void TVWKFormList::Erase(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    forms_.erase(forms_.begin() + Index);
    // Example: active 3, erasing 1 makes it 2; erasing 3 makes it -1 without hiding that form.
    if (Index == active_)
        active_ = -1;
    else if (Index < active_)
        --active_;
}

void TVWKFormList::MoveForm(TForm* Form, int NewIndex)
{
    const int from = IndexOf(Form);
    if (from < 0 || NewIndex < 0 || NewIndex >= Count() || NewIndex == from)
        return;
    // Hiding first sets active to -1, so Activate(shown) does not skip the old index. Example:
    // A,B,C showing B (1), C moved to 0 gives C,A,B and A shows. With none shown, Activate(-1)
    // does nothing.
    const int shown = active_;
    HideActive();
    forms_.erase(forms_.begin() + from);
    forms_.insert(forms_.begin() + NewIndex, Form);
    site_.FormMoved(from, NewIndex);
    Activate(shown);
}

void TVWKFormList::SelectNext(bool Forward)
{
    if (TForm* next = FindNext(ActiveForm(), Forward))
        ActivateForm(next);
}

void TVWKFormList::Activate(int Index)
{
    if (Index == active_ || Index < 0 || Index >= Count())
        return;
    TForm* f = Forms(Index);
    // A refusal returns before anything is hidden, so the form shown before stays.
    if (site_.FormChanging(f))
        return;
    HideActive();
    active_ = Index;
    site_.FormSelected(Index);
    if (f->Parent() != site_.FormParent())
        f->SetParent(site_.FormParent());
    site_.PlaceForm(f);
    f->BringToFront();
    f->Show();
    site_.FormShown(f);
    site_.FormChanged();
}

void TVWKFormList::HideActive()
{
    TForm* f = ActiveForm();
    if (!f)
        return;
    f->SetAlign(platform::alNone);
    f->Hide();
    site_.FormHidden(f);
    if (site_.SaveResources())
        f->DestroyHandle();
    active_ = -1;
}

TForm* TVWKFormList::FindNext(const TForm* Form, bool Forward) const
{
    int i = IndexOf(Form);
    // Example with 3 forms and an unlisted Form: forward starts at -1 and gives Forms(0), backward
    // starts at 3 and gives Forms(2).
    if (i < 0)
        i = Forward ? -1 : Count();
    return Forms(Forward ? i + 1 : i - 1);
}

int TVWKFormList::IndexOfComponent(const platform::TComponent* Component) const
{
    // Each entry is upcast to a component and compared by address.
    for (int i = 0; i < Count(); ++i)
        if (static_cast<const platform::TComponent*>(forms_[static_cast<std::size_t>(i)]) == Component)
            return i;
    return -1;
}

} // namespace widgets
