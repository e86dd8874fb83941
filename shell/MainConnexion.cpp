// The main window's Connexion button: the connection dialog while not
// connected, the manual stop of real-time operation while connected.
#include "core/link/LinkRecord.h"
#include "core/link/LinkTexts.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/supervision/SupervisionTexts.h"
#include "platform/host/MessageBox.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "shell/Accueil.h"
#include "shell/LanceComm.h"
#include "shell/Main.h"
#include "shell/ShellTexts.h"
#include "shell/SupervisionForm.h"

#include <algorithm>

namespace shell {

using namespace platform;

namespace {

// Output-state bytes that a new connection starts from zero.
constexpr std::size_t kOutputStatesCleared = 6;

// What the last connection asked of the controller and did not send.
void ClearPendingCommands()
{
    auto& s = core::Supervision;
    s.RequestByte = 0;
    auto& c = s.CommandBlock;
    c.GroupToggle = 0;
    c.StrikeOpen = 0;
    c.HotWater = 0;
    c.X10Command = 0;
    c.Scenario = 0;
    std::fill_n(c.OutputStates, kOutputStatesCleared, std::uint8_t{0});
}

} // namespace

void TMainForm::ConnexionClick(TObject*)
{
    if (!CommitEntry(TEntryFocus::Return))
        return;
    EnsureSupervisionForm();
    // The welcome picture comes in front of the page, but only once the
    // user has confirmed a disconnection: a No leaves the page, its tab and
    // its field as they were.
    const bool askToDisconnect =
        SupervisionForm && Connexion->Tag() != 0 && !SupervisionForm->LinkEngine().Timer_fin_comm.Running();
    if (Form_Accueil && !askToDisconnect)
        Form_Accueil->SetWindowState(wsMaximized);
    if (!SupervisionForm)
        return;
    core::SupervisionEngine& supervision = SupervisionForm->LinkEngine();
    if (supervision.Timer_fin_comm.Running()) {
        SetCommunicationText(Txt(core::texts::kPleaseWait));
        return;
    }
    if (Connexion->Tag() == 0) {
        auto* dialog = NewForm<TForm_Lance_Comm>(this);
        SetCommunicationText(Txt("Connexion au système"));
        ClearPendingCommands();
        const int result = dialog->ShowModal();
        const AnsiString failure = dialog->Engine().FailureReason();
        if (core::LinkRecord.LinkKind != core::LinkModem)
            delete Form_Lance_Comm;
        else
            dialog->Hide();
        core::LinkRecord.DialogActive = 0;
        if (result == 1) {
            SetCommunicationText(Txt("Exploitation en cours -"));
            UpdateMainCaption();
            core::Supervision.RequestByte = 0;
            TBitmap glyph;
            if (resources::LoadProgramPicture(&glyph, core::texts::kGlyphPcToSystem))
                Connexion->SetGlyph(&glyph);
            supervision.StartPolling();
            Connexion->SetTag(1);
        } else {
            // Why the connection failed stays where the user looks last, once
            // the dialog has closed itself.
            SetCommunicationText(result == 3        ? Txt("Erreur de communication, pas connecté")
                                 : !failure.empty() ? failure
                                                    : Txt("Pas connecté au système"));
            supervision.StopCommunicationUtf8("Pas connecté au système");
        }
        ReloadScreensFromImage();
        // Engaged: the page of the selected tab comes back over the welcome
        // picture, made from the image the engagement acquired.
        if (result == 1)
            ShowSelectedPage();
        ShowOwedFactoryCodeBox();
        return;
    }
    if (MessageBox(Txt("Etes-vous sûr de vouloir vous déconnecter ?"), Txt(kBoxCaption), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    if (Form_Accueil)
        Form_Accueil->SetWindowState(wsMaximized);
    supervision.ManualStop();
    SetCommunicationText(Txt(core::texts::kStopManual));
    Connexion->SetTag(0);
}

} // namespace shell
