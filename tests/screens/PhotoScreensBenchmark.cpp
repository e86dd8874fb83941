// How long the photo screens take, to the repaint of the main window:
// opening a screen of 20 icons from its thumbnail, a whole status cycle's
// notifications (the seven feeds of the five pages) on a live screen, and,
// apart, the overview's redraw with twelve photographs. The target is 16 ms
// for each of the first two. Not a timed test: run it by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'.
#include "LiveScreen.h"

#include "platform/host/HostWindow.h"
#include "supervision/Exploitation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace screenstest;
using Steady = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class PhotoScreensBenchmark : public PhotoScreensRig {
protected:
    // Milliseconds from `act` to the painted main window.
    double Time(const std::function<void()>& act)
    {
        const auto start = Steady::now();
        act();
        platform::Application->ProcessMessages();
        main->Host()->PaintNow();
        return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
    }

    // Twelve screens with a photograph each, screen 1 with 20 icons.
    void TwelveScreens()
    {
        std::filesystem::create_directory(dir.Path() / "Images");
        for (int s = 0; s < core::kPhotoScreens; ++s) {
            core::InitNewScreenRecord(s, s + 1);
            const std::string name = "Image_" + std::to_string(s + 1) + ".jpg";
            std::filesystem::rename(PictureFile(name, platform::TColor(0x102030 * (s + 1)), true, 1024, 768),
                                    dir.Path() / "Images" / name);
            core::ScreenRecord(s).SetBackgroundPath("Images\\" + name);
        }
        const core::PhotoScreenRecord r = core::ScreenRecord(0);
        for (int k = 0; k < core::kScreenIcons; ++k) {
            const IconCase& c = kIcons[std::size_t(k) % std::size(kIcons)];
            const core::PhotoScreenItem item = r.Item(k);
            core::ArmItem(item, *core::FindPaletteKind(c.tag));
            core::ChooseRelation(item, *core::FindPaletteKind(c.tag), c.code);
            item.SetUsed(true);
            item.SetPosition(40 + 70 * (k % 10), 80 + 250 * (k / 10));
        }
        r.SetLocked(true);
        ASSERT_TRUE(core::WritePhotoScreenFile());
        core::PhotoScreenBuffer.fill(0);
    }
};

TEST_F(PhotoScreensBenchmark, DISABLED_OpeningACycleOfNotificationsAndTheOverview)
{
    TwelveScreens();
    main->EnsureSupervisionForm();
    auto* form = supervision::Form_Exploitation;
    ASSERT_NE(form, nullptr);
    OpenOverview();
    std::vector<double> redraw, open, cycle, paint;
    for (int i = 0; i < 10; ++i)
        redraw.push_back(Time([&] { Overview()->Redraw(false); }));
    core::LinkRecord.Phase = core::PhaseEngaged;
    for (int i = 0; i < 10; ++i) {
        open.push_back(Time([&] { Click(Overview()->Thumbnail(0), 20, 20); }));
        ASSERT_NE(Screen(), nullptr);
        Screen()->Invalidate();
        paint.push_back(Time([&] { Screen()->Invalidate(); }));
        for (int j = 0; j < 5; ++j) {
            core::Supervision.StatusPages.Page5[10] = std::uint8_t(j % 2 ? 0x11 : 0x00);
            core::Supervision.StatusPages.Page1[16] = std::uint8_t(j % 2 ? 0x40 : 0x00);
            cycle.push_back(Time([&] {
                for (core::ScreenFeed f : {core::ScreenFeed::Cell, core::ScreenFeed::Zones, core::ScreenFeed::InputsLow,
                                           core::ScreenFeed::InputsHigh, core::ScreenFeed::Loops,
                                           core::ScreenFeed::Outputs, core::ScreenFeed::RadioFrame})
                    form->Feed(f);
            }));
        }
        CloseScreen();
    }
    core::LinkRecord.Phase = core::PhaseIdle;
    std::printf("photo screens, median of %zu: open a screen of 20 icons %.1f ms, a status cycle's notifications "
                "%.1f ms (target 16 ms each); the overview's redraw with 12 photographs %.1f ms; a repaint of the "
                "screen alone %.1f ms\n",
                open.size(), Median(open), Median(cycle), Median(redraw), Median(paint));
}

} // namespace
