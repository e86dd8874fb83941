#pragma once
// TForm: a window of the program. A form is either a top-level window,
// shown by Qt in a host that keeps its picture (Width and Height are then
// the client size; the desktop draws the frame around it), or an MDI child
// living inside the client area of an MDI frame (FormStyle fsMDIForm), with
// the caption and frame drawn here. A maximised MDI child fills the client
// area; the frame keeps at most one child maximised, the active one, on
// top of the others.
//
// A form given a parent that is a control (not an MDI frame's client area)
// is hosted: a child window of that control without border, caption or
// menu bar, in the control's window tree; it keeps its own active control
// as an MDI child does. Taken out of its parent it is a top-level window
// again.
//
// Creation: NewForm<TForm_X>(Owner) (or Application->CreateForm) builds the
// form, reads its description, runs OnCreate and shows it when the
// description says Visible. A form class with fields of its own calls
// BeforeDestruction() first thing in its destructor, so that OnDestroy
// still finds them.
//
// Closing: Close asks OnCloseQuery, then OnClose with the default action
// (caHide; for an MDI child caMinimize when it has a minimise button, else
// caNone) and does what the action says; caFree frees the form once the
// current message is handled (Release). Closing the application's main
// form ends the program.
//
// ShowModal shows the form, disables the other windows and handles
// messages (timers tick meanwhile) until ModalResult is set: by a button
// with a ModalResult, by code (a timer's handler), or by Close, which gives
// mrCancel. OnCloseQuery may refuse; then the loop goes on.

#include "platform/controls/CustomControl.h"
#include "platform/controls/MenuDraw.h"
#include "platform/forms/FormTypes.h"
#include "platform/rtti/Published.h"
#include "platform/stream/Filer.h"
#include "platform/stream/FormResources.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace platform {

class THostWindow;
class TMDIClient;
class TFormWindowEvents;

class TForm : public TCustomControl {
    V_CLASS(TForm, TCustomControl)
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    static void DefinePublished(TPublisher<TForm>& p);

    // Runs OnCreate, then shows the form when Visible was asked for while it
    // was made (its description). NewForm calls it.
    virtual void AfterConstruction();
    // Runs OnDestroy once, then frees what the form owns.
    void BeforeDestruction();

