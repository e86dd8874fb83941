#include "widgets/vwk/support/VwkwavePlayer.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace widgets {

namespace {

std::uint32_t Le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t Le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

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
    for (std::size_t pos = 12; pos + 8 <= end;) {
        const std::size_t chunk = Le32(p + pos + 4);
        const std::size_t body = pos + 8;
        if (chunk > end - body)
            return Fail(Error, "chunk beyond the end of the image");
        if (std::memcmp(p + pos, "fmt ", 4) == 0) {
            if (chunk < 16)
                return Fail(Error, "format chunk too short");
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
        pos = body + chunk + (chunk & 1);
    }
    if (!haveFormat || !haveData)
        return Fail(Error, "format or data chunk missing");
    const unsigned bits = l.BitsPerSample;
    if (l.Channels < 1 || l.Channels > 8 || (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
        l.SampleRate < 1000 || l.SampleRate > 384000 || l.BlockAlign != l.Channels * bits / 8)
        return Fail(Error, "unsupported PCM layout");
    l.DataSize -= l.DataSize % l.BlockAlign;
    Layout = l;
    return true;
}

bool VWKWaveOutputAvailable()
{
    int card = -1;
    return snd_card_next(&card) == 0 && card >= 0;
}

namespace {

// The one sound of the process.
struct Player {
    std::mutex lock;
    std::thread worker;
    std::atomic<bool> stop{false};

    ~Player()
    {
        stop = true;
        if (worker.joinable())
            worker.join();
    }
};

Player& ThePlayer()
{
    static Player player;
    return player;
}

snd_pcm_format_t FormatOf(unsigned bits)
{
    switch (bits) {
    case 8: return SND_PCM_FORMAT_U8;
    case 16: return SND_PCM_FORMAT_S16_LE;
    case 24: return SND_PCM_FORMAT_S24_3LE;
    default: return SND_PCM_FORMAT_S32_LE;
    }
}

// Writes the samples until they end (again and again when looping) or
// stop is set; the device is closed on return.
void Run(snd_pcm_t* pcm, std::vector<std::uint8_t> samples, TVWKPcmLayout layout, bool loop, std::atomic<bool>& stop)
{
    const snd_pcm_uframes_t total = samples.size() / layout.BlockAlign;
    const snd_pcm_uframes_t step = std::max<snd_pcm_uframes_t>(layout.SampleRate / 20, 1); // 50 ms
    do {
        snd_pcm_uframes_t done = 0;
        while (done < total && !stop) {
            const snd_pcm_uframes_t n = std::min(step, total - done);
            snd_pcm_sframes_t w = snd_pcm_writei(pcm, samples.data() + done * layout.BlockAlign, n);
            if (w < 0)
                w = snd_pcm_recover(pcm, int(w), 1);
            if (w < 0)
                break;
            done += snd_pcm_uframes_t(w);
        }
    } while (loop && !stop && total > 0);
    if (stop)
        snd_pcm_drop(pcm);
    else
        snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
}

} // namespace

void VWKWaveStop()
{
    Player& player = ThePlayer();
    std::lock_guard guard(player.lock);
    player.stop = true;
    if (player.worker.joinable())
        player.worker.join();
    player.stop = false;
}

bool VWKWavePlay(std::span<const std::uint8_t> Image, TVWKWavePlay Mode, std::string* Error)
{
    TVWKPcmLayout layout;
    if (!VWKParsePcmWave(Image, layout, Error))
        return false;
    VWKWaveStop();

    snd_pcm_t* pcm = nullptr;
    int rc = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (rc >= 0)
        rc = snd_pcm_set_params(pcm, FormatOf(layout.BitsPerSample), SND_PCM_ACCESS_RW_INTERLEAVED, layout.Channels,
                                layout.SampleRate, 1, 500000);
    if (rc < 0) {
        if (pcm)
            snd_pcm_close(pcm);
        return Fail(Error, snd_strerror(rc));
    }
    std::vector<std::uint8_t> samples(Image.begin() + std::ptrdiff_t(layout.DataOffset),
                                      Image.begin() + std::ptrdiff_t(layout.DataOffset + layout.DataSize));
    Player& player = ThePlayer();
    if (Mode == TVWKWavePlay::Sync) {
        Run(pcm, std::move(samples), layout, false, player.stop);
        return true;
    }
    std::lock_guard guard(player.lock);
    player.worker = std::thread(Run, pcm, std::move(samples), layout, Mode == TVWKWavePlay::Loop, std::ref(player.stop));
    return true;
}

} // namespace widgets
