// The menu bar of a form: a main menu drawn above the client area of a
// top-level form (the MDI frame's serves its children), opened by a press
// on one of its items, by Alt with an item's accelerator letter, or by Alt
// or F10 alone, which select its first item for the arrows. An MDI frame's
// bar also carries the icon and caption buttons of its maximised child.
#include "platform/controls/Menus.h"
#include "platform/forms/Form.h"
#include "platform/forms/MenuLoop.h"
#include "platform/host/HostWindow.h"
#include "platform/win/Window.h"

namespace platform {

std::vector<TMenuItem*> TForm::MenuBarItems() const
{
    auto* m = dynamic_cast<TMainMenu*>(menu_);
    return m ? VisibleMenuItems(m->Items()) : std::vector<TMenuItem*>{};
}

TRect TForm::NonClientMargins() const
{
    TRect m = TCustomControl::NonClientMargins();
    if (menuBarShown_)
        m.Top += MenuBarHeight();
    return m;
}

TRect TForm::MenuBarRect() const
{
    if (!menuBarShown_)
        return {};
    const TRect m = TCustomControl::NonClientMargins();
    return Rect(m.Left, m.Top, Width() - m.Right, m.Top + MenuBarHeight());
}

namespace {

// A rectangle of a top-level window's own coordinates on the screen.
TRect windowToScreen(const TForm* f, TRect r)
{
    const TRect m = f->NonClientMargins();
    const TPoint client = f->ClientToScreen({0, 0});
    OffsetRect(r, client.X - m.Left, client.Y - m.Top);
    return r;
}

} // namespace

TRect TForm::MenuBarScreenRect() const
{
    return windowToScreen(this, MenuBarRect());
}

TRect TForm::MenuBarItemsScreenRect() const
{
    return windowToScreen(this, MenuBarItemsRect());
}

void TForm::SetMenuBarHighlight(int Index, TMenuBarLook Look)
{
    if (Index == menuBarSelected_ && Look == menuBarLook_)
        return;
    menuBarSelected_ = Index;
    menuBarLook_ = Look;
    InvalidateMenuBar();
}

void TForm::InvalidateMenuBar()
{
    if (HandleAllocated())
        InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
}

void TForm::MenuBarChanged()
{
    if (IsDestroying())
        return;
    const bool shown = !Parent() && formStyle_ != fsMDIChild && !MenuBarItems().empty();
    if (shown == menuBarShown_) {
        InvalidateMenuBar();
        return;
    }
    // The bar takes its height from the client area; the window keeps its
    // size.
    menuBarShown_ = shown;
    if (IsLoading() || !HandleAllocated())
        return;
    Realign();
    InvalidateInRoot(VisibleRegionInRoot(false));
}

void TForm::PaintMenuBar(HDC DC)
{
    if (!menuBarShown_)
        return;
    TCanvas c;
    c.SetHandle(DC);
    const TRect bar = MenuBarRect();
    c.Brush()->SetColor(clMenu);
    c.FillRect(bar);
    DrawMenuBar(&c, MenuBarItems(), MenuBarItemsRect(), menuBarSelected_, menuBarLook_);
    c.SetHandle(nullptr);
    PaintMDIChildBarButtons(DC);
}

bool TForm::MenuBarKey(char Accelerator)
{
    if (!menuBarShown_ || !Enabled() || Accelerator == ' ')
        return false;
    const std::vector<TMenuItem*> items = MenuBarItems();
    TMenuItem* chosen = nullptr;
    if (Accelerator == 0) {
        // Alt released with no other key since it went down, or F10.
        if (!MenuKeyAlone())
            return false;
        chosen = TrackMenuBar(this, 0, mbeKeyboard);
    } else {
        int index = -1;
        for (int i = 0; i < static_cast<int>(items.size()) && index < 0; ++i)
            if (SameHotkey(GetHotkey(items[static_cast<std::size_t>(i)]->Caption()), Accelerator))
                index = i;
        if (index < 0)
            return false;
        chosen = TrackMenuBar(this, index, mbeAccelerator);
    }
    PostMenuCommand(chosen);
    return true;
}

void TForm::MenuBarMouseDown(TPoint Screen)
{
    if (MDIChildBarMouseDown(Screen))
        return;
    const TRect items = MenuBarItemsScreenRect();
    const int index = PtInRect(items, Screen) ? MenuBarItemAt(MenuBarItems(), items, Screen) : -1;
    if (index < 0)
        return;
    if (formStyle_ != fsMDIChild && Host())
        SetFocus();
    PostMenuCommand(TrackMenuBar(this, index, mbeMouse));
}

} // namespace platform
