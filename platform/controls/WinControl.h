#pragma once
// TWinControl: a control with a window of our window tree. It holds child
// controls: the window-less ones (Controls) painted on its own canvas, and
// the windowed ones, always above the window-less ones; within each kind
// the later one in the list (stream order, BringToFront moves to the end)
// lies on top. It has a client area inside its non-client borders, takes
// the keyboard focus, keeps the tab order of its windowed children, and
// places its aligned and anchored children.

#include "platform/controls/BorderStyle.h"
#include "platform/controls/Control.h"
#include "platform/controls/WindowDrag.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Dc.h"
#include "platform/win/Window.h"

#include <QRegion>

#include <vector>

namespace platform {

// Window styles that change what a window looks like or does.
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000; // WS_BORDER | WS_DLGFRAME
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
inline constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
inline constexpr DWORD WS_EX_STATICEDGE = 0x00020000;
inline constexpr DWORD CS_VREDRAW = 0x0001;
inline constexpr DWORD CS_HREDRAW = 0x0002;
inline constexpr DWORD CS_DBLCLKS = 0x0008;

struct TWndClass {
    DWORD style = 0;
};

// What a window is made with; CreateParams fills it before the window
// exists. The border styles decide the non-client area.
struct TCreateParams {
    AnsiString Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = 0;
    TWndClass WindowClass;
};

// What a top-level window paints into and shows: the host. Regions and
// rectangles are in the top-level window's coordinates.
class IWindowSurface {
public:
    // The retained picture of the whole top-level window (null: none yet).
    virtual QImage* SurfaceImage() = 0;
    // An area became invalid: paint it at the next occasion, and show that
    // area only (the rest of the window is on the screen already).
    virtual void ScheduleUpdate(const QRegion& area) = 0;
    // Pixels of the retained picture changed outside a paint (direct drawing
    // on a control's canvas): show them.
    virtual void SurfaceChanged(const TRect& area) = 0;
    // The cursor the mouse shows now.
    virtual void SetSurfaceCursor(TCursor cursor) {}
    // The top-level control is being destroyed: forget it.
    virtual void SurfaceRootDestroyed() {}

protected:
    ~IWindowSurface() = default;
};

class TWinControl : public TControl, public IWindowTarget {
    V_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // ---- Children
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    // All children: the window-less ones first, then the windowed ones, each
    // in z-order from the bottom.
    TControl* Controls(int Index) const { return controls_[static_cast<std::size_t>(Index)]; }
    const std::vector<TControl*>& WinControls() const { return winControls_; }
    const std::vector<TControl*>& GraphicControls() const { return graphicControls_; }
    virtual void InsertControl(TControl* AControl);
    virtual void RemoveControl(TControl* AControl);
    bool ContainsControl(const TControl* Control) const;
    // The child at a point of the client area, from the top of the z-order:
    // visible, enabled unless AllowDisabled, windowed ones only when
    // AllowWinControls; a window-less child must also claim the point
    // (CM_HITTEST).
    TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls = false) const;
    // Sends the message to every child until one answers it (non-zero result).
    void Broadcast(TMessage& Message);
    // Sends a parameterless message to every child.
    void NotifyControls(UINT Msg);
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    // ---- Window
    HWND Handle();
    HWND WindowHandle() const { return handle_; }
    bool HandleAllocated() const { return handle_ != 0; }
    void HandleNeeded();
    // Creates the window (CreateWnd) and those of the windowed children.
    void CreateHandle();
    // Destroys the windows of the children, then its own (DestroyWnd).
    void DestroyHandle();
    // Destroys and creates the window again (keeping the focus).
    void RecreateWnd();
    // Visible, with every parent visible up to a top-level window that has
    // its window.
    bool Showing() const;
    // Window-style borders: BorderWidth pixels all round inside the styled
    // edge, both in the non-client area.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    const TCreateParams& WindowParams() const { return params_; }
    // Non-client widths on each side (left, top, right, bottom).
    virtual TRect NonClientMargins() const;
    TRect GetClientRect() const override;
    TPoint ClientOrigin() const override;
    // The brush of the background (Color).
    TBrush* Brush() const { return brush_.get(); }

