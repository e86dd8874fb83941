// The program's share of a core while it supervises the test controller
// over TCP loopback, on real time with its own message loop: the
// supervision's page alone; a live photo screen shown (its icons fed by the
// status pages, its scrolling line turning); the screen left for the
// supervision's page (it stays open behind it); the link then lost (the
// controller gone). For each state: the process's CPU time (user and
// system, every thread) over some seconds of wall time as a share of one
// core, and what its window painted (Qt's paint events on the main window
// and their pixels, per second). The controller answers from the parent
// process, so its work does not count. Prints a table; not a test, nothing
// is checked.
//
//   live_bench [seconds]     seconds measured per state (5)
#include "ProgramForms.h"
#include "core/link/FrameLayer.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "core/screens/PaletteKinds.h"
#include "core/screens/PhotoScreenFiles.h"
#include "core/screens/PhotoScreenRecord.h"
#include "core/session/UserRights.h"
#include "core/supervision/SupervisionEngine.h"
#include "platform/forms/Application.h"
#include "platform/forms/StartUp.h"
#include "platform/gdi/Bitmap.h"
#include "platform/host/HostWindow.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProcessHeap.h"
#include "platform/sys/TcpSocket.h"
#include "screens/Exploit_Perso.h"
#include "shell/Main.h"
#include "shell/PageTable.h"
#include "shell/ShellForms.h"
#include "shell/SupervisionForm.h"
#include "testkit/ControllerPeer.h"
#include "testkit/gui/HostPaints.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr std::array<std::uint8_t, 3> kCode{0x04, 0x27, 0x19};
// What the program writes to the controller's side when it is time to cut
// the link.
constexpr const char* kCutLine = "cut the link\n";

// The screen's icons: palette kind and relation code (a loop, a lamp, a
// strike, a water heater, a group, a zone, the twilight cell, a scenario,
// the outdoor probe, the UV index, the anemometer, a switch).
constexpr std::pair<int, int> kIcons[] = {{3, 1},    {2, 199},  {4, 85},   {5, 73},   {7, 103},  {9, 110},
                                          {10, 118}, {13, 145}, {14, 117}, {15, 190}, {16, 191}, {6, 200}};

// ---------------------------------------------------------------- the program

// Screen 1 of the store in the start directory, locked, its icons placed,
// with a background picture where the program keeps its copies.
void WriteScreen()
{
    std::filesystem::create_directory(core::kImagesFolder);
    TBitmap room;
    room.SetPixelFormat(TPixelFormat::pf24bit);
    room.SetSize(640, 480);
    room.Canvas()->Brush()->SetColor(0xD8E8F0);
    room.Canvas()->FillRect(Rect(0, 0, 640, 340));
    room.Canvas()->Brush()->SetColor(0x305070);
    room.Canvas()->FillRect(Rect(0, 340, 640, 480));
    room.Canvas()->Brush()->SetColor(0xF0C890);
    room.Canvas()->Rectangle(100, 80, 300, 260);
    room.SaveToFile(AnsiString(core::kImagesFolder) + "/Image_1.bmp");

    core::InitNewScreenRecord(0, 1);
    const core::PhotoScreenRecord r = core::ScreenRecord(0);
    r.SetName("Maison");
    r.SetLocked(true);
    r.SetBackgroundPath("Images\\Image_1.bmp");
    for (std::size_t k = 0; k < std::size(kIcons); ++k) {
        const core::PhotoScreenItem item = r.Item(int(k));
        const core::PaletteKind& kind = *core::FindPaletteKind(kIcons[k].first);
        core::ArmItem(item, kind);
        core::ChooseRelation(item, kind, kIcons[k].second);
        item.SetUsed(true);
        item.SetPosition(40 + 100 * int(k % 7), 80 + 200 * int(k / 7));
    }
    core::WritePhotoScreenFile();
    core::PhotoScreenBuffer.fill(0);
}

// The message loop runs for ms of real time, as Application->Run runs it.
void RunFor(Millis ms)
{
    bool done = false;
    const TimerHandle end = Timers::Start(ms, [&done] { done = true; });
    while (!done)
        Application->HandleMessage();
    Timers::Stop(end);
}

void SelectPage(int page)
{
    shell::MainForm->PageControl1->SetActivePageIndex(page);
    shell::MainForm->PageControl1Change(shell::MainForm->PageControl1);
}

// The link as the connection dialog leaves it once real-time operation is
// engaged, handed to the supervision form. The receive side is emptied
// before the request, as the dialog does: the controller on loopback may
// answer before an emptying after it, which would throw its reply away.
bool Engage(std::uint16_t port)
{
    std::uint32_t address = 0;
    ResolveIPv4("127.0.0.1", address);
    core::LinkSocket = TcpConnect(address, port);
    if (core::LinkSocket < 0)
        return false;
    auto& r = core::LinkRecord;
    r.LinkKind = core::LinkTcp;
    r.Phase = core::PhaseEngaged;
    r.ExploitationChosen = 1;
    core::SendShortFrame(0x41, 0, core::ReceiveFlush::BeforeSend);
    const Millis deadline = Clock::Now() + 2000;
    while (!core::ReplyComplete() && Clock::Now() < deadline)
        if (Clock::WaitReadable(core::LinkSocket, 50))
            core::ReceiveIntoArea();
    if (!core::ReplyComplete())
        return false;
    shell::MainForm->EnsureSupervisionForm();
    shell::SupervisionForm->LinkEngine().StartPolling();
    return true;
}

