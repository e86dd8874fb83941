// The header control: dragging a divider resizes its section within its
// limits (track events, then the resize), a click on a section, nothing
// while disabled, owner-drawn sections, and the description read and
// written back.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/HeaderControl.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// Each test gets a 300x17 header with sections 50 and 80 wide, spanning 0..50 and 50..130, whose
// track, resize and click events append to log.
struct HeaderFixture : ::testing::Test {
    TWinControl root{nullptr};
    THeaderControl* h = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    std::vector<std::string> log;

    void SetUp() override
    {
        root.SetBounds(0, 0, 300, 100);
        h = Make<THeaderControl>(&root, &root, "h", 0, 0, 300, 17);
        for (int w : {50, 80}) {
            THeaderSection* s = h->Sections()->Add();
            s->SetWidth(w);
            s->SetText("S" + std::to_string(w));
        }
        // Records the section index, the tracked width and the state; the first test expects
        // states 0, 1 and 2 for press, move and release.
        h->OnSectionTrack = [this](THeaderControl*, THeaderSection* s, int w, TSectionTrackState st) {
            log.push_back("track" + std::to_string(s->Index()) + ":" + std::to_string(w) + ":" + std::to_string(st));
        };
        h->OnSectionResize = [this](THeaderControl*, THeaderSection* s) {
            log.push_back("resize" + std::to_string(s->Index()) + ":" + std::to_string(s->Width()));
        };
        h->OnSectionClick = [this](THeaderControl*, THeaderSection* s) {
            log.push_back("click" + std::to_string(s->Index()));
        };
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        win->Render();
    }
    void TearDown() override { win.reset(); }
};

} // namespace

TEST_F(HeaderFixture, DraggingADividerResizesItsSection)
{
    // x 52 is two pixels past the divider at 50 and still counts as that divider; x 60 falls
    // inside section 1.
    EXPECT_EQ(h->DividerAt(52), 0);
    EXPECT_EQ(h->SectionAt(60), 1);
    win->Press(h, 51, 8);
    // The 20-pixel drag widens section 0 from 50 to 70 and moves section 1 to start at 70.
    win->MoveTo(h, 71, 8);
    win->Release(h, 71, 8);
    EXPECT_EQ(h->Sections()->Items(0)->Width(), 70);
    EXPECT_EQ(h->Sections()->Items(1)->Left(), 70);
    EXPECT_EQ(log, (std::vector<std::string>{"track0:50:0", "track0:70:1", "track0:70:2", "resize0:70"}));

    log.clear();
    h->Sections()->Items(1)->SetMinWidth(20);
    // Section 1 now ends at 150; dragging its divider to 60 would leave -10, so MinWidth 20 holds.
    win->Press(h, 150, 8);
    win->MoveTo(h, 60, 8);
    win->Release(h, 60, 8);
    EXPECT_EQ(h->Sections()->Items(1)->Width(), 20) << "not below MinWidth";

    log.clear();
    win->Click(h, 30, 8);
    EXPECT_EQ(log, (std::vector<std::string>{"click0"}));
    log.clear();
    // The press marks section 0 as pressed, but the release at 200 lies outside it, so no click is
    // reported.
    win->Press(h, 30, 8);
    EXPECT_EQ(h->Pressed(), 0);
    win->MoveTo(h, 200, 8);
    win->Release(h, 200, 8);
    EXPECT_TRUE(log.empty()) << "let go elsewhere: no click";

    h->SetEnabled(false);
    // The divider of section 0 is now at 70; a drag to 120 and a click both leave log empty.
    win->Press(h, 70, 8);
    win->MoveTo(h, 120, 8);
    win->Release(h, 120, 8);
    win->Click(h, 30, 8);
    EXPECT_EQ(h->Sections()->Items(0)->Width(), 70);
    EXPECT_TRUE(log.empty()) << "a disabled header neither resizes nor clicks";
}

TEST_F(HeaderFixture, OwnerDrawnSectionsAndTheDescription)
{
    std::vector<int> drawn;
    // Only section 1 is owner-drawn, so the handler runs once, with its 80-wide rect.
    h->OnDrawSection = [&](THeaderControl*, THeaderSection* s, const TRect& r, bool) { drawn.push_back(r.Width()); };
    h->Sections()->Items(1)->SetStyle(hsOwnerDraw);
    win->Render();
    EXPECT_EQ(drawn, (std::vector<int>{80}));

    RegisterClasses<TWinControl, THeaderControl>();
    const AnsiString text = R"(object THeaderControl
  Left = 0
  Top = 0
  Width = 200
  Height = 17
  Sections = <
    item
      Text = 'Nom'
      Width = 60
    end
    item
      Alignment = taRightJustify
      MinWidth = 10
      Text = 'Valeur'
      Width = 80
    end>
  Style = hsFlat
end
)";
    // Section 1 starts at 60, the width of the first; writing back matches the text, so the first
    // item's unset Alignment and MinWidth are not written.
    THeaderControl read(nullptr);
    ReadComponentText(text, &read);
    ASSERT_EQ(read.Sections()->Count(), 2);
    EXPECT_EQ(read.Sections()->Items(1)->Left(), 60);
    EXPECT_EQ(WriteComponentText(&read), text);
}
