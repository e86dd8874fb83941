/*
 * Checks how screens::Render draws drawing objects: the bitmap size for each type and scale, and
 * the pixel colours at chosen points for group, state, angle and link. It also checks how
 * ValueText formats a value for each State. It then checks the drawing pictures' names, sizes,
 * transparent corner and uniqueness, and that no rendered object carries magenta. Obj and Corners
 * build the TObjet values, and each test walks a table of cases, adding the case's name to any
 * failure message.
 */
#include "screens/Objets.h"

#include "resources/bitmaps/DrawingPictures.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;
using core::DrawingObjectType;
using core::TObjet;
using T = DrawingObjectType;

namespace {

// X and Y keep the TObjet defaults; AngleCode 90 is the upright position.
TObjet Obj(T type, std::uint8_t state = 0, std::uint8_t logic = 0, std::uint8_t angle = 90)
{
    TObjet o;
    o.Type = static_cast<std::uint8_t>(type);
    o.State = state;
    o.Logic = logic;
    o.AngleCode = angle;
    return o;
}

// Corners are in stored units, which Render multiplies by the whole zoom factor.
TObjet Corners(T type, std::uint8_t x, std::uint8_t y, std::uint8_t x2, std::uint8_t y2, std::uint8_t logic = 0,
               std::uint8_t state = 0)
{
    TObjet o = Obj(type, state, logic);
    o.X = x, o.Y = y, o.X2 = x2, o.Y2 = y2;
    return o;
}

// COLORREF holds bytes in 0x00BBGGRR order, so red is 0x0000FF and blue is 0xFF0000. kWallPen
// differs from white only in its lowest byte, which keeps it apart from the background.
constexpr COLORREF kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x008000, kBlue = 0xFF0000, kWallPen = 0xFFFFFE;

} // namespace

TEST(Objets, EachTypeRendersAtItsSize)
{
    struct Case {
        const char* what;
        TObjet object;
        double scale;
        int w, h;
    };
    // Sizes come from the corners' spans: the first rectangle spans |2 − 10| = 8 by 5 units,
    // giving 32 × 20 at factor 4. A line adds 6 pixels, so 8 × 5 units become 38 × 26 and a
    // zero-length line is 6 × 6. The header and unknown types render as 1 × 1.
    const Case cases[] = {
        {"rectangle at factor 4, stored X2 < X", Corners(T::Rectangle, 10, 2, 2, 7), 4.0, 32, 20},
        {"rectangle at 1.9: whole factor 1", Corners(T::Rectangle, 2, 2, 10, 7), 1.9, 8, 5},
        {"ellipse", Corners(T::Ellipse, 0, 0, 5, 3), 4.0, 20, 12},
        {"line", Corners(T::Line, 9, 9, 1, 4), 4.0, 38, 26},
        {"line of zero length", Corners(T::Line, 5, 5, 5, 5), 4.0, 6, 6},
        {"text", Obj(T::TextLabel), 4.0, 100, 20},
        {"volumetric", Obj(T::VolumetricDetector), 4.0, 30, 30},
        {"perimeter", Obj(T::PerimeterDetector), 4.0, 8, 8},
        {"gas", Obj(T::GasDetector), 4.0, 80, 30},
        {"fire", Obj(T::FireDetector, 1), 4.0, 80, 30},
        {"flood", Obj(T::FloodDetector, 3), 4.0, 80, 30},
        {"zone probe", Obj(T::TemperatureProbe, 12, 1), 4.0, 80, 30},
        {"input probe", Obj(T::TemperatureProbe, 11, 0x81), 4.0, 80, 30},
        {"humidity", Obj(T::HumidityProbe), 4.0, 80, 30},
        {"anemometer", Obj(T::Anemometer), 4.0, 120, 60},
        {"UV", Obj(T::UvProbe), 4.0, 80, 30},
        {"twilight", Obj(T::TwilightProbe), 4.0, 80, 30},
        {"other input", Obj(T::OtherInput, 0, 12), 4.0, 80, 30},
        {"scenario", Obj(T::Scenario, 0, 48), 4.0, 30, 30},
        {"socket", Obj(T::Socket, 1), 4.0, 25, 25},
        {"light", Obj(T::Light), 4.0, 30, 30},
        {"heating", Obj(T::Heating, 7), 4.0, 30, 30},
        {"air conditioning", Obj(T::AirConditioning, 1), 4.0, 30, 30},
        {"water heater", Obj(T::WaterHeater, 4), 4.0, 30, 30},
        {"shutter at zoom 0.5", Obj(T::Shutter, 0, 3), 0.5, 15, 15},
        {"shutter at zoom 4", Obj(T::Shutter, 1, 3), 4.0, 120, 120},
        {"door at zoom 0.5", Obj(T::Door, 0, 3), 0.5, 15, 15},
        {"door at zoom 4", Obj(T::Door, 1, 3), 4.0, 120, 120},
        {"other output", Obj(T::OtherOutput, 0, 7), 4.0, 30, 30},
        {"webcam", Obj(T::Webcam), 4.0, 30, 30},
        {"header", Obj(T::ScreenHeader), 4.0, 1, 1},
        {"type 25", Obj(T(25)), 4.0, 1, 1},
        {"type 30", Obj(T(30)), 4.0, 1, 1},
        {"type 200", Obj(T(200)), 4.0, 1, 1},
    };
    for (const Case& c : cases) {
        // The copy is compared byte for byte after Render, so any write to the object fails the
        // case.
        const TObjet before = c.object;
        const auto b = screens::Render(c.object, c.scale);
        EXPECT_EQ(b->Width(), c.w) << c.what;
        EXPECT_EQ(b->Height(), c.h) << c.what;
        EXPECT_EQ(std::memcmp(&before, &c.object, sizeof before), 0) << c.what << ": the object changed";
    }
}

