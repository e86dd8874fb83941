#pragma once
// TBrush: colour and style of fills; a bitmap makes it a pattern brush
// (the brush refers to the bitmap, it does not own it).

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GraphicsObject.h"

namespace platform {

class TBitmap;

class TBrush : public TGraphicsObject {
    V_CLASS(TBrush, TGraphicsObject)
public:
    TBrush() = default;
    static void DefinePublished(TPublisher<TBrush>& p);

    void Assign(TPersistent* Source) override;

    TColor Color() const { return color_; }
    // Setting a colour makes a clear brush solid, as the framework does.
    void SetColor(TColor v);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle v);
    TBitmap* Bitmap() const { return bitmap_; }
    void SetBitmap(TBitmap* v);

    // The brush as the device context takes it (the pattern's pixels are
    // copied at this moment).
    TLogBrush GetLogBrush() const;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    TBitmap* bitmap_ = nullptr;
};

} // namespace platform
