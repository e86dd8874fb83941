// The spin button under the mouse of a shown window: which button each
// point belongs to for every button set, clicks and states, the repeat on
// the virtual clock, enabling, a handler that raises, and the arrows drawn
// in each state.
#include "testkit/VirtualClock.h"
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "widgets/vwk/controls/VWKSpinButton.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// A spin button at (10, 10) of a shown window on the virtual clock; its
// clicks are logged with the time since the rig was made.
struct VWKSpinButtonRig {
    explicit VWKSpinButtonRig(TVWKSpinButtons btns, int w = 20, int h = 21, bool skew = true)
    {
        spin = new TVWKSpinButton(&win);
        spin->SetParent(&win);
        spin->SetBounds(10, 10, w, h);
        spin->SetSkew(skew);
        spin->SetBtns(btns);
        spin->OnUpClick = [this](TObject*) { Log('U'); };
        spin->OnDownClick = [this](TObject*) { Log('D'); };
        spin->OnLeftClick = [this](TObject*) { Log('L'); };
        spin->OnRightClick = [this](TObject*) { Log('R'); };
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    void Log(char c)
    {
        clicks += c;
        at.push_back(clock.Now() - start);
    }
    // Pixels of the button's picture now.
    QImage Picture() { return shown->Render().copy(10, 10, spin->Width(), spin->Height()); }

    testkit::VirtualClock clock;
    Millis start = clock.Now();
    TButtonWindow win{nullptr};
    TVWKSpinButton* spin = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> shown;
    std::string clicks;
    std::vector<Millis> at;
};

} // namespace

TEST(VWKSpinButton, ConstructedForItsOwnerToSetUp)
{
    TVWKSpinButton b(nullptr);
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 20);
    EXPECT_EQ(b.Btns(), TVWKSpinButtons{sbUp});
    EXPECT_EQ(b.Style(), seSpinEdit);
    EXPECT_TRUE(b.Skew());
    EXPECT_EQ(b.HotColor(), TColor(0x808000));
    EXPECT_EQ(b.Interval(), 100);
    EXPECT_EQ(b.FrameStyle(), lsSingleRaised);
    EXPECT_TRUE(b.CtlXP());
    EXPECT_FALSE(b.UseXP()) << "visual styles are unavailable";
    EXPECT_EQ(b.RepeatTimer(), nullptr);
    for (TVWKSingleSpinButton s : {sbUp, sbDown, sbLeft, sbRight})
        EXPECT_EQ(b.ButtonState(s), bpsNormal);
    EXPECT_EQ(TVWKSpinButtons({sbUp, sbDown, sbLeft, sbRight}).Bits(), 15u) << "stored as sbUp 1 .. sbRight 8";
}

TEST(VWKSpinButton, EachPointClicksTheButtonWhoseRegionHoldsIt)
{
    // Points in the button's own coordinates; "" where no button is hit.
    struct Row {
        const char* Name;
        TVWKSpinButtons Btns;
        bool Skew;
        std::vector<std::pair<TPoint, const char*>> Points;
    };
    const Row rows[] = {
        {"single up", {sbUp}, true, {{{0, 0}, "U"}, {{19, 20}, "U"}}},
        {"single down", {sbDown}, true, {{{10, 10}, "D"}}},
        {"single left", {sbLeft}, true, {{{10, 10}, "L"}}},
        {"single right", {sbRight}, true, {{{10, 10}, "R"}}},
        // 21 rows split straight across: the upper half is one row taller.
        {"pair straight", {sbUp, sbDown}, false, {{{5, 0}, "U"}, {{5, 10}, "U"}, {{5, 11}, "D"}, {{5, 20}, "D"}}},
        {"pair diagonal", {sbUp, sbDown}, true, {{{2, 2}, "U"}, {{17, 18}, "D"}, {{15, 2}, "U"}, {{4, 19}, "D"}}},
        {"left and right", {sbLeft, sbRight}, true, {{{2, 10}, ""}, {{17, 10}, ""}}},
        {"up and left", {sbUp, sbLeft}, true, {{{10, 10}, ""}}},
    };
    for (const Row& row : rows) {
        VWKSpinButtonRig rig(row.Btns, 20, 21, row.Skew);
        for (auto [p, expected] : row.Points) {
            rig.clicks.clear();
            rig.shown->MoveTo(rig.spin, p.X, p.Y);
            rig.shown->Press(rig.spin, p.X, p.Y);
            rig.shown->Release(rig.spin, p.X, p.Y);
            EXPECT_EQ(rig.clicks, expected) << row.Name << " at " << p.X << "," << p.Y;
        }
    }
}

