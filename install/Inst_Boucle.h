#pragma once
// The loops page: the 32 surveillance loops one at a time (group, timings,
// sirens, outputs, zones, EIB/KNX, where the detector is wired), the
// prolonged-opening settings of loops 1-12, the tamper and radio-supervision
// alarm reactions, and the radio learning of a loop's detector while
// real-time operation is engaged.
#include "core/supervision/LearningResults.h"
#include "install/InstallPage.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <array>

namespace install {

class TForm_Inst_Boucle : public TInstallPage, public core::LearningForm {
    V_CLASS(TForm_Inst_Boucle, TInstallPage)
public:
    explicit TForm_Inst_Boucle(platform::TComponent* AOwner);
    ~TForm_Inst_Boucle() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Boucle>& p);

    static constexpr int kNoLoop = 255;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Indice_bcClick(platform::TObject* Sender);
    // The check boxes of one bit of the loop's record.
    void RecordFlagClick(platform::TObject* Sender);
    void Bc_equilClick(platform::TObject* Sender);
    void Bc_ejectClick(platform::TObject* Sender);
    // ComboGroupe, ComboIntegration, ComboEjection, Action_Auto_Tech.
    void RecordComboChange(platform::TObject* Sender);
    void AsservCellClick(platform::TObject* Sender);
    void Anti_ConfChange(platform::TObject* Sender);
    void Der_Conf_10Click(platform::TObject* Sender);
    void Der_Conf_30Click(platform::TObject* Sender);
    void Bc_A_G_1Click(platform::TObject* Sender);
    void Chk_EIBClick(platform::TObject* Sender);
    // The check boxes of one bit of the shared settings, and the two
    // reactions' response bytes.
    void SharedFlagClick(platform::TObject* Sender);
    void ResponseClick(platform::TObject* Sender);
    void Delai_1_bcClick(platform::TObject* Sender);
    void Reglage_action_bcScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Button_enrClick(platform::TObject* Sender);
    void Rac_DetClick(platform::TObject* Sender);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Bc_A_G_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void AP_UCMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- The supervision's learning results
    bool Shown() const override;
    void ShowLearningResult(int kind, bool learnt, const char* label, const platform::AnsiString& text,
                            std::uint32_t colour) override;

    int SelectedLoop() const { return selected_; } // 0-31, kNoLoop before the first choice
    const platform::AnsiString& Description() const { return description_; }

    // ---- Components
    platform::TPanel* Panel2 = nullptr; // the selected loop
    platform::TPanel* Panel3 = nullptr; // prolonged opening
    platform::TPanel* Panel4 = nullptr; // tamper
    platform::TPanel* Panel5 = nullptr; // notes
    platform::TPanel* Panel6 = nullptr; // radio supervision
    platform::TComboBox* Indice_bc = nullptr;
    platform::TLabel* Type = nullptr;
    platform::TLabel* Num = nullptr;
    platform::TCheckBox* Valid_bc = nullptr;
    platform::TComboBox* ComboGroupe = nullptr;
    platform::TLabel* Label_Integration = nullptr;
    platform::TComboBox* ComboIntegration = nullptr;
    platform::TComboBox* ComboEjection = nullptr;
    widgets::TVWKSpeedButton* Button_enr = nullptr;
    platform::TLabel* Texte_enr = nullptr;
    platform::TGroupBox* Double_equil = nullptr;
    platform::TCheckBox* Bc_equil = nullptr;
    platform::TCheckBox* Valid_AP = nullptr;
    platform::TGroupBox* SirenesGroupBox = nullptr;
    platform::TCheckBox* Bc_eject = nullptr;
    platform::TCheckBox* Bc_sir_gr_int = nullptr;
    platform::TCheckBox* Bc_sir_syst_int = nullptr;
    platform::TCheckBox* Bc_buz = nullptr;
    platform::TGroupBox* DiversGroupBox = nullptr;
    platform::TComboBox* AsservCell = nullptr;
    platform::TCheckBox* bc_On_Off = nullptr;
    platform::TGroupBox* cadre_voc = nullptr;
    platform::TCheckBox* Voc_surv = nullptr;
    platform::TGroupBox* fen_gache = nullptr;
    platform::TCheckBox* Bc_gache_gr = nullptr;
    platform::TGroupBox* fen_aux_tempo = nullptr;
    platform::TGroupBox* fen_anti = nullptr;
    platform::TComboBox* Anti_Conf = nullptr;
    platform::TRadioButton* Der_Conf_10 = nullptr;
    platform::TRadioButton* Der_Conf_30 = nullptr;
    platform::TGroupBox* Action_Ent_Aut = nullptr;
    platform::TComboBox* Action_Auto_Tech = nullptr;
    platform::TGroupBox* Fen_EIB = nullptr;
    platform::TCheckBox* Chk_Em_BS_EIB = nullptr;
    platform::TCheckBox* Chk_Rec_BS_EIB = nullptr;
    platform::TCheckBox* bc_ouv_prolongee = nullptr;
    platform::TPanel* Delai_1_bc = nullptr;   // Tag 0
    platform::TPanel* Scen_1_delai = nullptr; // Tag 1
    platform::TPanel* Delai_2_bc = nullptr;   // Tag 2
    platform::TPanel* Scen_2_delai = nullptr; // Tag 3
    platform::TCheckBox* buzzer_delai_1 = nullptr;
    platform::TCheckBox* buzzer_delai_2 = nullptr;
    platform::TScrollBar* Reglage_action_bc = nullptr;
    platform::TCheckBox* AP_UC = nullptr;
    platform::TCheckBox* A_P_sir_gr_int = nullptr;
    platform::TCheckBox* A_P_sir_syst_int = nullptr;
    platform::TCheckBox* A_P_sir_syst_ext = nullptr;
    platform::TCheckBox* A_P_buz = nullptr;
    platform::TComboBox* Combo_Cycle_Tel_AP = nullptr;
    platform::TCheckBox* Sup_sir_syst_int = nullptr;
    platform::TCheckBox* Sup_sir_syst_ext = nullptr;
    platform::TCheckBox* Sup_buz = nullptr;
    platform::TComboBox* Combo_Cycle_Tel_Sup = nullptr;
    platform::TLabel* Rac_Det = nullptr;

    // The zone boxes (Tag z) and the seven output rows.
    std::array<platform::TCheckBox*, 8> zoneBoxes{};
    TOutputActionRow* loopTimedRow = nullptr;
    std::array<TOutputActionRow*, 3> tamperRows{};      // ON, OFF, timed
    std::array<TOutputActionRow*, 3> supervisionRows{}; // ON, OFF, timed

protected:
    bool RowsGuarded(const TOutputActionRow& row) const override;
    bool RowsLoading() const override { return creating_ || record_; }
    platform::AnsiString RowHoverPrefix(const TOutputActionRow& row) const override;

private:
    core::RecordView Loop() const;
    void ShowLocation(int n, bool& tamperOverEib);
    void ShowRecord(int n, bool tamperOverEib);
    void ShowComfortChoice(bool comfort);
    void ShowArmOpen(bool armOpen);
    void ShowProlongedCaption(platform::TPanel* panel);
    void Forget();

    bool creating_ = false;
    bool shared_ = false;
    bool record_ = false;
    int selected_ = kNoLoop;
    platform::AnsiString description_;
    platform::TPanel* prolonged_ = nullptr; // the panel the scroll bar edits
    TResponseByteControls tamperResponse_;
    TResponseByteControls supervisionResponse_;
};

// Null while the form does not exist.
extern TForm_Inst_Boucle* Form_Inst_Boucle;

} // namespace install