    // ---- Painting
    void Invalidate() override;
    void Update() override;
    void Repaint() override;
    // Marks a part of the client area invalid (null: all of it).
    void InvalidateRect(const TRect* Rect, bool Erase);
    // Paints the window-less children on a device context whose origin is
    // this control's client origin, from First on (null: all).
    void PaintControls(HDC DC, TControl* First);
    // A device context for drawing on the window outside a paint: origin at
    // the client area, clipped to the visible part of it. Free it with
    // ReleaseDC (DeviceContexts.h). Without a host it draws nowhere.
    HDC GetDeviceContext() override;
    // The top-level window's host; installed by the host on the top-level
    // control.
    void SetSurface(IWindowSurface* Surface) { surface_ = Surface; }
    IWindowSurface* Surface() const;
    // The region that needs painting (top-level coordinates); top-level only.
    const QRegion& UpdateRegion() const;
    void ClearUpdateRegion()
    {
        updateRegion_ = QRegion();
        pendingUpdate_.clear();
    }
    // The window's rectangle in the top-level window's coordinates, and the
    // part of it that can be seen (inside every parent's client area).
    TRect WindowRectInRoot() const;
    QRegion VisibleRegionInRoot(bool ClientOnly) const;
    // Adds to the top-level window's invalid region.
    void InvalidateInRoot(const QRegion& Region);
    // The non-client frame painted again at the next occasion.
    void InvalidateFrame() { InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true)); }

    // ---- Focus
    bool CanFocus() const;
    bool Focused() const;
    // Gives the control the focus; raises EInvalidOperation when it cannot
    // take it (invisible or disabled, itself or a parent).
    virtual void SetFocus();
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    int TabOrder() const;
    void SetTabOrder(int v);
    // The windowed children in tab order.
    const std::vector<TWinControl*>& TabList() const { return tabList_; }
    // Every windowed descendant in tab order (each parent before its
    // children).
    void GetTabOrderList(std::vector<TWinControl*>& List) const;
    // The next (or previous) control in tab order after CurControl that can
    // take the focus; with CheckTabStop only tab stops; with CheckParent only
    // direct children. Wraps around; null when there is none.
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent) const;
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
    void SelectFirst();
    // Top-level window: the control that has (or gets, once the window is
    // active) the focus, and the walk of CM_EXIT and CM_ENTER to it; null
    // leaves every entered control and rests the focus on the window.
    TWinControl* ActiveControl() const { return activeControl_; }
    virtual void SetActiveControl(TWinControl* Control);
    virtual bool SetFocusedControl(TWinControl* Control);
    // Called by a control that hides, is disabled or removed while it or a
    // child has the focus.
    void DefocusControl(TWinControl* Control, bool Removing);

    // ---- Kept for the descendants that publish them
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool v);
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool v);
    TImeMode ImeMode() const { return imeMode_; }
    void SetImeMode(TImeMode v) { imeMode_ = v; }
    const AnsiString& ImeName() const { return imeName_; }
    void SetImeName(const AnsiString& v) { imeName_ = v; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int v) { helpContext_ = v; }
    // Docking: whether other controls may dock here, and whether a dock
    // manager places them. Kept with the dock events for the descriptions
    // that set them; nothing docks (dragging between sites is not done).
    bool DockSite() const { return dockSite_; }
    void SetDockSite(bool v) { dockSite_ = v; }
    bool UseDockManager() const { return useDockManager_; }
    void SetUseDockManager(bool v) { useDockManager_ = v; }

    // ---- Layout
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    // The rectangle aligned children fill (the client area by default).
    virtual void AdjustClientRect(TRect& Rect);
    void Realign();
    void DisableAlign() { ++alignLevel_; }
    void EnableAlign();
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // ---- Events
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TDockDropEvent OnDockDrop;
    TDockOverEvent OnDockOver;
    TGetSiteInfoEvent OnGetSiteInfo;
    TUnDockEvent OnUnDock;

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void WindowMessage(TMessage& Message) override { WindowProc(Message); }
    void Loaded() override;
    // A top-level window that sees every key first (the form's KeyPreview).
    virtual bool KeyPreview() const { return false; }
    void SetZOrder(bool TopMost) override;

