// Times every page of both tab sets that opens a form, and the supervision
// form, from a click on its tab: the form made, filled from the factory
// image and painted in the main window. Each page is opened first in a
// process of its own, started as the program starts, so that nothing it
// needs was made or read before (pictures, glyphs, text layouts, form
// descriptions): that first open is what a user waits for. The same process
// then closes it and opens it again several times. Prints a table with the
// median and worst of each; not a test, nothing is checked.
//
//   page_bench [runs] [rounds]     runs: fresh processes per page (5)
//                                  rounds: re-opens in each of them (10)
//   page_bench --open I|U page rounds
//                                  one process: prints the first open, then
//                                  the re-opens, in milliseconds
#include "ProgramForms.h"
#include "platform/forms/Application.h"
#include "platform/forms/StartUp.h"
#include "platform/host/HostWindow.h"
#include "platform/sys/ProcessHeap.h"
#include "shell/Main.h"
#include "shell/PageForm.h"
#include "shell/PageTable.h"
#include "shell/ShellForms.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace platform;
using shell::TabSet;

namespace {

constexpr double kPageTargetMs = 16.0;        // one frame
constexpr double kSupervisionTargetMs = 33.0; // two frames

bool IsSupervision(const shell::PageRow& row)
{
    return row.set == TabSet::Utilisation && row.page == shell::kSupervisionPage;
}

// The rows whose tab opens a form: the bound pages and the supervision form.
std::vector<const shell::PageRow*> OpeningRows()
{
    std::vector<const shell::PageRow*> rows;
    for (const shell::PageRow& row : shell::kPageRows) {
        const shell::PageBinding* b = shell::FindBinding(row.set, row.page);
        if ((b && b->formClass) || IsSupervision(row))
            rows.push_back(&row);
    }
    return rows;
}

TPageControl* TabsOf(TabSet set)
{
    return set == TabSet::Installation ? shell::MainForm->PageControl2 : shell::MainForm->PageControl1;
}

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Settle()
{
    Application->ProcessMessages();
    shell::MainForm->Host()->PaintNow();
}

// A user clicks a tab of a window that stands painted on the screen. On an
// X server the window is shown when the server says so (its map and expose
// come back through the event queue, and the first paint of the whole
// window follows them); that start-up cost is startup_watch's, not the
// first page's.
void StandOnScreen()
{
    Settle();
    QWindow* window = shell::MainForm->Host()->windowHandle();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (window && !window->isExposed() && std::chrono::steady_clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Settle();
}

double ClickTab(const shell::PageRow& row)
{
    const auto start = std::chrono::steady_clock::now();
    TabsOf(row.set)->SetActivePageIndex(row.page);
    if (row.set == TabSet::Installation)
        shell::MainForm->PageControl2Change(shell::MainForm->PageControl2);
    else
        shell::MainForm->PageControl1Change(shell::MainForm->PageControl1);
    Settle();
    return Milliseconds(start);
}

// Leaves the page before it is opened again: a page form closes (and is
// freed), as when the user opens another page; the supervision form stays
// and another page covers it.
void Leave(const shell::PageRow& row, const std::vector<const shell::PageRow*>& rows)
{
    if (IsSupervision(row)) {
        for (const shell::PageRow* other : rows)
            if (!IsSupervision(*other)) {
                ClickTab(*other);
                break;
            }
    }
    shell::CloseOpenForm();
    Settle();
}

// One fresh process: the program's start, its main window painted, the
// page's tab set shown with no page open, then the page opened.
int OpenInFreshProcess(int argc, char** argv, TabSet set, int page, int rounds)
{
    PrepareProcessHeap();
    QApplication qt(argc, argv);
    StartPlatform();
    widgets::StartWidgetLibrary();
    bench::RegisterProgramForms();
    shell::CreateMainWindows();
    // The window at its designed size, whatever the screen (the offscreen
    // host's is smaller).
    shell::MainForm->SetWindowState(wsNormal);
    shell::MainForm->SetBounds(0, 0, 1054, 734);
    shell::MainForm->Show();
    TPageControl* tabs = TabsOf(set);
    tabs->SetVisible(true);
    shell::MainForm->SpeedBar->SetHeight(tabs->Top() + tabs->Height());
    StandOnScreen();

    const shell::PageRow* row = shell::FindPageRow(set, page);
    const std::vector<const shell::PageRow*> rows = OpeningRows();
    std::printf("%.3f", ClickTab(*row));
    for (int r = 0; r < rounds; ++r) {
        Leave(*row, rows);
        std::printf(" %.3f", ClickTab(*row));
    }
    std::printf("\n");
    std::fflush(stdout);
    Application->DestroyForms();
    widgets::StopWidgetLibrary();
    StopPlatform();
    return 0;
}

// Runs one fresh process and reads its times; empty when it failed.
std::vector<double> RunFreshProcess(const char* self, const shell::PageRow& row, int rounds)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const std::string page = std::to_string(row.page), count = std::to_string(rounds);
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        // The host's notes (the offscreen host cannot raise a window) would
        // break the table; a failed process is named below.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(self, self, "--open", row.set == TabSet::Installation ? "I" : "U", page.c_str(), count.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<double> times;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return times;
    for (const char* p = out.c_str(); *p;) {
        char* end = nullptr;
        const double t = std::strtod(p, &end);
        if (end == p)
            break;
        times.push_back(t);
        p = end;
    }
    return times;
}

// A UTF-8 text padded to a width in characters, for the table's columns.
std::string Padded(const char* text, std::size_t width)
{
    std::string s = text;
    const auto chars = static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return s + std::string(width > chars ? width - chars : 0, ' ');
}

struct Spread {
    double median = 0, worst = 0;
};

Spread SpreadOf(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--open") == 0) {
        return OpenInFreshProcess(argc, argv, argv[2][0] == 'I' ? TabSet::Installation : TabSet::Utilisation,
                                  std::atoi(argv[3]), std::max(0, std::atoi(argv[4])));
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    bench::RegisterProgramForms();
    std::printf("Each page from a click on its tab (made, filled and painted), in ms: its first open in %d fresh"
                " processes, then %d re-opens in each\n",
                runs, rounds);
    std::printf("%-64s %-17s %-17s\n", "", "first open", "re-open");
    std::printf("%-13s %-26s %-22s %8s %8s %8s %8s %8s\n", "set", "tab", "form", "median", "worst", "median", "worst",
                "target");
    int over = 0;
    for (const shell::PageRow* row : OpeningRows()) {
        std::vector<double> first, again;
        bool failed = false;
        for (int r = 0; r < runs; ++r) {
            const std::vector<double> times = RunFreshProcess(argv[0], *row, rounds);
            if (times.empty()) {
                failed = true;
                break;
            }
            first.push_back(times.front());
            again.insert(again.end(), times.begin() + 1, times.end());
        }
        const double target = IsSupervision(*row) ? kSupervisionTargetMs : kPageTargetMs;
        const char* set = row->set == TabSet::Installation ? "Installation" : "Utilisation";
        if (failed) {
            std::printf("%-13s %s %-22s   failed (see page_bench --open %c %d 1)\n", set, Padded(row->tab, 26).c_str(),
                        row->formClass, set[0], row->page);
            ++over;
            continue;
        }
        const Spread f = SpreadOf(first), a = SpreadOf(again);
        const bool late = f.median > target;
        over += late;
        std::printf("%-13s %s %-22s %8.2f %8.2f %8.2f %8.2f %5.0f ms%s\n", set, Padded(row->tab, 26).c_str(),
                    row->formClass, f.median, f.worst, a.median, a.worst, target, late ? "  OVER" : "");
    }
    std::printf("%s\n", over ? "Some first opens are over their target." : "Every first open is within its target.");
    return 0;
}
