/*
 * Pins down the byte layout of the photo screen buffer and the record helpers that read and write
 * it. There are 12 records of 3956 bytes, for 47472 bytes in all. Each record holds a number, a
 * 30-byte name, a 150-byte path and a locked flag, then 20 items of 180 bytes from offset 188,
 * then 42 four-byte label colours from offset 3788. All integers are little-endian. The tests
 * check that texts stay within their fields and that a reset stays inside its slot. They also
 * check which slots count as free, how removing an icon shifts the rest, and that extreme
 * positions are clamped for display.
 */
#include "ScreensFixture.h"

#include "core/screens/PhotoScreenRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace core;
using screenstest::Clean;

const std::uint8_t* Buf(std::size_t offset)
{
    return PhotoScreenBuffer.data() + offset;
}

TEST(PhotoScreenRecord, FieldsLieAtTheirOffsetsLittleEndian)
{
    Clean c;
    const PhotoScreenRecord r = ScreenRecord(2);
    const std::size_t base = 2 * kScreenRecordSize;
    r.SetNumber(0x01020304);
    r.SetName("Cuisine");
    r.SetBackgroundPath("Images\\Image_3.jpg");
    r.SetLocked(true);
    r.SetLabelColour(0, 0x0000FF);
    r.SetLabelColour(41, 0x112233);
    const PhotoScreenItem item = r.Item(19);
    item.SetUsed(true);
    item.SetStateCount(3);
    item.SetCurrentState(2);
    item.SetPicture(5, "IMG_PP_BC_CC");
    item.SetInputRelation(-1);
    item.SetOutputRelation(199);
    item.SetPosition(112, 237);

    // Item 19 starts at base + 188 + 180 × 19. Within an item, the fields are: used at 0, state
    // count at 4, current state at 8, 25-byte pictures from 12, relations at 164 and 168, and
    // position at 172 and 176.
    const std::size_t it = base + 188 + 180 * 19;
    struct Field {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    };
    // Picture 5 lies at 12 + 5 × 25 = 137 into the item. Label colour 41 lies at 3788 + 41 × 4 =
    // 3952, which ends exactly at the record's 3956-byte end.
    const Field fields[] = {
        {base + 0, {4, 3, 2, 1}},
        {base + 4, {'C', 'u', 'i', 's', 'i', 'n', 'e', 0}},
        {base + 34, {'I', 'm', 'a', 'g', 'e', 's', '\\', 'I'}},
        {base + 184, {1, 0, 0, 0}},
        {base + 3788, {0xFF, 0, 0, 0}},
        {base + 3952, {0x33, 0x22, 0x11, 0}},
        {it + 0, {1, 0, 0, 0}},
        {it + 4, {3, 0, 0, 0}},
        {it + 8, {2, 0, 0, 0}},
        {it + 12 + 125, {'I', 'M', 'G', '_', 'P', 'P', '_', 'B', 'C', '_', 'C', 'C', 0}},
        {it + 164, {0xFF, 0xFF, 0xFF, 0xFF}},
        {it + 168, {199, 0, 0, 0}},
        {it + 172, {112, 0, 0, 0}},
        {it + 176, {237, 0, 0, 0}},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.offset);
        EXPECT_EQ(std::vector<std::uint8_t>(Buf(f.offset), Buf(f.offset) + f.bytes.size()), f.bytes);
    }
    EXPECT_EQ(kPhotoScreenBufferSize, 47472u);
    EXPECT_EQ(r.Item(19).OutputRelation(), 199);
    EXPECT_EQ(r.Item(19).Picture(5), "IMG_PP_BC_CC");
}

TEST(PhotoScreenRecord, TextsAreReadWithinTheirFieldsAndCutToThem)
{
    Clean c;
    const PhotoScreenRecord r = ScreenRecord(0);
    // No terminator anywhere: each text stops at its field's end.
    std::fill(PhotoScreenBuffer.begin(), PhotoScreenBuffer.begin() + kScreenRecordSize, 'x');
    EXPECT_EQ(r.Name(), std::string(30, 'x'));
    EXPECT_EQ(r.BackgroundPath(), std::string(150, 'x'));
    EXPECT_EQ(r.Item(0).Picture(0), std::string(25, 'x'));
    EXPECT_EQ(r.Item(0).Picture(6), "");
    // The name edit's 25 characters; a path within 149 and its zero byte.
    r.SetName(std::string(40, 'n'));
    // The name is cut to 25 characters. The path is cut to 149 characters, and its zero lands at
    // 34 + 149 = 183, the path field's last byte, so the locked field at 184 keeps its 'x'.
    EXPECT_EQ(r.Name(), std::string(25, 'n'));
    r.SetBackgroundPath(std::string(200, 'p'));
    EXPECT_EQ(r.BackgroundPath(), std::string(149, 'p'));
    EXPECT_EQ(*Buf(34 + 149), 0);
    EXPECT_EQ(*Buf(184), 'x') << "the field after the path is untouched";
}