    // ---- Showing
    void Show();
    void Hide() { SetVisible(false); }
    virtual int ShowModal();
    void Close();
    // Frees the form once the current message is handled.
    void Release();
    bool CloseQuery();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult Value) { modalResult_ = Value; }
    TFormState FormState() const { return formState_; }
    // The form is the active one (top-level: its window has the focus;
    // MDI child: the frame's active child).
    bool Active() const { return active_; }
    // The form lives in a control as a child window (see above).
    bool Hosted() const { return formStyle_ != fsMDIChild && Parent() != nullptr; }

    // ---- Kind and look
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle Value);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons Value);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState Value);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition Value) { position_ = Value; }
    bool KeyPreview() const override { return keyPreview_; }
    void SetKeyPreview(bool Value) { keyPreview_ = Value; }
    // The main menu (a menu component); the form keeps the reference only.
    // A main menu with visible items shows as the menu bar of a top-level
    // form (an MDI frame's bar serves its children), above the client area.
    TComponent* Menu() const { return menu_; }
    void SetMenu(TComponent* Value);

    // ---- Menu bar
    bool HasMenuBar() const { return menuBarShown_; }
    std::vector<TMenuItem*> MenuBarItems() const;
    // The bar in the window's own coordinates, and on the screen.
    TRect MenuBarRect() const;
    TRect MenuBarScreenRect() const;
    // The part of the bar its items are laid out in, on the screen: all of
    // it but for the icon and buttons of a maximised MDI child.
    TRect MenuBarItemsScreenRect() const;
    // How the menu loop shows the bar: the item open or selected (-1: none).
    void SetMenuBarHighlight(int Index, TMenuBarLook Look);
    int MenuBarSelected() const { return menuBarSelected_; }
    TMenuBarLook MenuBarLook() const { return menuBarLook_; }
    TRect NonClientMargins() const override;
    // Top-level forms: sets the client size (the same as the size here).
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    // Visible as the description sets it: noted while the form is made,
    // acted on once it is.
    void SetVisibleProperty(bool Value);

    // ---- Focus
    // The control that has the focus in this form (or gets it when the form
    // becomes active).
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* Control) override;
    bool SetFocusedControl(TWinControl* Control) override;
    void SetFocus() override;

    // ---- MDI frame
    TMDIClient* MDIClient() const { return mdiClient_; }
    int MDIChildCount() const;
    TForm* MDIChildren(int Index) const;
    TForm* ActiveMDIChild() const;
    // The active child when it is maximised: its caption shows in the
    // frame's title ("Frame - [Child]"), and its system-menu icon and
    // caption buttons in the frame's menu bar, since its own caption lies
    // outside the client area.
    TForm* MaximizedMDIChild() const;

    // ---- Top-level window
    // The Qt window of a top-level form (made when the form first shows).
    THostWindow* Host() const;

    // ---- Events
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    void Dispatch(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void PaintNonClient(HDC DC) override;
    bool DialogKeyNavigate(TCMDialogKey& Message) override;
    void VisibleChanging() override;
    void Paint() override;
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void Activate();
    virtual void Deactivate();

private:
    friend class TMDIClient;
    friend class TFormWindowEvents;

    // Showing and hiding, by kind.
    void VisibleChanged();
    void ShowTopLevel();
    void HideTopLevel();
    void EnsureHost();
    void UpdateHostFlags();
    void UpdateHostTitle();
    void ApplyHostGeometry();
    void PlaceOnFirstShow();
    void ApplyTopLevelState();
    void HostWindowStateChanged(TWindowState State);
    void CloseModal();
    // MDI.
    TForm* MDIFrame() const;
    void MDIChildCreated();
    void ApplyMDIChildState();
    // Frame: its title and bar follow the maximised child; a child tells
    // its frame when its caption, state or buttons change.
    void MaximizedMDIChildChanged();
    void NotifyMDIFrame();
    void SetActive(bool Value);
    int NonClientHit(TPoint ClientPoint) const;
    void NCMouseDown(int Hit, TPoint Screen);
    void MoveByCaption(TPoint Screen);
    // Menu bar.
    void MenuBarChanged();
    void InvalidateMenuBar();
    void PaintMenuBar(HDC DC);
    bool MenuBarKey(char Accelerator);
    void MenuBarMouseDown(TPoint Screen);
    TRect MenuBarItemsRect() const;
    void PaintMDIChildBarButtons(HDC DC);
    bool MDIChildBarMouseDown(TPoint Screen);

    TFormStyle formStyle_ = fsNormal;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TWindowState windowState_ = wsNormal;
    TPosition position_ = poDesigned;
    TFormState formState_;
    TModalResult modalResult_ = mrNone;
    bool keyPreview_ = false;
    bool active_ = false;
    bool created_ = false;
    bool destroyDone_ = false;
    bool placed_ = false;
    bool releasing_ = false;
    bool clientSizeRead_ = false; // the description gave the client size
    bool outerSizeRead_ = false;  // ... or the size of the whole window
    TComponent* menu_ = nullptr;
    bool menuBarShown_ = false;
    int menuBarSelected_ = -1;
    TMenuBarLook menuBarLook_ = mbNormal;
    TMDIClient* mdiClient_ = nullptr;           // MDI frame: the area its children live in
    TWinControl* childActiveControl_ = nullptr; // MDI child, hosted form: its control with the focus
    TRect normalBounds_;                        // MDI child: the bounds to restore
    bool haveNormalBounds_ = false;
    bool dragging_ = false; // MDI child moved by its caption
    TPoint dragOffset_;
    QPointer<THostWindow> host_;
    std::unique_ptr<TFormWindowEvents> hostEvents_;
};

// Builds a form (or frame) of class T owned by Owner, reads its
// description, then runs OnCreate and shows it when it asks to be visible.
TComponent* NewFormInstance(TClass FormClass, TComponent* Owner);
template <class T>
T* NewForm(TComponent* Owner)
{
    return static_cast<T*>(NewFormInstance(T::StaticClass(), Owner));
}

// The form a control lives in: the MDI child form for a control inside
// one, else the top-level form (null when none).
TForm* FindParentForm(const TControl* Control);

void RegisterFormClasses();

} // namespace platform
