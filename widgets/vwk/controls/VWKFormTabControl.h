#pragma once
// The form tab control: a tab control whose tabs each show a whole form
// inside it. Forms are added (or made from their class, owned by the
// control), each gets a tab with its caption, loses its border and shows,
// when chosen, as a child window filling the display area. OnChanging
// (with the form to come) may refuse a change; OnChange follows one.
// Ctrl+Tab and Ctrl+Shift+Tab go to the next and previous form, without
// wrapping around.

#include "platform/controls/TabControl.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/controls/VWKFormList.h"

namespace widgets {

class TVWKFormTabControl : public platform::TCustomTabControl, private IVWKFormListSite {
    V_CLASS(TVWKFormTabControl, platform::TCustomTabControl)
public:
    explicit TVWKFormTabControl(TComponent* AOwner);
    ~TVWKFormTabControl() override;
    static void DefinePublished(platform::TPublisher<TVWKFormTabControl>& p);

    TVWKAboutVar About;
    // Added forms stay without parent until shown, and are sized to the
    // display area at once.
    bool UseResForms() const override { return useResForms_; }
    void SetUseResForms(bool Value) { useResForms_ = Value; }
    // A hidden form's window is released.
    bool SaveResources() const override { return saveResources_; }
    void SetSaveResources(bool Value) { saveResources_ = Value; }

    // Adds a form and its tab; shows it when Activate. The new index, -1
    // for none or a form already there.
    int AddFormExt(platform::TForm* Form, bool Activate);
    // Makes a form of the class, owned by the control, and adds it.
    int AddFormClass(platform::TClass FormClass, bool Activate);
    // The same, with the caption (when not empty) of its tab.
    int AddFormClassExt(platform::TClass FormClass, bool Activate, const AnsiString& Caption);
    // Removes the form and its tab; when it was shown, the form now at its
    // place (or the last one) shows. Frees it when Free.
    void RemoveForm(platform::TForm* Form, bool Free);
    // Moves the form and its tab; the form now at the place of the one
    // shown before shows.
    void MoveForm(platform::TForm* Form, int NewIndex);
    // Hides the form when it is the one shown.
    void HideForm(platform::TForm* Form);
    void SetActiveForm(platform::TForm* Form);
    // Indexes outside the list are ignored.
    void SetActiveFormIndex(int Index);
    // The first form whose caption is exactly Caption; false for none.
    bool SetActiveFormByName(const AnsiString& Caption);
    platform::TForm* FindNextForm(platform::TForm* Form, bool Forward) const;
    void SelectNextForm(bool Forward);
    platform::TForm* GetActiveForm() const { return forms_.ActiveForm(); }
    platform::TForm* GetForms(int Index) const { return forms_.Forms(Index); }
    int GetFormIndex() const { return forms_.ActiveIndex(); }
    int GetCount() const { return forms_.Count(); }

    void Dispatch(platform::TMessage& Message) override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

    // Shadows the tab control's own: this one names the form to come.
    TVWKFormDisplayChangeEvent OnChanging;

protected:
    bool CanChange() override { return true; }
    // The user chose a tab: its form shows, or the tab goes back when the
    // change was refused.
    void Change() override;

private:
    void RemoveAt(int Index);
    // IVWKFormListSite.
    platform::TWinControl* FormParent() override { return this; }
    bool FormChanging(platform::TForm* NewForm) override;
    void FormSelected(int Index) override { SetTabIndex(Index); }
    void FormMoved(int From, int To) override { Tabs()->Move(From, To); }
    void PlaceForm(platform::TForm* Form) override;
    void FormShown(platform::TForm* Form) override;
    void FormChanged() override { OnChange(this); }

    TVWKFormList forms_{*this};
    bool useResForms_ = false;
    bool saveResources_ = false;
};

} // namespace widgets
