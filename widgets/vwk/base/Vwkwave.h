#pragma once
// A sound held as a complete WAVE file image in memory, streamed in form
// files ("Data": 4-byte count, then the image), list containers and plain
// files, and played on the sound card.

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"
#include "widgets/vwk/base/VWKObject.h"

#include <cstdint>
#include <memory>

namespace widgets {

enum class TVWKChannelMode : std::uint8_t { cmUnknown, cmMono, cmStereo };
using enum TVWKChannelMode;
enum class TVWKWaveFormat : std::uint8_t { wfUnknown, wfPCM };
using enum TVWKWaveFormat;
enum class TVWKSndPlayMode : std::uint8_t { sdSync, sdAsync, sdLoop };
using enum TVWKSndPlayMode;

struct TVWKWaveInfo {
    std::uint32_t Size = 0; // the RIFF size: file length - 8
    std::uint32_t SampleRate = 0;
    TVWKChannelMode ChannelMode = cmUnknown;
    TVWKWaveFormat WaveFormat = wfUnknown;
    std::uint16_t Bits = 0; // bits per sample
};

class EInvalidWave : public platform::Exception {
public:
    using platform::Exception::Exception;
};
class EErrorCheckingWave : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// Whether a sound can be played at all (a sound card exists).
bool VWKMMWavePossible();
// Checks the header from the stream's position ("RIFF", size, "WAVE", then
// "fmt " as the first chunk) and reads the format. False when it is no
// wave; EErrorCheckingWave when the stream ends inside the header. The
// stream is left at position 0 once reading started.
bool VWKGetWaveStreamInfo(platform::TStream* Stream, TVWKWaveInfo& Info);
// False for a missing file; otherwise VWKGetWaveStreamInfo of it.
bool VWKGetWaveFileInfo(const AnsiString& FileName, TVWKWaveInfo& Info);

class TVWKWave : public TVWKObject {
    V_CLASS(TVWKWave, TVWKObject)
public:
    TVWKWave() = default;
    explicit TVWKWave(const AnsiString& FileName);
    ~TVWKWave() override;

    bool GetEmpty() const;
    std::int64_t GetSize() const;
    TVWKWaveInfo GetInfo() const;
    std::uint32_t GetSampleRate() const;
    TVWKChannelMode GetChannelMode() const;
    TVWKWaveFormat GetFormat() const;
    std::uint16_t GetBits() const;
    // The data stream, nullptr when there is none.
    platform::TMemoryStream* Data() const { return data_.get(); }

    // Takes Stream (may be nil) as the new data, stopping the sound first.
    void NewWave(std::unique_ptr<platform::TMemoryStream> Stream);
    void FreeWave() { NewWave(nullptr); }
    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

    // Loaders: data that is no wave is ignored (the wave keeps what it had);
    // an empty source empties the wave; a source shorter than announced
    // raises EReadError and changes nothing.
    virtual void LoadFromFile(const AnsiString& FileName);
    virtual void LoadFromStream(platform::TStream* Stream);
    void LoadFromStreamEx(platform::TStream* Stream);
    void LoadCompressedFromStream(platform::TStream* Stream);
    virtual void SaveToFile(const AnsiString& FileName);
    virtual void SaveToStream(platform::TStream* Stream);
    void SaveToStreamEx(platform::TStream* Stream);
    void SaveCompressedToStream(platform::TStream* Stream);
    // The reader and writer of the "Data" property.
    virtual void ReadData(platform::TStream* Stream);
    virtual void WriteData(platform::TStream* Stream);

    // Starts the sound in the background; false when empty or without sound
    // card; raises EOSError when the sound cannot be played.
    bool Play();
    // False when empty, without sound card or when the sound cannot be played.
    bool PlaySoundExt(TVWKSndPlayMode Mode);
    // Stops whatever sound the program plays.
    void Stop();

private:
    void ReadStream(std::int64_t Count, platform::TStream* Stream);
    void WriteStream(platform::TStream* Stream, bool WithSize);

    std::unique_ptr<platform::TMemoryStream> data_;
};

} // namespace widgets
