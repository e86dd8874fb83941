/*
 * Ties a tab control to a TVWKFormList and keeps one tab per listed form at the same index. The
 * list holds the forms and the one shown; this class answers its site calls with OnChanging, the
 * tab index, client alignment and focus. Adding and removing change list and tabs together, a tab
 * click arrives through Change, Ctrl+Tab through Dispatch, and a form freed elsewhere through
 * Notification.
 */
#include "widgets/vwk/controls/VWKFormTabControl.h"

#include "platform/controls/ControlProperties.h"
#include "platform/win/VirtualKeys.h"

namespace widgets {

using namespace platform;

TVWKFormTabControl::TVWKFormTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

TVWKFormTabControl::~TVWKFormTabControl()
{
    BeforeDestruction();
}

bool TVWKFormTabControl::FormChanging(TForm* NewForm)
{
    // False by default, so with no handler, or one that leaves it alone, the change goes ahead.
    bool cancel = false;
    OnChanging(this, NewForm, cancel);
    return cancel;
}

void TVWKFormTabControl::PlaceForm(TForm* Form)
{
    Form->SetAlign(alClient);
}

void TVWKFormTabControl::FormShown(TForm* Form)
{
    // Focus goes to the form's active control when it can take it, else to the form itself, and
    // only while the control shows and is not loading.
    if (!Showing() || IsLoading())
        return;
    TWinControl* target = Form->ActiveControl();
    if (!target || !target->CanFocus())
        target = Form;
    if (target->CanFocus())
        target->SetFocus();
}

int TVWKFormTabControl::AddFormExt(TForm* Form, bool Activate)
{
    // Add refuses null and duplicates before the form is touched, so such a call changes nothing.
    const int i = forms_.Add(Form);
    if (i < 0)
        return -1;
    // Lets Notification hear of the form being freed elsewhere, so its entry and tab go too.
    Form->FreeNotification(this);
    // With UseResForms the form stays without parent here; Activate parents it when it first
    // shows.
    if (!useResForms_)
        Form->SetParent(this);
    Form->Hide();
    // The list appended the form as well, so the tab and the entry share index i.
    Tabs()->Add(Form->Caption());
    Form->SetBorderStyle(bsNone);
    Form->SetBorderIcons({});
    if (useResForms_)
        Form->SetBoundsRect(DisplayRect());
    else
        Form->SetPosition(poDefault);
    // A form not shown now loses its window at once when resources are saved; it gets one again
    // when shown.
    if (Activate)
        SetActiveFormIndex(i);
    else if (saveResources_)
        Form->DestroyHandle();
    return i;
}

int TVWKFormTabControl::AddFormClass(TClass FormClass, bool Activate)
{
    return AddFormClassExt(FormClass, Activate, AnsiString());
}

int TVWKFormTabControl::AddFormClassExt(TClass FormClass, bool Activate, const AnsiString& Caption)
{
    // The new form is owned by this control; -1 when the class makes no form.
    auto* form = dynamic_cast<TForm*>(NewFormInstance(FormClass, this));
    if (!form)
        return -1;
    if (!Caption.empty())
        form->SetCaption(Caption);
    return AddFormExt(form, Activate);
}

void TVWKFormTabControl::RemoveForm(TForm* Form, bool Free)
{
    const int i = forms_.IndexOf(Form);
    if (i < 0)
        return;
    Form->RemoveFreeNotification(this);
    RemoveAt(i);
    if (Free)
        delete Form;
}

void TVWKFormTabControl::RemoveAt(int Index)
{
    // Example: A,B,C showing C; removing C leaves A,B and shows min(2,1)=1, B. With no forms left,
    // none shows.
    const bool wasShown = Index == forms_.ActiveIndex();
    if (wasShown)
        forms_.HideActive();
    forms_.Erase(Index);
    Tabs()->Delete(Index);
    if (wasShown) {
        if (GetCount() > 0)
            SetActiveFormIndex(std::min(Index, GetCount() - 1));
    } else {
        // The form shown stays, at its place in the smaller list.
        SetTabIndex(forms_.ActiveIndex());
    }
}

void TVWKFormTabControl::MoveForm(TForm* Form, int NewIndex)
{
    forms_.MoveForm(Form, NewIndex);
}

void TVWKFormTabControl::HideForm(TForm* Form)
{
    if (Form && Form == forms_.ActiveForm())
        forms_.HideActive();
}

void TVWKFormTabControl::SetActiveForm(TForm* Form)
{
    forms_.ActivateForm(Form);
}

void TVWKFormTabControl::SetActiveFormIndex(int Index)
{
    forms_.Activate(Index);
}

bool TVWKFormTabControl::SetActiveFormByName(const AnsiString& Caption)
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetForms(i)->Caption() == Caption) {
            SetActiveFormIndex(i);
            return true;
        }
    return false;
}

