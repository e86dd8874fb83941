#pragma once
// Playback of in-memory WAVE images: the image is read here, its samples
// go to the platform's sound output (platform/sys/SoundOutput). One sound
// plays at a time for the whole process; a new one replaces it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace widgets {

// The PCM layout of a WAVE image and where its samples lie.
struct TVWKPcmLayout {
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint16_t BitsPerSample = 0;
    std::uint16_t BlockAlign = 0;
    std::size_t DataOffset = 0;
    std::size_t DataSize = 0; // whole frames only
};

// Walks the chunks of a RIFF/WAVE image, every size checked against the
// image. False with a reason when it is no playable PCM sound (8, 16, 24 or
// 32 bits, 1 to 8 channels).
bool VWKParsePcmWave(std::span<const std::uint8_t> Image, TVWKPcmLayout& Layout, std::string* Error = nullptr);

// Whether the system has a sound card.
bool VWKWaveOutputAvailable();

enum class TVWKWavePlay : std::uint8_t { Sync, Async, Loop };

// Plays a copy of Image, replacing what plays. False with a reason when the
// image cannot be played or the device refuses it. Sync returns when the
// sound has ended.
bool VWKWavePlay(std::span<const std::uint8_t> Image, TVWKWavePlay Mode, std::string* Error = nullptr);
// Stops whatever plays.
void VWKWaveStop();

} // namespace widgets
