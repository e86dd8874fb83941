#pragma once
// TControl: the root of every control, windowed or not. A control has a
// parent (a windowed control), bounds in the parent's client coordinates,
// visibility, enabled state, a caption, colour and font (inherited from the
// parent while ParentColor / ParentFont hold), hint, cursor, popup menu, the
// mouse events, and a window procedure: every message goes through
// WindowProc (by default WndProc), then Dispatch, which hands it to the
// handler of its number or to DefaultHandler.
//
// A class handles messages by overriding Dispatch with a switch over the
// numbers it knows and passing the others to its base class's Dispatch; a
// handler calls its base class's Dispatch to run the inherited handling.

#include "platform/controls/ControlTypes.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Geometry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Events.h"
#include "platform/rtl/Set.h"
#include "platform/win/MessageIds.h"
#include "platform/win/VirtualKeys.h"

#include <functional>
#include <memory>

namespace platform {

class TWinControl;
class TControl;
class TBasicAction;
class TControlActionLink;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

// The anchors that go with an alignment (an aligned control keeps its place
// on the sides it is aligned to).
TAnchors AnchorAlign(TAlign align);

enum TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking,
};
using TControlState = TSet<TControlStateItem>;

enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents,
};
using TControlStyle = TSet<TControlStyleItem>;

// Mouse cursors (the shapes the program's controls ask for).
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crSize = crSizeAll;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, TPoint, bool&>;
using TMouseWheelUpDownEvent = TEvent<TObject*, TShiftState, TPoint, bool&>;
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;

using TWndMethod = std::function<void(TMessage&)>;

class TControl : public TComponent {
    V_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // ---- Messages
    // The control's window procedure; hooks replace it and call the one they
    // replaced. Starts as WndProc.
    TWndMethod WindowProc;
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    virtual void WndProc(TMessage& Message);
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    // ---- Tree
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* AParent);
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    // The topmost windowed ancestor (the form); the control itself when it is
    // a windowed control without parent.
    TWinControl* RootParent() const;

    // ---- Position and size (parent's client coordinates)
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // The client area in the control's own coordinates, (0, 0) at its
    // top-left (inside the borders of a windowed control).
    TRect ClientRect() const { return GetClientRect(); }
    virtual TRect GetClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int v);
    void SetClientHeight(int v);
    // Top-left of the client area in screen coordinates (the top-level
    // window's Left and Top are its place on the screen).
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    TAlign Align() const { return align_; }
    void SetAlign(TAlign v);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors v);

    // ---- State
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return GetEnabled(); }
    virtual bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    TControlState ControlState() const { return controlState_; }
    void SetControlState(TControlState s) { controlState_ = s; }
    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle s) { controlStyle_ = s; }

    // ---- Appearance
    // Caption and Text are one value. A windowed control that has its window
    // keeps it through WM_SETTEXT and WM_GETTEXT, so that a control may
    // answer these messages itself.
    AnsiString Text() const { return GetText(); }
    void SetText(const AnsiString& v);
    AnsiString Caption() const { return GetText(); }
    void SetCaption(const AnsiString& v) { SetText(v); }
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* v);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& v) { hint_ = v; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor v);
    // The popup menu (a component of the menu classes); referenced with free
    // notification.
    TComponent* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TComponent* v);

    // ---- Action
    // The action the control follows (caption, enabled, hint, click); null
    // when none. Linked with free notification: an action that goes
    // leaves the control without one.
    TBasicAction* Action() const;
    void SetAction(TBasicAction* Value);
    TControlActionLink* ActionLink() const { return actionLink_.get(); }
    // Whether a property is written: not while it shows the action's value.
    bool IsCaptionStored() const;
    bool IsEnabledStored() const;
    bool IsHintStored() const;
    bool IsOnClickStored() const;

    // ---- Kept for the descendants that publish them
    bool AutoSize() const { return autoSize_; }
    virtual void SetAutoSize(bool v);
    TSizeConstraints* Constraints() const { return constraints_.get(); }
    void SetConstraints(TSizeConstraints* v) { constraints_->Assign(v); }
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor v) { dragCursor_ = v; }
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode v) { dragMode_ = v; }
    TDragKind DragKind() const { return dragKind_; }
    void SetDragKind(TDragKind v) { dragKind_ = v; }
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode v);
    bool ParentBiDiMode() const { return parentBiDiMode_; }
    void SetParentBiDiMode(bool v);

    // ---- Painting
    virtual void Invalidate();
    // Invalidate and paint at once.
    virtual void Repaint();
    // Paints what is invalid now.
    virtual void Update();
    void Refresh() { Repaint(); }
    // A device context for drawing on the control outside a paint (on its
    // parent's window for a window-less control); ReleaseDC frees it.
    virtual HDC GetDeviceContext();
    // Puts the control on top of (or below) its siblings of its kind.
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }
    virtual void SetZOrder(bool TopMost);

    // ---- Mouse
    bool MouseCapture() const;
    void SetMouseCapture(bool v);

    // ---- Events
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TContextPopupEvent OnContextPopup;
    TCanResizeEvent OnCanResize;
    TConstrainedResizeEvent OnConstrainedResize;
    // Dragging inside the program (platform/controls/DragDrop.h). Docking
    // is not done: its events are kept and bound, never raised.
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;
    TEndDragEvent OnEndDock;
    TStartDockEvent OnStartDock;
    // Starts dragging the control: at once, or once the mouse has moved
    // Threshold pixels (-1: the usual threshold).
    void BeginDrag(bool Immediate, int Threshold = -1);
    // Ends the drag of this control, dropping it on the target that
    // accepts it when Drop is true.
    void EndDrag(bool Drop);
    bool Dragging() const;
    // Asks whether the control takes Source at (X, Y) (OnDragOver; refused
    // when it has none), and drops it (OnDragDrop).
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    virtual void DragDrop(TObject* Source, int X, int Y);
    // OnStartDrag and OnEndDrag of the dragged control.
    virtual void DoStartDrag(TDragObject*& DragObject);
    virtual void DoEndDrag(TObject* Target, int X, int Y);

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Raises the control's click: OnClick, or the action's when OnClick is
    // the action's own handler (or none); public for the input helpers of
    // the library and tests.
    virtual void Click();
    virtual void DblClick();

