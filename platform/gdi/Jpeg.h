#pragma once
// TJPEGImage: a JPEG picture, decoded and encoded through libjpeg. A
// truncated or damaged file raises EInvalidGraphic (the decoder's errors
// are caught, the process goes on) and the picture stays as it was.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class TJPEGImage : public TGraphic {
    V_CLASS(TJPEGImage, TGraphic)
public:
    TJPEGImage();
    ~TJPEGImage() override;

    void Assign(TPersistent* Source) override;

    bool Empty() const override { return !bitmap_ || bitmap_->Empty(); }
    int Width() const override { return bitmap_ ? bitmap_->Width() : 0; }
    int Height() const override { return bitmap_ ? bitmap_->Height() : 0; }
    // A JPEG picture keeps its size; these do nothing.
    void SetWidth(int) override {}
    void SetHeight(int) override {}

    // 1..100, used when the picture is encoded again.
    int CompressionQuality() const { return quality_; }
    void SetCompressionQuality(int q);
    bool Grayscale() const { return grayscale_; }
    void SetGrayscale(bool v);

    void LoadFromStream(TStream* stream) override;
    // Writes the file as it was read, or encodes the picture when it came
    // from a bitmap or its settings changed.
    void SaveToStream(TStream* stream) override;
    void Draw(TCanvas* canvas, const TRect& rect) override;
    // The form "Data": a 4-byte size, then the JPEG file.
    void ReadData(TStream* stream) override;
    void WriteData(TStream* stream) override;

    // The decoded picture (pf24bit); null when empty.
    TBitmap* Bitmap() const { return bitmap_.get(); }

protected:
    void AssignTo(TPersistent* Dest) override;

private:
    std::unique_ptr<TBitmap> bitmap_;
    std::vector<std::uint8_t> data_; // the file as read; empty once it must be encoded
    int quality_ = 90;
    bool grayscale_ = false;
};

// Decodes a JPEG file held in memory into bitmap (pf24bit); EInvalidGraphic
// for anything that is not a complete, valid JPEG of a sensible size. The
// size is judged from the header, against the limits and against the
// length of the file, before any picture memory is taken; decoding stops
// at the first damaged part, so a broken file costs what it holds.
void DecodeJpeg(const std::uint8_t* data, std::size_t size, TBitmap& bitmap);
// Encodes the bitmap as a baseline JPEG file.
std::vector<std::uint8_t> EncodeJpeg(TBitmap& bitmap, int quality, bool grayscale);

} // namespace platform
