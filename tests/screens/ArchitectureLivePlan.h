#pragma once
// A locked plan with one object of every type, the image it needs and the
// controller's pages that give each object a known State and Value: the
// live tests, the gallery and the screenshot on a real display share it.
#include "ArchitecturePage.h"

#include "core/image/EibRegion.h"
#include "core/install/PhysicalIO.h"
#include "core/install/UniversalOutputKind.h"
#include "testkit/ControllerPeer.h"

#include <optional>

namespace archtest {

using core::DrawingObjectType;
using core::TObjet;
using T = DrawingObjectType;

struct LiveObject {
    T type;
    int x, y; // plan pixels; a shape's first corner
    int logic;
    std::uint8_t state;              // what the pages below give it
    std::optional<float> value = {}; // where the type carries one
    int angle = 180;                 // upright
    int x2 = 0, y2 = 0;              // a shape's second corner
};

// A house on screen 1, within the part of the plan the page shows
// unscrolled; a second shutter on output 5 stands on screen 2.
inline const LiveObject kLiveObjects[] = {
    {T::Rectangle, 16, 16, 3, 1, {}, 0, 764, 480}, // group 3 armed: the walls
    {T::Ellipse, 560, 390, 1, 0, {}, 0, 740, 455},
    {T::Line, 16, 215, 0, 0, {}, 0, 280, 215},
    {T::VolumetricDetector, 70, 80, 1, 1}, // loop 1 open
    {T::PerimeterDetector, 210, 80, 9, 4}, // loop 9: tamper open
    {T::Scenario, 350, 80, 5, 1},          // scenario 5 in progress
    {T::Webcam, 490, 80, 1, 0},
    {T::OtherInput, 630, 80, 4, 0, 0.0f},
    {T::GasDetector, 70, 170, 1, 7, 528 * 100.0f / 1023}, // analog input 1, technical scale
    {T::FireDetector, 210, 170, 3, 1},                    // no value, active
    {T::FloodDetector, 350, 170, 17, 15, 256.0f},         // EIB/KNX speed, active
    {T::TwilightProbe, 490, 170, 0, 2, 100.0f},
    {T::OtherOutput, 630, 170, 48, 2},            // output 48: forced off
    {T::TemperatureProbe, 70, 260, 2, 8, 146.0f}, // zone 2: presence
    {T::HumidityProbe, 210, 260, 2, 3, 64.0f},    // weather channel 14, active
    {T::Anemometer, 370, 260, 0, 45, 530.0f},
    {T::UvProbe, 560, 260, 0, 3, 7.0f},
    {T::Socket, 70, 350, 7, 1},   // output 7: auto on
    {T::Light, 210, 350, 1, 3},   // output 1: forced on
    {T::Heating, 350, 350, 2, 2}, // zone 2 shed
    {T::AirConditioning, 490, 350, 2, 0},
    {T::WaterHeater, 630, 350, 1, 1},
    {T::Shutter, 420, 16, 5, 1, {}, 270}, // outputs 5 and 6: up half on
    {T::Door, 640, 480, 2, 1},            // strike 2 open
};

inline TObjet Placed(const LiveObject& l)
{
    TObjet o;
    o.Place(l.x, l.y, 4, int(l.type), l.angle, l.x2, l.y2);
    o.Logic = std::uint8_t(l.logic);
    return o;
}

inline core::DrawingStore LivePlan()
{
    core::DrawingStore s;
    s.AddScreen();
    s.AddScreen();
    s.SetName(1, "Maison");
    s.SetName(2, "Etage");
    for (const LiveObject& l : kLiveObjects)
        s.Place(1, Placed(l));
    TObjet text = Placed({T::TextLabel, 40, 420, 0, 0});
    text.SetText("Salon");
    s.Place(1, text);
    s.Place(2, Placed({T::Shutter, 200, 200, 5, 1}));
    return s;
}

// What the objects link to, in the image.
inline void WireImage()
{
    std::uint8_t* image = core::ConfigurationImage;
    image[core::kOutputKindBase + 5] = 3; // outputs 5 and 6: shutter pair 1
    image[core::kOutputKindBase + 6] = 4;
    image[core::kCentralInputs] = 32 + 1;              // analog input 1: technical input 1
    image[core::TechInputRecordOffset(1) + 2] |= 0x80; // its scale: technical
    image[core::kOregonChannels + 13] = 2;             // channel 14 (UV): technical input 2
    image[core::kEibInputFunctions] = std::uint8_t(core::EibTechInputCode(17));
    image[core::kEibInputDataTypes] = 8; // a speed
    image[core::kProgramsProcessedByte] = 0;
}

inline void SetPages(testkit::ControllerPeer& peer)
{
    for (auto& page : peer.pages)
        page.fill(0);
    auto& p1 = peer.pages[0];
    p1[2] = 0x81; // zone 2: presence, 14.6
    p1[3] = 0xF4;
    p1[16] = 0x40; // twilight threshold 2
    p1[18] = 0x40; // water heater 1 on
    p1[29] = 0x02; // zone 2 shed
    p1[30] = 255;
    auto& p2 = peer.pages[1];
    p2[0] = 0x82; // technical input 1 active, 0x210
    p2[1] = 0x10;
    p2[2] = 0x80; // 2 active, 64
    p2[3] = 64;
    p2[4] = 0x80; // 3 active
    auto& p3 = peer.pages[2];
    p3[0] = 0x81; // 17 active, 256
    auto& p4 = peer.pages[3];
    p4[1] = 5;     // scenario 5
    p4[11] = 0x01; // loop 1 open
    p4[18] = 0x01; // loop 9 tamper open
    p4[25] = 0x04; // group 3 armed
    p4[26] = 0x02; // strike 2 open
    auto& p5 = peer.pages[4];
    p5[0] = 0x80;           // output 48 forced off
    p5[10] = 0x11;          // outputs 5 and 7 on
    p5[11] = 0x03;          // output 1 forced on
    p5[25] = 7 << 2 | 0x02; // UV 7, wind 530
    p5[26] = 0x12;
    p5[27] = 45;
}

} // namespace archtest
