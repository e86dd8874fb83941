// JPEG pictures through libjpeg: a valid file decodes, a truncated or
// garbage one raises and leaves the picture as it was; pictures chosen by
// extension; the "Data" form.

#include "GdiTestUtil.h"

#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Jpeg.h"
#include "platform/gdi/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

using namespace platform;
using namespace gditest;

namespace {

// A 32 x 16 picture: left half red, right half blue, encoded at test time.
std::vector<std::uint8_t> SampleJpeg()
{
    // The red and blue halves meet at x = 16, and the pixels checked at x = 4 and x = 28 lie well
    // away from that edge.
    TBitmap b;
    MakeWhite(b, 32, 16);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(Rect(0, 0, 16, 16));
    b.Canvas()->Brush()->SetColor(clBlue);
    b.Canvas()->FillRect(Rect(16, 0, 32, 16));
    return EncodeJpeg(b, 95, false);
}

// Each channel must differ by less than 24 because JPEG is lossy: decoded (240, 10, 5) against
// (255, 0, 0) gives 15, 10 and 5, so it counts as near. The bytes are promoted to int before
// subtracting, so std::abs sees negative differences instead of wrapped values.
bool Near(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) < 24 && std::abs(GetGValue(a) - GetGValue(b)) < 24 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 24;
}

void LoadBytes(TGraphic& g, const std::vector<std::uint8_t>& d)
{
    TMemoryStream s;
    // An empty vector writes nothing, so the stream stays empty and the loader meets zero bytes.
    if (!d.empty())
        s.WriteBuffer(d.data(), std::int64_t(d.size()));
    // Rewinds after writing; without it the loader would start at the end of the stream.
    s.SetPosition(0);
    g.LoadFromStream(&s);
}

TEST(Jpeg, ValidFileDecodes)
{
    auto data = SampleJpeg();
    ASSERT_GT(data.size(), 100u);
    TJPEGImage j;
    LoadBytes(j, data);
    EXPECT_EQ(j.Width(), 32);
    EXPECT_EQ(j.Height(), 16);
    EXPECT_TRUE(Near(Px(*j.Bitmap(), 4, 8), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(Px(*j.Bitmap(), 28, 8), RGB(0, 0, 255)));
    // Drawn on a canvas, and copied to a bitmap.
    TBitmap b;
    MakeWhite(b, 40, 20);
    // Drawn at offset (2, 2), so image pixel (4, 8) lands on (6, 10), while (1, 1) lies outside
    // the image and stays white.
    b.Canvas()->Draw(2, 2, &j);
    EXPECT_TRUE(Near(Px(b, 6, 10), RGB(255, 0, 0)));
    EXPECT_EQ(Px(b, 1, 1), 0xFFFFFFu);
    TBitmap c;
    c.Assign(&j);
    EXPECT_EQ(c.Width(), 32);
    // Saved unchanged, the file is written back as it was read.
    TMemoryStream out;
    j.SaveToStream(&out);
    EXPECT_EQ(out.Bytes(), data);
}

TEST(Jpeg, DamagedFilesRaiseAndThePictureStays)
{
    const auto good = SampleJpeg();
    // A fixed seed makes the noise the same on every run.
    std::mt19937 rng(7);
    std::vector<std::uint8_t> garbage(600);
    for (auto& v : garbage)
        v = std::uint8_t(rng());
    garbage[0] = 0xFF;
    garbage[1] = 0xD8; // a JPEG start followed by noise
    auto hugeSize = good;
    // In the frame header, FF C0 is followed by a two-byte length and one precision byte, so bytes
    // i+5..i+6 hold the height and i+7..i+8 the width; all 0xFF claims 65535 x 65535. The bound i
    // + 8 < size keeps every index written inside the data.
    for (size_t i = 0; i + 8 < hugeSize.size(); ++i)
        if (hugeSize[i] == 0xFF && hugeSize[i + 1] == 0xC0) { // frame header: height and width
            hugeSize[i + 5] = hugeSize[i + 6] = hugeSize[i + 7] = hugeSize[i + 8] = 0xFF;
            break;
        }
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a JPEG", {'B', 'M', 0, 0, 0, 0}},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"truncated in the middle", std::vector<std::uint8_t>(good.begin(), good.begin() + long(good.size() / 2))},
        {"last bytes missing", std::vector<std::uint8_t>(good.begin(), good.end() - 10)},
        {"garbage", garbage},
        {"absurd size", hugeSize},
    };
    for (const Case& k : cases) {
        TJPEGImage j;
        // Each case starts from a loaded good picture, so the checks below can show that a failed
        // load kept its 32-pixel width and red left half.
        LoadBytes(j, good);
        EXPECT_THROW(LoadBytes(j, k.Data), EInvalidGraphic) << k.Name;
        EXPECT_EQ(j.Width(), 32) << k.Name;
        EXPECT_TRUE(Near(Px(*j.Bitmap(), 4, 8), RGB(255, 0, 0))) << k.Name;
    }
    // And the next good one still loads.
    TJPEGImage j;
    LoadBytes(j, good);
    EXPECT_EQ(j.Height(), 16);
}

