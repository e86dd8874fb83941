#pragma once
// An icon as the system draws one: a colour picture and a monochrome mask
// of the same size. Where the mask is black the colour picture is painted;
// where it is white the colour is XOR-ed onto what lies below (black leaves
// it, white inverts it).

#include "platform/gdi/Bitmap.h"

#include <memory>

namespace platform {

class TIcon : public TPersistent {
    V_CLASS(TIcon, TPersistent)
public:
    TIcon();
    // From a colour picture and its mask (taken to the colour's size and
    // made monochrome).
    TIcon(TBitmap* Color, TBitmap* Mask);
    ~TIcon() override;

    int Width() const { return color_->Width(); }
    int Height() const { return color_->Height(); }
    bool Empty() const { return color_->Empty(); }
    TBitmap* ColorBitmap() const { return color_.get(); }
    TBitmap* MaskBitmap() const { return mask_.get(); }

    // Draws the icon with its top-left corner at (X, Y).
    void Draw(TCanvas* Canvas, int X, int Y) const;

private:
    std::unique_ptr<TBitmap> color_;
    std::unique_ptr<TBitmap> mask_;
};

} // namespace platform
