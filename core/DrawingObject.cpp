/*
 * Describes each drawing object type by how it is packed into bytes and what its Logic byte may
 * link to, and converts TObjet between its fields and that packed form. DrawingType maps a type
 * number to its row of kTypes, falling back to an entry with no layout. PackedSize, Pack and
 * Unpack all switch on that layout, so the three must agree on the byte order: X, Y, then the
 * layout's own bytes. LinkInRange checks a Logic value against the type's link kind.
 */
#include "core/DrawingObject.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

using L = PackedLayout;
using K = DrawingLink;

// Returned for any type outside the table, so unknown types get no layout and a packed size of 0.
constexpr DrawingTypeInfo kNothing{L::None, K::None};

// Types 25-30 hold no object: their None layout makes IsStoredType reject them.
constexpr std::array<DrawingTypeInfo, kDrawingTypeCount> kTypes{{
    {L::None, K::None},                // 0 screen header (packed apart, 16 bytes)
    {L::Corners, K::Group},            // 1 rectangle
    {L::Corners, K::Group},            // 2 ellipse
    {L::Corners, K::Group},            // 3 line
    {L::Text, K::None},                // 4 text
    {L::AngleLink, K::Loop},           // 5 volumetric detector
    {L::AngleLink, K::Loop},           // 6 perimeter detector
    {L::Link, K::TechInput},           // 7 gas
    {L::Link, K::TechInput},           // 8 fire
    {L::Link, K::TechInput},           // 9 flood
    {L::Link, K::Probe},               // 10 temperature probe
    {L::Link, K::TechInput},           // 11 humidity probe
    {L::Angle, K::None},               // 12 anemometer
    {L::Position, K::None},            // 13 UV probe
    {L::Position, K::None},            // 14 twilight probe
    {L::Link, K::TechInput},           // 15 other input
    {L::Link, K::Scenario},            // 16 scenario
    {L::Link, K::Output},              // 17 socket
    {L::Link, K::Output},              // 18 light
    {L::AngleLink, K::ZoneOrOutput},   // 19 heating
    {L::Link, K::ZoneOrOutput},        // 20 air conditioning
    {L::Link, K::HeaterOrOutput},      // 21 water heater
    {L::AngleLink, K::ShutterOutput},  // 22 shutter or window
    {L::AngleLink, K::StrikeOrOutput}, // 23 door
    {L::Link, K::Output},              // 24 other output
    kNothing,
    kNothing,
    kNothing,
    kNothing,
    kNothing,
    kNothing,                  // 25-30
    {L::AngleLink, K::Camera}, // 31 webcam
}};

bool InRange(unsigned v, unsigned first, unsigned last)
{
    return v >= first && v <= last;
}

// With the high bit set, the low seven bits must name output 1-48; otherwise the value must name
// an own item from 1 to ownLast. For example, 0x90 reads as output 16, while 0x05 is own item 5.
bool OutputOrOwn(std::uint8_t logic, unsigned ownLast)
{
    return (logic & 0x80) ? InRange(logic & 0x7Fu, 1, 48) : InRange(logic, 1, ownLast);
}

} // namespace

const DrawingTypeInfo& DrawingType(int type)
{
    return type >= 0 && type < kDrawingTypeCount ? kTypes[std::size_t(type)] : kNothing;
}

std::size_t PackedSize(PackedLayout layout)
{
    switch (layout) {
    case L::Corners: return 5;
    case L::Text: return 2 + kDrawingTextSize;
    case L::AngleLink: return 4;
    case L::Angle: return 3;
    case L::Position: return 2;
    case L::Link: return 3;
    case L::None: break;
    }
    return 0;
}

bool HasAngle(int type)
{
    const PackedLayout l = DrawingType(type).layout;
    return l == L::AngleLink || l == L::Angle;
}

bool IsStoredType(int type)
{
    // Type 0 has a table row but is excluded here, as are the slots with no layout.
    return type >= 1 && type < kDrawingTypeCount && DrawingType(type).layout != L::None;
}

