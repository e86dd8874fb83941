/*
 * Lays out and paints classic menus: popup lists with items stacked top to bottom inside a raised
 * frame, and a menu bar with items side by side. Every size comes from fixed column widths plus
 * captions measured in the one shared menu font, so sizing, hit-testing and drawing agree as long
 * as they get the same item list and width. The width given to the item rectangles is the whole
 * list width from PopupMenuSize, frame included. DrawPopupMenu and PopupMenuItemAt both go through
 * PopupMenuItemRect, and DrawMenuBar and MenuBarItemAt both go through MenuBarItemRects.
 */
#include "platform/controls/MenuDraw.h"

#include "platform/controls/TextMeasure.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/SystemMetrics.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kBorder = 3;       // raised edge and one pixel of face
constexpr int kCheckColumn = 17; // left column: check mark or radio dot
constexpr int kArrowColumn = 17; // right column: sub-menu arrow
constexpr int kShortCutGap = 12; // between caption and shortcut text
// Separator rows are this tall. The etched line is drawn from row top + 3 to row top + 5, which
// puts it at the middle.
constexpr int kSeparatorHeight = 8;
constexpr int kBarItemPadding = 6; // each side of a bar item's caption

// Measures text on one line in the menu font. Empty text counts as 0 and is not measured. format
// adds flags; DT_NOPREFIX makes an & count as a shown character rather than an accelerator mark.
int textWidth(const AnsiString& text, unsigned format = 0)
{
    if (text.empty())
        return 0;
    TRect r;
    MeasureText(MenuFont(), text, r, DT_SINGLELINE | format);
    return r.Width();
}

// A caption greyed in the classic way: a white copy one pixel down and
// right under the shadow-coloured text.
void drawCaption(TCanvas* c, const AnsiString& text, TRect r, unsigned format, TColor color, bool disabled,
                 bool selected)
{
    HDC dc = c->Handle();
    // On the menu face, a disabled caption gets a white copy first and then the shadow-coloured
    // text. On a selected row it is drawn once, in the grey-text colour, with no copy.
    if (disabled && !selected) {
        TRect h = r;
        OffsetRect(h, 1, 1);
        c->Font()->SetColor(clBtnHighlight);
        c->Handle();
        DrawText(dc, text, h, format);
        color = clBtnShadow;
    } else if (disabled) {
        color = clGrayText;
    }
    c->Font()->SetColor(color);
    c->Handle();
    DrawText(dc, text, r, format);
}

// Centres the mark in the column. A radio dot is a 6x6 ellipse filled by a brush of the same
// colour. The tick is three two-segment strokes, each one pixel lower, going down from cx-3 to
// cx-1 and then up to cx+4.
void drawCheck(TCanvas* c, const TRect& column, bool radio, TColor color)
{
    const int cx = (column.Left + column.Right) / 2, cy = (column.Top + column.Bottom) / 2;
    c->Pen()->SetColor(color);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(color);
    if (radio) {
        c->Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
        return;
    }
    // A tick seven pixels wide, three thick.
    for (int d = 0; d < 3; ++d) {
        c->MoveTo(cx - 3, cy - 1 + d);
        c->LineTo(cx - 1, cy + 1 + d);
        c->LineTo(cx + 4, cy - 4 + d);
    }
}

// A right-pointing triangle made of four vertical lines, each one pixel further right. Because
// LineTo leaves out the end point, their lengths are 7, 5, 3 and 1 pixels.
void drawArrow(TCanvas* c, const TRect& column, TColor color)
{
    const int x = (column.Left + column.Right) / 2 - 2, cy = (column.Top + column.Bottom) / 2;
    c->Pen()->SetColor(color);
    for (int i = 0; i < 4; ++i) {
        c->MoveTo(x + i, cy - 3 + i);
        c->LineTo(x + i, cy + 4 - i);
    }
}

} // namespace

