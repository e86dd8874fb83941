/*
 * Keeps a picture in two forms that are synchronised lazily: packed DIB rows in the pixel format,
 * and an RGB32 QImage, each with a valid flag. EnsureImage and EnsureDib rebuild whichever form is
 * stale from the other, and each writer marks the other form stale. Format changes, SetSize and
 * FromImage pass the image through the rows, so it shows only the colours the format keeps. Most
 * changes end in Changed, which also drops the cached mask.
 */
#include "platform/gdi/Bitmap.h"

#include "platform/gdi/BmpCodec.h"
#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Raster.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

using raster::FromPixel;
using raster::ToPixel;

namespace {

// The canvas of a bitmap: its context draws on the bitmap's pixels.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* bitmap) : dc_(bitmap) {}

protected:
    void CreateHandle() override { SetHandle(&dc_); }

private:
    TDC dc_;
};

// Images and pixel counts the program accepts; far above its own pictures.
constexpr int kMaxSide = 32768;
// A 32768 x 32768 picture passes the side check, but at about 1.07 billion pixels it fails this
// one. At the limit of 134,217,728 pixels, the RGB32 image alone takes 512 MiB.
constexpr long long kMaxPixels = 128LL * 1024 * 1024;

} // namespace

int BitsPerPixel(TPixelFormat f)
{
    switch (f) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    // A 15-bit pixel fills a 16-bit word with its top bit unused: 5 bits each of red, green and
    // blue.
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    case pf32bit:
    case pfDevice: return 32;
    case pfCustom: return 0;
    }
    return 0;
}

std::vector<COLORREF> DefaultPalette(TPixelFormat f)
{
    static const COLORREF std16[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                                       RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                                       RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                                       RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    switch (f) {
    case pf1bit: return {RGB(0, 0, 0), RGB(255, 255, 255)};
    case pf4bit: return std::vector<COLORREF>(std::begin(std16), std::end(std16));
    // The 16 standard colours, a cube of 6 levels per channel at steps of 51 (216 entries) and 24
    // greys from 10 to 240 make exactly 256 entries.
    case pf8bit: {
        std::vector<COLORREF> p(std::begin(std16), std::end(std16));
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    p.push_back(RGB(r * 51, g * 51, b * 51));
        for (int i = 1; i <= 24; ++i)
            p.push_back(RGB(i * 10, i * 10, i * 10));
        return p;
    }
    default: return {};
    }
}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TBitmapCanvas>(this);
        canvas_->OnChange = [this](TObject*) { Changed(); };
    }
    return canvas_.get();
}

void TBitmap::Changed()
{
    mask_.reset();
    TGraphic::Changed();
}

COLORREF TBitmap::NewPixelColor()
{
    return canvas_ ? ColorToColorRef(canvas_->Brush()->Color()) : RGB(255, 255, 255);
}

bool TBitmap::Monochrome() const
{
    // Only the exact black-and-white palette counts, so a 1-bit bitmap with any other two colours
    // is treated as a colour bitmap.
    return format_ == pf1bit && palette_.size() == 2 && palette_[0] == 0 && palette_[1] == 0xFFFFFF;
}

void TBitmap::EnsureImage()
{
    if (!imageValid_) {
        DibToImage();
        imageValid_ = true;
        unquantized_ = false;
    }
}

// An out-of-date row copy is dropped, not zeroed: ImageToDib rebuilds it
// from zeros when it is asked for, and a large picture drawn through its
// image alone no longer pays a second buffer that nothing reads.
void TBitmap::DropDib()
{
    dib_.clear();
    dibValid_ = false;
}

void TBitmap::EnsureDib()
{
    if (!dibValid_) {
        ImageToDib();
        dibValid_ = true;
    }
}

