#pragma once
// TCustomTabControl: tabs along one side of a framed display area, without
// pages of its own. The tabs stand on any side (TabPosition), in one row or
// in as many as they need (MultiLine: the chosen tab's row moves next to
// the display area, or, with ScrollOpposite, the rows before it go to the
// other side; rows are stretched to the full length unless RaggedRight);
// they may look like buttons (Style) and light up under the mouse
// (HotTrack). One row of tabs longer than the strip shows two arrows at
// its end that scroll the row by one tab per click; the chosen tab is
// scrolled into view. A tab chosen by the user (a click, the
// arrow keys) raises OnChanging (which may refuse) and then OnChange;
// TabIndex set in code raises neither. Tabs may show a picture of Images
// (OnGetImageIndex chooses which) and may be drawn by the owner
// (OwnerDraw with OnDrawTab). The page control stands on it: its tabs are
// those of its visible pages.

#include "platform/controls/CustomControl.h"
#include "platform/controls/ImageList.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"

#include <memory>
#include <vector>

namespace platform {

class TCustomTabControl;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

using TTabChangingEvent = TEvent<TObject*, bool&>;
using TDrawTabEvent = TEvent<TCustomTabControl*, int, const TRect&, bool>;
using TTabGetImageEvent = TEvent<TObject*, int, int&>;

// Names the tab enumerations for the form descriptions.
void DefineTabControlTypes();

class TCustomTabControl : public TCustomControl {
    V_CLASS(TCustomTabControl, TCustomControl)
public:
    explicit TCustomTabControl(TComponent* AOwner);
    ~TCustomTabControl() override;

    int TabCount() const { return tabs_->Count(); }
    // The chosen tab (-1: none). Set in code it raises nothing; an index
    // outside the tabs is ignored.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v);
    // Tab sizes; 0 takes them from the font, the caption and the picture.
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int v);
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int v);
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* v);
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool v);
    // The tab under the mouse is drawn in the hot-light colour.
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool v);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v) { SetLayout(multiLine_, v); }
    // Kept for the descendants that publish it (buttons are chosen one at a
    // time).
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v) { multiSelect_ = v; }
    bool RaggedRight() const { return raggedRight_; }
    void SetRaggedRight(bool v) { SetLayout(raggedRight_, v); }
    bool ScrollOpposite() const { return scrollOpposite_; }
    void SetScrollOpposite(bool v) { SetLayout(scrollOpposite_, v); }
    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition v) { SetLayout(tabPosition_, v); }
    TTabStyle Style() const { return style_; }
    void SetStyle(TTabStyle v) { SetLayout(style_, v); }
    // The tab drawn hot (-1: none).
    int HotIndex() const { return hotIndex_; }
    // The rows of tabs (1 unless MultiLine wraps them).
    int RowCount() const;

    // The tab under a client point (-1: none) and the rectangle of a tab
    // (before the strip's start for a tab scrolled away).
    int IndexOfTabAt(int X, int Y) const;
    TRect TabRect(int Index) const;
    // A single row too long for the strip: the first tab shown and the
    // arrows that scroll the row (empty while the tabs fit).
    int FirstVisibleTab() const { return Layout().First; }
    TRect ScrollArrowRect(bool Forward) const;
    // Moves the row by Delta tabs, as far as there is something to show.
    void ScrollTabs(int Delta);
    // Where the content lies, inside the frame beside the tabs.
    TRect DisplayRect() const;

    void AdjustClientRect(TRect& Rect) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;
    TDrawTabEvent OnDrawTab;
    TTabGetImageEvent OnGetImageIndex;

protected:
    // The captions of the tabs, each with an object of the descendant's.
    TStrings* Tabs() const { return tabs_.get(); }
    virtual bool CanChange();
    virtual void Change();
    // Owner drawing: the canvas has the font and the brush of the control.
    virtual void DrawTab(int Index, const TRect& Rect, bool Active);
    virtual int GetImageIndex(int Index);
    // The user chose tab Index: OnChanging may refuse; then the tab is
    // chosen and Change runs. Nothing for the chosen tab or none. False
    // when OnChanging refused.
    bool SelectTab(int Index);
    void Paint() override;
    // Publishes the tab properties under their usual names.
    static void PublishTabProperties(TPublisher<TCustomTabControl>& p);
    template <class T>
    static void PublishTabProperties(TPublisher<T>& p)
    {
        TPublisher<TCustomTabControl> root = p.template Base<TCustomTabControl>();
        PublishTabProperties(root);
    }

private:
    // Where the tabs go: a rectangle per tab, the rows on the tabs' side
    // and on the other side.
    struct TLayout {
        std::vector<TRect> Rects;
        int NearRows = 0;
        int FarRows = 0;
        // A scrolled row: the first tab shown, the last first tab that
        // still fills the strip, where the tabs are cut and the arrows.
        int First = 0;
        int LastFirst = 0;
        int CutAt = 0;
        TRect Back{}, Forward{};
        bool Scrolls() const { return !IsRectEmpty(Forward); }
    };
    TLayout Layout() const;
    // The display area beside tabs laid out as L (a layout measures every
    // tab's caption).
    TRect DisplayRect(const TLayout& L) const;
    int TabLength(int Index) const;
    bool Vertical() const { return tabPosition_ == tpLeft || tabPosition_ == tpRight; }
    bool Buttons() const { return style_ != tsTabs; }
    template <class T>
    void SetLayout(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        TabsListChanged();
    }
    void SetHotIndex(int v);
    void TabsListChanged();
    void ScrollIntoView(int Index);
    void DrawArrows(const TLayout& L);
    void DrawOneTab(const TLayout& L, int Index, bool Active);
    void DrawCaption(int Index, const TRect& Inner, bool Active);
    int StripHeight() const;

    std::unique_ptr<TStringList> tabs_;
    int tabIndex_ = -1;
    int firstTab_ = 0;
    int tabHeight_ = 0;
    int tabWidth_ = 0;
    TCustomImageList* images_ = nullptr;
    TChangeLink imageLink_;
    bool ownerDraw_ = false;
    bool hotTrack_ = false;
    bool multiLine_ = false;
    bool multiSelect_ = false;
    bool raggedRight_ = false;
    bool scrollOpposite_ = false;
    TTabPosition tabPosition_ = tpTop;
    TTabStyle style_ = tsTabs;
    int hotIndex_ = -1;
};

} // namespace platform