TForm* TVWKFormTabControl::FindNextForm(TForm* Form, bool Forward) const
{
    return forms_.FindNext(Form, Forward);
}

void TVWKFormTabControl::SelectNextForm(bool Forward)
{
    forms_.SelectNext(Forward);
}

void TVWKFormTabControl::Change()
{
    // Activate does nothing for a refused change or the same index, so the tab goes back to the
    // list's index. Example: form 0 shows, tab 2 is clicked and OnChanging cancels; TabIndex 2
    // differs from 0 and is set back to 0.
    SetActiveFormIndex(TabIndex());
    if (TabIndex() != forms_.ActiveIndex())
        SetTabIndex(forms_.ActiveIndex());
}

void TVWKFormTabControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGKEY:
        // Ctrl+Tab goes forward, Ctrl+Shift+Tab back; Result 1 and the return keep the key from
        // the inherited handling.
        if (Message.WParam == VK_TAB && KeyboardShiftState().Contains(ssCtrl) && Showing()) {
            SelectNextForm(!KeyboardShiftState().Contains(ssShift));
            Message.Result = 1;
            return;
        }
        break;
    case WM_THEMECHANGED:
        // After the tab control's own handling, only the controls of the form shown get the theme
        // change.
        TCustomTabControl::Dispatch(Message);
        if (TForm* f = GetActiveForm())
            for (int i = 0; i < f->ControlCount(); ++i)
                f->Controls(i)->Perform(WM_THEMECHANGED);
        return;
    default: break;
    }
    TCustomTabControl::Dispatch(Message);
}

void TVWKFormTabControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomTabControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    const int i = forms_.IndexOfComponent(AComponent);
    if (i < 0)
        return;
    // While the control is destroyed only the entry goes; no tab is deleted and no other form is
    // shown.
    if (IsDestroying()) {
        forms_.Erase(i);
        return;
    }
    // A form freed by others leaves its tab too.
    RemoveAt(i);
}

void TVWKFormTabControl::DefinePublished(TPublisher<TVWKFormTabControl>& p)
{
    using T = TVWKFormTabControl;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    // Not stored, so the About text never goes into the saved form.
    p.Str(
         "About", [](T* c) { return c->About; }, [](T* c, const AnsiString& v) { c->About = v; })
        .Stored(false);
    PublishInherited(
        p, {"Align", "Anchors", "BiDiMode", "Constraints", "DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    PublishTabProperties(p);
    PublishInherited(p, {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu"});
    p.Bool("SaveResources", &T::SaveResources, &T::SetSaveResources, false);
    PublishInherited(p, {"ShowHint", "Hint", "Cursor", "HelpContext", "Tag", "TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true)
        .Bool("UseResForms", &T::UseResForms, &T::SetUseResForms, false);
    PublishInherited(p, {"Visible"});
    p.Event("OnChange", &TCustomTabControl::OnChange)
        .Event("OnChanging", &T::OnChanging)
        .Event("OnDrawTab", &TCustomTabControl::OnDrawTab)
        .Event("OnGetImageIndex", &TCustomTabControl::OnGetImageIndex);
    PublishInherited(p, {"OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
}

} // namespace widgets