void TBitmap::DibToImage()
{
    if (Empty()) {
        image_ = QImage();
        return;
    }
    if (image_.width() != width_ || image_.height() != height_ || image_.format() != QImage::Format_RGB32)
        image_ = QImage(width_, height_, QImage::Format_RGB32);
    const int bits = BitsPerPixel(format_), stride = DibStride(width_, bits);
    // Unused palette slots read as opaque black, so an index beyond a short palette still yields a
    // colour.
    std::vector<QRgb> pal(256, 0xFF000000u);
    for (size_t i = 0; i < palette_.size() && i < 256; ++i)
        pal[i] = ToPixel(palette_[i]);
    for (int y = 0; y < height_; ++y) {
        // Rows are stored bottom-up: with a height of 3, image row 0 reads stored row 2.
        const std::uint8_t* s = dib_.data() + size_t(height_ - 1 - y) * size_t(stride);
        QRgb* d = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            switch (bits) {
            // Pixels are packed most significant bit first, so x = 10 lies in byte 1, bit 5.
            case 1: d[x] = pal[(s[x >> 3] >> (7 - (x & 7))) & 1]; break;
            case 4: d[x] = pal[(x & 1) ? (s[x >> 1] & 0x0F) : (s[x >> 1] >> 4)]; break;
            case 8: d[x] = pal[s[x]]; break;
            case 16: {
                unsigned v = unsigned(s[2 * x]) | (unsigned(s[2 * x + 1]) << 8);
                unsigned r, g, b;
                if (format_ == pf16bit) {
                    r = (v >> 11) & 31;
                    g = (v >> 5) & 63;
                    b = v & 31;
                    // Channels widen by repeating their top bits. A 6-bit green of 63 becomes 252
                    // | 3 = 255 and 0 stays 0, so black and white survive exactly.
                    g = (g << 2) | (g >> 4);
                } else {
                    r = (v >> 10) & 31;
                    g = (v >> 5) & 31;
                    b = v & 31;
                    g = (g << 3) | (g >> 2);
                }
                d[x] = 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (g << 8) | ((b << 3) | (b >> 2));
                break;
            }
            case 24: d[x] = 0xFF000000u | (QRgb(s[3 * x + 2]) << 16) | (QRgb(s[3 * x + 1]) << 8) | s[3 * x]; break;
            default: d[x] = 0xFF000000u | (QRgb(s[4 * x + 2]) << 16) | (QRgb(s[4 * x + 1]) << 8) | s[4 * x]; break;
            }
        }
    }
}

void TBitmap::ImageToDib()
{
    const int bits = BitsPerPixel(format_), stride = DibStride(width_, bits);
    // Resizing keeps the existing bytes, so a 32-bit row's fourth byte survives a rebuild; after
    // DropDib the rows start from zeros.
    dib_.resize(size_t(stride) * size_t(height_));
    if (Empty())
        return;
    // Each distinct colour is searched in the palette once and then cached for the rest of the
    // picture.
    std::unordered_map<QRgb, std::uint8_t> nearest;
    auto index = [&](QRgb p) -> std::uint8_t {
        p |= 0xFF000000u;
        auto it = nearest.find(p);
        if (it != nearest.end())
            return it->second;
        int best = 0;
        long bestD = -1;
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        // The nearest entry is found by squared RGB distance; the first entry wins ties and an
        // exact match stops the search. Against black and white, grey (100,100,100) scores 30000
        // against 72075 and takes index 0.
        for (size_t i = 0; i < palette_.size(); ++i) {
            long dr = r - GetRValue(palette_[i]), dg = g - GetGValue(palette_[i]), db = b - GetBValue(palette_[i]);
            long d = dr * dr + dg * dg + db * db;
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = int(i);
            }
            if (d == 0)
                break;
        }
        nearest[p] = std::uint8_t(best);
        return std::uint8_t(best);
    };
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* d = dib_.data() + size_t(height_ - 1 - y) * size_t(stride);
        const QRgb* s = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        // Sub-byte formats OR their pixels into the row, so the row's bytes, padding included, are
        // cleared first.
        if (bits < 8)
            std::fill(d, d + stride, 0);
        for (int x = 0; x < width_; ++x) {
            const QRgb p = s[x];
            switch (bits) {
            case 1: d[x >> 3] |= std::uint8_t((index(p) & 1) << (7 - (x & 7))); break;
            case 4: d[x >> 1] |= std::uint8_t((x & 1) ? (index(p) & 0x0F) : (index(p) << 4)); break;
            case 8: d[x] = index(p); break;
            case 16: {
                // Packing keeps each channel's top bits: in the 5-6-5 layout, red 255 becomes 31
                // and green 255 becomes 63.
                unsigned r = qRed(p), g = qGreen(p), b = qBlue(p), v;
                if (format_ == pf16bit)
                    v = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
                else
                    v = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
                d[2 * x] = std::uint8_t(v);
                d[2 * x + 1] = std::uint8_t(v >> 8);
                break;
            }
            case 24:
                d[3 * x] = std::uint8_t(qBlue(p));
                d[3 * x + 1] = std::uint8_t(qGreen(p));
                d[3 * x + 2] = std::uint8_t(qRed(p));
                break;
            default: // the fourth byte keeps its value
                d[4 * x] = std::uint8_t(qBlue(p));
                d[4 * x + 1] = std::uint8_t(qGreen(p));
                d[4 * x + 2] = std::uint8_t(qRed(p));
                break;
            }
        }
    }
}

