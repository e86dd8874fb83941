// Applying the rights of the user of the entered code to the main window and
// the supervision form.
#include "core/link/LinkRecord.h"
#include "core/session/UserRights.h"
#include "platform/host/MessageBox.h"
#include "shell/Main.h"
#include "shell/ScreenForms.h"
#include "shell/ShellTexts.h"
#include "shell/SupervisionForm.h"

namespace shell {

using namespace platform;

namespace {

constexpr TColor kFactoryUserColor = 0x000080; // maroon
constexpr TColor kNamedUserColor = 0x808000;   // teal

} // namespace

// The holder chosen from EnteredCode decides the user label; the rights it sets are then read back
// through core's queries for each set, tab, screen and menu.
void TMainForm::ApplyUserRights()
{
    const core::RightsChoice choice = core::ChooseUserRights(EnteredCode);
    core::RightsApplied = 1;

    RadioButton_Inst->SetEnabled(core::InstallationSetAllowed());
    // Both bounds hold: pages beyond the constant keep their visibility, and rights beyond the
    // control's page count are not read.
    for (int p = 0; p < kInstallationPages && p < PageControl2->PageCount(); ++p)
        PageControl2->Pages(p)->SetTabVisible(core::InstallationPageVisible(p));
    RadioButton_Util->SetEnabled(core::UtilisationSetAllowed());
    for (int p = 0; p < kUtilisationPages && p < PageControl1->PageCount(); ++p)
        PageControl1->Pages(p)->SetTabVisible(core::UtilisationPageVisible(p));

    // Only a photo overview already made gets the new-screen right here.
    if (const PageBinding* b = FindBinding(TabSet::Utilisation, kPhotoScreensPage); b && b->pointer)
        if (auto* overview = dynamic_cast<IPhotoScreenOverview*>(*b->pointer))
            overview->EnableNewScreen(core::ScreensEditable());
    // A supervision form made later takes its part when it is made.
    if (SupervisionForm)
        SupervisionForm->ApplyRights(core::CurrentRights);

    // Equality, not a bit test: a RightA of 0x81 leaves the filter menu disabled.
    Filtrage->SetEnabled(core::CurrentRights.RightA == 0x80);
    switch (choice.holder) {
    case core::RightsHolder::Factory:
        ShowFactoryCodeBox();
        Nom_util->SetCaption("Utilisateur : Usine");
        Nom_util->Font()->SetColor(kFactoryUserColor);
        break;
    case core::RightsHolder::NoCode:
        Nom_util->SetCaption("Utilisateur : Inconnu");
        Nom_util->Font()->SetColor(clWindowText);
        break;
    case core::RightsHolder::User:
        Nom_util->SetCaption("Utilisateur : " + core::UserName(choice.user));
        Nom_util->Font()->SetColor(kNamedUserColor);
        break;
    }
    // Enabled for every holder, the unknown user included.
    Changer_util->SetEnabled(true);
}

void TMainForm::ShowFactoryCodeBox()
{
    // While the link dialog is active with exploitation chosen, the box is held back;
    // ConnexionClick clears DialogActive and then shows it through ShowOwedFactoryCodeBox.
    if (core::LinkRecord.DialogActive && core::LinkRecord.ExploitationChosen) {
        factoryBoxOwed_ = true;
        return;
    }
    MessageBox(Txt("Code usine utilisé : accès complet au paramètrage"), kBoxCaption, MB_OK | MB_ICONWARNING);
}

void TMainForm::ShowOwedFactoryCodeBox()
{
    if (!factoryBoxOwed_)
        return;
    // Cleared before the call, so that if the dialog is still active the call owes the box again
    // instead of losing it.
    factoryBoxOwed_ = false;
    ShowFactoryCodeBox();
}

} // namespace shell
