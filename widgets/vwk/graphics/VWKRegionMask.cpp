/*
 * Converts a region to and from a flat little-endian byte block, and keeps such a block together
 * with three border bitmaps in TVWKRegionMask for streaming. VWKRegionDataFrom writes the header
 * fields and then the rectangles. VWKRegionFromData checks the header, the rectangle count against
 * the byte size, and each rectangle before it builds a region. The mask stores data only through
 * SetRegionData, which keeps data_, hasData_ and dataSize_ in step. When the mask is read, the
 * published RegionDataSize must arrive before the RegionData binary property, because
 * ReadRegionData uses that stored size to know how many bytes to take.
 */
#include "widgets/vwk/graphics/VWKRegionMask.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/support/Vwkstreamutils.h"
#include "widgets/vwk/support/VwkstreamutilsBitmap.h"

#include <algorithm>
#include <cstring>

namespace widgets {

using namespace platform;

namespace {

// Byte length of the header: four 32-bit fields plus a 16-byte bounding rectangle, 16 + 16 = 32.
// It is also the value of the first header field.
constexpr std::uint32_t kHeaderSize = 32;
// Region data type value for a list of rectangles, the only type written or accepted.
constexpr std::uint32_t kRectangles = 1;

// Appends v as four bytes, least significant first. The cast to unsigned makes the shifts well
// defined for negative values, so -1 gives FF FF FF FF.
void Put32(TVWKRegionData& d, std::int32_t v)
{
    const auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i)
        d.push_back(std::uint8_t(u >> (8 * i)));
}

// Reads four bytes least significant first, so p must point to four readable bytes; bytes 01 00 00
// 00 give 1.
std::int32_t Get32(const std::uint8_t* p)
{
    return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                        (std::uint32_t(p[3]) << 24));
}

// Appends 16 bytes in the order left, top, right, bottom, the same order GetRect reads them back.
void PutRect(TVWKRegionData& d, const TRect& r)
{
    Put32(d, r.Left);
    Put32(d, r.Top);
    Put32(d, r.Right);
    Put32(d, r.Bottom);
}

TRect GetRect(const std::uint8_t* p)
{
    return {Get32(p), Get32(p + 4), Get32(p + 8), Get32(p + 12)};
}

} // namespace

// A null region gives an empty vector, which SetRegionData treats as no data. Otherwise the result
// is 32 + 16n bytes; for two rectangles that is 64 bytes, with a count of 2 and a rectangle size
// of 32 in the header.
TVWKRegionData VWKRegionDataFrom(HRGN Region)
{
    TVWKRegionData d;
    if (!Region)
        return d;
    const std::vector<TRect> rects = GetRegionData(Region);
    TRect bound{};
    GetRgnBox(Region, bound);
    Put32(d, kHeaderSize);
    Put32(d, kRectangles);
    Put32(d, std::int32_t(rects.size()));
    Put32(d, std::int32_t(rects.size() * 16));
    PutRect(d, bound);
    for (const TRect& r : rects)
        PutRect(d, r);
    return d;
}

HRGN VWKRegionFromData(const std::uint8_t* Data, std::size_t Size)
{
    // Anything shorter than the header cannot hold the fields read next, so it is rejected before
    // any read.
    if (!Data || Size < kHeaderSize)
        return nullptr;
    const auto headerSize = std::uint32_t(Get32(Data));
    const auto type = std::uint32_t(Get32(Data + 4));
    const auto count = std::uint32_t(Get32(Data + 8));
    // Dividing the spare bytes by 16, rather than multiplying count by 16, keeps the check from
    // overflowing; with Size 64 at most 2 rectangles pass. Trailing extra bytes are allowed, and
    // the header's bounding rectangle is not read.
    if (headerSize != kHeaderSize || type != kRectangles || count > (Size - kHeaderSize) / 16)
        return nullptr;
    std::vector<TRect> rects;
    rects.reserve(count);
    TRect extent{};
    for (std::uint32_t i = 0; i < count; ++i) {
        const TRect r = GetRect(Data + kHeaderSize + 16 * i);
        // An inverted rectangle makes the whole block invalid; zero-width or zero-height
        // rectangles pass.
        if (r.Right < r.Left || r.Bottom < r.Top)
            return nullptr;
        // extent collects the union of all rectangles for the span check below.
        UnionRect(extent, extent, r);
        rects.push_back(r);
    }
    // The region must be measurable: its width and height are ints.
    if (!HasIntSpans(extent))
        return nullptr;
    return ExtCreateRegion(rects);
}

// ---- TVWKRegionMask

TVWKRegionMask::TVWKRegionMask()
{
    for (auto& b : bitmaps_)
        b = std::make_unique<TBitmap>();
}

TVWKRegionMask::~TVWKRegionMask() = default;

void TVWKRegionMask::DefinePublished(TPublisher<TVWKRegionMask>& p)
{
    VWKDefinePictureEnums();
    using T = TVWKRegionMask;
    p.Int("RegionDataSize", &T::RegionDataSize, &T::SetDataSize, 0)
        .Bool("Compressed", &T::Compressed, &T::SetCompressed, false)
        .Enum("PixelFormat", &T::PixelFormat, &T::SetPixelFormat, spfDefault);
}

