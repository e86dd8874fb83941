// LZRW1 blocks, alone and as the compressed streams made of them. The
// first byte chooses.
#include "fuzz/support/FuzzSupport.h"
#include "widgets/vwk/support/VwkprocsLzrw.h"
#include "widgets/vwk/support/Vwkstreamutils.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte();
    std::size_t n = 0;
    const std::uint8_t* p = in.Rest(n);
    if (mode & 1) {
        platform::TMemoryStream source, dest;
        source.Write(p, static_cast<std::int64_t>(n));
        source.SetPosition(0);
        fuzz::Refused([&] { widgets::LoadCompressedStream(&source, &dest); });
        return 0;
    }
    if (n > 0xFFFF)
        return 0; // a block's size is 16 bits
    // A block expands into at most one chunk; a smaller room is checked too.
    std::vector<std::uint8_t> dest((mode & 2) ? widgets::kLzrwChunkSize : 64);
    widgets::VWKLZRWDecompress(p, dest.data(), static_cast<widgets::TBufferSize>(n), dest.size());
    return 0;
}
