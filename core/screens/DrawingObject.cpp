/*
 * Holds the per-type table that decides how each drawing object is packed into the drawing stream
 * and what its Logic byte may name, and converts objects to and from their packed bytes.
 * DrawingType is the one lookup the other functions go through, so a type outside 0-31 behaves
 * like an unassigned one. Pack, Unpack and PackedSize all switch on the same layout, and the first
 * two write or read the fields in the same order. A change to one layout has to be made in all
 * three.
 */
#include "core/screens/DrawingObject.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

// Serves both as the table entry for the unassigned types 25-30 and as the reference returned for
// any out-of-range type, so callers always get a valid reference.
constexpr DrawingTypeInfo kNothing{PackedLayout::None, DrawingLink::None};

// Indexed directly by type number, so the entries must follow the DrawingObjectType values. For
// example, entry 31 is the webcam only because six kNothing entries fill 25-30.
constexpr std::array<DrawingTypeInfo, kDrawingTypeCount> kTypes{{
    {PackedLayout::None, DrawingLink::None},                // 0 screen header (packed apart, 16 bytes)
    {PackedLayout::Corners, DrawingLink::Group},            // 1 rectangle
    {PackedLayout::Corners, DrawingLink::Group},            // 2 ellipse
    {PackedLayout::Corners, DrawingLink::Group},            // 3 line
    {PackedLayout::Text, DrawingLink::None},                // 4 text
    {PackedLayout::AngleLink, DrawingLink::Loop},           // 5 volumetric detector
    {PackedLayout::AngleLink, DrawingLink::Loop},           // 6 perimeter detector
    {PackedLayout::Link, DrawingLink::TechInput},           // 7 gas
    {PackedLayout::Link, DrawingLink::TechInput},           // 8 fire
    {PackedLayout::Link, DrawingLink::TechInput},           // 9 flood
    {PackedLayout::Link, DrawingLink::Probe},               // 10 temperature probe
    {PackedLayout::Link, DrawingLink::TechInput},           // 11 humidity probe
    {PackedLayout::Angle, DrawingLink::None},               // 12 anemometer
    {PackedLayout::Position, DrawingLink::None},            // 13 UV probe
    {PackedLayout::Position, DrawingLink::None},            // 14 twilight probe
    {PackedLayout::Link, DrawingLink::TechInput},           // 15 other input
    {PackedLayout::Link, DrawingLink::Scenario},            // 16 scenario
    {PackedLayout::Link, DrawingLink::Output},              // 17 socket
    {PackedLayout::Link, DrawingLink::Output},              // 18 light
    {PackedLayout::AngleLink, DrawingLink::ZoneOrOutput},   // 19 heating
    {PackedLayout::Link, DrawingLink::ZoneOrOutput},        // 20 air conditioning
    {PackedLayout::Link, DrawingLink::HeaterOrOutput},      // 21 water heater
    {PackedLayout::AngleLink, DrawingLink::ShutterOutput},  // 22 shutter or window
    {PackedLayout::AngleLink, DrawingLink::StrikeOrOutput}, // 23 door
    {PackedLayout::Link, DrawingLink::Output},              // 24 other output
    kNothing,
    kNothing,
    kNothing,
    kNothing,
    kNothing,
    kNothing,                                       // 25-30
    {PackedLayout::AngleLink, DrawingLink::Camera}, // 31 webcam
}};

// Inclusive at both ends: InRange(8, 0, 8) is true.
bool InRange(unsigned v, unsigned first, unsigned last)
{
    return v >= first && v <= last;
}

// With bit 7 set, the low seven bits must be a universal output 1-48: 0x85 is accepted as output
// 5, and 0x80 is rejected as output 0. Otherwise the byte itself must be 1..ownLast, so a zero is
// rejected either way.
bool OutputOrOwn(std::uint8_t logic, unsigned ownLast)
{
    return (logic & 0x80) ? InRange(logic & 0x7Fu, 1, 48) : InRange(logic, 1, ownLast);
}

} // namespace

const DrawingTypeInfo& DrawingType(int type)
{
    return type >= 0 && type < kDrawingTypeCount ? kTypes[std::size_t(type)] : kNothing;
}

// The counts match the bytes Pack writes per layout: Corners 5 (X, Y, X2, Y2, Logic), Text 2 + 13
// = 15, Position 2. None gives 0, so the header and unassigned types take no room.
std::size_t PackedSize(PackedLayout layout)
{
    switch (layout) {
    case PackedLayout::Corners: return 5;
    case PackedLayout::Text: return 2 + kDrawingTextSize;
    case PackedLayout::AngleLink: return 4;
    case PackedLayout::Angle: return 3;
    case PackedLayout::Position: return 2;
    case PackedLayout::Link: return 3;
    case PackedLayout::None: break;
    }
    return 0;
}

// Shapes keep an AngleCode field but their Corners layout does not pack it, so they count as
// unturned here.
bool HasAngle(int type)
{
    const PackedLayout l = DrawingType(type).layout;
    return l == PackedLayout::AngleLink || l == PackedLayout::Angle;
}

