// The caption label as the forms place it: read from a description, shown
// and painted through the shared bitmap, its setters' repaint rules, and
// written back.
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/ControlProperties.h"
#include "platform/stream/FormResources.h"
#include "widgets/vsk/Vskres.h"
#include "widgets/vsk/vskLabel.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// A form container that publishes its bounds and colour, and links child objects named Zone and
// Big in the text to the two fields.
class TLabelWindow : public TWinControl {
    V_CLASS(TLabelWindow, TWinControl)
public:
    explicit TLabelWindow(TComponent* owner) : TWinControl(owner) { SetColor(clWhite); }
    ~TLabelWindow() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TLabelWindow>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Color"});
        p.Field("Zone", &TLabelWindow::Zone).Field("Big", &TLabelWindow::Big);
    }
    TvskLabel* Zone = nullptr;
    TvskLabel* Big = nullptr;
};

// A label that counts its repaint requests.
class TCountingLabel : public TvskLabel {
    V_CLASS(TCountingLabel, TvskLabel)
public:
    using TvskLabel::TvskLabel;
    // Counts the request, then forwards it so the label still repaints.
    void Invalidate() override
    {
        ++invalidations;
        TvskLabel::Invalidate();
    }
    int invalidations = 0;
};

// Big comes before Zone, so it is painted first; the text must also match the writer's output byte
// for byte, property order included, for the round trip at the end.
const char* kText = R"(object Win: TLabelWindow
  Left = 0
  Top = 0
  Width = 320
  Height = 80
  Color = clWhite
  object Big: TvskLabel
    Left = 0
    Top = 40
    Width = 300
    Height = 40
    AutoSize = False
    Caption = 'Grande l'#233'gende'
    Color = clYellow
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
    Style = vskNormal
    Angle = 0
    Effect3D.Style = vskCool
    Effect3D.Orientation = vskRightBottom
    Effect3D.Depth = 0
    Effect3D.ShadowedColor = clGray
    PenWidth = 1
  end
  object Zone: TvskLabel
    Left = 4
    Top = 4
    Width = 50
    Height = 20
    AutoSize = False
    Caption = 'Zone'
    Color = clWhite
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
    Hint = 'Zone de surveillance'
    Cursor = crHandPoint
    Tag = 3
    Style = vskNormal
    Angle = 0
    Effect3D.Style = vskCool
    Effect3D.Orientation = vskRightBottom
    Effect3D.Depth = 1
    Effect3D.ShadowedColor = clSilver
    PenWidth = 1
  end
end
)";

} // namespace

// The defaults a newly dropped label must have; the shadow colour 0x808080 is the grey of clGray.
TEST(vskLabel, ConstructedAsTheFormsExpect)
{
    TvskLabel l(nullptr);
    EXPECT_EQ(l.Width(), 65);
    EXPECT_EQ(l.Height(), 17);
    EXPECT_FALSE(l.ParentFont());
    EXPECT_FALSE(l.AutoSize());
    EXPECT_FALSE(l.Transparent());
    EXPECT_EQ(l.Style(), vskNormal);
    EXPECT_EQ(l.Angle(), 0);
    EXPECT_EQ(l.PenWidth(), 1);
    EXPECT_EQ(l.Effect3D()->Style(), vskCool);
    EXPECT_EQ(l.Effect3D()->Orientation(), vskRightBottom);
    EXPECT_EQ(l.Effect3D()->Depth(), 0);
    EXPECT_EQ(l.Effect3D()->ShadowedColor(), TColor(0x808080));
    EXPECT_TRUE(l.Glyph()->Empty());
}