struct Share {
    double cpu = 0;        // percent of one core
    double paints = 0;     // paint events a second
    double megapixels = 0; // pixels painted a second, millions
};

Share Measure(int seconds)
{
    testkit::HostPaints paints(shell::MainForm->Host());
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    RunFor(Millis(seconds) * 1000);
    getrusage(RUSAGE_SELF, &after);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto cpu = [](const rusage& u) {
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    return {100.0 * (cpu(after) - cpu(before)) / wall, paints.Count() / wall, double(paints.Area()) / wall / 1e6};
}

void Print(const char* state, const Share& s)
{
    std::printf("%-52s %7.1f %% %10.1f %12.2f\n", state, s.cpu, s.paints, s.megapixels);
    std::fflush(stdout);
}

int RunProgram(int argc, char** argv, std::uint16_t port, int seconds)
{
    PrepareProcessHeap();
    QApplication qt(argc, argv);
    StartPlatform();
    widgets::StartWidgetLibrary();
    bench::RegisterProgramForms();
    WriteScreen();
    shell::CreateMainWindows();
    shell::MainForm->SetWindowState(wsNormal);
    shell::MainForm->SetBounds(0, 0, 1054, 734);
    shell::MainForm->Show();
    core::CurrentRights.Screens = 0x03;
    core::CurrentRights.Utilisation = 0xFF;
    shell::MainForm->RadioButton_Util->SetChecked(true);
    RunFor(500);
    if (!Engage(port)) {
        std::printf("the controller did not answer the engagement\n");
        return 1;
    }

    std::printf("%-52s %9s %10s %12s\n", "", "CPU", "paints/s", "Mpixels/s");
    SelectPage(shell::kSupervisionPage);
    RunFor(2000);
    Print("supervision alone (its page shown)", Measure(seconds));

    SelectPage(shell::kPhotoScreensPage);
    if (screens::Form_Exploit_Perso)
        screens::Form_Exploit_Perso->Font1Click(screens::Form_Exploit_Perso->Thumbnail(0));
    RunFor(2000);
    Print("a live photo screen shown", Measure(seconds));

    SelectPage(shell::kSupervisionPage);
    RunFor(1000);
    Print("the screen left for the supervision's page", Measure(seconds));

    std::fputs(kCutLine, stderr);
    const Millis limit = Clock::Now() + 20'000;
    while (core::LinkRecord.LinkKind != core::LinkNone && Clock::Now() < limit)
        RunFor(100);
    RunFor(1000);
    Print(core::LinkRecord.LinkKind == core::LinkNone ? "then the link lost" : "then the link lost (not seen yet)",
          Measure(seconds));

    Application->DestroyForms();
    widgets::StopWidgetLibrary();
    StopPlatform();
    return 0;
}

// ---------------------------------------------------------------- the controller

// The controller's pages: the screen's lamp and switch outputs on, a
// scenario in progress, a zone in presence, and a badge read at every round
// (a line of the scrolling text).
void SetPages(testkit::ControllerPeer& peer)
{
    for (auto& page : peer.pages)
        page.fill(0);
    peer.pages[0][16] = 0x40;
    peer.pages[0][2] = 0x80;
    peer.pages[0][3] = 0xC8;
    peer.pages[3][1] = 5;
    peer.pages[4][10] = 0x11;
    peer.pages[4][22] = 3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--program") == 0)
        return RunProgram(argc, argv, std::uint16_t(std::atoi(argv[2])), std::atoi(argv[3]));
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    auto peer = std::make_unique<testkit::ControllerPeer>(kCode);
    SetPages(*peer);
    const std::string port = std::to_string(peer->ListenTcp());
    peer->RunOnThread();
    // The program tells on its error output when to cut the link; what else
    // it says there is passed on.
    int fds[2];
    if (pipe(fds) != 0)
        return 1;
    const std::string secondsText = std::to_string(seconds);
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(argv[0], argv[0], "--program", port.c_str(), secondsText.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    const char* display = std::getenv("QT_QPA_PLATFORM");
    std::printf("The program's share of a core with the supervision engaged with the test controller (TCP"
                " loopback), over %d s a state, on %s\n",
                seconds, display && *display ? display : "the default display");
    std::fflush(stdout);
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1) {
        line += c;
        if (c != '\n')
            continue;
        if (line == kCutLine)
            peer.reset();
        else if (line.find("does not support") == std::string::npos)
            std::fputs(line.c_str(), stderr);
        line.clear();
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
