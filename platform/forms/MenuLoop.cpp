/*
 * Implements on-screen menus: TMenuWindow is one list shown in a popup host window, and Tracker is
 * a modal loop driving a stack of these lists, optionally under a form's menu bar. TrackPopupMenu
 * and TrackMenuBar make a Tracker on the stack, start it and Run it; Run installs an
 * application-wide Qt event filter and pumps Application->HandleMessage until done_ is set, while
 * the filter routes keys and mouse events to handlers that open, step, close and choose. levels_
 * owns the windows outermost first, and popping a level destroys its window. A Watcher ends the
 * loop when any watched form or item is freed, and running() lets only one loop run at a time.
 */
#include "platform/forms/MenuLoop.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/host/HostWindow.h"
#include "platform/host/QtKeys.h"
#include "platform/rtl/ExceptionHandoff.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace platform {

// ---------------------------------------------------------------- window

TMenuWindow::TMenuWindow(TMenuItem* Parent) : TCustomControl(nullptr), parent_(Parent)
{
    // csOpaque is set because Paint draws the whole list area itself.
    SetControlStyle(TControlStyle{csOpaque});
    // Items and size are fixed at construction; the window starts hidden at the origin and ShowAt
    // later places and shows it.
    items_ = VisibleMenuItems(Parent);
    const TSize s = PopupMenuSize(items_);
    SetVisible(false);
    SetBounds(0, 0, s.cx, s.cy);
}

TMenuWindow::~TMenuWindow()
{
    BeforeDestruction();
}

THostWindow* TMenuWindow::Host() const
{
    return popup_.Host();
}

void TMenuWindow::SetSelected(int Index)
{
    // Out-of-range indexes become -1, no selection; a repaint happens only when the selection
    // changes.
    if (Index < -1 || Index >= static_cast<int>(items_.size()))
        Index = -1;
    if (Index == selected_)
        return;
    selected_ = Index;
    Invalidate();
}

int TMenuWindow::ItemAt(TPoint Screen) const
{
    // Left and Top hold screen positions here, because ShowAt sets the bounds in screen
    // coordinates.
    return PopupMenuItemAt(items_, {Screen.X - Left(), Screen.Y - Top()}, Width());
}

bool TMenuWindow::ContainsPoint(TPoint Screen) const
{
    return PtInRect(BoundsRect(), Screen);
}

TRect TMenuWindow::ItemScreenRect(int Index) const
{
    TRect r = PopupMenuItemRect(items_, Index, Width());
    OffsetRect(r, Left(), Top());
    return r;
}

void TMenuWindow::ShowAt(TPoint Pos, TPopupAlignment Alignment, const TRect* Beside)
{
    const int w = Width(), h = Height();
    // Falls back to 1024x768 when no Screen object exists; QRect's right() is width - 1, hence the
    // + 1 in the checks below.
    const QRect screen = Screen ? QRect(0, 0, Screen->Width(), Screen->Height()) : QRect(0, 0, 1024, 768);
    int x = Pos.X, y = Pos.Y;
    if (Beside) {
        // A sub-menu overlaps its parent list a little, its first item level
        // with the parent item.
        x = Beside->Right - 3 + PopupMenuBorder();
        y = Beside->Top - PopupMenuBorder();
        if (x + w > screen.right() + 1)
            x = Beside->Left + 3 - PopupMenuBorder() - w;
    } else {
        // Pos is the left corner for paLeft, the right corner for paRight and the middle for
        // paCenter.
        if (Alignment == paRight)
            x -= w;
        else if (Alignment == paCenter)
            x -= w / 2;
        // A list overflowing the right or bottom flips to end at Pos; example: on a 1024-wide
        // screen a 200-wide list at x 900 would reach 1100, so x becomes 700.
        if (x + w > screen.right() + 1)
            x = Pos.X - w;
        if (y + h > screen.bottom() + 1)
            y = Pos.Y - h;
    }
    // Clamped onto the screen; with min before max, a list wider than the screen starts at 0.
    x = std::max(std::min(x, screen.right() + 1 - w), 0);
    y = std::max(std::min(y, screen.bottom() + 1 - h), 0);
    SetBounds(x, y, w, h);
    popup_.Show();
}

