// The program's entry: one running copy per user, the platform's and the
// widget library's objects made in order, the application object titled
// "Veltrix", the main window (an MDI frame), and the message loop. At the
// end everything goes in reverse order while Qt still exists.
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/StartUp.h"
#include "platform/host/SingleInstance.h"
#include "platform/sys/Directories.h"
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
    QApplication qt(argc, argv);
    // The lock comes first: the objects made next ask it.
    if (RefuseSecondInstance("veltrix"))
        return 0;
    ProgramObjects objects;
    try {
        RecordStartDirectory();
        RegisterFormClasses();
        Application->Initialize();
        Application->SetTitle("Veltrix");
        // Until the main window is built: its empty MDI frame.
        TForm* MainForm = nullptr;
        Application->CreateForm(MainForm);
        MainForm->SetName("MainForm");
        MainForm->SetCaption("Veltrix");
        MainForm->SetFormStyle(fsMDIForm);
        MainForm->SetBounds(0, 0, 1046, 707);
        MainForm->SetWindowState(wsMaximized);
        Application->Run();
    } catch (...) {
        Application->ShowException(std::current_exception());
    }
    Application->DestroyForms();
    return 0;
}
