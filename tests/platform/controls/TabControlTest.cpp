// The tab control without pages: tabs chosen by the user raise OnChanging
// (which may refuse) then OnChange, TabIndex set in code raises nothing;
// tab pictures from an image list and tabs drawn by the owner.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/TabControl.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// A tab control whose only addition makes the protected Tabs list public through a
// using-declaration, so the tests can add, delete and clear captions.
class TTestTabControl : public TCustomTabControl {
    V_CLASS(TTestTabControl, TCustomTabControl)
public:
    explicit TTestTabControl(TComponent* owner) : TCustomTabControl(owner) {}
    using TCustomTabControl::Tabs;
};

// A strip of pictures 8 x 8, each filled with one colour on an olive mask.
std::unique_ptr<TImageList> colourImages(TComponent* owner, std::initializer_list<TColor> colours)
{
    // The list's pictures are 8 by 8, and every colour gets one 8-pixel cell in a single strip, so
    // two colours make a strip 16 wide with picture 0 at x 0 to 7 and picture 1 at x 8 to 15.
    auto list = std::make_unique<TImageList>(owner);
    list->SetWidth(8);
    list->SetHeight(8);
    TBitmap strip;
    strip.SetSize(8 * static_cast<int>(colours.size()), 8);
    int x = 0;
    for (TColor c : colours) {
        // The whole cell is first filled olive, then a 4 by 4 square of the colour is filled at an
        // offset of 2. Once olive is masked out, only the centre square shows, at x 2 to 5 in the
        // first cell and x 10 to 13 in the second.
        strip.Canvas()->Brush()->SetColor(clOlive);
        strip.Canvas()->FillRect(Rect(x, 0, x + 8, 8));
        strip.Canvas()->Brush()->SetColor(c);
        strip.Canvas()->FillRect(Rect(x + 2, 2, x + 6, 6));
        x += 8;
    }
    list->AddMasked(&strip, clOlive);
    return list;
}

// A root of 300 by 200 holds the tab control at (10, 10), sized 280 by 180, with three captions
// and no tab chosen. The log records the control's mouse and key events along with the two change
// handlers.
struct TabFixture {
    TWinControl root{nullptr};
    TTestTabControl* tc;
    testkit::EventLog log;
    // Read anew each time OnChanging runs. A test sets it false around one action to refuse that
    // change, then sets it back.
    bool allow = true;
    std::unique_ptr<testkit::OffscreenWindow> win;

    TabFixture()
    {
        root.SetName("root");
        root.SetBounds(0, 0, 300, 200);
        root.SetColor(clBtnFace);
        tc = Make<TTestTabControl>(&root, &root, "tc", 10, 10, 280, 180);
        for (const char* c : {"Alarme", "Automatisme", "R\xE9seau"})
            tc->Tabs()->Add(c);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        log.Watch(tc);
        // Logs TabIndex as it stands before the change. After a click from tab 0 to tab 2, the log
        // therefore reads "OnChanging(0)" and then "OnChange(2)".
        tc->OnChanging = [this](TObject*, bool& ok) {
            log.Add("tc.OnChanging(" + std::to_string(tc->TabIndex()) + ")");
            ok = allow;
        };
        tc->OnChange = [this](TObject*) { log.Add("tc.OnChange(" + std::to_string(tc->TabIndex()) + ")"); };
    }
};

} // namespace

