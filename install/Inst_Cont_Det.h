/*
 * Declares the remotes page as a TInstallPage that also implements core::LearningForm, so the
 * supervision can report learning results to it through Shown and ShowLearningResult. Its controls
 * are public pointers that stay null until the page fills them, and DefinePublished registers them
 * and the handlers with the form loader by name. The chosen ZEKO remote and pendant are kept as
 * plain indexes in zeko_ and pendant_, which the two accessors expose. Each of the two reactions
 * has its own three output action rows and its own TResponseByteControls.
 */
#pragma once
// The remotes page: the maker's remote, the twelve ZEKO remotes with the
// scenarios of their buttons, the eighty distress pendants, the scenario
// limits of the indoor telephones and of the chime command, radio learning
// of a remote or pendant while real-time operation is engaged, and the
// distress and duress reactions.
#include "core/supervision/LearningResults.h"
#include "install/InstallPage.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <array>

namespace install {

class TForm_Inst_Cont_Det : public TInstallPage, public core::LearningForm {
    V_CLASS(TForm_Inst_Cont_Det, TInstallPage)
public:
    explicit TForm_Inst_Cont_Det(platform::TComponent* AOwner);
    ~TForm_Inst_Cont_Det() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Cont_Det>& p);

    // Index sentinel for "nothing chosen". zeko_ and pendant_ start at this value, so any reader
    // of the two accessors must handle -1 before it uses the value as an index.
    static constexpr int kNone = -1;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    // Handler signature for the form's close event; Action is passed by reference so the handler
    // can change it.
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void orvane_utilClick(platform::TObject* Sender);
    // The three "Enregistrement" buttons.
    void LearnClick(platform::TObject* Sender);
    void ComboNiceChange(platform::TObject* Sender);
    void label_utilClick(platform::TObject* Sender);
    void ComboScenario_1Change(platform::TObject* Sender);
    void Canal1_SClick(platform::TObject* Sender);
    void Canal1_CClick(platform::TObject* Sender);
    // Scroll handlers receive ScrollPos by reference, as the platform's scroll event defines, so a
    // handler can read the bar's new position and can also alter it.
    void Reglage_aux_niceScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void ComboDetChange(platform::TObject* Sender);
    void detr_util2Click(platform::TObject* Sender);
    void Reglage_Scenario_dtmfScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Reglage_Carillon_ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Cont_alClick(platform::TObject* Sender);
    void Cont_automClick(platform::TObject* Sender);
    // The sirens, buzzer and call cycle of both reactions.
    void ResponseClick(platform::TObject* Sender);
    void Reglage_ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void det_gache_1Click(platform::TObject* Sender);
    void Det_radar_1Click(platform::TObject* Sender);
    void Reglage_delai_radarScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // Hover handlers take the sender and the pointer position; they are bound to the rows of boxes
    // declared below.
    void det_gache_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Det_radar_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void fen_sireneMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- The supervision's learning results (kinds 2, 3 and 4)
    bool Shown() const override;
    // Override of core::LearningForm. The supervision passes the result kind, whether the learning
    // succeeded, a label, a text and a colour for the page to display.
    void ShowLearningResult(int kind, bool learnt, const char* label, const platform::AnsiString& text,
                            std::uint32_t colour) override;

    int SelectedZekoRemote() const { return zeko_; } // 0-11, kNone before the first choice
    int SelectedPendant() const { return pendant_; } // 0-79, kNone before the first choice

