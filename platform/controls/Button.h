#pragma once
// TButton: the push button. A click (mouse released over it, Space, the
// caption's accelerator, or Click() in code) sets its form's ModalResult to
// the button's ModalResult, then raises OnClick. In a form, Enter runs the
// active button (the focused button, or the Default one while the focus is
// on a control that is no button) and Esc runs a Cancel button; both come
// through the form's CM_DIALOGKEY broadcast and need a button that can take
// the focus, so a disabled or hidden one stays quiet.
//
// The face: raised edges; the active button has a dark outer frame, the
// focused one a dotted focus rectangle, and a pressed one a flat shadowed
// frame with its content one pixel down and right.

#include "platform/controls/ButtonControl.h"
#include "platform/rtti/Published.h"

namespace platform {

// The owner-drawn style: the button draws nothing itself and hands each
// paint to CN_DRAWITEM (LParam: a TDrawItemStruct) for its class to draw.
inline constexpr DWORD BS_TYPEMASK = 0x0F;
inline constexpr DWORD BS_OWNERDRAW = 0x0B;
// BM_SETSTATE (WParam non-zero) shows the button pushed until cleared;
// BM_GETSTATE answers BST_PUSHED and BST_FOCUS.
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr LRESULT BST_PUSHED = 0x0004;
inline constexpr LRESULT BST_FOCUS = 0x0008;
inline constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
inline constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

struct TDrawItemStruct {
    UINT CtlType = ODT_BUTTON;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0; // ODS_SELECTED (held down or pushed), ODS_FOCUS, ODS_DISABLED
    HWND hwndItem = 0;
    HDC hDC = nullptr;
    TRect rcItem;
    std::uintptr_t itemData = 0;
};

// CN_MEASUREITEM (LParam: a TMeasureItemStruct): the size the owner-drawn
// item wants.
struct TMeasureItemStruct {
    UINT CtlType = ODT_BUTTON;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    std::uintptr_t itemData = 0;
};

class TButton : public TButtonControl {
    V_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* AOwner);
    static void DefinePublished(TPublisher<TButton>& p);

    bool Default() const { return default_; }
    void SetDefault(bool Value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool Value) { cancel_ = Value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Value) { modalResult_ = Value; }
    // Enter runs this button now: it has the focus, or it is the Default
    // button and the focus is on a control that is no button.
    bool Active() const { return active_; }

    void Click() override;
    void Dispatch(TMessage& Message) override;

    // Whether the window was made in the owner-drawn style.
    bool OwnerDrawn() const { return (WindowParams().Style & BS_TYPEMASK) == BS_OWNERDRAW; }

    // A push button has no check state.
    bool Checked() const override { return false; }
    void SetChecked(bool) override {}

protected:
    void UserClick() override { Click(); }
    unsigned FaceState() const override;
    void Paint() override;
    // The button became (or stopped being) the one Enter runs; repaints.
    // Classes that draw the default look themselves follow it here.
    virtual void SetButtonStyle(bool ADefault);
    // The owner-draw item state of the paint now due.
    UINT ItemState() const;
    // Draws the caption (and whatever else the button shows) in Content, the
    // area inside the edges, already moved down and right when pressed.
    virtual void PaintContent(TCanvas* Canvas, const TRect& Content);
    // The face and frame, then the content and the focus rectangle.
    void PaintButtonFace(TCanvas* Canvas);
    // Text drawn greyed and embossed when the button is disabled.
    void DrawButtonText(TCanvas* Canvas, const AnsiString& Text, TRect Area, unsigned Format);

private:
    void FocusChanged(TControl* Focused);
    // Dialog keys belong to the form that has the focus: the buttons of
    // another MDI child leave them alone.
    bool InFocusedForm() const;

    bool default_ = false;
    bool cancel_ = false;
    bool active_ = false;
    bool pushedLook_ = false; // BM_SETSTATE
    int modalResult_ = 0;
};

} // namespace platform