TFont* MenuFont()
{
    // Made on first use and never freed. Every measurement and drawing here shares it, so changing
    // this font changes all menu sizes.
    static TFont* f = new TFont;
    return f;
}

std::vector<TMenuItem*> VisibleMenuItems(const TMenuItem* Parent)
{
    std::vector<TMenuItem*> out;
    // A null parent gives an empty list.
    if (!Parent)
        return out;
    for (int i = 0; i < Parent->Count(); ++i)
        if (Parent->Items(i)->Visible())
            out.push_back(Parent->Items(i));
    return out;
}

int PopupMenuBorder()
{
    return kBorder;
}

int MenuItemHeight(const TMenuItem* Item)
{
    if (Item->IsLine())
        return kSeparatorHeight;
    // Always at least 17 pixels. A font line taller than 13 raises the height to line height plus
    // 4.
    return std::max(17, FontLineHeight(MenuFont()) + 4);
}

// Takes the widest caption and the widest shortcut, each measured separately. Example: captions up
// to 60 and shortcuts up to 40 give 17+60+12+40+17 = 146, plus 6 of frame = 152. With no shortcuts
// the gap is left out, and the inner width is never under 40.
TSize PopupMenuSize(const std::vector<TMenuItem*>& Items)
{
    int caption = 0, shortcut = 0, height = 0;
    for (const TMenuItem* m : Items) {
        height += MenuItemHeight(m);
        if (m->IsLine())
            continue;
        caption = std::max(caption, textWidth(m->Caption()));
        // Items with sub-items show an arrow instead of a shortcut, so their shortcut is not
        // measured.
        if (m->ShortCut() != scNone && m->Count() == 0)
            shortcut = std::max(shortcut, textWidth(ShortCutToText(m->ShortCut()), DT_NOPREFIX));
    }
    int width = kCheckColumn + caption + (shortcut ? kShortCutGap + shortcut : 0) + kArrowColumn;
    return {std::max(width, 40) + 2 * kBorder, height + 2 * kBorder};
}

// Adds up item heights from the top frame down, so the cost of each call grows with Index. The row
// spans the width minus the frame on both sides. An Index out of range gives an empty rectangle.
TRect PopupMenuItemRect(const std::vector<TMenuItem*>& Items, int Index, int Width)
{
    int y = kBorder;
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        const int h = MenuItemHeight(Items[static_cast<std::size_t>(i)]);
        if (i == Index)
            return Rect(kBorder, y, Width - kBorder, y + h);
        y += h;
    }
    return {};
}

// A point on the frame or below the last item gives -1.
int PopupMenuItemAt(const std::vector<TMenuItem*>& Items, TPoint P, int Width)
{
    for (int i = 0; i < static_cast<int>(Items.size()); ++i)
        if (PtInRect(PopupMenuItemRect(Items, i, Width), P))
            return i;
    return -1;
}

