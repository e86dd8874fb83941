/*
 * Tests the drawing stream codec and the DrawingStore that owns its screens. The stream is a fixed
 * 1720-byte area of screens: each screen is a 16-byte header (slot as two big-endian bytes, zoom,
 * name) followed by groups of objects of one type. Each group starts with a count byte of type <<
 * 3 plus the count, and the objects after it are packed by the type's layout. The store keeps the
 * encoded size within 1720 bytes and allows at most 29 slots. It also tracks a modified flag,
 * which decides whether StoreDrawingsToImage rewrites the configuration image. MeasureDrawings
 * turns the size into the percentage gauge.
 */
#include "core/screens/DrawingStream.h"
#include "core/image/ConfigurationImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

using namespace core;

namespace {

using Stream = std::array<std::uint8_t, kDrawingStreamSize>;
using T = DrawingObjectType;

// A stream that starts with these bytes, the rest zero.
Stream StreamOf(std::initializer_list<std::uint8_t> bytes)
{
    // Value-initialised, so every byte past the given ones is zero, and two zero bytes read as the
    // end of the stream.
    Stream s{};
    std::copy(bytes.begin(), bytes.end(), s.begin());
    return s;
}

// Header layout: bytes 0-1 are the slot, high byte first, byte 2 is the zoom and the name starts
// at byte 3. A name is copied without its terminator, and the rest of the header stays zero.
std::vector<std::uint8_t> Header(int slot, std::uint8_t zoom, const char* name = "")
{
    std::vector<std::uint8_t> h(kDrawingHeaderSize, 0);
    h[0] = static_cast<std::uint8_t>(slot >> 8);
    h[1] = static_cast<std::uint8_t>(slot);
    h[2] = zoom;
    std::memcpy(h.data() + 3, name, std::strlen(name));
    return h;
}

// Parts are laid end to end from byte 0 and the tail stays zero; the caller keeps their total
// within the stream.
Stream Join(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    Stream s{};
    std::size_t p = 0;
    for (const auto& part : parts)
        for (std::uint8_t b : part)
            s[p++] = b;
    return s;
}

// AngleCode defaults to 90, the value an unpacked angle decodes to.
TObjet Obj(T type, std::uint8_t x, std::uint8_t y, std::uint8_t logic = 0, std::uint8_t angle = 90)
{
    TObjet o;
    o.Type = static_cast<std::uint8_t>(type);
    o.X = x;
    o.Y = y;
    o.Logic = logic;
    o.AngleCode = angle;
    return o;
}

Stream Encoded(const DrawingStore& store)
{
    Stream s{};
    EncodeDrawingStream(store, s);
    return s;
}

DrawingStore Decoded(const Stream& s)
{
    DrawingStore store;
    DecodeDrawingStream(s, store);
    return store;
}

} // namespace

// The decoded empty store has no screen, size 0, and is not marked modified; re-encoding it gives
// all zeros.
TEST(DrawingStream, EmptyStreamHasNoScreen)
{
    const DrawingStore store = Decoded(Stream{});
    EXPECT_EQ(store.ScreenCount(), 0);
    EXPECT_EQ(store.EncodedSize(), 0u);
    EXPECT_FALSE(store.Modified());
    // Bytes after two zero bytes are not the stream's.
    EXPECT_EQ(Decoded(StreamOf({0, 0, 0, 1, 10})).ScreenCount(), 0);
    EXPECT_EQ(Encoded(store), Stream{});
}

