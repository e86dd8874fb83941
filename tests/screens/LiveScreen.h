#pragma once
// A locked screen with an icon of every kind, the image it needs and the
// controller's pages that give each icon a known state: the live tests and
// the gallery share it.
#include "PhotoScreensRig.h"

#include "core/image/ConfigurationImage.h"
#include "core/install/UniversalOutputKind.h"
#include "core/screens/PaletteKinds.h"
#include "testkit/forms/EngagedSupervision.h"

namespace screenstest {

// The icons of the screen: palette kind, relation code, and the state the
// controller's pages below give them.
struct IconCase {
    int tag;
    int code;
    int state;
};
inline const IconCase kIcons[] = {
    {3, 1, 4},    // loop 1, not in service
    {2, 199, 1},  // lamp on output 7, on
    {1, 197, 1},  // shutter on outputs 5 and 6, raised
    {4, 85, 1},   // strike of group 2, open
    {5, 73, 1},   // water heater 1, on
    {7, 103, 1},  // group 3, out of surveillance
    {8, 33, 1},   // technical input 1, active
    {9, 110, 3},  // zone 2, presence
    {10, 118, 2}, // twilight cell, threshold 2
    {13, 145, 0}, // scenario 5
    {14, 117, 0}, // outdoor probe
    {15, 190, 0}, // UV
    {16, 191, 0}, // anemometer
    {6, 200, 0},  // switch on output 8, off
};

class PhotoScreensLive : public PhotoScreensRig {
protected:
    void SetUp() override
    {
        PhotoScreensRig::SetUp();
        UseVirtualClock();
    }

public:
    // The screen of slot 0, locked unless told, written to the file before
    // the overview reads it.
    static void WriteScreen(bool locked = true)
    {
        core::InitNewScreenRecord(0, 1);
        const core::PhotoScreenRecord r = core::ScreenRecord(0);
        r.SetName("Maison");
        r.SetLocked(locked);
        for (std::size_t k = 0; k < std::size(kIcons); ++k) {
            const core::PhotoScreenItem item = r.Item(int(k));
            const core::PaletteKind& kind = *core::FindPaletteKind(kIcons[k].tag);
            core::ArmItem(item, kind);
            EXPECT_EQ(core::ChooseRelation(item, kind, kIcons[k].code), core::RelationChoice::Stored);
            item.SetUsed(true);
            item.SetPosition(40 + 100 * int(k % 7), 80 + 200 * int(k / 7));
        }
        ASSERT_TRUE(core::WritePhotoScreenFile());
        core::PhotoScreenBuffer.fill(0);
    }

    // The screen of slot 0 written, then shown from the overview as the
    // user opens it: a click on its thumbnail.
    screens::TForm_Ecran_Perso* ShowScreen()
    {
        WriteScreen();
        if (screens::TForm_Exploit_Perso* overview = OpenOverview())
            Click(overview->Thumbnail(0), 20, 20);
        return Screen();
    }

    static void SetPages(testkit::ControllerPeer& peer)
    {
        for (auto& page : peer.pages)
            page.fill(0);
        peer.pages[0][16] = 0x40; // twilight threshold 2
        peer.pages[0][2] = 0x80;  // zone 2: presence
        peer.pages[0][3] = 0xC8;
        peer.pages[0][18] = 0x40; // water heater 1 on
        peer.pages[1][0] = 0x82;  // technical input 1 active, 10-bit value 0x210
        peer.pages[1][1] = 0x10;
        peer.pages[3][1] = 5;     // scenario 5 in progress
        peer.pages[3][26] = 0x02; // strike 2 open
        peer.pages[4][10] = 0x11; // outputs 5 and 7 on
        peer.pages[4][22] = 3;    // the badge of user 3
    }

    static void PrepareImage()
    {
        core::ConfigurationImage[core::kOutputKindBase + 5] = 3;
        core::ConfigurationImage[core::kOutputKindBase + 6] = 4;
        core::ConfigurationImage[2697] = 33;        // analog input 1: technical input 1
        core::ConfigurationImage[2827 + 2] |= 0x80; // its scale: technical
    }
};

} // namespace screenstest
