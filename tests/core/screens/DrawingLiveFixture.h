#pragma once
// An installation for the live architecture texts and commands: named
// items, shutter outputs of every kind, a camera, and status pages with a
// loop's tamper circuits and the zones' set-point modes.
#include "ScreensFixture.h"

#include "core/image/NamesCopy.h"
#include "core/install/LoopRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/UniversalOutputKind.h"
#include "core/screens/DrawingObject.h"
#include "core/supervision/StatusSource.h"
#include "core/user/CameraRecord.h"

#include <cstring>

namespace screenstest {

inline core::TObjet Object(core::DrawingObjectType type, int logic, int state = 0, float value = 0)
{
    core::TObjet o;
    o.Type = static_cast<std::uint8_t>(type);
    o.Logic = static_cast<std::uint8_t>(logic);
    o.State = static_cast<std::uint8_t>(state);
    o.Value = value;
    return o;
}

struct LiveInstallation : Clean {
    static void Name(const core::NameBlock& block, int n, const char* text)
    {
        std::strcpy(reinterpret_cast<char*>(core::DisplayNames + block.offset + core::kNameSize * std::size_t(n - 1)),
                    text);
    }

    LiveInstallation()
    {
        using namespace core;
        Name(kGroupNames, 2, "Etage");
        Name(kLoopNames, 3, "Entree");
        Name(kTechInputNames, 4, "Cave");
        Name(kOutputNames, 3, "Ballon");
        Name(kOutputNames, 5, "Volet");
        Name(kOutputNames, 7, "Store");
        Name(kZoneNames, 1, "Cuisine");
        Name(kZoneNames, 2, "Salon");
        Name(kWaterHeaterNames, 1, "Bain");
        std::strcpy(reinterpret_cast<char*>(ConfigurationImage + kScenarioNamesOffset + kNameSize * 6), "Nuit");
        // Outputs 5 and 6 a pair, 7 one X10/KNX shutter, 9 an up half alone.
        ConfigurationImage[kOutputKindBase + 5] = 3;
        ConfigurationImage[kOutputKindBase + 6] = 4;
        ConfigurationImage[kOutputKindBase + 7] = 2;
        ConfigurationImage[kOutputKindBase + 9] = 5;
        const std::uint8_t camera[] = {0x01, 192, 168, 1, 50, 0, 80};
        std::memcpy(ConfigurationImage + kCameraRecords + kCameraRecordSize, camera, sizeof camera);

        auto& p = Supervision.StatusPages;
        // Loop 3: tamper open and short-circuited; 4 short-circuited; 5 too,
        // but its state comes over EIB/KNX.
        p.Page4[19] = 0x04;
        p.Page4[23] = 0x04 | 0x08 | 0x10;
        ConfigurationImage[kLoopEibReceiveMask + 3] = 0x10;
        p.Page1[16] = 1 << 2;        // winter
        p.Page1[21] = 0x05;          // zone 1: day cycle 1
        p.Page1[22] = 0x05 | 7 << 3; // zone 2: day cycle 8
        p.Page1[23] = 0x03;          // zone 3: presence
        p.Page1[24] = 0x05 | 3 << 3; // zone 4: day cycle 4
        p.Page1[25] = 0x01;          // zone 5: programme
        p.Page1[26] = 0x05 | 8 << 3; // zone 6: a cycle past the eighth
    }

    core::StatusSource Source() const { return core::StatusSource::Live(','); }
};

} // namespace screenstest
