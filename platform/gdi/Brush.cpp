/*
 * TBrush keeps the colour, style and borrowed pattern bitmap used for fills, and calls Changed
 * only when a value really changes. GetLogBrush turns these into the value the device context
 * takes, copying the bitmap's pixels into a shared image.
 */
#include "platform/gdi/Brush.h"

#include "platform/gdi/Bitmap.h"

namespace platform {

void TBrush::Assign(TPersistent* Source)
{
    if (auto* b = dynamic_cast<TBrush*>(Source)) {
        if (b == this)
            return;
        color_ = b->color_;
        style_ = b->style_;
        bitmap_ = b->bitmap_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor v)
{
    // A clear brush given its current colour still becomes solid.
    if (v == color_ && style_ != bsClear)
        return;
    color_ = v;
    if (style_ == bsClear)
        style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle v)
{
    if (v != style_) {
        style_ = v;
        Changed();
    }
}

void TBrush::SetBitmap(TBitmap* v)
{
    if (v != bitmap_) {
        bitmap_ = v;
        Changed();
    }
}

TLogBrush TBrush::GetLogBrush() const
{
    TLogBrush b;
    b.Style = style_;
    b.Color = ColorToColorRef(color_);
    if (bitmap_ && !bitmap_->Empty()) {
        b.Pattern = std::make_shared<const QImage>(bitmap_->ToImage());
        b.PatternMono = bitmap_->Monochrome();
    }
    return b;
}

} // namespace platform
