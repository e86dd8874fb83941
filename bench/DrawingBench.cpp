// Times the architecture screens page on the largest plans the drawing
// stream holds: 851 badges (UV probes, 2 bytes each), and a mix of every
// object type filling the 1720 bytes. For each plan: the page opened from
// its tab, then a click on the screen's tab to the painted plan, several
// times; then status page 5 stored in display mode 10 to the repainted
// plan (its objects' states and every picture redrawn), several times with
// the outputs changing; and the process's peak memory. Prints the median
// and worst of the tab clicks and of the pages against one frame (16 ms);
// not a test, nothing is checked.
//
//   drawing_bench [rounds]     rounds: tab clicks and pages per plan (20)
#include "ProgramForms.h"
#include "core/link/LinkRecord.h"
#include "core/screens/DrawingStream.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "core/supervision/StatusPages.h"
#include "platform/forms/Application.h"
#include "platform/forms/StartUp.h"
#include "platform/host/HostWindow.h"
#include "platform/host/MessageBox.h"
#include "screens/Util_Dessins.h"
#include "shell/Main.h"
#include "shell/PageForm.h"
#include "shell/PageTable.h"
#include "shell/ShellForms.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

using namespace platform;

namespace {

constexpr double kTargetMs = 16.0; // one frame

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Settle()
{
    Application->ProcessMessages();
    shell::MainForm->Host()->PaintNow();
}

// One screen of `type` objects until the stream is full, spread over the plan.
core::DrawingStore PlanOf(const std::vector<int>& types)
{
    core::DrawingStore store;
    store.AddScreen();
    for (int n = 0;; ++n) {
        const int type = types[std::size_t(n) % types.size()];
        core::TObjet o;
        o.Place(40 + 37 * n % 960, 40 + 23 * (n / 26) % 960, 4, type, 180 + 45 * (n % 5), 40 + 37 * n % 960 + 80,
                40 + 23 * (n / 26) % 960 + 40);
        o.Logic = std::uint8_t(n % 8 + 1);
        o.SetText("Pièce");
        if (store.Place(1, o) != core::DrawingStore::Outcome::Done)
            break;
    }
    return store;
}

struct Result {
    const char* name;
    int objects;
    double open;
    double median, worst;         // tab clicks
    double pageMedian, pageWorst; // status page 5
};

double Median(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

Result Run(const char* name, const core::DrawingStore& plan, int rounds)
{
    core::EncodeDrawingStream(plan, core::ImageDrawingStream());
    int objects = 0;
    for (int t = 0; t < core::kDrawingTypeCount; ++t)
        objects += plan.Count(1, t);

    shell::CloseOpenForm();
    Settle();
    TPageControl* tabs = shell::MainForm->PageControl1;
    auto start = std::chrono::steady_clock::now();
    tabs->SetActivePageIndex(shell::kArchitecturePage);
    shell::MainForm->PageControl1Change(tabs);
    Settle();
    const double open = Milliseconds(start);

    auto* page = screens::Form_Util_Dessins;
    std::vector<double> times;
    for (int r = 0; r < rounds && page; ++r) {
        start = std::chrono::steady_clock::now();
        page->pageControl_UtilDessins_Ecrans->SetActivePage(page->ScreenTabs().front());
        page->pageControl_UtilDessins_EcransChange(page->pageControl_UtilDessins_Ecrans);
        Settle();
        times.push_back(Milliseconds(start));
    }
    const double median = Median(times);
    const double worst = times.empty() ? 0 : times.back();

    // Page 5 as the supervision stores it in display mode 10: every output,
    // the UV index and the wind change from one page to the next, so that
    // every picture fed by page 5 is drawn again.
    std::vector<double> pages;
    core::StatusSinks sinks;
    sinks.architecture = page;
    core::DisplayMode = 10;
    std::uint8_t data[core::kStatusPageSize] = {};
    for (int r = 0; r < rounds && page; ++r) {
        std::fill_n(data, 12, std::uint8_t(r % 2 ? 0x55 : 0xFF));
        data[25] = std::uint8_t((r % 2 ? 5 : 9) << 2 | (r % 2));
        data[27] = std::uint8_t(r * 7);
        start = std::chrono::steady_clock::now();
        core::StoreStatusPage(5, data, sinks);
        Settle();
        pages.push_back(Milliseconds(start));
    }
    const double pageMedian = Median(pages);
    return {name, objects, open, median, worst, pageMedian, pages.empty() ? 0 : pages.back()};
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication qt(argc, argv);
    StartPlatform();
    widgets::StartWidgetLibrary();
    bench::RegisterProgramForms();
    shell::CreateMainWindows();
    shell::MainForm->SetWindowState(wsNormal);
    shell::MainForm->SetBounds(0, 0, 1054, 734);
    shell::MainForm->Show();
    // A full stream says so when the page opens: answered at once.
    SetMessageBoxResponder([](const TMessageBoxRequest&) { return IDOK; });
    core::CurrentRights.Screens = 0x03;
    core::CurrentRights.Utilisation = 0xFF;
    shell::MainForm->PageControl1->SetVisible(true);
    Settle();

    std::vector<int> every;
    for (int t = 1; t < core::kDrawingTypeCount; ++t)
        if (core::IsStoredType(t))
            every.push_back(t);
    const Result results[] = {
        Run("851 badges", PlanOf({core::TypeIndex(core::DrawingObjectType::UvProbe)}), rounds),
        Run("every type, 1720 bytes", PlanOf(every), rounds),
    };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-24s %8s %10s %12s %10s %13s %11s  (target %.0f ms)\n", "plan", "objects", "open ms", "tab median",
                "tab worst", "page5 median", "page5 worst", kTargetMs);
    for (const Result& r : results)
        std::printf("%-24s %8d %10.1f %12.1f %10.1f %13.1f %11.1f %s\n", r.name, r.objects, r.open, r.median, r.worst,
                    r.pageMedian, r.pageWorst, r.median <= kTargetMs && r.pageMedian <= kTargetMs ? "" : "over");
    std::printf("peak memory: %ld MB\n", usage.ru_maxrss / 1024);
    std::fflush(stdout);
    SetMessageBoxResponder(nullptr);
    Application->DestroyForms();
    widgets::StopWidgetLibrary();
    StopPlatform();
    return 0;
}