TEST(vskLabel, ReadPaintedThroughTheSharedBitmapAndWrittenBack)
{
    // The reader creates objects from the class names in the text, so both classes must be
    // registered first.
    RegisterClasses<TLabelWindow, TvskLabel>();
    TLabelWindow win(nullptr);
    ReadComponentText(kText, &win);
    ASSERT_TRUE(win.Zone && win.Big);
    EXPECT_EQ(win.Zone->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(win.Zone->Effect3D()->Depth(), 1);
    EXPECT_EQ(win.Zone->Effect3D()->ShadowedColor(), clSilver);
    EXPECT_EQ(win.Big->Caption(), "Grande l\xE9gende");
    // What every control of a form carries: its hint, cursor and tag.
    EXPECT_EQ(win.Zone->Hint(), "Zone de surveillance");
    EXPECT_EQ(win.Zone->Cursor(), crHandPoint);
    EXPECT_EQ(win.Zone->Tag(), 3);

    testkit::OffscreenWindow shown(&win);
    const QImage img = shown.Render();
    testkit::SavePng(img, "vsklabel-form.png");

    // The big label painted first made the shared bitmap 300 x 40; the
    // small one copied only its own 50 x 20 corner of it.
    EXPECT_GE(DrawBmp()->Width(), 300);
    EXPECT_GE(DrawBmp()->Height(), 40);
    const TRect zone = win.Zone->BoundsRect();
    // Counts are restricted to the small label's rectangle on screen.
    EXPECT_EQ(testkit::CountRgb(img, 0xFFFF00, zone), 0) << "no yellow of the big label in the small one";
    EXPECT_GT(testkit::CountRgb(img, 0x000000, zone), 10) << "the caption";
    EXPECT_GT(testkit::CountRgb(img, 0xC0C0C0, zone), 10) << "its silver copy";
    // The copy lies one pixel right of and below a black pixel somewhere.
    bool shifted = false;
    // Both loops stop at the first black pixel whose down-right neighbour is silver, the cool copy
    // at depth 1.
    for (int y = zone.Top; y < zone.Bottom - 1 && !shifted; ++y)
        for (int x = zone.Left; x < zone.Right - 1 && !shifted; ++x)
            shifted = testkit::PixelRgb(img, x, y) == 0x000000 && testkit::PixelRgb(img, x + 1, y + 1) == 0xC0C0C0;
    EXPECT_TRUE(shifted);
    // The zone's bottom-right pixel, (4 + 49, 4 + 19), is the small label's own white background.
    EXPECT_EQ(testkit::PixelRgb(img, 4 + 49, 4 + 19), 0xFFFFFFu);

    EXPECT_EQ(WriteComponentText(&win), kText);
}

// The counts trace the rules: the style always repaints (1); the pen width repaints only once the
// style is outline (2, 3); the depth repaints only on a change, so two equal calls add one (4).
TEST(vskLabel, SetterRepaintRules)
{
    TCountingLabel l(nullptr);
    l.SetStyle(vskNormal);
    EXPECT_EQ(l.invalidations, 1) << "the style repaints even when unchanged";
    l.SetPenWidth(3);
    EXPECT_EQ(l.invalidations, 1) << "the pen width repaints only outlined captions";
    l.SetStyle(vskOutLine);
    l.SetPenWidth(2);
    EXPECT_EQ(l.invalidations, 3);
    l.Effect3D()->SetDepth(2);
    l.Effect3D()->SetDepth(2);
    EXPECT_EQ(l.invalidations, 4);

    // Angles outside 0..360 are ignored without a word; 0 never asks the font.
    testkit::MessageBoxResponder boxes;
    l.SetAngle(400);
    l.SetAngle(-10);
    EXPECT_EQ(l.Angle(), 0);
    l.SetAngle(0);
    // Rejected angles and an angle of 0 leave the count unchanged.
    EXPECT_EQ(l.invalidations, 4);
    l.Font()->SetName("Arial");
    l.SetAngle(45);
    EXPECT_EQ(l.Angle(), 45);
    l.SetAngle(360);
    EXPECT_EQ(l.Angle(), 360);
    EXPECT_TRUE(boxes.Asked().empty());

    TvskLabel other(nullptr);
    other.Effect3D()->SetStyle(vskExtrude);
    other.Effect3D()->SetDepth(5);
    // The label copies the values into its own effect object; it does not take the pointer.
    l.SetEffect3D(other.Effect3D());
    EXPECT_EQ(l.Effect3D()->Style(), vskExtrude);
    EXPECT_EQ(l.Effect3D()->Depth(), 5);
    EXPECT_NE(l.Effect3D(), other.Effect3D());
}

// A lowered label with its own colour switches to the parent's colour during its first paint, and
// the second render shows that aqua.
TEST(vskLabel, LoweredTakesItsParentsColourOnFirstPaint)
{
    TLabelWindow win(nullptr);
    win.SetBounds(0, 0, 100, 40);
    win.SetColor(clAqua);
    auto* l = new TvskLabel(&win);
    l->SetParent(&win);
    l->SetBounds(0, 0, 80, 20);
    l->SetColor(clYellow);
    l->SetCaption("Bas");
    l->SetStyle(vskLowered);
    EXPECT_FALSE(l->ParentColor());

    testkit::OffscreenWindow shown(&win);
    shown.Render();
    EXPECT_TRUE(l->ParentColor());
    EXPECT_EQ(l->Color(), clAqua);
    const QImage img = shown.Render();
    EXPECT_EQ(testkit::PixelRgb(img, 1, 1), 0x00FFFFu);
}

// The label forgets its focus control when that control is destroyed, so no dangling pointer stays
// behind once the block ends.
TEST(vskLabel, FocusControlIsDroppedWhenItGoes)
{
    TvskLabel l(nullptr);
    {
        TLabelWindow target(nullptr);
        l.SetFocusControl(&target);
        EXPECT_EQ(l.FocusControl(), &target);
    }
    EXPECT_EQ(l.FocusControl(), nullptr);
}

// Transparent drops csOpaque, so the parent's aqua shows through and none of the label's yellow is
// drawn; only the black caption appears.
TEST(vskLabel, TransparentLabelShowsItsParentWhereItsColourWas)
{
    TLabelWindow win(nullptr);
    win.SetBounds(0, 0, 100, 40);
    win.SetColor(clAqua);
    auto* l = new TvskLabel(&win);
    l->SetParent(&win);
    l->SetBounds(0, 0, 80, 20);
    l->SetColor(clYellow);
    l->Font()->SetColor(clBlack);
    l->SetCaption("WWW");
    l->SetTransparent(true);
    EXPECT_FALSE(l->ControlStyle().Contains(csOpaque));

    testkit::OffscreenWindow shown(&win);
    const QImage img = shown.Render();
    EXPECT_EQ(testkit::PixelRgb(img, 1, 1), 0x00FFFFu) << "the parent shows through";
    EXPECT_EQ(testkit::CountRgb(img, 0xFFFF00, Rect(0, 0, 80, 20)), 0);
    EXPECT_GT(testkit::CountRgb(img, 0x000000, Rect(0, 0, 80, 20)), 10) << "the caption";
}
