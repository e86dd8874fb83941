// The program's entry: one running copy per user, the application object
// titled "Veltrix", the main window (an MDI frame), and the message loop.
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/host/HostServices.h"
#include "platform/host/SingleInstance.h"
#include "platform/sys/Directories.h"

#include <QApplication>

using namespace platform;

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    if (RefuseSecondInstance("veltrix"))
        return 0;
    InstallHostServices();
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
    RemoveHostServices();
    return 0;
}
