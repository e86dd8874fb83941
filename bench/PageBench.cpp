// Times each page form of both tab sets from a click on its tab: the page
// form made, filled from the factory image and painted in the main window.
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
#include "util/UtilForms.h"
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

double ClickTab(shell::TabSet set, int page)
{
    const auto start = std::chrono::steady_clock::now();
    shell::TMainForm* m = shell::MainForm;
    TPageControl* tabs = set == shell::TabSet::Installation ? m->PageControl2 : m->PageControl1;
    tabs->SetActivePageIndex(page);
    if (set == shell::TabSet::Installation)
        m->PageControl2Change(tabs);
    else
        m->PageControl1Change(tabs);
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
    util::RegisterUtilPages();
    shell::CreateMainWindows();
    shell::MainForm->SetWindowState(wsNormal);
    shell::MainForm->SetBounds(0, 0, 1054, 734);
    shell::MainForm->Show();
    for (const shell::TabSet set : {shell::TabSet::Installation, shell::TabSet::Utilisation}) {
        const bool install = set == shell::TabSet::Installation;
        (install ? shell::MainForm->RadioButton_Inst : shell::MainForm->RadioButton_Util)->SetChecked(true);
        Application->ProcessMessages();
        const int count = install ? shell::kInstallationPages : shell::kUtilisationPages;
        std::vector<int> pages;
        for (int p = 0; p < count; ++p)
            if (const shell::PageBinding* b = shell::FindBinding(set, p); b && b->formClass)
                pages.push_back(p);
        // A page without a form between two clicks, so that every click makes its form again.
        const int other = [&] {
            for (int p = 0; p < count; ++p)
                if (std::find(pages.begin(), pages.end(), p) == pages.end())
                    return p;
            return 0;
        }();
        for (int p : pages) {
            std::vector<double> times;
            ClickTab(set, other);
            ClickTab(set, p); // the first one warms the caches
            for (int r = 0; r < rounds; ++r) {
                ClickTab(set, other);
                times.push_back(ClickTab(set, p));
            }
            std::sort(times.begin(), times.end());
            const double median = times[times.size() / 2];
            std::printf(
                "%-22s made, filled and painted from its tab: median %6.2f ms, worst %6.2f ms (target %.0f ms)%s\n",
                shell::FindPageRow(set, p)->formClass, median, times.back(), kTargetMs,
                median > kTargetMs ? "  OVER" : "");
        }
    }
    Application->DestroyForms();
    widgets::StopWidgetLibrary();
    StopPlatform();
    return 0;
}