void TBitmap::SetSize(int w, int h)
{
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == width_ && h == height_)
        return;
    // The limits are checked before anything changes, so a rejected size leaves the bitmap as it
    // was.
    if (w > kMaxSide || h > kMaxSide || (long long)w * h > kMaxPixels)
        throw EInvalidGraphicOperation(gdtext::SInvalidImageSize);
    EnsureImage();
    QImage img;
    if (w > 0 && h > 0) {
        img = QImage(w, h, QImage::Format_RGB32);
        // The whole new image takes the brush colour first, and the overlap with the old picture
        // is then copied over it, anchored at the top left.
        img.fill(ToPixel(NewPixelColor()));
        if (!image_.isNull()) {
            for (int y = 0; y < std::min(h, height_); ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), std::min(w, width_),
                            reinterpret_cast<QRgb*>(img.scanLine(y)));
        }
    }
    image_ = img;
    width_ = w;
    height_ = h;
    imageValid_ = true;
    DropDib();
    // For these formats the image is written into the rows and then marked stale, so the next read
    // rebuilds it with the brush colour reduced.
    if (Monochrome() || format_ == pf4bit || format_ == pf8bit || format_ == pf15bit || format_ == pf16bit) {
        // The new pixels show what the format keeps of them.
        EnsureDib();
        imageValid_ = false;
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat f)
{
    if (f == format_)
        return;
    if (f == pfCustom)
        throw EInvalidGraphic(gdtext::SInvalidPixelFormat);
    EnsureImage();
    format_ = f;
    // Any palette set earlier is lost, because the new format starts from its default palette.
    palette_ = DefaultPalette(f);
    DropDib();
    // This is the conversion itself: the image is written into rows of the new format, then marked
    // stale so it shows only what those rows keep.
    EnsureDib();
    imageValid_ = false;
    Changed();
}

void TBitmap::SetHandleType(TBitmapHandleType t)
{
    if (t == HandleType())
        return;
    SetPixelFormat(t == bmDDB ? pfDevice : pf32bit);
}

void TBitmap::SetPalette(const std::vector<COLORREF>& entries)
{
    if (BitsPerPixel(format_) > 8)
        return;
    // The rows are made current first, so pixels keep their indices and only their colours change
    // once the image is rebuilt.
    EnsureDib();
    palette_ = entries;
    // The palette is padded with black or cut to 2, 16 or 256 entries; three colours given to a
    // 4-bit bitmap leave 13 black slots.
    palette_.resize(size_t(1) << BitsPerPixel(format_), 0);
    imageValid_ = false;
    Changed();
}

void TBitmap::SetMonochrome(bool v)
{
    if (v == Monochrome())
        return;
    EnsureImage();
    if (v) {
        // The colour-to-monochrome rule of the blits: the background colour
        // (here the canvas's brush colour) becomes white.
        const QRgb bk = ToPixel(NewPixelColor()) & 0xFFFFFF;
        for (int y = 0; y < height_; ++y) {
            QRgb* p = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < width_; ++x)
                p[x] = (p[x] & 0xFFFFFF) == bk ? 0xFFFFFFFFu : 0xFF000000u;
        }
        format_ = pf1bit;
        palette_ = DefaultPalette(pf1bit);
    } else {
        format_ = pfDevice;
        palette_.clear();
    }
    DropDib();
    Changed();
}

