/*
 * Reads an in-memory RIFF/WAVE image and plays its PCM samples. VWKParsePcmWave walks the chunks,
 * takes the format chunk and the first data chunk, and checks the layout. VWKWavePlay then copies
 * the sample bytes and hands them, with channels, rate and bits, to the platform sound output.
 */
#include "widgets/vwk/support/VwkwavePlayer.h"

#include "platform/sys/SoundOutput.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace widgets {

namespace {

// Reads a little-endian 32-bit value; the caller checks that the four bytes lie inside the image.
std::uint32_t Le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t Le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Stores the reason when the caller asked for one and gives false, so each failure is a single
// return.
bool Fail(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool VWKParsePcmWave(std::span<const std::uint8_t> Image, TVWKPcmLayout& Layout, std::string* Error)
{
    const std::size_t size = Image.size();
    const std::uint8_t* p = Image.data();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return Fail(Error, "not a RIFF/WAVE image");
    // The RIFF size may claim less than the image holds, never more.
    const std::size_t end = std::min<std::size_t>(size, std::size_t(Le32(p + 4)) + 8);

    bool haveFormat = false;
    bool haveData = false;
    TVWKPcmLayout l;
    // The loop runs while a whole eight-byte chunk header fits before end.
    for (std::size_t pos = 12; pos + 8 <= end;) {
        const std::size_t chunk = Le32(p + pos + 4);
        const std::size_t body = pos + 8;
        // The check uses subtraction so that a huge chunk size cannot wrap the sum around.
        if (chunk > end - body)
            return Fail(Error, "chunk beyond the end of the image");
        if (std::memcmp(p + pos, "fmt ", 4) == 0) {
            if (chunk < 16)
                return Fail(Error, "format chunk too short");
            // Format tag 1 is plain PCM; any other encoding is refused.
            if (Le16(p + body) != 1)
                return Fail(Error, "not PCM");
            l.Channels = Le16(p + body + 2);
            l.SampleRate = Le32(p + body + 4);
            l.BlockAlign = Le16(p + body + 12);
            l.BitsPerSample = Le16(p + body + 14);
            haveFormat = true;
        } else if (std::memcmp(p + pos, "data", 4) == 0 && !haveData) {
            l.DataOffset = body;
            l.DataSize = chunk;
            haveData = true;
        }
        // An odd-sized chunk is followed by one pad byte: a 7-byte chunk at 12 puts the next
        // header at 20 + 7 + 1 = 28.
        pos = body + chunk + (chunk & 1);
    }
    if (!haveFormat || !haveData)
        return Fail(Error, "format or data chunk missing");
    const unsigned bits = l.BitsPerSample;
    // BlockAlign must equal one frame: 2 channels of 16 bits give 4.
    if (l.Channels < 1 || l.Channels > 8 || (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
        l.SampleRate < 1000 || l.SampleRate > 384000 || l.BlockAlign != l.Channels * bits / 8)
        return Fail(Error, "unsupported PCM layout");
    // A partial frame at the end is dropped: 1003 bytes with BlockAlign 4 become 1000.
    l.DataSize -= l.DataSize % l.BlockAlign;
    Layout = l;
    return true;
}

bool VWKWaveOutputAvailable()
{
    return platform::SoundOutputAvailable();
}

void VWKWaveStop()
{
    platform::StopSound();
}

bool VWKWavePlay(std::span<const std::uint8_t> Image, TVWKWavePlay Mode, std::string* Error)
{
    TVWKPcmLayout layout;
    if (!VWKParsePcmWave(Image, layout, Error))
        return false;
    // The sample bytes are copied and then moved into the call, so the caller's image need not
    // outlive playback.
    std::vector<std::uint8_t> samples(Image.begin() + std::ptrdiff_t(layout.DataOffset),
                                      Image.begin() + std::ptrdiff_t(layout.DataOffset + layout.DataSize));
    // Any mode other than Sync and Loop plays asynchronously.
    const platform::TSoundPlay how = Mode == TVWKWavePlay::Sync   ? platform::TSoundPlay::Sync
                                     : Mode == TVWKWavePlay::Loop ? platform::TSoundPlay::Loop
                                                                  : platform::TSoundPlay::Async;
    return platform::PlayPcm(std::move(samples), {layout.Channels, layout.SampleRate, layout.BitsPerSample}, how,
                             Error);
}

} // namespace widgets
