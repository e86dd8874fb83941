// The connection dialog keeps the program alive while it searches the
// network and while it connects: on the real clock, with input coming
// through Qt's queue as the desktop sends it. The search goes on beside the
// dialog, which takes clicks and connects meanwhile, and Annuler stops it
// and leaves the dialog up; during a connect a timer ticks and a click is
// handled, and Annuler ends the wait. Each waits for the event it checks,
// however slowly the machine runs: the search starts once the dialog is up,
// the controllers keep their answers until the test has seen what it needs,
// and what ended a wait is told by the dialog's state, not by how long it
// took; how quickly Annuler answers is a figure for the benchmark, not a
// bound.
#include "ConnectionDialogRig.h"
#include "platform/host/HostWindow.h"
#include "testkit/ControllerPeer.h"
#include "testkit/DiscoveryResponders.h"
#include "testkit/SilentHost.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

using namespace shelltest;
using platform::Clock;
using platform::Millis;
using shell::TForm_Lance_Comm;

// A click in the middle of a control, posted to the dialog's Qt window: it
// is handled only when somebody runs the loop.
void PostClick(platform::TControl* control)
{
    platform::TWinControl* root = control->RootParent();
    const platform::TPoint screen = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    const QPointF local(screen.X - root->Left(), screen.Y - root->Top());
    const QPointF global(screen.X, screen.Y);
    QWindow* window = platform::THostWindow::HostOf(root)->windowHandle();
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(window, new QMouseEvent(type, local, local, global, button, held, Qt::NoModifier));
    }
}

class ConnectionWaitRealTime : public ShellFixture {
protected:
    void SetUp() override
    {
        ResetLink();
        ShellFixture::SetUp();
        ticker_ = platform::Timers::Start(20, [this] { ++ticks; });
        script_.setInterval(5);
        QObject::connect(&script_, &QTimer::timeout, [this] { Step(); });
    }
    void TearDown() override
    {
        script_.stop();
        platform::Timers::Stop(ticker_);
        delete shell::Form_Lance_Comm;
        ShellFixture::TearDown();
        ResetLink();
        platform::SetDiscoveryTarget({"", 0, 0});
    }

    // Opens the dialog and runs the stages in turn, each on a 5 ms Qt timer
    // until it answers true. A dialog that a stage has waited on for a minute
    // is closed: the test is stuck, however slow the machine.
    void Run(std::vector<std::function<bool(TForm_Lance_Comm*)>> stages)
    {
        stages_ = std::move(stages);
        progress_ = -1;
        script_.start();
        main->ConnexionClick(nullptr);
        script_.stop();
        EXPECT_EQ(next_, stages_.size()) << "stages run";
    }

    // Stage helpers. TCP/IP picked once the dialog is up, which starts the
    // search then: the search of the showing would run while the dialog is
    // first painted, which on a slow machine can take the search's 10 s.
    bool PickTcpIp(TForm_Lance_Comm* d)
    {
        if (!core::LinkRecord.DialogActive)
            return false;
        PostClick(d->Connex_ip);
        return true;
    }
    // The wait is under way; a click was handled inside it with timers
    // ticking; Annuler ends it, before the connect's own limit.
    bool WaitStarted(TForm_Lance_Comm* d)
    {
        if (!d->Engine().Waiting())
            return false;
        ticksAtStart = ticks;
        return true;
    }
    // Once a 20 ms timer has ticked five times during the wait.
    bool ClickAfterAWhile(TForm_Lance_Comm* d, platform::TRadioButton* target)
    {
        if (ticks - ticksAtStart < 5)
            return false;
        EXPECT_TRUE(d->Engine().Waiting());
        PostClick(target);
        return true;
    }
    bool CancelOnceHandled(TForm_Lance_Comm* d, platform::TRadioButton* clicked)
    {
        if (!clicked->Checked())
            return false;
        EXPECT_TRUE(d->Engine().Waiting()) << "the click was handled inside the wait";
        PostClick(d->Annuler);
        return true;
    }
    bool WaitEnded(TForm_Lance_Comm* d)
    {
        if (d->Engine().Waiting())
            return false;
        // A connect that reached its own limit would say it failed.
        EXPECT_EQ(AnsiToUtf8(d->Engine().FailureReason()), "") << "ended by Annuler";
        return true;
    }

    int ticks = 0;
    int ticksAtStart = 0;

private:
    void Step()
    {
        TForm_Lance_Comm* d = shell::Form_Lance_Comm;
        if (!d || !d->Visible())
            return;
        if (progress_ < 0)
            progress_ = Clock::Now();
        if (Clock::Now() - progress_ > 60000) {
            d->Close();
            return;
        }
        if (next_ < stages_.size() && stages_[next_](d)) {
            ++next_;
            progress_ = Clock::Now();
        }
    }

    platform::TimerHandle ticker_ = 0;
    QTimer script_;
    std::vector<std::function<bool(TForm_Lance_Comm*)>> stages_;
    std::size_t next_ = 0;
    Millis progress_ = -1; // when the last stage passed, or the dialog showed
};

