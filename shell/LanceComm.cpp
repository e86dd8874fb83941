/*
 * Drives the connection dialog over a core::ConnectionEngine that it owns together with the modem
 * line the engine uses. FormCreate creates the engine with this form as its view and with the main
 * window's callouts, sets the link radios from the software settings, and mirrors the engine's
 * state once. User events are forwarded to the engine. When the engine reports that its controls
 * changed, ControlsChanged copies them onto the components with mirroring_ raised. The quiet()
 * test then keeps the handlers that those writes raise from echoing back into the engine.
 */
#include "shell/LanceComm.h"

#include "core/files/SoftwareSettings.h"
#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/host/MessageBox.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "shell/Main.h"
#include "shell/PageForm.h"
#include "shell/PanelHover.h"

#include <string>

namespace shell {

using namespace platform;

TForm_Lance_Comm* Form_Lance_Comm = nullptr;

// Packs the main-window services the link needs as lambdas. Each one that touches the main window
// does nothing while MainForm is null.
core::LinkCallouts MainWindowLinkCallouts()
{
    core::LinkCallouts c;
    c.SetStatusPanel2 = [](const AnsiString& text) {
        if (MainForm)
            MainForm->SetCommunicationText(text);
    };
    c.ShowWarning = [](const AnsiString& caption, const AnsiString& text) {
        MessageBox(text, caption, MB_OK | MB_ICONWARNING);
    };
    c.UpdateMainCaption = [] {
        if (MainForm)
            MainForm->UpdateMainCaption();
    };
    c.LoadDefaultRights = [] {
        core::RefreshDisplayNames();
        core::LoadDefaultRights();
    };
    c.ApplyUserRights = [] {
        if (MainForm)
            MainForm->ApplyUserRights();
    };
    // Closing the open page also forgets the current photo screen by setting it to -1.
    c.CloseOpenForm = [] {
        CloseOpenForm();
        core::CurrentPhotoScreen = -1;
    };
    c.MayTransmit = [] {
        // Transmission is allowed when RightB equals 0x40 and an acquisition has been done, or
        // whenever the factory code is in force regardless of rights.
        return (core::CurrentRights.RightB == 0x40 && core::AcquisitionDone) || core::FactoryCodeInForce;
    };
    return c;
}

TForm_Lance_Comm::TForm_Lance_Comm(TComponent* AOwner) : TForm(AOwner)
{
    Form_Lance_Comm = this;
}

TForm_Lance_Comm::~TForm_Lance_Comm()
{
    BeforeDestruction();
    // The engine goes before the modem transport it calls.
    engine_.reset();
    if (Form_Lance_Comm == this)
        Form_Lance_Comm = nullptr;
}

void TForm_Lance_Comm::DefinePublished(TPublisher<TForm_Lance_Comm>& p)
{
    using T = TForm_Lance_Comm;
    p.Field("Mode", &T::Mode)
        .Field("Progression", &T::Progression)
        .Field("Action", &T::Action)
        .Field("Titre_mode", &T::Titre_mode)
        .Field("Connex_locale", &T::Connex_locale)
        .Field("Connex_distante", &T::Connex_distante)
        .Field("Connex_ip", &T::Connex_ip)
        .Field("Connex_code", &T::Connex_code)
        .Field("Num_tel", &T::Num_tel)
        .Field("Simple_appel", &T::Simple_appel)
        .Field("Double_appel", &T::Double_appel)
        .Field("Label4", &T::Label4)
        .Field("choix", &T::choix)
        .Field("rafraichir", &T::rafraichir)
        .Field("Port_routeur", &T::Port_routeur)
        .Field("Info_comm", &T::Info_comm)
        .Field("ProgressBar1", &T::ProgressBar1)
        .Field("Oct_env", &T::Oct_env)
        .Field("Oct_rec", &T::Oct_rec)
        .Field("Cp_erreur", &T::Cp_erreur)
        .Field("exploit", &T::exploit)
        .Field("acqu", &T::acqu)
        .Field("trans", &T::trans)
        .Field("Connexion", &T::Connexion)
        .Field("Annuler", &T::Annuler)
        .Handler("FormCreate", &T::FormCreate)
        .Handler("FormActivate", &T::FormActivate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("ModeMouseMove", &T::ModeMouseMove)
        .Handler("ProgressionMouseMove", &T::ProgressionMouseMove)
        .Handler("ActionMouseMove", &T::ActionMouseMove)
        .Handler("Connex_localeClick", &T::Connex_localeClick)
        .Handler("Connex_distanteClick", &T::Connex_distanteClick)
        .Handler("Connex_ipClick", &T::Connex_ipClick)
        .Handler("Simple_appelClick", &T::Simple_appelClick)
        .Handler("Double_appelClick", &T::Double_appelClick)
        .Handler("Connex_codeChange", &T::Connex_codeChange)
        .Handler("Num_telChange", &T::Num_telChange)
        .Handler("Port_routeurChange", &T::Port_routeurChange)
        .Handler("choixChange", &T::choixChange)
        .Handler("choixKeyUp", &T::choixKeyUp)
        .Handler("rafraichirClick", &T::rafraichirClick)
        .Handler("exploitClick", &T::exploitClick)
        .Handler("acquClick", &T::acquClick)
        .Handler("transClick", &T::transClick)
        .Handler("VWKButton1Click", &T::VWKButton1Click)
        .Handler("Button1Click", &T::Button1Click);
}

// ---- creation --------------------------------------------------------------

void TForm_Lance_Comm::FormCreate(TObject*)
{
    loading_ = true;
    // Saved before the engine can set a caption, so that an empty engine caption restores the
    // designed one.
    designCaption_ = Caption();
    TBitmap glyph;
    if (resources::LoadProgramPicture(&glyph, "IMG_RAFRAICHIR"))
        rafraichir->SetGlyph(&glyph);
    // The engine keeps a pointer to modem_, which this form owns, and calls back into this form as
    // its view.
    engine_ = std::make_unique<core::ConnectionEngine>(core::ConnectionParameters::FromSettings(),
                                                       MainWindowLinkCallouts(), this, &modem_);
    engine_->FormCreate();

    // Choice 0 ticks Connex_locale and 1 ticks Connex_distante; any other value, such as 2, ticks
    // Connex_ip.
    const int choice = core::SoftwareSettings.LinkChoice;
    (choice == 0 ? Connex_locale : choice == 1 ? Connex_distante : Connex_ip)->SetChecked(true);
    (core::SoftwareSettings.DoubleCall ? Double_appel : Simple_appel)->SetChecked(true);
    // Runs here as well because the radios are ticked while loading_ is set, so their click
    // handlers return before enabling anything.
    ShowLinkChoice(choice);
    loading_ = false;
    // Its change handler is the only road of the stored number into the
    // link record: it runs here, as the user's typing would run it.
    Num_tel->SetText(core::FormatPhoneNumber(core::PhoneNumber::Read(core::SoftwareSettings.PhoneNumber)));
    // One mirror of the engine's controls, so the dialog opens showing the engine's state.
    ControlsChanged();
}

void TForm_Lance_Comm::FormActivate(TObject*)
{
    // engine_ is dereferenced without a test; FormCreate must have run before the form activates.
    engine_->FormActivate();
}

void TForm_Lance_Comm::FormClose(TObject*, TCloseAction&)
{
    // Closed by the user rather than by the link's own end.
    if (engine_->Controls().ModalResult == 0)
        engine_->CloseBox();
    engine_->FormClose();
}

// The engine knows whether the dialog is on screen: a modem call engaged
// and then ended by the supervision ends differently for a hidden dialog.
void TForm_Lance_Comm::DoShow()
{
    // engine_ exists only from FormCreate until the destructor resets it, so it is tested here.
    if (engine_)
        engine_->SetVisible(true);
    TForm::DoShow();
}

void TForm_Lance_Comm::DoHide()
{
    if (engine_)
        engine_->SetVisible(false);
    TForm::DoHide();
}

void TForm_Lance_Comm::ShowLinkChoice(int choice)
{
    const bool modem = choice == 1;
    // TCP/IP is any choice other than 0 and 1. For example, 2 disables the phone number and both
    // call radios and enables choix, rafraichir and Port_routeur.
    const bool tcp = choice != 0 && choice != 1;
    Num_tel->SetEnabled(modem);
    Simple_appel->SetEnabled(modem);
    Double_appel->SetEnabled(modem);
    choix->SetEnabled(tcp);
    rafraichir->SetEnabled(tcp);
    Port_routeur->SetEnabled(tcp);
    // A disabled edit takes its parent's colour.
    Num_tel->SetColor(modem ? clWindow : Mode->Color());
    choix->SetColor(tcp ? clWindow : Mode->Color());
    Port_routeur->SetColor(tcp ? clWindow : Mode->Color());
    // The double-call warning shows only for a modem link with the double call ticked.
    Label4->SetVisible(modem && Double_appel->Checked());
}

// ---- the engine's controls -------------------------------------------------

void TForm_Lance_Comm::ControlsChanged()
{
    // Nothing to mirror before FormCreate has created the engine or before the components are
    // bound.
    if (!engine_ || !Connexion)
        return;
    const core::ConnectionDialogControls& c = engine_->Controls();
    // A counter rather than a flag, so a mirror nested inside another still leaves quiet() true
    // until the outer one ends.
    ++mirroring_;
    SetCaption(c.Caption.empty() ? designCaption_ : c.Caption);
    Info_comm->SetCaption(c.InfoComm);
    Cp_erreur->SetCaption(c.CpErreur);
    // Red is set when flagged but never reset here, so once red the counter stays red.
    if (c.CpErreurRed)
        Cp_erreur->SetColor(clRed);
    Oct_env->SetCaption(std::to_string(c.OctEnv));
    Oct_rec->SetCaption(std::to_string(c.OctRec));
    ProgressBar1->SetPosition(c.Progress);
    Connexion->SetEnabled(c.ConnexionEnabled);
    exploit->SetEnabled(c.ExploitEnabled);
    acqu->SetEnabled(c.AcquEnabled);
    trans->SetEnabled(c.TransEnabled);
    platform::TRadioButton* chosen = c.Action == core::LinkAction::Exploitation  ? exploit
                                     : c.Action == core::LinkAction::Acquisition ? acqu
                                                                                 : trans;
    // Ticking only when needed avoids raising a click on a radio that is already ticked.
    if (!chosen->Checked())
        chosen->SetChecked(true);
    // The list is compared item by item and rebuilt only on a difference. For example, the same
    // three items in the same order leave the combo and its selection untouched.
    bool sameItems = choix->Items()->GetCount() == static_cast<int>(c.ChoixItems.size());
    for (std::size_t i = 0; sameItems && i < c.ChoixItems.size(); ++i)
        sameItems = choix->Items()->Get(static_cast<int>(i)) == c.ChoixItems[i];
    if (!sameItems) {
        choix->Items()->Clear();
        for (const AnsiString& item : c.ChoixItems)
            choix->Items()->Add(item);
    }
    // Text and port are written only when they differ, so the user's caret and edit are not
    // disturbed on every mirror.
    if (choix->Text() != c.ChoixText)
        choix->SetText(c.ChoixText);
    if (Port_routeur->Text() != c.PortRouteurText)
        Port_routeur->SetText(c.PortRouteurText);
    // An empty mode caption keeps the title already shown.
    if (!c.ModeCaption.empty())
        Titre_mode->SetCaption(c.ModeCaption);
    --mirroring_;
}

void TForm_Lance_Comm::CloseModal(int modalResult)
{
    // Called by the engine through the view interface to end the modal run with its result.
    SetModalResult(modalResult);
}

// ---- choices ---------------------------------------------------------------

void TForm_Lance_Comm::Connex_localeClick(TObject*)
{
    if (quiet())
        return;
    engine_->Connex_localeClick();
    ShowLinkChoice(0);
}

void TForm_Lance_Comm::Connex_distanteClick(TObject*)
{
    if (quiet())
        return;
    engine_->Connex_distanteClick();
    ShowLinkChoice(1);
}

void TForm_Lance_Comm::Connex_ipClick(TObject*)
{
    if (quiet())
        return;
    // Here the TCP/IP controls are enabled before the engine acts, the reverse of the two other
    // link choices.
    ShowLinkChoice(2);
    engine_->Connex_ipClick();
}

void TForm_Lance_Comm::Simple_appelClick(TObject*)
{
    engine_->Simple_appelClick();
    // The double-call warning is hidden once the single call is chosen.
    Label4->SetVisible(false);
}

void TForm_Lance_Comm::Double_appelClick(TObject*)
{
    engine_->Double_appelClick();
    Label4->SetVisible(true);
}

void TForm_Lance_Comm::Connex_codeChange(TObject*)
{
    // The engine returns true when the code entry is complete; the focus then moves to the
    // connection button.
    if (engine_->Connex_codeChange(Connex_code->Text()))
        Connexion->SetFocus();
}

void TForm_Lance_Comm::Num_telChange(TObject*)
{
    engine_->Num_telChange(Num_tel->Text());
}

void TForm_Lance_Comm::Port_routeurChange(TObject*)
{
    if (quiet())
        return;
    engine_->Port_routeurChange(Port_routeur->Text());
}

void TForm_Lance_Comm::choixChange(TObject*)
{
    if (quiet())
        return;
    engine_->choixChange(choix->Text());
}

void TForm_Lance_Comm::choixKeyUp(TObject* Sender, WORD&, TShiftState)
{
    // Key releases in the combo's edit count as a change, so typed text reaches the engine; the
    // key and shift state are ignored.
    choixChange(Sender);
}

void TForm_Lance_Comm::rafraichirClick(TObject*)
{
    engine_->rafraichirClick();
}

void TForm_Lance_Comm::exploitClick(TObject*)
{
    if (!quiet())
        engine_->exploitClick();
}

void TForm_Lance_Comm::acquClick(TObject*)
{
    if (!quiet())
        engine_->acquClick();
}

void TForm_Lance_Comm::transClick(TObject*)
{
    if (!quiet())
        engine_->transClick();
}

void TForm_Lance_Comm::VWKButton1Click(TObject*)
{
    engine_->VWKButton1Click();
}

void TForm_Lance_Comm::Button1Click(TObject*)
{
    engine_->Button1Click();
}

// ---- hover bevels ----------------------------------------------------------

void TForm_Lance_Comm::HoverPanel(TPanel* panel)
{
    // Lowers the bevel of the one panel given and clears the other two; null clears all three.
    for (TPanel* p : {Mode, Progression, Action})
        SetInnerBevel(p, p == panel ? bvLowered : bvNone);
}

void TForm_Lance_Comm::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Leaving the panels also blanks the main window's information line.
    if (MainForm)
        MainForm->SetInfoText("");
    HoverPanel(nullptr);
}

void TForm_Lance_Comm::ModeMouseMove(TObject*, TShiftState, int, int)
{
    HoverPanel(Mode);
}

void TForm_Lance_Comm::ProgressionMouseMove(TObject*, TShiftState, int, int)
{
    HoverPanel(Progression);
}

void TForm_Lance_Comm::ActionMouseMove(TObject*, TShiftState, int, int)
{
    HoverPanel(Action);
}

} // namespace shell
