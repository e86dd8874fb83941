/*
 * Gathers the live status pages, configuration image, display names and decimal separator into one
 * StatusSource, and reads typed values out of it. Names are cut from fixed-size name blocks.
 * Temperatures, output states and shed flags are unpacked from pages 1 and 5, and users from the
 * image.
 */
#include "core/supervision/StatusSource.h"

#include "core/image/Bits.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/install/PhysicalIO.h"
#include "core/install/ProbeThresholdRecord.h"

#include <string>

namespace core {

StatusSource StatusSource::Live(char decimalSeparator)
{
    return StatusSource{Supervision.StatusPages, ConfigurationImage, DisplayNames, decimalSeparator,
                        Supervision.PendingUserChange};
}

// Any page number other than 1 to 4 gives page 5.
const std::uint8_t* StatusSource::Page(int page) const
{
    switch (page) {
    case 1: return pages.Page1;
    case 2: return pages.Page2;
    case 3: return pages.Page3;
    case 4: return pages.Page4;
    default: return pages.Page5;
    }
}

bool ValveConfigured(const StatusSource& s)
{
    return s.ImageBitSet(kValveZoneFlag);
}

// n is 1-based: 0, negative or past the block's count gives an empty name, and name n starts
// (n-1)*kNameSize bytes into the block.
AnsiString BlockName(const StatusSource& s, const NameBlock& block, int n)
{
    if (n < 1 || static_cast<std::size_t>(n) > block.count)
        return {};
    return NameText(s.names + block.offset + kNameSize * static_cast<std::size_t>(n - 1));
}

AnsiString LoopName(const StatusSource& s, int l)
{
    return BlockName(s, kLoopNames, l);
}
AnsiString TechInputName(const StatusSource& s, int t)
{
    return BlockName(s, kTechInputNames, t);
}
AnsiString OutputName(const StatusSource& s, int n)
{
    return BlockName(s, kOutputNames, n);
}
AnsiString ZoneName(const StatusSource& s, int z)
{
    return BlockName(s, kZoneNames, z);
}
AnsiString GroupName(const StatusSource& s, int g)
{
    return BlockName(s, kGroupNames, g);
}
AnsiString WaterHeaterName(const StatusSource& s, int k)
{
    return BlockName(s, kWaterHeaterNames, k);
}

AnsiString UserName(const StatusSource& s, int n)
{
    if (n < 1 || n > kAccessUsers)
        return {};
    return NameText(s.image + UserNameOffset(n));
}

// Accepts users 1 to 96, whereas UserName checks kAccessUsers, so the name part can be empty
// inside this range.
std::optional<AnsiString> UserText(const StatusSource& s, int n)
{
    if (n < 1 || n > 96)
        return std::nullopt;
    return Dec(n) + " : " + UserName(s, n);
}

// From 0 to 12 the red part rises by 19 per step at full green; from 13 to 25 the green part falls
// by 19 per step. So 12 gives (228,255,0) and 25 gives (255,27,0).
std::optional<ViewColor> UvColour(int v)
{
    if (v < 0 || v > 25)
        return std::nullopt;
    if (v <= 12)
        return ViewRgb(19 * v, 255, 0);
    return ViewRgb(255, 255 - 19 * (v - 13), 0);
}

TemperatureCode ZoneTemperature(const StatusSource& s, int z)
{
    const std::uint8_t* p1 = s.pages.Page1;
    // Zone z is 1-based with two bytes per zone, so zone 3 reads bytes 4 and 5. The code takes the
    // low two bits of the first byte and all of the second, giving 10 bits.
    const int h = p1[2 * z - 2];
    const int l = p1[2 * z - 1];
    int code = (h & 3) * 256 + l;
    // Zone 8 is shifted by the valve offset only when the valve zone is configured.
    if (z == 8 && ValveConfigured(s))
        code += kValveDisplayOffset;
    return TemperatureCode(static_cast<std::uint16_t>(code));
}

TemperatureCode OutdoorTemperature(const StatusSource& s)
{
    const std::uint8_t* p1 = s.pages.Page1;
    return TemperatureCode(static_cast<std::uint16_t>((p1[16] & 3) * 256 + p1[17]));
}

int OutputState(const StatusSource& s, int n)
{
    // Four outputs share a byte and the bytes are counted from the end: n=1 reads byte 11 bits
    // 0-1, n=5 reads byte 10 bits 0-1, and n=48 reads byte 0 bits 6-7.
    const std::uint8_t byte = s.pages.Page5[(48 - n) / 4];
    return (byte >> (2 * ((n - 1) % 4))) & 0x03;
}

bool OutputShed(const StatusSource& s, int n)
{
    // Output n is shed when bit n-1 is set in a 48-bit mask that starts at page 5 byte 12.
    return TestBit48(s.pages.Page5 + 12, static_cast<unsigned>(n - 1));
}

int OutputKind(const StatusSource& s, int n)
{
    return static_cast<int>(OutputKind(s.image, n));
}

AnsiString Dec(long long v)
{
    return std::to_string(v);
}

} // namespace core
