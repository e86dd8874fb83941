// The 3-D button's strip (cells, masks, hit test, its streamed cells and
// the checks of cells the strip does not hold) and the multimedia button
// (face fallbacks, automatic size, transparent pixels, its face table byte
// for byte, and binary properties of the wrong size refused).
#include "testkit/VirtualClock.h"
#include "testkit/gui/Bitmaps.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWK3DButton.h"
#include "widgets/vwk/controls/VWKMMButton.h"
#include "widgets/vwk/graphics/VWKImageList.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Lifts VerifyTransparency out of TVWKCustom3DButton into public view, so the tests can ask the
// strip's hit test directly. The inherited constructors keep construction the same as the effect
// button's.
class TProbe3D : public TVWK3DEffectButton {
    V_CLASS(TProbe3D, TVWK3DEffectButton)
public:
    using TVWK3DEffectButton::TVWK3DEffectButton;
    using TVWKCustom3DButton::VerifyTransparency;
};

// Does the same for the multimedia button: VerifyTransparency from TVWKCustomMMButton becomes
// callable, and construction is unchanged.
class TProbeMM : public TVWKMMButton {
    V_CLASS(TProbeMM, TVWKMMButton)
public:
    using TVWKCustomMMButton::VerifyTransparency;
    using TVWKMMButton::TVWKMMButton;
};

// Copies cell n into a fresh bitmap and reads pixel (2, 2). A cell the strip does not hold copies
// as an empty bitmap and gives clNone, so "no cell" differs from every colour. The test pictures
// are solid, so one pixel stands for the whole cell.
TColor CellColour(TVWKClip* clip, int n)
{
    TBitmap b;
    clip->CopyCell(n, &b);
    return b.Empty() ? clNone : b.Canvas()->Pixel(2, 2);
}

// A 20 x 20 mask: black (the button) left of x = 10, white right of it.
std::unique_ptr<TBitmap> HalfMask()
{
    // FillRect's right edge is exclusive, so columns 0 to 9 turn black and columns 10 to 19 stay
    // white.
    auto m = testkit::SolidBitmap(20, 20, clWhite);
    m->Canvas()->Brush()->SetColor(clBlack);
    m->Canvas()->FillRect(Rect(0, 0, 10, 20));
    return m;
}

// The hex digits of a binary property in a form text.
std::string HexOf(const AnsiString& text, const std::string& name)
{
    // A missing property gives an empty string. Otherwise every non-space character between the
    // braces is kept, so a value the writer spread over several lines comes back as one hex
    // string.
    const auto at = text.find(name + " = {");
    if (at == AnsiString::npos)
        return {};
    std::string hex;
    // The scan starts one past the opening brace. The unsigned char cast keeps isspace defined for
    // bytes above 127.
    for (auto i = text.find('{', at) + 1; text[i] != '}'; ++i)
        if (!isspace(static_cast<unsigned char>(text[i])))
            hex += text[i];
    return hex;
}

} // namespace

TEST(VWK3DButton, CellsFromSixPicturesAndTheMaskHitTest)
{
    TProbe3D b(nullptr);
    // The default width of a new effect button is 50.
    EXPECT_EQ(b.Width(), 50);
    EXPECT_FALSE(b.QuickDraw()) << "the effect button draws with its palette";
    // With no strip loaded, the hit test accepts a point such as (30, 30).
    EXPECT_TRUE(b.VerifyTransparency(30, 30)) << "without a strip every point is inside";
    // Six distinct colours let each cell's colour show which picture it came from.
    const TColor colours[] = {clRed, clLime, clBlue, clYellow, clAqua, clFuchsia};
    std::vector<std::unique_ptr<TBitmap>> pics;
    for (TColor c : colours)
        pics.push_back(testkit::SolidBitmap(20, 20, c));
    pics[4] = HalfMask(); // the fifth picture goes to cell 3, the up mask
    b.Set3DPics(pics[0].get(), pics[1].get(), pics[2].get(), pics[3].get(), pics[4].get(), pics[5].get());
    EXPECT_EQ(b.Clip()->CellCount(), 6);
    EXPECT_EQ(b.Clip()->CellWidth(), 20);
    // Maps picture to cell: pictures 0, 1, 2, 3 and 5 land in cells 0, 1, 5, 4 and 2. Picture 4,
    // the mask, goes to cell 3 and is checked through the hit test instead.
    const std::pair<int, TColor> cells[] = {{0, clRed}, {1, clLime}, {5, clBlue}, {4, clYellow}, {2, clFuchsia}};
    for (auto [cell, colour] : cells)
        EXPECT_EQ(CellColour(b.Clip(), cell), colour) << cell;
    // (5, 5) lies in the mask's black half, so the point belongs to the button. (15, 5) lies in
    // the white half, so it does not.
    EXPECT_TRUE(b.VerifyTransparency(5, 5));
    EXPECT_FALSE(b.VerifyTransparency(15, 5));
    // Index 6 is past the six cells, so CellColour takes its empty branch.
    EXPECT_EQ(CellColour(b.Clip(), 6), clNone) << "no seventh cell";

    TBitmap none;
    b.Set3DPics(&none, pics[1].get(), pics[2].get(), pics[3].get(), pics[4].get(), pics[5].get());
    // Only the count is checked. The strip from the first call must still be there after a call
    // whose first picture is empty.
    EXPECT_EQ(b.Clip()->CellCount(), 6) << "an empty first picture changes nothing";
}