// For counts of 4 and up, bit 2 of the first byte flags a second byte. Bits 0-1 then hold the
// count's high bits and the second byte its low eight bits. So 256 is 4 | 1 then 0, and 1023 is 4
// | 3 then 0xFF.
TEST(DrawingStream, CountTakesOneByteUpToThreeAndTwoFrom)
{
    struct Case {
        int count;
        std::vector<std::uint8_t> bytes;
    };
    const int t = TypeIndex(T::UvProbe); // 13
    const Case cases[] = {
        {1, {13 << 3 | 1}},        {3, {13 << 3 | 3}},      {4, {13 << 3 | 4, 4}},
        {255, {13 << 3 | 4, 255}}, {256, {13 << 3 | 5, 0}}, {1023, {13 << 3 | 4 | 3, 0xFF}},
    };
    for (const Case& c : cases) {
        std::uint8_t out[2] = {};
        const std::size_t n = WriteDrawingCount(t, c.count, out);
        EXPECT_EQ(std::vector<std::uint8_t>(out, out + n), c.bytes) << c.count;
    }

    // Three and four objects of one type in the stream.
    for (int count : {3, 4}) {
        DrawingStore store;
        store.AddScreen();
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(store.Place(1, Obj(T::UvProbe, std::uint8_t(i), 7)), DrawingStore::Outcome::Done);
        const Stream s = Encoded(store);
        // Three UV probes need one count byte and four need two. UV probes pack to two bytes each,
        // so four make 16 + 2 + 8 = 26.
        const std::size_t groupBytes = count == 3 ? 1 : 2;
        EXPECT_EQ(store.EncodedSize(), 16 + groupBytes + 2u * std::size_t(count));
        EXPECT_EQ(s[16], count == 3 ? (13 << 3 | 3) : (13 << 3 | 4));
        if (count == 4) {
            EXPECT_EQ(s[17], 4);
        }
        // Each object's X was its index, so the byte two before the end is the last X.
        EXPECT_EQ(s[16 + groupBytes + 2 * std::size_t(count) - 2], count - 1); // the last object's X
        EXPECT_EQ(Decoded(s).Count(1, 13), count);
    }
}

// Every object is given the same field values so that each row shows which of them its layout
// packs.
TEST(DrawingStream, EachTypePacksItsOwnFieldsAndDecodesTheRestToDefaults)
{
    struct Case {
        T type;
        std::vector<std::uint8_t> packed;
        std::uint8_t angleBack; // AngleCode after decoding
        std::uint8_t logicBack;
    };
    // Every object is stored with X 11, Y 22, X2 33, Y2 44, AngleCode 55, Logic 66.
    const Case cases[] = {
        {T::Rectangle, {11, 22, 33, 44, 66}, 0, 66},
        {T::Ellipse, {11, 22, 33, 44, 66}, 0, 66},
        {T::Line, {11, 22, 33, 44, 66}, 0, 66},
        {T::TextLabel, {11, 22, 'S', 'a', 'l', 'o', 'n', 0, 0, 0, 0, 0, 0, 0, 0}, 90, 0},
        {T::VolumetricDetector, {11, 22, 55, 66}, 55, 66},
        {T::PerimeterDetector, {11, 22, 55, 66}, 55, 66},
        {T::GasDetector, {11, 22, 66}, 90, 66},
        {T::FireDetector, {11, 22, 66}, 90, 66},
        {T::FloodDetector, {11, 22, 66}, 90, 66},
        {T::TemperatureProbe, {11, 22, 66}, 90, 66},
        {T::HumidityProbe, {11, 22, 66}, 90, 66},
        {T::Anemometer, {11, 22, 55}, 55, 0},
        {T::UvProbe, {11, 22}, 90, 0},
        {T::TwilightProbe, {11, 22}, 90, 0},
        {T::OtherInput, {11, 22, 66}, 90, 66},
        {T::Scenario, {11, 22, 66}, 90, 66},
        {T::Socket, {11, 22, 66}, 90, 66},
        {T::Light, {11, 22, 66}, 90, 66},
        {T::Heating, {11, 22, 55, 66}, 55, 66},
        {T::AirConditioning, {11, 22, 66}, 90, 66},
        {T::WaterHeater, {11, 22, 66}, 90, 66},
        {T::Shutter, {11, 22, 55, 66}, 55, 66},
        {T::Door, {11, 22, 55, 66}, 55, 66},
        {T::OtherOutput, {11, 22, 66}, 90, 66},
        {T::Webcam, {11, 22, 55, 66}, 55, 66},
    };
    // Each row checks the packed bytes, their place after the 16-byte header and count byte, and
    // which fields survive the round trip; the rest come back at their defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(TypeIndex(c.type));
        TObjet o = Obj(c.type, 11, 22, 66, 55);
        o.X2 = 33;
        o.Y2 = 44;
        o.State = 7;
        o.Value = 3.5f;
        o.SetText("Salon");
        ASSERT_EQ(o.PackedSize(), c.packed.size());
        std::vector<std::uint8_t> out(o.PackedSize());
        o.Pack(out.data());
        EXPECT_EQ(out, c.packed);

        DrawingStore store;
        store.AddScreen();
        ASSERT_EQ(store.Place(1, o), DrawingStore::Outcome::Done);
        const Stream s = Encoded(store);
        EXPECT_EQ(s[16], TypeIndex(c.type) << 3 | 1);
        EXPECT_TRUE(std::equal(c.packed.begin(), c.packed.end(), s.begin() + 17));
        const DrawingStore back = Decoded(s);
        ASSERT_EQ(back.Count(1, TypeIndex(c.type)), 1);
        const TObjet& b = back.Objects(1, TypeIndex(c.type))[0];
        EXPECT_EQ(b.X, 11);
        EXPECT_EQ(b.Y, 22);
        EXPECT_EQ(b.AngleCode, c.angleBack);
        EXPECT_EQ(b.Logic, c.logicBack);
        EXPECT_EQ(b.State, 0); // live fields are never packed
        EXPECT_EQ(b.Value, 0.0f);
        EXPECT_EQ(b.GetText(), c.type == T::TextLabel ? "Salon" : "");
    }
    // Types 0 and 25-30 pack to nothing and are never stored.
    for (int t : {0, 25, 30}) {
        TObjet o;
        o.Type = std::uint8_t(t);
        EXPECT_EQ(o.PackedSize(), 0u);
        DrawingStore store;
        store.AddScreen();
        EXPECT_EQ(store.Place(1, o), DrawingStore::Outcome::Refused);
    }
}

