#pragma once
// TPageControl and TTabSheet: pages stacked in one place, one shown at a
// time, chosen by tabs along the top (the tab control's strip: one tab per
// page whose tab is visible). A page chosen by the user (a click on its
// tab, the arrow keys, Ctrl+Tab) raises OnChanging (which may refuse) and
// then OnChange; ActivePage or ActivePageIndex set in code raises neither.

#include "platform/controls/TabControl.h"

#include <vector>

namespace platform {

class TPageControl;

class TTabSheet : public TWinControl {
    V_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    static void DefinePublished(TPublisher<TTabSheet>& p);

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* v);
    int PageIndex() const;
    void SetPageIndex(int v);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v);
    // The place among the visible tabs (-1: no tab).
    int TabIndex() const;

    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void PaintWindow(HDC DC) override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
    int imageIndex_ = 0;
};

class TPageControl : public TCustomTabControl {
    V_CLASS(TPageControl, TCustomTabControl)
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    static void DefinePublished(TPublisher<TPageControl>& p);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int Index) const { return pages_[static_cast<std::size_t>(Index)]; }
    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* v);
    int ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }
    void SetActivePageIndex(int v);
    // The next (or previous) page with a visible tab after CurPage,
    // wrapping around.
    TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
    void SelectNextPage(bool GoForward);

    void InsertControl(TControl* AControl) override;
    void RemoveControl(TControl* AControl) override;
    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    // The user chose a tab: its page is shown before OnChange.
    void Change() override;
    // A page's picture is its ImageIndex.
    int GetImageIndex(int Index) override;

private:
    friend class TTabSheet;
    void MovePage(TTabSheet* page, int index);
    void ShowPage(TTabSheet* page);
    // The tabs follow the pages with a visible tab.
    void TabsChanged();
    std::vector<TTabSheet*> VisibleTabs() const;

    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
};

} // namespace platform
