#pragma once
// Image lists: each item a strip of equal-sized images side by side (image
// i at x = i * Width) with an optional monochrome mask strip, grown by
// AllocBy cells at a time up to 32768 pixels.
//
// Item data: the item block (with the saved pixel format's flag bit), then
// Height, Width, AllocBy (32 bits each), Masked (one byte), then the image
// stream: the image count (32 bits) and, when above 0, the image strip cut
// to count * Width pixels as a bitmap block, then, when Masked, the mask
// strip as a bitmap block of 2 colours. Read data is checked against its
// sizes before the item takes it; a stream that does not agree is refused
// with EReadError and the item keeps what it had.

#include "widgets/vwk/graphics/VWKCustomImageList.h"

#include <memory>
#include <vector>

namespace widgets {

enum class TVWKDrawingStyle : std::uint8_t { dsFocus, dsSelected, dsNormal, dsTransparent };
using enum TVWKDrawingStyle;
enum class TVWKImageType : std::uint8_t { itImage, itMask };
using enum TVWKImageType;

// The widest strip an item keeps.
constexpr int kVWKMaxStripWidth = 32768;

class TVWKImageListItem : public TVWKListItem {
    V_CLASS(TVWKImageListItem, TVWKListItem)
public:
    explicit TVWKImageListItem(TComponent* AOwner);
    // EInvalidGraphicOperation "Taille d'image incorrecte" when either is
    // below 1.
    TVWKImageListItem(int Width, int Height);
    ~TVWKImageListItem() override;
    static void DefinePublished(platform::TPublisher<TVWKImageListItem>& p);

    int AllocBy() const { return allocBy_; }
    void SetAllocBy(int Value) { allocBy_ = Value; }
    bool Masked() const { return masked_; }
    void SetMaskedState(bool Value);
    // Index 0 Width, 1 Height. Values of 0 or less and equal values are
    // ignored; another value drops every image.
    int GetInteger(int Index) const { return Index == 0 ? width_ : height_; }
    void SetInteger(int Index, int Value);
    int Width() const { return width_; }
    int Height() const { return height_; }

    TColor BkColor = platform::clNone;
    TColor BlendColor = platform::clNone;
    TVWKDrawingStyle DrawingStyle = dsNormal;
    TVWKImageType ImageType = itImage;
    TVWKSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TVWKSavePixelFormat Value) { pixelFormat_ = Value; }

    int GetCount() const { return int(table_.size()); }
    bool GetEmpty() const override { return table_.empty(); }
    TBitmap* GetImageBitmap() const { return image_.get(); }
    // Nil while not masked.
    TBitmap* GetImageMaskBitmap() const { return mask_.get(); }
    TRect GetImageRect(int Index) const;
    // The strip's width in use (count * Width); the strip may be wider.
    int UsedWidth() const { return used_; }
    // Whether image Index got a mask of its own.
    bool HasOwnMask(int Index) const;

    // False for nil; true for Height high and a multiple of Width wide;
    // EInvalidGraphicOperation otherwise.
    bool CheckImage(TBitmap* Bitmap) const;
    int Add(TBitmap* Image, TBitmap* Mask);
    int AddMasked(TBitmap* Image, TColor TransparentColor);
    int Insert(int Index, TBitmap* Image, TBitmap* Mask);
    int InsertMasked(int Index, TBitmap* Image, TColor TransparentColor);
    void Replace(int Index, TBitmap* Image, TBitmap* Mask);
    void ReplaceMasked(int Index, TBitmap* Image, TColor TransparentColor);
    void Delete(int Index);
    void Move(int From, int To);
    // Drops every image without a notification.
    void Clear();
    void AddImages(TVWKImageListItem* Other);
    void InsertImages(int Index, TVWKImageListItem* Other);
    void GetBitmap(int Index, TBitmap* Bitmap);
    void GetMaskBitmap(int Index, TBitmap* Bitmap);
    // The colour of the cell's bottom-left pixel.
    TColor TransparentColor(int Index);
    TColor GetColorAtPoint(TPoint Point, int Index);
    void ConvertBmpToIML(TBitmap* Bitmap, int Count, bool Masked);
    bool LoadFromBitmap(const AnsiString& FileName, int Count, bool Masked);

    void Draw(TCanvas* Canvas, int X, int Y, int Index);
    TRect DrawExt(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, int Index);
    void ClipDraw(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, std::uint32_t Value, TColor Colour,
                  int Index);

    // A file of this item alone: identifier, count 1, its position, data.
    void SaveToFile(const AnsiString& FileName);
    void LoadFromFile(const AnsiString& FileName);

    void FreeData() override { Clear(); }
    std::uint8_t WriteFlag() const override;
    void ReadData(TStream* Stream) override;
    void WriteData(TStream* Stream) override;
    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

protected:
    // Grows the strips by one cell and appends its table entry; its index.
    int PrepareSpace();
    void CheckIndex(int Index) const;

private:
    struct Entry {
        std::int16_t X;
        std::uint8_t OwnMask;
        std::uint8_t Spare;
    };
    void InitStrips();
    void ResetMaskStrip();
    void GrowTo(int Width);
    void ReadImageStream(TStream* Stream);
    void WriteImageStream(TStream* Stream);
    void DrawTransparent(TCanvas* Canvas, int X, int Y, int Index);

    int allocBy_ = 4;
    bool masked_ = false;
    int height_ = 16;
    int width_ = 16;
    TVWKSavePixelFormat pixelFormat_ = spfDefault;
    std::unique_ptr<TBitmap> image_;
    std::unique_ptr<TBitmap> mask_;
    int used_ = 0;
    std::vector<Entry> table_;
};

class TVWKImageList : public TVWKCustomImageList {
    V_CLASS(TVWKImageList, TVWKCustomImageList)
public:
    explicit TVWKImageList(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKImageList>& p);

    TVWKImageListItem* GetArrayItem(int Index) const;
    TVWKImageListItem* GetArrayNameItem(const AnsiString& Name) const;
    // The item at ListIndex.
    TVWKImageListItem* GetList() const;

    TCanvas* BmpCanvas(int List) override;
    TRect ItemRect(int List, int Image) override;
    int Dimensions(int List, int Which) override;
    int ItemCount(int List) override;
    bool IsValidItem(int List, int Image) override;
    void GetBitmapItem(int List, int Image, TBitmap* Bitmap) override;
    bool Masked(int List) override;
    const TVWKPalette* Palette(int List) override;
    TColor TransparentColor(int List, int Image) override;
    TColor GetColorAtPoint(TPoint Point, int List, int Image) override;
    void Draw(TCanvas* Canvas, int X, int Y, int List, int Image) override;
    TRect DrawExt(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, int List, int Image) override;
    void ClipDraw(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, std::uint32_t Value, TColor Colour, int List,
                  int Image) override;

    void Assign(platform::TPersistent* Source) override;

private:
    // Nil for a missing entry.
    TVWKImageListItem* Entry(int List) const;
};

// Reads image-list item Index of an image-list container file into Item.
bool VWKIMLGetItem(const AnsiString& FileName, int Index, TVWKImageListItem* Item);

} // namespace widgets