TEST(PhotoScreenRecord, ResetOfTheLastSlotStaysInsideItAndBlanksTexts)
{
    Clean c;
    for (std::size_t i = 0; i < kPhotoScreenBufferSize; ++i)
        PhotoScreenBuffer[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const PhotoScreenRecord r = ScreenRecord(11);
    r.SetNumber(12);
    r.SetName("Salon");
    r.SetBackgroundPath("Images\\Image_12.bmp");
    r.Item(3).SetPicture(0, "IMG_PP_OFF");
    r.Item(3).SetCurrentState(2);
    r.SetLabelColour(7, 0x00FF00);
    const PhotoScreenBufferType before = PhotoScreenBuffer;

    ResetScreenRecord(11);

    for (std::size_t i = 0; i < kPhotoScreenBufferSize; ++i)
        if (PhotoScreenBuffer[i] != before[i]) {
            // Slot 11 spans 11 × 3956 = 43516 through 47471, the buffer's last byte, so the reset
            // wrote nothing outside it.
            ASSERT_TRUE(i >= 43516 && i <= 47471) << i;
        }
    EXPECT_FALSE(r.InUse());
    // A reset writes blanks rather than empty texts: 5 spaces for the name, 19 for the path and 10
    // for each picture. Relations become -1 and the position becomes 526,482, while label colours
    // and current states are kept.
    EXPECT_EQ(r.Name(), "     ");
    EXPECT_EQ(r.BackgroundPath(), std::string(19, ' '));
    EXPECT_FALSE(r.Locked());
    EXPECT_EQ(r.LabelColour(7), 0x00FF00) << "colours stay";
    const PhotoScreenItem item = r.Item(3);
    EXPECT_FALSE(item.Used());
    EXPECT_EQ(item.Picture(0), "          ");
    EXPECT_EQ(item.StateCount(), 0);
    EXPECT_EQ(item.CurrentState(), 2) << "current states stay";
    EXPECT_EQ(item.InputRelation(), -1);
    EXPECT_EQ(item.OutputRelation(), -1);
    EXPECT_EQ(item.Left(), 526);
    EXPECT_EQ(item.Top(), 482);

    // A later "Nouveau" in that slot writes over the blanks.
    InitNewScreenRecord(11, 12);
    EXPECT_EQ(r.Name(), "Page Perso 12");
    EXPECT_EQ(r.Number(), 12);
    EXPECT_EQ(r.BackgroundPath(), "");
    EXPECT_EQ(r.Item(3).Left(), 788);
    EXPECT_EQ(r.Item(3).Top(), 560);
    EXPECT_EQ(r.Item(3).CurrentState(), 0);
}

TEST(PhotoScreenRecord, NewScreensTakeTheFirstFreeSlotWhateverTheFileHolds)
{
    Clean c;
    EXPECT_EQ(FirstFreeScreenSlot(), 0);
    ScreenRecord(0).SetNumber(1);
    // A slot counts as used by its number alone, whatever the number is. The count is then 2, and
    // the extent is one past the last used slot, here 3.
    ScreenRecord(2).SetNumber(7); // a gap and a number other than slot + 1
    EXPECT_EQ(FirstFreeScreenSlot(), 1);
    EXPECT_EQ(UsedScreenCount(), 2);
    EXPECT_EQ(UsedScreenExtent(), 3);
    for (int s = 0; s < kPhotoScreens; ++s)
        ScreenRecord(s).SetNumber(s + 1);
    EXPECT_EQ(FirstFreeScreenSlot(), -1);
    // A negative number marks the slot as free again, so it becomes the first free one once all 12
    // are full.
    ScreenRecord(5).SetNumber(-3);
    EXPECT_EQ(FirstFreeScreenSlot(), 5);
}

TEST(PhotoScreenRecord, RemovingAnIconShiftsTheLaterOnesAndKeepsTheirPlaces)
{
    struct Case {
        int icons;
        int removed;
        int nextFree;
    };
    // Each case is icons, removed index and the expected return, which is the first free item
    // after the shift, always icons - 1. With 20 icons, removing index 0 returns 19.
    const Case cases[] = {{5, 2, 4}, {5, 4, 4}, {1, 0, 0}, {20, 0, 19}, {20, 19, 19}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.icons) + " remove " + std::to_string(k.removed));
        Clean c;
        const PhotoScreenRecord r = screenstest::UsedScreen(0);
        for (int i = 0; i < k.icons; ++i) {
            r.Item(i).SetUsed(true);
            r.Item(i).SetStateCount(2);
            r.Item(i).SetPosition(10 * i, 20 * i);
            r.Item(i).SetInputRelation(i + 1);
        }
        EXPECT_EQ(RemoveScreenItem(r, k.removed), k.nextFree);
        EXPECT_EQ(r.IconCount(), k.icons - 1);
        for (int i = 0; i < k.icons - 1; ++i) {
            // Items before the removed index stay put and later ones come from one index higher,
            // bringing their relation and position with them.
            const int from = i < k.removed ? i : i + 1;
            EXPECT_TRUE(r.Item(i).Used());
            EXPECT_EQ(r.Item(i).InputRelation(), from + 1);
            EXPECT_EQ(r.Item(i).Left(), 10 * from);
        }
        EXPECT_EQ(r.FirstFreeItem(), k.icons - 1);
    }
}

TEST(PhotoScreenRecord, FarPositionsAreShownOnTheForm)
{
    Clean c;
    const PhotoScreenItem item = ScreenRecord(0).Item(0);
    // The extreme positions are clamped for display to 0 and kMaxIconTop.
    item.SetPosition(INT32_MIN, INT32_MAX);
    EXPECT_EQ(item.ShownLeft(), 0);
    EXPECT_EQ(item.ShownTop(), kMaxIconTop);
    // A state count of 7 reads back as 0 through SafeStateCount, while 6 passes through unchanged.
    item.SetStateCount(7);
    EXPECT_EQ(item.SafeStateCount(), 0);
    item.SetStateCount(6);
    EXPECT_EQ(item.SafeStateCount(), 6);
}

} // namespace