void TMenuWindow::Paint()
{
    DrawPopupMenu(Canvas(), items_, {Width(), Height()}, selected_);
}

// ---------------------------------------------------------------- loop

namespace {

bool isChoice(const TMenuItem* m)
{
    // A choosable item is no separator and has no sub-items.
    return m && !m->IsLine() && m->Count() == 0;
}

bool opens(const TMenuItem* m)
{
    // An item opens a list only when enabled and with at least one visible sub-item.
    return m && m->Enabled() && !VisibleMenuItems(m).empty();
}

class Tracker;
Tracker*& running()
{
    // The running tracker, or null when no loop runs.
    static Tracker* t = nullptr;
    return t;
}

// Watches what the loop shows: a menu item or form freed meanwhile ends the
// loop before anything touches it.
class Watcher : public TComponent {
public:
    explicit Watcher(std::function<void()> gone) : TComponent(nullptr), gone_(std::move(gone)) {}
    ~Watcher() override { BeforeDestruction(); }
    void Watch(TComponent* c)
    {
        if (c)
            c->FreeNotification(this);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        // Any opRemove of a watched component calls gone_, which ends the loop.
        if (Operation == opRemove)
            gone_();
    }

private:
    std::function<void()> gone_;
};

class Tracker : public QObject {
public:
    Tracker() : watcher_([this] { Gone(); }) {}
    // Deletes every open window through levels_.
    ~Tracker() override { CloseFrom(0); }

    // ---- Entering
    void StartPopup(TMenuItem* items, TPoint pos, TPopupAlignment alignment)
    {
        // The root item is watched too, so freeing it ends the loop before the list is touched.
        watcher_.Watch(items);
        auto* w = new TMenuWindow(items);
        levels_.emplace_back(w);
        WatchItems(w);
        w->ShowAt(pos, alignment);
    }

    void StartBar(TForm* form, int index, TMenuBarEntry entry)
    {
        // barItems_ is a snapshot of the bar taken here; each of its items is watched.
        form_ = form;
        watcher_.Watch(form);
        barItems_ = form->MenuBarItems();
        for (TMenuItem* m : barItems_)
            watcher_.Watch(m);
        switch (entry) {
        case mbeMouse: SelectBar(index, true, false); break;
        case mbeAccelerator:
            // Index was range-checked by TrackMenuBar.
            if (opens(barItems_[static_cast<std::size_t>(index)])) {
                SelectBar(index, true, true);
            } else {
                // A bar item without a drop-down runs at once; a disabled
                // one does nothing.
                ChooseBar(index);
                // ChooseBar sets done_ only for an enabled item without sub-items; otherwise End
                // marks the loop dismissed, so TrackMenuBar returns without running it.
                if (!done_)
                    End();
            }
            break;
        case mbeKeyboard: SelectBar(index, false, false); break;
        }
    }

    TMenuItem* Run()
    {
        // Cleanup runs on every way out of Run, an exception from HandleMessage included: it
        // removes the filter, clears running(), closes every window and clears the bar highlight.
        running() = this;
        QCoreApplication::instance()->installEventFilter(this);
        struct Cleanup {
            Tracker* t;
            ~Cleanup()
            {
                if (QCoreApplication::instance())
                    QCoreApplication::instance()->removeEventFilter(t);
                running() = nullptr;
                t->CloseFrom(0);
                if (t->form_)
                    t->form_->SetMenuBarHighlight(-1, mbNormal);
            }
        } cleanup{this};
        while (!done_) {
            Application->HandleMessage();
            // A terminating application ends the loop too.
            if (Application->Terminated())
                done_ = true;
        }
        return chosen_;
    }

    void End()
    {
        // A dismissal clears any chosen item before marking the loop done.
        chosen_ = nullptr;
        done_ = true;
    }

