// Renders the library's scroll box into a PNG file under the build tree
// (renders/), for a person to look at: the border in each bevel mode
// around content wider and taller than the box, with its scroll bars.
#include "testkit/gui/GalleryNote.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "widgets/vwk/controls/VWKCustomScrollBox.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using testkit::Note;
using widgetstest::TButtonWindow;

TEST(ScrollBoxGallery, BorderByBevelMode)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 560, 130);
    const struct {
        const char* note;
        TVWKBevelMode mode;
        bool ctl3D;
    } boxes[] = {
        {"bmWindows", bmWindows, true},
        {"bmWindows, no Ctl3D", bmWindows, false},
        {"bmStandard", bmStandard, true},
        {"bmCustom", bmCustom, true},
    };
    int x = 10;
    for (const auto& b : boxes) {
        Note(&win, x, 8, 130, b.note);
        auto* box = new TVWKCustomScrollBox(&win);
        box->SetParent(&win);
        box->SetBounds(x, 26, 125, 90);
        box->SetColor(clWindow);
        box->Bevel()->SetBevelStyleOuter(TVWKBevelStyle::bvRaised);
        box->Bevel()->SetBevelStyleInner(TVWKBevelStyle::bvLowered);
        box->Bevel()->SetBevelWidthOuter(2);
        box->Bevel()->SetBevelWidthInner(2);
        box->Bevel()->SetMode(b.mode);
        box->SetCtl3D(b.ctl3D);
        testctl::Make<testctl::TBox>(box, box, "", 6, 6, 60, 30)->SetColor(clTeal);
        testctl::Make<testctl::TBox>(box, box, "", 80, 50, 90, 60)->SetColor(clOlive);
        x += 136;
    }
    testkit::OffscreenWindow shown(&win);
    const QImage image = shown.Render();
    EXPECT_FALSE(testkit::SavePng(image, "scroll-box-borders.png").empty());
}
