// Bitmap effects: when they are on, their summary, the order and the
// buffer; the alpha blend's strength, its stored rule and its image list.
#include "testkit/gui/Bitmaps.h"
#include "widgets/vwk/graphics/VWKBitmapEffectObject.h"

#include "widgets/vwk/graphics/VWKImageList.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace widgets;

TEST(VWKBitmapEffect, EnabledAndSummary)
{
    TVWKBitmapEffectObject fx;
    EXPECT_FALSE(fx.Enabled());
    EXPECT_EQ(fx.GetSetStr(), "{Disabled}");
    fx.SetBrightness(-40);
    EXPECT_TRUE(fx.Enabled());
    EXPECT_EQ(fx.GetSetStr(), "{B}");
    fx.SetBoolean(0, true);
    fx.SetBoolean(3, true);
    fx.AlphaBlend()->FillObject()->SetFillStyle(sfBrush);
    EXPECT_EQ(fx.GetSetStr(), "{alpha,FV,INV,B}");

    TVWKAlphaObject& a = *fx.AlphaBlend();
    EXPECT_TRUE(a.Enabled());
    a.SetSingle(1.0f);
    EXPECT_FALSE(a.Enabled());
    a.SetSingle(0.6f);
    // The program's French settings write a decimal comma.
    EXPECT_EQ(a.GetSetStr(), "{Enabled (brush), strength: 0,600}");
    a.FillObject()->SetFillStyle(sfNone);
    EXPECT_EQ(a.GetSetStr(), "{Disabled}");
}

TEST(VWKBitmapEffect, OrderAndBuffer)
{
    TVWKBitmapEffectObject fx;
    int changes = 0;
    fx.OnChange = [&](TObject*) { ++changes; };
    fx.SetBoolean(2, true); // grey
    fx.SetBoolean(3, true); // then inverted
    auto b = testkit::SolidBitmap(4, 4, clRed);
    b->Canvas()->SetPixel(0, 0, clWhite);
    fx.Draw(b.get());
    const COLORREF px = COLORREF(b->Canvas()->Pixel(2, 2));
    EXPECT_EQ(GetRValue(px), GetGValue(px));
    EXPECT_GT(GetRValue(px), 128);                               // a dark grey inverted
    EXPECT_LE(GetRValue(COLORREF(b->Canvas()->Pixel(0, 0))), 2); // white, greyed, inverted

    // Buffered: the second draw replays the first result.
    fx.SetBoolean(4, true);
    auto first = testkit::SolidBitmap(4, 4, clRed);
    fx.Draw(first.get());
    EXPECT_TRUE(fx.BufferValid());
    auto second = testkit::SolidBitmap(4, 4, clBlue);
    fx.Draw(second.get());
    EXPECT_EQ(second->Canvas()->Pixel(1, 1), first->Canvas()->Pixel(1, 1));
    // Any change, also of the alpha object, drops the buffer.
    changes = 0;
    fx.AlphaBlend()->SetSingle(0.3f);
    EXPECT_FALSE(fx.BufferValid());
    EXPECT_EQ(changes, 1);
}

TEST(VWKBitmapEffect, AlphaBlendMixesTheWholePicture)
{
    TVWKAlphaObject a;
    a.FillObject()->SetFillStyle(sfBrush);
    a.FillObject()->Brush()->SetColor(clWhite);
    a.SetSingle(0.5f);
    auto b = testkit::SolidBitmap(5, 3, clBlack);
    a.AlphaBlend(b.get());
    for (TPoint p : {TPoint{0, 0}, TPoint{4, 2}}) {
        const COLORREF c = COLORREF(b->Canvas()->Pixel(p.X, p.Y));
        EXPECT_NEAR(GetRValue(c), 128, 1);
        EXPECT_EQ(GetRValue(c), GetBValue(c));
    }
}

TEST(VWKBitmapEffect, AlphaImageListReferenceAndStoredStrength)
{
    EnsurePublished<TVWKAlphaObject>();
    TVWKAlphaObject a;
    const TPropInfo* strength = GetPropInfo(TVWKAlphaObject::StaticClass(), "Strength");
    ASSERT_NE(strength, nullptr);
    EXPECT_FALSE(strength->IsStored(&a));
    a.SetSingle(0.601f);
    EXPECT_TRUE(strength->IsStored(&a));

    auto list = std::make_unique<TVWKImageList>(nullptr);
    auto* item = list->GetArrayItem(list->Add());
    item->Add(testkit::SolidBitmap(16, 16, clLime).get(), nullptr);
    int changes = 0;
    a.OnChange = [&](TObject*) { ++changes; };
    a.SetImageList(list.get());
    EXPECT_FALSE(a.IMLEmpty());
    EXPECT_EQ(a.FillObject()->ListBitmap()->Canvas()->Pixel(3, 3), clLime);
    // The list's changes reach the alpha object through its change link.
    changes = 0;
    item->Replace(0, testkit::SolidBitmap(16, 16, clRed).get(), nullptr);
    list->Change();
    EXPECT_GE(changes, 1);
    EXPECT_EQ(a.FillObject()->ListBitmap()->Canvas()->Pixel(3, 3), clRed);
    // An index without an image empties the fill's picture.
    a.SetInteger(0, 5);
    EXPECT_TRUE(a.IMLEmpty());
    EXPECT_TRUE(a.FillObject()->ListBitmap()->Empty());
    // A freed list is forgotten.
    TVWKAlphaObject copy;
    copy.Assign(&a);
    EXPECT_EQ(copy.ImageList(), list.get());
    list.reset();
    EXPECT_EQ(a.ImageList(), nullptr);
    EXPECT_EQ(copy.ImageList(), nullptr);
    EXPECT_TRUE(a.IMLEmpty());
}
