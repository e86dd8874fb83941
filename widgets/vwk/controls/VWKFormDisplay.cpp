/*
 * Shows forms inside a beveled panel in two ways. The first is a single form set by Execute,
 * ExecuteEnh or FormName: it is parented to the panel, stretched over the beveled rect and freed
 * by UnLoad. The second is a list of forms in forms_, where one active form is placed according to
 * Position. FormChanging, FormShown and FormHidden are the per-form steps: they ask OnChanging,
 * apply colour and window-procedure hooking, and fire the form's activation events. Free
 * notifications and opRemove keep form_, hooked_ and the list from pointing at freed forms, and
 * resizing, alignment and bevel changes re-place whichever form is shown.
 */
#include "widgets/vwk/controls/VWKFormDisplay.h"

#include "platform/controls/ControlProperties.h"
#include "platform/forms/Screen.h"
#include "platform/rtl/Exceptions.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VwkutilsText.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

TVWKFormDisplay::TVWKFormDisplay(TComponent* AOwner) : TVWKCustomBevelPanel(AOwner)
{
    // The bevel's OnChange is detached while the mode is set, so construction sends no change
    // notice, and then it is restored.
    auto notify = Bevel()->OnChange;
    Bevel()->OnChange = nullptr;
    Bevel()->SetMode(bmWindows);
    Bevel()->OnChange = notify;
}

TVWKFormDisplay::~TVWKFormDisplay()
{
    // The hooked form gets its own window procedure back before the panel goes, since the hook
    // lambda captures this.
    Unhook();
    BeforeDestruction();
}

// ---------------------------------------------------------------- one form

void TVWKFormDisplay::Embed(TForm* Form)
{
    // The form is reparented only when needed, so an already embedded form is left as it is.
    if (Form->Parent() != this)
        Form->SetParent(this);
}

void TVWKFormDisplay::Execute(TForm* Form)
{
    if (!Form)
        throw Exception(AnsiString("TVWKFormDisplay: Form not instanced!"));
    // Executing the shown form again does nothing. Any other form first unloads, and so frees, the
    // previous single form.
    if (Form == form_)
        return;
    UnLoad();
    Embed(Form);
    Form->SetBoundsRect(BeveledRect());
    Form->BringToFront();
    form_ = Form;
    formName_ = Form->Name();
    // The free notification lets Notification forget the form if it is freed elsewhere.
    Form->FreeNotification(this);
    Form->Show();
    if (Form->CanFocus())
        Form->SetFocus();
}

TForm* TVWKFormDisplay::ExecuteEnh(TClass FormClass)
{
    // A class that does not make a TForm gives null here, and then nothing is shown.
    auto* form = dynamic_cast<TForm*>(NewFormInstance(FormClass, this));
    if (form)
        Execute(form);
    return form;
}

void TVWKFormDisplay::Hide()
{
    // Unlike UnLoad, the form stays alive: it is hidden, loses its handle when SaveResources is
    // on, and is only forgotten.
    TForm* f = form_;
    if (!f)
        return;
    f->SetAlign(alNone);
    f->Hide();
    if (saveResources_)
        f->DestroyHandle();
    form_ = nullptr;
    formName_.clear();
}

void TVWKFormDisplay::UnLoad()
{
    TForm* f = form_;
    if (!f)
        return;
    // The fields are cleared before the delete, so the free notification sent during it finds
    // form_ already empty.
    form_ = nullptr;
    formName_.clear();
    delete f;
}

void TVWKFormDisplay::SetFormName(const AnsiString& Value)
{
    // While designing or reading, only the name is kept; at run time the name picks a form.
    if (IsDesigning() || ComponentState().Contains(csReading)) {
        formName_ = Value;
        return;
    }
    if (Value.empty()) {
        UnLoad();
        return;
    }
    // The first screen form with that name that is not the panel's owner is executed. With no
    // match, nothing changes.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (TForm* f = Screen->Forms(i); f && f->Name() == Value && f != Owner()) {
            Execute(f);
            return;
        }
}

// ---------------------------------------------------------------- list

bool TVWKFormDisplay::FormChanging(TForm* NewForm)
{
    // cancel starts false, and an OnChanging handler sets it to true to veto the change.
    bool cancel = false;
    OnChanging(this, NewForm, cancel);
    return cancel;
}

