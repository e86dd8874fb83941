// Time pickers in hours and minutes, a long date held between two dates,
// and progress bars in their own colours, read from a form description,
// rendered to a PNG for a person to look at and written back unchanged.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/DateTimePicker.h"
#include "platform/controls/Label.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/StdControls.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A plain root class that the form text can name as its top object; it publishes just the five
// properties the top object of kGallery sets.
class TPickerGallery : public TWinControl {
    V_CLASS(TPickerGallery, TWinControl)
public:
    explicit TPickerGallery(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }
    ~TPickerGallery() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TPickerGallery>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Caption"});
    }
};

// Written back at the end and compared as a whole string, so its property order, indentation and
// final newline must match what the writer produces. Time 0.25 is a quarter of a day, read back as
// 06:00. The bars fill 516, 1032, 1376 and 1634 of 1720, that is 30, 60, 80 and 95 %; Ordinaire
// keeps its default Max and colour.
const char* kGallery = R"(object Gallery: TPickerGallery
  Left = 0
  Top = 0
  Width = 336
  Height = 176
  Caption = 'Heures, dates et jauges'
  object LabelFin: TLabel
    Left = 8
    Top = 12
    Width = 75
    Height = 13
    Caption = 'Fin de tranche :'
  end
  object LabelDate: TLabel
    Left = 8
    Top = 44
    Width = 28
    Height = 13
    Caption = 'Date :'
  end
  object T1_fin: TDateTimePicker
    Left = 104
    Top = 8
    Width = 64
    Height = 21
    ParentColor = False
    TabOrder = 0
    TabStop = True
    Kind = dtkTime
    Format = 'HH:mm'
    Time = 0.25
  end
  object Date_commande: TDateTimePicker
    Left = 104
    Top = 40
    Width = 224
    Height = 21
    ParentColor = False
    TabOrder = 1
    TabStop = True
    DateFormat = dfLong
    MinDate = 36526.0
    MaxDate = 130027.0
    Date = 46370.0
  end
  object Vert: TProgressBar
    Left = 8
    Top = 80
    Width = 200
    Height = 16
    BarColor = clGreen
    Max = 1720
    Position = 516
    TabOrder = 2
  end
  object Olive: TProgressBar
    Left = 8
    Top = 104
    Width = 200
    Height = 16
    BarColor = clOlive
    Max = 1720
    Position = 1032
    TabOrder = 3
  end
  object Marron: TProgressBar
    Left = 8
    Top = 128
    Width = 200
    Height = 16
    BarColor = clMaroon
    Max = 1720
    Position = 1376
    TabOrder = 4
  end
  object Rouge: TProgressBar
    Left = 8
    Top = 152
    Width = 200
    Height = 16
    BarColor = clRed
    Max = 1720
    Position = 1634
    Smooth = True
    TabOrder = 5
  end
  object Ordinaire: TProgressBar
    Left = 224
    Top = 80
    Width = 104
    Height = 16
    Position = 50
    TabOrder = 6
  end
end
)";

} // namespace

TEST(PickerAndBar, GalleryReadRenderedAndWrittenBack)
{
    // Both registrations come before reading, so the class names in the text resolve.
    RegisterStdControlClasses();
    RegisterClasses<TPickerGallery>();
    TPickerGallery form(nullptr);
    ReadComponentText(kGallery, &form);
    // dynamic_cast yields null for a missing name or another type, and the ASSERT then stops the
    // test before any use.
    auto* fin = dynamic_cast<TDateTimePicker*>(form.FindComponent("T1_fin"));
    auto* date = dynamic_cast<TDateTimePicker*>(form.FindComponent("Date_commande"));
    ASSERT_TRUE(fin && date);
    EXPECT_EQ(fin->Text(), "06:00");
    // The text is split into two literals because a hex escape keeps reading hex digits, and the
    // next letter would otherwise join the escape.
    EXPECT_EQ(date->Text(), "lundi 14 d\xE9"
                            "cembre 2026");
    EXPECT_EQ(date->MinDate(), EncodeDate(2000, 1, 1));
    EXPECT_EQ(date->MaxDate(), EncodeDate(2255, 12, 31));

    testkit::OffscreenWindow win(&form);
    fin->SetFocus();
    QImage img = win.Render();
    testkit::SavePng(img, "picker-bar-gallery.png");
    // Each bar's first block in its colour, the plain one in the highlight.
    const struct {
        int y;
        unsigned rgb;
    } bars[] = {{80, 0x008000u}, {104, 0x808000u}, {128, 0x800000u}, {152, 0xFF0000u}};
    for (const auto& b : bars) {
        EXPECT_EQ(testkit::PixelRgb(img, 8 + 4, b.y + 8), b.rgb) << b.y;
        EXPECT_NE(testkit::PixelRgb(img, 8 + 196, b.y + 8), b.rgb) << "no bar is full";
    }
    // The plain bar at x 224 has no BarColor, so its first block is compared with a fixed colour
    // instead of a colour from the text.
    EXPECT_EQ(testkit::PixelRgb(img, 224 + 4, 80 + 8), 0x0A246Au);
    // x 168 is 160 pixels into the 200-pixel bar, 80 % of its width, which the smooth fill at 95 %
    // covers.
    EXPECT_EQ(testkit::PixelRgb(img, 8 + 160, 152 + 8), 0xFF0000u) << "95 %: the smooth bar reaches past 160";
    // An exact match shows that reading and writing lose and add nothing.
    EXPECT_EQ(WriteComponentText(&form), kGallery);
}