bool LinkInRange(DrawingLink link, std::uint8_t logic)
{
    switch (link) {
    case K::None: return logic == 0;
    case K::Group: return InRange(logic, 0, 8);
    case K::Loop:
    case K::TechInput: return InRange(logic, 1, 32);
    // Probes accept 0x81-0xA0 (1-32 in the low bits) or a plain 1-9, so 10 without the high bit
    // fails.
    case K::Probe: return (logic & 0x80) ? InRange(logic & 0x7Fu, 1, 32) : InRange(logic, 1, 9);
    case K::Scenario:
    case K::Output: return InRange(logic, 1, 48);
    case K::ZoneOrOutput: return OutputOrOwn(logic, 8);
    case K::HeaterOrOutput: return OutputOrOwn(logic, 4);
    case K::ShutterOutput: return InRange(logic, 0, 48);
    // Unlike ZoneOrOutput, zero is accepted as well.
    case K::StrikeOrOutput: return logic == 0 || OutputOrOwn(logic, 8);
    case K::Camera: return InRange(logic, 1, 6);
    }
    return false;
}

// Coordinates are scaled down by divisor and truncated to a byte, and the angle is stored halved.
// For example, x 200 with divisor 4 gives X 50, and angle 90 gives AngleCode 45.
void TObjet::Place(int x, int y, int divisor, int type, int angle, int x2, int y2)
{
    X = static_cast<std::uint8_t>(x / divisor);
    Y = static_cast<std::uint8_t>(y / divisor);
    X2 = static_cast<std::uint8_t>(x2 / divisor);
    Y2 = static_cast<std::uint8_t>(y2 / divisor);
    Type = static_cast<std::uint8_t>(type);
    AngleCode = static_cast<std::uint8_t>(angle / 2);
}

void TObjet::SetText(std::string_view text)
{
    Text.fill('\0');
    // At most kDrawingTextSize - 1 characters are kept after the zero fill, so a terminator always
    // follows the text.
    std::copy_n(text.begin(), std::min(text.size(), kDrawingTextSize - 1), Text.begin());
}

std::string_view TObjet::GetText() const
{
    return {Text.data(), static_cast<std::size_t>(std::find(Text.begin(), Text.end(), '\0') - Text.begin())};
}

std::size_t TObjet::PackedSize() const
{
    return core::PackedSize(DrawingType(Type).layout);
}

void TObjet::Pack(std::uint8_t* out) const
{
    out[0] = X;
    out[1] = Y;
    switch (DrawingType(Type).layout) {
    case L::Corners:
        out[2] = X2;
        out[3] = Y2;
        out[4] = Logic;
        break;
    // The whole text array is written, zero padding included, matching the 2 + kDrawingTextSize
    // that PackedSize reports.
    case L::Text: std::memcpy(out + 2, Text.data(), kDrawingTextSize); break;
    case L::AngleLink:
        out[2] = AngleCode;
        out[3] = Logic;
        break;
    case L::Angle: out[2] = AngleCode; break;
    case L::Link: out[2] = Logic; break;
    case L::Position:
    case L::None: break;
    }
}

TObjet TObjet::Unpack(int type, const std::uint8_t* bytes)
{
    TObjet o;
    o.Type = static_cast<std::uint8_t>(type);
    const PackedLayout layout = DrawingType(type).layout;
    // A type with no layout reads no bytes; only Type is set.
    if (layout == L::None)
        return o;
    o.X = bytes[0];
    o.Y = bytes[1];
    switch (layout) {
    case L::Corners:
        o.X2 = bytes[2];
        o.Y2 = bytes[3];
        o.Logic = bytes[4];
        o.AngleCode = 0;
        break;
    case L::Text:
        std::memcpy(o.Text.data(), bytes + 2, kDrawingTextSize);
        // Forces a terminator even when the stored bytes had none, so GetText stops inside the
        // array.
        o.Text.back() = '\0';
        break;
    case L::AngleLink:
        o.AngleCode = bytes[2];
        o.Logic = bytes[3];
        break;
    case L::Angle: o.AngleCode = bytes[2]; break;
    case L::Link: o.Logic = bytes[2]; break;
    case L::Position:
    case L::None: break;
    }
    return o;
}

} // namespace core
