/*
 * Implements TForm, a form that is either a top-level Qt window (a THostWindow made when it first
 * shows), an MDI child inside its frame's TMDIClient, or a child window hosted in a control.
 * Creation has two steps: the constructor marks fsCreating and registers with Screen, then
 * AfterConstruction runs OnCreate and shows the form; BeforeDestruction runs OnDestroy at most
 * once. Visibility goes through VisibleChanging and VisibleChanged to ShowTopLevel, HideTopLevel
 * or the MDI client, and border style, icons and form style are mirrored into Qt window flags by
 * UpdateHostFlags. Closing runs CloseQuery, then OnClose, then hides, minimises, releases or ends
 * the program; ShowModal loops on Application->HandleMessage until a result is set.
 */
#include "platform/forms/Form.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/ControlTexts.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/FormWindow.h"
#include "platform/forms/MdiClient.h"
#include "platform/forms/Screen.h"
#include "platform/host/HostWindow.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Window.h"

#include <QCoreApplication>

namespace platform {

TForm::TForm(TComponent* AOwner) : TCustomControl(AOwner)
{
    // The MDI child's active control is not linked: the form hears of every
    // removal around it, as its siblings are few.
    SetHearsAll(true);
    // Stays set until AfterConstruction clears it.
    formState_ << fsCreating;
    SetControlStyle(ControlStyle() +
                    TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    // created_ is still false here, so VisibleChanging and VisibleChanged ignore this change.
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetParentFont(false);
    // Removed again in the destructor.
    Screen->AddForm(this);
}

TForm::~TForm()
{
    // Also called here so OnDestroy runs even when nothing called it earlier; destroyDone_ keeps
    // it from running twice.
    BeforeDestruction();
    if (Screen)
        Screen->RemoveForm(this);
    if (Application && Application->MainForm() == this)
        Application->SetMainForm(nullptr);
    if (TMDIClient* client = dynamic_cast<TMDIClient*>(Parent()))
        client->ChildGone(this);
    hostEvents_.reset();
    // After the Qt application has gone its windows cannot be touched.
    if (host_ && QCoreApplication::instance()) {
        host_->DetachRoot();
        delete host_.data();
    }
}

void TForm::BeforeDestruction()
{
    if (!destroyDone_) {
        destroyDone_ = true;
        // OnDestroy fires only for a form whose OnCreate has run.
        if (created_)
            DoDestroy();
    }
    TCustomControl::BeforeDestruction();
}

void TForm::AfterConstruction()
{
    // A second call does nothing, so OnCreate never runs twice for one form.
    if (created_)
        return;
    formState_ >> fsCreating;
    created_ = true;
    DoCreate();
    // An MDI child is placed and activated by its client; any other form that already recorded
    // fsVisible in formState_ is shown now that OnCreate has run.
    if (formStyle_ == fsMDIChild)
        MDIChildCreated();
    else if (formState_.Contains(fsVisible))
        Show();
}

TComponent* NewFormInstance(TClass FormClass, TComponent* Owner)
{
    TComponent* c = CreateWithDescription(FormClass, Owner);
    if (auto* f = dynamic_cast<TForm*>(c)) {
        // If AfterConstruction throws, the unique_ptr deletes the form before the exception
        // leaves; on success the pointer is released and returned.
        std::unique_ptr<TForm> made(f);
        f->AfterConstruction();
        made.release();
    }
    return c;
}

// ---------------------------------------------------------------- events

void TForm::DoCreate()
{
    // A failing OnCreate is shown; the form is made all the same.
    Guarded([this] { OnCreate(this); });
}

void TForm::DoDestroy()
{
    Guarded([this] { OnDestroy(this); });
}

void TForm::DoShow()
{
    OnShow(this);
}

void TForm::DoHide()
{
    OnHide(this);
}

void TForm::DoClose(TCloseAction& Action)
{
    OnClose(this, Action);
}

void TForm::Activate()
{
    OnActivate(this);
}

void TForm::Deactivate()
{
    OnDeactivate(this);
}

void TForm::Paint()
{
    OnPaint(this);
}

void TForm::SetActive(bool Value)
{
    if (active_ == Value)
        return;
    // The flag changes even for a form being destroyed, only its events are skipped.
    active_ = Value;
    // A form that is going raises no more events.
    if (IsDestroying())
        return;
    if (formStyle_ == fsMDIChild && HandleAllocated())
        InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
    if (Value) {
        // The window that loses the focus hears it first, as on the
        // Windows desktop, whatever order Qt tells it in.
        if (!Parent())
            if (TForm* prev = Screen->ActiveForm(); prev && prev != this && prev->active_ && !prev->Parent())
                prev->SetActive(false);
        Screen->FormActivated(this);
        Activate();
    } else {
        Deactivate();
    }
}

// ---------------------------------------------------------------- showing

void TForm::Show()
{
    // Becoming visible runs VisibleChanged, which makes and shows the host; the raise below also
    // brings forward a form that was already visible.
    SetVisible(true);
    if (formStyle_ == fsMDIChild) {
        if (auto* client = dynamic_cast<TMDIClient*>(Parent()))
            client->ActivateChild(this, true);
    } else if (host_) {
        host_->raise();
        host_->activateWindow();
    }
}

void TForm::VisibleChanging()
{
    // Runs before the visible flag flips, so Visible() still holds the old value: true here means
    // the form is about to hide.
    if (!created_ || IsDestroying())
        return;
    if (Visible()) {
        if (formStyle_ == fsMDIChild)
            throw EInvalidOperation(formtext::SMDIChildNotVisible);
        DoHide();
    } else {
        DoShow();
    }
}

void TForm::VisibleChanged()
{
    if (!created_ || IsDestroying())
        return;
    if (formStyle_ == fsMDIChild) {
        // An MDI child's window is made and its window state applied, rather than getting a host.
        HandleNeeded();
        ApplyMDIChildState();
        return;
    }
    // A non-MDI form with a parent is a plain child window, with no Qt window of its own.
    if (Parent())
        return;
    if (Visible())
        ShowTopLevel();
    else
        HideTopLevel();
}

void TForm::EnsureHost()
{
    if (host_)
        return;
    // Once a host exists, the forms must be freed before Qt's application object goes.
    Application->WatchQtApplication();
    host_ = new THostWindow(this);
    hostEvents_ = std::make_unique<TFormWindowEvents>(this, host_.data());
    UpdateHostFlags();
    UpdateHostTitle();
}

THostWindow* TForm::Host() const
{
    return host_.data();
}

void TForm::ShowTopLevel()
{
    EnsureHost();
    PlaceOnFirstShow();
    UpdateHostTitle();
    ApplyHostGeometry();
    ApplyTopLevelState();
    host_->raise();
    host_->activateWindow();
}

void TForm::HideTopLevel()
{
    if (!host_)
        return;
    host_->hide();
    if (active_)
        SetActive(false);
}

void TForm::UpdateHostTitle()
{
    if (!host_)
        return;
    AnsiString title = Caption();
    // Example: a frame captioned "Main" with the maximised child "Doc" is titled "Main - [Doc]".
    if (const TForm* child = MaximizedMDIChild())
        title += " - [" + child->Caption() + "]";
    host_->setWindowTitle(QString::fromStdString(AnsiToUtf8(title)));
}

void TForm::UpdateHostFlags()
{
    if (!host_)
        return;
    // Dialog and tool-window borders replace Qt::Window with their own window type; the other
    // styles add hints to it.
    Qt::WindowFlags f = Qt::Window;
    switch (borderStyle_) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    default: f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    }
    if (borderStyle_ != bsNone) {
        if (borderIcons_.Contains(biSystemMenu))
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // Dialog and tool-window borders never get minimise or maximise buttons.
        if (borderStyle_ != bsDialog && borderStyle_ != bsToolWindow && borderStyle_ != bsSizeToolWin) {
            if (borderIcons_.Contains(biMinimize))
                f |= Qt::WindowMinimizeButtonHint;
            if (borderIcons_.Contains(biMaximize))
                f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (formStyle_ == fsStayOnTop)
        f |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = host_->isVisible();
    // Qt hides a visible widget when its flags change, so the geometry is put back and the window
    // shown again.
    host_->setWindowFlags(f);
    ApplyHostGeometry();
    if (wasVisible)
        host_->show();
}

void TForm::ApplyHostGeometry()
{
    if (!host_ || Parent())
        return;
    // Sizes below one pixel are clamped to 1 for Qt.
    const int w = std::max(Width(), 1), h = std::max(Height(), 1);
    // A window with a fixed border keeps the size the program gives it.
    if (borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow) {
        host_->setFixedSize(w, h);
    } else {
        // The other styles clear any fixed size set before, so a form can become sizeable again.
        host_->setMinimumSize(0, 0);
        host_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const QRect want(Left(), Top(), w, h);
    // Skipped when unchanged, so Qt is not told the same geometry again.
    if (host_->geometry() != want)
        host_->setGeometry(want);
}

void TForm::PlaceOnFirstShow()
{
    // Only the first show places the form; later shows keep where it was moved.
    if (placed_)
        return;
    placed_ = true;
    const TForm* around = nullptr;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        // Example: a 1920 by 1080 screen and a 320 by 240 form give left 800 and top 420.
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        return;
    case poMainFormCenter: around = Application->MainForm(); break;
    case poOwnerFormCenter: around = dynamic_cast<const TForm*>(Owner()); break;
    default: return;
    }
    // No main form, an owner that is not a form, or the form itself as reference all fall back to
    // the screen's centre.
    if (!around || around == this) {
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        return;
    }
    // Example: a reference at 100,100 sized 800 by 600 and a 320 by 240 form give left 100 + 240 =
    // 340 and top 100 + 180 = 280.
    SetBounds(around->Left() + (around->Width() - Width()) / 2, around->Top() + (around->Height() - Height()) / 2,
              Width(), Height());
}

void TForm::ApplyTopLevelState()
{
    if (!host_)
        return;
    switch (windowState_) {
    case wsMaximized:
        // Without a window manager nothing would maximise the window: take
        // the screen's free area first.
        host_->setGeometry(Screen->WorkAreaRect());
        host_->showMaximized();
        break;
    case wsMinimized: host_->showMinimized(); break;
    case wsNormal: host_->showNormal(); break;
    }
}

void TForm::HostWindowStateChanged(TWindowState State)
{
    // Only recorded; the host has already changed state, so nothing is applied back.
    windowState_ = State;
}

// ---------------------------------------------------------------- closing

bool TForm::CloseQuery()
{
    // A frame closes only if each MDI child agrees; the first child that refuses ends the query
    // before the frame's own OnCloseQuery runs.
    if (formStyle_ == fsMDIForm) {
        for (int i = 0; i < MDIChildCount(); ++i)
            if (!MDIChildren(i)->CloseQuery())
                return false;
    }
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close()
{
    // A modal form does not close here: mrCancel makes ShowModal's loop run CloseModal.
    if (formState_.Contains(fsModal)) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    // An MDI child minimises by default when it has a minimise button, and otherwise stays;
    // OnClose may change either choice.
    if (formStyle_ == fsMDIChild)
        action = borderIcons_.Contains(biMinimize) ? caMinimize : caNone;
    DoClose(action);
    if (action == caNone)
        return;
    // Closing the main form ends Run, whatever action OnClose chose other than caNone.
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    default: break;
    }
}

void TForm::Release()
{
    // The form is deleted later, when CM_RELEASE reaches Dispatch, so the handler running now can
    // finish; releasing_ keeps a second call from posting a second delete.
    if (releasing_)
        return;
    releasing_ = true;
    PostMessage(Handle(), CM_RELEASE);
}

int TForm::ShowModal()
{
    // Refused for a form already visible, disabled, already modal, an MDI child or a hosted form.
    if (Visible() || !Enabled() || formState_.Contains(fsModal) || formStyle_ == fsMDIChild || Hosted())
        throw EInvalidOperation(formtext::SCannotShowModal);
    ReleaseCapture();
    TForm* before = Screen->ActiveForm();
    formState_ << fsModal;
    modalResult_ = mrNone;
    EnsureHost();
    host_->setWindowModality(Qt::ApplicationModal);
    struct Restore {
        TForm* f;
        TForm* before;
        // Runs on a normal return and when the loop throws: clears fsModal, hides the form, drops
        // its modality and gives activation back to the form that was active before, if it is
        // still known to Screen, has a host and is visible.
        ~Restore()
        {
            f->formState_ >> fsModal;
            Guarded([this] {
                f->Hide();
                if (f->host_)
                    f->host_->setWindowModality(Qt::NonModal);
                if (before && before != f && Screen->IndexOf(before) >= 0 && before->Host() && before->Visible()) {
                    before->Host()->activateWindow();
                    Screen->FormActivated(before);
                }
            });
        }
    } restore{this, before};
    Show();
    // Each pass handles one wait. Terminate ends the loop with mrCancel without asking the form; a
    // result set by a button or by Close goes through CloseModal, which can put mrNone back and
    // keep the form open.
    do {
        Application->HandleMessage();
        if (Application->Terminated())
            modalResult_ = mrCancel;
        else if (modalResult_ != mrNone)
            CloseModal();
    } while (modalResult_ == mrNone);
    return modalResult_;
}

void TForm::CloseModal()
{
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    switch (action) {
    // CloseQuery refused or OnClose chose caNone: the result is cleared so the loop goes on.
    case caNone: modalResult_ = mrNone; break;
    case caFree: Release(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- properties

void TForm::SetFormStyle(TFormStyle Value)
{
    if (formStyle_ == Value)
        return;
    const TFormStyle old = formStyle_;
    formStyle_ = Value;
    // The frame's client exists exactly while the style is fsMDIForm.
    if (Value == fsMDIForm && !mdiClient_) {
        mdiClient_ = new TMDIClient(this);
    } else if (old == fsMDIForm && mdiClient_) {
        delete mdiClient_;
        mdiClient_ = nullptr;
    }
    if (Value == fsMDIChild) {
        // Becoming an MDI child needs a frame; without one the style goes back and the call
        // raises.
        TForm* frame = MDIFrame();
        if (!frame) {
            formStyle_ = old;
            throw EInvalidOperation(formtext::SNoMDIForm);
        }
        SetParent(frame->mdiClient_);
    } else if (old == fsMDIChild) {
        SetParent(nullptr);
    }
    // An existing window is made again so it picks up the new style.
    if (HandleAllocated())
        RecreateWnd();
    UpdateHostFlags();
}

TForm* TForm::MDIFrame() const
{
    // The owner is preferred as frame when it is an MDI form; the main form is the fallback.
    if (auto* f = dynamic_cast<TForm*>(Owner()); f && f->formStyle_ == fsMDIForm)
        return f;
    if (TForm* m = Application->MainForm(); m && m->formStyle_ == fsMDIForm)
        return m;
    return nullptr;
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (borderStyle_ == Value)
        return;
    borderStyle_ = Value;
    // Only a form with a parent has its window made again; a top-level form's frame comes from the
    // Qt flags below.
    if (HandleAllocated() && Parent())
        RecreateWnd();
    UpdateHostFlags();
    NotifyMDIFrame();
}

void TForm::SetBorderIcons(TBorderIcons Value)
{
    if (borderIcons_ == Value)
        return;
    borderIcons_ = Value;
    if (HandleAllocated() && Parent())
        InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
    UpdateHostFlags();
    NotifyMDIFrame();
}

void TForm::SetWindowState(TWindowState Value)
{
    if (windowState_ == Value)
        return;
    // Outside a created MDI child the state is only recorded, and applied at once to a visible
    // top-level host.
    if (formStyle_ != fsMDIChild || IsLoading() || !created_) {
        windowState_ = Value;
        if (created_ && !Parent() && host_ && Visible())
            ApplyTopLevelState();
        return;
    }
    // The bounds are saved when leaving the normal state, for the child to return to.
    if (windowState_ == wsNormal) {
        normalBounds_ = BoundsRect();
        haveNormalBounds_ = true;
    }
    windowState_ = Value;
    auto* client = dynamic_cast<TMDIClient*>(Parent());
    // The client is told before the state is applied, so only one child stays maximised; a
    // minimised active child passes activation to the next.
    if (client && Value == wsMaximized)
        client->OneMaximized(this);
    ApplyMDIChildState();
    if (client && Value == wsMaximized)
        client->ActivateChild(this, true);
    else if (client && Value == wsMinimized && client->ActiveChild() == this)
        client->ActivateNext(this);
    NotifyMDIFrame();
}

void TForm::SetMenu(TComponent* Value)
{
    if (menu_ == Value)
        return;
    // The old menu is detached only if it is still attached to this form.
    if (auto* old = dynamic_cast<TMenu*>(menu_); old && old->WindowHandle() == this)
        old->SetWindowHandle(nullptr);
    if (menu_)
        menu_->RemoveFreeNotification(this);
    menu_ = Value;
    // Only a TMainMenu becomes the form's bar; any other component is only kept and watched for
    // freeing.
    if (auto* m = dynamic_cast<TMainMenu*>(menu_))
        m->SetWindowHandle(this);
    if (menu_)
        menu_->FreeNotification(this);
    MenuBarChanged();
}

void TForm::SetClientWidth(int Value)
{
    // Example: margins of 4 on the left and right and a client width of 300 give a width of 308.
    const TRect m = NonClientMargins();
    SetWidth(Value + m.Left + m.Right);
}

void TForm::SetClientHeight(int Value)
{
    const TRect m = NonClientMargins();
    SetHeight(Value + m.Top + m.Bottom);
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ApplyHostGeometry();
}

void TForm::SetParent(TWinControl* AParent)
{
    if (AParent == Parent())
        return;
    // A top-level form that goes into a control leaves the desktop: its Qt
    // window goes, and its window is made again as a child window.
    if (AParent && !Parent()) {
        // Deactivated before its host goes, so no form keeps an activation the desktop no longer
        // holds.
        if (active_)
            SetActive(false);
        hostEvents_.reset();
        if (host_ && QCoreApplication::instance()) {
            host_->DetachRoot();
            delete host_.data();
        }
        if (HandleAllocated())
            DestroyHandle();
    }
    TCustomControl::SetParent(AParent);
    MenuBarChanged();
    // A created, visible, non-MDI form that goes back to the desktop gets a new host and shows
    // again.
    if (!AParent && created_ && formStyle_ != fsMDIChild && Visible() && !IsDestroying())
        ShowTopLevel();
}

void TForm::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    if (Hosted()) {
        // A child window of its control, whatever its border style says.
        Params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (Params.Style & (WS_DISABLED | WS_VISIBLE));
        Params.ExStyle = 0;
        return;
    }
    if (formStyle_ != fsMDIChild) {
        // A top-level window: the desktop draws its frame.
        Params.Style &= ~WS_CHILD;
        return;
    }
    // An MDI child has its caption and frame chosen from these styles, since no desktop frames it.
    switch (borderStyle_) {
    case bsNone: break;
    case bsSingle:
    case bsToolWindow: Params.Style |= WS_CAPTION; break;
    case bsDialog:
        Params.Style |= WS_CAPTION;
        Params.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    default: Params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    }
    if (borderStyle_ != bsNone)
        Params.ExStyle |= WS_EX_WINDOWEDGE;
}

// ---------------------------------------------------------------- focus

TWinControl* TForm::ActiveControl() const
{
    // MDI children and hosted forms keep their own record, because the top-level window's active
    // control belongs to the frame or the outer form.
    if (formStyle_ == fsMDIChild || Hosted())
        return childActiveControl_;
    return TCustomControl::ActiveControl();
}

void TForm::SetActiveControl(TWinControl* Control)
{
    if (formStyle_ != fsMDIChild && !Hosted()) {
        TCustomControl::SetActiveControl(Control);
        return;
    }
    // While loading, a control that cannot take the focus yet may still be named.
    if (Control && (!ContainsControl(Control) || Control == this || (!IsLoading() && !Control->CanFocus())))
        throw EInvalidOperation(controltext::SCannotFocus);
    childActiveControl_ = Control;
    if (Hosted())
        return;
    auto* client = dynamic_cast<TMDIClient*>(Parent());
    // Passed on to the frame only by its active child, once loaded, and only for a non-null
    // control, since the focus really lives in the frame's window.
    if (IsLoading() || !client || client->ActiveChild() != this || !Control)
        return;
    if (TForm* frame = client->Frame())
        frame->SetActiveControl(Control);
}

bool TForm::SetFocusedControl(TWinControl* Control)
{
    if (!TCustomControl::SetFocusedControl(Control))
        return false;
    if (mdiClient_ && Control) {
        // Focus inside a child makes it the active child.
        for (TControl* c = Control; c && c->Parent(); c = c->Parent()) {
            if (c->Parent() == mdiClient_) {
                auto* child = static_cast<TForm*>(c);
                if (Control != child)
                    child->childActiveControl_ = Control;
                if (mdiClient_->ActiveChild() != child)
                    mdiClient_->ActivateChild(child, false);
                break;
            }
        }
    }
    return true;
}

void TForm::SetFocus()
{
    // Focusing an MDI child means activating it in its client.
    if (formStyle_ == fsMDIChild) {
        if (auto* client = dynamic_cast<TMDIClient*>(Parent()))
            client->ActivateChild(this, true);
        return;
    }
    if (host_ && Visible())
        host_->activateWindow();
    TCustomControl::SetFocus();
}

bool TForm::DialogKeyNavigate(TCMDialogKey& Message)
{
    // Tab moves within the active MDI child.
    if (mdiClient_ && static_cast<WORD>(Message.CharCode) == VK_TAB && GetKeyState(VK_MENU) >= 0 &&
        GetKeyState(VK_CONTROL) >= 0) {
        if (TForm* child = mdiClient_->ActiveChild()) {
            child->SelectNext(child->childActiveControl_, GetKeyState(VK_SHIFT) >= 0, true);
            Message.Result = 1;
            return true;
        }
    }
    return TCustomControl::DialogKeyNavigate(Message);
}

// ---------------------------------------------------------------- messages

void TForm::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // The form deletes itself; nothing may touch its members after this.
    case CM_RELEASE: delete this; return;
    case WM_CLOSE: Close(); return;
    case CM_VISIBLECHANGED:
        TCustomControl::Dispatch(Message);
        VisibleChanged();
        return;
    case CM_TEXTCHANGED:
        TCustomControl::Dispatch(Message);
        UpdateHostTitle();
        if (formStyle_ == fsMDIChild && HandleAllocated())
            InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
        NotifyMDIFrame();
        return;
    case WM_ACTIVATE: {
        TCustomControl::Dispatch(Message);
        // Only top-level forms; the low word of WParam says how the window was activated,
        // WA_INACTIVE meaning it lost activation.
        if (!Parent())
            SetActive(LoWord(static_cast<std::uintptr_t>(Message.WParam)) != WA_INACTIVE);
        return;
    }
    case WM_NCHITTEST:
        if (formStyle_ == fsMDIChild) {
            // An MDI child has no desktop frame, so its own hit test says which part of it lies
            // under the point.
            Message.Result = NonClientHit(ScreenToClient({LParamX(Message.LParam), LParamY(Message.LParam)}));
            return;
        }
        // A point inside the drawn menu bar counts as menu, so the button press below goes to the
        // menu bar.
        if (menuBarShown_ && PtInRect(MenuBarScreenRect(), {LParamX(Message.LParam), LParamY(Message.LParam)})) {
            Message.Result = HTMENU;
            return;
        }
        break;
    case WM_NCLBUTTONDOWN:
        if (Message.WParam == HTMENU && menuBarShown_) {
            MenuBarMouseDown({LParamX(Message.LParam), LParamY(Message.LParam)});
            return;
        }
        if (formStyle_ == fsMDIChild) {
            NCMouseDown(static_cast<int>(Message.WParam), {LParamX(Message.LParam), LParamY(Message.LParam)});
            return;
        }
        break;
    case WM_MOUSEMOVE:
        // While a caption drag is under way, every mouse move moves the form.
        if (dragging_) {
            MoveByCaption(ClientToScreen({LParamX(Message.LParam), LParamY(Message.LParam)}));
            return;
        }
        break;
    case WM_LBUTTONUP:
        if (dragging_) {
            dragging_ = false;
            ReleaseCapture();
            return;
        }
        break;
    case WM_CAPTURECHANGED: dragging_ = false; break;
    case WM_SYSCOMMAND:
        // The low four bits of WParam are masked off before comparing, as the system uses them;
        // LParam carries the character for the menu's keyboard access.
        if ((Message.WParam & 0xFFF0) == SC_KEYMENU && MenuBarKey(static_cast<char>(Message.LParam))) {
            Message.Result = 0;
            return;
        }
        break;
    case CM_MENUCHANGED: MenuBarChanged(); return;
    case CM_FOCUSCHANGED:
        // A hosted form remembers the control inside it that has the focus.
        if (Hosted())
            if (auto* c = dynamic_cast<TWinControl*>(reinterpret_cast<TControl*>(Message.LParam));
                c && c != this && ContainsControl(c))
                childActiveControl_ = c;
        break;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == menu_) {
        menu_ = nullptr;
        MenuBarChanged();
    }
    // The child's remembered control is forgotten when freed, so ActiveControl never returns a
    // freed control.
    if (AComponent == childActiveControl_)
        childActiveControl_ = nullptr;
}

void TForm::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    // The components that are no controls first, then the controls.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (!c->HasParent())
            Proc(c);
    }
    TCustomControl::GetChildren(Proc, Root);
}

// ---------------------------------------------------------------- MDI frame

int TForm::MDIChildCount() const
{
    // A form that is not an MDI frame counts no children.
    return mdiClient_ ? static_cast<int>(mdiClient_->Children().size()) : 0;
}

TForm* TForm::MDIChildren(int Index) const
{
    if (!mdiClient_)
        return nullptr;
    auto kids = mdiClient_->Children();
    // An index out of range gives null rather than raising.
    return Index >= 0 && Index < static_cast<int>(kids.size()) ? kids[static_cast<std::size_t>(Index)] : nullptr;
}

TForm* TForm::ActiveMDIChild() const
{
    return mdiClient_ ? mdiClient_->ActiveChild() : nullptr;
}

TForm* TForm::MaximizedMDIChild() const
{
    TForm* child = ActiveMDIChild();
    // A child being destroyed does not count, so the frame's title stops naming it.
    return child && child->windowState_ == wsMaximized && !child->IsDestroying() ? child : nullptr;
}

void TForm::MaximizedMDIChildChanged()
{
    if (IsDestroying())
        return;
    UpdateHostTitle();
    InvalidateMenuBar();
}

void TForm::NotifyMDIFrame()
{
    if (auto* client = dynamic_cast<TMDIClient*>(Parent()); client && client->Frame())
        client->Frame()->MaximizedMDIChildChanged();
}

TForm* FindParentForm(const TControl* Control)
{
    for (const TControl* c = Control; c; c = c->Parent()) {
        auto* f = dynamic_cast<const TForm*>(c);
        // The nearest form up the chain that is an MDI child or has no parent; a form hosted
        // inside another control is passed over.
        if (f && (f->FormStyle() == fsMDIChild || !f->Parent()))
            return const_cast<TForm*>(f);
    }
    return nullptr;
}

} // namespace platform