// Deleting slot 2 leaves a gap. Encoding writes only the slots in use, each with its own slot
// number, so the second header says 3.
TEST(DrawingStream, ScreensRoundTripTheirSlotsZoomsAndNames)
{
    DrawingStore store;
    for (int i = 0; i < 3; ++i)
        store.AddScreen();
    store.SetName(1, "Rez-de-chaus");
    store.SetName(3, "Etage et combles"); // 16 characters: 12 survive
    store.SetZoom(3, 40);
    store.SetZoom(1, 5);
    ASSERT_EQ(store.Place(3, Obj(T::Light, 200, 100, 48)), DrawingStore::Outcome::Done);
    store.DeleteScreen(2);
    EXPECT_EQ(store.ScreenCount(), 2);
    EXPECT_EQ(store.Name(3), "Etage et com");

    const Stream s = Encoded(store);
    EXPECT_EQ(std::vector<std::uint8_t>(s.begin(), s.begin() + 16), Header(1, 5, "Rez-de-chaus"));
    EXPECT_EQ(std::vector<std::uint8_t>(s.begin() + 16, s.begin() + 32), Header(3, 40, "Etage et com"));
    // Two headers, one count byte and one light of three bytes (X, Y, Logic).
    EXPECT_EQ(store.EncodedSize(), 16u + 16u + 1u + 3u);

    const DrawingStore back = Decoded(s);
    EXPECT_FALSE(back.InUse(2));
    EXPECT_TRUE(back.InUse(3));
    EXPECT_EQ(back.Zoom(3), 40);
    EXPECT_EQ(back.Name(1), "Rez-de-chaus");
    EXPECT_EQ(back.Count(3, TypeIndex(T::Light)), 1);
    EXPECT_EQ(back.EncodedSize(), store.EncodedSize());
    EXPECT_EQ(Encoded(back), s);

    // The next screen takes the free slot 2.
    int slot = 0;
    // AddScreen fills the lowest free slot, 2, and gives it the default zoom rather than any
    // earlier value.
    DrawingStore again = back;
    EXPECT_EQ(again.AddScreen(&slot), DrawingStore::Outcome::Done);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(again.Zoom(2), kDefaultDrawingZoom);
}

