#pragma once
// What a control uses of an image or a bitmap list: every drawing and query
// names an entry of the list (List) and an image within it (Image).

#include "platform/gdi/Bitmap.h"
#include "widgets/vwk/base/VWKCustomContainer.h"
#include "widgets/vwk/graphics/VwkgraphPictures.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

namespace widgets {

class TVWKCustomImageList : public TVWKCustomContainer {
    V_CLASS(TVWKCustomImageList, TVWKCustomContainer)
public:
    explicit TVWKCustomImageList(TComponent* AOwner) : TVWKCustomContainer(AOwner) {}

    int ListIndex() const { return listIndex_; }
    // EInvalidGraphicOperation with the list-index text when Value is not
    // below the number of entries.
    void SetIndex(int Value);
    TVWKSavePixelFormat DefaultPixelFormat() const { return defaultPixelFormat_; }
    void SetDefaultPixelFormat(TVWKSavePixelFormat Value) { defaultPixelFormat_ = Value; }

    virtual TCanvas* BmpCanvas(int List) = 0;
    virtual TRect ItemRect(int List, int Image) = 0;
    // Which 0 the width, 1 the height of one image; 0 otherwise or for a
    // missing entry.
    virtual int Dimensions(int List, int Which) = 0;
    virtual int ItemCount(int List) = 0;
    virtual bool IsValidItem(int List, int Image) = 0;
    virtual void GetBitmapItem(int List, int Image, TBitmap* Bitmap) = 0;
    virtual bool Masked(int List) = 0;
    virtual const TVWKPalette* Palette(int List) = 0;
    // White for a missing entry.
    virtual TColor TransparentColor(int List, int Image) = 0;
    virtual TColor GetColorAtPoint(TPoint Point, int List, int Image) = 0;
    virtual void Draw(TCanvas* Canvas, int X, int Y, int List, int Image) = 0;
    virtual TRect DrawExt(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, int List, int Image) = 0;
    virtual void ClipDraw(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, std::uint32_t Value, TColor Colour,
                          int List, int Image) = 0;

    void Assign(platform::TPersistent* Source) override;

protected:
    void ResetIndex() { listIndex_ = 0; }

private:
    int listIndex_ = 0;
    TVWKSavePixelFormat defaultPixelFormat_ = spfDefault;
};

} // namespace widgets