TEST(VWKSpinButton, RegionsLieInTheParentsCoordinatesAndFollowTheBounds)
{
    VWKSpinButtonRig rig({sbUp, sbDown}, 20, 21, false);
    ASSERT_NE(rig.spin->Region(sbUp), nullptr);
    EXPECT_EQ(rig.spin->Region(sbUp)->Box(), Rect(10, 10, 30, 21));
    EXPECT_EQ(rig.spin->Region(sbDown)->Box(), Rect(10, 21, 30, 31));
    EXPECT_EQ(rig.spin->Region(sbLeft), nullptr);
    // Moved, the buttons are found at their new place before any paint.
    rig.spin->SetBounds(50, 40, 20, 21);
    EXPECT_EQ(rig.spin->Region(sbDown)->Box(), Rect(50, 51, 70, 61));
    rig.shown->MoveTo(rig.spin, 5, 15);
    rig.shown->Press(rig.spin, 5, 15);
    EXPECT_EQ(rig.clicks, "D");
}

TEST(VWKSpinButton, StatesFollowThePointerAndThePress)
{
    VWKSpinButtonRig rig({sbUp, sbDown}, 20, 21, false);
    TVWKSpinButton* s = rig.spin;
    rig.shown->MoveTo(s, 5, 3);
    EXPECT_EQ(s->ButtonState(sbUp), bpsHot);
    EXPECT_EQ(s->ButtonState(sbDown), bpsNormal);
    // Straight from one half to the other: both change in the same move.
    rig.shown->MoveTo(s, 5, 15);
    EXPECT_EQ(s->ButtonState(sbUp), bpsNormal);
    EXPECT_EQ(s->ButtonState(sbDown), bpsHot);
    rig.shown->Press(s, 5, 15);
    EXPECT_EQ(s->ButtonState(sbDown), bpsPressed);
    rig.shown->Release(s, 5, 15);
    EXPECT_EQ(s->ButtonState(sbDown), bpsPressed) << "the state waits for the next move";
    rig.shown->MoveTo(s, 5, 16);
    EXPECT_EQ(s->ButtonState(sbDown), bpsHot);
    s->MouseLeave();
    EXPECT_EQ(s->ButtonState(sbDown), bpsNormal);
}

TEST(VWKSpinButton, EveryPressClicksAlsoWithoutAMoveSinceTheRelease)
{
    VWKSpinButtonRig rig({sbUp, sbDown}, 20, 21, false);
    rig.shown->MoveTo(rig.spin, 5, 3);
    for (int i = 0; i < 3; ++i) {
        rig.shown->Press(rig.spin, 5, 3);
        rig.shown->Release(rig.spin, 5, 3);
    }
    EXPECT_EQ(rig.clicks, "UUU");
    // A quick second press is a double click: it clicks too.
    rig.shown->DoubleClick(rig.spin, 5, 3);
    EXPECT_EQ(rig.clicks, "UUUUU");
}

TEST(VWKSpinButton, HeldButtonRepeatsAfterIntervalPlus200ThenEveryInterval)
{
    struct Row {
        std::uint16_t Interval;
        Millis Hold;
        std::vector<Millis> At;
    };
    const Row rows[] = {
        {100, 550, {0, 300, 400, 500}},
        {50, 360, {0, 250, 300, 350}},
    };
    for (const Row& row : rows) {
        VWKSpinButtonRig rig({sbUp, sbDown}, 20, 21, false);
        rig.spin->SetInterval(row.Interval);
        rig.shown->MoveTo(rig.spin, 5, 3);
        rig.shown->Press(rig.spin, 5, 3);
        ASSERT_NE(rig.spin->RepeatTimer(), nullptr);
        rig.clock.Advance(row.Hold);
        EXPECT_EQ(rig.at, row.At) << "interval " << row.Interval;
        EXPECT_EQ(rig.clicks, std::string(row.At.size(), 'U'));
    }
}

