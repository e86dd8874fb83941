// The scroll bar: OnScroll only on the user's actions (arrows, track,
// thumb, keys), OnChange on every change of the position.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ScrollBar.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// The table is indexed by the enum value, so it relies on the scroll codes being numbered 0 to 8
// in this order.
const char* codeName(TScrollCode c)
{
    static const char* names[] = {"LineUp", "LineDown", "PageUp", "PageDown", "Position",
                                  "Track",  "Top",      "Bottom", "EndScroll"};
    return names[c];
}

} // namespace

TEST(EventConventions, ScrollBar)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 300, 100);
    // 16 pixels per arrow, 168 of track, a 16-pixel thumb: 152 pixels for 0..76.
    auto* sb = Make<TScrollBar>(&root, &root, "sb", 10, 10, 200, 16);
    sb->SetMax(76);
    // The step used by the track clicks below, which shows as PageDown 10.
    sb->SetLargeChange(10);
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    sb->OnChange = [&](TObject*) { log.Add("OnChange(" + std::to_string(sb->Position()) + ")"); };
    // pos is passed by reference, so a handler can change where the scroll ends up, as a later
    // step does.
    sb->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
        log.Add(std::string("OnScroll(") + codeName(code) + " " + std::to_string(pos) + ")");
    };

    // Positions across the steps: 5, unchanged 5, 3 from the lower Max, 0 from SetParams, 1 from
    // the right arrow, 0 then 0 again from the left arrow, whose second press logs no OnChange, 10
    // from the track, 40 from the handler, 76 from End.
    testkit::CheckEventConventions(
        log, {
                 {"Position set in code runs OnChange only", [&] { sb->SetPosition(5); }, {"OnChange(5)"}},
                 {"the same Position runs nothing", [&] { sb->SetPosition(5); }, {}},
                 {"a Max below the position moves it", [&] { sb->SetMax(3); }, {"OnChange(3)"}},
                 {"SetParams in code", [&] { sb->SetParams(0, 0, 76); }, {"OnChange(0)"}},
                 {"the right arrow",
                  [&] { win.Click(sb, 195, 8); },
                  {"OnScroll(LineDown 1)", "OnChange(1)", "OnScroll(EndScroll 1)"}},
                 {"the left arrow at the start moves nothing",
                  [&] {
                      // x 3 lies in the left arrow (0..16) and x 195 in the right one (184..200);
                      // x 150 lies on the track right of the thumb.
                      win.Click(sb, 3, 8);
                      win.Click(sb, 3, 8);
                  },
                  {"OnScroll(LineUp 0)", "OnChange(0)", "OnScroll(EndScroll 0)", "OnScroll(LineUp 0)",
                   "OnScroll(EndScroll 0)"}},
                 {"the track pages",
                  [&] { win.Click(sb, 150, 8); },
                  {"OnScroll(PageDown 10)", "OnChange(10)", "OnScroll(EndScroll 10)"}},
                 {"a handler may change where a scroll goes",
                  [&] {
                      // This handler logs nothing and turns the page scroll's 20 into 40, so
                      // OnChange(40) is the only entry.
                      sb->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
                          if (code == scPageDown)
                              pos = 40;
                      };
                      win.Click(sb, 150, 8);
                  },
                  {"OnChange(40)"}},
                 {"keys scroll",
                  [&] {
                      // The logging handler comes back so the key step shows its OnScroll entries.
                      sb->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
                          log.Add(std::string("OnScroll(") + codeName(code) + " " + std::to_string(pos) + ")");
                      };
                      // Focus sends VK_END to the bar, which scrolls to Max as Bottom 76.
                      sb->SetFocus();
                      win.Key(VK_END);
                  },
                  {"OnScroll(Bottom 76)", "OnChange(76)", "OnScroll(EndScroll 76)"}},
                 {"nothing while loading",
                  [&] {
                      // While loading, a position set in code raises no OnChange.
                      sb->SetLoading(true);
                      sb->SetPosition(1);
                      sb->SetLoading(false);
                  },
                  {}},
             });
}

TEST(ScrollBar, ThumbDragTracksThenSetsThePosition)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 300, 100);
    auto* sb = Make<TScrollBar>(&root, &root, "sb", 10, 10, 200, 16);
    sb->SetMax(76);
    testkit::OffscreenWindow win(&root);
    std::vector<std::string> log;
    sb->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
        log.push_back(std::string(codeName(code)) + " " + std::to_string(pos));
    };
    // The thumb lies at 16..32; drag it by 76 pixels: half way.
    win.Press(sb, 20, 8);
    win.MoveTo(sb, 58, 8);
    win.MoveTo(sb, 96, 8);
    win.Release(sb, 96, 8);
    EXPECT_EQ(log, (std::vector<std::string>{"Track 19", "Track 38", "Position 38", "EndScroll 38"}));
    EXPECT_EQ(sb->Position(), 38);
    win.Press(sb, 96, 8);
    // Dragging far past the track end clamps the position to Max 76.
    win.MoveTo(sb, 400, 8);
    win.Release(sb, 400, 8);
    EXPECT_EQ(sb->Position(), 76) << "dragging beyond the end stops at Max";

    // Switching to vertical swaps the 200x16 size to 16x200.
    sb->SetKind(sbVertical);
    EXPECT_EQ(sb->Width(), 16);
    EXPECT_EQ(sb->Height(), 200);
    testkit::SavePng(win.Render(), "scrollbar.png");
}