    bool Done() const { return done_; }
    std::vector<TMenuWindow*> Windows() const
    {
        // The pointers stay owned by levels_ and are valid only while those levels stay open.
        std::vector<TMenuWindow*> out;
        for (const auto& l : levels_)
            out.push_back(l.get());
        return out;
    }
    TMenuItem* Chosen() const { return chosen_; }

protected:
    // Input reaches a window first and then the widget in it; events
    // posted to a widget skip the window. Each is handled once: where the
    // window has it, there.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool isWindow = qobject_cast<QWindow*>(watched) != nullptr;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Events to objects that are neither windows nor widgets pass through untouched, apart
        // from the deactivation that dismisses the menu.
        if (!isWindow && !widget) {
            // The program lost the desktop's focus: the menu closes.
            if (event->type() == QEvent::ApplicationDeactivate)
                End();
            return false;
        }
        switch (event->type()) {
        // Key presses and mouse presses and moves are consumed after handling; key releases,
        // shortcuts and wheel events are swallowed unhandled, so nothing under the menu reacts
        // while it is open.
        case QEvent::KeyPress: Guarded([&] { Key(*static_cast<QKeyEvent*>(event)); }); return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel: return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Guarded([&] { MouseDown(ScreenPoint(widget, *static_cast<QMouseEvent*>(event))); });
            return true;
        case QEvent::MouseMove:
            Guarded([&] { MouseMove(ScreenPoint(widget, *static_cast<QMouseEvent*>(event))); });
            return true;
        case QEvent::MouseButtonRelease:
            // The window's copy of a release is handled and sets releaseSeen_, so its widget's
            // copy is skipped once; a release reaching only a widget is handled and leaves
            // releaseSeen_ false.
            if (widget && releaseSeen_) {
                releaseSeen_ = false;
            } else {
                releaseSeen_ = isWindow;
                Guarded([&] { MouseUp(ScreenPoint(widget, *static_cast<QMouseEvent*>(event))); });
            }
            // The window that saw the press hears the release too, so that
            // it does not think the button still held.
            return false;
        default: return false;
        }
    }

private:
    // A widget's event is placed by the widget's own root (where the
    // program thinks the window is); a window's by the screen.
    static TPoint ScreenPoint(QWidget* w, const QMouseEvent& e)
    {
        const QPointF p = e.position();
        // For a host window with a root control, the root's Left and Top plus the local position;
        // otherwise Qt's global position, truncated to whole pixels.
        if (auto* h = dynamic_cast<THostWindow*>(w); h && h->Root())
            return {h->Root()->Left() + static_cast<int>(p.x()), h->Root()->Top() + static_cast<int>(p.y())};
        const QPointF g = e.globalPosition();
        return {static_cast<int>(g.x()), static_cast<int>(g.y())};
    }

    TMenuWindow* Top() const { return levels_.empty() ? nullptr : levels_.back().get(); }
    TMenuItem* SelectedOf(const TMenuWindow* w) const
    {
        // Null when w is null or nothing is selected in it.
        return w && w->Selected() >= 0 ? w->Items()[static_cast<std::size_t>(w->Selected())] : nullptr;
    }

    void WatchItems(const TMenuWindow* w)
    {
        for (TMenuItem* m : w->Items())
            watcher_.Watch(m);
    }

    void Gone()
    {
        // Something shown went away: nothing of it may be touched again.
        CloseFrom(0);
        // Clearing form_ keeps Run's cleanup from touching the freed form's highlight.
        form_ = nullptr;
        barItems_.clear();
        End();
    }

    void CloseFrom(std::size_t level)
    {
        // Popping a unique_ptr destroys that level's window; CloseFrom(0) closes all, CloseFrom(1)
        // keeps the outermost.
        while (levels_.size() > level)
            levels_.pop_back();
    }

    // Opens the list of an item: beside the selected item of the top list,
    // or below the bar item now selected.
    void OpenSub(TMenuItem* item, bool selectFirst)
    {
        if (!opens(item))
            return;
        // The parent item's rectangle is taken before Click, which may change the item's sub-items
        // or end the loop; both are checked again after it.
        const TMenuWindow* parent = Top();
        TRect beside;
        if (parent)
            beside = parent->ItemScreenRect(parent->Selected());
        // The parent item sets up its list before it shows.
        item->Click();
        if (done_ || !opens(item))
            return;
        watcher_.Watch(item);
        auto* w = new TMenuWindow(item);
        levels_.emplace_back(w);
        WatchItems(w);
        if (parent) {
            w->ShowAt({}, paLeft, &beside);
        } else if (form_) {
            // A bar drop-down opens at the bar item's bottom-left corner.
            const TRect r = BarItemScreenRect(barSel_);
            w->ShowAt({r.Left, r.Bottom}, paLeft);
            // No room below: the drop-down opens above the bar.
            if (w->Top() < r.Bottom)
                w->ShowAt({r.Left, r.Top - w->Height()}, paLeft);
        }
        // selectFirst selects the first item that is no separator.
        if (selectFirst)
            Step(w, +1);
    }