void TVWKFormDisplay::PlaceForm(TForm* Form)
{
    // fdpClient fills the panel by alignment. Every other position keeps the form's own size and
    // aligns it inside the beveled rect.
    if (position_ == fdpClient) {
        Form->SetAlign(alClient);
        return;
    }
    Form->SetAlign(alNone);
    Form->SetBoundsRect(
        VWKAlignRect(TVWKAlignment(position_), Rect(0, 0, Form->Width(), Form->Height()), BeveledRect()));
}

void TVWKFormDisplay::FormShown(TForm* Form)
{
    if (assignColor_)
        Form->SetColor(Color());
    if (hookWindowProc_)
        Hook(Form);
    if (Form->CanFocus())
        Form->SetFocus();
    Form->OnActivate(Form);
}

void TVWKFormDisplay::FormHidden(TForm* Form)
{
    Form->OnDeactivate(Form);
    if (Form == hooked_)
        Unhook();
}

int TVWKFormDisplay::AddFormExt(TForm* Form, bool Activate)
{
    // A negative index means the list did not take the form, and nothing else is done to it.
    const int i = forms_.Add(Form);
    if (i < 0)
        return -1;
    Form->FreeNotification(this);
    // With UseResForms the form is not reparented here.
    if (!useResForms_)
        Embed(Form);
    Form->Hide();
    // The form loses its border, border icons and tab stop before it is shown inside the panel.
    Form->SetBorderStyle(bsNone);
    Form->SetBorderIcons({});
    Form->SetPosition(poDefault);
    Form->SetTabStop(false);
    if (Activate)
        SetActiveFormIndex(i);
    else if (saveResources_)
        Form->DestroyHandle();
    return i;
}

int TVWKFormDisplay::AddFormClass(TClass FormClass, bool Activate)
{
    auto* form = dynamic_cast<TForm*>(NewFormInstance(FormClass, this));
    return form ? AddFormExt(form, Activate) : -1;
}

void TVWKFormDisplay::RemoveForm(TForm* Form, bool Free)
{
    const int i = forms_.IndexOf(Form);
    if (i < 0)
        return;
    // The notification is removed first, so deleting the form below does not come back through
    // Notification.
    Form->RemoveFreeNotification(this);
    if (i == forms_.ActiveIndex())
        forms_.HideActive();
    // The list keeps the form shown, at its place in the smaller list.
    forms_.Erase(i);
    if (Free)
        delete Form;
}

void TVWKFormDisplay::MoveForm(TForm* Form, int NewIndex)
{
    forms_.MoveForm(Form, NewIndex);
}

void TVWKFormDisplay::HideForm(TForm* Form)
{
    if (Form && Form == forms_.ActiveForm())
        forms_.HideActive();
}

void TVWKFormDisplay::SetActiveForm(TForm* Form)
{
    forms_.ActivateForm(Form);
}

void TVWKFormDisplay::SetActiveFormIndex(int Index)
{
    forms_.Activate(Index);
}

void TVWKFormDisplay::SelectNextForm(bool Forward)
{
    forms_.SelectNext(Forward);
}

// ---------------------------------------------------------------- hooked window procedure

void TVWKFormDisplay::Hook(TForm* Form)
{
    // Only one form is hooked at a time; any earlier hook is undone first.
    Unhook();
    hooked_ = Form;
    // The saved procedure lets Unhook restore it, and lets HookedWndProc pass every message on.
    savedWndProc_ = Form->WindowProc;
    Form->WindowProc = [this](TMessage& m) { HookedWndProc(m); };
}

void TVWKFormDisplay::Unhook()
{
    if (!hooked_)
        return;
    hooked_->WindowProc = savedWndProc_;
    hooked_ = nullptr;
    savedWndProc_ = nullptr;
}

void TVWKFormDisplay::HookedWndProc(TMessage& Message)
{
    // Both are read into locals first, because an OnMessage handler may unhook or change them.
    TForm* f = hooked_;
    TWndMethod original = savedWndProc_;
    OnMessage(this, Message);
    // A left click in the form focuses it when it does not have focus yet.
    if (Message.Msg == WM_LBUTTONDOWN && f && f->CanFocus() && !f->Focused())
        f->SetFocus();
    if (original)
        original(Message);
}

// ---------------------------------------------------------------- layout and messages

void TVWKFormDisplay::SetPosition(TVWKFormDisplayPosition Value)
{
    if (position_ == Value)
        return;
    position_ = Value;
    if (TForm* f = GetActiveForm())
        PlaceForm(f);
}

