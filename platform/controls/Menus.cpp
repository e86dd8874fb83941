/*
 * Implements the menu item tree, the menus that root it, shortcut encoding, matching and text, and
 * the path from a chosen item to its OnClick. Each item gets a command number from one hidden
 * window when it is made. Choosing an item posts WM_COMMAND with that number, and the window looks
 * the item up again when the message arrives, so the click runs later from the message loop.
 * Showing a popup goes through a replaceable responder or tracker. RegisterMenuClasses installs
 * the hooks that open a control's popup on right-click and let keys reach menu shortcuts first.
 */
#include "platform/controls/Menus.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/controls/WinControl.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace platform {
namespace {

// The window that menu choices are posted to, and the items by command.
class CommandWindow : public IWindowTarget {
public:
    // The window is created here, when commands() is first called.
    CommandWindow() { wnd_ = AllocateWindow(this); }
    HWND Handle() const { return wnd_; }

    // Each registration takes the next number counting up from 1.
    unsigned Register(TMenuItem* item)
    {
        const unsigned id = next_++;
        items_[id] = item;
        return id;
    }
    void Unregister(unsigned id) { items_.erase(id); }
    TMenuItem* Find(unsigned id) const
    {
        auto it = items_.find(id);
        return it == items_.end() ? nullptr : it->second;
    }

    // Only WM_COMMAND is handled, and its WParam carries the command number that PostMenuCommand
    // sent.
    void WindowMessage(TMessage& m) override
    {
        if (m.Msg != WM_COMMAND)
            return;
        // An item freed or disabled since its choice was posted runs nothing.
        TMenuItem* item = Find(static_cast<unsigned>(m.WParam));
        if (item && item->Enabled())
            item->Click();
        m.Result = 0;
    }

private:
    HWND wnd_ = 0;
    unsigned next_ = 1;
    std::map<unsigned, TMenuItem*> items_;
};

CommandWindow& commands()
{
    // Made on first use and never deleted, so the window stays for the rest of the process.
    static CommandWindow* w = new CommandWindow;
    return *w;
}

TPopupTracker& tracker()
{
    // Function-local statics; both hold empty functions until a setter fills them.
    static TPopupTracker t;
    return t;
}

TPopupMenuResponder& popupResponder()
{
    static TPopupMenuResponder r;
    return r;
}

// Shows the popup menu of a control that was right-clicked (or of the
// parent that the control passed the request on to), unless it opens only
// from code.
bool showControlPopup(TComponent* menu, TControl* control, TPoint screen)
{
    auto* popup = dynamic_cast<TPopupMenu*>(menu);
    // Only a popup menu with AutoPopup set opens. Returning false tells the caller nothing was
    // shown.
    if (!popup || !popup->AutoPopup())
        return false;
    // Records which control the menu was opened for.
    popup->SetPopupComponent(control);
    popup->Popup(screen.X, screen.Y);
    return true;
}

// Searches depth-first in menu order and returns the first match. Only items without sub-items can
// match, and a hidden or disabled item hides its whole sub-tree.
TMenuItem* findShortCut(const TMenuItem* item, TShortCut sc)
{
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* m = item->Items(i);
        if (!m->Visible() || !m->Enabled())
            continue;
        if (m->ShortCut() == sc && m->Count() == 0)
            return m;
        if (TMenuItem* found = findShortCut(m, sc))
            return found;
    }
    return nullptr;
}

// Menu shortcuts go before any control sees the key: the form's main menu,
// then the popup menus of the focused control and its parents.
WORD& lastKeyDown()
{
    // The last key pressed, kept for MenuKeyAlone.
    static WORD k = 0;
    return k;
}