protected:
    virtual void CreateParams(TCreateParams& Params);
    // The window styles of a control's border: bsSingle is sunken when the
    // control is 3-D, a plain line otherwise.
    void AddBorderStyle(TCreateParams& Params, TBorderStyle Style) const;
    // Turns style bits of the existing window on and off (scroll bars shown
    // or hidden): the non-client area, the client size and the layout
    // follow, without making the window again.
    void ChangeWindowStyle(DWORD Add, DWORD Remove);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    // The key handling of a key message; true when it was eaten (key 0).
    bool DoKeyDown(TWMKey& Message);
    bool DoKeyUp(TWMKey& Message);
    bool DoKeyPress(TWMKey& Message);
    // Draws the window's own content (the children come after); the default
    // does nothing.
    virtual void PaintWindow(HDC DC);
    // Runs WM_PAINT: the own content (without the area of opaque window-less
    // children), then the window-less children.
    void PaintHandler(HDC DC);
    // Draws the non-client border on a context whose origin is the window's
    // top-left.
    virtual void PaintNonClient(HDC DC);
    // A top-level window's handling of dialog keys (Tab moves the focus).
    virtual bool DialogKeyNavigate(TCMDialogKey& Message);
    // Whether a mouse message belongs to a window-less child; if so it was
    // passed to it.
    bool IsControlMouseMsg(TWMMouse& Message);
    void UpdateShowing();

    // Message handlers.
    void WMPaint(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void WMNCPaint(TMessage& Message);
    void WMNCHitTest(TMessage& Message);
    void WMSize(TMessage& Message);
    void WMMove(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void WMKeyDown(TWMKey& Message);
    void WMKeyUp(TWMKey& Message);
    void WMChar(TWMKey& Message);
    void WMSysKeyDown(TWMKey& Message);
    void WMSysKeyUp(TWMKey& Message);
    void WMGetDlgCode(TMessage& Message);
    void WMActivate(TWMActivate& Message);
    void WMContextMenu(TMessage& Message);
    void CNKeyDown(TWMKey& Message);
    void CNKeyUp(TWMKey& Message);
    void CNChar(TWMKey& Message);
    void CNSysKeyDown(TWMKey& Message);
    void CNSysChar(TWMKey& Message);
    void CMDialogKey(TCMDialogKey& Message);
    void CMDialogChar(TCMDialogKey& Message);
    void CMChildKey(TMessage& Message);
    void CMEnter(TMessage& Message);
    void CMExit(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMShowHintChanged(TMessage& Message);
    void CMRecreateWnd(TMessage& Message);
    void CMSysColorChange(TMessage& Message);
    void CMCtl3DChanged(TMessage& Message);
    void CMParentCtl3DChanged(TMessage& Message);
    void CMBiDiModeChanged(TMessage& Message);

private:
    friend class TControl;
    void SetChildZOrder(TControl* Child, bool TopMost);
    void Insert(TControl* AControl);
    void Remove(TControl* AControl);
    void AlignControl(TControl* AControl);
    void RemoveFocus(bool Removing);
    void BrushColorFromColor();
    // A press on a child window's caption or frame (as its hit test names
    // them) moves or sizes it while the button is held.
    void StartWindowDrag(int Hit, TPoint Screen);
    bool WindowDragMessage(TMessage& Message);

    std::vector<TControl*> controls_;        // graphic first, then windowed
    std::vector<TControl*> graphicControls_; // z-order from the bottom
    std::vector<TControl*> winControls_;     // z-order from the bottom
    std::vector<TWinControl*> tabList_;
    HWND handle_ = 0;
    TCreateParams params_;
    int borderWidth_ = 0;
    std::unique_ptr<TBrush> brush_;
    bool tabStop_ = false;
    int tabOrderWanted_ = -1; // read from a stream, applied in Loaded
    int alignLevel_ = 0;
    bool alignPending_ = false;
    TWinControl* activeControl_ = nullptr;  // top-level: where the focus is (or goes)
    TWinControl* focusedControl_ = nullptr; // top-level: the innermost control entered
    bool rootActive_ = false;               // top-level: the window is the active one
    int focusWalk_ = 0;                     // top-level: a newer walk ends an older one
    IWindowSurface* surface_ = nullptr;     // top-level: the host
    mutable QRegion updateRegion_;          // top-level: what needs painting
    // Top-level: areas invalidated since the region was last asked for. A
    // form of a thousand controls invalidates each while it is read; joined
    // one by one into a region of ever more rectangles that costs the square
    // of their number, joined in pairs when asked for it costs little.
    mutable std::vector<QRegion> pendingUpdate_;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    TImeMode imeMode_ = imDontCare;
    AnsiString imeName_;
    int helpContext_ = 0;
    bool dockSite_ = false;
    bool useDockManager_ = false;
    TWindowDrag drag_;
};

// The top-level windowed control a control lives in (null for none).
TWinControl* GetParentForm(const TControl* Control);

// Paints what is invalid in a top-level window's tree into its surface's
// picture; returns the painted region (top-level coordinates).
QRegion PaintInvalidArea(TWinControl* Root);
// Paints the whole tree of a top-level window.
void PaintWholeWindow(TWinControl* Root);

} // namespace platform
