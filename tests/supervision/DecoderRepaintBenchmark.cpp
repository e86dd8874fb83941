// From a change at the controller to the repaint of its control, on real
// time over TCP loopback: the peer answers from its own thread, the status
// page goes through the routing to the decoder of the tab on view, whose
// views are written into the supervision form and painted. The controller
// sends its five pages in turn, so a change waits for its page to come round.
// Not a timed test: run it by hand with --gtest_also_run_disabled_tests.
#include "core/supervision/DecoderDispatch.h"
#include "core/supervision/SupervisionRig.h"
#include "platform/host/HostWindow.h"
#include "shell/ShellFixture.h"
#include "supervision/ControlViewApply.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace shelltest;
using Steady = std::chrono::steady_clock;

namespace {

// The supervision form's tab on view, drawn by the decoders' views.
struct PaintingDisplay : core::SupervisionDisplay {
    supervision::TForm_Exploitation* form = nullptr;
    shell::TMainForm* main = nullptr;
    Steady::time_point painted{};
    int ActiveTab() const override { return form->ActiveTab(); }
    void RunDecoder(core::StatusDecoder d) override
    {
        for (const core::ControlViews& v : core::Decode(d, core::StatusSource::Live(','), {}))
            core::ApplyWithGuard(v, [&] { supervision::ApplyControlViews(form, v); });
        main->Host()->PaintNow();
        painted = Steady::now();
    }
    void ShowScenario(int) override {}
};

} // namespace

TEST_F(ShellFixture, DISABLED_ChangeAtThePeerToTheRepaintOfItsControl)
{
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    supervision::TForm_Exploitation* form = supervision::Form_Exploitation;
    ASSERT_NE(form, nullptr);
    suptest::SupervisionRig rig(suptest::Line::Tcp, true);
    platform::Clock::UseReal();
    core::DisplayMode = 8;
    PaintingDisplay display;
    display.form = form;
    display.main = main;
    rig.engine->Sinks.display = &display;
    rig.Engage();
    auto* mains = dynamic_cast<TControl*>(form->FindComponent("Secteur_Sys"));
    ASSERT_NE(mains, nullptr);

    std::vector<double> latencies;
    for (int i = 0; i < 20; ++i) {
        const bool present = i % 2 == 0;
        rig.peer.pages[0][19] = present ? 0x08 : 0x00;
        const auto changed = Steady::now();
        const AnsiString wanted = present ? Utf8ToAnsi("Présent") : AnsiString("Absent");
        while (GetStrProp(mains, "Caption") != wanted && Steady::now() - changed < std::chrono::seconds(3)) {
            platform::Timers::RunDue();
            Application->ProcessMessages();
            pollfd p{core::LinkDescriptor(), POLLIN, 0};
            ::poll(&p, 1, 2);
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(display.painted - changed).count());
    }
    rig.peer.StopThread();
    std::sort(latencies.begin(), latencies.end());
    double sum = 0;
    for (double l : latencies)
        sum += l;
    std::printf("change to repaint: median %.1f ms, mean %.1f ms, max %.1f ms; one poll period + 16 ms = 216 ms, "
                "five pages in turn: up to 5 x 200 ms + 16 ms\n",
                latencies[latencies.size() / 2], sum / static_cast<double>(latencies.size()), latencies.back());
    EXPECT_FALSE(rig.LinkClosed());
}