TEST(Jpeg, EncodesABitmapAndItsGreyVersion)
{
    TBitmap b;
    MakeWhite(b, 8, 8);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(Rect(0, 0, 8, 8));
    TJPEGImage j;
    j.Assign(&b);
    // Pure red in grey is about 0.299 x 255 = 76, so the check expects equal channels near 76.
    j.SetGrayscale(true);
    TMemoryStream s;
    j.SaveToStream(&s);
    s.SetPosition(0);
    TJPEGImage k;
    k.LoadFromStream(&s);
    COLORREF p = Px(*k.Bitmap(), 3, 3);
    EXPECT_EQ(GetRValue(p), GetGValue(p));
    EXPECT_TRUE(Near(p, RGB(76, 76, 76)));
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs in parallel processes apart; TearDown removes the whole
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("gdi_picture_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    AnsiString File(const char* name) { return Utf8ToAnsi((dir_ / name).string()); }
    std::filesystem::path dir_;
};

TEST_F(PictureFiles, ChosenByExtension)
{
    TBitmap b;
    MakeWhite(b, 5, 4, pf8bit);
    b.SaveToFile(File("a.bmp"));
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(File("b.JPG"));

    TPicture p;
    int changes = 0;
    p.OnChange = [&](TObject*) { ++changes; };
    p.LoadFromFile(File("a.bmp"));
    EXPECT_EQ(p.Graphic()->ClassName(), "TBitmap");
    EXPECT_EQ(p.Width(), 5);
    // The upper-case extension still picks the JPEG class, as the next check shows.
    p.LoadFromFile(File("b.JPG"));
    EXPECT_EQ(p.Graphic()->ClassName(), "TJPEGImage");
    EXPECT_EQ(p.Height(), 4);
    EXPECT_EQ(changes, 2);

    // c.gif is never created, yet this raises EInvalidGraphic and not EFOpenError, so the
    // extension is refused before any file is opened.
    EXPECT_THROW(p.LoadFromFile(File("c.gif")), EInvalidGraphic);
    // A damaged file keeps the picture as it was.
    {
        // A four-byte file is far too short to hold a picture.
        TFileStream f(File("d.jpg"), fmCreate);
        f.WriteU32(0xE0FFD8FF);
    }
    EXPECT_THROW(p.LoadFromFile(File("d.jpg")), EInvalidGraphic);
    EXPECT_EQ(p.Graphic()->ClassName(), "TJPEGImage");
    EXPECT_THROW(p.LoadFromFile(File("missing.bmp")), EFOpenError);

    // Bitmap access replaces a graphic of another kind.
    TBitmap* bm = p.Bitmap();
    EXPECT_TRUE(bm->Empty());
    EXPECT_EQ(p.Graphic(), bm);
}

TEST(Picture, DataNamesTheGraphicClass)
{
    TPicture p;
    TBitmap b;
    MakeWhite(b, 3, 2);
    p.SetGraphic(&b);
    TMemoryStream s;
    p.WriteData(&s);
    s.SetPosition(0);
    // The data opens with the graphic's class name as a short string, followed by that graphic's
    // own data.
    EXPECT_EQ(s.ReadShortString(), "TBitmap");
    s.SetPosition(0);
    TPicture q;
    q.ReadData(&s);
    EXPECT_EQ(q.Width(), 3);
    // Reading takes the whole stream, so data after a picture starts right where it ends.
    EXPECT_EQ(s.Position(), s.Size());

    TMemoryStream bad;
    bad.WriteShortString("TMetafile");
    bad.SetPosition(0);
    EXPECT_THROW(q.ReadData(&bad), EInvalidGraphic);
    // An unknown class name raises and leaves the picture's earlier graphic.
    EXPECT_EQ(q.Width(), 3);
}

} // namespace
