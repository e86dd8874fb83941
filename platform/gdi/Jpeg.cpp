#include "platform/gdi/Jpeg.h"

#include "platform/gdi/GraphicsErrors.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace platform {

namespace {

constexpr int kMaxJpegSide = 32768;
constexpr long long kMaxJpegPixels = 64LL * 1024 * 1024;
constexpr std::int64_t kMaxFile = 256LL * 1024 * 1024;
// What the decoder itself may allocate: a progressive or multi-scan file
// keeps every coefficient of the picture (two bytes a sample) until its
// last scan.
constexpr long kMaxDecoderMemory = 256L * 1024 * 1024;

// The decoder's error handling: instead of ending the process, an error
// jumps back to the call that set the jump buffer, which then raises.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool damaged; // a warning that means lost data (premature end ...)
    int code;     // the decoder's message number of the failure
    char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr c)
{
    auto* e = reinterpret_cast<ErrorManager*>(c->err);
    e->code = c->err->msg_code;
    (*c->err->format_message)(c, e->message);
    std::longjmp(e->jump, 1);
}

void EmitMessage(j_common_ptr c, int level)
{
    auto* e = reinterpret_cast<ErrorManager*>(c->err);
    // Warnings about extra bytes between markers are harmless; any other
    // warning means the picture lost data, and decoding stops there rather
    // than fill the rest of a picture its file does not hold.
    if (level < 0 && c->err->msg_code != JWRN_EXTRANEOUS_DATA) {
        e->damaged = true;
        ErrorExit(c);
    }
}

void OutputMessage(j_common_ptr) {}

void InitErrors(ErrorManager& e)
{
    jpeg_std_error(&e.pub);
    e.pub.error_exit = ErrorExit;
    e.pub.emit_message = EmitMessage;
    e.pub.output_message = OutputMessage;
    e.damaged = false;
    e.code = 0;
    e.message[0] = 0;
}

struct Decoded {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rows; // top-down 24-bit DIB rows
};

// Whether the frame's size is within the limits and the file can hold its
// data: Huffman-coded data gives every block of every component at least
// one bit (its DC code), so a file shorter than that cannot be complete.
bool SensibleSize(const jpeg_decompress_struct& cinfo, std::size_t fileSize)
{
    const long long w = cinfo.image_width, h = cinfo.image_height;
    if (w <= 0 || h <= 0 || w > kMaxJpegSide || h > kMaxJpegSide || w * h > kMaxJpegPixels)
        return false;
    if (cinfo.arith_code)
        return true;
    std::uint64_t blocks = 0;
    for (int i = 0; i < cinfo.num_components; ++i)
        blocks += std::uint64_t(cinfo.comp_info[i].width_in_blocks) * cinfo.comp_info[i].height_in_blocks;
    return (blocks + 7) / 8 <= fileSize;
}

// The libjpeg part: only plain data lives in this frame, so that the jump
// back from an error skips no destructor. Returns false on error.
bool DecodeRaw(const std::uint8_t* data, std::size_t size, Decoded* out, ErrorManager* err)
{
    jpeg_decompress_struct cinfo;
    cinfo.err = &err->pub;
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_read_header(&cinfo, TRUE);
    // The size is checked before decoding starts: starting allocates the
    // coefficients of the whole picture for a progressive file.
    const int w = int(cinfo.image_width), h = int(cinfo.image_height);
    if (!SensibleSize(cinfo, size)) {
        err->code = 0; // not a decoder error: the file is refused as a whole
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int comps = int(cinfo.output_components);
    const std::size_t stride = std::size_t(DibStride(w, 24));
    out->Width = w;
    out->Height = h;
    // The rows grow as they are decoded (top-down), so that a file that
    // breaks off early costs only what it held; the reserved space is
    // not touched before.
    out->Rows.reserve(stride * std::size_t(h));
    std::uint8_t* line = static_cast<std::uint8_t*>((*cinfo.mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, std::size_t(w) * std::size_t(comps)));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = line;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            break;
        out->Rows.resize(out->Rows.size() + stride);
        std::uint8_t* d = out->Rows.data() + out->Rows.size() - stride;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = line + std::size_t(x) * std::size_t(comps);
            if (cmyk) {
                // Adobe files store CMYK inverted.
                const int k = s[3];
                d[3 * x] = std::uint8_t(s[2] * k / 255);
                d[3 * x + 1] = std::uint8_t(s[1] * k / 255);
                d[3 * x + 2] = std::uint8_t(s[0] * k / 255);
            } else {
                d[3 * x] = s[2];
                d[3 * x + 1] = s[1];
                d[3 * x + 2] = s[0];
            }
        }
    }
    const bool complete = cinfo.output_scanline == cinfo.output_height;
    if (complete)
        jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return complete && !err->damaged;
}

// Turns top-down rows into the bottom-up order of a DIB.
void FlipRows(std::vector<std::uint8_t>& rows, int height)
{
    if (height < 2)
        return;
    const std::size_t stride = rows.size() / std::size_t(height);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rows.begin() + std::ptrdiff_t(std::size_t(top) * stride),
                         rows.begin() + std::ptrdiff_t(std::size_t(top + 1) * stride),
                         rows.begin() + std::ptrdiff_t(std::size_t(bottom) * stride));
}

struct Encoded {
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
};

