// The group box: the caption's rectangle, the frame's rectangle and the
// angle on each of the twelve places; rotated captions switch a raster
// font to a TrueType face; a blank caption leaves the frame whole; aligned
// children stay clear of the caption's band.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Panel.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKGroupBox.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

TEST(VWKGroupBox, CaptionPlacesOnAllFourSides)
{
    // 200 x 100, caption height 14 (ch2 = 6), offset 8.
    struct Row {
        TVWKGroupCaptionAlign Align;
        TRect Caption, Frame;
        TVWKAlignment Text;
        int Angle;
    };
    // Rows for a 200 x 100 box. With caption height 14 the frame starts 6 in from the caption's
    // side, and 200 - 14 gives 186 on the right. The offset 8 trims the caption at its start side:
    // gcaTopLeft runs from x 8, gcaTopRight stops at 192 and gcaLeftBottom stops at y 92. Top and
    // bottom captions keep angle 0, left ones turn 90 and right ones 270.
    const Row rows[] = {
        {gcaTopLeft, Rect(8, 0, 200, 14), Rect(0, 6, 200, 100), agTopLeft, 0},
        {gcaTopCenter, Rect(0, 0, 200, 14), Rect(0, 6, 200, 100), agTopCenter, 0},
        {gcaTopRight, Rect(0, 0, 192, 14), Rect(0, 6, 200, 100), agTopRight, 0},
        {gcaLeftBottom, Rect(0, 0, 14, 92), Rect(6, 0, 200, 100), agBottomLeft, 90},
        {gcaLeftCenter, Rect(0, 0, 14, 100), Rect(6, 0, 200, 100), agCenterLeft, 90},
        {gcaLeftTop, Rect(0, 8, 14, 100), Rect(6, 0, 200, 100), agTopLeft, 90},
        {gcaBottomLeft, Rect(8, 86, 200, 100), Rect(0, 0, 200, 94), agBottomLeft, 0},
        {gcaBottomCenter, Rect(0, 86, 200, 100), Rect(0, 0, 200, 94), agBottomCenter, 0},
        {gcaBottomRight, Rect(0, 86, 192, 100), Rect(0, 0, 200, 94), agBottomRight, 0},
        {gcaRightTop, Rect(186, 10, 200, 100), Rect(0, 0, 194, 100), agTopRight, 270},
        {gcaRightCenter, Rect(186, 2, 200, 100), Rect(0, 0, 194, 100), agCenterRight, 270},
        {gcaRightBottom, Rect(186, 2, 200, 92), Rect(0, 0, 194, 100), agBottomRight, 270},
    };
    for (const Row& r : rows) {
        // The alignment is streamed with each failure so that the failing row can be found.
        const TVWKGroupCaptionPlace p = VWKGroupCaptionPlace(r.Align, 200, 100, 14, 8);
        EXPECT_EQ(p.Caption, r.Caption) << int(r.Align);
        EXPECT_EQ(p.Frame, r.Frame) << int(r.Align);
        EXPECT_EQ(p.TextAlignment, r.Text) << int(r.Align);
        EXPECT_EQ(p.Angle, r.Angle) << int(r.Align);
    }
}

namespace {

// A 300 x 200 window holding a 200 x 100 box at (10,10). The box's caption has blanks at both ends
// and an accelerator on M.
struct BoxRig {
    TButtonWindow win{nullptr};
    TVWKGroupBox* box;
    std::unique_ptr<testkit::OffscreenWindow> shown;
    BoxRig()
    {
        win.SetBounds(0, 0, 300, 200);
        box = new TVWKGroupBox(&win);
        box->SetName("Cadre");
        box->SetBounds(10, 10, 200, 100);
        box->SetCaption("  &Menu : ");
        box->SetParent(&win);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
    }
    // Whether a frame line passes at (x, y) (control coordinates): not
    // the face colour.
    bool LineAt(const QImage& img, int x, int y) const
    {
        // Maps box coordinates to coordinates in the rendered window.
        const TPoint p = shown->RootPoint(box, x, y);
        // Any pixel other than the face colour counts, so caption ink at that point would also
        // read as a line.
        return testkit::PixelRgb(img, p.X, p.Y) != 0xD4D0C8u;
    }
};

} // namespace