    // Moves the selection of a list to the next item that is no separator.
    void Step(TMenuWindow* w, int dir)
    {
        // Example: 4 items, selection 3, dir +1: i = (3 + 1 + 4) % 4 = 0. With no selection, +1
        // starts at 0 and -1 at n - 1; after n separators the selection stays unchanged.
        const int n = static_cast<int>(w->Items().size());
        if (n == 0)
            return;
        int i = w->Selected();
        for (int k = 0; k < n; ++k) {
            i = i < 0 ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
            if (!w->Items()[static_cast<std::size_t>(i)]->IsLine()) {
                w->SetSelected(i);
                return;
            }
        }
    }

    void Choose(TMenuItem* item)
    {
        // Disabled items, separators and items with sub-items leave the loop running.
        if (!isChoice(item) || !item->Enabled())
            return;
        chosen_ = item;
        done_ = true;
    }

    // ---- Bar
    TRect BarItemScreenRect(int index) const
    {
        // Recomputed each call from the bar items and the form's current bar rectangle; an index
        // out of range gives an empty rectangle.
        const std::vector<TRect> rects = MenuBarItemRects(barItems_, form_->MenuBarItemsScreenRect());
        return index >= 0 && index < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(index)] : TRect{};
    }

    void SelectBar(int index, bool open, bool selectFirst)
    {
        if (!form_ || barItems_.empty())
            return;
        const int n = static_cast<int>(barItems_.size());
        // Wraps in both directions: with 5 items, -1 becomes 4 and 5 becomes 0, so Left and Right
        // cycle through the bar.
        index = (index % n + n) % n;
        // Open lists close first; the bar item is then highlighted open or hot.
        CloseFrom(0);
        barSel_ = index;
        barOpen_ = open;
        form_->SetMenuBarHighlight(index, open ? mbOpen : mbHot);
        if (open)
            OpenSub(barItems_[static_cast<std::size_t>(index)], selectFirst);
    }

    void ChooseBar(int index)
    {
        TMenuItem* m = barItems_[static_cast<std::size_t>(index)];
        // A disabled bar item, or one with sub-items, leaves done_ unchanged.
        if (m->Enabled() && m->Count() == 0) {
            chosen_ = m;
            done_ = true;
        }
    }

    // ---- Keyboard
    void Key(const QKeyEvent& e)
    {
        const WORD vk = QtKeyToVirtualKey(e.key(), e.modifiers() & Qt::KeypadModifier);
        const AnsiString chars = KeyEventChars(e);
        // Navigation keys are handled by virtual key; other keys fall through to the accelerator
        // letters.
        switch (vk) {
        case VK_MENU:
        // Alt and F10 dismiss the whole menu.
        case VK_F10: End(); return;
        case VK_ESCAPE: Escape(); return;
        case VK_UP:
        case VK_DOWN:
            // With no list open but a bar item selected, Up and Down open its drop-down, or choose
            // it when it has none.
            if (TMenuWindow* w = Top())
                Step(w, vk == VK_DOWN ? +1 : -1);
            else if (form_ && barSel_ >= 0)
                OpenBarFromKeyboard();
            return;
        case VK_HOME:
        case VK_END:
            if (TMenuWindow* w = Top()) {
                // Clearing the selection first makes Step land on the first or last item that is
                // no separator.
                w->SetSelected(-1);
                Step(w, vk == VK_HOME ? +1 : -1);
            }
            return;
        case VK_RIGHT: Right(); return;
        case VK_LEFT: Left(); return;
        case VK_RETURN: Enter(); return;
        default: break;
        }
        // Characters below space are not matched as letters.
        if (!chars.empty() && static_cast<unsigned char>(chars[0]) >= ' ')
            Letter(chars[0]);
    }

    void Escape()
    {
        // Escape closes one level; closing a bar's last drop-down leaves its item hot with nothing
        // open. A popup's single list, or a bar with nothing open, ends the loop.
        if (levels_.size() > 1 || (levels_.size() == 1 && form_)) {
            levels_.pop_back();
            if (levels_.empty() && form_) {
                barOpen_ = false;
                form_->SetMenuBarHighlight(barSel_, mbHot);
            }
            return;
        }
        End();
    }

    void OpenBarFromKeyboard()
    {
        TMenuItem* m = barItems_[static_cast<std::size_t>(barSel_)];
        if (opens(m))
            SelectBar(barSel_, true, true);
        else
            ChooseBar(barSel_);
    }

    void Right()
    {
        // Opens the selected item's sub-menu if it has one; otherwise moves to the next bar item,
        // opened with its first item selected when a list or the bar item was open.
        TMenuWindow* w = Top();
        TMenuItem* sel = SelectedOf(w);
        if (w && opens(sel)) {
            OpenSub(sel, true);
            return;
        }
        if (form_ && barSel_ >= 0)
            SelectBar(barSel_ + 1, !levels_.empty() || barOpen_, true);
    }

    void Left()
    {
        // Closes a sub-menu; at the first level of a bar it moves to the previous bar item, and in
        // a popup's single list it does nothing.
        if (levels_.size() > 1) {
            levels_.pop_back();
            return;
        }
        if (form_ && barSel_ >= 0)
            SelectBar(barSel_ - 1, !levels_.empty() || barOpen_, true);
    }

    void Enter()
    {
        TMenuWindow* w = Top();
        // With nothing open, Enter opens or chooses the selected bar item.
        if (!w) {
            if (form_ && barSel_ >= 0)
                OpenBarFromKeyboard();
            return;
        }
        TMenuItem* sel = SelectedOf(w);
        if (!sel)
            return;
        if (opens(sel))
            OpenSub(sel, true);
        else
            Choose(sel);
    }

    void Letter(char ch)
    {
        TMenuWindow* w = Top();
        // With no list open, the first bar item whose accelerator matches is opened, or chosen
        // when it has no drop-down.
        if (!w) {
            if (!form_)
                return;
            for (int i = 0; i < static_cast<int>(barItems_.size()); ++i) {
                if (SameHotkey(GetHotkey(barItems_[static_cast<std::size_t>(i)]->Caption()), ch)) {
                    barSel_ = i;
                    OpenBarFromKeyboard();
                    return;
                }
            }
            return;
        }
        std::vector<int> hits;
        const auto& items = w->Items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (!items[static_cast<std::size_t>(i)]->IsLine() &&
                SameHotkey(GetHotkey(items[static_cast<std::size_t>(i)]->Caption()), ch))
                hits.push_back(i);
        if (hits.empty())
            return;
        // Example: matches {1, 4, 6} with 4 selected give 6; with 6 selected upper_bound reaches
        // the end and wraps to 1; with no selection, 1.
        if (hits.size() > 1) {
            // Several items share the letter: each press selects the next.
            auto next = std::upper_bound(hits.begin(), hits.end(), w->Selected());
            w->SetSelected(next == hits.end() ? hits.front() : *next);
            return;
        }
        // A single match is selected and at once opened or chosen.
        w->SetSelected(hits.front());
        TMenuItem* m = items[static_cast<std::size_t>(hits.front())];
        if (opens(m))
            OpenSub(m, true);
        else
            Choose(m);
    }

    // ---- Mouse
    // The deepest open list under the point, as its level; -1 for none.
    int LevelAt(TPoint p) const
    {
        // Scanning from the last level makes the deepest list under the point win where lists
        // overlap.
        for (int k = static_cast<int>(levels_.size()) - 1; k >= 0; --k)
            if (levels_[static_cast<std::size_t>(k)]->ContainsPoint(p))
                return k;
        return -1;
    }

    int BarItemAt(TPoint p) const
    {
        if (!form_ || !PtInRect(form_->MenuBarItemsScreenRect(), p))
            return -1;
        return MenuBarItemAt(barItems_, form_->MenuBarItemsScreenRect(), p);
    }

    void MouseMove(TPoint p)
    {
        const int level = LevelAt(p);
        if (level >= 0) {
            TMenuWindow* w = levels_[static_cast<std::size_t>(level)].get();
            const int i = w->ItemAt(p);
            // Only a change to another item acts: deeper lists close, the item is selected and its
            // sub-menu opens without a selection inside.
            if (i < 0 || i == w->Selected())
                return;
            CloseFrom(static_cast<std::size_t>(level) + 1);
            w->SetSelected(i);
            TMenuItem* m = w->Items()[static_cast<std::size_t>(i)];
            if (opens(m))
                OpenSub(m, false);
            return;
        }
        const int b = BarItemAt(p);
        // Off the lists, hovering another bar item switches to it only while something of the bar
        // is open.
        if (b >= 0 && b != barSel_ && (barOpen_ || !levels_.empty()))
            SelectBar(b, true, false);
    }

    void MouseDown(TPoint p)
    {
        // A press inside a list does nothing; the release chooses.
        if (LevelAt(p) >= 0)
            return;
        const int b = BarItemAt(p);
        if (b >= 0) {
            // A press on the bar item already open dismisses the menu; on any other bar item it
            // opens that one.
            if (b == barSel_ && (barOpen_ || !levels_.empty()))
                End();
            else
                SelectBar(b, true, false);
            return;
        }
        // Outside every list and bar item: the menu closes.
        End();
    }

    void MouseUp(TPoint p)
    {
        const int level = LevelAt(p);
        if (level >= 0) {
            TMenuWindow* w = levels_[static_cast<std::size_t>(level)].get();
            const int i = w->ItemAt(p);
            // Only an enabled leaf is chosen; a release on a separator or a sub-menu item keeps
            // the loop running.
            if (i >= 0)
                Choose(w->Items()[static_cast<std::size_t>(i)]);
            return;
        }
        // A bar item without a drop-down is chosen where the press ends;
        // let go anywhere else (or on a disabled one), the menu closes.
        if (!form_ || !barOpen_ || !levels_.empty())
            return;
        const int b = BarItemAt(p);
        if (b >= 0 && b == barSel_)
            ChooseBar(b);
        if (!done_)
            End();
    }

    // Destroying the Tracker destroys every window still held here.
    std::vector<std::unique_ptr<TMenuWindow>> levels_;
    TForm* form_ = nullptr;
    std::vector<TMenuItem*> barItems_;
    // -1 until a bar item is selected; barOpen_ records that the selected bar item counts as open
    // even without a list below it.
    int barSel_ = -1;
    bool barOpen_ = false;
    bool done_ = false;
    bool releaseSeen_ = false; // the window had the release its widget gets next
    TMenuItem* chosen_ = nullptr;
    Watcher watcher_;
};

} // namespace

