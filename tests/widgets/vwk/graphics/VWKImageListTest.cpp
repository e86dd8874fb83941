// Image-list items: growth, the stored image stream byte for byte and its
// round trip, refusal of corrupt streams, masks and drawing; bitmap lists.
#include "testkit/TempDir.h"
#include "testkit/gui/Bitmaps.h"

#include "platform/gdi/GraphicsErrors.h"
#include "widgets/vwk/graphics/VWKBitmapList.h"
#include "widgets/vwk/graphics/VWKCont.h"
#include "widgets/vwk/support/VwkstreamutilsBitmap.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// Copies the stream's whole buffer into a string, so byte layouts can be compared exactly and cut
// with substr.
std::string VWKImageListBytes(TMemoryStream& s)
{
    return std::string(s.Bytes().begin(), s.Bytes().end());
}

// Reads the four bytes starting at at as a little-endian unsigned value. The caller must leave
// four bytes after at.
std::uint32_t U32(const std::string& s, std::size_t at)
{
    return std::uint32_t(std::uint8_t(s[at])) | std::uint32_t(std::uint8_t(s[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(s[at + 2])) << 16 | std::uint32_t(std::uint8_t(s[at + 3])) << 24;
}

const TColor kColours[] = {clRed, clLime, clBlue};

} // namespace

// Covers growth of the image strip from the first image up to the largest count the item accepts.
TEST(VWKImageListItem, GrowthByAllocByUpToTheWidestStrip)
{
    TVWKImageListItem item(nullptr);
    auto cell = testkit::SolidBitmap(16, 16, clRed);
    struct Row {
        int Images;
        int StripWidth;
    };
    // Each row gives the image count reached and the strip width expected. The strip grows by four
    // 16-pixel cells at a time: 5 images need 80 pixels and take the strip from 64 to 128, and 9
    // images take it to 192.
    for (Row r : {Row{1, 64}, Row{4, 64}, Row{5, 128}, Row{9, 192}}) {
        while (item.GetCount() < r.Images)
            item.Add(cell.get(), nullptr);
        EXPECT_EQ(item.GetImageBitmap()->Width(), r.StripWidth) << r.Images;
    }
    // Null images still count, so this fills the item to 2048 images without drawing. 2048 x 16 =
    // 32768 is the widest strip.
    while (item.GetCount() < 2048)
        item.Add(nullptr, nullptr);
    EXPECT_EQ(item.GetImageBitmap()->Width(), 32768);
    int changes = 0;
    item.OnChange = [&](TObject*) { ++changes; };
    // One image more must throw with exactly this message and change nothing. The count, the used
    // width and the strip width all stay, and OnChange never fires.
    try {
        item.Add(cell.get(), nullptr);
        FAIL();
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_EQ(e.Message, "Trop d'images");
    }
    EXPECT_EQ(item.GetCount(), 2048);
    EXPECT_EQ(item.UsedWidth(), 32768);
    EXPECT_EQ(item.GetImageBitmap()->Width(), 32768);
    EXPECT_EQ(changes, 0);
}

TEST(VWKImageListItem, SizesAreChecked)
{
    TVWKImageListItem item(nullptr);
    auto wrong = testkit::SolidBitmap(16, 15, clRed);
    auto wide = testkit::SolidBitmap(32, 16, clRed);
    wide->Canvas()->SetPixel(20, 3, clBlue);
    // A bitmap 15 pixels high cannot give a 16 x 16 cell, so the add throws and the item stays
    // empty.
    try {
        item.Add(wrong.get(), nullptr);
        FAIL();
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_EQ(e.Message, "Taille d'image incorrecte");
    }
    EXPECT_EQ(item.GetCount(), 0);
    // A zero width is refused by the constructor as well.
    EXPECT_THROW(TVWKImageListItem(0, 16), EInvalidGraphicOperation);
    // A bitmap of two cells gives its first one.
    item.Add(wide.get(), nullptr);
    // Only the first 16 pixels of the 32-wide bitmap are taken. The blue pixel at x 20 lies in the
    // second cell.
    TBitmap out;
    item.GetBitmap(0, &out);
    EXPECT_EQ(out.Width(), 16);
    EXPECT_EQ(out.Canvas()->Pixel(4, 3), clRed);
    // A mask given without an image adds nothing and returns -1.
    EXPECT_EQ(item.Add(nullptr, wide.get()), -1);
    // The same width keeps the images, another drops them.
    item.SetInteger(0, 16);
    // Setting integer 0 to the current width of 16 keeps the image, while a width of 8 clears the
    // item.
    EXPECT_EQ(item.GetCount(), 1);
    item.SetInteger(0, 8);
    EXPECT_EQ(item.GetCount(), 0);
}

TEST(VWKImageListItem, InsertDeleteAndMoveKeepTheOrder)
{
    TVWKImageListItem item(nullptr);
    for (TColor c : kColours)
        item.Add(testkit::SolidBitmap(16, 16, c).get(), nullptr);
    auto colourOf = [&](int i) { return item.GetColorAtPoint({8, 8}, i); };
    // Inserting at index 1 shifts the later images right, giving red, yellow, lime, blue.
    item.Insert(1, testkit::SolidBitmap(16, 16, clYellow).get(), nullptr);
    EXPECT_EQ((std::vector<TColor>{colourOf(0), colourOf(1), colourOf(2), colourOf(3)}),
              (std::vector<TColor>{clRed, clYellow, clLime, clBlue}));
    // Move(0, 3) takes red out and puts it last: yellow, lime, blue, red. Deleting index 0 then
    // leaves lime, blue, red, and deleting index 9 is ignored.
    item.Move(0, 3);
    EXPECT_EQ(colourOf(3), clRed);
    EXPECT_EQ(colourOf(0), clYellow);
    item.Delete(0);
    item.Delete(9); // beyond the last: nothing
    EXPECT_EQ((std::vector<TColor>{colourOf(0), colourOf(1), colourOf(2)}),
              (std::vector<TColor>{clLime, clBlue, clRed}));
    // Image 2 sits at x 32 in the strip, 16 pixels per cell.
    EXPECT_EQ(item.GetImageRect(2), Rect(32, 0, 48, 16));
}

// The item data of three 16 x 16 images: the item block, the sizes, and
// the strip cut to the 48 pixels in use although it has room for 64.
TEST(VWKImageListItem, ImageStreamByteForByteAndRoundTrip)
{
    TVWKImageListItem item(nullptr);
    item.SetDescription("abc");
    for (TColor c : kColours)
        item.Add(testkit::SolidBitmap(16, 16, c).get(), nullptr);
    // Three images sit in a strip grown to four cells, but the stored strip below is only 48
    // pixels wide.
    ASSERT_EQ(item.GetImageBitmap()->Width(), 64);

    TMemoryStream s;
    item.SaveToStream(&s);
    const std::string bytes = VWKImageListBytes(s);

    // Builds the strip the item should store and writes it with stWriteBitmap, so the expected
    // block comes from the same writer.
    TBitmap strip;
    strip.SetPixelFormat(pf24bit);
    strip.SetSize(48, 16);
    for (int i = 0; i < 3; ++i) {
        strip.Canvas()->Brush()->SetColor(kColours[i]);
        strip.Canvas()->FillRect(Rect(16 * i, 0, 16 * i + 16, 16));
    }
    TMemoryStream block;
    stWriteBitmap(&block, &strip, false, -1);
    // Joins the parts named in the comment above the test, ending with the block written above,
    // and compares the whole stream.
    const std::string expected = std::string("\x02\x03"
                                             "abc",
                                             5) +
                                 std::string("\x10\0\0\0\x10\0\0\0\x04\0\0\0\0", 13) + std::string("\x03\0\0\0", 4) +
                                 VWKImageListBytes(block);
    EXPECT_EQ(bytes, expected);
    // The block holds a bitmap file 48 pixels wide.
    EXPECT_EQ(bytes.substr(26, 2), "BM");
    EXPECT_EQ(U32(bytes, 26 + 18), 48u);

    TVWKImageListItem back(nullptr);
    s.SetPosition(0);
    // Loading restores the description, the count and the pixels. Saving again must reproduce the
    // original bytes exactly.
    back.LoadFromStream(&s);
    EXPECT_EQ(back.Description(), "abc");
    ASSERT_EQ(back.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.GetColorAtPoint({15, 15}, i), kColours[i]);
    TMemoryStream again;
    back.SaveToStream(&again);
    EXPECT_EQ(VWKImageListBytes(again), bytes);

    // A masked item adds its mask strip; both come back.
    TVWKImageListItem masked(nullptr);
    // The masked state is switched on before AddMasked, which builds the mask from the pixels of
    // the given colour.
    masked.SetMaskedState(true);
    auto picture = testkit::SolidBitmap(16, 16, clRed);
    picture->Canvas()->Brush()->SetColor(clOlive);
    picture->Canvas()->FillRect(Rect(0, 8, 16, 16));
    masked.AddMasked(picture.get(), clOlive);
    TMemoryStream ms;
    masked.SaveToStream(&ms);
    ms.SetPosition(0);
    TVWKImageListItem maskedBack(nullptr);
    maskedBack.LoadFromStream(&ms);
    ASSERT_TRUE(maskedBack.Masked());
    TBitmap m;
    maskedBack.GetMaskBitmap(0, &m);
    // Olive filled the lower half, so the mask is white there and black over the red top half.
    EXPECT_EQ(m.Canvas()->Pixel(3, 3), clBlack);
    EXPECT_EQ(m.Canvas()->Pixel(3, 12), clWhite);
}

TEST(VWKImageListItem, CorruptStreamsAreRefusedAndTheItemStays)
{
    TVWKImageListItem good(nullptr);
    good.Add(testkit::SolidBitmap(16, 16, clRed).get(), nullptr);
    TMemoryStream s;
    good.SaveToStream(&s);
    const std::string bytes = VWKImageListBytes(s);
    // Returns a copy of the good stream with a little-endian 32-bit value written at offset at.
    // Each row's name says what that change does to the stream.
    auto patched = [&](std::size_t at, std::uint32_t v) {
        std::string b = bytes;
        for (int i = 0; i < 4; ++i)
            b[at + std::size_t(i)] = char(v >> (8 * i));
        return b;
    };
    struct Row {
        const char* Name;
        std::string Bytes;
    };
    // Each row breaks one rule the loader checks. The cases are a cut strip, a size that is zero,
    // negative or unmatched, an image count beyond the strip or the widest strip, and a block
    // length past the end.
    const Row rows[] = {
        {"cut inside the strip", bytes.substr(0, bytes.size() - 10)},
        {"zero height", patched(1, 0)},
        {"negative width", patched(5, 0xFFFFFFFFu)},
        {"more images than the strip holds", patched(14, 2)},
        {"a count past the widest strip", patched(14, 4000)},
        {"a block longer than the stream", patched(18, 0x7FFFFFFF)},
        {"a height the strip does not have", patched(1, 8)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // The target already holds different content, so a failed load that touched anything would
        // show in the checks below.
        TVWKImageListItem item(nullptr);
        item.SetDescription("kept");
        item.Add(testkit::SolidBitmap(16, 16, clBlue).get(), nullptr);
        TStringStream in(r.Bytes);
        // Any exception type is accepted. What matters is that the description, the size, the
        // count and the blue pixel all survive.
        EXPECT_ANY_THROW(item.LoadFromStream(&in));
        EXPECT_EQ(item.Description(), "kept");
        EXPECT_EQ(item.Height(), 16);
        EXPECT_EQ(item.Width(), 16);
        ASSERT_EQ(item.GetCount(), 1);
        EXPECT_EQ(item.GetColorAtPoint({1, 1}, 0), clBlue);
    }
}

TEST(VWKImageListItem, ItemFileAndContainerFile)
{
    // TempDir supplies a scratch directory for the two files.
    testkit::TempDir dir;
    TVWKImageListItem item(nullptr);
    item.Add(testkit::SolidBitmap(16, 16, clLime).get(), nullptr);
    const std::string one = dir.File("one.iml");
    item.SaveToFile(one.c_str());
    TMemoryStream f;
    f.LoadFromFile(one.c_str());
    const std::string bytes = VWKImageListBytes(f);
    // A single-item file begins with a fixed 17-byte header before the item data, compared here in
    // full.
    EXPECT_EQ(bytes.substr(0, 17), std::string("\x08VWKIML30\x01\0\0\0\x11\0\0\0", 17));
    TVWKImageListItem back(nullptr);
    back.LoadFromFile(one.c_str());
    EXPECT_EQ(back.GetColorAtPoint({0, 0}, 0), clLime);
    TVWKImageListItem viaList(nullptr);
    // VWKIMLGetItem reads item 0 of the file into the given item and reports success.
    EXPECT_TRUE(VWKIMLGetItem(one.c_str(), 0, &viaList));
    EXPECT_EQ(viaList.GetCount(), 1);

    // A list of two items, the second left empty, shows that an empty item survives a save and a
    // load.
    TVWKImageList list(nullptr);
    list.GetArrayItem(list.Add())->Add(testkit::SolidBitmap(16, 16, clRed).get(), nullptr);
    list.Add();
    const std::string many = dir.File("many.iml");
    list.SaveToFile(many.c_str());
    TVWKImageList listBack(nullptr);
    listBack.LoadFromFile(many.c_str());
    EXPECT_EQ(listBack.ItemCount(0), 1);
    EXPECT_EQ(listBack.ItemCount(1), 0);
    // Queries past the last item or image return fallbacks instead of failing: a count of -1, not
    // valid, clWhite as the transparent colour, and a dimension of 0.
    EXPECT_EQ(listBack.ItemCount(2), -1);
    EXPECT_TRUE(listBack.IsValidItem(0, 0));
    EXPECT_FALSE(listBack.IsValidItem(0, -1));
    EXPECT_EQ(listBack.TransparentColor(5, 0), clWhite);
    EXPECT_EQ(listBack.Dimensions(0, 1), 16);
    EXPECT_EQ(listBack.Dimensions(7, 0), 0);
}

TEST(VWKImageListItem, SelectedMaskedImageIsACheckerboard)
{
    // A 4 x 4 item in which olive marks two pixels as transparent in the mask.
    TVWKImageListItem item(4, 4);
    item.SetMaskedState(true);
    auto picture = testkit::SolidBitmap(4, 4, clLime);
    picture->Canvas()->SetPixel(0, 3, clOlive); // the transparent colour
    picture->Canvas()->SetPixel(1, 1, clOlive);
    item.AddMasked(picture.get(), clOlive);
    // dsSelected draws a checkerboard. Pixels where x xor y is odd take BlendColor; the rest show
    // the image, with BkColor where the mask is transparent. At (0,3) the odd parity wins, so that
    // transparent pixel shows red, while (1,1) is even and shows blue.
    item.DrawingStyle = dsSelected;
    item.BlendColor = clRed;
    item.BkColor = clBlue;
    auto target = testkit::SolidBitmap(4, 4, clWhite);
    item.Draw(target->Canvas(), 0, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool clear = (x == 0 && y == 3) || (x == 1 && y == 1);
            const TColor under = clear ? clBlue : clLime;
            EXPECT_EQ(target->Canvas()->Pixel(x, y), ((x ^ y) & 1) ? clRed : under) << x << "," << y;
        }
    // Transparent drawing leaves the destination where the mask is white.
    item.DrawingStyle = dsTransparent;
    // With dsTransparent, the transparent pixel at (1,1) keeps the yellow destination, while (2,2)
    // shows lime.
    auto second = testkit::SolidBitmap(4, 4, clYellow);
    item.Draw(second->Canvas(), 0, 0, 0);
    EXPECT_EQ(second->Canvas()->Pixel(1, 1), clYellow);
    EXPECT_EQ(second->Canvas()->Pixel(2, 2), clLime);
}

TEST(VWKBitmapList, ItemsStreamAndLoadNothingFromLibraries)
{
    TVWKBitmapList list(nullptr);
    // One item holds a 5 x 3 red bitmap and a second item is left empty.
    auto* item = list.GetArrayItem(list.Add());
    item->SetBitmap(testkit::SolidBitmap(5, 3, clRed).get());
    list.Add();
    TMemoryStream s;
    list.SaveToStream(&s);
    s.SetPosition(0);
    TVWKBitmapList back(nullptr);
    back.LoadFromStream(&s);
    // On the loaded list, index 7 of the first item counts as valid, while the empty second item
    // does not.
    EXPECT_TRUE(back.IsValidItem(0, 7));
    EXPECT_FALSE(back.IsValidItem(1, 0));
    EXPECT_EQ(back.ItemCount(0), 1);
    EXPECT_EQ(back.ItemRect(0, 0), Rect(0, 0, 5, 3));
    EXPECT_EQ(back.GetColorAtPoint({4, 2}, 0, 0), clRed);

    // A library named by stream data is never loaded.
    TBitmap b;
    // Loading from a library file fails. Switching the source to library resources leaves the
    // item's bitmap empty rather than reading one.
    EXPECT_FALSE(VWKBmpLoadFromFile("libsomething.so", 3, &b));
    back.SetSource(sdLibResource);
    EXPECT_TRUE(back.GetArrayItem(0)->GetBitmap()->Empty());

    // Image and bitmap lists do not copy into each other.
    TVWKImageList images(nullptr);
    // Copying a bitmap list into an image list throws EConvertError.
    EXPECT_THROW(images.Assign(&back), EConvertError);
}

TEST(VWKCont, GlobalListIdentifiers)
{
    ASSERT_NE(VWKContainer, nullptr);
    // Only the container's own lists count as global; a new list or null does not.
    EXPECT_TRUE(VWKIsGlobalIdent(VWKContainer->ImageList()));
    TVWKImageList other(nullptr);
    EXPECT_FALSE(VWKIsGlobalIdent(&other));
    EXPECT_FALSE(VWKIsGlobalIdent(nullptr));
    EXPECT_TRUE(VWKIsSingleItemImageList(VWKContainer->BitmapList()));
    EXPECT_FALSE(VWKIsSingleItemImageList(&other));

    // Writes an identifier string, rewinds, and reads it back through VWKReadGlobalIdent, which
    // maps it to one of the container's lists.
    auto read = [](const AnsiString& ident) {
        TMemoryStream s;
        TWriter w(&s);
        w.WriteString(ident);
        s.SetPosition(0);
        TReader r(&s);
        return VWKReadGlobalIdent(&r);
    };
    EXPECT_EQ(read("VWKIML30"), VWKContainer->ImageList());
    EXPECT_EQ(read("VWKBML30"), VWKContainer->BitmapList());
    // An identifier with no matching list gives null.
    EXPECT_EQ(read("VWKSLL30"), nullptr);
}

TEST(VWKCont, ContainerControlStoresTheGlobalListsThatHoldSomething)
{
    RegisterClass<TVWKContainerCtrl>();
    // The container is global and shared between tests, so all four lists are emptied first, and
    // the image list again at the end.
    VWKContainer->ImageList()->Clear();
    VWKContainer->WaveList()->Clear();
    VWKContainer->BitmapList()->Clear();
    VWKContainer->StringList()->Clear();
    VWKContainer->ImageList()->GetArrayItem(VWKContainer->ImageList()->Add())->SetDescription("glyphs");
    TVWKContainerCtrl ctrl(nullptr);
    ctrl.SetName("Store");
    TMemoryStream s;
    {
        TWriter w(&s);
        w.WriteRootComponent(&ctrl);
    }
    // Only the image list holds something, so only it is written; the empty wave and bitmap lists
    // leave no trace.
    const AnsiString bytes = s.DataString();
    EXPECT_NE(bytes.find("ImageList"), AnsiString::npos);
    EXPECT_EQ(bytes.find("WaveList"), AnsiString::npos);
    EXPECT_EQ(bytes.find("BitmapList"), AnsiString::npos);

    // Reading puts the list back into the global container.
    VWKContainer->ImageList()->Clear();
    s.SetPosition(0);
    TVWKContainerCtrl back(nullptr);
    TReader r(&s);
    // Reading the control refills the global image list, which was cleared just before.
    r.ReadRootComponent(&back);
    ASSERT_EQ(VWKContainer->ImageList()->GetCount(), 1);
    EXPECT_EQ(VWKContainer->ImageList()->GetItem(0)->Description(), "glyphs");
    VWKContainer->ImageList()->Clear();
}