// A null pointer or a non-positive size clears the data instead, so hasData_ is never true with an
// empty block, and dataSize_ always ends equal to the stored byte count.
void TVWKRegionMask::SetRegionData(const std::uint8_t* Data, int Size)
{
    if (!Data || Size <= 0) {
        FreeRegionData();
        return;
    }
    data_.assign(Data, Data + Size);
    hasData_ = true;
    dataSize_ = Size;
}

// A null region yields an empty block, which clears the data.
void TVWKRegionMask::GetRegionData(HRGN Region)
{
    const TVWKRegionData d = VWKRegionDataFrom(Region);
    SetRegionData(d.data(), int(d.size()));
}

void TVWKRegionMask::FreeRegionData()
{
    data_.clear();
    hasData_ = false;
    dataSize_ = 0;
}

TBitmap* TVWKRegionMask::BorderBmp(int Index) const
{
    // An index outside 0..2 gives nil rather than indexing the array.
    return Index >= 0 && Index < 3 ? bitmaps_[Index].get() : nullptr;
}

void TVWKRegionMask::SetBorderBmp(int Index, TBitmap* Bitmap)
{
    if (Index < 0 || Index > 2)
        return;
    // Refills an empty slot before copying, so the mask always copies Bitmap into a bitmap it
    // owns.
    if (!bitmaps_[Index])
        bitmaps_[Index] = std::make_unique<TBitmap>();
    bitmaps_[Index]->Assign(Bitmap);
}

// Returns the owned up bitmap (index 1), creating it if the slot is empty; the mask keeps
// ownership.
TBitmap* TVWKRegionMask::CreateBorderUpBmp()
{
    if (!bitmaps_[1])
        bitmaps_[1] = std::make_unique<TBitmap>();
    return bitmaps_[1].get();
}

TBitmap* TVWKRegionMask::CreateBorderDnBmp()
{
    if (!bitmaps_[2])
        bitmaps_[2] = std::make_unique<TBitmap>();
    return bitmaps_[2].get();
}

void TVWKRegionMask::Assign(TPersistent* Source)
{
    // Any source that is not a region mask goes to the base class.
    auto* src = dynamic_cast<TVWKRegionMask*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // The old data is cleared first, so a source without data leaves this mask with none, while
    // its bitmaps and Compressed stay as they were.
    FreeRegionData();
    if (!src->hasData_)
        return;
    SetRegionData(src->data_.data(), int(src->data_.size()));
    for (int i = 0; i < 3; ++i)
        SetBorderBmp(i, src->bitmaps_[i].get());
    compressed_ = src->compressed_;
}

void TVWKRegionMask::ReadRegionData(TStream* Stream)
{
    // The published size comes first in the stream; the data must hold it.
    const int size = dataSize_;
    // Rejects a negative size, or one larger than the bytes left in the stream, before allocating;
    // a bad RegionDataSize then raises EReadError instead of reading past the end.
    if (size < 0 || size > Stream->Size() - Stream->Position())
        throw EReadError(rtltext::SReadError);
    TVWKRegionData d(std::size_t(size), 0);
    if (size > 0)
        Stream->ReadBuffer(d.data(), size);
    // A size of 0 reaches SetRegionData as no data and clears it.
    SetRegionData(d.data(), size);
}

void TVWKRegionMask::WriteRegionData(TStream* Stream)
{
    // Only the bytes are written; their count travels separately as RegionDataSize.
    if (hasData_)
        Stream->WriteBuffer(data_.data(), std::int64_t(data_.size()));
}

void TVWKRegionMask::ReadBmp(TStream* Stream, int Index)
{
    // At least the compression flag byte must remain in the stream.
    if (Stream->Size() - Stream->Position() < 1)
        throw EReadError(rtltext::SReadError);
    const bool compressed = stReadByte(Stream) != 0;
    TBitmap b;
    // b is a temporary; SetBorderBmp copies it into the slot.
    stReadBitmap(Stream, &b, compressed);
    // The flag of the last bitmap read becomes the mask's Compressed, which WriteBmp then uses for
    // all three bitmaps.
    compressed_ = compressed;
    SetBorderBmp(Index, &b);
}

void TVWKRegionMask::WriteBmp(TStream* Stream, int Index)
{
    stWriteByte(Stream, compressed_ ? 1 : 0);
    stWriteBitmap(Stream, bitmaps_[Index].get(), compressed_, VWKPixelFormatColors(pixelFormat_));
}

void TVWKRegionMask::DefineProperties(TFiler* Filer)
{
    TVWKObject::DefineProperties(Filer);
    // RegionData is written only while a non-empty block is held.
    Filer->DefineBinaryProperty(
        "RegionData", [this](TStream* s) { ReadRegionData(s); }, [this](TStream* s) { WriteRegionData(s); },
        hasData_ && !data_.empty());
    const char* names[] = {"BorderBmp", "BorderUpBmp", "BorderDnBmp"};
    // Each bitmap slot is its own binary property named from names. It is written only when it
    // holds a non-empty bitmap, and i is captured by value so that each lambda keeps its own slot.
    for (int i = 0; i < 3; ++i)
        Filer->DefineBinaryProperty(
            names[i], [this, i](TStream* s) { ReadBmp(s, i); }, [this, i](TStream* s) { WriteBmp(s, i); },
            bitmaps_[i] && !bitmaps_[i]->Empty());
}

} // namespace widgets