    // ---- Components
    platform::TPanel* Telec = nullptr;
    platform::TPanel* Detresse = nullptr;
    platform::TPanel* Contrainte = nullptr;
    platform::TCheckBox* orvane_util = nullptr;
    widgets::TVWKSpeedButton* bouton_enr_orvane = nullptr;
    platform::TLabel* Enr_Orvane = nullptr;
    platform::TComboBox* ComboNice = nullptr;
    platform::TCheckBox* label_util = nullptr;
    widgets::TVWKSpeedButton* bouton_enr_nice = nullptr;
    platform::TLabel* Enr_Nice = nullptr;
    platform::TGroupBox* Affectation = nullptr;
    platform::TPanel* num_aux_nice = nullptr;
    platform::TScrollBar* Reglage_aux_nice = nullptr;
    platform::TComboBox* ComboDet = nullptr;
    platform::TCheckBox* detr_util = nullptr;
    widgets::TVWKSpeedButton* bouton_enr_det = nullptr;
    platform::TLabel* Enr_Det = nullptr;
    platform::TPanel* Scenario_limit = nullptr;
    platform::TScrollBar* Reglage_Scenario_dtmf = nullptr;
    platform::TPanel* Carillon_Scenar = nullptr;
    platform::TScrollBar* Reglage_Carillon_Scenario = nullptr;
    platform::TRadioButton* Cont_al = nullptr;
    platform::TRadioButton* Cont_autom = nullptr;
    platform::TGroupBox* Cont_param_tel = nullptr;
    platform::TGroupBox* Cont_param_sir = nullptr;
    platform::TComboBox* Combo_Cycle_Tel_Cont = nullptr;
    platform::TCheckBox* Cont_sir_syst_ext = nullptr;
    platform::TCheckBox* Cont_buzzer = nullptr;
    platform::TCheckBox* Cont_sir_syst_int = nullptr;
    platform::TComboBox* Combo_Cycle_Tel_Det = nullptr;
    platform::TCheckBox* Det_sir_syst_ext = nullptr;
    platform::TCheckBox* Det_buzzer = nullptr;
    platform::TCheckBox* Det_sir_syst_int = nullptr;
    platform::TEdit* Edit_Scenario = nullptr;
    platform::TScrollBar* Reglage_Scenario = nullptr;
    platform::TScrollBar* Reglage_delai_radar_Scroll = nullptr;
    platform::TEdit* Edit_Valeur_delai_radar = nullptr;

    // The button rows of the chosen remote, in button order.
    std::array<platform::TComboBox*, 4> ComboScenario{};
    std::array<platform::TCheckBox*, 4> Canal_S{};
    std::array<platform::TCheckBox*, 4> Canal_C{};
    std::array<platform::TCheckBox*, 8> det_gache{};
    std::array<platform::TCheckBox*, 32> Det_radar{};
    // Each reaction has three rows, in the order shown in the trailing comment; the two arrays are
    // separate, so neither reaction's rows can reach the other's outputs.
    std::array<TOutputActionRow*, 3> duressRows{};   // ON, OFF, timed
    std::array<TOutputActionRow*, 3> distressRows{}; // ON, OFF, timed

protected:
    // Override of the install page's hook for the text placed before a hovered output row's
    // information line.
    platform::AnsiString RowHoverPrefix(const TOutputActionRow& row) const override;

private:
    core::RecordView Zeko() const;
    void ShowMakerRemote();
    void ShowDuressMode(bool alarm);
    void ShowScenarioLimit();
    void ShowChime();
    void ShowConfirmOutput(const char* none);
    void ShowDistressScenario();
    void ShowRadarDelay();
    // Takes the label to update, the learnt flag, and the two texts that go with the two states.
    void ShowLearnt(platform::TLabel* label, bool learnt, const char* yes, const char* no);
    void Forget();

    // Both indexes start at kNone and are read back unchanged by SelectedZekoRemote and
    // SelectedPendant.
    int zeko_ = kNone;
    int pendant_ = kNone;
    // One set of response byte controls per reaction, so the duress settings and the distress
    // settings are shown separately.
    TResponseByteControls duressResponse_;
    TResponseByteControls distressResponse_;
};

// Null while the form does not exist.
extern TForm_Inst_Cont_Det* Form_Inst_Cont_Det;

} // namespace install