bool EncodeRaw(const std::uint8_t* rgb, int w, int h, int quality, bool gray, Encoded* out, ErrorManager* err)
{
    jpeg_compress_struct cinfo;
    cinfo.err = &err->pub;
    if (setjmp(err->jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out->Buffer, &out->Size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    if (gray)
        jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + std::size_t(cinfo.next_scanline) * std::size_t(w) * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

[[noreturn]] void JpegError()
{
    throw EInvalidGraphic(gdtext::SInvalidJpeg);
}

[[noreturn]] void JpegError(const ErrorManager& e)
{
    if (e.code == 0)
        JpegError();
    throw EInvalidGraphic(gdtext::SJpegError, e.code);
}

} // namespace

void DecodeJpeg(const std::uint8_t* data, std::size_t size, TBitmap& bitmap)
{
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        JpegError();
    ErrorManager err;
    InitErrors(err);
    Decoded dec;
    if (!DecodeRaw(data, size, &dec, &err))
        JpegError(err);
    FlipRows(dec.Rows, dec.Height);
    bitmap.SetDib(dec.Width, dec.Height, pf24bit, {}, std::move(dec.Rows));
}

std::vector<std::uint8_t> EncodeJpeg(TBitmap& bitmap, int quality, bool grayscale)
{
    if (bitmap.Empty())
        return {};
    const int w = bitmap.Width(), h = bitmap.Height();
    QImage img = bitmap.ToImage();
    std::vector<std::uint8_t> rgb(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        std::uint8_t* d = rgb.data() + std::size_t(y) * std::size_t(w) * 3;
        for (int x = 0; x < w; ++x) {
            d[3 * x] = std::uint8_t(qRed(s[x]));
            d[3 * x + 1] = std::uint8_t(qGreen(s[x]));
            d[3 * x + 2] = std::uint8_t(qBlue(s[x]));
        }
    }
    ErrorManager err;
    InitErrors(err);
    Encoded enc;
    const bool ok = EncodeRaw(rgb.data(), w, h, quality, grayscale, &enc, &err);
    std::vector<std::uint8_t> out;
    if (ok && enc.Buffer)
        out.assign(enc.Buffer, enc.Buffer + enc.Size);
    std::free(enc.Buffer);
    if (!ok)
        JpegError(err);
    return out;
}

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::SetCompressionQuality(int q)
{
    q = std::clamp(q, 1, 100);
    if (q != quality_) {
        quality_ = q;
        data_.clear();
    }
}

void TJPEGImage::SetGrayscale(bool v)
{
    if (v != grayscale_) {
        grayscale_ = v;
        data_.clear();
        Changed();
    }
}

void TJPEGImage::LoadFromStream(TStream* stream)
{
    const std::int64_t avail = stream->Size() - stream->Position();
    if (avail <= 0 || avail > kMaxFile)
        JpegError();
    std::vector<std::uint8_t> data(static_cast<std::size_t>(avail));
    stream->ReadBuffer(data.data(), avail);
    auto bmp = std::make_unique<TBitmap>();
    DecodeJpeg(data.data(), data.size(), *bmp);
    bitmap_ = std::move(bmp);
    data_ = std::move(data);
    Changed();
}

void TJPEGImage::SaveToStream(TStream* stream)
{
    if (Empty())
        return;
    if (data_.empty())
        data_ = EncodeJpeg(*bitmap_, quality_, grayscale_);
    stream->WriteBuffer(data_.data(), std::int64_t(data_.size()));
}

void TJPEGImage::ReadData(TStream* stream)
{
    const std::int64_t size = stream->ReadU32();
    if (size == 0) {
        Assign(nullptr);
        return;
    }
    if (size > stream->Size() - stream->Position())
        JpegError();
    TMemoryStream m;
    m.CopyFrom(stream, size);
    m.SetPosition(0);
    LoadFromStream(&m);
}

void TJPEGImage::WriteData(TStream* stream)
{
    TMemoryStream m;
    SaveToStream(&m);
    stream->WriteU32(std::uint32_t(m.Size()));
    if (m.Size() > 0)
        stream->WriteBuffer(m.Memory(), m.Size());
}

void TJPEGImage::Draw(TCanvas* canvas, const TRect& rect)
{
    if (!Empty())
        bitmap_->Draw(canvas, rect);
}

void TJPEGImage::Assign(TPersistent* Source)
{
    if (!Source) {
        bitmap_.reset();
        data_.clear();
        Changed();
        return;
    }
    if (auto* j = dynamic_cast<TJPEGImage*>(Source)) {
        if (j == this)
            return;
        bitmap_.reset();
        if (j->bitmap_) {
            bitmap_ = std::make_unique<TBitmap>();
            bitmap_->Assign(j->bitmap_.get());
        }
        data_ = j->data_;
        quality_ = j->quality_;
        grayscale_ = j->grayscale_;
        Changed();
        return;
    }
    if (auto* b = dynamic_cast<TBitmap*>(Source)) {
        auto bmp = std::make_unique<TBitmap>();
        bmp->FromImage(b->ToImage(), pf24bit);
        bitmap_ = std::move(bmp);
        data_.clear();
        Changed();
        return;
    }
    TGraphic::Assign(Source);
}

void TJPEGImage::AssignTo(TPersistent* Dest)
{
    if (auto* b = dynamic_cast<TBitmap*>(Dest)) {
        if (Empty())
            b->Assign(nullptr);
        else
            b->Assign(bitmap_.get());
        return;
    }
    TGraphic::AssignTo(Dest);
}

} // namespace platform
