// The recording canvas: what was called, with which rectangle and
// attributes, in order, and which calls were made by other calls.

#include "GdiTestUtil.h"

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

TEST(RecordingCanvas, RecordsCallsArgumentsAndAttributes)
{
    TRecordingCanvas c(50, 30);
    c.Brush()->SetColor(clRed);
    c.Pen()->SetColor(clBlue);
    c.Rectangle(1, 2, 20, 10);
    EXPECT_EQ(Px(c.Pixels(), 1, 2), RGB(0, 0, 255)); // it draws as well
    TRect r = Rect(0, 0, 40, 20);
    DrawEdge(c.Handle(), r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    DrawText(c.Handle(), "Zone", r, DT_CENTER | DT_SINGLELINE);
    c.TextOut(3, 4, "A");

    EXPECT_EQ(c.Record().Summary(), "Rectangle, DrawEdge, DrawText, TextOut");
    auto rect = c.Record().Named("Rectangle");
    ASSERT_EQ(rect.size(), 1u);
    EXPECT_EQ(rect[0].Rect, Rect(1, 2, 20, 10));
    EXPECT_EQ(rect[0].BrushColor, RGB(255, 0, 0));
    EXPECT_EQ(rect[0].PenColor, RGB(0, 0, 255));
    auto edge = c.Record().Named("DrawEdge")[0];
    EXPECT_EQ(edge.Rect, Rect(0, 0, 40, 20));
    EXPECT_EQ(edge.Flags, unsigned(EDGE_SUNKEN));
    EXPECT_EQ(edge.Flags2, unsigned(BF_RECT | BF_ADJUST));
    auto text = c.Record().Named("DrawText")[0];
    EXPECT_EQ(text.Rect, Rect(2, 2, 38, 18)); // inside the edge
    EXPECT_EQ(text.Text, "Zone");
    EXPECT_EQ(text.FontName, "MS Sans Serif");
    // The edge's fills are recorded below it.
    bool nested = false;
    for (const auto& call : c.Record().Calls())
        nested |= call.Name == "FillRect" && call.Depth == 1;
    EXPECT_TRUE(nested);
}

TEST(RecordingCanvas, WithoutPixelsItStillRecordsAndMeasures)
{
    TRecordingCanvas c;
    EXPECT_EQ(c.TextHeight("A"), 13);
    c.FillRect(Rect(0, 0, 5, 5));
    c.Ellipse(0, 0, 5, 5);
    EXPECT_EQ(c.Record().Summary(), "FillRect, Ellipse");
}

TEST(RecordingCanvas, AnyCanvasCanRecord)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    TCanvasRecorder rec;
    b.Canvas()->SetRecorder(&rec);
    b.Canvas()->DrawFocusRect(Rect(0, 0, 5, 5));
    b.Canvas()->SetRecorder(nullptr);
    b.Canvas()->FillRect(Rect(0, 0, 1, 1));
    ASSERT_EQ(rec.TopLevel().size(), 1u);
    EXPECT_EQ(rec.TopLevel()[0].ToString(), "DrawFocusRect(0,0,5,5)");
}

} // namespace
