#pragma once
// TBitmap: a picture in one of the device-independent pixel formats, whose
// rows ScanLine hands out in the DIB layout (rows 4-byte aligned, bottom-up
// in memory: ScanLine[y + 1] lies below ScanLine[y]); pixels are blue,
// green, red (and a fourth byte for 32 bits), palette indices for 1, 4 and
// 8 bits (the high nibble / bit is the left pixel). Its canvas draws on the
// same pixels; the two views are kept in step on demand.

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Graphic.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
using enum TPixelFormat;
enum class TTransparentMode { tmAuto, tmFixed };
using enum TTransparentMode;
enum class TBitmapHandleType { bmDIB, bmDDB };
using enum TBitmapHandleType;

// Bits per pixel of a format (pfDevice is kept as 32, pfCustom as 0).
int BitsPerPixel(TPixelFormat f);
// Bytes of one DIB row.
constexpr int DibStride(int width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

class TBitmap : public TGraphic, public TDrawSurface {
    V_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    ~TBitmap() override;

    void Assign(TPersistent* Source) override;

    bool Empty() const override { return width_ == 0 || height_ == 0; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetWidth(int v) override { SetSize(v, height_); }
    void SetHeight(int v) override { SetSize(width_, v); }
    // Keeps the picture at the top left; new pixels take the canvas's brush
    // colour.
    void SetSize(int w, int h);

    TPixelFormat PixelFormat() const { return format_; }
    // Converts the pixels; indexed formats take the nearest palette colour.
    void SetPixelFormat(TPixelFormat f);
    TBitmapHandleType HandleType() const { return format_ == pfDevice ? bmDDB : bmDIB; }
    void SetHandleType(TBitmapHandleType t);
    // A monochrome bitmap: 1 bit, black and white.
    bool Monochrome() const;
    // Setting it converts: pixels of the canvas's brush colour become white,
    // all others black. Clearing it makes a device bitmap of the same look.
    void SetMonochrome(bool v);

    // The palette of an indexed format (2, 16 or 256 entries).
    const std::vector<COLORREF>& Palette() const { return palette_; }
    void SetPalette(const std::vector<COLORREF>& entries);

    // Row y of the pixels (0 = top); the caller may write through it.
    // EInvalidGraphicOperation outside 0..Height-1.
    std::uint8_t* ScanLine(int y);
    int RowBytes() const { return DibStride(width_, BitsPerPixel(format_)); }

    TCanvas* Canvas();

    TColor TransparentColor();
    void SetTransparentColor(TColor c);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode m);

    // Turns the picture into a monochrome mask: pixels of color white, all
    // others black.
    void Mask(TColor color);
    // A monochrome mask of the transparent colour (white where transparent),
    // owned by the bitmap and valid until its next change.
    TBitmap* MaskHandle();

    void LoadFromStream(TStream* stream) override;
    void SaveToStream(TStream* stream) override;
    // The form "Data": a 4-byte size, then the BMP file.
    void ReadData(TStream* stream) override;
    void WriteData(TStream* stream) override;

    void Draw(TCanvas* canvas, const TRect& rect) override;

    // The pixels as an RGB32 image (a copy).
    QImage ToImage();
    // Takes the pixels of an image (any format) as pf24bit, or as format.
    void FromImage(const QImage& img, TPixelFormat format = pf24bit);

    // TDrawSurface.
    QImage* SurfacePixels(bool forWrite) override;
    bool SurfaceMonochrome() const override { return Monochrome(); }
    QSize SurfaceSize() override { return QSize(width_, height_); }

    // The raw rows (bottom-up, DibStride per row) and a wholesale replacement
    // of size, format, palette and rows (the BMP reader's entry).
    const std::vector<std::uint8_t>& DibBits();
    void SetDib(int w, int h, TPixelFormat f, std::vector<COLORREF> palette, std::vector<std::uint8_t> bits);

protected:
    void Changed() override;

private:
    void EnsureImage();
    void EnsureDib();
    void DropDib();
    void ImageToDib();
    void DibToImage();
    COLORREF NewPixelColor();

    int width_ = 0;
    int height_ = 0;
    TPixelFormat format_ = pfDevice;
    std::vector<COLORREF> palette_;
    std::vector<std::uint8_t> dib_;
    QImage image_;
    bool dibValid_ = true;
    bool imageValid_ = true;
    // Drawn on but not yet reduced to what the pixel format holds.
    bool unquantized_ = false;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TBitmap> mask_;
};

// The default palette of an indexed format: black and white; the sixteen
// standard colours; the standard colours, a 6x6x6 colour cube and greys.
std::vector<COLORREF> DefaultPalette(TPixelFormat f);

} // namespace platform
