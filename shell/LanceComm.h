#pragma once
// The connection dialog: the form over the connection engine. Its handlers
// and timers forward to the engine, which keeps what the controls show; the
// form mirrors those controls when the engine says they changed, closes when
// the engine asks, and keeps to itself only the enabling and colours of the
// link controls by the link choice, the double-call warning, the focus move
// after the sixth code change and the hover bevels of its three panels.
#include "core/link/ConnectionEngine.h"
#include "core/link/ModemLine.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioButton.h"
#include "platform/forms/Form.h"
#include "widgets/vsk/vskLabel.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <memory>

namespace shell {

class TForm_Lance_Comm : public platform::TForm, public core::ConnectionDialogView {
    V_CLASS(TForm_Lance_Comm, platform::TForm)
public:
    explicit TForm_Lance_Comm(platform::TComponent* AOwner);
    ~TForm_Lance_Comm() override;
    static void DefinePublished(platform::TPublisher<TForm_Lance_Comm>& p);

    core::ConnectionEngine& Engine() { return *engine_; }

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormActivate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ModeMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ProgressionMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ActionMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Connex_localeClick(platform::TObject* Sender);
    void Connex_distanteClick(platform::TObject* Sender);
    void Connex_ipClick(platform::TObject* Sender);
    void Simple_appelClick(platform::TObject* Sender);
    void Double_appelClick(platform::TObject* Sender);
    void Connex_codeChange(platform::TObject* Sender);
    void Num_telChange(platform::TObject* Sender);
    void Port_routeurChange(platform::TObject* Sender);
    void choixChange(platform::TObject* Sender);
    void choixKeyUp(platform::TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);
    void rafraichirClick(platform::TObject* Sender);
    void exploitClick(platform::TObject* Sender);
    void acquClick(platform::TObject* Sender);
    void transClick(platform::TObject* Sender);
    void VWKButton1Click(platform::TObject* Sender);
    void Button1Click(platform::TObject* Sender);

    // ---- Timers: the engine's, on the program clock.
    void Timer_lectTimer() { engine_->Timer_lectTimer(); }
    void Timer_erreurTimer() { engine_->Timer_erreurTimer(); }
    void Timer_erreur_bisTimer() { engine_->Timer_erreur_bisTimer(); }
    void Timer_fin_commTimer() { engine_->Timer_fin_commTimer(); }
    void Timer_double_appelTimer() { engine_->Timer_double_appelTimer(); }

    // Ends the link; the supervision ends a modem call through it.
    void Disconnect() { engine_->Disconnect(); }

    // core::ConnectionDialogView
    void ControlsChanged() override;
    void CloseModal(int modalResult) override;

    // ---- Components
    platform::TPanel* Mode = nullptr;
    platform::TPanel* Progression = nullptr;
    platform::TPanel* Action = nullptr;
    widgets::TvskLabel* Titre_mode = nullptr;
    platform::TRadioButton* Connex_locale = nullptr;
    platform::TRadioButton* Connex_distante = nullptr;
    platform::TRadioButton* Connex_ip = nullptr;
    platform::TMaskEdit* Connex_code = nullptr;
    platform::TMaskEdit* Num_tel = nullptr;
    platform::TRadioButton* Simple_appel = nullptr;
    platform::TRadioButton* Double_appel = nullptr;
    platform::TLabel* Label4 = nullptr;
    platform::TComboBox* choix = nullptr;
    widgets::TVWKSpeedButton* rafraichir = nullptr;
    platform::TEdit* Port_routeur = nullptr;
    platform::TPanel* Info_comm = nullptr;
    platform::TProgressBar* ProgressBar1 = nullptr;
    platform::TPanel* Oct_env = nullptr;
    platform::TPanel* Oct_rec = nullptr;
    platform::TPanel* Cp_erreur = nullptr;
    platform::TRadioButton* exploit = nullptr;
    platform::TRadioButton* acqu = nullptr;
    platform::TRadioButton* trans = nullptr;
    widgets::TVWKButton* Connexion = nullptr;
    widgets::TVWKSpeedButton* Annuler = nullptr;

protected:
    void DoShow() override;
    void DoHide() override;

private:
    // Enables and colours the link controls for a link choice (0 serial,
    // 1 modem, other TCP/IP).
    void ShowLinkChoice(int choice);
    void HoverPanel(platform::TPanel* panel);
    // Handlers that the form's own writes raise are not the user's.
    bool quiet() const { return loading_ || mirroring_ > 0; }

    core::ModemLine modem_;
    std::unique_ptr<core::ConnectionEngine> engine_;
    bool loading_ = false;
    int mirroring_ = 0;
    platform::AnsiString designCaption_;
};

// Null while the dialog does not exist; after a modem engagement it lives on,
// hidden, until the supervision ends the call.
extern TForm_Lance_Comm* Form_Lance_Comm;

// The services of the main window that the link calls.
core::LinkCallouts MainWindowLinkCallouts();

} // namespace shell