TEST(Objets, PensFollowGroupAndState)
{
    struct Case {
        const char* what;
        TObjet object;
        int x, y;
        COLORREF colour;
    };
    // Points at x = 2 fall on a shape's pen, and (20, 20) falls inside, which stays white.
    const Case cases[] = {
        // Shapes: black without a group, green out of surveillance, red in it.
        {"rectangle, no group", Corners(T::Rectangle, 0, 0, 10, 10), 2, 20, kBlack},
        {"rectangle, group out", Corners(T::Rectangle, 0, 0, 10, 10, 3, 0), 2, 20, kGreen},
        {"rectangle, group in", Corners(T::Rectangle, 0, 0, 10, 10, 3, 1), 2, 20, kRed},
        {"rectangle's inside", Corners(T::Rectangle, 0, 0, 10, 10, 3, 1), 20, 20, 0xFFFFFF},
        {"line down and right", Corners(T::Line, 0, 0, 5, 5, 1, 1), 11, 11, kRed},
        {"line up and right", Corners(T::Line, 0, 5, 5, 0, 1, 0), 11, 15, kGreen},
        // The volumetric box's first corner (-4, -12): upright, then turned
        // by +90 degrees with AngleCode 135.
        {"volumetric upright", Obj(T::VolumetricDetector), 11, 3, kBlack},
        {"volumetric at 135", Obj(T::VolumetricDetector, 0, 0, 135), 27, 11, kBlack},
        {"volumetric ejected: blue cross", Obj(T::VolumetricDetector, 2), 6, 6, kBlue},
        {"perimeter open", Obj(T::PerimeterDetector, 1), 2, 0, kRed},
        // The anemometer's arrow: along north at State 0, turned 90 degrees
        // clockwise at State 45.
        {"anemometer arrow north", Obj(T::Anemometer, 0), 30, 20, kBlack},
        {"anemometer arrow north, east empty", Obj(T::Anemometer, 0), 40, 30, 0xFFFFFF},
        {"anemometer arrow east", Obj(T::Anemometer, 45), 40, 30, kBlack},
        {"anemometer arrow east, north empty", Obj(T::Anemometer, 45), 30, 20, 0xFFFFFF},
        {"heating on: red outline", Obj(T::Heating, 1), 5, 5, kRed},
        {"heating shed: yellow bar", Obj(T::Heating, 2, 1), 15, 10, 0x00FFFF},
        {"heating of an output: no bar", Obj(T::Heating, 2, 0x81), 15, 10, 0xFFFFFF},
        // Shutter panes 3 pixels apart at every zoom, over the wall pen.
        {"shutter at 4, left pane", Obj(T::Shutter, 0, 5), 58, 60, kRed},
        {"shutter at 4, right pane", Obj(T::Shutter, 0, 5), 61, 60, kRed},
        {"shutter at 4, between", Obj(T::Shutter, 0, 5), 59, 60, kWallPen},
        {"shutter at 4, wall", Obj(T::Shutter, 0, 5), 60, 10, kBlack},
        {"shutter up", Obj(T::Shutter, 1, 5), 58, 60, kGreen},
        {"shutter unlinked", Obj(T::Shutter, 1, 0), 58, 60, kBlack},
    };
    // Each case renders at factor 4 and reads one pixel.
    for (const Case& c : cases) {
        auto b = screens::Render(c.object, 4.0);
        EXPECT_EQ(testkit::Px(*b, c.x, c.y), c.colour) << c.what;
    }
    // At zoom 0.5 the panes keep their spacing too.
    auto small = screens::Render(Obj(T::Shutter, 0, 5), 0.5);
    EXPECT_EQ(testkit::Px(*small, 5, 7), kRed);
    EXPECT_EQ(testkit::Px(*small, 8, 7), kRed);
}

