#pragma once
// A sample installation in the program's image, names copy and status
// pages: named zones, loops, inputs and outputs, wired loops in groups, a
// few technical inputs of each source, live values on every page.
#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/StatusSource.h"
#include "core/supervision/SupervisionRecord.h"
#include "platform/sys/Cp1252.h"

#include <cstring>

namespace shelltest {

inline void PutName(const core::NameBlock& block, int n, const char* utf8)
{
    const std::string text = platform::Utf8ToAnsi(utf8);
    std::uint8_t* slot = core::DisplayNames + block.offset + 13 * std::size_t(n - 1);
    std::memset(slot, 0, 13);
    std::memcpy(slot, text.data(), std::min<std::size_t>(text.size(), 12));
}

inline void FillSampleStatus()
{
    using namespace core;
    std::uint8_t* img = ConfigurationImage;
    const char* zones[] = {"Salon", "Cuisine", "Chambres", "Bureau", "Garage", "Atelier", "Véranda", "Cave"};
    for (int z = 1; z <= 8; ++z)
        PutName(kZoneNames, z, zones[z - 1]);
    const char* loops[] = {"Entrée", "Garage", "Salon", "Cuisine", "Fenêtres", "Baie", "Cave", "Grenier"};
    for (int l = 1; l <= 8; ++l)
        PutName(kLoopNames, l, loops[l - 1]);
    PutName(kTechInputNames, 1, "Temp. ext");
    PutName(kTechInputNames, 2, "Humidité");
    PutName(kTechInputNames, 3, "UV");
    PutName(kTechInputNames, 4, "Vent");
    PutName(kTechInputNames, 5, "Compteur eau");
    PutName(kOutputNames, 1, "Portail");
    PutName(kOutputNames, 2, "Lampe jardin");
    PutName(kOutputNames, 3, "Volet salon");
    PutName(kWaterHeaterNames, 1, "Cumulus");
    // Loops 1-8 on central-unit inputs, in groups 1-3, loop 6 a radio detector.
    for (int l = 1; l <= 8; ++l) {
        img[kLoopRecords + 8 * std::size_t(l - 1)] = std::uint8_t(1 + (l - 1) / 3);
        img[kCentralInputs + 8 + std::size_t(l - 1) % 10] = std::uint8_t(l);
    }
    img[kLoopRecords + 8 * 5] |= 0x40;
    img[kLoopRecords + 8 * 2] |= 0x30; // loop 3: tamper watched, double balanced
    // Technical inputs: 1 an analog temperature, 2 humidity, 3 UV, 4 the anemometer, 5 a counter.
    img[kCentralInputs] = 33;
    img[kOregonChannels + 8] = 2;
    img[kTechInputRecords + 18 + 2] = 0x80;
    img[kOregonChannels + 13] = 3;
    img[kOregonChannels + 14] = 4;
    img[kCentralInputs + 1] = 37;
    img[kTechInputRecords + 18 * 4 + 4] = 3;
    img[kTechInputRecords + 18 * 4 + 10] = 8 << 3 | 1;
    img[kCounterIndexes + 12 + 2] = 120;
    // Outputs: 2 lighting, 3 a shutter by X10.
    img[kOutputKindBase + 2] = 1;
    img[kOutputKindBase + 3] = 2;
    // Statistics: zone 1 heated 150 h by day at 2 kW.
    img[14048 + 1] = 150;
    img[14008 + 1] = 200;

    auto& p = Supervision.StatusPages;
    for (int z = 1; z <= 8; ++z) {
        p.Page1[2 * z - 2] = std::uint8_t((z % 4) << 6 | (z == 2 ? 0x08 : 0) | (z == 5 ? 0x04 : 0) | 0x01);
        p.Page1[2 * z - 1] = std::uint8_t(0x90 + 8 * z);
        p.Page1[20 + z] = std::uint8_t(z <= 4 ? z : 5 | (z - 5) << 3);
    }
    p.Page1[16] = 0x80 | 1 << 2 | 0x01;
    p.Page1[17] = 0x40;
    p.Page1[18] = 0x4C;
    p.Page1[19] = 0x80 | 0x08;
    p.Page1[20] = 23;
    p.Page1[29] = 0x10;
    p.Page1[30] = 90;
    p.Page1[31] = 200;
    p.Page2[0] = 0x01, p.Page2[1] = 0xA0;
    p.Page2[2] = 0x00, p.Page2[3] = 0x40;
    p.Page2[4] = 0x80, p.Page2[5] = 7;
    p.Page2[6] = 0x00, p.Page2[7] = 120;
    p.Page4[11] = 0x05;        // loops 1 and 3 open
    p.Page4[15] = 0x04;        // loop 3 ejected
    p.Page4[25] = 0x03;        // groups 1 and 2 armed
    p.Page4[26] = 0x02;        // strike 2 open
    p.Page4[7] = 0x07;         // users 1-3 valid
    p.Page5[11] = 0x01 | 0x0C; // output 1 auto on, output 2 forced on
    p.Page5[17] = 0x02;        // output 2 shed
    p.Page5[20] = 2;
    p.Page5[23] = 5;
    p.Uv = 7;
    p.WindSpeed = 83;
    p.WindDirection = 30;
    p.EibMain = 1, p.EibMiddle = 2, p.EibSub = 3, p.EibData1 = 44, p.EibSize = 1;
}

} // namespace shelltest