TEST(TabControl, UserChoiceRaisesEventsCodeDoesNot)
{
    TabFixture f;
    TTestTabControl* tc = f.tc;
    EXPECT_EQ(tc->TabIndex(), -1) << "no tab is chosen at first";
    // The tab is computed once, before any event, and all later clicks use the same point. The
    // "at" text matches the "L x,y" form the log gives mouse events.
    TRect tab2 = tc->TabRect(2);
    const std::string at = std::to_string(tab2.Left + 5) + "," + std::to_string(tab2.Top + 5);
    // Each row pairs a description and an action with the log entries it must produce, in order.
    // The rows run in sequence, so each starts from the tab left by the one before: the click
    // leaves tab 2, and then the left arrow moves from 2 to 1. For a click, OnChanging and
    // OnChange come before OnMouseDown, so the change happens on the press.
    testkit::CheckEventConventions(
        f.log,
        {
            {"TabIndex set in code runs nothing", [&] { tc->SetTabIndex(0); }, {}},
            {"an index outside the tabs is ignored", [&] { tc->SetTabIndex(7); }, {}},
            {"a click on another tab",
             [&] { f.win->Click(tc, tab2.Left + 5, tab2.Top + 5); },
             {"tc.OnChanging(0)", "tc.OnChange(2)", "tc.OnMouseDown(L " + at + ")", "tc.OnMouseUp(L " + at + ")"}},
            {"a click on the chosen tab changes nothing",
             [&] { f.win->Click(tc, tab2.Left + 5, tab2.Top + 5); },
             {"tc.OnMouseDown(L " + at + ")", "tc.OnMouseUp(L " + at + ")"}},
            {"the arrow keys move along the tabs",
             [&] { f.win->Key(VK_LEFT); },
             {"tc.OnKeyDown(37)", "tc.OnChanging(2)", "tc.OnChange(1)", "tc.OnKeyUp(37)"}},
            {"OnChanging may refuse",
             [&] {
                 // Refused while on tab 1. OnChanging is logged but OnChange is not, and the index
                 // stays at 1. Resetting allow right after keeps the next row's changes accepted.
                 f.allow = false;
                 f.win->Key(VK_RIGHT);
                 f.allow = true;
             },
             {"tc.OnKeyDown(39)", "tc.OnChanging(1)", "tc.OnKeyUp(39)"}},
            {"no tab past the last one",
             [&] {
                 // Set in code, so no event is raised, and the right arrow then starts from the
                 // last tab with nowhere to go.
                 tc->SetTabIndex(2);
                 f.win->Key(VK_RIGHT);
             },
             {"tc.OnKeyDown(39)", "tc.OnKeyUp(39)"}},
        });
    // The last row left the index at 2.
    EXPECT_EQ(tc->TabIndex(), 2);
    // The display area starts 4 pixels below the bottom of the tab strip.
    EXPECT_EQ(tc->DisplayRect().Top, tc->TabRect(0).Bottom + 4) << "the content lies below the tabs";
    // Deleting the chosen tab leaves no tab chosen; the index does not move to a neighbour.
    tc->Tabs()->Delete(2);
    EXPECT_EQ(tc->TabIndex(), -1) << "the chosen tab went";
    tc->Tabs()->Clear();
    // With no tabs the strip takes no room, and only the 4-pixel margin stays.
    EXPECT_EQ(tc->DisplayRect().Top, 4) << "no tabs, no strip";
}