TEST(DrawingStream, EncoderWrittenStreamDecodesAndEncodesToTheSameBytes)
{
    // A mix of every stored type on three screens, large enough to need
    // two-byte counts, with every packed field at distinct values.
    DrawingStore store;
    for (int i = 0; i < 3; ++i)
        store.AddScreen();
    store.SetName(2, "Cuisine");
    int n = 0;
    // Each position counts up through every type in turn; values wrap in uint8_t, and n % 181
    // keeps angle codes within 0-180.
    for (int round = 0; round < 4; ++round)
        for (int t = 1; t < kDrawingTypeCount; ++t) {
            if (!IsStoredType(t))
                continue;
            TObjet o = Obj(static_cast<T>(t), std::uint8_t(n * 7), std::uint8_t(n * 13 + 1), std::uint8_t(n % 40 + 1),
                           std::uint8_t(n % 181));
            o.X2 = std::uint8_t(255 - n);
            o.Y2 = std::uint8_t(n * 3);
            o.SetText("T" + std::to_string(n));
            ASSERT_EQ(store.Place(1 + n % 3, o), DrawingStore::Outcome::Done);
            ++n;
        }
    const Stream first = Encoded(store);
    const DrawingStore back = Decoded(first);
    EXPECT_EQ(Encoded(back), first);
    EXPECT_EQ(back.EncodedSize(), store.EncodedSize());
    // Only the fields each type's layout packs are compared, since the others decode to defaults.
    for (int s = 1; s <= 3; ++s)
        for (int t = 1; t < kDrawingTypeCount; ++t) {
            const auto a = store.Objects(s, t);
            const auto b = back.Objects(s, t);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(b[i].X, a[i].X);
                EXPECT_EQ(b[i].Y, a[i].Y);
                if (DrawingType(t).layout == PackedLayout::Corners) {
                    EXPECT_EQ(b[i].X2, a[i].X2);
                    EXPECT_EQ(b[i].Y2, a[i].Y2);
                }
                if (HasAngle(t)) {
                    EXPECT_EQ(b[i].AngleCode, a[i].AngleCode);
                }
                if (DrawingType(t).link != DrawingLink::None) {
                    EXPECT_EQ(b[i].Logic, a[i].Logic);
                }
            }
        }
}