TEST(VWKSpinButton, RepeatPausesOffTheButtonAndEndsWithTheRelease)
{
    VWKSpinButtonRig rig({sbUp, sbDown}, 20, 21, false);
    rig.shown->MoveTo(rig.spin, 5, 3);
    rig.shown->Press(rig.spin, 5, 3);
    rig.clock.Advance(350);
    EXPECT_EQ(rig.clicks, "UU");
    // Off the control (the capture keeps the moves coming): no clicks.
    rig.shown->MoveTo(rig.spin, 60, 3, {ssLeft});
    EXPECT_EQ(rig.spin->ButtonState(sbUp), bpsNormal);
    rig.clock.Advance(300);
    EXPECT_EQ(rig.clicks, "UU");
    rig.shown->MoveTo(rig.spin, 5, 3, {ssLeft});
    rig.clock.Advance(100);
    EXPECT_EQ(rig.clicks, "UUU");
    // Dragged onto the other half, the other button repeats.
    rig.shown->MoveTo(rig.spin, 5, 15, {ssLeft});
    rig.clock.Advance(100);
    EXPECT_EQ(rig.clicks, "UUUD");
    rig.shown->Release(rig.spin, 5, 15);
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.clicks, "UUUD") << "no capture after the release";
    ASSERT_NE(rig.spin->RepeatTimer(), nullptr) << "the timer stays for the next press";
    EXPECT_FALSE(rig.spin->RepeatTimer()->Enabled()) << "without ticking";
    rig.shown->Press(rig.spin, 5, 15);
    rig.clock.Advance(300);
    EXPECT_EQ(rig.clicks, "UUUDDD");
}

TEST(VWKSpinButton, UnassignedHandlerStillPressesAndStartsTheRepeat)
{
    VWKSpinButtonRig rig({sbUp});
    rig.spin->OnUpClick.Clear();
    rig.shown->MoveTo(rig.spin, 5, 5);
    rig.shown->Press(rig.spin, 5, 5);
    EXPECT_EQ(rig.spin->ButtonState(sbUp), bpsPressed);
    EXPECT_NE(rig.spin->RepeatTimer(), nullptr);
    rig.clock.Advance(500);
}

TEST(VWKSpinButton, DisabledDrawsDisabledAndGivesNoClick)
{
    VWKSpinButtonRig rig({sbUp, sbDown}, 20, 21, false);
    rig.spin->SetEnabled(false);
    EXPECT_EQ(rig.spin->ButtonState(sbUp), bpsDisabled);
    EXPECT_EQ(rig.spin->ButtonState(sbDown), bpsDisabled);
    rig.shown->MoveTo(rig.spin, 5, 3);
    rig.shown->Press(rig.spin, 5, 3);
    rig.clock.Advance(500);
    EXPECT_EQ(rig.clicks, "");
    EXPECT_EQ(rig.spin->RepeatTimer(), nullptr);
    EXPECT_EQ(rig.spin->ButtonState(sbUp), bpsDisabled);
    rig.shown->Release(rig.spin, 5, 3);
    rig.spin->SetEnabled(true);
    EXPECT_EQ(rig.spin->ButtonState(sbUp), bpsNormal);
    EXPECT_EQ(rig.spin->ButtonState(sbDown), bpsNormal);
}

TEST(VWKSpinButton, HandlerThatRaisesDuringTheRepeatEndsIt)
{
    VWKSpinButtonRig rig({sbUp});
    int calls = 0;
    rig.spin->OnUpClick = [&](TObject*) {
        if (++calls == 2)
            throw std::runtime_error("handler failed");
    };
    rig.shown->MoveTo(rig.spin, 5, 5);
    rig.shown->Press(rig.spin, 5, 5);
    // The tick's exception reaches the application's error box.
    testkit::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    rig.clock.Advance(300);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(rig.spin->RepeatTimer(), nullptr);
    rig.clock.Advance(500);
    EXPECT_EQ(calls, 2);
    rig.shown->Release(rig.spin, 5, 5);
    rig.shown->Press(rig.spin, 5, 5);
    EXPECT_EQ(calls, 3);
    EXPECT_NE(rig.spin->RepeatTimer(), nullptr);
}