bool menuShortCut(TWinControl* target, WORD key, TShiftState shift)
{
    // Recorded before the modifier check, so a press of Alt alone is still remembered.
    lastKeyDown() = key;
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU)
        return false;
    // Keeps only Shift, Ctrl and Alt from the state, so other flags in it cannot stop a match.
    shift = shift * TShiftState{ssShift, ssCtrl, ssAlt};
    for (TControl* c = target; c; c = c->Parent())
        if (auto* p = dynamic_cast<TPopupMenu*>(c->PopupMenu()); p && p->IsShortCut(key, shift))
            return true;
    TWinControl* root = target ? target->RootParent() : nullptr;
    for (TControl* c = target; c; c = c->Parent()) {
        // The form that shows a menu bar: a top-level form or an MDI frame.
        auto* w = dynamic_cast<TWinControl*>(c);
        if (!w)
            continue;
        for (int i = 0; i < w->ComponentCount(); ++i) {
            auto* m = dynamic_cast<TMainMenu*>(w->Components(i));
            // A main menu counts only on the form it is attached to. The walk stops at the root
            // parent.
            if (m && m->WindowHandle() == w && m->IsShortCut(key, shift))
                return true;
        }
        if (w == root)
            break;
    }
    return false;
}

struct KeyName {
    WORD Key;
    const char* Name;
};
// Names for keys that are neither letters, digits nor function keys.
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},
    {VK_TAB, "Tab"},
    {VK_RETURN, "Entr\xE9"
                "e"},
    {VK_ESCAPE, "Echap"},
    {VK_SPACE, "Espace"},
    {VK_PRIOR, "PgPr\xE9"
               "c"},
    {VK_NEXT, "PgSuiv"},
    {VK_END, "Fin"},
    {VK_HOME, "Origine"},
    {VK_LEFT, "Gauche"},
    {VK_UP, "Haut"},
    {VK_RIGHT, "Droite"},
    {VK_DOWN, "Bas"},
    {VK_INSERT, "Inser"},
    {VK_DELETE, "Suppr"},
};

} // namespace

// ---------------------------------------------------------------- shortcuts

TShortCut ShortCut(WORD Key, TShiftState Shift)
{
    // The key must fit in the low byte, which holds it in the shortcut; larger key codes give
    // scNone.
    if (Key & 0xFF00)
        return scNone;
    TShortCut s = Key;
    if (Shift.Contains(ssShift))
        s |= scShift;
    if (Shift.Contains(ssCtrl))
        s |= scCtrl;
    if (Shift.Contains(ssAlt))
        s |= scAlt;
    return s;
}

// Reverses ShortCut: the low byte becomes the key, and the flag bits become Shift, Ctrl and Alt.
void ShortCutToKey(TShortCut ShortCut, WORD& Key, TShiftState& Shift)
{
    Key = ShortCut & 0xFF;
    Shift = {};
    if (ShortCut & scShift)
        Shift << ssShift;
    if (ShortCut & scCtrl)
        Shift << ssCtrl;
    if (ShortCut & scAlt)
        Shift << ssAlt;
}

// Letters and digits use their own character, F1 to F24 become F plus a number, and other keys
// come from the table. A key with no name gives empty text even when it has modifiers. Prefixes
// come in the order Shift, Ctrl, Alt, so Ctrl+Shift+F5 is written with the Shift prefix, then
// Ctrl+, then F5.
AnsiString ShortCutToText(TShortCut ShortCut)
{
    const WORD key = ShortCut & 0xFF;
    AnsiString name;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        name = AnsiString(1, static_cast<char>(key));
    } else if (key >= VK_F1 && key < VK_F1 + 24) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "F%d", key - VK_F1 + 1);
        name = buf;
    } else {
        for (const KeyName& k : kKeyNames)
            if (k.Key == key)
                name = k.Name;
    }
    if (name.empty())
        return {};
    AnsiString s;
    if (ShortCut & scShift)
        s += "Maj+";
    if (ShortCut & scCtrl)
        s += "Ctrl+";
    if (ShortCut & scAlt)
        s += "Alt+";
    return s + name;
}

// A doubled && becomes one &, a single & is dropped before the character it marks, and a trailing
// & is dropped. For example, "&File" gives "File" and "A&&B" gives "A&B".
AnsiString StripHotkey(const AnsiString& Caption)
{
    AnsiString out;
    for (std::size_t i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == '&') {
            if (i + 1 >= Caption.size())
                break;
            ++i;
        }
        out += Caption[i];
    }
    return out;
}

// Returns the character after the first single &, skipping && pairs; returns 0 if there is none.
// For example, "Save && &Quit" gives 'Q'.
char GetHotkey(const AnsiString& Caption)
{
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&')
            continue;
        if (Caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return Caption[i + 1];
    }
    return 0;
}

