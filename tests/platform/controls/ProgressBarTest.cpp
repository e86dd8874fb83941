// The progress bar: position kept within its limits, steps wrapping past
// the end, no events, and the fill drawn in proportion.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ProgressBar.h"

#include <gtest/gtest.h>

using namespace testctl;

TEST(ProgressBar, PositionStepsAndFill)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 220, 60);
    root.SetColor(clBtnFace);
    // 100 pixels of bar inside the one-pixel edge and one-pixel margin.
    auto* pb = Make<TProgressBar>(&root, &root, "pb", 10, 10, 104, 16);
    // Smooth draws one continuous fill, against which the half-way point is checked below.
    auto* smooth = Make<TProgressBar>(&root, &root, "smooth", 10, 30, 104, 16);
    smooth->SetSmooth(true);
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    log.Watch(pb);

    // None of these calls may raise an event. Position 30 survives Max going to 200 and back to
    // 100, and StepIt adds 10, giving the 40 checked next.
    testkit::CheckEventConventions(log, {
                                            {"Position, Min, Max and steps run nothing",
                                             [&] {
                                                 pb->SetPosition(30);
                                                 pb->SetMax(200);
                                                 pb->SetMax(100);
                                                 pb->StepIt();
                                             },
                                             {}},
                                        });
    EXPECT_EQ(pb->Position(), 40);
    // Values outside Min..Max are clamped: 150 gives 100 and -5 gives 0.
    pb->SetPosition(150);
    EXPECT_EQ(pb->Position(), 100);
    pb->SetPosition(-5);
    EXPECT_EQ(pb->Position(), 0);
    pb->SetPosition(95);
    // 95 + 10 = 105 goes past Max 100 and lands at 5.
    pb->StepIt();
    EXPECT_EQ(pb->Position(), 5) << "a step past Max wraps to Min";
    // A Max of 3 below the position 5 clamps the position down to 3.
    pb->SetMax(3);
    EXPECT_EQ(pb->Position(), 3) << "a lower Max pulls the position in";
    pb->SetMax(100);
    pb->SetPosition(50);
    smooth->SetPosition(50);

    QImage img = win.Render();
    testkit::SavePng(img, "progressbar.png");
    const unsigned highlight = 0x0A246Au;
    // x is 10 for the bar's left, 2 for edge and margin, then an offset into the 100-pixel fill:
    // at position 50 the smooth fill covers offset 45 but not 55, and the block bar covers offset
    // 1 but not 90.
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 2 + 45, 30 + 8), highlight);
    EXPECT_NE(testkit::PixelRgb(img, 10 + 2 + 55, 30 + 8), highlight) << "the smooth fill stops half way";
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 2 + 1, 10 + 8), highlight) << "blocks start at the left";
    EXPECT_NE(testkit::PixelRgb(img, 10 + 2 + 90, 10 + 8), highlight);
}
