/*
 * Keeps pages stacked in a TPageControl, each a TTabSheet child. The control holds pages_ in page
 * order and activePage_. InsertControl and RemoveControl keep pages_ and each sheet's pageControl_
 * in step with the parent-child link. TabsChanged rebuilds the tab strip from the pages with a
 * visible tab, storing each sheet as its tab's object so a tab index maps back to its sheet.
 * ShowPage switches pages by showing and raising the new sheet, hiding the old one and syncing the
 * tab index. While the form loads, the active page is only recorded, and Loaded applies it.
 */
#include "platform/controls/PageControl.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Canvas.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

namespace platform {

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
    // A sheet starts hidden and fills the page control's client area; ShowPage makes the active
    // one visible.
    controlStyle_ = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetVisible(false);
    SetAlign(alClient);
}

TTabSheet::~TTabSheet()
{
    BeforeDestruction();
    // Leaves the page control through SetParent(nullptr), like any other removal, while the sheet
    // still exists.
    SetPageControl(nullptr);
}

void TTabSheet::SetPageControl(TPageControl* v)
{
    if (pageControl_ == v)
        return;
    // Parenting is the link: InsertControl sets pageControl_ when the sheet is placed in a page
    // control.
    SetParent(v);
}

void TTabSheet::SetParent(TWinControl* AParent)
{
    TWinControl::SetParent(AParent);
}

// Counts pages whose tab is hidden too; -1 without a page control.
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