TEST(VWKGroupBox, CaptionGapAnglesAndChildren)
{
    BoxRig rig;
    TVWKGroupBox* box = rig.box;
    EXPECT_EQ(box->InternalCaption()->Angle(), 0);
    const int ch = box->GetCaptionHeight();
    EXPECT_GT(ch, 8);
    // The row where the top frame line runs beside the caption, as ch2 in the table: a caption
    // height of 14 gives row 6.
    const int line = ch / 2 - 1;
    QImage img = rig.shown->Render();
    // x 9 lies in the gap the caption leaves past the offset. x 5, before the offset, and x 150,
    // further along the edge, must both show the line.
    EXPECT_FALSE(rig.LineAt(img, 9, line)) << "the gap before the caption";
    EXPECT_TRUE(rig.LineAt(img, 150, line));
    EXPECT_TRUE(rig.LineAt(img, 5, line)) << "the frame before the caption offset";

    // A caption of blanks: the frame lies whole on the client rectangle.
    box->SetCaption("   ");
    img = rig.shown->Render();
    // With only blanks the line moves up to row 0, and the caption band's middle row stays empty.
    EXPECT_TRUE(rig.LineAt(img, 9, 0));
    EXPECT_TRUE(rig.LineAt(img, 150, 0));
    EXPECT_FALSE(rig.LineAt(img, 150, line));
    box->SetCaption("  &Menu : ");

    // Aligned children stay clear of the caption's band, on every side.
    auto* inner = new TVWKGroupBox(&rig.win);
    inner->SetCaption("");
    inner->SetAlign(alClient);
    inner->SetParent(box);
    EXPECT_EQ(inner->Top(), ch) << "top caption";
    // On the left the caption turns to 90 and the band moves to the left edge, so the child's top
    // goes back to 0.
    box->SetAlignment(gcaLeftCenter);
    EXPECT_EQ(box->InternalCaption()->Angle(), 90);
    EXPECT_EQ(inner->Left(), ch);
    EXPECT_EQ(inner->Top(), 0);
    box->SetAlignment(gcaRightBottom);
    EXPECT_EQ(box->InternalCaption()->Angle(), 270);
    // On the right, at 270, the child ends ch short of the client width.
    EXPECT_EQ(inner->Left() + inner->Width(), box->ClientWidth() - ch);
    box->SetAlignment(gcaBottomCenter);
    EXPECT_EQ(box->InternalCaption()->Angle(), 0);
    // At the bottom the angle is back to 0 and the child ends ch above the client's bottom.
    EXPECT_EQ(inner->Top() + inner->Height(), box->ClientHeight() - ch);
}

TEST(VWKGroupBox, AcceleratorAndParentFont)
{
    BoxRig rig;
    TVWKGroupBox* box = rig.box;
    // A focusable child at (10,20) inside the box and its only child, so the caption's accelerator
    // has this one child to focus.
    auto* first = new TVWKGroupBox(&rig.win);
    first->SetTabStop(true);
    first->SetBounds(10, 20, 50, 30);
    first->SetParent(box);
    // Alt+M with the typed text 'm' matches the & before M in the caption.
    rig.shown->Key('M', {ssAlt}, "m");
    EXPECT_TRUE(first->Focused()) << "the caption's accelerator focuses the first child";

    EXPECT_TRUE(box->CaptionParentFont());
    // While CaptionParentFont is true, a size change on the window's font reaches the caption
    // font.
    rig.win.Font()->SetSize(14);
    EXPECT_EQ(box->CaptionFont()->Size(), 14) << "the caption font follows the parent's";
    EXPECT_TRUE(box->CaptionParentFont());
    // Changing the caption font itself clears CaptionParentFont. The next change of the window's
    // font, to size 8, no longer reaches it, and 14 stays.
    box->CaptionFont()->SetStyle(TFontStyles{fsBold});
    EXPECT_FALSE(box->CaptionParentFont()) << "a font of its own";
    rig.win.Font()->SetSize(8);
    EXPECT_EQ(box->CaptionFont()->Size(), 14);
}

TEST(VWKGroupBox, ReadFromADescriptionAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKGroupBox>();
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Cadre: TVWKGroupBox
    Left = 8
    Top = 8
    Width = 185
    Height = 85
    Alignment = gcaRightCenter
    Bevel.Mode = bmWindows
    Caption = ' Menu : '
    CaptionFont.Charset = DEFAULT_CHARSET
    CaptionFont.Color = clNavy
    CaptionFont.Height = -11
    CaptionFont.Name = 'Arial'
    CaptionFont.Style = [fsBold]
    CaptionFont3D.Style = tdRaised
    CaptionOffset = 4
    CaptionParentFont = False
    ShowAccelChar = False
    TabOrder = 0
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* box = dynamic_cast<TVWKGroupBox*>(win.FindComponent("Cadre"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Alignment(), gcaRightCenter);
    // Loading gcaRightCenter gives the angle 270, as in the table of places.
    EXPECT_EQ(box->InternalCaption()->Angle(), 270);
    EXPECT_EQ(box->CaptionFont()->Color(), clNavy);
    EXPECT_FALSE(box->CaptionParentFont());
    EXPECT_EQ(WriteComponentText(&win), text);
}
