#pragma once
// Bitmap lists: each item one bitmap of any size, stored in the form or
// loaded on demand from a container file, the program's resources or a
// folder (the container's Source).
//
// Item data: the item block, with the media bit set when the bitmap is not
// empty and the saved pixel format's flag bit; then the bitmap as a bitmap
// block.

#include "widgets/vwk/graphics/VWKCustomImageList.h"

#include <memory>

namespace widgets {

class TVWKBitmapListItem : public TVWKListItem {
    V_CLASS(TVWKBitmapListItem, TVWKListItem)
public:
    explicit TVWKBitmapListItem(TComponent* AOwner);
    ~TVWKBitmapListItem() override;
    static void DefinePublished(platform::TPublisher<TVWKBitmapListItem>& p);

    // The bitmap, loaded first from the container's source when it is
    // empty.
    TBitmap* GetBitmap();
    void SetBitmap(TBitmap* Value);
    TVWKSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TVWKSavePixelFormat Value) { pixelFormat_ = Value; }

    bool GetEmpty() const override;
    void FreeData() override;
    std::uint8_t WriteFlag() const override;
    void ReadData(TStream* Stream) override;
    void WriteData(TStream* Stream) override;
    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    void LoadFromSource();

    std::unique_ptr<TBitmap> bitmap_;
    TVWKSavePixelFormat pixelFormat_ = spfDefault;
};

class TVWKBitmapList : public TVWKCustomImageList {
    V_CLASS(TVWKBitmapList, TVWKCustomImageList)
public:
    explicit TVWKBitmapList(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKBitmapList>& p);

    TVWKBitmapListItem* GetArrayItem(int Index) const;
    TVWKBitmapListItem* GetArrayNameItem(const AnsiString& Name) const;
    // The bitmap of the item at ListIndex.
    TBitmap* GetBitmap() const;

    // One image per entry: Image is not looked at.
    TCanvas* BmpCanvas(int List) override;
    TRect ItemRect(int List, int Image) override;
    int Dimensions(int List, int Which) override;
    int ItemCount(int List) override;
    bool IsValidItem(int List, int Image) override;
    void GetBitmapItem(int List, int Image, TBitmap* Bitmap) override;
    bool Masked(int List) override { return false; }
    const TVWKPalette* Palette(int List) override;
    TColor TransparentColor(int List, int Image) override;
    TColor GetColorAtPoint(TPoint Point, int List, int Image) override;
    void Draw(TCanvas* Canvas, int X, int Y, int List, int Image) override;
    TRect DrawExt(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, int List, int Image) override;
    void ClipDraw(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, std::uint32_t Value, TColor Colour, int List,
                  int Image) override;

private:
    TVWKBitmapListItem* Entry(int List) const;
};

// Reads bitmap-list item Index of a bitmap-list container file into Bitmap.
bool VWKBMLGetItem(const AnsiString& FileName, int Index, TBitmap* Bitmap);
// Bitmaps are not loaded out of libraries: no code is loaded from a name
// read from a file. Answers false and leaves Bitmap alone.
bool VWKBmpLoadFromFile(const AnsiString& LibraryName, int Ident, TBitmap* Bitmap);
// Answers true and loads nothing.
bool VWKBmpLoad(void* Library, int Ident, TBitmap* Bitmap);

} // namespace widgets
