#pragma once
// The EIB/KNX page: the controller's physical address on the bus, which
// unit of a networked installation it is and which remote units it
// supervises, the bus options, the 96 input variables (with the marks they
// set in the loop and technical-input records), the 96 + 8 + 16 output
// variables with the command editor, the fixed and shared addresses, the
// group bases, the SNMP filter ranges and four help dialogs. Choosing a
// variable only shows it: the image changes only by the user's own edits.
#include "core/eib/EibCommand.h"
#include "core/image/EibRegion.h"
#include "eib/EibAddressFields.h"
#include "eib/EibPage.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKCustomComboBox.h"
#include "widgets/vwk/controls/VWKEdit.h"
#include "widgets/vwk/controls/VWKMaskEdit.h"
#include "widgets/vwk/controls/VWKSBar.h"
#include "widgets/vwk/controls/VWKShapeButton.h"

#include <array>
#include <optional>
#include <vector>

namespace eib {

// The controls of the command sent on one edge (ON or OFF) of an output.
struct TEdgeControls {
    platform::TGroupBox* group = nullptr;
    platform::TRadioButton* on = nullptr;
    platform::TRadioButton* off = nullptr;
    platform::TRadioButton* onForced = nullptr;
    platform::TRadioButton* offForced = nullptr;
    platform::TRadioButton* bits8 = nullptr;
    platform::TRadioButton* bits16 = nullptr;
    platform::TRadioButton* text = nullptr;
    widgets::TVWKScrollBar* bar = nullptr;
    widgets::TVWKMaskEdit* value = nullptr; // the raw value
    widgets::TVWKComboBox* unit = nullptr;  // "Aucune", "0-100%" or "Temp.", "Vitesse"
    // The value in that unit: a plain edit on the ON side, a masked one on
    // the OFF side.
    widgets::TVWKCustomEdit* converted = nullptr;
    bool Holds(const platform::TObject* c) const;
    core::EibCommandKind Checked() const;
    platform::TRadioButton* Button(core::EibCommandKind k) const;
    // "16 bits" in the unit "Temp.".
    bool Temperature() const;
};

// A flag and an address of the fixed or shared settings.
struct TLinkControls {
    core::EibLink link;
    platform::TCheckBox* flag = nullptr; // one-way flag, or "Réception"
    platform::TCheckBox* send = nullptr; // "Emission" of a shared setting
    TAddressFields address;
};

// A group base: its flag and the two fields of main and middle group.
struct TBaseControls {
    core::EibBase base;
    platform::TCheckBox* flag = nullptr;
    TAddressFields fields;
};

struct TRangeControls {
    TAddressFields lower;
    TAddressFields upper;
};

class TForm_Inst_EIB : public TEibPage {
    V_CLASS(TForm_Inst_EIB, TEibPage)
public:
    explicit TForm_Inst_EIB(platform::TComponent* AOwner);
    ~TForm_Inst_EIB() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_EIB>& p);

    static constexpr int kNone = -1;

    // ---- Handlers: the page
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void HintMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void superv_UD1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void HelpClick(platform::TObject* Sender);
    // Unit, remote units, bus options
    void ChoixUnitChange(platform::TObject* Sender);
    void superv_UD1Click(platform::TObject* Sender);
    void BusOptionClick(platform::TObject* Sender);
    // Every address field of the page, told apart by its sender
    void AddressChange(platform::TObject* Sender);
    // Fixed, shared and base flags
    void LinkFlagClick(platform::TObject* Sender);
    // Input variables
    void liste_num_entreeChange(platform::TObject* Sender);
    void Liste_Fonctions_EntreesChange(platform::TObject* Sender);
    void type_data_entreeChange(platform::TObject* Sender);
    void btn_del_entreeClick(platform::TObject* Sender);
    // Output variables
    void liste_nom_sortiesClick(platform::TObject* Sender);
    void liste_fonctions_sortiesClick(platform::TObject* Sender);
    void btn_del_sortieClick(platform::TObject* Sender);
    // The command editor
    void ModeClick(platform::TObject* Sender);
    void CommandClick(platform::TObject* Sender);
    void BitsClick(platform::TObject* Sender);
    void ValueScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // A value typed into an indicator comes once its entry is whole:
    // leaving the indicator or pressing Enter in it (WholeEntry.h).
    void IndicatorChange(platform::TObject* Sender);
    void UnitChange(platform::TObject* Sender);
    void Edit_ChaineChange(platform::TObject* Sender);

    int SelectedInput() const { return input_; }   // 1-96, kNone
    int SelectedOutput() const { return output_; } // item 0-119, kNone
    const std::vector<int>& InputFunctionCodes() const { return inputCodes_; }