void TBitmap::Mask(TColor color)
{
    EnsureImage();
    const QRgb key = ToPixel(ColorToColorRef(color)) & 0xFFFFFF;
    for (int y = 0; y < height_; ++y) {
        QRgb* p = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < width_; ++x)
            p[x] = (p[x] & 0xFFFFFF) == key ? 0xFFFFFFFFu : 0xFF000000u;
    }
    format_ = pf1bit;
    palette_ = DefaultPalette(pf1bit);
    DropDib();
    Changed();
}

TBitmap* TBitmap::MaskHandle()
{
    // The mask is built once from a copy of this bitmap and kept until Changed or ScanLine drops
    // it.
    if (!mask_) {
        auto m = std::make_unique<TBitmap>();
        m->Assign(this);
        m->Mask(TransparentColor());
        mask_ = std::move(m);
    }
    return mask_.get();
}

std::uint8_t* TBitmap::ScanLine(int y)
{
    if (y < 0 || y >= height_ || width_ == 0)
        throw EInvalidGraphicOperation(gdtext::SScanLine);
    EnsureDib();
    // A caller may write through the returned row, so the image is marked stale and the mask
    // dropped; Changed is not called here.
    imageValid_ = false;
    mask_.reset();
    // With a height of 4 and 8 bytes per row, y = 0 starts at byte 24.
    return dib_.data() + size_t(height_ - 1 - y) * size_t(RowBytes());
}

const std::vector<std::uint8_t>& TBitmap::DibBits()
{
    EnsureDib();
    return dib_;
}

void TBitmap::SetDib(int w, int h, TPixelFormat f, std::vector<COLORREF> palette, std::vector<std::uint8_t> bits)
{
    // Everything is checked before any member changes, and the rows must be exactly DibStride
    // times h bytes long.
    if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide || (long long)w * h > kMaxPixels || f == pfCustom ||
        bits.size() != size_t(DibStride(w, BitsPerPixel(f))) * size_t(h))
        throw EInvalidGraphic(gdtext::SInvalidBitmap);
    if (BitsPerPixel(f) <= 8)
        palette.resize(size_t(1) << BitsPerPixel(f), 0);
    else
        palette.clear();
    width_ = w;
    height_ = h;
    format_ = f;
    palette_ = std::move(palette);
    dib_ = std::move(bits);
    dibValid_ = true;
    imageValid_ = false;
    Changed();
}

TColor TBitmap::TransparentColor()
{
    if (transparentMode_ == tmFixed)
        return transparentColor_;
    // In automatic mode the colour is that of the bottom-left pixel, read after SurfacePixels has
    // reduced it to the pixel format.
    if (Empty())
        return clDefault;
    SurfacePixels(false);
    QRgb p = reinterpret_cast<const QRgb*>(image_.constScanLine(height_ - 1))[0];
    return TColor(FromPixel(p) | 0x02000000);
}

void TBitmap::SetTransparentColor(TColor c)
{
    if (c == transparentColor_ && (c == clDefault) == (transparentMode_ == tmAuto))
        return;
    transparentColor_ = c;
    transparentMode_ = c == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode m)
{
    if (m == transparentMode_)
        return;
    // tmAuto goes through clDefault, while tmFixed freezes the colour found automatically at this
    // moment.
    if (m == tmAuto)
        SetTransparentColor(clDefault);
    else
        SetTransparentColor(TransparentColor());
}

void TBitmap::Assign(TPersistent* Source)
{
    // A null source empties the pixels but keeps the format, the palette and the transparency
    // settings.
    if (!Source) {
        width_ = height_ = 0;
        dib_.clear();
        image_ = QImage();
        dibValid_ = imageValid_ = true;
        Changed();
        return;
    }
    if (auto* b = dynamic_cast<TBitmap*>(Source)) {
        if (b == this)
            return;
        width_ = b->width_;
        height_ = b->height_;
        format_ = b->format_;
        palette_ = b->palette_;
        // Stale rows are not copied; the copy keeps the same valid flags and rebuilds the rows
        // from its image when needed.
        dib_ = b->dibValid_ ? b->dib_ : std::vector<std::uint8_t>();
        image_ = b->image_.copy();
        dibValid_ = b->dibValid_;
        imageValid_ = b->imageValid_;
        unquantized_ = b->unquantized_;
        transparentMode_ = b->transparentMode_;
        transparentColor_ = b->transparentColor_;
        TGraphic::SetTransparent(b->Transparent());
        Changed();
        return;
    }
    TGraphic::Assign(Source);
}

