#pragma once
// The forms a control shows inside itself one at a time (the form tab
// control, the list of the form display): the list, the one shown, and
// the showing and hiding of a form as a child window of the control. What
// differs between the controls (the tab to select, where the form goes,
// what follows once it shows) the control answers through the site.

#include "platform/forms/Form.h"

#include <vector>

namespace widgets {

using TVWKFormDisplayChangeEvent = platform::TEvent<platform::TObject*, platform::TForm*, bool&>;

class IVWKFormListSite {
public:
    // The control the forms live in.
    virtual platform::TWinControl* FormParent() = 0;
    virtual bool UseResForms() const = 0;
    virtual bool SaveResources() const = 0;
    // OnChanging: true when the change is refused.
    virtual bool FormChanging(platform::TForm* NewForm) = 0;
    // The form at Index becomes the one shown (before it shows).
    virtual void FormSelected(int Index) {}
    // Gives the form its alignment and place in the control.
    virtual void PlaceForm(platform::TForm* Form) = 0;
    // An entry moved (the tab control moves its tab).
    virtual void FormMoved(int From, int To) {}
    // The form shows now: what follows (focus, colour, events).
    virtual void FormShown(platform::TForm* Form) {}
    // The form was hidden.
    virtual void FormHidden(platform::TForm* Form) {}
    // OnChange.
    virtual void FormChanged() = 0;

protected:
    ~IVWKFormListSite() = default;
};

class TVWKFormList {
public:
    explicit TVWKFormList(IVWKFormListSite& Site) : site_(Site) {}

    int Count() const { return static_cast<int>(forms_.size()); }
    // Null beyond the list.
    platform::TForm* Forms(int Index) const;
    int IndexOf(const platform::TForm* Form) const;
    int ActiveIndex() const { return active_; }
    platform::TForm* ActiveForm() const { return Forms(active_); }

    // Appends the form (-1 for none or one already listed).
    int Add(platform::TForm* Form);
    // Removes the entry; the active index follows the form it named, -1
    // when that was the one removed.
    void Erase(int Index);
    // Moves a form's entry: the form shown is hidden, and the form now at
    // its place shows (a change that OnChanging may refuse).
    void MoveForm(platform::TForm* Form, int NewIndex);

    // Shows the form at Index: OnChanging may refuse; the form shown
    // before is hidden; the form becomes a child window of the control,
    // placed, brought to the front and shown; then OnChange. Nothing for
    // the form already shown or an index outside the list.
    void Activate(int Index);
    // Hides the form shown (alignment none, hidden, its window released
    // when resources are saved); none is shown then.
    void HideActive();
    // The next (or previous) form after Form (from the start, or the end,
    // for none); null past either end (no wrapping).
    platform::TForm* FindNext(const platform::TForm* Form, bool Forward) const;
    // Shows the next (or previous) form; nothing past either end.
    void SelectNext(bool Forward);
    void ActivateForm(const platform::TForm* Form) { Activate(IndexOf(Form)); }
    // The place of a component in the list (-1: none), for the free
    // notification of a form that goes away by itself.
    int IndexOfComponent(const platform::TComponent* Component) const;

private:
    IVWKFormListSite& site_;
    std::vector<platform::TForm*> forms_;
    int active_ = -1;
};

} // namespace widgets
