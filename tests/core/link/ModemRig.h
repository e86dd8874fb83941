#pragma once
// A connection engine with the modem link on virtual time: the modem list
// names a fake AT modem on a pty, which passes the call's data to the test
// controller. The fake modem and the line's notifications run on the clock's
// timers, so the engine's own waits (dialling) drive them too.

#include "LinkRig.h"

#include "core/link/ModemLine.h"
#include "platform/sys/LineApi.h"
#include "testkit/FakeModem.h"
#include "testkit/TempDir.h"

#include <fstream>

namespace linktest {

class ModemRig {
public:
    explicit ModemRig(bool doubleCall = false, const std::string& number = "0123+4-5")
    {
        ResetLinkRecord();
        for (std::size_t i = 0; i < peer.image.size(); ++i)
            peer.image[i] = static_cast<std::uint8_t>(i * 7 + i / 256 + 3);
        modem.ForwardTo(peer.OpenPty(), [this] { peer.Service(0); });
        WriteModemList("Modem RTC;" + modem.Path() + ";33600\n");
        core::SoftwareSettings.ModemIndex = 0;

        core::ConnectionParameters p;
        p.LinkChoice = 1;
        p.DoubleCall = doubleCall;
        p.Discovery = {"127.0.0.1", 9, 0};
        core::LinkCallouts c;
        c.SetStatusPanel2 = [this](const platform::AnsiString& t) { statusPanel.push_back(platform::AnsiToUtf8(t)); };
        c.ShowWarning = [this](const platform::AnsiString& caption, const platform::AnsiString& text) {
            warnings.push_back(platform::AnsiToUtf8(caption + "|" + text));
        };
        c.MayTransmit = [] { return true; };
        engine = std::make_unique<core::ConnectionEngine>(p, c, &view, &line);
        engine->FormCreate();
        engine->FormActivate();
        engine->Connex_codeChange("42719");
        engine->Num_telChange(number);
    }

    ~ModemRig()
    {
        engine.reset();
        RunUntil([] { return !platform::LineProviderBusy(); }, 30'000);
        ResetLinkRecord();
        platform::SetModemListPath("");
    }

    void WriteModemList(const std::string& text)
    {
        std::ofstream(dir.File("modems")) << text;
        platform::SetModemListPath(dir.File("modems"));
    }

    void Click(core::LinkAction action)
    {
        linktest::ChooseAction(*engine, action);
        view.results.clear();
        engine->VWKButton1Click();
    }

    bool RunUntil(const std::function<bool()>& done, platform::Millis maxMs)
    {
        for (platform::Millis t = 0; t < maxMs && !done(); t += 10)
            clock.Advance(10);
        return done();
    }
    bool Closed() const { return !view.results.empty(); }
    bool RunUntilClosed(platform::Millis maxMs = 120'000)
    {
        return RunUntil([this] { return Closed(); }, maxMs);
    }
    // Until the modem is idle again (the hang-up goes on after the dialog closed).
    bool RunUntilOnHook()
    {
        return RunUntil([] { return !platform::LineProviderBusy(); }, 30'000);
    }
    int ModalResult() const { return view.results.empty() ? 0 : view.results.back(); }
    std::string Info() const { return platform::AnsiToUtf8(engine->Controls().InfoComm); }

    // At a moment of the program's clock, as a user click handled by the
    // message loop.
    void At(platform::Millis delay, std::function<void()> action)
    {
        auto handle = std::make_shared<platform::TimerHandle>();
        *handle = platform::Timers::Start(delay, [handle, action] {
            platform::Timers::Stop(*handle);
            action();
        });
    }

    testkit::VirtualClock clock;
    testkit::ControllerPeer peer{kCode};
    testkit::FakeModem modem;
    testkit::TempDir dir;
    core::ModemLine line;
    RecordingView view;
    std::vector<std::string> statusPanel;
    std::vector<std::string> warnings;
    std::unique_ptr<core::ConnectionEngine> engine;
};

} // namespace linktest