QImage* TBitmap::SurfacePixels(bool forWrite)
{
    if (Empty())
        return nullptr;
    EnsureImage();
    if (forWrite) {
        dibValid_ = false;
        mask_.reset();
        // Formats below 24 bits show what they keep of a colour, as soon as
        // the pixels are read again.
        unquantized_ = BitsPerPixel(format_) < 24 && !Monochrome();
    } else if (unquantized_) {
        // Pixels drawn in colours the format cannot hold are reduced through the rows before they
        // are read. On a pf8bit bitmap, a drawn (1, 2, 3) reads back as its nearest palette entry.
        EnsureDib();
        DibToImage();
        unquantized_ = false;
    }
    return &image_;
}

QImage TBitmap::ToImage()
{
    SurfacePixels(false);
    return image_.copy();
}

void TBitmap::FromImage(const QImage& img, TPixelFormat format)
{
    if (img.width() > kMaxSide || img.height() > kMaxSide || (long long)img.width() * img.height() > kMaxPixels)
        throw EInvalidGraphicOperation(gdtext::SInvalidImageSize);
    image_ = img.convertToFormat(QImage::Format_RGB32);
    width_ = image_.width();
    height_ = image_.height();
    format_ = format == pfCustom ? pf24bit : format;
    palette_ = DefaultPalette(format_);
    imageValid_ = true;
    DropDib();
    // Formats of 16 bits or fewer are reduced through their rows at once; 24-bit and 32-bit rows
    // are built only when asked for.
    if (BitsPerPixel(format_) <= 16) {
        EnsureDib();
        imageValid_ = false;
    }
    Changed();
}

void TBitmap::Draw(TCanvas* canvas, const TRect& r)
{
    if (!canvas || Empty())
        return;
    HDC dst = canvas->Handle();
    // The bitmap's own canvas context is the source, and asking for it creates the canvas on first
    // use.
    HDC src = Canvas()->Handle();
    if (Transparent()) {
        TransparentBlt(dst, r.Left, r.Top, r.Width(), r.Height(), src, 0, 0, width_, height_,
                       ColorToColorRef(TransparentColor()));
        return;
    }
    // The blit maps a monochrome source's white pixels to the destination's background colour and
    // the others to its text colour, so these two settings decide the look; they are restored
    // afterwards.
    COLORREF oldText = 0, oldBk = 0;
    const bool mono = Monochrome();
    if (mono) {
        // A monochrome picture shows as black and white.
        oldText = SetTextColor(dst, 0);
        oldBk = SetBkColor(dst, 0xFFFFFF);
    }
    StretchBlt(dst, r.Left, r.Top, r.Width(), r.Height(), src, 0, 0, width_, height_, canvas->CopyMode());
    if (mono) {
        SetTextColor(dst, oldText);
        SetBkColor(dst, oldBk);
    }
}

void TBitmap::LoadFromStream(TStream* stream)
{
    ReadBmp(stream, *this);
}

void TBitmap::SaveToStream(TStream* stream)
{
    WriteBmp(stream, *this);
}

void TBitmap::ReadData(TStream* stream)
{
    const std::int64_t size = stream->ReadU32();
    if (size == 0) {
        Assign(nullptr);
        return;
    }
    // A size beyond what is left in the stream is refused before any copying.
    if (size > stream->Size() - stream->Position())
        throw EInvalidGraphic(gdtext::SInvalidBitmap);
    // The BMP reader gets a stream holding exactly these bytes, so it cannot read past the
    // recorded size.
    TMemoryStream m;
    m.CopyFrom(stream, size);
    m.SetPosition(0);
    LoadFromStream(&m);
}

void TBitmap::WriteData(TStream* stream)
{
    TMemoryStream m;
    if (!Empty())
        SaveToStream(&m);
    stream->WriteU32(std::uint32_t(m.Size()));
    if (m.Size() > 0)
        stream->WriteBuffer(m.Memory(), m.Size());
}

} // namespace platform
