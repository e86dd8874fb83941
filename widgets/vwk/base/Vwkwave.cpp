/*
 * Holds a sound as a whole WAVE file image in a memory stream and moves it between files, plain
 * streams, count-prefixed streams and compressed blocks. Every loader funnels into ReadStream,
 * which copies the bytes into a fresh stream and adopts it through NewWave only if the header
 * parses; every saver funnels into WriteStream. The header parser reads a fixed little-endian
 * field sequence and rewinds the stream when it leaves. Each format getter reparses the header
 * from the held image, and playback hands that image to the wave player as a span.
 */
#include "widgets/vwk/base/Vwkwave.h"

#include "platform/rtl/SysUtils.h"
#include "platform/stream/Filer.h"
#include "platform/sys/FileWrite.h"
#include "widgets/vwk/support/Vwkstreamutils.h"
#include "widgets/vwk/support/VwkwavePlayer.h"

#include <cstring>
#include <memory>
#include <span>
#include <sys/stat.h>

namespace widgets {

using namespace platform;

namespace {

bool ReadTag(TStream* stream, const char* tag)
{
    char buf[4];
    if (stream->Read(buf, 4) != 4)
        throw EErrorCheckingWave("GetWaveData: " + AnsiString(rtltext::SFOpenError));
    // A short read raises; four bytes that are not the tag give false.
    return std::memcmp(buf, tag, 4) == 0;
}

template <class T>
T ReadValue(TStream* stream)
{
    unsigned char buf[sizeof(T)];
    if (stream->Read(buf, sizeof(T)) != std::int64_t(sizeof(T)))
        throw EErrorCheckingWave("GetWaveData: " + AnsiString(rtltext::SFOpenError));
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v = T(v | (T(buf[i]) << (8 * i)));
    return v;
}

struct RewindOnExit {
    TStream* stream;
    // Runs on every exit, exceptions included, which is what leaves the stream at 0 once header
    // reading has started.
    ~RewindOnExit() { stream->SetPosition(0); }
};

std::span<const std::uint8_t> ImageOf(TMemoryStream* data)
{
    return {data->Memory(), std::size_t(data->Size())};
}

} // namespace

bool VWKMMWavePossible()
{
    return VWKWaveOutputAvailable();
}

bool VWKGetWaveStreamInfo(TStream* Stream, TVWKWaveInfo& Info)
{
    // Returns before the rewind guard exists, so a null or empty stream is not moved.
    if (!Stream || Stream->Size() == 0)
        return false;
    RewindOnExit rewind{Stream};
    if (!ReadTag(Stream, "RIFF"))
        return false;
    const std::uint32_t size = ReadValue<std::uint32_t>(Stream);
    if (!ReadTag(Stream, "WAVE") || !ReadTag(Stream, "fmt "))
        return false;
    ReadValue<std::uint32_t>(Stream); // chunk length
    // Reads the format fields in place, as if they directly follow the chunk length; that length
    // is not used to skip anything.
    const std::uint16_t tag = ReadValue<std::uint16_t>(Stream);
    const std::uint16_t channels = ReadValue<std::uint16_t>(Stream);
    const std::uint32_t rate = ReadValue<std::uint32_t>(Stream);
    ReadValue<std::uint32_t>(Stream); // average bytes per second
    ReadValue<std::uint16_t>(Stream); // block alignment
    const std::uint16_t bits = ReadValue<std::uint16_t>(Stream);
    // Info is written only after every read has succeeded, so a false return leaves it as the
    // caller passed it.
    Info.Size = size;
    Info.WaveFormat = tag == 1 ? wfPCM : wfUnknown;
    Info.ChannelMode = channels == 1 ? cmMono : channels == 2 ? cmStereo : cmUnknown;
    Info.SampleRate = rate;
    Info.Bits = bits;
    return true;
}

bool VWKGetWaveFileInfo(const AnsiString& FileName, TVWKWaveInfo& Info)
{
    struct stat st {};
    // Checking first turns a missing path or a directory into false instead of an exception from
    // the file stream.
    if (::stat(AnsiToUtf8(FileName).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    TFileStream file(FileName, fmOpenRead);
    return VWKGetWaveStreamInfo(&file, Info);
}

TVWKWave::TVWKWave(const AnsiString& FileName)
{
    LoadFromFile(FileName);
}

TVWKWave::~TVWKWave()
{
    if (data_)
        Stop();
}

bool TVWKWave::GetEmpty() const
{
    return !data_ || data_->Size() == 0;
}

std::int64_t TVWKWave::GetSize() const
{
    return GetEmpty() ? 0 : data_->Size();
}

TVWKWaveInfo TVWKWave::GetInfo() const
{
    TVWKWaveInfo info;
    // The result is ignored: a held image whose header does not parse yields all-default info.
    if (!GetEmpty())
        VWKGetWaveStreamInfo(data_.get(), info);
    return info;
}

std::uint32_t TVWKWave::GetSampleRate() const
{
    return GetEmpty() ? 0 : GetInfo().SampleRate;
}
TVWKChannelMode TVWKWave::GetChannelMode() const
{
    return GetEmpty() ? cmUnknown : GetInfo().ChannelMode;
}
TVWKWaveFormat TVWKWave::GetFormat() const
{
    return GetEmpty() ? wfUnknown : GetInfo().WaveFormat;
}
std::uint16_t TVWKWave::GetBits() const
{
    return GetEmpty() ? 0 : GetInfo().Bits;
}

void TVWKWave::NewWave(std::unique_ptr<TMemoryStream> Stream)
{
    if (data_)
        Stop();
    data_ = std::move(Stream);
    if (data_)
        data_->SetPosition(0);
    Change();
}

void TVWKWave::Assign(TPersistent* Source)
{
    if (!Source) {
        NewWave(nullptr);
        return;
    }
    auto* src = dynamic_cast<TVWKWave*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    if (src == this)
        return;
    auto fresh = std::make_unique<TMemoryStream>();
    // An empty source still yields a non-null, zero-size stream, which unlike FreeWave makes
    // DefineProperties store Data.
    if (src->GetSize() > 0) {
        src->data_->SetPosition(0);
        fresh->CopyFrom(src->data_.get(), src->data_->Size());
        src->data_->SetPosition(0);
        fresh->SetPosition(0);
    }
    NewWave(std::move(fresh));
}

void TVWKWave::ReadStream(std::int64_t Count, TStream* Stream)
{
    if (Stream->Size() == 0) {
        NewWave(nullptr);
        return;
    }
    // A count that the stream cannot hold is refused before anything is allocated.
    if (Count < 0 || Count > Stream->Size() - Stream->Position())
        throw EReadError(rtltext::SReadError);
    auto fresh = std::make_unique<TMemoryStream>();
    fresh->SetSize(Count);
    if (Count > 0)
        Stream->ReadBuffer(fresh->Memory(), Count);
    fresh->SetPosition(0);
    TVWKWaveInfo info;
    // Bytes that are no wave are dropped and the current sound is kept, though Stream has still
    // advanced by Count; a Count of 0 always lands here.
    if (VWKGetWaveStreamInfo(fresh.get(), info))
        NewWave(std::move(fresh));
}

void TVWKWave::LoadFromFile(const AnsiString& FileName)
{
    TFileStream file(FileName, fmOpenRead | fmShareDenyRead);
    ReadStream(file.Size(), &file);
}

void TVWKWave::LoadFromStream(TStream* Stream)
{
    ReadStream(Stream->Size() - Stream->Position(), Stream);
}

void TVWKWave::LoadFromStreamEx(TStream* Stream)
{
    // The count is a signed 32-bit value, so a negative one reaches the range check in ReadStream
    // and raises EReadError.
    const std::int32_t n = Stream->ReadI32();
    ReadStream(n, Stream);
}

void TVWKWave::LoadCompressedFromStream(TStream* Stream)
{
    TMemoryStream expanded;
    // Expanded into memory first, so ReadStream gets a stream whose size is known.
    LoadCompressedStream(Stream, &expanded);
    expanded.SetPosition(0);
    LoadFromStream(&expanded);
}

void TVWKWave::WriteStream(TStream* Stream, bool WithSize)
{
    // Saving a wave with no data leaves it with an empty, non-null stream, which then makes
    // DefineProperties store the Data property.
    if (!data_)
        data_ = std::make_unique<TMemoryStream>();
    const std::int64_t n = data_->Size();
    if (WithSize)
        Stream->WriteI32(std::int32_t(n));
    if (n > 0)
        Stream->WriteBuffer(data_->Memory(), n);
}

void TVWKWave::SaveToFile(const AnsiString& FileName)
{
    // Written whole: a failed write leaves the previous file as it was.
    TMemoryStream image;
    SaveToStream(&image);
    std::string error;
    if (!WriteFileWhole(AnsiToUtf8(FileName), {image.Memory(), std::size_t(image.Size())}, &error))
        throw EFCreateError(rtltext::SFCreateError, FileName.c_str());
}

void TVWKWave::SaveToStream(TStream* Stream)
{
    WriteStream(Stream, false);
}

void TVWKWave::SaveToStreamEx(TStream* Stream)
{
    WriteStream(Stream, true);
}

void TVWKWave::SaveCompressedToStream(TStream* Stream)
{
    TMemoryStream image;
    SaveToStream(&image);
    // SaveToStream leaves the position at the end; the compressor is fed from the start with the
    // full size.
    image.SetPosition(0);
    SaveCompressedStream(&image, Stream, image.Size());
}

void TVWKWave::ReadData(TStream* Stream)
{
    LoadFromStreamEx(Stream);
}

void TVWKWave::WriteData(TStream* Stream)
{
    SaveToStreamEx(Stream);
}

void TVWKWave::DefineProperties(TFiler* Filer)
{
    TVWKObject::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Data", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); }, data_ != nullptr);
}

bool TVWKWave::Play()
{
    if (GetEmpty() || !VWKMMWavePossible())
        return false;
    std::string error;
    // Asynchronous, so this returns while the sound plays; a player failure is raised with the
    // player's message appended.
    if (!VWKWavePlay(ImageOf(data_.get()), TVWKWavePlay::Async, &error))
        throw EOSError(AnsiString("Erreur syst\xE8me. ") + error);
    return true;
}

bool TVWKWave::PlaySoundExt(TVWKSndPlayMode Mode)
{
    if (GetEmpty() || !VWKMMWavePossible())
        return false;
    // sdAsync, like any mode other than sdSync and sdLoop, plays in the background.
    const TVWKWavePlay how = Mode == sdSync   ? TVWKWavePlay::Sync
                             : Mode == sdLoop ? TVWKWavePlay::Loop
                                              : TVWKWavePlay::Async;
    return VWKWavePlay(ImageOf(data_.get()), how);
}

void TVWKWave::Stop()
{
    VWKWaveStop();
}

} // namespace widgets