protected:
    virtual AnsiString GetText() const;
    // Takes the action's values (Sender the action). With CheckDefaults
    // (the action is being read) only where the control still has its own
    // defaults.
    virtual void ActionChange(TObject* Sender, bool CheckDefaults);
    // The link the control's kind uses.
    virtual std::unique_ptr<TControlActionLink> CreateActionLink();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);
    virtual void Resize();
    // Whether the size may change to NewWidth x NewHeight (OnCanResize).
    virtual bool CanResize(int& NewWidth, int& NewHeight);
    // Brings a new size within the constraints (OnConstrainedResize may
    // change them for this time); false when the size must not change.
    bool CheckNewSize(int& NewWidth, int& NewHeight);
    // Fits the size to the content when AutoSize is set; nothing here.
    virtual void AdjustSize() {}
    virtual void VisibleChanging() {}
    // Repaints the control's area on its parent: erasing what lies under it
    // unless it is opaque.
    void InvalidateControl(bool IsVisible, bool IsOpaque);
    // Stores a property that only changes the look, repainting when it
    // changed; answers whether it did.
    template <typename T>
    bool SetLook(T& Field, const T& Value)
    {
        if (Field == Value)
            return false;
        Field = Value;
        Invalidate();
        return true;
    }
    // Asks the parent to place its aligned and anchored children again.
    virtual void RequestAlign();
    // Remembers the distances that the anchors keep.
    void UpdateAnchorRules();
    // Shows the popup menu at a screen point; true when one was shown.
    bool ShowPopupMenu(TPoint ScreenPos);

    // Message handlers.
    void WMLButtonDown(TWMMouse& Message);
    void WMLButtonDblClk(TWMMouse& Message);
    void WMLButtonUp(TWMMouse& Message);
    void WMRButtonDown(TWMMouse& Message);
    void WMRButtonDblClk(TWMMouse& Message);
    void WMRButtonUp(TWMMouse& Message);
    void WMMButtonDown(TWMMouse& Message);
    void WMMButtonUp(TWMMouse& Message);
    void WMMouseMove(TWMMouse& Message);
    void WMMouseWheel(TWMMouseWheel& Message);
    void WMContextMenu(TMessage& Message);
    void WMCancelMode(TMessage& Message);
    void CMMouseWheel(TWMMouseWheel& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMParentColorChanged(TMessage& Message);
    void CMParentFontChanged(TMessage& Message);
    void CMParentShowHintChanged(TMessage& Message);
    void CMHitTest(TMessage& Message);
    void CMParentBiDiModeChanged(TMessage& Message);

    TControlState controlState_;
    TControlStyle controlStyle_;
    AnsiString text_;

private:
    friend class TWinControl;
    void FontChanged(TObject* Sender);
    void DoMouseDown(TWMMouse& Message, TMouseButton Button, TShiftState Shift);
    void DoMouseUp(TWMMouse& Message, TMouseButton Button);
    // Moves the control by its anchors after its parent was resized.
    void AnchorToParent();

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    // Anchor rules: what to keep (width or left edge, height or top edge) and
    // the parent's client size they were taken at (0: none).
    TPoint anchorRules_;
    TPoint originalParentSize_;
    bool anchorMove_ = false;
    int wheelAccumulator_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clWindow;
    std::unique_ptr<TFont> font_;
    bool parentColor_ = true;
    bool parentFont_ = true;
    AnsiString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    TComponent* popupMenu_ = nullptr;
    bool autoSize_ = false;
    std::unique_ptr<TSizeConstraints> constraints_;
    TCursor dragCursor_ = crDrag;
    TDragMode dragMode_ = dmManual;
    TDragKind dragKind_ = dkDrag;
    TBiDiMode biDiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
    std::unique_ptr<TControlActionLink> actionLink_;
};

// The control that holds the mouse (graphic controls capture through their
// parent's window). Null releases the capture.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);

// The windowed control that a window number stands for (null when none).
TWinControl* FindControl(HWND Handle);

// Called for every mouse message a control receives before its own
// handling (the hint window of the application object watches them).
void SetMouseMessageHook(std::function<void(TControl*, TMessage&)> hook);
// Shows a popup menu for a control at a screen point; installed by the menu
// classes. Returns true when it showed one.
void SetPopupMenuHandler(std::function<bool(TComponent* Menu, TControl* Control, TPoint ScreenPos)> handler);

} // namespace platform