// True for 1-24 and 31 only: type 0 and 25-30 have layout None, and out-of-range types fall to
// kNothing.
bool IsStoredType(int type)
{
    return type >= 1 && type < kDrawingTypeCount && DrawingType(type).layout != PackedLayout::None;
}

// Zero passes only for None, Group, ShutterOutput and StrikeOrOutput. For Probe, 9 is the outdoor
// probe and 0x85 is technical input 5, while 0 and 0x80 both fail.
bool LinkInRange(DrawingLink link, std::uint8_t logic)
{
    switch (link) {
    case DrawingLink::None: return logic == 0;
    case DrawingLink::Group: return InRange(logic, 0, 8);
    case DrawingLink::Loop:
    case DrawingLink::TechInput: return InRange(logic, 1, 32);
    case DrawingLink::Probe: return (logic & 0x80) ? InRange(logic & 0x7Fu, 1, 32) : InRange(logic, 1, 9);
    case DrawingLink::Scenario:
    case DrawingLink::Output: return InRange(logic, 1, 48);
    case DrawingLink::ZoneOrOutput: return OutputOrOwn(logic, 8);
    case DrawingLink::HeaterOrOutput: return OutputOrOwn(logic, 4);
    case DrawingLink::ShutterOutput: return InRange(logic, 0, 48);
    case DrawingLink::StrikeOrOutput: return logic == 0 || OutputOrOwn(logic, 8);
    case DrawingLink::Camera: return InRange(logic, 1, 6);
    }
    // Reached only for a byte that is none of the enumerators.
    return false;
}

// Integer division truncates and the casts keep the low eight bits. For example, x 101 with
// divisor 4 gives X 25, and angle 270 gives AngleCode 135, which reads back as 2 x 135 - 180 = 90
// degrees.
void TObjet::Place(int x, int y, int divisor, int type, int angle, int x2, int y2)
{
    X = static_cast<std::uint8_t>(x / divisor);
    Y = static_cast<std::uint8_t>(y / divisor);
    X2 = static_cast<std::uint8_t>(x2 / divisor);
    Y2 = static_cast<std::uint8_t>(y2 / divisor);
    Type = static_cast<std::uint8_t>(type);
    AngleCode = static_cast<std::uint8_t>(angle / 2);
}

// The whole array is cleared first, so a shorter text leaves no tail of the previous one. Copying
// at most 12 bytes keeps the last byte zero: a 20-character text keeps its first 12.
void TObjet::SetText(std::string_view text)
{
    Text.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), kDrawingTextSize - 1), Text.begin());
}

// Length runs to the first zero, or to the whole array if there is none.
std::string_view TObjet::GetText() const
{
    return {Text.data(), static_cast<std::size_t>(std::find(Text.begin(), Text.end(), '\0') - Text.begin())};
}

std::size_t TObjet::PackedSize() const
{
    return core::PackedSize(DrawingType(Type).layout);
}

// Writes X and Y first, then the layout's own bytes in the order PackedLayout lists; Position adds
// nothing after them.
void TObjet::Pack(std::uint8_t* out) const
{
    out[0] = X;
    out[1] = Y;
    switch (DrawingType(Type).layout) {
    case PackedLayout::Corners:
        out[2] = X2;
        out[3] = Y2;
        out[4] = Logic;
        break;
    // All 13 bytes go out, the terminator included, so a text object always packs to 15 bytes
    // whatever its length.
    case PackedLayout::Text: std::memcpy(out + 2, Text.data(), kDrawingTextSize); break;
    case PackedLayout::AngleLink:
        out[2] = AngleCode;
        out[3] = Logic;
        break;
    case PackedLayout::Angle: out[2] = AngleCode; break;
    case PackedLayout::Link: out[2] = Logic; break;
    case PackedLayout::Position:
    case PackedLayout::None: break;
    }
}

// Fields the layout lacks keep the TObjet defaults, and a None layout returns before any byte is
// read.
TObjet TObjet::Unpack(int type, const std::uint8_t* bytes)
{
    TObjet o;
    o.Type = static_cast<std::uint8_t>(type);
    const PackedLayout layout = DrawingType(type).layout;
    if (layout == PackedLayout::None)
        return o;
    o.X = bytes[0];
    o.Y = bytes[1];
    switch (layout) {
    case PackedLayout::Corners:
        o.X2 = bytes[2];
        o.Y2 = bytes[3];
        o.Logic = bytes[4];
        o.AngleCode = 0;
        break;
    case PackedLayout::Text:
        std::memcpy(o.Text.data(), bytes + 2, kDrawingTextSize);
        // Forces the terminator even when the stream's thirteenth byte is not zero, so GetText
        // stays within the array.
        o.Text.back() = '\0';
        break;
    case PackedLayout::AngleLink:
        o.AngleCode = bytes[2];
        o.Logic = bytes[3];
        break;
    case PackedLayout::Angle: o.AngleCode = bytes[2]; break;
    case PackedLayout::Link: o.Logic = bytes[2]; break;
    case PackedLayout::Position:
    case PackedLayout::None: break;
    }
    return o;
}

} // namespace core
