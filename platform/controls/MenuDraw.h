#pragma once
// How menus look, in the classic style: the items of a drop-down or popup
// list (check mark or radio dot in the left column, caption with its
// underlined accelerator, shortcut text at the right, an arrow for a
// sub-menu, separators as an etched line, disabled items embossed in grey)
// and the menu bar of a form (items side by side, the one open drawn
// pressed in, the one selected from the keyboard raised).

#include "platform/controls/Menus.h"
#include "platform/gdi/Canvas.h"

#include <vector>

namespace platform {

// The font menus are drawn in.
TFont* MenuFont();

// The items a menu shows: the visible sub-items of Parent.
std::vector<TMenuItem*> VisibleMenuItems(const TMenuItem* Parent);

// ---- Popup lists
// The frame around a popup list (each side).
int PopupMenuBorder();
int MenuItemHeight(const TMenuItem* Item);
// The whole size of a popup list of these items, frame included.
TSize PopupMenuSize(const std::vector<TMenuItem*>& Items);
// The rectangle of item Index in a popup list of that width.
TRect PopupMenuItemRect(const std::vector<TMenuItem*>& Items, int Index, int Width);
// The item at a point of the popup list, -1 for none (separators count).
int PopupMenuItemAt(const std::vector<TMenuItem*>& Items, TPoint P, int Width);
// Draws the whole list (frame and items) into a canvas of that size.
void DrawPopupMenu(TCanvas* Canvas, const std::vector<TMenuItem*>& Items, TSize Size, int Selected);

// ---- Menu bar
enum TMenuBarLook { mbNormal, mbHot, mbOpen };
int MenuBarHeight();
// The rectangles of the bar's items, left to right from Bar's left.
std::vector<TRect> MenuBarItemRects(const std::vector<TMenuItem*>& Items, const TRect& Bar);
int MenuBarItemAt(const std::vector<TMenuItem*>& Items, const TRect& Bar, TPoint P);
void DrawMenuBar(TCanvas* Canvas, const std::vector<TMenuItem*>& Items, const TRect& Bar, int Selected,
                 TMenuBarLook Look);

} // namespace platform
