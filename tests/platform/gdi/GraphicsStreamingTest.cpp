// Fonts, pens, brushes and pictures in form descriptions: the names of
// colours and styles, what is written and what is left to its default,
// and pictures as binary "Data" that reads back byte for byte.

#include "GdiTestUtil.h"

#include "platform/gdi/Picture.h"
#include "platform/rtti/Published.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

class TPaintSample : public TComponent {
    V_CLASS(TPaintSample, TComponent)
public:
    explicit TPaintSample(TComponent* owner) : TComponent(owner) {}
    TFont* Font() { return &font_; }
    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    TPicture* Picture() { return &picture_; }
    void SetFont(TFont* f) { font_.Assign(f); }
    static void DefinePublished(TPublisher<TPaintSample>& p)
    {
        p.Object("Brush", &TPaintSample::Brush)
            .Object("Font", &TPaintSample::Font, &TPaintSample::SetFont)
            .Object("Pen", &TPaintSample::Pen)
            .Object("Picture", &TPaintSample::Picture);
    }

private:
    TFont font_;
    TPen pen_;
    TBrush brush_;
    TPicture picture_;
};

TEST(GraphicsStreaming, WrittenWithNamesAndReadBack)
{
    RegisterClass<TPaintSample>();
    TPaintSample s(nullptr);
    s.SetName("Sample");
    s.Font()->SetStyle({fsBold, fsUnderline});
    s.Font()->SetName("Arial");
    s.Brush()->SetColor(clBtnFace);
    s.Pen()->SetMode(pmXor);
    TBitmap b;
    MakeWhite(b, 2, 2, pf8bit);
    s.Picture()->SetGraphic(&b);

    const AnsiString text = WriteComponentText(&s);
    EXPECT_NE(text.find("Brush.Color = clBtnFace"), AnsiString::npos) << text;
    EXPECT_NE(text.find("Font.Charset = DEFAULT_CHARSET"), AnsiString::npos);
    EXPECT_NE(text.find("Font.Color = clWindowText"), AnsiString::npos);
    EXPECT_NE(text.find("Font.Height = -11"), AnsiString::npos);
    EXPECT_NE(text.find("Font.Name = 'Arial'"), AnsiString::npos);
    EXPECT_NE(text.find("Font.Style = [fsBold, fsUnderline]"), AnsiString::npos);
    EXPECT_NE(text.find("Pen.Mode = pmXor"), AnsiString::npos);
    EXPECT_NE(text.find("Picture.Data = {"), AnsiString::npos);
    // Defaults and the size (the height says it) are not written.
    EXPECT_EQ(text.find("Font.Size"), AnsiString::npos);
    EXPECT_EQ(text.find("Font.Pitch"), AnsiString::npos);
    EXPECT_EQ(text.find("Pen.Color"), AnsiString::npos);
    EXPECT_EQ(text.find("Brush.Style"), AnsiString::npos);

    TPaintSample t(nullptr);
    ReadComponentText(text, &t);
    EXPECT_EQ(t.Font()->Name(), "Arial");
    EXPECT_EQ(t.Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(t.Brush()->Color(), clBtnFace);
    EXPECT_EQ(t.Pen()->Mode(), pmXor);
    ASSERT_NE(t.Picture()->Graphic(), nullptr);
    EXPECT_EQ(t.Picture()->Graphic()->ClassName(), "TBitmap");
    EXPECT_EQ(WriteComponentText(&t), text);

    // A description in the Windows style: font size in points, colour as
    // a number.
    ReadComponentText("object Sample: TPaintSample\n"
                      "  Font.Size = 10\n"
                      "  Brush.Color = $00FF8000\n"
                      "end\n",
                      &t);
    EXPECT_EQ(t.Font()->Height(), -13);
    EXPECT_EQ(t.Brush()->Color(), 0xFF8000);
}

} // namespace
