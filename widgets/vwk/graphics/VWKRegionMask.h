#pragma once
// A region kept as raw region data, with up to three border bitmaps.
//
// Region data: a 32-byte header (header size 32, type 1 = rectangles, the
// rectangle count n, the size of the rectangles 16n, the bounding
// rectangle), then n rectangles, each left, top, right, bottom as 32-bit
// little-endian integers. Data read from a stream is checked before a
// region is built from it: a header or rectangles that do not agree with
// the size give no region.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/VwkgraphPictures.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace widgets {

using platform::HRGN;
using platform::TBitmap;

using TVWKRegionData = std::vector<std::uint8_t>;

// The data of a region (nil: none, empty data).
TVWKRegionData VWKRegionDataFrom(HRGN Region);
// A new region from data; nil when the data is empty or not well formed.
HRGN VWKRegionFromData(const std::uint8_t* Data, std::size_t Size);
inline HRGN VWKRegionFromData(const TVWKRegionData& Data)
{
    return VWKRegionFromData(Data.data(), Data.size());
}

class TVWKRegionMask : public TVWKObject {
    V_CLASS(TVWKRegionMask, TVWKObject)
public:
    TVWKRegionMask();
    ~TVWKRegionMask() override;
    static void DefinePublished(platform::TPublisher<TVWKRegionMask>& p);

    int RegionDataSize() const { return dataSize_; }
    // Stores the size only; the data comes with it when read.
    void SetDataSize(int Value) { dataSize_ = Value; }
    bool Compressed() const { return compressed_; }
    void SetCompressed(bool Value) { compressed_ = Value; }
    TVWKSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TVWKSavePixelFormat Value) { pixelFormat_ = Value; }

    // The data block: nil when none.
    const TVWKRegionData* RegionData() const { return hasData_ ? &data_ : nullptr; }
    // Copies Size bytes as the data (none for 0) and sets the size.
    void SetRegionData(const std::uint8_t* Data, int Size);
    // Takes the data of a region (RegionDataSize follows it).
    void GetRegionData(HRGN Region);
    void FreeRegionData();

    // 0 the border, 1 up, 2 down.
    TBitmap* BorderBmp(int Index) const;
    void SetBorderBmp(int Index, TBitmap* Bitmap);
    TBitmap* CreateBorderUpBmp();
    TBitmap* CreateBorderDnBmp();

    // From another mask: with data, its size and bytes, the three bitmaps
    // and Compressed; without, this one keeps no data and its bitmaps.
    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    void ReadRegionData(platform::TStream* Stream);
    void WriteRegionData(platform::TStream* Stream);
    void ReadBmp(platform::TStream* Stream, int Index);
    void WriteBmp(platform::TStream* Stream, int Index);

    int dataSize_ = 0;
    bool compressed_ = false;
    TVWKSavePixelFormat pixelFormat_ = spfDefault;
    bool hasData_ = false;
    TVWKRegionData data_;
    std::unique_ptr<TBitmap> bitmaps_[3];
};

} // namespace widgets
