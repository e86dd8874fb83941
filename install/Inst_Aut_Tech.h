/*
 * Declares the technical inputs page as an install page that also serves as a core::LearningForm,
 * so the supervision can both query it and feed it learning results. One combo box picks the
 * input. selected_ holds its zero-based index, or kNoInput until the first choice, and the private
 * Show helpers bring the controls in line with that input. The three inherited output-action rows
 * ask this class, through the protected hooks, whether to ignore edits, whether they are loading,
 * and what text to put before their hover info.
 */
#pragma once
// The technical inputs page: the 32 automation and technical-alarm inputs
// one at a time (use, alarm or automation, switch, push-buttons or pulse
// counter, threshold as the input's location shows it, outputs, scenarios,
// groups, twilight condition, alarm response, spoken name), the pulse
// counters of inputs 1-8, the min/max options of inputs 29-32, and the radio
// learning of an input's detector while real-time operation is engaged.
// Selecting an input only shows it: the image changes only by the user's
// own actions.
#include "core/install/TechInputLocation.h"
#include "core/install/TechInputRecord.h"
#include "core/supervision/LearningResults.h"
#include "install/InstallPage.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <array>

namespace install {

// Derives from TInstallPage for the page machinery and from core::LearningForm, whose Shown and
// ShowLearningResult overrides below are the calls the supervision makes into the page.
class TForm_Inst_Aut_Tech : public TInstallPage, public core::LearningForm {
    V_CLASS(TForm_Inst_Aut_Tech, TInstallPage)
public:
    explicit TForm_Inst_Aut_Tech(platform::TComponent* AOwner);
    ~TForm_Inst_Aut_Tech() override;
    // Registers the names under which the page's fields and handlers are published, so they can be
    // bound to the members declared below.
    static void DefinePublished(platform::TPublisher<TForm_Inst_Aut_Tech>& p);

    // Sentinel just above the 0-31 input range. selected_ starts with it, Chosen() compares
    // against it, and RowsGuarded treats it as nothing to edit.
    static constexpr int kNoInput = 255;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_ent_techClick(platform::TObject* Sender);
    // Check boxes of one bit of the input's record.
    void RecordFlagClick(platform::TObject* Sender);
    void type_alClick(platform::TObject* Sender);
    void Type_automatClick(platform::TObject* Sender);
    // The four kinds.
    void KindClick(platform::TObject* Sender);
    void ScaleClick(platform::TObject* Sender);
    void DirectionClick(platform::TObject* Sender);
    void VWKScrollBar3Scroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void PresetClick(platform::TObject* Sender);
    void ComboIntegrationChange(platform::TObject* Sender);
    void Index_cpChange(platform::TObject* Sender);
    void Label_index_reelDblClick(platform::TObject* Sender);
    void CounterComboClick(platform::TObject* Sender);
    void Cp_rapideClick(platform::TObject* Sender);
    void ForcingClick(platform::TObject* Sender);
    void TimedBoxClick(platform::TObject* Sender);
    void Scenar1Click(platform::TObject* Sender);
    void Reglage_ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Nom_synthChange(platform::TObject* Sender);
    void VWKScrollBar1Scroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void GroupeClick(platform::TObject* Sender);
    void ET_OUClick(platform::TObject* Sender);
    void AsservCellClick(platform::TObject* Sender);
    void ResponseClick(platform::TObject* Sender);
    void MiniMaxi32Click(platform::TObject* Sender);
    void Tech_mini_maxClick(platform::TObject* Sender);
    void Button_enrClick(platform::TObject* Sender);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Groupe1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Scenar1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- The supervision's learning results
    bool Shown() const override;
    // Receives one learning outcome from the supervision: its kind, whether the detector was
    // learnt, a label, and the text and colour in which to show it.
    void ShowLearningResult(int kind, bool learnt, const char* label, const platform::AnsiString& text,
                            std::uint32_t colour) override;

    int SelectedInput() const { return selected_; } // 0-31, kNoInput before the first choice
    // Read-only access to description_, the same text RowHoverPrefix hands to the rows.
    const platform::AnsiString& Description() const { return description_; }
    // Read-only access to place_, the selected input's location.
    const core::TechInputPlace& Place() const { return place_; }

