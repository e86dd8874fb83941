#pragma once
// The sound card: plays PCM samples through the system's default output
// (ALSA). One sound plays at a time for the whole process; a new one
// replaces it. Reading sound files is the business of the layers above;
// this service takes samples and their layout only.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TPcmFormat {
    std::uint16_t Channels = 0;      // 1 to 8
    std::uint32_t SampleRate = 0;    // frames per second
    std::uint16_t BitsPerSample = 0; // 8 (unsigned), 16, 24 or 32 (signed, little-endian)
};

enum class TSoundPlay : std::uint8_t { Sync, Async, Loop };

// Whether the system has a sound card.
bool SoundOutputAvailable();

// Plays the samples (whole frames), replacing what plays. False with a
// reason when the layout is not playable or the device refuses it. Sync
// returns when the sound has ended.
bool PlayPcm(std::vector<std::uint8_t> Samples, const TPcmFormat& Format, TSoundPlay Mode,
             std::string* Error = nullptr);
// Stops whatever plays.
void StopSound();

} // namespace platform