// Counts only visible tabs: with pages A (tab hidden), B, C, page C has PageIndex 2 and TabIndex
// 1.
int TTabSheet::TabIndex() const
{
    if (!pageControl_ || !tabVisible_)
        return -1;
    auto tabs = pageControl_->VisibleTabs();
    return static_cast<int>(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

void TTabSheet::SetImageIndex(int v)
{
    if (imageIndex_ == v)
        return;
    imageIndex_ = v;
    // The tab strip draws the image, so the whole page control is repainted.
    if (pageControl_)
        pageControl_->Invalidate();
}

void TTabSheet::SetTabVisible(bool v)
{
    if (tabVisible_ == v)
        return;
    tabVisible_ = v;
    if (pageControl_)
        pageControl_->TabsChanged();
}

// Fills the client area with the sheet's Color; the canvas only borrows the DC and gives the
// handle back before it goes out of scope.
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
    // Handled after the inherited dispatch, so the new caption is already in place when the tabs
    // are rebuilt.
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

TPageControl::TPageControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

TPageControl::~TPageControl()
{
    BeforeDestruction();
    // Sheets that outlive the control find a null pageControl_, so SetPageControl(nullptr) in
    // their destructor does not reach it.
    for (TTabSheet* p : pages_)
        p->pageControl_ = nullptr;
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const
{
    std::vector<TTabSheet*> tabs;
    for (TTabSheet* p : pages_)
        if (p->TabVisible())
            tabs.push_back(p);
    return tabs;
}

void TPageControl::InsertControl(TControl* AControl)
{
    // Inserted first, so the sheet is already a child when it is shown. The first sheet added
    // outside loading becomes active; during loading, Loaded chooses.
    TCustomTabControl::InsertControl(AControl);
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
                // The next page is found before the erase, because FindNextPage needs the leaving
                // sheet's index. activePage_ is then cleared so ShowPage neither hides the leaving
                // sheet nor moves focus from it. For a lone page, FindNextPage returns the page
                // itself or nil, and no page is shown.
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
    TCustomTabControl::RemoveControl(AControl);
}

void TPageControl::MovePage(TTabSheet* page, int index)
{
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end())
        return;
    pages_.erase(it);
    // Clamped after the erase, so index 10 among three pages moves the page to the end.
    index = std::clamp(index, 0, static_cast<int>(pages_.size()));
    pages_.insert(pages_.begin() + index, page);
    TabsChanged();
}

void TPageControl::TabsChanged()
{
    // Skipped while the control is being destroyed.
    if (IsDestroying())
        return;
    TStrings* tabs = Tabs();
    tabs->BeginUpdate();
    tabs->Clear();
    for (TTabSheet* p : VisibleTabs())
        tabs->AddObject(p->Caption(), p);
    tabs->EndUpdate();
    // Re-selects the active page's tab; -1 when there is no active page or its tab is hidden.
    SetTabIndex(activePage_ ? activePage_->TabIndex() : -1);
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
        // Checked while the old page is still the visible one.
        hadFocus = active && (active == old || old->ContainsControl(active));
    }
    activePage_ = page;
    if (page) {
        // Raised before it is shown, so it lies over the other client-aligned sheets.
        page->BringToFront();
        page->SetVisible(true);
    }
    if (old)
        old->SetVisible(false);
    SetTabIndex(page ? page->TabIndex() : -1);
    if (hadFocus && CanFocus())
        SetFocus();
    Invalidate();
}

void TPageControl::SetActivePage(TTabSheet* v)
{
    if (v && v->PageControl() != this)
        return;
    // While loading, the page is only recorded; Loaded shows it once every sheet exists.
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
    TCustomTabControl::Loaded();
    TTabSheet* want = activePage_;
    // Cleared so that ShowPage does not take the wanted page for the one already shown. Every
    // sheet is hidden first, including any that the stream made visible; then the recorded page,
    // or else the first page, is shown.
    activePage_ = nullptr;
    for (TTabSheet* p : pages_)
        p->SetVisible(false);
    TabsChanged();
    ShowPage(want ? want : (pages_.empty() ? nullptr : pages_.front()));
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const
{
    int n = PageCount();
    if (n == 0)
        return nullptr;
    // Without a current page the search starts at one end, so the first step lands on the first
    // page (forward) or the last (backward).
    int start = CurPage ? CurPage->PageIndex() : (GoForward ? n - 1 : 0);
    if (start < 0 || start >= n)
        start = GoForward ? n - 1 : 0;
    int i = start;
    for (int k = 0; k < n; ++k) {
        // With 3 pages, going forward from index 2 gives 0. After a full turn the loop reaches
        // CurPage itself, so CurPage can be returned; nil only when no page qualifies.
        i = GoForward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* p = Pages(i);
        if (!CheckTabVisible || p->TabVisible())
            return p;
    }
    return nullptr;
}

void TPageControl::Change()
{
    const int i = TabIndex();
    // The tab's object is the sheet that TabsChanged stored with it.
    if (i >= 0)
        ShowPage(static_cast<TTabSheet*>(Tabs()->Objects(i)));
    TCustomTabControl::Change();
}

int TPageControl::GetImageIndex(int Index)
{
    // The sheet's ImageIndex is the default, -1 for an index out of range; OnGetImageIndex may
    // change it.
    int image = Index >= 0 && Index < TabCount() ? static_cast<TTabSheet*>(Tabs()->Objects(Index))->ImageIndex() : -1;
    OnGetImageIndex(this, Index, image);
    return image;
}

void TPageControl::SelectNextPage(bool GoForward)
{
    if (TTabSheet* page = FindNextPage(activePage_, GoForward, true); page && page != activePage_)
        SelectTab(page->TabIndex());
}

void TPageControl::Dispatch(TMessage& Message)
{
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere inside.
    if (Message.Msg == CM_DIALOGKEY && Message.WParam == VK_TAB && KeyboardShiftState().Contains(ssCtrl) && Showing()) {
        TWinControl* form = GetParentForm(this);
        TWinControl* active = form ? form->ActiveControl() : nullptr;
        // Only when the focus is on the page control or inside it. Shift turns backward, and
        // Result 1 marks the key as handled.
        if (active == this || (active && ContainsControl(active))) {
            SelectNextPage(!KeyboardShiftState().Contains(ssShift));
            Message.Result = 1;
            return;
        }
    }
    TCustomTabControl::Dispatch(Message);
}

void TPageControl::DefinePublished(TPublisher<TPageControl>& p)
{
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Component("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
    PublishInherited(p, {"Align", "Anchors", "BiDiMode", "Constraints", "DragCursor", "DragKind", "DragMode", "Enabled",
                         "Font", "ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint",
                         "Cursor", "HelpContext", "Tag"});
    p.Int("TabHeight", &TCustomTabControl::TabHeight, &TCustomTabControl::SetTabHeight, 0);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Int("TabWidth", &TCustomTabControl::TabWidth, &TCustomTabControl::SetTabWidth, 0);
    PublishInherited(p, {"Visible"});
    p.Event("OnChange", &TPageControl::OnChange).Event("OnChanging", &TPageControl::OnChanging);
    PublishInherited(p, {"OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
}

} // namespace platform
