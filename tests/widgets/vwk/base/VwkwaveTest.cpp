/*
 * Checks the wave support against RIFF images built byte by byte in memory. It covers header
 * reading into TVWKWaveInfo, loading and saving TVWKWave through streams and files, its
 * length-prefixed and streamed stored forms, Assign, play calls without a sound or a device, and
 * the player's PCM chunk parser. The helpers nest: Le16 and Le32 write little-endian numbers,
 * Chunk frames a body, Fmt builds the format chunk, Riff wraps the chunks and Wave combines them
 * into one PCM file. TempFile gives the file tests one path in a temporary folder, which each
 * Write replaces.
 */
#include "widgets/vwk/base/Vwkwave.h"
#include "testkit/TempDir.h"

#include "widgets/vwk/base/VwkstreamutilsWave.h"
#include "widgets/vwk/support/VwkwavePlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace widgets;
using platform::AnsiString;
using platform::TMemoryStream;
using platform::TStringStream;

namespace {

AnsiString Le16(unsigned v)
{
    // Low byte first: 0x1234 gives the bytes 0x34 then 0x12.
    return AnsiString{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
AnsiString Le32(std::uint32_t v)
{
    // The low 16 bits go first, so the 32-bit value is little-endian too.
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

AnsiString Chunk(const char* id, const AnsiString& body)
{
    // A four-character id, the body length as 32 bits, the body, and one pad byte when the length
    // is odd. The length excludes the pad, so a 3-byte body makes a 12-byte chunk.
    return AnsiString(id, 4) + Le32(std::uint32_t(body.size())) + body + (body.size() % 2 ? AnsiString(1, '\0') : "");
}

AnsiString Fmt(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits)
{
    // Bytes per frame: 2 channels of 16 bits give 4, and the byte rate is the rate times that,
    // 176400 at 44100.
    const unsigned align = channels * bits / 8;
    return Chunk("fmt ", Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits));
}

AnsiString Riff(const AnsiString& chunks)
{
    // The size field counts everything after it: the four WAVE bytes plus the chunks.
    return "RIFF" + Le32(std::uint32_t(chunks.size() + 4)) + "WAVE" + chunks;
}

AnsiString Wave(unsigned tag = 1, unsigned channels = 2, std::uint32_t rate = 44100, unsigned bits = 16,
                const AnsiString& samples = AnsiString(8, '\x10'))
{
    // The default is PCM, stereo, 16-bit at 44100 Hz with eight sample bytes: 12 + 24 + 16 = 52
    // bytes in all.
    return Riff(Fmt(tag, channels, rate, bits) + Chunk("data", samples));
}

TVWKWaveInfo InfoOf(const AnsiString& bytes)
{
    TStringStream s(bytes);
    TVWKWaveInfo info;
    // SampleRate is preset so that a successful read visibly overwrites it; the stream must be
    // back at 0 afterwards.
    info.SampleRate = 12345;
    EXPECT_TRUE(VWKGetWaveStreamInfo(&s, info));
    EXPECT_EQ(s.Position(), 0);
    return info;
}

// One wave file in a temporary folder, rewritten by each step.
struct TempFile {
    testkit::TempDir dir;
    std::string path = dir.File("sound.wav");
    void Write(const AnsiString& bytes) { dir.Write("sound.wav", bytes); }
};

} // namespace

TEST(Vwkwave, HeaderInfo)
{
    const AnsiString stereo = Wave();
    TVWKWaveInfo info = InfoOf(stereo);
    // The size reported is the RIFF size field, 52 - 8 = 44 for the default wave.
    EXPECT_EQ(info.Size, stereo.size() - 8);
    EXPECT_EQ(info.SampleRate, 44100u);
    EXPECT_EQ(info.ChannelMode, cmStereo);
    EXPECT_EQ(info.WaveFormat, wfPCM);
    EXPECT_EQ(info.Bits, 16);

    // Tag 3 is not PCM and gives wfUnknown; one channel is mono, and six channels are neither mono
    // nor stereo.
    EXPECT_EQ(InfoOf(Wave(3, 1, 8000, 32)).WaveFormat, wfUnknown);
    EXPECT_EQ(InfoOf(Wave(3, 1, 8000, 32)).ChannelMode, cmMono);
    EXPECT_EQ(InfoOf(Wave(1, 6, 48000, 16)).ChannelMode, cmUnknown);

    struct Refused {
        const char* name;
        AnsiString bytes;
    };
    // A LIST chunk before the format, a RIFX tag or a form other than WAVE makes the read fail,
    // with the info untouched and the stream at 0.
    const Refused refused[] = {
        {"list chunk first", Riff(Chunk("LIST", "INFOxxxx") + Fmt(1, 2, 44100, 16) + Chunk("data", "ab"))},
        {"not riff", "RIFX" + stereo.substr(4)},
        {"not wave", stereo.substr(0, 8) + "AVI " + stereo.substr(12)},
    };
    for (const auto& r : refused) {
        TStringStream s(r.bytes);
        TVWKWaveInfo untouched;
        untouched.SampleRate = 7;
        EXPECT_FALSE(VWKGetWaveStreamInfo(&s, untouched)) << r.name;
        EXPECT_EQ(untouched.SampleRate, 7u) << r.name;
        EXPECT_EQ(s.Position(), 0) << r.name;
    }
    TVWKWaveInfo none;
    EXPECT_FALSE(VWKGetWaveStreamInfo(nullptr, none));
    TMemoryStream empty;
    EXPECT_FALSE(VWKGetWaveStreamInfo(&empty, none));

    // A stream cut inside the header raises EErrorCheckingWave rather than returning false, and
    // the stream is still rewound.
    for (std::size_t cut : {2u, 10u, 20u, 35u}) {
        TStringStream s(stereo.substr(0, cut));
        try {
            VWKGetWaveStreamInfo(&s, none);
            ADD_FAILURE() << cut;
        } catch (const EErrorCheckingWave& e) {
            EXPECT_EQ(e.Message, "GetWaveData: Impossible d'ouvrir le fichier %s");
        }
        EXPECT_EQ(s.Position(), 0);
    }

    // A wave inside a larger stream is read from the stream's position.
    TStringStream inside("prefix" + stereo);
    inside.SetPosition(6);
    EXPECT_TRUE(VWKGetWaveStreamInfo(&inside, none));
    EXPECT_EQ(inside.Position(), 0);
}

TEST(Vwkwave, LoadersKeepTheWaveOnForeignData)
{
    TVWKWave w;
    int changes = 0;
    w.OnChange = [&](platform::TObject*) { ++changes; };
    const AnsiString stereo = Wave();
    TStringStream s(stereo);
    // Loading takes the whole stream as the wave's data, rewinds it and raises OnChange once.
    w.LoadFromStream(&s);
    EXPECT_EQ(w.GetSize(), std::int64_t(stereo.size()));
    EXPECT_EQ(w.GetFormat(), wfPCM);
    EXPECT_EQ(w.GetSampleRate(), 44100u);
    EXPECT_EQ(w.Data()->Position(), 0);
    EXPECT_EQ(changes, 1);

    TStringStream foreign(Riff(Chunk("LIST", "INFO") + Fmt(1, 1, 8000, 8)));
    // Data that is not a usable wave is ignored: the previous wave and the change count stay.
    w.LoadFromStream(&foreign);
    EXPECT_EQ(w.Data()->DataString(), stereo);

    TStringStream shortHeader("RIFF\x10\x00");
    EXPECT_THROW(w.LoadFromStream(&shortHeader), EErrorCheckingWave);
    // LoadFromStreamEx reads a 32-bit length first. A length beyond the remaining bytes, such as
    // 0x7FFFFFF0 or 0xFFFFFFFF, raises EReadError and keeps the wave.
    TStringStream hostile(Le32(0x7FFFFFF0) + stereo);
    EXPECT_THROW(w.LoadFromStreamEx(&hostile), platform::EReadError);
    TStringStream negative(Le32(0xFFFFFFFF) + stereo);
    EXPECT_THROW(w.LoadFromStreamEx(&negative), platform::EReadError);
    EXPECT_EQ(w.Data()->DataString(), stereo);
    EXPECT_EQ(changes, 1);

    TMemoryStream nothing;
    // An empty stream empties the wave; this resets the rate and channel mode and counts as a
    // change.
    w.LoadFromStream(&nothing);
    EXPECT_TRUE(w.GetEmpty());
    EXPECT_EQ(w.GetSampleRate(), 0u);
    EXPECT_EQ(w.GetChannelMode(), cmUnknown);
    EXPECT_EQ(changes, 2);
}

TEST(Vwkwave, StoredFormsAreByteExact)
{
    TVWKWave empty;
    TMemoryStream ex;
    // An empty wave is stored as a zero length in the Ex form and as nothing at all in the plain
    // form.
    empty.SaveToStreamEx(&ex);
    EXPECT_EQ(ex.DataString(), Le32(0));
    TMemoryStream plain;
    empty.SaveToStream(&plain);
    EXPECT_EQ(plain.Size(), 0);

    const AnsiString mono = Wave(1, 1, 22050, 8, "abc");
    TVWKWave w;
    TStringStream src(mono);
    w.LoadFromStream(&src);
    TMemoryStream data;
    // WriteData writes the length prefix and then the bytes, and ReadData reads that form back.
    w.WriteData(&data);
    EXPECT_EQ(data.DataString(), Le32(std::uint32_t(mono.size())) + mono);

    TVWKWave back;
    data.SetPosition(0);
    back.ReadData(&data);
    EXPECT_EQ(back.Data()->DataString(), mono);

    // Both stored forms must consume exactly their own bytes, so the next marker is read right
    // after them.
    for (bool compressed : {false, true}) {
        TMemoryStream m;
        stWriteWave(&m, &w, compressed);
        m.WriteBytes("next");
        m.SetPosition(0);
        TVWKWave r;
        stReadWave(&m, &r, compressed);
        EXPECT_EQ(r.Data()->DataString(), mono) << compressed;
        EXPECT_EQ(m.ReadBytes(4), "next") << compressed;
    }
}

TEST(Vwkwave, AssignCopiesAndNotifies)
{
    TVWKWave a;
    TStringStream src(Wave());
    a.LoadFromStream(&src);
    TVWKWave b;
    int changes = 0;
    b.OnChange = [&](platform::TObject*) { ++changes; };
    b.Assign(&a);
    EXPECT_EQ(b.Data()->DataString(), a.Data()->DataString());
    // Assign copies the bytes into a stream of its own and raises OnChange.
    EXPECT_NE(b.Data(), a.Data());
    EXPECT_EQ(changes, 1);
    b.Assign(&b);
    EXPECT_EQ(b.GetSize(), a.GetSize());

    TVWKWave none;
    b.Assign(&none); // an empty wave leaves an empty data stream
    ASSERT_NE(b.Data(), nullptr);
    EXPECT_EQ(b.Data()->Size(), 0);
    EXPECT_TRUE(b.GetEmpty());
    TMemoryStream ex;
    b.SaveToStreamEx(&ex);
    EXPECT_EQ(ex.DataString(), Le32(0));
    b.Assign(nullptr);
    // Assigning nullptr drops the data stream altogether.
    EXPECT_EQ(b.Data(), nullptr);
    EXPECT_EQ(changes, 3);
    platform::TPersistent other;
    // A source that is neither a wave nor nullptr raises EConvertError.
    EXPECT_THROW(b.Assign(&other), platform::EConvertError);
}

TEST(Vwkwave, Files)
{
    TempFile f;
    const AnsiString stereo = Wave();
    f.Write(stereo);
    TVWKWaveInfo info;
    // VWKGetWaveFileInfo returns false for a missing file and for a file whose header it refuses.
    EXPECT_TRUE(VWKGetWaveFileInfo(f.path, info));
    EXPECT_EQ(info.ChannelMode, cmStereo);
    EXPECT_FALSE(VWKGetWaveFileInfo(f.path + ".missing", info));

    TVWKWave w(f.path);
    EXPECT_EQ(w.GetSize(), std::int64_t(stereo.size()));
    f.Write(Riff(Chunk("LIST", "INFO") + Fmt(1, 2, 44100, 16)));
    // A file with a LIST chunk first is not loaded, so the stereo data stays.
    w.LoadFromFile(f.path);
    EXPECT_EQ(w.Data()->DataString(), stereo);
    EXPECT_FALSE(VWKGetWaveFileInfo(f.path, info));

    // SaveToFile writes the bytes as held; a path in a missing folder raises EFCreateError.
    w.SaveToFile(f.path);
    TVWKWave back(f.path);
    EXPECT_EQ(back.Data()->DataString(), stereo);
    EXPECT_THROW(w.SaveToFile("/nonexistent-folder/x.wav"), platform::EFCreateError);
}

TEST(Vwkwave, PlayingNeedsASoundAndADevice)
{
    TVWKWave empty;
    // Without data neither play call succeeds; a loaded wave is expected to fail only when no
    // multimedia device is available, so otherwise that block is skipped.
    EXPECT_FALSE(empty.Play());
    EXPECT_FALSE(empty.PlaySoundExt(sdSync));
    if (!VWKMMWavePossible()) {
        TVWKWave w;
        TStringStream src(Wave());
        w.LoadFromStream(&src);
        EXPECT_FALSE(w.Play());
        EXPECT_FALSE(w.PlaySoundExt(sdLoop));
    }
    // Stop on an idle, empty wave must not throw.
    empty.Stop();
}

TEST(VwkwavePlayer, PcmChunksAreCheckedBeforeUse)
{
    auto parse = [](const AnsiString& bytes, TVWKPcmLayout& l) {
        return VWKParsePcmWave({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, l);
    };
    TVWKPcmLayout l;
    const AnsiString samples = "0123456789";
    ASSERT_TRUE(parse(Riff(Chunk("LIST", "odd") + Fmt(1, 2, 8000, 16) + Chunk("data", samples)), l));
    EXPECT_EQ(l.Channels, 2);
    EXPECT_EQ(l.BlockAlign, 4);
    // The 3-byte LIST body is padded to 4, so the offset adds 12 for the RIFF header, 12 for LIST,
    // 24 for fmt and 8 for the data header: 56.
    EXPECT_EQ(l.DataOffset, 12u + 12 + 24 + 8);
    // Ten bytes at a block align of 4 hold two whole frames, so DataSize is 8.
    EXPECT_EQ(l.DataSize, 8u); // whole frames only

    // Chunk order is free: with data first, the samples start at 12 + 8 = 20.
    ASSERT_TRUE(parse(Riff(Chunk("data", "ab") + Fmt(1, 1, 8000, 8)), l));
    EXPECT_EQ(l.DataOffset, 20u);

    const AnsiString good = Riff(Fmt(1, 1, 8000, 16) + Chunk("data", "abcd"));
    struct Bad {
        const char* name;
        AnsiString bytes;
    };
    // Each image must be refused: truncated data, a size past the end, a missing data or format
    // chunk, a non-PCM tag, a format body too short, 12-bit samples, zero channels, or a bare RIFF
    // tag.
    const Bad bad[] = {
        {"data beyond the image", good.substr(0, good.size() - 1)},
        {"chunk size past the end", Riff(Fmt(1, 1, 8000, 16) + "data" + Le32(0xFFFFFFF0) + "ab")},
        {"no data", Riff(Fmt(1, 1, 8000, 16))},
        {"no format", Riff(Chunk("data", "ab"))},
        {"not pcm", Riff(Fmt(3, 1, 8000, 32) + Chunk("data", "abcd"))},
        {"short format", Riff(Chunk("fmt ", "\x01\x00\x01\x00") + Chunk("data", "ab"))},
        {"odd bits", Riff(Fmt(1, 1, 8000, 12) + Chunk("data", "ab"))},
        {"no channels", Riff(Fmt(1, 0, 8000, 16) + Chunk("data", "ab"))},
        {"tiny", "RIFF"},
    };
    for (const auto& b : bad)
        EXPECT_FALSE(parse(b.bytes, l)) << b.name;
}
