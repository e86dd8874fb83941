// The architecture screens' live states, whatever the controller's status
// pages, the drawing stream and the image hold: every type of every screen
// refreshed from the pages over an image in a heap block of exactly its
// size (a read past it is a sanitizer report). The refresh reads the pages
// and the image and writes nothing but the objects' State and Value, which
// the stream never carries: the stream encodes to the same bytes after it.
//
// Input: the five pages (32 bytes each), the stream (1720 bytes), then
// writes into the image of three bytes each (offset high, low, value).
#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/screens/ArchitectureStates.h"
#include "core/screens/DrawingStream.h"
#include "core/session/ShellState.h"
#include "core/supervision/StatusPages.h"
#include "core/supervision/SupervisionRecord.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Stream = std::array<std::uint8_t, core::kDrawingStreamSize>;
constexpr std::size_t kPagesBytes = 5 * core::kStatusPageSize;

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

bool SamePages(const core::StatusPagesType& a, const core::StatusPagesType& b)
{
    return std::memcmp(a.Page1, b.Page1, sizeof a.Page1) == 0 && std::memcmp(a.Page2, b.Page2, sizeof a.Page2) == 0 &&
           std::memcmp(a.Page3, b.Page3, sizeof a.Page3) == 0 && std::memcmp(a.Page4, b.Page4, sizeof a.Page4) == 0 &&
           std::memcmp(a.Page5, b.Page5, sizeof a.Page5) == 0 && a.Uv == b.Uv && a.WindSpeed == b.WindSpeed &&
           a.WindDirection == b.WindDirection;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The pages as the supervision stores them, in display mode 0: no screen fed.
    core::ResetSupervisionRecord();
    core::DisplayMode = 0;
    std::array<std::uint8_t, kPagesBytes> pages{};
    std::memcpy(pages.data(), data, std::min(size, kPagesBytes));
    for (int k = 1; k <= 5; ++k)
        core::StoreStatusPage(k, pages.data() + core::kStatusPageSize * std::size_t(k - 1), {});
    const core::StatusPagesType stored = core::Supervision.StatusPages;

    auto image = std::make_unique<std::uint8_t[]>(core::kImageSize);
    std::memset(image.get(), 0, core::kImageSize);
    const std::size_t streamEnd = std::min(size, kPagesBytes + core::kDrawingStreamSize);
    if (streamEnd > kPagesBytes)
        std::memcpy(image.get() + core::kDrawingStreamOffset, data + kPagesBytes, streamEnd - kPagesBytes);
    for (std::size_t p = streamEnd; p + 3 <= size; p += 3)
        image[std::size_t(data[p] << 8 | data[p + 1]) % core::kImageSize] = data[p + 2];
    auto imageBefore = std::make_unique<std::uint8_t[]>(core::kImageSize);
    std::memcpy(imageBefore.get(), image.get(), core::kImageSize);

    auto store = std::make_unique<core::DrawingStore>();
    core::DecodeDrawingStream(
        core::ConstDrawingStreamBytes(image.get() + core::kDrawingStreamOffset, core::kDrawingStreamSize), *store);
    auto before = std::make_unique<Stream>();
    core::EncodeDrawingStream(*store, *before);

    const core::StatusSource source{core::Supervision.StatusPages, image.get(), core::DisplayNames, ',', 0};
    for (int slot = 0; slot <= core::kDrawingScreenSlots; ++slot)
        for (int type = 0; type < core::kDrawingTypeCount; ++type)
            core::RefreshObjectStates(type, store->LiveObjects(slot, type), source);
    for (int t = 1; t <= 32; ++t)
        core::ReadTechInput(source, t);

    Require(SamePages(stored, core::Supervision.StatusPages));
    Require(std::memcmp(imageBefore.get(), image.get(), core::kImageSize) == 0);
    auto after = std::make_unique<Stream>();
    core::EncodeDrawingStream(*store, *after);
    Require(*before == *after);
    return 0;
}
