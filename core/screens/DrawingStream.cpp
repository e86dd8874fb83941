/*
 * Turns the 1720-byte architecture stream into a DrawingStore and back, and measures how full the
 * stream is. Decoding clears the store, then walks the stream through a bounded Reader. Each valid
 * header picks the current slot, and each group that follows is fed to that slot through ClearType
 * and Append. Encoding writes the header and non-empty groups of each slot in use, in slot and
 * type order. The image helpers aim both directions at the stream inside ConfigurationImage, and
 * StoreDrawingsToImage writes only a store the user modified.
 */
#include "core/screens/DrawingStream.h"

#include "core/image/ConfigurationImage.h"

#include <algorithm>
#include <string>

namespace core {

namespace {

constexpr std::size_t kEnd = kDrawingStreamSize;

// Every read goes through At or a Fits check, so a header or group running past byte 1720 is seen
// as cut rather than read out of bounds.
class Reader {
public:
    explicit Reader(ConstDrawingStreamBytes s) : s_(s) {}
    // Bytes past the stream read as zero: they are never the stream's.
    std::uint8_t At(std::size_t p) const { return p < kEnd ? s_[p] : 0; }
    // Checks p first and then compares n with kEnd - p, so p + n is never formed and cannot
    // overflow. For example, p 1710 with n 16 does not fit.
    bool Fits(std::size_t p, std::size_t n) const { return p <= kEnd && n <= kEnd - p; }
    const std::uint8_t* Ptr(std::size_t p) const { return s_.data() + p; }

private:
    ConstDrawingStreamBytes s_;
};

} // namespace

// For example, type 2 with 3 objects gives 0x13, and type 2 with 300 objects gives 0x15 then 0x2C,
// since 300 is 0x12C. out must have room for two bytes.
std::size_t WriteDrawingCount(int type, int count, std::uint8_t* out)
{
    if (count <= 3) {
        out[0] = static_cast<std::uint8_t>(type << 3 | count);
        return 1;
    }
    out[0] = static_cast<std::uint8_t>(type << 3 | 4 | (count >> 8 & 3));
    out[1] = static_cast<std::uint8_t>(count & 0xFF);
    return 2;
}

void DecodeDrawingStream(ConstDrawingStreamBytes stream, DrawingStore& store)
{
    store.Clear();
    const Reader in(stream);
    int slot = 0; // 0: the groups that follow belong to no screen
    std::size_t p = 0;
    // Two zero bytes in a row end the stream. At reads zeros past byte 1720, so this test also
    // holds at the last byte.
    while (p < kEnd && !(in.At(p) == 0 && in.At(p + 1) == 0)) {
        const std::uint8_t b = in.At(p);
        const int type = b >> 3;
        if (type == 0) {
            if (!in.Fits(p, kDrawingHeaderSize))
                break;
            // The slot is the low two bits of byte 0 followed by all of byte 1, so 0x00 0x05 is
            // slot 5. A slot of 0 or above 29 sets slot to 0, and the groups after it are read but
            // dropped until the next valid header.
            const int s = ((b & 3) << 8) | in.At(p + 1);
            slot = s >= 1 && s <= kDrawingScreenSlots ? s : 0;
            if (slot != 0)
                store.SetHeader(slot, in.At(p + 2),
                                std::span<const std::uint8_t, kDrawingTextSize>(in.Ptr(p + 3), kDrawingTextSize));
            p += kDrawingHeaderSize;
            continue;
        }
        int count = b & 3;
        // Bit 2 marks a two-byte count whose high bits are the low two bits of b. For example,
        // 0x15 0x2C gives 300.
        if (b & 4) {
            if (!in.Fits(p, 2))
                break;
            count = (count << 8) | in.At(p + 1);
            p += 2;
        } else {
            p += 1;
        }
        const std::size_t size = PackedSize(DrawingType(type).layout);
        // Dropped groups are still walked object by object, so p lands on the next group.
        const bool kept = slot != 0 && IsStoredType(type);
        if (kept)
            store.ClearType(slot, type);
        int whole = 0;
        // Stops at the first object that does not fit. The whole objects already appended stay,
        // and the break below ends decoding.
        while (whole < count && in.Fits(p, size)) {
            if (kept)
                store.Append(slot, TObjet::Unpack(type, in.Ptr(p)));
            p += size;
            ++whole;
        }
        if (whole < count)
            break;
    }
    store.SetModified(false);
}

void EncodeDrawingStream(const DrawingStore& store, DrawingStreamBytes stream)
{
    // Zeroing first leaves every byte after the last group at zero, which also makes the two-zero
    // end mark.
    std::fill(stream.begin(), stream.end(), std::uint8_t{0});
    // The store never passes the stream's size; the checks keep any write
    // inside it all the same.
    std::size_t p = 0;
    auto put = [&](std::uint8_t v) {
        if (p < kEnd)
            stream[p] = v;
        ++p;
    };
    for (int s = 1; s <= kDrawingScreenSlots; ++s) {
        if (!store.InUse(s))
            continue;
        const TObjet& h = store.Header(s);
        // The slot's high byte has its type bits at zero, so the decoder reads these 3 bytes plus
        // the kDrawingTextSize name bytes as one 16-byte header.
        put(static_cast<std::uint8_t>(s >> 8));
        put(static_cast<std::uint8_t>(s & 0xFF));
        put(h.Y);
        const std::string_view name = h.GetText();
        for (std::size_t i = 0; i < kDrawingTextSize; ++i)
            put(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
        // Types start at 1, and empty groups are skipped, matching the 0 bytes that CountBytes
        // gives them in the store's size.
        for (int t = 1; t < kDrawingTypeCount; ++t) {
            const std::span<const TObjet> objects = store.Objects(s, t);
            const int c = static_cast<int>(objects.size());
            if (c == 0)
                continue;
            // One buffer takes the count bytes first, then each packed object in turn.
            std::uint8_t packed[kDrawingHeaderSize];
            const std::size_t countBytes = WriteDrawingCount(t, c, packed);
            for (std::size_t i = 0; i < countBytes; ++i)
                put(packed[i]);
            for (const TObjet& o : objects) {
                const std::size_t n = o.PackedSize();
                o.Pack(packed);
                for (std::size_t i = 0; i < n; ++i)
                    put(packed[i]);
            }
        }
    }
}

DrawingStreamBytes ImageDrawingStream()
{
    return DrawingStreamBytes(ConfigurationImage + kDrawingStreamOffset, kDrawingStreamSize);
}

void LoadDrawingsFromImage(DrawingStore& store)
{
    DecodeDrawingStream(ImageDrawingStream(), store);
}

void StoreDrawingsToImage(DrawingStore& store)
{
    if (!store.Modified())
        return;
    EncodeDrawingStream(store, ImageDrawingStream());
    store.SetModified(false);
}

DrawingGauge MeasureDrawings(const DrawingStore& store)
{
    DrawingGauge g{};
    g.size = store.EncodedSize();
    // For example, 730 bytes give 73000 / 1720 = 42, since 42.4 is truncated.
    g.percent = static_cast<int>(g.size * 100 / kDrawingStreamSize);
    g.hint = platform::Utf8ToAnsi("Place utilisée : ") + std::to_string(g.percent) + "% (" + std::to_string(g.size) +
             " octets sur " + std::to_string(kDrawingStreamSize) + ")";
    // The thresholds are tested from the highest down, so 90 % and above is red before the 75 %
    // test is reached.
    if (g.percent >= 90)
        g.r = 255, g.g = 0, g.b = 0;
    else if (g.percent >= 75)
        g.r = 128, g.g = 0, g.b = 0;
    else if (g.percent >= 50)
        g.r = 128, g.g = 128, g.b = 0;
    else
        g.r = 0, g.g = 128, g.b = 0;
    g.full = g.size >= kDrawingStreamSize;
    return g;
}

} // namespace core
