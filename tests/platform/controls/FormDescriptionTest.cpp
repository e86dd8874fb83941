// A form description with nested windowed and window-less controls: read
// through the published properties of the roots, shown offscreen, rendered
// to a PNG, and written back to the same text.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ControlProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// A window-less shape that paints its whole client area in the Fill colour; it publishes only the
// listed inherited properties plus Fill.
class TTestShape : public TGraphicControl {
    V_CLASS(TTestShape, TGraphicControl)
public:
    explicit TTestShape(TComponent* owner) : TGraphicControl(owner) {}
    static void DefinePublished(TPublisher<TTestShape>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "Visible", "OnClick"});
        // The getter and setter bind the published name Fill to the field, so the description's
        // Fill values land there and are written back from it.
        p.Int(
            "Fill", [](TTestShape* s) { return s->Fill; }, [](TTestShape* s, int v) { s->Fill = v; }, 0);
    }
    int Fill = 0;

protected:
    void Paint() override
    {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
};

// A windowed panel; csAcceptsControls is added so it can take the children nested in it by the
// description, as Panel1 does.
class TTestPanel : public TCustomControl {
    V_CLASS(TTestPanel, TCustomControl)
public:
    explicit TTestPanel(TComponent* owner) : TCustomControl(owner)
    {
        SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    }
    static void DefinePublished(TPublisher<TTestPanel>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors", "Caption", "Enabled", "TabOrder",
                             "TabStop", "Visible", "OnClick", "OnEnter"});
    }
};

// The root of the description: the stream binds OnClick = OkClick and OnEnter = EditEnter to these
// methods, and the objects Ok and Edit1 to these fields, by name; the counters show that the
// handlers ran.
class TTestWindow : public TWinControl {
    V_CLASS(TTestWindow, TWinControl)
public:
    explicit TTestWindow(TComponent* owner) : TWinControl(owner) {}
    ~TTestWindow() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TTestWindow>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Caption"});
        p.Handler("OkClick", &TTestWindow::OkClick)
            .Handler("EditEnter", &TTestWindow::EditEnter)
            .Field("Ok", &TTestWindow::Ok)
            .Field("Edit1", &TTestWindow::Edit1);
    }
    void OkClick(TObject*) { ++clicks; }
    void EditEnter(TObject*) { ++enters; }
    TTestShape* Ok = nullptr;
    TTestPanel* Edit1 = nullptr;
    int clicks = 0, enters = 0;
};

// The doubled quote in Caption reads as one apostrophe. Panel2 comes after Panel1 yet has TabOrder
// 0, and its Align = alRight on the 200-wide window matches Left 160 and Width 40.
const char* kFormDescriptionText = R"(object Win: TTestWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 120
  Caption = 'Essai de l''affichage'
  object Ok: TTestShape
    Left = 150
    Top = 90
    Width = 40
    Height = 20
    Cursor = crHandPoint
    Hint = 'Valider'
    OnClick = OkClick
    Fill = 32768
  end
  object Panel1: TTestPanel
    Left = 8
    Top = 8
    Width = 130
    Height = 100
    Anchors = [akLeft, akTop, akBottom]
    TabOrder = 1
    object Back: TTestShape
      Left = 0
      Top = 0
      Width = 130
      Height = 30
      Fill = 255
    end
    object Hidden: TTestShape
      Left = 10
      Top = 40
      Width = 20
      Height = 20
      Visible = False
      Fill = 16711680
    end
    object Edit1: TTestPanel
      Left = 10
      Top = 60
      Width = 100
      Height = 20
      TabOrder = 0
      TabStop = True
      OnEnter = EditEnter
    end
  end
  object Panel2: TTestPanel
    Left = 160
    Top = 0
    Width = 40
    Height = 120
    Align = alRight
    TabOrder = 0
    TabStop = True
  end
end
)";

} // namespace

TEST(FormDescription, ReadShownRenderedAndWrittenBack)
{
    // Registration lets the class names in the text be found.
    RegisterClasses<TTestWindow, TTestPanel, TTestShape>();
    TTestWindow win(nullptr);
    // The outer object Win is read into win itself; Panel1 and Panel2 have no fields and are found
    // by name.
    ReadComponentText(kFormDescriptionText, &win);

    ASSERT_NE(win.Ok, nullptr);
    ASSERT_NE(win.Edit1, nullptr);
    auto* panel1 = dynamic_cast<TTestPanel*>(win.FindComponent("Panel1"));
    auto* panel2 = dynamic_cast<TTestPanel*>(win.FindComponent("Panel2"));
    ASSERT_TRUE(panel1 && panel2);
    EXPECT_EQ(win.Caption(), "Essai de l'affichage");
    EXPECT_EQ(win.Edit1->Parent(), panel1);
    EXPECT_EQ(win.Ok->Parent(), &win);
    EXPECT_EQ(win.Ok->Cursor(), crHandPoint);
    // Panel1's TabOrder 1 is read before Panel2 exists; both orders hold only once reading ends.
    EXPECT_EQ(panel2->TabOrder(), 0) << "tab orders of the stream are applied once it is read";
    EXPECT_EQ(panel1->TabOrder(), 1);
    EXPECT_EQ(panel2->BoundsRect(), Rect(160, 0, 200, 120));
    // The text gives Panel2 no Anchors; alRight sets them.
    EXPECT_EQ(panel2->Anchors(), (TAnchors{akTop, akRight, akBottom})) << "an aligned control's anchors follow it";
    EXPECT_EQ(panel1->Anchors(), (TAnchors{akLeft, akTop, akBottom}));

    testkit::OffscreenWindow shown(&win);
    // Panel2 comes first in tab order and takes the focus; Edit1 is entered
    // when tabbed to.
    EXPECT_TRUE(panel2->Focused());
    EXPECT_EQ(win.enters, 0);
    // From Panel2, Tab reaches Edit1, whose OnEnter, bound from the stream, counts one.
    shown.Key(VK_TAB, {}, "\t");
    EXPECT_EQ(win.enters, 1);
    shown.Click(win.Ok, 5, 5);
    EXPECT_EQ(win.clicks, 1);

    QImage img = shown.Render();
    testkit::SavePng(img, "form-description.png");
    // Back spans 0..130 by 0..30 inside Panel1 at (8,8), so (13,13) falls on it.
    EXPECT_EQ(testkit::PixelRgb(img, 8 + 5, 8 + 5), 0xFF0000u);                // Back (clRed is 0x0000FF)
    // Fill 32768 is 0x008000, and Ok starts at (150,90).
    EXPECT_EQ(testkit::PixelRgb(img, 150 + 5, 90 + 5) & 0xFFFFFFu, 0x008000u); // Ok, unless Panel2 covers it
    // Hidden would cover (18,48)-(38,68), which holds (23,53); its Fill 16711680 would read back
    // as 0x0000FF.
    EXPECT_NE(testkit::PixelRgb(img, 8 + 15, 8 + 45), 0x0000FFu) << "hidden shape not painted";

    // Writing reproduces the text exactly, so Panel2's derived anchors are not written out.
    EXPECT_EQ(WriteComponentText(&win), kFormDescriptionText);
}