// The network search goes on beside the dialog: nothing waits on it, a
// click is handled at once, and Annuler stops the search, not the dialog.
TEST_F(ConnectionWaitRealTime, ASearchThatNobodyAnswersGoesOnBesideTheDialogAndAnnulerStopsIt)
{
    platform::SetDiscoveryTarget({"127.0.0.1", 9, 0}); // nobody answers there
    auto& s = core::SoftwareSettings;
    s.LinkChoice = 0;
    s.SetHostText("127.0.0.1");
    std::string searching;
    Millis stoppedAt = 0;
    int ticksAtStop = 0;
    Run({
        [&](TForm_Lance_Comm* d) { return PickTcpIp(d); },
        [&](TForm_Lance_Comm* d) {
            if (!d->Engine().Searching())
                return false;
            searching = AnsiToUtf8(d->Info_comm->Caption());
            EXPECT_FALSE(d->Engine().Waiting());
            EXPECT_TRUE(d->Connexion->Enabled()) << "the host given can be connected to at once";
            PostClick(d->acqu);
            return true;
        },
        [&](TForm_Lance_Comm* d) {
            if (!d->acqu->Checked())
                return false;
            EXPECT_TRUE(d->Engine().Searching()) << "the click was handled while the search went on";
            PostClick(d->Annuler);
            return true;
        },
        [&](TForm_Lance_Comm* d) {
            if (d->Engine().Searching())
                return false;
            stoppedAt = Clock::Now();
            ticksAtStop = ticks;
            return true;
        },
        // The dialog stays: a second later, timers ticking meanwhile, it is
        // still up, and answers clicks. An Annuler that found the search
        // already over by its own 10 s would have begun to end the dialog.
        [&](TForm_Lance_Comm* d) {
            if (Clock::Now() - stoppedAt < 1000 || ticks - ticksAtStop < 5)
                return false;
            EXPECT_EQ(d->ModalResult(), 0);
            EXPECT_EQ(AnsiToUtf8(d->Info_comm->Caption()), "") << "nothing being ended";
            EXPECT_TRUE(d->Connexion->Enabled());
            PostClick(d->Annuler);
            return true;
        },
    });
    EXPECT_EQ(searching, "Recherche des centrales Tolmar3 sur le réseau local en cours...");
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr) << "the second Annuler ends the dialog";
}

// Connexion while the search goes on: the link is opened and the transfer
// begins, and the controllers that answer still join the host list. They
// answer once the link waits, as many as the search takes (16), so that the
// last of them ends the search at the moment the test gives.
TEST_F(ConnectionWaitRealTime, AGivenHostIsConnectedToWhileTheSearchGoesOn)
{
    testkit::DiscoveryResponders responders(16, 1, testkit::DiscoveryResponders::Answers::Held);
    testkit::ControllerPeer peer{{0x04, 0x27, 0x19}};
    platform::SetDiscoveryTarget({"127.0.0.1", responders.Port(), 0});
    auto& s = core::SoftwareSettings;
    s.LinkChoice = 0;
    s.SetHostText("127.0.0.1");
    s.TcpPort = peer.ListenTcp();
    peer.RunOnThread();
    bool searchingAtClick = false;
    std::vector<std::string> hosts;
    Run({
        [&](TForm_Lance_Comm* d) { return PickTcpIp(d); },
        [&](TForm_Lance_Comm* d) {
            if (!d->Engine().Searching())
                return false;
            d->Connex_code->SetText("42719");
            d->acqu->SetChecked(true);
            PostClick(d->Connexion);
            return true;
        },
        [&](TForm_Lance_Comm* d) {
            if (!d->Engine().Waiting())
                return false;
            searchingAtClick = d->Engine().Searching();
            responders.Release();
            return true;
        },
        [&](TForm_Lance_Comm* d) {
            if (d->Engine().Searching())
                return false;
            for (int i = 0; i < d->choix->Items()->GetCount(); ++i)
                hosts.push_back(AnsiToUtf8(d->choix->Items()->Get(i)));
            return true;
        },
        // Logged in and the blocks coming (or all come): Annuler ends the link.
        [&](TForm_Lance_Comm* d) {
            if (AnsiToUtf8(d->Info_comm->Caption()).rfind("Acquisition", 0) != 0)
                return false;
            PostClick(d->Annuler);
            return true;
        },
    });
    peer.StopThread();
    EXPECT_TRUE(searchingAtClick);
    EXPECT_EQ(peer.loginsAccepted, 1);
    EXPECT_FALSE(peer.blocksRequested.empty());
    std::vector<std::string> expected{"127.0.0.1", " ", "Auto-detectées :"};
    for (const std::string& address : responders.Addresses())
        expected.push_back(address);
    EXPECT_EQ(hosts, expected);
}

TEST_F(ConnectionWaitRealTime, AConnectToASilentHostKeepsTheDialogAliveAndAnnulerEndsIt)
{
    testkit::DiscoveryResponders responders(1); // the search of the showing ends 1 s after its answer
    testkit::SilentHost silent;
    platform::SetDiscoveryTarget({"127.0.0.1", responders.Port(), 0});
    auto& s = core::SoftwareSettings;
    s.LinkChoice = 2;
    s.SetHostText("127.0.0.1");
    s.TcpPort = silent.Port();
    std::string connecting;
    Run({
        [&](TForm_Lance_Comm* d) {
            if (d->Engine().Searching() || d->choix->Items()->GetCount() < 4)
                return false;
            PostClick(d->Connexion);
            return true;
        },
        [&](TForm_Lance_Comm* d) {
            if (!WaitStarted(d))
                return false;
            connecting = AnsiToUtf8(d->Info_comm->Caption());
            return true;
        },
        [&](TForm_Lance_Comm* d) { return ClickAfterAWhile(d, d->acqu); },
        [&](TForm_Lance_Comm* d) { return CancelOnceHandled(d, d->acqu); },
        [&](TForm_Lance_Comm* d) { return WaitEnded(d); },
    });
    EXPECT_EQ(connecting, "Connexion distante via ethernet en cours");
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
}

} // namespace
