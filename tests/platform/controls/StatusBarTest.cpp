// The status bar and the list and progress bars in a form description:
// panels and items read, rendered to a PNG, written back unchanged.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/StdControls.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Minimal form for the test; DefinePublished streams only the five inherited properties it names,
// which are the form's own lines in kBars.
class TBarsForm : public TWinControl {
    V_CLASS(TBarsForm, TWinControl)
public:
    explicit TBarsForm(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }
    ~TBarsForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TBarsForm>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Caption"});
    }
};

// The test ends by comparing the written text with this one, so the properties, their order and
// their indentation are exactly what the writer emits; the third panel has no Text line.
const char* kBars = R"(object Bars: TBarsForm
  Left = 0
  Top = 0
  Width = 300
  Height = 160
  Caption = 'Barres'
  object Liste: TListBox
    Left = 8
    Top = 8
    Width = 120
    Height = 95
    Items.Strings = (
      'Zone 1'
      'Zone 2'
      'Zone 3')
    TabOrder = 0
  end
  object Avance: TProgressBar
    Left = 140
    Top = 8
    Width = 150
    Height = 16
    Position = 60
    Smooth = True
    TabOrder = 1
  end
  object Etat: TStatusBar
    Left = 0
    Top = 141
    Width = 300
    Height = 19
    Panels = <
      item
        Text = 'Connect'#233
        Width = 80
      end
      item
        Alignment = taCenter
        Text = 'COM1'
        Width = 60
      end
      item
        Bevel = pbNone
        Width = 50
      end>
  end
end
)";

} // namespace

TEST(StdControls, BarsReadRenderedAndWrittenBack)
{
    // Registers the classes named in the text so ReadComponentText can create Liste, Avance and
    // Etat inside the form.
    RegisterStdControlClasses();
    RegisterClasses<TBarsForm>();
    TBarsForm form(nullptr);
    ReadComponentText(kBars, &form);
    auto* etat = dynamic_cast<TStatusBar*>(form.FindComponent("Etat"));
    auto* liste = dynamic_cast<TListBox*>(form.FindComponent("Liste"));
    // dynamic_cast gives null for a missing or wrongly typed component, so the test stops here
    // instead of dereferencing it.
    ASSERT_TRUE(etat && liste);
    ASSERT_EQ(etat->Panels()->Count(), 3);
    EXPECT_EQ(etat->Panels()->Items(0)->Text(), "Connect\xE9");
    // Left 82 is the first panel's width 80 plus 2, and right 142 is 82 plus the second panel's
    // width 60; the bottom 19 is the bar's height.
    EXPECT_EQ(etat->PanelRect(1), Rect(82, 2, 142, 19));
    // The third panel is only 50 wide in the text, but its rectangle is stretched to the bar's
    // full width of 300.
    EXPECT_EQ(etat->PanelRect(2).Right, 300) << "the last panel reaches the end of the bar";
    EXPECT_EQ(liste->Items()->Count(), 3);

    testkit::OffscreenWindow win(&form);
    // Gives the empty third panel some text for the rendering only; the text is cleared again
    // before the write-back.
    etat->Panels()->Items(2)->SetText("Lecture");
    // The write-back below still expects no ItemIndex line, so this selection does not change the
    // streamed text.
    liste->SetItemIndex(1);
    QImage img = win.Render();
    testkit::SavePng(img, "bars.png");
    // Point (1, 143) is two pixels below the bar's top at 141, at its left end.
    EXPECT_EQ(testkit::PixelRgb(img, 1, 143), 0x808080u) << "a lowered panel's dark edge";

    // Restores the empty text read from kBars; with "Lecture" left in place the written text would
    // differ.
    etat->Panels()->Items(2)->SetText("");
    EXPECT_EQ(WriteComponentText(&form), kBars);
}
