#pragma once
// Menus: items with sub-items, the main menu that a form shows as its menu
// bar, and popup menus shown at a screen point.
//
// Items are components. In a form description they are owned by the form
// and nested inside their parent item (or inside the menu, for the items of
// its first level). A caption "-" makes a separator; "&" marks the next
// character as the item's accelerator ("&&" shows one "&").
//
// What runs when:
//   - Checked, Enabled, Visible, Caption set in code run no handler.
//   - Click() runs OnClick (a disabled item runs nothing when chosen by the
//     user; code may still call Click()).
//   - TPopupMenu::Popup runs OnPopup before anything shows, then tracks the
//     menu until an item is chosen or the menu is dismissed; the chosen
//     item's OnClick runs after the menu has closed and Popup has returned,
//     from the posted-message queue (as Windows' menu
//     command does): code that frees a menu after Popup processes the
//     pending messages first.
//   - Opening a sub-menu (or a drop-down of the bar) runs the parent item's
//     OnClick first, so that it can set up its items.

#include "platform/controls/Control.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtti/Published.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class TMenu;
class TMenuItem;
class TWinControl;

// A key with its modifiers, as the items store it: the virtual key in the
// low byte, scShift, scCtrl, scAlt above.
using TShortCut = WORD;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;
TShortCut ShortCut(WORD Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, WORD& Key, TShiftState& Shift);
// "Ctrl+S", "F5", "Shift+Suppr"; empty for scNone.
AnsiString ShortCutToText(TShortCut ShortCut);

// The caption without its accelerator marks ("&&" becomes "&").
AnsiString StripHotkey(const AnsiString& Caption);
// The accelerator character of a caption, 0 when none.
char GetHotkey(const AnsiString& Caption);
// Whether two accelerator characters are the same letter, whatever the
// case (accented letters too); false when either is 0.
bool SameHotkey(char A, char B);

enum TPopupAlignment { paLeft, paRight, paCenter };

class EMenuError : public Exception {
public:
    using Exception::Exception;
};

class TMenuItem : public TComponent {
    V_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;
    static void DefinePublished(TPublisher<TMenuItem>& p);

    // ---- Sub-items
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int Index) const;
    // Adds Item (taken from its former parent) as the last sub-item.
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    // Takes the sub-item out of the list without freeing it.
    void Delete(int Index);
    void Remove(TMenuItem* Item);
    // Frees every sub-item.
    void Clear();
    int IndexOf(const TMenuItem* Item) const;
    // The sub-item whose caption, without its accelerator marks, is
    // ACaption (case-insensitive), or nil.
    TMenuItem* Find(const AnsiString& ACaption) const;
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const;
    void SetMenuIndex(int Value);
    // The menu the item belongs to (through its parents), or nil.
    TMenu* GetParentMenu() const;

    // ---- Look and state
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    bool IsLine() const { return caption_ == "-"; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    // Setting Checked in code runs no handler; a checked radio item
    // unchecks the radio items of its group among its siblings.
    bool Checked() const { return checked_; }
    void SetChecked(bool Value);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& Value) { hint_ = Value; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut Value);

    // The number under which the item's choice is posted to the menu window.
    unsigned Command() const { return command_; }

    // Runs OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

    // ---- Streaming: items are children of their parent item.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void SetChildOrder(TComponent* Child, int Order) override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

protected:
    // A change that the menu showing the item must redraw.
    void MenuChanged();

private:
    friend class TMenu;
    void UncheckRadioSiblings();

    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr; // set on a menu's root item only
    AnsiString caption_;
    AnsiString hint_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    TShortCut shortCut_ = 0;
    unsigned command_ = 0;
};

class TMenu : public TComponent {
    V_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    // The invisible root item whose sub-items are the menu's first level.
    TMenuItem* Items() const { return items_.get(); }
    // The item posted under Command, or nil.
    TMenuItem* FindItem(unsigned Command) const;
    // The visible, enabled item of this menu whose ShortCut is ShortCut, or nil.
    TMenuItem* FindShortCut(TShortCut ShortCut) const;
    // Runs the item with that shortcut; true when there was one.
    bool IsShortCut(WORD Key, TShiftState Shift);

    // The window that shows the menu (the form of a main menu) hears
    // CM_MENUCHANGED when an item changes.
    TWinControl* WindowHandle() const { return window_; }
    void SetWindowHandle(TWinControl* Value);

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void SetChildOrder(TComponent* Child, int Order) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    friend class TMenuItem;
    virtual void MenuChanged();

private:
    std::unique_ptr<TMenuItem> items_;
    TWinControl* window_ = nullptr;
};

class TMainMenu : public TMenu {
    V_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
    static void DefinePublished(TPublisher<TMainMenu>& p);
    bool AutoMerge() const { return autoMerge_; }
    void SetAutoMerge(bool Value) { autoMerge_ = Value; }

private:
    bool autoMerge_ = false;
};

class TPopupMenu : public TMenu {
    V_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    static void DefinePublished(TPublisher<TPopupMenu>& p);

    // Runs OnPopup, shows the menu with its top-left (paLeft) at a screen
    // point and returns once an item is chosen or the menu is dismissed.
    // The chosen item's OnClick runs from the posted-message queue.
    virtual void Popup(int X, int Y);
    // The control whose right click opened the menu (set before Popup).
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* Value);
    // Opened by the right click of the controls that carry it.
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool Value) { autoPopup_ = Value; }
    TPopupAlignment Alignment() const { return alignment_; }
    void SetAlignment(TPopupAlignment Value) { alignment_ = Value; }
    // The screen point of the last Popup.
    TPoint PopupPoint() const { return popupPoint_; }

    TNotifyEvent OnPopup;

    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    virtual void DoPopup(TObject* Sender);

private:
    TComponent* popupComponent_ = nullptr;
    bool autoPopup_ = true;
    TPopupAlignment alignment_ = paLeft;
    TPoint popupPoint_;
};

// Names TMenuItem, TMainMenu, TPopupMenu to the form streams and lets the
// controls' PopupMenu open on a right click; done once.
void RegisterMenuClasses();

// Whether the last key that went down was Alt or F10 (with no other key
// since): their release or press alone enters the menu bar.
bool MenuKeyAlone();

// Posts the item's choice: its OnClick runs when the posted messages are
// next delivered (unless the item is gone or disabled by then).
void PostMenuCommand(TMenuItem* Item);

// How a menu is tracked on screen: the modal loop of the window layer. It
// returns the chosen item (nil when dismissed). Installed by the forms.
using TPopupTracker = std::function<TMenuItem*(TPopupMenu* Menu, TPoint ScreenPos)>;
void SetPopupTracker(TPopupTracker Tracker);

// In tests: answers every popup instead of tracking it on screen. It gets
// the menu (after OnPopup, as it would show) and returns the item to choose
// or nil to dismiss. Returns the responder installed before (restore it when
// done); null tracks on screen.
using TPopupMenuResponder = std::function<TMenuItem*(TPopupMenu* Menu, TPoint ScreenPos)>;
TPopupMenuResponder SetPopupMenuResponder(TPopupMenuResponder Responder);

} // namespace platform
