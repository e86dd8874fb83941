#pragma once
// The fill of a shape button's face: none, a brush bitmap, the owner's
// brush, a bitmap, a bitmap taken from a bitmap list, or a gradient. The
// owned bitmap and gradient report their changes through the fill.

#include "platform/gdi/Bitmap.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/VWKGradient.h"
#include "widgets/vwk/graphics/VwkgraphPictures.h"

#include <memory>

namespace widgets {

class TVWKShapeFill : public TVWKObject {
    V_CLASS(TVWKShapeFill, TVWKObject)
public:
    TVWKShapeFill();
    ~TVWKShapeFill() override;
    static void DefinePublished(platform::TPublisher<TVWKShapeFill>& p);

    TBitmap* Bitmap() const { return bitmap_.get(); }
    void SetBitmap(TBitmap* Value) { bitmap_->Assign(Value); }
    TVWKFillStyle Style() const { return style_; }
    virtual void SetFillStyle(TVWKFillStyle Value);
    TVWKGradient* Gradient() const { return gradient_.get(); }
    void SetGradient(TVWKGradient* Value) { gradient_->Assign(Value); }
    TVWKTileMode TileMode() const { return tileMode_; }
    void SetTileMode(TVWKTileMode Value);
    // The picture the owner takes from its bitmap list (no notification).
    TBitmap* ListBitmap() const { return listBitmap_.get(); }
    void SetListBitmap(TBitmap* Value);

    // Bitmap for sfBitmap, ListBitmap for sfBitmapList, otherwise nil.
    TBitmap* GetBitmap() const;
    bool GetEmpty() const;
    // Whether the fill depends on the owner's size (a resized owner then
    // repaints everything).
    bool GetMustRedraw() const;
    const TVWKPalette* GetPalette() const;

    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

protected:
    TVWKFillStyle style_ = sfBrush;
    TVWKTileMode tileMode_ = tmTile;

private:
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TBitmap> listBitmap_;
    std::unique_ptr<TVWKGradient> gradient_;
};

// The palette of a bitmap with an indexed format; nil otherwise.
const TVWKPalette* VWKBitmapPalette(TBitmap* Bitmap);

} // namespace widgets
