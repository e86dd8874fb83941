#pragma once
// One drawing object of the architecture screens (TObjet): a shape, a text
// or a symbol linked to an item of the installation, at a position in units
// of 4 pixels, with the live state and value the live view writes; and the
// table of the 32 object types: how each is packed into the drawing stream,
// whether it turns, and what its Logic byte links to.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core {

enum class DrawingObjectType : std::uint8_t {
    ScreenHeader = 0,
    Rectangle = 1,
    Ellipse = 2,
    Line = 3,
    TextLabel = 4,
    VolumetricDetector = 5,
    PerimeterDetector = 6,
    GasDetector = 7,
    FireDetector = 8,
    FloodDetector = 9,
    TemperatureProbe = 10,
    HumidityProbe = 11,
    Anemometer = 12,
    UvProbe = 13,
    TwilightProbe = 14,
    OtherInput = 15,
    Scenario = 16,
    Socket = 17,
    Light = 18,
    Heating = 19,
    AirConditioning = 20,
    WaterHeater = 21,
    Shutter = 22,
    Door = 23,
    OtherOutput = 24,
    // 25-30 are not assigned: they pack to nothing and are never stored.
    Webcam = 31,
};
inline constexpr int kDrawingTypeCount = 32; // the five type bits of a count byte
inline constexpr std::size_t kDrawingTextSize = 13;
inline constexpr std::uint8_t kUnturnedAngle = 90; // AngleCode of an upright symbol

constexpr int TypeIndex(DrawingObjectType t)
{
    return static_cast<int>(t);
}

// How an object's fields are packed, one byte each, in this order.
enum class PackedLayout : std::uint8_t {
    None,      // header and types 25-30: nothing
    Corners,   // X, Y, X2, Y2, Logic
    Text,      // X, Y, the 13 bytes of Text
    AngleLink, // X, Y, AngleCode, Logic
    Angle,     // X, Y, AngleCode
    Position,  // X, Y
    Link,      // X, Y, Logic
};

// What Logic names, by type. Where a type offers a universal output beside
// its own item, bit 7 set means the output n in bits 0-6.
enum class DrawingLink : std::uint8_t {
    None,           // not used (0)
    Group,          // 0 none, 1-8
    Loop,           // 1-32
    TechInput,      // 1-32
    Probe,          // 1-8 zone probe, 9 outdoor, 0x80 + t technical input 1-32
    Scenario,       // 1-48
    Output,         // 1-48
    ZoneOrOutput,   // 1-8 zone, 0x80 + n
    HeaterOrOutput, // 1-4 water heater, 0x80 + n
    ShutterOutput,  // 0 none, 1-48
    StrikeOrOutput, // 0 none, 1-8 door strike, 0x80 + n
    Camera,         // 1-6
};

struct DrawingTypeInfo {
    PackedLayout layout;
    DrawingLink link;
};

// Types 0-31; anything else reads as a type 25-30 (nothing packed, no link).
const DrawingTypeInfo& DrawingType(int type);
std::size_t PackedSize(PackedLayout layout);
// True for the types whose packed form carries AngleCode.
bool HasAngle(int type);
// A type the editor places and the stream stores: 1-24 and 31.
bool IsStoredType(int type);
// Logic within the range of its type's link.
bool LinkInRange(DrawingLink link, std::uint8_t logic);

struct TObjet {
    std::uint8_t X = 0;  // units of 4 pixels; in a header 1 = in use
    std::uint8_t Y = 0;  // in a header the zoom x 10
    std::uint8_t X2 = 0; // second corner of a rectangle, ellipse or line
    std::uint8_t Y2 = 0;
    std::uint8_t AngleCode = kUnturnedAngle;   // rotation 2 x AngleCode - 180 degrees
    std::uint8_t Logic = 0;                    // the linked item, by type
    std::uint8_t Type = 0;                     // DrawingObjectType
    std::uint8_t State = 0;                    // live state bits, never packed
    float Value = 0.0f;                        // live value, never packed
    std::array<char, kDrawingTextSize> Text{}; // zero-terminated, at most 12 characters

    // Position and second corner divided by `divisor` (truncated toward
    // zero, then to a byte), the type, and AngleCode = angle / 2. The caller
    // holds the points to the drawing area, so nothing wraps.
    void Place(int x, int y, int divisor, int type, int angle, int x2, int y2);
    // At most 12 characters survive: the 13th is always zero.
    void SetText(std::string_view text);
    std::string_view GetText() const;
    std::size_t PackedSize() const;
    // Writes PackedSize() bytes at out.
    void Pack(std::uint8_t* out) const;
    // An object of `type` from its packed bytes (PackedSize of the type);
    // fields the layout lacks take their defaults (AngleCode 0 for the
    // shapes, 90 for every other type).
    static TObjet Unpack(int type, const std::uint8_t* bytes);
};

} // namespace core
