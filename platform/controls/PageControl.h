#pragma once
// TPageControl and TTabSheet: pages stacked in one place, one shown at a
// time, chosen by tabs along the top. A page chosen by the user (a click on
// its tab, the arrow keys) raises OnChanging (which may refuse) and then
// OnChange; ActivePage or ActivePageIndex set in code raises neither.

#include "platform/controls/CustomControl.h"
#include "platform/rtti/Published.h"

#include <vector>

namespace platform {

class TPageControl;
using TTabChangingEvent = TEvent<TObject*, bool&>;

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
    void SetImageIndex(int v) { imageIndex_ = v; }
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

class TPageControl : public TCustomControl {
    V_CLASS(TPageControl, TCustomControl)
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
    // The place of the active page among the visible tabs.
    int TabIndex() const { return activePage_ ? activePage_->TabIndex() : -1; }
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int v);
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int v);
    // The next (or previous) page with a visible tab after CurPage,
    // wrapping around.
    TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
    void SelectNextPage(bool GoForward);
    // The tab under a client point (-1: none) and the rectangle of a tab.
    int IndexOfTabAt(int X, int Y) const;
    TRect TabRect(int TabIndex) const;
    // Where the pages lie.
    TRect DisplayRect() const;

    void AdjustClientRect(TRect& Rect) override;
    void InsertControl(TControl* AControl) override;
    void RemoveControl(TControl* AControl) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Loaded() override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    virtual bool CanChange();
    virtual void Change();
    void Paint() override;

private:
    friend class TTabSheet;
    void MovePage(TTabSheet* page, int index);
    void ShowPage(TTabSheet* page);
    void TabsChanged();
    // A change asked for by the user: to the page with this tab.
    void UserSelect(TTabSheet* page);
    std::vector<TTabSheet*> VisibleTabs() const;
    int EffectiveTabHeight() const;

    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
    int tabHeight_ = 0;
    int tabWidth_ = 0;
};

} // namespace platform
