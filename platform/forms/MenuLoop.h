#pragma once
// Menus on screen: each open list (a popup menu, a drop-down of a form's
// menu bar, a sub-menu) is a top-level window of its own, and one modal
// loop tracks them all, as Windows' menu loop does. While
// it runs, every mouse and key event of the program goes to the menus:
// the mouse highlights and opens, a release on an item chooses it, a press
// outside dismisses; arrows, Enter, Escape and the items' accelerator
// letters work from the keyboard. The loop returns the chosen item (nil
// when dismissed) once the windows have closed; the caller posts it.

#include "platform/controls/CustomControl.h"
#include "platform/controls/MenuDraw.h"
#include "platform/controls/Menus.h"
#include "platform/host/PopupHost.h"

namespace platform {

class THostWindow;
class TForm;

// One open list: the visible sub-items of an item, in a window at a screen
// point.
class TMenuWindow : public TCustomControl {
    V_CLASS(TMenuWindow, TCustomControl)
public:
    explicit TMenuWindow(TMenuItem* Parent);
    ~TMenuWindow() override;

    TMenuItem* ParentItem() const { return parent_; }
    const std::vector<TMenuItem*>& Items() const { return items_; }
    int Selected() const { return selected_; }
    void SetSelected(int Index);
    // The item under a screen point (-1 for none).
    int ItemAt(TPoint Screen) const;
    bool ContainsPoint(TPoint Screen) const;
    TRect ItemScreenRect(int Index) const;
    // Shows the list with a corner at Pos (the left one for paLeft), kept
    // on the screen. A sub-menu passes the rectangle of its parent item:
    // it opens at its right, or at its left when there is no room.
    void ShowAt(TPoint Pos, TPopupAlignment Alignment, const TRect* Beside = nullptr);
    THostWindow* Host() const;

protected:
    void Paint() override;

private:
    TMenuItem* parent_;
    std::vector<TMenuItem*> items_;
    int selected_ = -1;
    TPopupHost popup_{this};
};

// Tracks a popup menu's items from a screen point; returns the chosen item
// or nil. Installed as the popup menus' tracker by RegisterMenuLoop.
TMenuItem* TrackPopupMenu(TMenuItem* Items, TPoint Pos, TPopupAlignment Alignment);

// How the menu bar of a form is entered.
enum TMenuBarEntry {
    mbeMouse,       // a press on item Index: its drop-down opens
    mbeAccelerator, // its accelerator: its drop-down opens with its first item selected
    mbeKeyboard,    // Alt or F10: item Index selected, nothing open
};
// Tracks the menu bar of Form; returns the chosen item or nil.
TMenuItem* TrackMenuBar(TForm* Form, int Index, TMenuBarEntry Entry);

// The lists now open, outermost first (empty when no loop runs).
std::vector<TMenuWindow*> OpenMenuWindows();

// Ends the running loop as a dismissal (nothing when none runs).
void EndMenu();
bool MenuLoopRunning();

// Installs the on-screen tracking of popup menus; done once.
void RegisterMenuLoop();

} // namespace platform
