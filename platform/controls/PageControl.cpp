#include "platform/controls/PageControl.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/TextMeasure.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kTabPadding = 12;
constexpr int kPageMargin = 4;
} // namespace

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
    controlStyle_ = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetVisible(false);
    SetAlign(alClient);
}

TTabSheet::~TTabSheet()
{
    BeforeDestruction();
    SetPageControl(nullptr);
}

void TTabSheet::SetPageControl(TPageControl* v)
{
    if (pageControl_ == v)
        return;
    SetParent(v);
}

void TTabSheet::SetParent(TWinControl* AParent)
{
    TWinControl::SetParent(AParent);
}

int TTabSheet::PageIndex() const
{
    if (!pageControl_)
        return -1;
    const auto& p = pageControl_->pages_;
    return static_cast<int>(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::SetPageIndex(int v)
{
    if (pageControl_)
        pageControl_->MovePage(this, v);
}

int TTabSheet::TabIndex() const
{
    if (!pageControl_ || !tabVisible_)
        return -1;
    auto tabs = pageControl_->VisibleTabs();
    return static_cast<int>(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

void TTabSheet::SetTabVisible(bool v)
{
    if (tabVisible_ == v)
        return;
    tabVisible_ = v;
    if (pageControl_)
        pageControl_->TabsChanged();
}

void TTabSheet::PaintWindow(HDC DC)
{
    TCanvas c;
    c.SetHandle(DC);
    c.Brush()->SetColor(Color());
    c.FillRect(ClientRect());
    c.SetHandle(nullptr);
}

void TTabSheet::Dispatch(TMessage& Message)
{
    TWinControl::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED && pageControl_)
        pageControl_->TabsChanged();
    else if (Message.Msg == CM_VISIBLECHANGED && !IsLoading()) {
        if (Visible())
            OnShow(this);
        else
            OnHide(this);
    }
}

void TTabSheet::DefinePublished(TPublisher<TTabSheet>& p)
{
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0);
    PublishInherited(p, {"Caption", "DragMode", "Enabled", "Font"});
    p.Int("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, 0);
    p.Int("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).Stored(false);
    PublishInherited(p,
                     {"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor", "HelpContext", "Tag"});
    p.Bool("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true);
    PublishInherited(p, {"OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag"});
    p.Event("OnHide", &TTabSheet::OnHide).Event("OnShow", &TTabSheet::OnShow);
}

// ---- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csDoubleClicks, csOpaque};
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
}

TPageControl::~TPageControl()
{
    BeforeDestruction();
    for (TTabSheet* p : pages_)
        p->pageControl_ = nullptr;
}

int TPageControl::EffectiveTabHeight() const
{
    return tabHeight_ > 0 ? tabHeight_ : FontLineHeight(Font()) + 6;
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const
{
    std::vector<TTabSheet*> tabs;
    for (TTabSheet* p : pages_)
        if (p->TabVisible())
            tabs.push_back(p);
    return tabs;
}

TRect TPageControl::TabRect(int TabIndex) const
{
    auto tabs = VisibleTabs();
    if (TabIndex < 0 || TabIndex >= static_cast<int>(tabs.size()))
        return TRect{};
    int x = 2;
    int h = EffectiveTabHeight();
    for (int i = 0;; ++i) {
        TRect r{};
        MeasureText(const_cast<TPageControl*>(this)->Font(), tabs[static_cast<std::size_t>(i)]->Caption(), r,
                    DT_SINGLELINE);
        int w = tabWidth_ > 0 ? tabWidth_ : r.Width() + kTabPadding;
        if (i == TabIndex)
            return Rect(x, 2, x + w, h);
        x += w;
    }
}

int TPageControl::IndexOfTabAt(int X, int Y) const
{
    auto tabs = VisibleTabs();
    // The active tab stands out two pixels on each side.
    int active = TabIndex();
    if (active >= 0) {
        TRect r = TabRect(active);
        InflateRect(r, 2, 2);
        if (PtInRect(r, TPoint{X, Y}))
            return active;
    }
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (PtInRect(TabRect(i), TPoint{X, Y}))
            return i;
    return -1;
}

TRect TPageControl::DisplayRect() const
{
    TRect r = ClientRect();
    r.Top += pages_.empty() ? 0 : EffectiveTabHeight();
    InflateRect(r, -kPageMargin, -kPageMargin);
    return r;
}

void TPageControl::AdjustClientRect(TRect& Rect)
{
    Rect = DisplayRect();
}

void TPageControl::InsertControl(TControl* AControl)
{
    TCustomControl::InsertControl(AControl);
    if (auto* page = dynamic_cast<TTabSheet*>(AControl)) {
        page->pageControl_ = this;
        pages_.push_back(page);
        if (!activePage_ && !IsLoading())
            ShowPage(page);
        TabsChanged();
    }
}

void TPageControl::RemoveControl(TControl* AControl)
{
    if (auto* page = dynamic_cast<TTabSheet*>(AControl)) {
        auto it = std::find(pages_.begin(), pages_.end(), page);
        if (it != pages_.end()) {
            if (page == activePage_) {
                TTabSheet* next = FindNextPage(page, true, true);
                activePage_ = nullptr;
                pages_.erase(it);
                page->pageControl_ = nullptr;
                if (next && next != page)
                    ShowPage(next);
            } else {
                pages_.erase(it);
                page->pageControl_ = nullptr;
            }
        }
        TabsChanged();
    }
    TCustomControl::RemoveControl(AControl);
}

void TPageControl::MovePage(TTabSheet* page, int index)
{
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end())
        return;
    pages_.erase(it);
    index = std::clamp(index, 0, static_cast<int>(pages_.size()));
    pages_.insert(pages_.begin() + index, page);
    TabsChanged();
}

void TPageControl::TabsChanged()
{
    Realign();
    Invalidate();
}

void TPageControl::ShowPage(TTabSheet* page)
{
    TTabSheet* old = activePage_;
    if (old == page)
        return;
    // Focus inside the page that goes moves to the page control.
    bool hadFocus = false;
    if (old) {
        TWinControl* form = GetParentForm(this);
        TWinControl* active = form ? form->ActiveControl() : nullptr;
        hadFocus = active && (active == old || old->ContainsControl(active));
    }
    activePage_ = page;
    if (page) {
        page->BringToFront();
        page->SetVisible(true);
    }
    if (old)
        old->SetVisible(false);
    if (hadFocus && CanFocus())
        SetFocus();
    Invalidate();
}

void TPageControl::SetActivePage(TTabSheet* v)
{
    if (v && v->PageControl() != this)
        return;
    if (IsLoading()) {
        activePage_ = v;
        return;
    }
    ShowPage(v);
}

void TPageControl::SetActivePageIndex(int v)
{
    SetActivePage(v >= 0 && v < PageCount() ? Pages(v) : nullptr);
}

void TPageControl::Loaded()
{
    TCustomControl::Loaded();
    TTabSheet* want = activePage_;
    activePage_ = nullptr;
    for (TTabSheet* p : pages_)
        p->SetVisible(false);
    ShowPage(want ? want : (pages_.empty() ? nullptr : pages_.front()));
}

void TPageControl::SetTabHeight(int v)
{
    if (tabHeight_ == v || v < 0)
        return;
    tabHeight_ = v;
    TabsChanged();
}

void TPageControl::SetTabWidth(int v)
{
    if (tabWidth_ == v || v < 0)
        return;
    tabWidth_ = v;
    TabsChanged();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const
{
    int n = PageCount();
    if (n == 0)
        return nullptr;
    int start = CurPage ? CurPage->PageIndex() : (GoForward ? n - 1 : 0);
    if (start < 0 || start >= n)
        start = GoForward ? n - 1 : 0;
    int i = start;
    for (int k = 0; k < n; ++k) {
        i = GoForward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* p = Pages(i);
        if (!CheckTabVisible || p->TabVisible())
            return p;
    }
    return nullptr;
}

bool TPageControl::CanChange()
{
    bool allow = true;
    OnChanging(this, allow);
    return allow;
}

void TPageControl::Change()
{
    OnChange(this);
}

void TPageControl::UserSelect(TTabSheet* page)
{
    if (!page || page == activePage_)
        return;
    if (!CanChange())
        return;
    ShowPage(page);
    Change();
}

void TPageControl::SelectNextPage(bool GoForward)
{
    UserSelect(FindNextPage(activePage_, GoForward, true));
}

void TPageControl::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    if (pages_.empty())
        return;
    int h = EffectiveTabHeight();
    TRect body = Rect(0, h, ClientWidth(), ClientHeight());
    DrawEdge(c->Handle(), body, EDGE_RAISED, BF_RECT | BF_SOFT);
    c->SetFont(Font());
    auto tabs = VisibleTabs();
    int active = TabIndex();
    auto drawTab = [&](int i) {
        TRect r = TabRect(i);
        bool on = i == active;
        if (on) {
            InflateRect(r, 2, 2);
            r.Bottom = h + 1;
        } else {
            r.Bottom = h;
        }
        c->Brush()->SetColor(Color());
        c->FillRect(r);
        TRect e = r;
        DrawEdge(c->Handle(), e, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
        c->Brush()->SetStyle(bsClear);
        TRect t = r;
        if (on)
            t.Top -= 1;
        DrawText(c->Handle(), tabs[static_cast<std::size_t>(i)]->Caption(), t, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        c->Brush()->SetStyle(bsSolid);
        if (on && Focused()) {
            TRect f = r;
            InflateRect(f, -3, -3);
            c->DrawFocusRect(f);
        }
    };
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (i != active)
            drawTab(i);
    if (active >= 0)
        drawTab(active);
}

void TPageControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        if (Message.Msg == CM_FONTCHANGED)
            Realign();
        Invalidate();
        return;
    case CM_DIALOGKEY:
        // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere inside.
        if (Message.WParam == VK_TAB && KeyboardShiftState().Contains(ssCtrl) && Showing()) {
            TWinControl* form = GetParentForm(this);
            TWinControl* active = form ? form->ActiveControl() : nullptr;
            if (active == this || (active && ContainsControl(active))) {
                SelectNextPage(!KeyboardShiftState().Contains(ssShift));
                Message.Result = 1;
                return;
            }
        }
        break;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TPageControl::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        int x = LParamX(Message.LParam);
        int y = LParamY(Message.LParam);
        int i = IndexOfTabAt(x, y);
        if (i >= 0) {
            auto tabs = VisibleTabs();
            UserSelect(tabs[static_cast<std::size_t>(i)]);
            if (CanFocus() && !Focused())
                SetFocus();
        }
        return;
    }
    case WM_KEYDOWN:
        if (Message.WParam == VK_LEFT || Message.WParam == VK_RIGHT) {
            auto tabs = VisibleTabs();
            int i = TabIndex() + (Message.WParam == VK_RIGHT ? 1 : -1);
            if (i >= 0 && i < static_cast<int>(tabs.size()))
                UserSelect(tabs[static_cast<std::size_t>(i)]);
            return;
        }
        break;
    default: break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TPageControl::DefinePublished(TPublisher<TPageControl>& p)
{
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Component("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
    PublishInherited(p, {"Align", "Anchors", "BiDiMode", "Constraints", "DragCursor", "DragKind", "DragMode", "Enabled",
                         "Font", "ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint",
                         "Cursor", "HelpContext", "Tag"});
    p.Int("TabHeight", &TPageControl::TabHeight, &TPageControl::SetTabHeight, 0);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Int("TabWidth", &TPageControl::TabWidth, &TPageControl::SetTabWidth, 0);
    PublishInherited(p, {"Visible"});
    p.Event("OnChange", &TPageControl::OnChange).Event("OnChanging", &TPageControl::OnChanging);
    PublishInherited(p, {"OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
}

} // namespace platform