    // ---- Components
    platform::TPanel* Panel_Ent_EIB = nullptr;
    platform::TPanel* Panel_Sort_EIB = nullptr;
    platform::TPanel* Panel_Gen = nullptr;
    platform::TComboBox* ChoixUnit = nullptr;
    std::array<platform::TCheckBox*, core::kRemoteUnits> superv_UD{};
    platform::TRadioButton* Superv_oui = nullptr;
    platform::TRadioButton* Superv_non = nullptr;
    platform::TRadioButton* Ack_all_DT = nullptr;
    platform::TRadioButton* Nack_all_DT = nullptr;
    platform::TRadioButton* Traiter_all_DT_Repeat = nullptr;
    platform::TRadioButton* Pas_Traiter_DT_Repeat = nullptr;
    widgets::TVWKButton* Info_Oregon = nullptr;
    widgets::TVWKButton* Info_IV = nullptr;
    widgets::TVWKButton* Info_EmE = nullptr;
    widgets::TVWKButton* Info_RE = nullptr;
    TAddressFields addr_phys;

    platform::TComboBox* liste_num_entree = nullptr;
    platform::TComboBox* Liste_Fonctions_Entrees = nullptr;
    platform::TComboBox* type_data_entree = nullptr;
    TAddressFields E_addr_gr;
    widgets::TVWKShapeButton* btn_del_entree = nullptr;

    platform::TComboBox* liste_nom_sorties = nullptr;
    platform::TComboBox* liste_fonctions_sorties = nullptr;
    platform::TComboBox* liste_fonctions_sorties_analog = nullptr;
    TAddressFields S_addr_gr;
    widgets::TVWKShapeButton* btn_del_sortie = nullptr;

    platform::TGroupBox* Mode_Fonctionnement = nullptr;
    platform::TRadioButton* Chk_Implicite = nullptr;
    platform::TRadioButton* Chk_personalise_ON = nullptr;
    platform::TRadioButton* Chk_personalise_OFF = nullptr;
    TEdgeControls onEdge;  // Groupe_Cmd_ON
    TEdgeControls offEdge; // Groupe_Cmd_OFF
    platform::TGroupBox* GroupChaine = nullptr;
    widgets::TVWKEdit* Edit_Chaine = nullptr;

    std::vector<TLinkControls> links;
    TAddressFields BS_addr_gr; // the surveillance loops' address
    std::vector<TBaseControls> bases;
    std::array<TRangeControls, core::kEibFilterRanges> ranges{};

private:
    void CreateControls();
    void ShowGeneral();
    void ShowLink(const TLinkControls& l);
    void ShowRange(int f);

    // ---- Input variables
    void FillInputFunctionList();
    void FillInputVariableList();
    void FillInputDataTypeList(int function);
    void ShowInputVariable();
    void SaveInputVariable(int function, int dataType);
    int ChosenInputFunction() const;
    int ChosenDataType() const;
    void EnableInputEditors(bool on);

    // ---- Output variables
    core::EibOutputSlot OutputSlot() const { return core::EibOutputSlotOf(output_); }
    void FillOutputFunctionLists();
    void FillOutputVariableList();
    void ShowOutputVariable();
    void SaveOutputVariable();
    void EnableOutputEditors(bool on);

    // ---- The command editor
    void ClearCommand();
    void ShowCommand(const std::optional<core::EibCommand>& c);
    void ShowTextCommand();
    // A mode chosen by the user or forced by the function: its groups reset.
    void ResetMode(core::EibEdgeMode mode);
    // A function that forces its mode: scenarios one edge, zone states both.
    void ApplyFunctionMode();
    void ApplyCommandEnabling();
    void ShowEdgeValue(TEdgeControls& e, core::EibCommandKind k, unsigned value);
    void UpdateUnitIndicators();
    static int JudgedValue(const TEdgeControls& e, int v);
    void TakeIndicator(TEdgeControls& e);
    void UpdateEdgeUnit(TEdgeControls& e);
    std::optional<core::EibEdgeMode> CheckedMode() const;
    core::EibCommand ReadCommand() const;
    int ChosenOutputFunction() const;
    TEdgeControls* EdgeOf(const platform::TObject* c);

    bool AddressOfInputOrOutput(const platform::TObject* Sender);
    bool AddressOfFixedItems(const platform::TObject* Sender);

    int input_ = kNone;
    int output_ = kNone;
    // Positions of the input function list and of the data-type list: their codes.
    std::vector<int> inputCodes_;
    std::vector<int> typeCodes_;
};

extern TForm_Inst_EIB* Form_Inst_EIB;

} // namespace eib