TEST(TabControl, ImagesAndOwnerDrawing)
{
    TabFixture f;
    TTestTabControl* tc = f.tc;
    // Measured before the images are set, so the growth can be compared: 8 for the picture plus a
    // 3-pixel gap.
    const int plainWidth = tc->TabRect(0).Width();
    auto images = colourImages(nullptr, {clRed, clBlue});
    tc->SetImages(images.get());
    EXPECT_EQ(tc->TabRect(0).Width(), plainWidth + 8 + 3) << "a tab makes room for its picture";
    // Tab i shows picture i unless OnGetImageIndex says otherwise; the third
    // has none.
    tc->OnGetImageIndex = [](TObject*, int tab, int& image) {
        // Only tab 0 is changed, to picture 1 (blue). Tab 1 keeps its default, picture 1, which is
        // also blue. Tab 2 keeps picture 2, which lies past the end of a two-picture list, so
        // nothing is drawn.
        if (tab == 0)
            image = 1;
    };
    QImage img = f.win->Render();
    auto pictureColour = [&](int tab) {
        // The picture's centre: the left of the tab's content, centred in height.
        TRect r = tc->TabRect(tab);
        // Scans the tab's middle row from 2 pixels inside each side. It returns the first pure red
        // or pure blue pixel, packed as 0xRRGGBB, or 0 if none is found. RootPoint maps control
        // coordinates into the rendered root image.
        for (int x = r.Left + 2; x < r.Right - 2; ++x) {
            TPoint p = f.win->RootPoint(tc, x, (r.Top + r.Bottom) / 2);
            unsigned c = testkit::PixelRgb(img, p.X, p.Y);
            if (c == 0xFF0000 || c == 0x0000FF)
                return c;
        }
        return 0u;
    };
    EXPECT_EQ(pictureColour(0), 0x0000FFu);
    EXPECT_EQ(pictureColour(1), 0x0000FFu);
    EXPECT_EQ(pictureColour(2), 0u) << "no picture 2 in the list";
    testkit::SavePng(img, "tabcontrol-images.png");

    std::vector<std::string> drawn;
    // Tab 1 is chosen before owner drawing starts, so the order of the draw calls shows the chosen
    // tab coming last.
    tc->SetTabIndex(1);
    tc->OnDrawTab = [&](TCustomTabControl* c, int tab, const TRect& r, bool active) {
        drawn.push_back(std::to_string(tab) + (active ? "*" : ""));
        // The rectangle handed to the handler is checked to have its centre inside the tab's own
        // TabRect.
        EXPECT_TRUE(PtInRect(tc->TabRect(tab), TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
        c->Canvas()->Brush()->SetColor(clLime);
        c->Canvas()->FillRect(r);
    };
    tc->SetOwnerDraw(true);
    img = f.win->Render();
    EXPECT_EQ(drawn, (std::vector<std::string>{"0", "2", "1*"})) << "the chosen tab is drawn last, over the others";
    TRect r0 = tc->TabRect(0);
    TPoint p = f.win->RootPoint(tc, (r0.Left + r0.Right) / 2, (r0.Top + r0.Bottom) / 2);
    // Every tab was filled lime by the handler, so tab 0's centre reads 0x00FF00 in place of the
    // normal look.
    EXPECT_EQ(testkit::PixelRgb(img, p.X, p.Y), 0x00FF00u);

    // The list was made without an owner and belongs to the unique_ptr. Destroying it must clear
    // the control's Images pointer.
    images.reset();
    EXPECT_EQ(tc->Images(), nullptr) << "a freed list is dropped";
}

TEST(TabControl, TabsStandOnTheirSideAndTheDisplayAreaMakesRoom)
{
    TabFixture f;
    TTestTabControl* tc = f.tc;
    // With tabs along the top from y = 0, this bottom is the strip's thickness. The same h is
    // reused for every side.
    const int h = tc->TabRect(0).Bottom; // one row's height along the top
    struct Case {
        TTabPosition pos;
        TRect display; // inside the frame, 4 pixels of margin
    };
    // The control is 280 by 180. For tpBottom the display area ends at 180 - h - 4; for tpRight it
    // ends at 280 - h - 4. The other three edges keep the 4-pixel margin.
    const Case cases[] = {
        {tpTop, Rect(4, h + 4, 276, 176)},
        {tpBottom, Rect(4, 4, 276, 180 - h - 4)},
        {tpLeft, Rect(h + 4, 4, 276, 176)},
        {tpRight, Rect(4, 4, 280 - h - 4, 176)},
    };
    for (const Case& c : cases) {
        tc->SetTabPosition(c.pos);
        EXPECT_EQ(tc->DisplayRect(), c.display) << c.pos;
        const TRect t = tc->TabRect(1);
        // Hit testing follows the layout on every side: the centre of tab 1 maps back to index 1.
        EXPECT_EQ(tc->IndexOfTabAt((t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2), 1) << c.pos;
        // The tab lies in the strip, outside the display area.
        TRect both{};
        EXPECT_FALSE(IntersectRect(both, t, c.display)) << c.pos;
    }
}

TEST(TabControl, ManyRowsMoveTheChosenRowNextToTheDisplayArea)
{
    TabFixture f;
    TTestTabControl* tc = f.tc;
    // Brings the control to eight captions, too many for one 280-pixel row.
    for (const char* c : {"Chauffage", "Energie", "Sondes", "T\xE9l\xE9phone", "Utilisateurs"})
        tc->Tabs()->Add(c);
    const int h = tc->TabRect(0).Bottom;
    EXPECT_EQ(tc->RowCount(), 1) << "one row, cut at the edge, without MultiLine";
    tc->SetMultiLine(true);
    const int rows = tc->RowCount();
    ASSERT_GE(rows, 2);
    // Every row has the same height h, so the display area starts below all the rows plus the
    // 4-pixel margin.
    EXPECT_EQ(tc->DisplayRect().Top, rows * h + 4);
    // Stretched rows end at the same place; ragged ones need not.
    const TRect first = tc->TabRect(0);
    // Walks on from tab 1 while the tabs share tab 0's Top, and keeps the last tab of the first
    // row.
    const TRect lastOfRow0 = [&] {
        TRect r = first;
        for (int i = 1; i < tc->TabCount() && tc->TabRect(i).Top == first.Top; ++i)
            r = tc->TabRect(i);
        return r;
    }();
    // Stretched tabs fill the row up to 278, which is 2 pixels short of the control's 280 width.
    EXPECT_EQ(lastOfRow0.Right, 278);
    tc->SetRaggedRight(true);
    EXPECT_LT(tc->TabRect(0).Width(), first.Width() + 1);
    // Choosing a tab brings its row down to the frame.
    EXPECT_EQ(tc->TabRect(0).Bottom, rows * h);
    // Choosing the last tab moves its row next to the frame, at rows * h, and tab 0's row moves up
    // away from it.
    tc->SetTabIndex(tc->TabCount() - 1);
    EXPECT_EQ(tc->TabRect(tc->TabCount() - 1).Bottom, rows * h);
    EXPECT_LT(tc->TabRect(0).Bottom, rows * h);
    // With ScrollOpposite the rows before the chosen one go below.
    tc->SetScrollOpposite(true);
    tc->SetTabIndex(tc->TabCount() - 1);
    // Under ScrollOpposite, tab 0's row moves below the display area, while the chosen tab's row
    // stays above it.
    EXPECT_GT(tc->TabRect(0).Top, tc->DisplayRect().Bottom);
    EXPECT_LT(tc->TabRect(tc->TabCount() - 1).Bottom, tc->DisplayRect().Top);
}

TEST(TabControl, ButtonsHaveNoFrameAndHotTrackFollowsTheMouse)
{
    TabFixture f;
    TTestTabControl* tc = f.tc;
    tc->SetStyle(tsButtons);
    // Buttons are set 3 pixels apart rather than touching.
    EXPECT_EQ(tc->TabRect(1).Left, tc->TabRect(0).Right + 3) << "buttons stand apart";
    tc->SetHotTrack(true);
    const TRect t = tc->TabRect(2);
    f.win->MoveTo(tc, t.Left + 4, t.Top + 4);
    EXPECT_EQ(tc->HotIndex(), 2);
    // The point (5, 150) lies in the display area, below the buttons, so no tab is lit.
    f.win->MoveTo(tc, 5, 150);
    EXPECT_EQ(tc->HotIndex(), -1);
    // With HotTrack off, hovering over a tab no longer sets HotIndex.
    tc->SetHotTrack(false);
    f.win->MoveTo(tc, t.Left + 4, t.Top + 4);
    EXPECT_EQ(tc->HotIndex(), -1);
}

TEST(TabControl, OneRowTooLongScrollsByOneTabPerArrowClick)
{
    struct Case {
        TTabPosition pos;
        TTabStyle style;
    };
    // Covers both horizontal sides, the vertical right side, and the button style.
    const Case cases[] = {{tpTop, tsTabs}, {tpBottom, tsTabs}, {tpRight, tsTabs}, {tpTop, tsButtons}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + "/" + std::to_string(c.style));
        TabFixture f;
        TTestTabControl* tc = f.tc;
        tc->SetTabPosition(c.pos);
        tc->SetStyle(c.style);
        // The three captions fit, so no arrows are shown yet.
        EXPECT_TRUE(IsRectEmpty(tc->ScrollArrowRect(true))) << "no arrows while the tabs fit";
        for (const char* t : {"Chauffage", "Energie", "Sondes", "T\xE9l\xE9phone", "Utilisateurs"})
            tc->Tabs()->Add(t);
        const int last = tc->TabCount() - 1;
        const bool vertical = c.pos == tpRight;
        // Reads a rectangle's coordinate along the strip: Top or Bottom when the strip is
        // vertical, Left or Right otherwise. "end" picks the far edge.
        const auto along = [&](const TRect& r, bool end) {
            return vertical ? (end ? r.Bottom : r.Top) : (end ? r.Right : r.Left);
        };
        const TRect back = tc->ScrollArrowRect(false), fwd = tc->ScrollArrowRect(true);
        ASSERT_FALSE(IsRectEmpty(fwd));
        // The forward arrow ends 2 pixels before the control's far edge: at 278 across, or 178
        // down. The back arrow sits right before it.
        EXPECT_EQ(along(fwd, true), (vertical ? 180 : 280) - 2) << "the arrows close the strip";
        EXPECT_EQ(along(back, true), along(fwd, false));
        const auto click = [&](const TRect& r) { f.win->Click(tc, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); };
        const auto shown = [&](int i) {
            const TRect r = tc->TabRect(i);
            // A tab counts as shown when it starts at or after 2 and ends at or before the start
            // of the back arrow.
            return along(r, false) >= 2 && along(r, true) <= along(back, false);
        };
        EXPECT_EQ(tc->IndexOfTabAt((back.Left + back.Right) / 2, (back.Top + back.Bottom) / 2), -1);
        EXPECT_FALSE(shown(last));

        f.log.Clear();
        click(back);
        EXPECT_EQ(tc->FirstVisibleTab(), 0) << "nothing before the first tab";
        click(fwd);
        EXPECT_EQ(tc->FirstVisibleTab(), 1);
        // One forward click puts tab 1 at the start of the row, at offset 2.
        EXPECT_EQ(along(tc->TabRect(1), false), 2) << "the row moves by one tab";
        // TabCount clicks are more than are needed. The clicks beyond the point where the last tab
        // shows must not move the row further.
        for (int i = 0; i < tc->TabCount(); ++i)
            click(fwd);
        EXPECT_TRUE(shown(last)) << "the last tab is reachable";
        const TRect before = tc->TabRect(tc->FirstVisibleTab() - 1);
        // Adding the width of the tab before the first visible one still overruns the back arrow.
        // So the row scrolled no further than needed to show the last tab.
        EXPECT_GT(along(tc->TabRect(last), true) + along(before, true) - along(before, false), along(back, false))
            << "the row stops once the last tab shows";
        const TRect lr = tc->TabRect(last);
        // Hit testing follows the scroll offset.
        EXPECT_EQ(tc->IndexOfTabAt((lr.Left + lr.Right) / 2, (lr.Top + lr.Bottom) / 2), last);
        for (int i = 0; i < tc->TabCount(); ++i)
            click(back);
        EXPECT_EQ(tc->FirstVisibleTab(), 0);
        EXPECT_TRUE(shown(0)) << "the first tab is reachable";
        EXPECT_EQ(tc->TabIndex(), -1) << "the arrows choose no tab";
        // Matches both OnChanging and OnChange by their shared prefix; the arrow clicks raise
        // neither.
        EXPECT_TRUE(f.log.Only("tc.OnChang").empty());

        // The chosen tab comes into view, in code and by the keys.
        tc->SetTabIndex(last);
        EXPECT_TRUE(shown(last));
        tc->SetTabIndex(0);
        EXPECT_EQ(tc->FirstVisibleTab(), 0);
        // Focus is needed so the arrow keys reach the control.
        tc->SetFocus();
        for (int i = 1; i <= last; ++i) {
            f.win->Key(VK_RIGHT);
            EXPECT_TRUE(shown(i)) << i;
        }
        // Lengthens the side that carries the strip to 900, so all eight tabs fit. The arrows go
        // away and the row returns to offset 2.
        tc->SetBounds(0, 0, vertical ? 280 : 900, vertical ? 900 : 180);
        EXPECT_TRUE(IsRectEmpty(tc->ScrollArrowRect(true))) << "room enough: no arrows";
        EXPECT_EQ(along(tc->TabRect(0), false), 2);
    }
}

// A click on a tab takes the focus, unless OnChanging refused the change:
// the control that had the focus keeps it (an entry there not yet whole).
TEST(TabControl, ARefusedClickLeavesTheFocusWhereItIs)
{
    TabFixture f;
    // The field sits just below the tab control, which ends at y 190, and it holds the focus when
    // the click comes.
    TWinControl* field = Make<TBox>(&f.root, &f.root, "field", 0, 190, 20, 10);
    field->SetTabStop(true);
    field->SetFocus();
    f.tc->SetTabIndex(0);
    const TRect tab1 = f.tc->TabRect(1);
    // With the change refused, the click leaves tab 0 chosen and the focus stays on the field.
    f.allow = false;
    f.win->Click(f.tc, tab1.Left + 5, tab1.Top + 5);
    EXPECT_EQ(f.tc->TabIndex(), 0);
    EXPECT_TRUE(field->Focused());
    f.allow = true;
    // Once accepted, the same click chooses tab 1 and moves the focus to the tab control.
    f.win->Click(f.tc, tab1.Left + 5, tab1.Top + 5);
    EXPECT_EQ(f.tc->TabIndex(), 1);
    EXPECT_TRUE(f.tc->Focused());
}
