// The architecture screens page with a small house drawn on it, editing
// (a tool picked, its link list and preview) and locked (the legend), for
// a person to look at.
#include "ArchitecturePage.h"

#include "core/install/NameRecord.h"

using core::DrawingObjectType;
using core::TObjet;
using T = DrawingObjectType;

namespace {

// Builds a point object from plan pixels, storing each coordinate divided by 4 in a byte, so x 200
// gives X 50 and x 718 gives 179 after truncation. Logic defaults to 1 and the angle code to 90.
TObjet Obj(T type, int x, int y, std::uint8_t logic = 1, std::uint8_t angle = 90)
{
    TObjet o;
    o.Type = std::uint8_t(type);
    o.X = std::uint8_t(x / 4);
    o.Y = std::uint8_t(y / 4);
    o.Logic = logic;
    o.AngleCode = angle;
    return o;
}

// A shape's Logic holds its group and its angle code is 0. Both corners are divided by 4, so the
// walls 40,40 to 720,480 become 10,10 to 180,120.
TObjet Shape(T type, int x, int y, int x2, int y2, std::uint8_t group)
{
    TObjet o = Obj(type, x, y, group, 0);
    o.X2 = std::uint8_t(x2 / 4);
    o.Y2 = std::uint8_t(y2 / 4);
    return o;
}

// Two named screens are created, but objects go only on screen 1, which also gets zoom 15. Screen
// 2 stays empty.
core::DrawingStore House()
{
    core::DrawingStore s;
    s.AddScreen();
    s.AddScreen();
    s.SetName(1, "Rez-de-ch.");
    s.SetName(2, "Etage");
    s.SetZoom(1, 15);
    const TObjet objects[] = {
        Shape(T::Rectangle, 40, 40, 720, 480, 1),
        Shape(T::Line, 400, 40, 400, 480, 0),
        Shape(T::Line, 40, 260, 400, 260, 0),
        Shape(T::Ellipse, 560, 300, 680, 440, 2),
        Obj(T::Shutter, 200, 40, 3, 135),
        Obj(T::Shutter, 720, 160, 4, 90),
        Obj(T::Door, 560, 480, 1, 90),
        Obj(T::VolumetricDetector, 80, 80, 1, 135),
        Obj(T::PerimeterDetector, 240, 52, 2, 135),
        Obj(T::GasDetector, 300, 200, 3),
        Obj(T::TemperatureProbe, 120, 200, 1),
        Obj(T::Heating, 60, 420, 1, 90),
        Obj(T::Light, 220, 150, 7),
        Obj(T::Socket, 360, 440, 8),
        Obj(T::Scenario, 500, 100, 12),
        Obj(T::Webcam, 680, 80, 1, 45),
        Obj(T::WaterHeater, 440, 420, 1),
        Obj(T::AirConditioning, 620, 220, 2),
        Obj(T::Anemometer, 560, 120, 0, 90),
    };
    for (const TObjet& o : objects)
        s.Place(1, o);
    // Text labels carry Logic 0. The same object is reused for the second label, so its text is
    // set again before it is placed.
    TObjet text = Obj(T::TextLabel, 60, 300, 0);
    text.SetText("Salon");
    s.Place(1, text);
    text = Obj(T::TextLabel, 440, 300, 0);
    text.SetText("Cuisine");
    s.Place(1, text);
    return s;
}

} // namespace

// The stream and zone 0's name are written before the page opens, so it loads both. Palette row 20
// and link row 1 give the editing view a chosen tool, its link list and its preview. The lock box
// click then swaps that view for the legend.
TEST_F(ArchitecturePage, GalleryEditingAndLocked)
{
    WriteStream(House());
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 0), "Salon");
    OpenForEditing();
    ASSERT_NE(page, nullptr);
    PickTool(20); // "Chauffage"
    PickLink(1);
    EXPECT_FALSE(Render("architecture-editing.png").empty());
    Click(page->chk_UtilDessins_Verrouiller);
    EXPECT_FALSE(Render("architecture-locked.png").empty());
}
