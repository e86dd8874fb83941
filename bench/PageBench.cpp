// Times each installation page from a click on its tab: the page form
// made, filled from the factory image and painted in the main window.
// Prints one line per page; not a test, nothing is checked.
//
//   page_bench [rounds]
#include "core/ImageDefaults.h"
#include "core/NamesCopy.h"
#include "install/InstallForms.h"
#include "platform/forms/Application.h"
#include "platform/forms/StartUp.h"
#include "platform/host/HostWindow.h"
#include "shell/Main.h"
#include "shell/PageTable.h"
#include "shell/ShellForms.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

constexpr double kTargetMs = 16.0; // one frame

double ClickTab(int page)
{
    const auto start = std::chrono::steady_clock::now();
    shell::MainForm->PageControl2->SetActivePageIndex(page);
    shell::MainForm->PageControl2Change(shell::MainForm->PageControl2);
    Application->ProcessMessages();
    shell::MainForm->Host()->PaintNow();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication qt(argc, argv);
    StartPlatform();
    widgets::StartWidgetLibrary();
    install::RegisterInstallPages();
    shell::CreateMainWindows();
    shell::MainForm->SetWindowState(wsNormal);
    shell::MainForm->SetBounds(0, 0, 1054, 734);
    shell::MainForm->Show();
    shell::MainForm->RadioButton_Inst->SetChecked(true);
    Application->ProcessMessages();

    std::vector<int> pages;
    for (int p = 0; p < shell::kInstallationPages; ++p)
        if (const shell::PageBinding* b = shell::FindBinding(shell::TabSet::Installation, p); b && b->formClass)
            pages.push_back(p);
    // The welcome page between two clicks, so that every click makes its form again.
    const int other = [&] {
        for (int p = 0; p < shell::kInstallationPages; ++p)
            if (std::find(pages.begin(), pages.end(), p) == pages.end())
                return p;
        return 0;
    }();
    for (int p : pages) {
        std::vector<double> times;
        ClickTab(other);
        ClickTab(p); // the first one warms the caches
        for (int r = 0; r < rounds; ++r) {
            ClickTab(other);
            times.push_back(ClickTab(p));
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        std::printf("%-22s made, filled and painted from its tab: median %6.2f ms, worst %6.2f ms (target %.0f ms)%s\n",
                    shell::FindPageRow(shell::TabSet::Installation, p)->formClass, median, times.back(), kTargetMs,
                    median > kTargetMs ? "  OVER" : "");
    }
    Application->DestroyForms();
    widgets::StopWidgetLibrary();
    StopPlatform();
    return 0;
}