TEST(VWK3DButton, StripStreamedWithItsCellsAndCheckedWhenRead)
{
    // Registration lets ReadComponentText create both classes from their names in the text.
    RegisterClasses<TButtonWindow, TVWK3DEffectButton>();
    TButtonWindow win(nullptr);
    auto* b = new TVWK3DEffectButton(&win);
    b->SetName("Face");
    b->SetParent(&win);
    std::vector<std::unique_ptr<TBitmap>> pics;
    // The pictures are 12 x 10, so width and height can be told apart after the round trip:
    // CellWidth 12 is written and CellHeight 10 is read back.
    for (TColor c : {clRed, clLime, clBlack, clBlack, clBlack, clGray})
        pics.push_back(testkit::SolidBitmap(12, 10, c));
    b->Set3DPics(pics[0].get(), pics[1].get(), pics[2].get(), pics[3].get(), pics[4].get(), pics[5].get());
    const AnsiString text = WriteComponentText(&win);
    EXPECT_NE(text.find("CellCount = 6"), AnsiString::npos);
    EXPECT_NE(text.find("CellWidth = 12"), AnsiString::npos);
    EXPECT_EQ(HexOf(text, "CellBitmap").substr(0, 2), "00") << "the compression flag first";

    TButtonWindow back(nullptr);
    ReadComponentText(text, &back);
    auto* again = dynamic_cast<TVWK3DEffectButton*>(back.FindComponent("Face"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Clip()->CellHeight(), 10);
    EXPECT_EQ(CellColour(again->Clip(), 1), clLime);
    // Writing the read window must give the same text byte for byte, so no strip property is lost
    // or reordered.
    EXPECT_EQ(WriteComponentText(&back), text);

    // A cell width the strip cannot hold: no cell is copied, painting and
    // hit tests go on.
    AnsiString wide = text;
    // Fourteen is the length of "CellWidth = 12", so the whole line is replaced. 9000 is far wider
    // than the 72-pixel strip.
    wide.replace(wide.find("CellWidth = 12"), 14, "CellWidth = 9000");
    TButtonWindow odd(nullptr);
    ReadComponentText(wide, &odd);
    auto* plain = dynamic_cast<TVWK3DEffectButton*>(odd.FindComponent("Face"));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->Clip()->HasCell(0));
    EXPECT_EQ(CellColour(plain->Clip(), 0), clNone);
    // There are no assertions here: rendering and clicking a button with no cells must simply run
    // through.
    testkit::OffscreenWindow shown(&odd);
    shown.Render();
    shown.Click(plain, 5, 5);
}