    // ---- Components
    platform::TPanel* Selection = nullptr;
    platform::TPanel* Localisation = nullptr;
    platform::TPanel* PanelCentre = nullptr;
    platform::TComboBox* Select_ent_tech = nullptr;
    platform::TCheckBox* Valid_ent_tech = nullptr;
    platform::TRadioButton* mini_maxi_oui = nullptr;
    platform::TRadioButton* mini_maxi_non = nullptr;
    platform::TRadioButton* Tech_mini_max_oui = nullptr;
    platform::TRadioButton* Tech_mini_max_non = nullptr;
    platform::TLabel* Type_module = nullptr;
    platform::TLabel* Num_entree = nullptr;
    platform::TLabel* X10 = nullptr;
    widgets::TVWKSpeedButton* Button_enr = nullptr;
    platform::TLabel* Texte_enr = nullptr;
    platform::TGroupBox* fen_type_act = nullptr;
    platform::TRadioButton* type_al = nullptr;
    platform::TRadioButton* Type_automat = nullptr;
    platform::TGroupBox* GroupBox_Type = nullptr;
    platform::TRadioButton* Type_inter = nullptr;
    platform::TRadioButton* Type_poussoir = nullptr;
    platform::TRadioButton* Type_seq_2_etat = nullptr;
    platform::TRadioButton* Type_compteur = nullptr;
    platform::TGroupBox* GroupBox_Seuil = nullptr;
    platform::TRadioButton* Echelle_tech = nullptr;
    platform::TRadioButton* echelle_temp = nullptr;
    platform::TRadioButton* Sens_seuil_sup = nullptr;
    platform::TRadioButton* Sens_seuil_inf = nullptr;
    platform::TLabel* Label_Val_Seuil = nullptr;
    platform::TPanel* Val_Seuil = nullptr;
    platform::TScrollBar* Reglage_seuil_Scroll = nullptr;
    widgets::TVWKSpeedButton* Contact_NO = nullptr;
    widgets::TVWKSpeedButton* Contact_NF = nullptr;
    platform::TLabel* Label_Integration = nullptr;
    platform::TComboBox* ComboIntegration = nullptr;
    platform::TComboBox* ComboIntegrationOregon = nullptr;
    platform::TLabel* Label_index = nullptr;
    platform::TEdit* Index_cp = nullptr;
    platform::TLabel* Label_index_reel = nullptr;
    platform::TEdit* Index_reel = nullptr;
    platform::TLabel* Label_index_reel2 = nullptr;
    platform::TLabel* lbl_unite_cp = nullptr;
    platform::TComboBox* combo_mult_cp = nullptr;
    platform::TComboBox* combo_unite_cp = nullptr;
    platform::TCheckBox* RAZ_cp = nullptr;
    platform::TCheckBox* Cp_rapide = nullptr;
    platform::TGroupBox* GroupBox4 = nullptr;
    platform::TRadioButton* Radio_ET = nullptr;
    platform::TRadioButton* Radio_OU = nullptr;
    platform::TComboBox* AsservCell = nullptr;
    platform::TGroupBox* GroupBox_Scenario = nullptr;
    platform::TLabel* Label_Scenar1 = nullptr;
    platform::TPanel* Scenar1 = nullptr;
    platform::TLabel* Label_Scenar2 = nullptr;
    platform::TPanel* Scenar2 = nullptr;
    platform::TScrollBar* Reglage_Scenario = nullptr;
    platform::TGroupBox* GroupBox5 = nullptr;
    platform::TComboBox* Nom_synth = nullptr;
    platform::TPanel* Indice_nom = nullptr;
    platform::TScrollBar* Reglage_voc_Scroll = nullptr;
    platform::TGroupBox* GroupBox_Riposte = nullptr;
    platform::TGroupBox* GroupBox_ON = nullptr;
    platform::TGroupBox* GroupBox_OFF = nullptr;
    platform::TCheckBox* ON_aux_maintien = nullptr;
    platform::TCheckBox* OFF_aux_maintien = nullptr;
    platform::TGroupBox* GroupBox_Alarmes = nullptr;
    platform::TCheckBox* Tech_sir_syst_int = nullptr;
    platform::TCheckBox* Tech_sir_syst_ext = nullptr;
    platform::TCheckBox* Tech_buzzer = nullptr;
    platform::TCheckBox* Tech_fin_al = nullptr;
    platform::TComboBox* Combo_Cycle_Tel = nullptr;

    // Holds the eight group check boxes shared by GroupeClick and Groupe1MouseMove, one for each
    // group the input can belong to.
    std::array<platform::TCheckBox*, 8> groupBoxes{}; // Tag g
    std::array<TOutputActionRow*, 3> rows{};          // ON, OFF, timed

protected:
    // Every row, the timed one included, ignores user edits while the page loads and before any
    // input is chosen. Without the second test an edit would go to Input() 256, the sentinel 255
    // plus one.
    bool RowsGuarded(const TOutputActionRow&) const override { return loading_ || selected_ == kNoInput; }
    // A counter's ON and OFF masks hold its data: the timed row excludes nothing.
    bool RowsLoading() const override { return loading_ || Kind() == core::TechInputKind::PulseCounter; }
    // The hover text of each row begins with the selected input's description, whatever the row.
    platform::AnsiString RowHoverPrefix(const TOutputActionRow&) const override { return description_; }

private:
    // Gives the one-based number of the selected input: selected_ 0 gives input 1, and 31 gives
    // input 32.
    int Input() const { return selected_ + 1; }
    // Only true once an input has been picked; until then selected_ still equals kNoInput.
    bool Chosen() const { return selected_ != kNoInput; }
    core::RecordView Record() const;
    // Feeds RowsLoading, so the rows' loading state changes whenever the selected input's kind
    // becomes or stops being a pulse counter.
    core::TechInputKind Kind() const;
    void ResetDisplay();
    void ShowMinMax(int n);
    // Takes the record by view, so the location shown is that of whatever record the caller
    // passes.
    void ShowLocation(core::RecordView r);
    void ShowKind(core::TechInputKind kind);
    void ShowForcing();
    void ShowRowCaptions();
    void ShowThreshold();
    void ShowCounterFields();
    // One flag shows or hides all the counter controls together, not each one separately.
    void ShowCounterControls(bool shown);
    // Takes the scenario panel to show, one of Scenar1 and Scenar2.
    void ShowScenario(platform::TPanel* panel);
    void ShowScenarioInfo(unsigned s);
    void ShowX10(int n);
    void Forget();

    // Zero-based selected input, 0-31, or kNoInput; SelectedInput returns it and Input adds one.
    int selected_ = kNoInput;
    // Text describing the selected input, exposed by Description and used as the rows' hover
    // prefix.
    platform::AnsiString description_;
    // Location of the selected input, exposed by Place.
    core::TechInputPlace place_;
    platform::TPanel* scenarioPanel_ = nullptr; // the panel the scenario bar edits
    // Controls of the alarm-response settings, held as one member of the page.
    TResponseByteControls response_;
};

// Null while the form does not exist.
extern TForm_Inst_Aut_Tech* Form_Inst_Aut_Tech;

} // namespace install
