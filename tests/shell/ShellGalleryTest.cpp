// Renders of the main window and its dialogs, for people to look at
// (written under the build tree's renders/ folder).
#include "ShellFixture.h"
#include "testkit/gui/OffscreenWindow.h"

using namespace shelltest;

namespace {

void Render(shell::TMainForm* main, const std::string& name)
{
    Application->ProcessMessages();
    main->Host()->PaintNow();
    testkit::SavePng(main->Host()->Render(), name);
}

} // namespace

TEST_F(ShellFixture, MainWindowGallery)
{
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    Render(main, "shell_main_welcome.png");

    main->RadioButton_Inst->SetChecked(true);
    SelectPage(TabSet::Installation, 3);
    main->SetInfoText(Utf8ToAnsi("Boucle de surveillance 1 [Entrée] -> Temporisation d'entrée"));
    Render(main, "shell_main_installation.png");

    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    Render(main, "shell_main_utilisation.png");
}