TEST(Objets, ValueTextShowsTheUnitOfTheState)
{
    struct Case {
        std::uint8_t state;
        float value;
        std::string text;
    };
    // States 0 and 1 show no text. From 2 on, the value has a comma and two decimals, with a
    // leading space when positive and a minus sign when negative. The unit depends on the State: 6
    // gives %, 10 gives °C, 14 gives km/h and 18 gives °. The decimals are cut rather than
    // rounded, so 3.6f, held as 3.5999…, shows as 3,59.
    const Case cases[] = {
        {0, 12.5f, ""},       // no value shown
        {1, 12.5f, ""},       // active, still no value
        {2, 12.5f, " 12,50"}, // plain value
        {3, -4.25f, "-4,25"},
        {6, 55.0f, " 55,00%"}, // percentage
        {10, 21.0625f,
         " 21,06\xB0"
         "C"},
        {14, 3.6f, " 3,59km/h"}, // 3.5999... in single precision
        {18, 180.0f, " 180,00\xB0"},
        {22, 1.0f, " 1,00"}, // 20 and above: no unit
    };
    for (const Case& c : cases) {
        TObjet o = Obj(T::OtherInput, c.state, 4);
        o.Value = c.value;
        EXPECT_EQ(screens::ValueText(o), c.text) << int(c.state);
    }
}

TEST(Objets, PicturesLoadByNameAtTheirSizes)
{
    // The set must hold exactly 23 names.
    const std::vector<const char*> names = resources::DrawingPictureNames();
    EXPECT_EQ(names.size(), 23u);
    std::set<std::vector<TColor>> drawings;
    for (const char* name : names) {
        TBitmap b;
        ASSERT_TRUE(resources::LoadProgramPicture(&b, name)) << name;
        const std::string n = name;
        const bool legend = n.starts_with("IMG_LEGENDE_");
        // Names containing PRISE are 25 × 25, legends are 65 × 17 except IMG_LEGENDE_SONDE_T at 65
        // × 81, and every other picture is 30 × 30.
        const int w = n.find("PRISE") != std::string::npos ? 25 : legend ? 65 : 30;
        const int h = n.find("PRISE") != std::string::npos ? 25 : n == "IMG_LEGENDE_SONDE_T" ? 81 : legend ? 17 : 30;
        EXPECT_EQ(b.Width(), w) << name;
        EXPECT_EQ(b.Height(), h) << name;
        // Symbols let their background show where they are magenta.
        if (!legend && n.find("FOND") == std::string::npos) {
            EXPECT_EQ(testkit::Px(b, 0, b.Height() - 1), COLORREF(resources::kTransparentMagenta)) << name;
        }
        // The set rejects a second picture whose pixels match one already seen, so no two pictures
        // may be identical.
        EXPECT_TRUE(drawings.insert(testkit::PixelsOf(b, Rect(0, 0, w, h))).second) << name << " looks like another";
    }
}

// The symbols' magenta marks where the background shows: no object's
// picture carries it, in any state, linked or not, since a preview draws the
// picture as it is.
TEST(Objets, NoPictureCarriesTheSymbolsTransparentColour)
{
    // 0xFF00FF is magenta in both RGB and BGR byte order.
    constexpr COLORREF kMagenta = 0xFF00FF;
    // Every type from 1 to Webcam is rendered with four States and three Logic values, twelve
    // renders per type.
    for (int type = 1; type <= int(T::Webcam); ++type)
        for (std::uint8_t state : {0x00, 0x01, 0x03, 0x0F})
            for (std::uint8_t logic : {0x00, 0x01, 0x81}) {
                const auto b = screens::Render(Obj(T(type), state, logic), 4.0);
                const QImage img = b->ToImage();
                int magenta = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        magenta += testkit::Px(img, x, y) == kMagenta;
                EXPECT_EQ(magenta, 0) << "type " << type << ", state " << int(state) << ", link " << int(logic);
            }
}
