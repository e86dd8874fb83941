// The program's entry: one running copy per user, the platform's and the
// widget library's objects made in order, the application object titled
// "Veltrix", the main window (an MDI frame) with the welcome form, and the
// message loop. At the end everything goes in reverse order while Qt still
// exists.
//
// The supervision form and the page forms live above the shell: each folder
// registers its forms and binds them to their rows of the page table
// (shell::BindPageForm) through one function called here; a row without a
// form opens nothing (the README lists them).
#include "shell/Main.h"
#include "eib/EibForms.h"
#include "install/InstallForms.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/StartUp.h"
#include "platform/host/SingleInstance.h"
#include "platform/sys/ProcessHeap.h"
#include "screens/ScreensForms.h"
#include "shell/ShellForms.h"
#include "supervision/SupervisionForms.h"
#include "util/UtilForms.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

#include <QApplication>

using namespace platform;

namespace {

// Start-up in order; shut-down in reverse, however the run ends.
struct ProgramObjects {
    ProgramObjects()
    {
        StartPlatform();
        widgets::StartWidgetLibrary();
    }
    ~ProgramObjects()
    {
        widgets::StopWidgetLibrary();
        StopPlatform();
    }
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;
};

} // namespace

int main(int argc, char** argv)
{
    PrepareProcessHeap();
    QApplication qt(argc, argv);
    // The lock comes first: the objects made next ask it.
    if (RefuseSecondInstance("veltrix"))
        return 0;
    ProgramObjects objects;
    try {
        supervision::RegisterSupervisionForms();
        install::RegisterInstallPages();
        eib::RegisterEibPages();
        util::RegisterUtilPages();
        screens::RegisterScreensPages();
        shell::CreateMainWindows();
        Application->Run();
    } catch (...) {
        Application->ShowException(std::current_exception());
    }
    Application->DestroyForms();
    return 0;
}