TEST(VWKSpinButton, ArrowsTakeTheColourOfTheirState)
{
    // Single buttons: the arrow is black, teal when hot, grey when
    // disabled; the side arrows are filled triangles of nine pixels.
    struct Row {
        TVWKSpinButtons Btns;
        int Ink; // pixels of the arrow
    };
    const Row rows[] = {{{sbUp}, 9}, {{sbDown}, 9}, {{sbLeft}, 9}, {{sbRight}, 9}};
    for (const Row& row : rows) {
        VWKSpinButtonRig rig(row.Btns, 17, 17);
        EXPECT_EQ(testkit::CountRgb(rig.Picture(), 0x000000), row.Ink) << row.Btns.Bits();
        rig.shown->MoveTo(rig.spin, 8, 8);
        rig.shown->PaintNow();
        EXPECT_EQ(testkit::CountRgb(rig.Picture(), 0x008080), row.Ink) << row.Btns.Bits();
        EXPECT_EQ(testkit::CountRgb(rig.Picture(), 0x000000), 0) << row.Btns.Bits();
    }
}

TEST(VWKSpinButton, SideArrowsPointTheirWay)
{
    for (TVWKSingleSpinButton b : {sbLeft, sbRight}) {
        VWKSpinButtonRig rig({b}, 17, 17);
        const QImage img = rig.Picture();
        // The column holding the most arrow pixels is the arrow's back.
        int apex = -1, back = -1, most = 0;
        for (int x = 0; x < img.width(); ++x) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                n += testkit::PixelRgb(img, x, y) == 0;
            if (n == 1 && (apex < 0 || b == sbRight))
                apex = x;
            if (n > most)
                most = n, back = x;
        }
        EXPECT_EQ(most, 5);
        EXPECT_EQ(b == sbLeft ? apex < back : apex > back, true) << int(b);
    }
}

TEST(VWKSpinButton, PairCellsShowEachButtonsState)
{
    // Unskewed, the pair shows two half cells; the hot half's arrow is teal,
    // the other black.
    VWKSpinButtonRig rig({sbUp, sbDown}, 17, 17, false);
    rig.shown->MoveTo(rig.spin, 8, 12);
    rig.shown->PaintNow();
    const QImage img = rig.Picture();
    EXPECT_EQ(testkit::CountRgb(img.copy(0, 0, 17, 9), 0x000000), 9) << "up arrow";
    EXPECT_EQ(testkit::CountRgb(img.copy(0, 9, 17, 8), 0x008080), 9) << "down arrow hot";
    // Diagonal pair: both arrows, each in its triangle.
    VWKSpinButtonRig skew({sbUp, sbDown}, 17, 17, true);
    const QImage d = skew.Picture();
    EXPECT_EQ(testkit::CountRgb(d.copy(0, 0, 8, 8), 0x000000), 9);
    EXPECT_EQ(testkit::CountRgb(d.copy(9, 9, 8, 8), 0x000000), 9);
}

TEST(VWKSpinButton, ButtonsOfOneLookDrawAlikeAndAChangedLookDrawsAnew)
{
    // Buttons of one look share the cells they are drawn from; a button
    // whose colour changes draws in its new colour, the others as before.
    for (const bool skew : {true, false}) {
        VWKSpinButtonRig a({sbUp, sbDown}, 17, 17, skew), b({sbUp, sbDown}, 17, 17, skew);
        const QImage before = a.Picture();
        EXPECT_EQ(b.Picture(), before) << skew;
        EXPECT_EQ(testkit::CountRgb(before, 0xFFFF00), 0) << skew;
        b.spin->SetColor(clYellow);
        b.shown->PaintNow();
        a.shown->PaintNow();
        EXPECT_GT(testkit::CountRgb(b.Picture(), 0xFFFF00), 100) << skew;
        EXPECT_EQ(a.Picture(), before) << skew;
    }
}
