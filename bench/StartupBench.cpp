// Times the program's start: from the process's start to the main window
// painted with the welcome form, made as the program makes them (page forms
// registered), and the resident memory then. Prints one line; not a test,
// nothing is checked.
// scripts/bench.sh runs it several times in a fresh folder (the program
// makes its settings file in the folder it starts in).
//
//   startup_bench
#include "ProgramForms.h"
#include "platform/forms/Application.h"
#include "platform/forms/StartUp.h"
#include "platform/host/HostWindow.h"
#include "platform/sys/ProcessHeap.h"
#include "shell/Main.h"
#include "shell/ShellForms.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

#include <QApplication>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

// Seconds since the process started, from its start time in /proc.
double SinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name (which may hold spaces) start at ')'.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22)
            startTicks = std::stoull(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           static_cast<double>(startTicks) / hz;
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const double entered = SinceProcessStart();
    PrepareProcessHeap();
    QApplication qt(argc, argv);
    const double qtReady = SinceProcessStart();
    StartPlatform();
    widgets::StartWidgetLibrary();
    bench::RegisterProgramForms();
    const double started = SinceProcessStart();
    shell::CreateMainWindows();
    const double made = SinceProcessStart();
    shell::MainForm->Show();
    Application->ProcessMessages();
    shell::MainForm->Host()->PaintNow();
    const double seconds = SinceProcessStart();
    const long rss = ResidentKiB();
    std::printf("start to painted main window: %.3f s (target 0.2 s); resident memory: %.1f MB (target 60 MB)"
                " [main entered %.3f, Qt %.3f, platform and library %.3f, windows made %.3f]\n",
                seconds, static_cast<double>(rss) / 1024.0, entered, qtReady, started, made);
    Application->DestroyForms();
    widgets::StopWidgetLibrary();
    StopPlatform();
    return 0;
}