bool SameHotkey(char A, char B)
{
    auto up = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // CP1252 letters fold by one bit, as ASCII ones do.
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
            return static_cast<unsigned char>(u - 0x20);
        return u;
    };
    // A zero on either side (no accelerator) never matches.
    return A != 0 && B != 0 && up(A) == up(B);
}

// ---------------------------------------------------------------- items

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner)
{
    SetHearsAll(false); // no Notification of its own
    // Registered for the item's whole life, so a posted command can find it.
    command_ = commands().Register(this);
}

TMenuItem::~TMenuItem()
{
    BeforeDestruction();
    // Unregistering first means a command still queued for this item runs nothing.
    commands().Unregister(command_);
    // The sub-items go with their parent, whoever owns them.
    while (!items_.empty()) {
        TMenuItem* last = items_.back();
        items_.pop_back();
        // Clearing the child's parent first stops its destructor from calling Remove on the list
        // being emptied here.
        last->parent_ = nullptr;
        delete last;
    }
    // Leaving the parent also notifies the menu through Delete.
    if (parent_)
        parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EMenuError("Index de menu hors limites (%d)", Index);
    return items_[static_cast<std::size_t>(Index)];
}

void TMenuItem::Insert(int Index, TMenuItem* Item)
{
    if (!Item)
        return;
    // Rejects an item that already has a parent. The loop below also rejects this item itself or
    // any of its ancestors, which would make a cycle.
    if (Item->parent_)
        throw EMenuError("El\xE9ment de menu d\xE9j\xE0 utilis\xE9");
    for (const TMenuItem* p = this; p; p = p->parent_)
        if (p == Item)
            throw EMenuError("El\xE9ment de menu d\xE9j\xE0 utilis\xE9");
    // Out-of-range indexes are clamped: -5 inserts first, and anything past Count appends.
    Index = std::clamp(Index, 0, Count());
    items_.insert(items_.begin() + Index, Item);
    Item->parent_ = this;
    MenuChanged();
}

void TMenuItem::Add(TMenuItem* Item)
{
    Insert(Count(), Item);
}

void TMenuItem::Delete(int Index)
{
    // Items throws on a bad Index before anything is erased. The item is detached, not freed.
    TMenuItem* item = Items(Index);
    items_.erase(items_.begin() + Index);
    item->parent_ = nullptr;
    MenuChanged();
}

void TMenuItem::Remove(TMenuItem* Item)
{
    const int i = IndexOf(Item);
    if (i < 0)
        throw EMenuError("El\xE9ment de menu introuvable");
    Delete(i);
}

// Each deleted child is still linked to this item, so its destructor removes it from items_. That
// shrinking list is what ends the loop.
void TMenuItem::Clear()
{
    while (!items_.empty())
        delete items_.back();
}

