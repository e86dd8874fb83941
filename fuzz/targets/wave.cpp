// WAVE files: the header check, the loaders of a sound and the layout the
// player takes from it. The first byte chooses the loader.
#include "fuzz/support/FuzzSupport.h"
#include "widgets/vwk/base/Vwkwave.h"
#include "widgets/vwk/support/VwkwavePlayer.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte();
    std::size_t n = 0;
    const std::uint8_t* p = in.Rest(n);
    platform::TMemoryStream stream;
    stream.Write(p, static_cast<std::int64_t>(n));
    stream.SetPosition(0);

    widgets::TVWKWaveInfo info;
    fuzz::Refused([&] { widgets::VWKGetWaveStreamInfo(&stream, info); });
    stream.SetPosition(0);
    widgets::TVWKWave wave;
    fuzz::Refused([&] {
        switch (mode % 4) {
        case 0: wave.LoadFromStream(&stream); break;
        case 1: wave.LoadFromStreamEx(&stream); break;
        case 2: wave.LoadCompressedFromStream(&stream); break;
        default: wave.ReadData(&stream); break;
        }
    });
    if (!wave.GetEmpty()) {
        (void)wave.GetInfo();
        const platform::TMemoryStream* image = wave.Data();
        widgets::TVWKPcmLayout layout;
        widgets::VWKParsePcmWave(std::span<const std::uint8_t>(image->Bytes()), layout);
    }
    return 0;
}
