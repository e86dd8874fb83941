/*
 * Plays PCM through ALSA, one sound at a time, with a single process-wide Player holding the
 * worker thread and its stop flag. PlayPcm checks the layout, stops what plays, opens the default
 * device and sets it up. It then runs Run on the caller's thread for Sync, or hands the device and
 * samples to a new worker. StopSound sets the flag and joins the worker, and Run drains or drops
 * and closes the device itself.
 */
#include "platform/sys/SoundOutput.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace platform {

namespace {

bool Fail(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

// The one sound of the process.
struct Player {
    std::mutex lock;
    std::thread worker;
    std::atomic<bool> stop{false};

    ~Player()
    {
        // Joining at exit keeps a looping worker from outliving the Player whose flag it reads.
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
    // Only 32 reaches the default, since Playable lets just 8, 16, 24 and 32 through.
    default: return SND_PCM_FORMAT_S32_LE;
    }
}

bool Playable(const TPcmFormat& f)
{
    const unsigned bits = f.BitsPerSample;
    return f.Channels >= 1 && f.Channels <= 8 && (bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
           f.SampleRate >= 1000 && f.SampleRate <= 384000;
}

// Writes the samples until they end (again and again when looping) or
// stop is set; the device is closed on return.
void Run(snd_pcm_t* pcm, std::vector<std::uint8_t> samples, std::size_t frameBytes, std::uint32_t rate, bool loop,
         std::atomic<bool>& stop)
{
    const snd_pcm_uframes_t total = samples.size() / frameBytes;
    // Chunks of a twentieth of a second mean stop is checked at least that often; at 44100 Hz a
    // chunk is 2205 frames.
    const snd_pcm_uframes_t step = std::max<snd_pcm_uframes_t>(rate / 20, 1); // 50 ms
    do {
        snd_pcm_uframes_t done = 0;
        while (done < total && !stop) {
            const snd_pcm_uframes_t n = std::min(step, total - done);
            snd_pcm_sframes_t w = snd_pcm_writei(pcm, samples.data() + done * frameBytes, n);
            if (w < 0)
                w = snd_pcm_recover(pcm, int(w), 1);
            if (w < 0)
                break;
            done += snd_pcm_uframes_t(w);
        }
    } while (loop && !stop && total > 0);
    // When stopped, what is buffered is dropped at once; when ended, it is drained so the tail is
    // heard.
    if (stop)
        snd_pcm_drop(pcm);
    else
        snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
}

} // namespace

bool SoundOutputAvailable()
{
    int card = -1;
    return snd_card_next(&card) == 0 && card >= 0;
}

void StopSound()
{
    Player& player = ThePlayer();
    std::lock_guard guard(player.lock);
    player.stop = true;
    if (player.worker.joinable())
        player.worker.join();
    // Reset so the next sound does not start already stopped.
    player.stop = false;
}

bool PlayPcm(std::vector<std::uint8_t> Samples, const TPcmFormat& Format, TSoundPlay Mode, std::string* Error)
{
    if (!Playable(Format))
        return Fail(Error, "unsupported PCM layout");
    StopSound();
    // Bytes per frame: stereo 16-bit gives 2 × 16 / 8 = 4.
    const std::size_t frameBytes = std::size_t(Format.Channels) * Format.BitsPerSample / 8;
    // A trailing partial frame is cut: with 4-byte frames, 10 bytes leave 8.
    Samples.resize(Samples.size() - Samples.size() % frameBytes);

    snd_pcm_t* pcm = nullptr;
    int rc = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (rc >= 0)
        rc = snd_pcm_set_params(pcm, FormatOf(Format.BitsPerSample), SND_PCM_ACCESS_RW_INTERLEAVED, Format.Channels,
                                Format.SampleRate, 1, 500000);
    if (rc < 0) {
        if (pcm)
            snd_pcm_close(pcm);
        return Fail(Error, snd_strerror(rc));
    }
    Player& player = ThePlayer();
    if (Mode == TSoundPlay::Sync) {
        Run(pcm, std::move(Samples), frameBytes, Format.SampleRate, false, player.stop);
        return true;
    }
    std::lock_guard guard(player.lock);
    // From here the worker owns the open device. The flag goes by reference so that StopSound
    // reaches it.
    player.worker = std::thread(Run, pcm, std::move(Samples), frameBytes, Format.SampleRate, Mode == TSoundPlay::Loop,
                                std::ref(player.stop));
    return true;
}

} // namespace platform