int TMenuItem::IndexOf(const TMenuItem* Item) const
{
    auto it = std::find(items_.begin(), items_.end(), Item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Compares captions without their & marks and without regard to case, so "&Open" finds "Open".
TMenuItem* TMenuItem::Find(const AnsiString& ACaption) const
{
    for (TMenuItem* m : items_)
        if (SameText(StripHotkey(m->caption_), StripHotkey(ACaption)))
            return m;
    return nullptr;
}

int TMenuItem::MenuIndex() const
{
    return parent_ ? parent_->IndexOf(this) : -1;
}

void TMenuItem::SetMenuIndex(int Value)
{
    if (!parent_)
        return;
    TMenuItem* p = parent_;
    const int count = p->Count();
    // Clamped to the last index, so 10 among 3 items gives 2. Insert after erase stays in range
    // because Value is at most count-1.
    Value = std::clamp(Value, 0, count - 1);
    if (Value == MenuIndex())
        return;
    p->items_.erase(p->items_.begin() + MenuIndex());
    p->items_.insert(p->items_.begin() + Value, this);
    MenuChanged();
}

TMenu* TMenuItem::GetParentMenu() const
{
    // Only the root item made by a TMenu has menu_ set, so this walks up to it.
    const TMenuItem* m = this;
    while (m->parent_)
        m = m->parent_;
    return m->menu_;
}

void TMenuItem::MenuChanged()
{
    // A menu that is being destroyed is not told of changes.
    if (TMenu* m = GetParentMenu(); m && !m->IsDestroying())
        m->MenuChanged();
}

void TMenuItem::SetCaption(const AnsiString& Value)
{
    if (caption_ == Value)
        return;
    caption_ = Value;
    MenuChanged();
}

void TMenuItem::SetEnabled(bool Value)
{
    if (enabled_ == Value)
        return;
    enabled_ = Value;
    MenuChanged();
}

void TMenuItem::SetVisible(bool Value)
{
    if (visible_ == Value)
        return;
    visible_ = Value;
    MenuChanged();
}

void TMenuItem::SetChecked(bool Value)
{
    if (checked_ == Value)
        return;
    checked_ = Value;
    // Checking a radio item clears checked_ directly on its siblings in the same group. Only this
    // one MenuChanged is raised.
    if (Value && radioItem_)
        UncheckRadioSiblings();
    MenuChanged();
}

void TMenuItem::SetRadioItem(bool Value)
{
    if (radioItem_ == Value)
        return;
    radioItem_ = Value;
    if (checked_ && radioItem_)
        UncheckRadioSiblings();
    MenuChanged();
}

void TMenuItem::SetGroupIndex(int Value)
{
    if (groupIndex_ == Value)
        return;
    groupIndex_ = Value;
    // Moving a checked radio item into a group unchecks that group's other radio items.
    if (checked_ && radioItem_)
        UncheckRadioSiblings();
}

void TMenuItem::UncheckRadioSiblings()
{
    // While a form is read, each item keeps what its description says.
    if (!parent_ || IsLoading())
        return;
    for (TMenuItem* m : parent_->items_)
        if (m != this && m->radioItem_ && m->groupIndex_ == groupIndex_)
            m->checked_ = false;
}

void TMenuItem::SetShortCut(TShortCut Value)
{
    if (shortCut_ == Value)
        return;
    shortCut_ = Value;
    MenuChanged();
}

void TMenuItem::Click()
{
    OnClick(this);
}

void TMenuItem::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    // Only sub-items owned by Root are handed to Proc.
    for (TMenuItem* m : items_)
        if (m->Owner() == Root)
            Proc(m);
}

void TMenuItem::SetChildOrder(TComponent* Child, int Order)
{
    if (auto* m = dynamic_cast<TMenuItem*>(Child); m && m->parent_ == this)
        m->SetMenuIndex(Order);
}

TComponent* TMenuItem::GetParentComponent() const
{
    // An item directly under a menu's root item reports the menu as its parent, not the hidden
    // root item.
    if (parent_ && parent_->menu_)
        return parent_->menu_;
    return parent_;
}

void TMenuItem::SetParentComponent(TComponent* Value)
{
    // Detaches first. A null Value leaves the item with no parent.
    if (parent_)
        parent_->Remove(this);
    if (!Value)
        return;
    if (auto* menu = dynamic_cast<TMenu*>(Value))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
    else
        throw EMenuError("Un \xE9l\xE9ment de menu va dans un menu ou un autre \xE9l\xE9ment");
}

void TMenuItem::DefinePublished(TPublisher<TMenuItem>& p)
{
    p.Int("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Str("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
        .Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false)
        .Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
        .Int("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0)
        .Str("Hint", &TMenuItem::Hint, &TMenuItem::SetHint)
        .Bool("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false)
        .Int("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, 0, "TShortCut")
        .Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true)
        .Event("OnClick", &TMenuItem::OnClick);
}

// ---------------------------------------------------------------- menus

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner)
{
    SetHearsAll(false); // the window and the popup component are linked
    // The root item has no owner; the menu holds it. menu_ is set so that items under it can find
    // this menu.
    items_ = std::make_unique<TMenuItem>(nullptr);
    items_->menu_ = this;
}

TMenu::~TMenu()
{
    BeforeDestruction();
}

namespace {
TMenuItem* findCommand(TMenuItem* item, unsigned command)
{
    // Searches depth-first, starting with the hidden root item itself.
    if (item->Command() == command)
        return item;
    for (int i = 0; i < item->Count(); ++i)
        if (TMenuItem* m = findCommand(item->Items(i), command))
            return m;
    return nullptr;
}
} // namespace

TMenuItem* TMenu::FindItem(unsigned Command) const
{
    return findCommand(items_.get(), Command);
}

TMenuItem* TMenu::FindShortCut(TShortCut ShortCut) const
{
    // scNone never matches any item.
    return ShortCut == scNone ? nullptr : findShortCut(items_.get(), ShortCut);
}

bool TMenu::IsShortCut(WORD Key, TShiftState Shift)
{
    TMenuItem* item = FindShortCut(platform::ShortCut(Key, Shift));
    if (!item)
        return false;
    // The shortcut runs the click at once rather than posting a command.
    item->Click();
    return true;
}

void TMenu::MenuChanged()
{
    // The window is told only when it has a handle and the menu is not being read.
    if (window_ && window_->HandleAllocated() && !IsLoading())
        SendMessage(window_->Handle(), CM_MENUCHANGED);
}

void TMenu::SetWindowHandle(TWinControl* Value)
{
    if (window_ == Value)
        return;
    if (window_)
        window_->RemoveFreeNotification(this);
    window_ = Value;
    // The free notification lets Notification clear window_ when that control is freed.
    if (Value)
        Value->FreeNotification(this);
}

void TMenu::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    items_->GetChildren(Proc, Root);
}

void TMenu::SetChildOrder(TComponent* Child, int Order)
{
    items_->SetChildOrder(Child, Order);
}

void TMenu::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == window_)
        window_ = nullptr;
}