namespace {

// A window with a multimedia button over a face list of one entry: image 0
// a red disc on white, image 1 a blue disc on white (16 x 16).
struct MMRig {
    MMRig()
    {
        // The up face is red and the down face is blue. The corners of each face stay white
        // because the disc spans 2 to 14 in a 16-pixel square.
        win.SetColor(clBtnFace);
        list = new TVWKImageList(&win);
        // Add returns the new entry's index, so this is entry 0 of the list, and it gets two
        // images.
        item = list->GetArrayItem(list->Add());
        for (TColor c : {clRed, clBlue}) {
            auto face = testkit::SolidBitmap(16, 16, clWhite);
            face->Canvas()->Brush()->SetColor(c);
            face->Canvas()->Pen()->SetColor(c);
            face->Canvas()->Ellipse(2, 2, 14, 14);
            item->Add(face.get(), nullptr);
        }
        b = new TProbeMM(&win);
        b->SetParent(&win);
        // The button is the faces' size, placed at (10, 10). Pixel adds those 10 to turn button
        // coordinates into window coordinates.
        b->SetBounds(10, 10, 16, 16);
        b->SetButtonFaceImageList(list);
        // bsDown shows list 0, image 1 (the blue disc).
        b->SetButtonFaceIndex(bsDown, 0, 1);
        b->SetAllowMouseOver(true);
        b->OnClick = [this](TObject*) { ++clicks; };
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
    }
    // Each call renders afresh, so the pixel reflects the current state.
    unsigned Pixel(int x, int y) { return testkit::PixelRgb(shown->Render(), 10 + x, 10 + y); }
    // Members are built in declaration order: the clock before the window, and the offscreen view
    // after the button. Destruction runs the other way, so the view goes before the window it
    // shows.
    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    TVWKImageList* list;
    TVWKImageListItem* item;
    TProbeMM* b;
    int clicks = 0;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKMMButton, FacesFallBackToTheUpAndDownFaces)
{
    MMRig r;
    // The entry holds only images 0 and 1, so image 7 does not exist.
    r.b->SetButtonFaceIndex(bsMouseOver, 0, 7); // no such image
    TVWKButtonState shown;
    const std::pair<TVWKButtonState, TVWKButtonState> rows[] = {
        {bsUp, bsUp},     {bsMouseOver, bsUp},        {bsDisabledUp, bsDisabledUp},
        {bsDown, bsDown}, {bsOptionSet, bsOptionSet}, {bsDisabledDown, bsDisabledDown}};
    // Only bsMouseOver borrows another face. Its missing image falls back to the up face, and
    // every other state shows its own.
    for (auto [state, want] : rows) {
        ASSERT_TRUE(r.b->ShownFace(state, shown));
        EXPECT_EQ(shown, want) << int(state);
    }
    EXPECT_EQ(r.Pixel(8, 8), 0xFF0000u);
    r.shown->MoveTo(r.b, 8, 8);
    EXPECT_EQ(r.b->ButtonState(), bsMouseOver);
    EXPECT_EQ(r.Pixel(8, 8), 0xFF0000u) << "the up face on hover";
    r.shown->Press(r.b, 8, 8);
    // The hover state borrows the up face, yet a press still moves the button to bsDown and shows
    // blue.
    EXPECT_EQ(r.b->ButtonState(), bsDown) << "pressable while its hover face borrows the up face";
    EXPECT_EQ(r.Pixel(8, 8), 0x0000FFu);
    r.shown->Release(r.b, 8, 8);
    EXPECT_EQ(r.clicks, 1);

    // List index 3 does not exist, so both bsUp and the hover state are left with no face.
    r.b->SetButtonFaceIndex(bsUp, 3, 0);
    r.b->SetButtonFaceIndex(bsMouseOver, 3, 0);
    // Moving the mouse away returns the button to bsUp, which now has nothing to show.
    r.shown->MoveTo(&r.win, 150, 80);
    EXPECT_FALSE(r.b->ShownFace(bsUp, shown));
    r.shown->Render();
    EXPECT_TRUE(IsRectEmpty(r.b->FaceRect())) << "nothing drawn in bsUp";
}

TEST(VWKMMButton, AutosizeTakesTheFaceSizeAtTheFirstPaint)
{
    MMRig r;
    // This adds entry 1, given the integers 32 and 24 and one green 32 x 24 image.
    auto* wide = r.list->GetArrayItem(r.list->Add());
    wide->SetInteger(0, 32);
    wide->SetInteger(1, 24);
    wide->Add(testkit::SolidBitmap(32, 24, clGreen).get(), nullptr);
    r.b->SetButtonFaceIndex(bsUp, 1, 0);
    r.b->SetButtonFaceStyle(sbAutosize);
    // The style change alone does not resize the button: it keeps 16 until it is painted.
    EXPECT_EQ(r.b->Width(), 16);
    r.shown->Render();
    EXPECT_EQ(r.b->Width(), 32);
    EXPECT_EQ(r.b->Height(), 24);
}

TEST(VWKMMButton, PressOnATransparentPixelIsIgnored)
{
    MMRig r;
    r.shown->Render();
    // (0, 0) is a white corner of the red disc, so the press falls on a transparent pixel. It
    // gives no click and no down state.
    r.shown->Click(r.b, 0, 0);
    EXPECT_EQ(r.clicks, 0);
    EXPECT_NE(r.b->ButtonState(), bsDown);
    // (1, 1) is still outside the disc, while the centre (8, 8) is inside it.
    EXPECT_FALSE(r.b->VerifyTransparency(1, 1));
    EXPECT_TRUE(r.b->VerifyTransparency(8, 8));
    r.shown->Click(r.b, 8, 8);
    EXPECT_EQ(r.clicks, 1);
}

TEST(VWKMMButton, FaceTableByteForByteAndRoundTrip)
{
    RegisterClasses<TButtonWindow, TVWKMMButton>();
    TButtonWindow win(nullptr);
    auto* b = new TVWKMMButton(&win);
    b->SetName("MM");
    b->SetParent(&win);
    // State i: list index i + 1, image index 16 + i.
    for (int i = 0; i < 9; ++i)
        b->SetButtonFaceIndex(TVWKButtonState(i), i + 1, 16 + i);
    b->SetCaptionDown(0x0203);
    const AnsiString text = WriteComponentText(&win);
    // Writes a 16-bit value low byte first. For example, 0x0203 becomes "0302".
    auto hex16 = [](int v) {
        char s[5];
        std::snprintf(s, sizeof s, "%02X%02X", v & 0xFF, (v >> 8) & 0xFF);
        return std::string(s);
    };
    std::string want;
    // The first half pairs state i's image with the list of state i + 1. For example, i = 0 gives
    // "1000" + "0200", and the last record, i = 8, ends with CaptionDown as "0302".
    for (int i = 0; i < 9; ++i) // image of i, list of i + 1 (CaptionDown's low half after the last)
        want += hex16(16 + i) + (i < 8 ? hex16(i + 2) : hex16(0x0203));
    // The second half runs from state 8 down to 0, list first, for example "0900" + "1800". Both
    // halves together make 72 bytes.
    for (int s = 8; s >= 0; --s)
        want += hex16(s + 1) + hex16(16 + s);
    EXPECT_EQ(HexOf(text, "ButtonFaceIndicesNew2"), want);
    // The four bytes are written low byte first, so white reads FFFFFF and the fourth byte is 00.
    EXPECT_EQ(HexOf(text, "ButtonFaceTransColNew"), "FFFFFF00") << "white";

    TButtonWindow back(nullptr);
    ReadComponentText(text, &back);
    auto* again = dynamic_cast<TVWKMMButton*>(back.FindComponent("MM"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetButtonFaceIndices(), b->GetButtonFaceIndices());
    EXPECT_EQ(again->CaptionDown(), 0x0203);
    EXPECT_EQ(WriteComponentText(&back), text);
}

TEST(VWKMMButton, BinaryPropertiesOfTheWrongSizeAreRefused)
{
    RegisterClasses<TButtonWindow, TVWKMMButton>();
    TButtonWindow win(nullptr);
    auto* b = new TVWKMMButton(&win);
    b->SetName("MM");
    b->SetParent(&win);
    const AnsiString text = WriteComponentText(&win);
    for (const char* name : {"ButtonFaceIndicesNew2", "ButtonFaceTransColNew"}) {
        SCOPED_TRACE(name);
        AnsiString cut = text;
        // Finds the closing brace of this property only, not of any earlier binary value.
        const auto close = cut.find('}', cut.find(std::string(name) + " = {"));
        // Removing the two hex digits before the brace drops exactly one byte, so the reader sees
        // a size it must refuse.
        cut.erase(close - 2, 2); // one byte short
        TButtonWindow back(nullptr);
        EXPECT_THROW(ReadComponentText(cut, &back), Exception);
    }

    // The older table: the nine entries in table order, 64 bytes.
    std::string older;
    // Entry i holds i and i + 1 as 16-bit values, for example "0000" + "0100" for i = 0. The
    // modulo keeps each value to one digit. Nine entries of four bytes, plus 28 zero bytes, make
    // 64.
    for (int i = 0; i < 9; ++i)
        older += "0" + std::to_string(i % 10) + "00" + "0" + std::to_string((i + 1) % 10) + "00";
    older += std::string(56, '0');
    AnsiString old = text;
    const auto at = old.find("    ButtonFaceIndicesNew2");
    // The older property goes in first. The newer one is then cut out, with the +2 covering its
    // brace and newline, so only the older table is read.
    old.insert(at, "    ButtonFaceIndices = {" + older + "}\n");
    old.erase(old.find("    ButtonFaceIndicesNew2"),
              old.find('}', old.find("    ButtonFaceIndicesNew2")) + 2 - old.find("    ButtonFaceIndicesNew2"));
    TButtonWindow back(nullptr);
    ReadComponentText(old, &back);
    auto* again = dynamic_cast<TVWKMMButton*>(back.FindComponent("MM"));
    ASSERT_NE(again, nullptr);
    // bsDown gets the pair written at i = 4, which means the older table is read in its own order.
    EXPECT_EQ(again->GetButtonFaceIndices()[bsDown].First, 4);
    EXPECT_EQ(again->GetButtonFaceIndices()[bsDown].Second, 5);
}
