// The gauge: progress kept within its limits, the limits kept in order,
// the percentage written over the bar, nothing raised in code, and no
// division by zero when both limits meet.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/Gauge.h"

#include <gtest/gtest.h>

using namespace testctl;

TEST(Gauge, ProgressLimitsAndPercent)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 200, 60);
    auto* g = Make<TGauge>(&root, &root, "g", 10, 10, 102, 20);
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    log.Watch(g);

    testkit::CheckEventConventions(log, {
                                            {"Progress and the limits set in code run nothing",
                                             [&] {
                                                 g->SetMaxValue(255);
                                                 g->SetProgress(128);
                                                 g->AddProgress(2);
                                             },
                                             {}},
                                            {"a click runs OnClick",
                                             [&] { win.Click(g, 5, 5); },
                                             {"g.OnMouseDown(L 5,5)", "g.OnClick", "g.OnMouseUp(L 5,5)"}},
                                        });
    EXPECT_EQ(g->Progress(), 130);
    EXPECT_EQ(g->PercentDone(), 50) << "whole percent, rounded down";

    struct Case {
        int min, max, progress;
        int wantMin, wantMax, wantProgress, wantPercent;
    };
    const Case cases[] = {
        {0, 255, 300, 0, 255, 255, 100}, // above the maximum
        {0, 255, -4, 0, 255, 0, 0},      // below the minimum
        {20, 10, 15, 10, 10, 10, 0},     // a maximum below the minimum lowers it; no division by zero
        {0, 1023, 1023, 0, 1023, 1023, 100}, {-50, 50, 0, -50, 50, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " @" + std::to_string(c.progress));
        g->SetMinValue(0);
        g->SetMaxValue(100);
        g->SetMinValue(c.min);
        g->SetMaxValue(c.max);
        g->SetProgress(c.progress);
        EXPECT_EQ(g->MinValue(), c.wantMin);
        EXPECT_EQ(g->MaxValue(), c.wantMax);
        EXPECT_EQ(g->Progress(), c.wantProgress);
        EXPECT_EQ(g->PercentDone(), c.wantPercent);
        win.Render(); // paints without failing, whatever the limits
    }
    g->SetMinValue(60);
    EXPECT_EQ(g->MaxValue(), 60) << "a minimum above the maximum raises it";
    EXPECT_EQ(g->Progress(), 60);

    // Read from a stream in any order, the values are brought in line once
    // loaded.
    g->SetLoading(true);
    g->SetProgress(300);
    g->SetMinValue(10);
    g->SetMaxValue(255);
    g->Loaded();
    EXPECT_EQ(g->Progress(), 255);
}

TEST(Gauge, BarAndTextDrawn)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 240, 80);
    root.SetColor(clBtnFace);
    // 100 pixels inside the one-pixel border.
    auto* g = Make<TGauge>(&root, &root, "g", 10, 10, 102, 22);
    g->SetMaxValue(255);
    g->SetProgress(64);
    g->SetForeColor(clNavy);
    auto* plain = Make<TGauge>(&root, &root, "plain", 10, 40, 102, 22);
    plain->SetShowText(false);
    plain->SetProgress(100);
    plain->SetBorderStyle(bsNone);
    testkit::OffscreenWindow win(&root);
    QImage img = win.Render();
    testkit::SavePng(img, "gauge.png");

    EXPECT_EQ(testkit::PixelRgb(img, 10, 10), 0x000000u) << "the single border";
    EXPECT_EQ(testkit::PixelRgb(img, 11 + 5, 12), 0x000080u) << "filled from the left";
    EXPECT_EQ(testkit::PixelRgb(img, 11 + 30, 12), 0xFFFFFFu) << "a quarter filled";
    // The percentage sits in the middle: some dark text pixels there.
    int dark = 0;
    for (int y = 14; y < 30; ++y)
        for (int x = 50; x < 75; ++x)
            dark += testkit::PixelRgb(img, x, y) == 0x000000u;
    EXPECT_GT(dark, 5) << "\"25%\" written";
    for (int x = 10; x < 112; x += 10)
        EXPECT_EQ(testkit::PixelRgb(img, x, 50), 0x000000u) << "all filled, no text, no border; x " << x;
}