void TMainMenu::DefinePublished(TPublisher<TMainMenu>& p)
{
    p.Bool("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge, false);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu()
{
    BeforeDestruction();
}

void TPopupMenu::DefinePublished(TPublisher<TPopupMenu>& p)
{
    DefineEnum<TPopupAlignment>("TPopupAlignment", {"paLeft", "paRight", "paCenter"});
    p.Enum("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment, paLeft)
        .Bool("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true)
        .Event("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::SetPopupComponent(TComponent* Value)
{
    if (popupComponent_ == Value)
        return;
    if (popupComponent_)
        popupComponent_->RemoveFreeNotification(this);
    popupComponent_ = Value;
    // Same pattern as the window: the component is cleared from Notification when it is freed.
    if (Value)
        Value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation)
{
    TMenu::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == popupComponent_)
        popupComponent_ = nullptr;
}

void TPopupMenu::DoPopup(TObject* Sender)
{
    OnPopup(Sender);
}

void TPopupMenu::Popup(int X, int Y)
{
    popupPoint_ = {X, Y};
    // OnPopup runs before the menu is shown. A responder, if set, is asked instead of the tracker;
    // either one returns the chosen item or null.
    DoPopup(this);
    TMenuItem* chosen = nullptr;
    if (popupResponder())
        chosen = popupResponder()(this, popupPoint_);
    else if (tracker())
        chosen = tracker()(this, popupPoint_);
    // A disabled item, a separator or an item with sub-items is no choice.
    if (chosen && chosen->Enabled() && !chosen->IsLine() && chosen->Count() == 0)
        PostMenuCommand(chosen);
}

// ---------------------------------------------------------------- hooks

void PostMenuCommand(TMenuItem* Item)
{
    // Sends the item's command number in WParam, which CommandWindow maps back to the item.
    if (Item)
        PostMessage(commands().Handle(), WM_COMMAND, Item->Command(), 0);
}

bool MenuKeyAlone()
{
    // True when the last key pressed was Alt or F10.
    return lastKeyDown() == VK_MENU || lastKeyDown() == VK_F10;
}

void SetPopupTracker(TPopupTracker Tracker)
{
    tracker() = std::move(Tracker);
}

TPopupMenuResponder SetPopupMenuResponder(TPopupMenuResponder Responder)
{
    // Returns the previous responder so the caller can put it back.
    TPopupMenuResponder old = std::move(popupResponder());
    popupResponder() = std::move(Responder);
    return old;
}

void RegisterMenuClasses()
{
    static bool done = false;
    // Runs only once; later calls do nothing.
    if (done)
        return;
    done = true;
    RegisterClasses<TMenuItem, TMainMenu, TPopupMenu>();
    SetPopupMenuHandler(showControlPopup);
    SetShortCutHook(menuShortCut);
}

} // namespace platform