TEST(DrawingStream, BoundedDecoderSkipsWhatTheStoreCannotHold)
{
    // One light, the only object of its group: X 5, Y 6, Logic 7.
    const std::vector<std::uint8_t> light = {18 << 3 | 1, 5, 6, 7};
    struct Case {
        const char* what;
        Stream stream;
        int screens;
        int lightsOn1;
    };
    Stream cutHeader{};
    cutHeader[1712] = 0; // a header that would end past 1719
    cutHeader[1713] = 1;
    Stream cutGroup = Join({Header(1, 10)});
    // 1720 - 16 - 2 = 1702 bytes are left for two-byte objects, which hold 851; the decoded store
    // then encodes to exactly 1720.
    cutGroup[16] = 13 << 3 | 4 | 3; // 1023 UV probes: 851 whole ones fit
    cutGroup[17] = 0xFF;
    std::fill(cutGroup.begin() + 18, cutGroup.end(), std::uint8_t{1});
    // Objects with no screen, headers for a slot the store lacks (0, 30, 1023) and groups of
    // unstored types are skipped. A repeated header renames the screen without adding one, and a
    // later group of the same type replaces the earlier one.
    const Case cases[] = {
        {"objects before the first header", Join({light, Header(1, 10)}), 1, 0},
        {"a header for slot 0 and its groups", Join({{4, 0, 10}, std::vector<std::uint8_t>(13, 0), light}), 0, 0},
        {"a header for slot 30", Join({Header(30, 10), light}), 0, 0},
        {"a header for slot 1023", Join({{3, 0xFF, 10}, std::vector<std::uint8_t>(13, 0), light}), 0, 0},
        {"a group of type 25 is skipped", Join({Header(1, 10), {25 << 3 | 2}, light}), 1, 1},
        {"a second header adds no screen", Join({Header(1, 10), light, Header(1, 20, "B")}), 1, 1},
        {"a later group of a type replaces the earlier", Join({Header(1, 10), light, {18 << 3 | 2, 1, 1, 1, 2, 2, 2}}),
         1, 2},
        {"a header cut by the stream's end", cutHeader, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawingStore store = Decoded(c.stream);
        EXPECT_EQ(store.ScreenCount(), c.screens);
        EXPECT_EQ(store.Count(1, 18), c.lightsOn1);
        EXPECT_LE(store.EncodedSize(), kDrawingStreamSize);
    }
    EXPECT_EQ(Decoded(Join({Header(1, 10), light, Header(1, 20, "B")})).Name(1), "B");

    const DrawingStore cut = Decoded(cutGroup);
    EXPECT_EQ(cut.Count(1, 13), 851);
    EXPECT_EQ(cut.EncodedSize(), kDrawingStreamSize);

    // A stream whose content ends at position 1718: its last byte is zero
    // and the image byte after it (a declared power) is never read as the
    // second byte of a header.
    Stream last = Join({Header(1, 10)});
    // 4 | 2 and 0x37 give 2 << 8 + 55 = 567 lights; 16 + 2 + 567 × 3 = 1719 bytes.
    last[16] = 18 << 3 | 4 | 2; // 567 lights of 3 bytes
    last[17] = 0x37;
    // Filling stops at 1718, so byte 1719, the last of the stream, stays zero.
    std::fill(last.begin() + 18, last.begin() + 1719, std::uint8_t{9});
    std::memcpy(ConfigurationImage + kDrawingStreamOffset, last.data(), last.size());
    ConfigurationImage[kDrawingStreamOffset + kDrawingStreamSize] = 5;
    DrawingStore atEnd;
    LoadDrawingsFromImage(atEnd);
    EXPECT_EQ(atEnd.Count(1, 18), 567);
    EXPECT_EQ(atEnd.ScreenCount(), 1);
    EXPECT_EQ(atEnd.EncodedSize(), 1719u);
}

TEST(DrawingStream, StoreRefusesWhatWouldPassTheStream)
{
    // There are 29 screen slots, and an empty screen costs one 16-byte header.
    DrawingStore store;
    // Screens: 29 fit, the 30th has no slot.
    for (int i = 0; i < kDrawingScreenSlots; ++i)
        ASSERT_EQ(store.AddScreen(), DrawingStore::Outcome::Done);
    EXPECT_EQ(store.AddScreen(), DrawingStore::Outcome::NoSlot);
    EXPECT_EQ(store.EncodedSize(), 29u * 16u);

    // One screen filled with 2-byte objects up to exactly 1720 bytes.
    store.Clear();
    store.AddScreen();
    int placed = 0;
    // Twilight probes pack to two bytes: 16 + 2 + 851 × 2 = 1720, after which a 16-byte header for
    // a new screen no longer fits.
    while (store.Place(1, Obj(T::TwilightProbe, 1, 1)) == DrawingStore::Outcome::Done)
        ++placed;
    EXPECT_EQ(placed, 851);
    EXPECT_EQ(store.EncodedSize(), kDrawingStreamSize);
    EXPECT_EQ(store.AddScreen(), DrawingStore::Outcome::Full);

    // A text (15 bytes and a count byte) that would pass 1720 is refused;
    // a smaller object still fits.
    store.Erase(1, TypeIndex(T::TwilightProbe), 0);
    store.Erase(1, TypeIndex(T::TwilightProbe), 0);
    EXPECT_EQ(store.EncodedSize(), 1716u);
    // A text needs 15 bytes plus a new count byte, 16 in all, and only 4 are free; a light's 3
    // bytes plus its count byte fill the stream exactly.
    EXPECT_EQ(store.Place(1, Obj(T::TextLabel, 1, 1)), DrawingStore::Outcome::Full);
    EXPECT_EQ(store.Place(1, Obj(T::Light, 1, 1)), DrawingStore::Outcome::Done);
    EXPECT_EQ(store.EncodedSize(), 1720u);

    // Erasing past the count changes nothing.
    store.SetModified(false);
    // Erasing an index past the type's count leaves the store unmodified.
    store.Erase(1, TypeIndex(T::Door), 0);
    EXPECT_FALSE(store.Modified());
    EXPECT_EQ(store.Place(2, Obj(T::Light, 1, 1)), DrawingStore::Outcome::Refused); // slot not in use
}

TEST(DrawingStream, ImageIsRewrittenOnlyAfterAChange)
{
    // The image is cleared first so that the only non-zero bytes are the ones this test writes.
    std::memset(ConfigurationImage, 0, kImageSize);
    ConfigurationImage[kDrawingStreamOffset + 100] = 0x55; // past the stream's end: kept until a change
    DrawingStore store;
    LoadDrawingsFromImage(store);
    store.AddScreen();
    // AddScreen marks the store modified; clearing the flag makes the next store a no-op that
    // keeps the image's stray byte.
    store.SetModified(false); // the default screen of an empty stream is no change
    StoreDrawingsToImage(store);
    EXPECT_EQ(ConfigurationImage[kDrawingStreamOffset], 0);
    EXPECT_EQ(ConfigurationImage[kDrawingStreamOffset + 100], 0x55);

    store.SetName(1, "A");
    StoreDrawingsToImage(store);
    // Once the store writes, the image holds the encoded stream: slot 1 in byte 1 and the name
    // from byte 3. The rest of the area is zeroed, so the stray byte at 100 is gone.
    EXPECT_EQ(ConfigurationImage[kDrawingStreamOffset + 1], 1);
    EXPECT_EQ(ConfigurationImage[kDrawingStreamOffset + 3], 'A');
    EXPECT_EQ(ConfigurationImage[kDrawingStreamOffset + 100], 0);
    EXPECT_FALSE(store.Modified());
    // The same name again is no change.
    store.SetName(1, "A");
    store.SetZoom(1, kDefaultDrawingZoom);
    EXPECT_FALSE(store.Modified());
}

// Percent is cut, not rounded: 858 of 1720 is 49.9% and shows 49. The colour is green (0, 128, 0)
// below 50%, (128, 128, 0) at 50%, (128, 0, 0) at 75% and (255, 0, 0) at 90%, in these cases.
TEST(DrawingStream, GaugeShowsSizeHintAndColourByPercent)
{
    struct Case {
        int probes; // 2-byte objects on one screen: 16 + count + 2 x probes
        std::string hint;
        std::uint8_t r, g, b;
        bool full;
    };
    const Case cases[] = {
        {0,
         "Place utilis\xE9"
         "e : 0% (16 octets sur 1720)",
         0, 128, 0, false},
        {420,
         "Place utilis\xE9"
         "e : 49% (858 octets sur 1720)",
         0, 128, 0, false},
        {422,
         "Place utilis\xE9"
         "e : 50% (862 octets sur 1720)",
         128, 128, 0, false},
        {637,
         "Place utilis\xE9"
         "e : 75% (1292 octets sur 1720)",
         128, 0, 0, false},
        {766,
         "Place utilis\xE9"
         "e : 90% (1550 octets sur 1720)",
         255, 0, 0, false},
        {851,
         "Place utilis\xE9"
         "e : 100% (1720 octets sur 1720)",
         255, 0, 0, true},
    };
    for (const Case& c : cases) {
        DrawingStore store;
        store.AddScreen();
        for (int i = 0; i < c.probes; ++i)
            store.Place(1, Obj(T::UvProbe, 1, 1));
        const DrawingGauge g = MeasureDrawings(store);
        EXPECT_EQ(g.hint, c.hint);
        EXPECT_EQ(g.size, store.EncodedSize());
        EXPECT_EQ((std::array{g.r, g.g, g.b}), (std::array{c.r, c.g, c.b})) << c.hint;
        EXPECT_EQ(g.full, c.full);
    }
}

// Place divides coordinates by its fourth argument: 12, 7, 41 and 30 with 4 give 3, 1, 10 and 7. A
// Rectangle stores AngleCode 0.
TEST(DrawingObject, PlaceDividesAndTextKeepsTwelveCharacters)
{
    TObjet o;
    EXPECT_EQ(o.AngleCode, 90);
    o.Place(10 + 2, 7, 4, TypeIndex(T::Rectangle), 0, 41, 30);
    EXPECT_EQ((std::array{o.X, o.Y, o.X2, o.Y2, o.AngleCode}), (std::array<std::uint8_t, 5>{3, 1, 10, 7, 0}));
    // 1020 / 4 is 255, the most a byte holds, and an angle of 270 is stored halved as 135.
    o.Place(1020, 1020, 4, TypeIndex(T::Heating), 270, 0, 0);
    EXPECT_EQ(o.X, 255);
    EXPECT_EQ(o.AngleCode, 135);
    // SetText keeps 12 characters, and the Text buffer's last byte stays the terminator.
    o.SetText("abcdefghijklmnop");
    EXPECT_EQ(o.GetText(), "abcdefghijkl");
    EXPECT_EQ(o.Text.back(), '\0');
    // Link ranges by type.
    EXPECT_TRUE(LinkInRange(DrawingType(10).link, 0x80 + 32));
    EXPECT_FALSE(LinkInRange(DrawingType(10).link, 10));
    EXPECT_TRUE(LinkInRange(DrawingType(23).link, 0));
    EXPECT_FALSE(LinkInRange(DrawingType(19).link, 0x80 + 49));
}
