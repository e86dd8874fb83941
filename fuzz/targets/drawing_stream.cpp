// The architecture screens' drawing stream (image bytes 12288-14007), as a
// file or an acquisition leaves it: decoded from a heap copy of exactly
// 1720 bytes (so that a read past the stream is a sanitizer report) and
// from the image, then encoded back. Nothing outside the stream may change,
// the meter must measure what the encoder writes, and decoding what the
// encoder wrote must give the same bytes again. Then edits as the editor
// makes them, chosen by the input's bytes past the stream, each followed by
// the same checks.
#include "core/image/ConfigurationImage.h"
#include "core/screens/DrawingStream.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Stream = std::array<std::uint8_t, core::kDrawingStreamSize>;

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// What the encoder wrote for `store`: its measured size, then zeros; and
// read again it writes the same bytes.
void CheckEncoding(const core::DrawingStore& store)
{
    Require(store.EncodedSize() <= core::kDrawingStreamSize);
    Require(core::MeasureDrawings(store).size == store.EncodedSize());
    auto first = std::make_unique<Stream>();
    core::EncodeDrawingStream(store, *first);
    Require(std::all_of(first->begin() + std::ptrdiff_t(store.EncodedSize()), first->end(),
                        [](std::uint8_t b) { return b == 0; }));
    core::DrawingStore back;
    core::DecodeDrawingStream(*first, back);
    Require(back.EncodedSize() == store.EncodedSize());
    Require(back.ScreenCount() == store.ScreenCount());
    auto second = std::make_unique<Stream>();
    core::EncodeDrawingStream(back, *second);
    Require(*first == *second);
}

// One edit of four bytes: kind, slot, and two of the object's fields.
void Edit(core::DrawingStore& store, const std::uint8_t* op)
{
    const int slot = op[1] % (core::kDrawingScreenSlots + 1);
    switch (op[0] % 6) {
    case 0: store.AddScreen(); break;
    case 1: store.DeleteScreen(slot); break;
    case 2: store.Erase(slot, op[2] % core::kDrawingTypeCount, op[3]); break;
    case 3: store.SetName(slot, std::string_view(reinterpret_cast<const char*>(op + 2), 2)); break;
    case 4: store.SetZoom(slot, op[2]); break;
    default: {
        core::TObjet o;
        o.Place(op[2] * 4, op[3] * 4, 4, op[0] >> 3, op[3], op[3] * 4, op[2] * 4);
        o.Logic = op[2];
        o.SetText("Fuzz");
        const std::size_t before = store.EncodedSize();
        const auto outcome = store.Place(slot, o);
        Require(outcome == core::DrawingStore::Outcome::Done
                    ? store.EncodedSize() > before && store.EncodedSize() <= core::kDrawingStreamSize
                    : store.EncodedSize() == before);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t streamBytes = std::min(size, core::kDrawingStreamSize);
    auto exact = std::make_unique<std::uint8_t[]>(core::kDrawingStreamSize);
    std::memset(exact.get(), 0, core::kDrawingStreamSize);
    if (streamBytes > 0)
        std::memcpy(exact.get(), data, streamBytes);

    auto store = std::make_unique<core::DrawingStore>();
    core::DecodeDrawingStream(core::ConstDrawingStreamBytes(exact.get(), core::kDrawingStreamSize), *store);
    CheckEncoding(*store);

    // The same stream inside a whole image whose other bytes are all set:
    // decoding reads none of them and encoding writes none of them.
    std::memset(core::ConfigurationImage, 0xA5, core::kImageSize);
    std::memcpy(core::ConfigurationImage + core::kDrawingStreamOffset, exact.get(), core::kDrawingStreamSize);
    auto before = std::make_unique<std::array<std::uint8_t, core::kImageSize>>();
    std::memcpy(before->data(), core::ConfigurationImage, core::kImageSize);
    core::DrawingStore fromImage;
    core::LoadDrawingsFromImage(fromImage);
    Require(fromImage.EncodedSize() == store->EncodedSize());
    fromImage.SetModified(true);
    core::StoreDrawingsToImage(fromImage);
    for (std::size_t i = 0; i < core::kImageSize; ++i)
        if (i < core::kDrawingStreamOffset || i >= core::kDrawingStreamOffset + core::kDrawingStreamSize)
            Require(core::ConfigurationImage[i] == (*before)[i]);

    for (std::size_t p = core::kDrawingStreamSize; p + 4 <= size; p += 4) {
        Edit(*store, data + p);
        CheckEncoding(*store);
    }
    return 0;
}