void TVWKFormDisplay::PlaceShown()
{
    if (IsDesigning())
        return;
    // The list's active form comes first; otherwise the single form is stretched over the beveled
    // rect.
    if (TForm* f = GetActiveForm())
        PlaceForm(f);
    else if (form_)
        form_->SetBoundsRect(BeveledRect());
}

void TVWKFormDisplay::AlignControls(TControl* AControl, TRect& Rect)
{
    TVWKCustomBevelPanel::AlignControls(AControl, Rect);
    // With fdpClient the alignment already sizes the form. Other positions re-place it and tell
    // the children that the background changed.
    if (IsDesigning() || !GetActiveForm() || position_ == fdpClient)
        return;
    PlaceForm(GetActiveForm());
    NotifyControls(CM_VWKBACKCHANGED);
}

void TVWKFormDisplay::Resize()
{
    TVWKCustomBevelPanel::Resize();
    PlaceShown();
}

void TVWKFormDisplay::GetChange(TObject* Sender)
{
    TVWKCustomBevelPanel::GetChange(Sender);
    if (!IsLoading())
        PlaceShown();
}

void TVWKFormDisplay::DoThemeChanged()
{
    TVWKCustomBevelPanel::DoThemeChanged();
    if (TForm* f = GetActiveForm())
        for (TControl* c : f->GraphicControls())
            c->Perform(WM_THEMECHANGED);
}

void TVWKFormDisplay::Dispatch(TMessage& Message)
{
    TVWKCustomBevelPanel::Dispatch(Message);
    // When the panel takes focus with TabStop on, the focus passes on to the active form if that
    // form has an active control.
    if (Message.Msg == WM_SETFOCUS && TabStop())
        if (TForm* f = GetActiveForm(); f && f->ActiveControl() && f->CanFocus())
            f->SetFocus();
}

void TVWKFormDisplay::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKCustomBevelPanel::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // Every reference to the freed component is dropped: the hook, the single form and its list
    // entry. The hook is only cleared, not restored, because the form is going.
    if (AComponent == hooked_)
        hooked_ = nullptr;
    if (form_ && static_cast<TComponent*>(form_) == AComponent) {
        form_ = nullptr;
        formName_.clear();
    }
    if (const int i = forms_.IndexOfComponent(AComponent); i >= 0)
        forms_.Erase(i);
}

void TVWKFormDisplay::DefinePublished(TPublisher<TVWKFormDisplay>& p)
{
    using T = TVWKFormDisplay;
    // The position names are registered only once, in the enum's order.
    static const bool named = [] {
        DefineEnum<TVWKFormDisplayPosition>("TVWKFormDisplayPosition",
                                            {"fdpTopLeft", "fdpTopCenter", "fdpTopRight", "fdpCenterLeft", "fdpCenter",
                                             "fdpCenterRight", "fdpBottomLeft", "fdpBottomCenter", "fdpBottomRight",
                                             "fdpClient"});
        return true;
    }();
    (void)named;
    // Inherited panel properties are published between the class's own ones, so the published
    // order is this sequence.
    PublishBevelPanel(p, {"Left", "Top", "Width", "Height", "About", "Align", "Anchors"});
    p.Bool("AssignColor", &T::AssignColor, &T::SetAssignColor, false);
    PublishBevelPanel(p, {"BackFX", "Bevel", "Color", "Constraints", "CtlXP", "DragCursor", "DragKind", "DragMode",
                          "Enabled", "Font"});
    p.Str("FormName", &T::FormName, &T::SetFormName)
        .Bool("HookWindowProc", &T::HookWindowProc, &T::SetHookWindowProc, false);
    PublishBevelPanel(
        p, {"ImageIndex", "ImageList", "ListIndex", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"});
    p.Enum("Position", &T::Position, &T::SetPosition, fdpClient)
        .Bool("SaveResources", &T::SaveResources, &T::SetSaveResources, false);
    PublishBevelPanel(p, {"ShowHint", "TabOrder", "TabStop", "Transparent"});
    p.Bool("UseResForms", &T::UseResForms, &T::SetUseResForms, false);
    PublishBevelPanel(p, {"Visible"});
    p.Event("OnChange", &T::OnChange).Event("OnChanging", &T::OnChanging).Event("OnMessage", &T::OnMessage);
    PublishBevelPanel(p, {"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnMouseEnter", "OnMouseExit",
                          "OnMouseMove", "OnMouseUp", "OnResize"});
}

} // namespace widgets