void DrawPopupMenu(TCanvas* Canvas, const std::vector<TMenuItem*>& Items, TSize Size, int Selected)
{
    TCanvas* c = Canvas;
    TRect all = Rect(0, 0, Size.cx, Size.cy);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clMenu);
    c->FillRect(all);
    // The raised frame is drawn over the already-filled face.
    DrawEdge(c->Handle(), all, EDGE_RAISED, BF_RECT);
    c->Font()->Assign(MenuFont());
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        const TMenuItem* m = Items[static_cast<std::size_t>(i)];
        const TRect r = PopupMenuItemRect(Items, i, Size.cx);
        if (m->IsLine()) {
            TRect line =
                Rect(r.Left + 1, r.Top + kSeparatorHeight / 2 - 1, r.Right - 1, r.Top + kSeparatorHeight / 2 + 1);
            DrawEdge(c->Handle(), line, EDGE_ETCHED, BF_TOP);
            continue;
        }
        const bool selected = i == Selected;
        const bool disabled = !m->Enabled();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(selected ? clHighlight : clMenu);
        c->FillRect(r);
        const TColor text = selected ? clHighlightText : clMenuText;
        // Only checked items get a mark. A disabled item's mark is grey whether or not the row is
        // selected.
        if (m->Checked())
            drawCheck(c, Rect(r.Left, r.Top, r.Left + kCheckColumn, r.Bottom), m->RadioItem(),
                      disabled ? clGrayText : text);
        // A clear brush keeps the text from painting its own background over the highlight.
        c->Brush()->SetStyle(bsClear);
        // The caption and the shortcut share this rectangle between the two columns; the shortcut
        // is right-aligned in it.
        TRect t = Rect(r.Left + kCheckColumn, r.Top, r.Right - kArrowColumn, r.Bottom);
        drawCaption(c, m->Caption(), t, DT_SINGLELINE | DT_VCENTER | DT_LEFT, text, disabled, selected);
        // An item with sub-items shows the arrow, and its shortcut is not drawn.
        if (m->Count() > 0) {
            drawArrow(c, Rect(r.Right - kArrowColumn, r.Top, r.Right, r.Bottom), disabled ? clGrayText : text);
        } else if (m->ShortCut() != scNone) {
            drawCaption(c, ShortCutToText(m->ShortCut()), t, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX, text,
                        disabled, selected);
        }
        c->Brush()->SetStyle(bsSolid);
    }
}

int MenuBarHeight()
{
    // The bar height comes from the system metric, not from the menu font.
    return GetSystemMetrics(SM_CYMENU);
}

std::vector<TRect> MenuBarItemRects(const std::vector<TMenuItem*>& Items, const TRect& Bar)
{
    std::vector<TRect> out;
    int x = Bar.Left;
    for (const TMenuItem* m : Items) {
        // Each item is its caption width plus padding on both sides, so a caption 30 wide gives a
        // rectangle 42 wide. All items are bar-height tall from Bar's top.
        const int w = textWidth(m->Caption()) + 2 * kBarItemPadding;
        out.push_back(Rect(x, Bar.Top, x + w, Bar.Top + MenuBarHeight()));
        x += w;
    }
    return out;
}

int MenuBarItemAt(const std::vector<TMenuItem*>& Items, const TRect& Bar, TPoint P)
{
    const std::vector<TRect> rects = MenuBarItemRects(Items, Bar);
    for (int i = 0; i < static_cast<int>(rects.size()); ++i)
        if (PtInRect(rects[static_cast<std::size_t>(i)], P))
            return i;
    return -1;
}

void DrawMenuBar(TCanvas* Canvas, const std::vector<TMenuItem*>& Items, const TRect& Bar, int Selected,
                 TMenuBarLook Look)
{
    TCanvas* c = Canvas;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clMenu);
    c->FillRect(Bar);
    c->Font()->Assign(MenuFont());
    const std::vector<TRect> rects = MenuBarItemRects(Items, Bar);
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        const TMenuItem* m = Items[static_cast<std::size_t>(i)];
        TRect r = rects[static_cast<std::size_t>(i)];
        TRect t = r;
        // Look affects only the Selected item. mbOpen draws a sunken edge and moves the caption
        // one pixel right and down so it looks pressed; mbHot draws a raised edge.
        if (i == Selected && Look != mbNormal) {
            TRect e = r;
            DrawEdge(c->Handle(), e, Look == mbOpen ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
            if (Look == mbOpen)
                OffsetRect(t, 1, 1);
        }
        c->Brush()->SetStyle(bsClear);
        // Bar captions always use the menu-text colour, and disabled ones are embossed the same
        // way as in popups.
        drawCaption(c, m->Caption(), t, DT_SINGLELINE | DT_VCENTER | DT_CENTER, clMenuText, !m->Enabled(), false);
        c->Brush()->SetStyle(bsSolid);
    }
}

} // namespace platform