TMenuItem* TrackPopupMenu(TMenuItem* Items, TPoint Pos, TPopupAlignment Alignment)
{
    // Refuses while another loop runs, for missing or empty items, or without a Qt application or
    // Application object; mouse capture and any hint are released before the menu shows.
    if (running() || !Items || VisibleMenuItems(Items).empty() || !QCoreApplication::instance() || !Application)
        return nullptr;
    ReleaseCapture();
    Application->CancelHint();
    Tracker t;
    t.StartPopup(Items, Pos, Alignment);
    return t.Run();
}

TMenuItem* TrackMenuBar(TForm* Form, int Index, TMenuBarEntry Entry)
{
    if (running() || !Form || !QCoreApplication::instance() || !Application)
        return nullptr;
    const auto items = Form->MenuBarItems();
    if (Index < 0 || Index >= static_cast<int>(items.size()))
        return nullptr;
    ReleaseCapture();
    Application->CancelHint();
    Tracker t;
    t.StartBar(Form, Index, Entry);
    // StartBar may already finish, for an accelerator on an item without a drop-down; then its
    // result returns without running the loop.
    if (t.Done())
        return t.Chosen();
    return t.Run();
}

std::vector<TMenuWindow*> OpenMenuWindows()
{
    // Empty when no loop runs.
    return running() ? running()->Windows() : std::vector<TMenuWindow*>{};
}

void EndMenu()
{
    if (running())
        running()->End();
}

bool MenuLoopRunning()
{
    return running() != nullptr;
}

void RegisterMenuLoop()
{
    // Only the first call installs TrackPopupMenu as the popup menus' tracker.
    static bool done = false;
    if (done)
        return;
    done = true;
    SetPopupTracker([](TPopupMenu* menu, TPoint pos) { return TrackPopupMenu(menu->Items(), pos, menu->Alignment()); });
}

} // namespace platform
