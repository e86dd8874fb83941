// Renders of the main window and its dialogs, for people to look at
// (written under the build tree's renders/ folder).
#include "ShellFixture.h"
#include "shell/ParamFiltrage.h"
#include "testkit/gui/OffscreenWindow.h"

using namespace shelltest;

namespace {

void Render(TForm* form, const std::string& name)
{
    Application->ProcessMessages();
    form->Host()->PaintNow();
    testkit::SavePng(form->Host()->Render(), name);
}

// A dialog of the menu as it opens on the default configuration.
template <class F>
void RenderDialog(shell::TMainForm* main, const std::string& name)
{
    F* dialog = NewForm<F>(main);
    dialog->Show();
    Render(dialog, name);
    delete dialog;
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

TEST_F(ShellFixture, DialogGallery)
{
    core::SetUserName(0, "Installateur");
    core::SetUserCode(0, core::AccessCode::FromDigits({1, 2, 3, 4, 5}));
    const std::uint8_t installer[7] = {0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0x7F};
    std::memcpy(core::RightsRecord(0), installer, 7);
    core::SetUserName(1, "Gardien");
    const std::uint8_t guard[7] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x12};
    std::memcpy(core::RightsRecord(1), guard, 7);
    RenderDialog<shell::TForm_Param_Filtrage>(main, "shell_rights_editor.png");
}
