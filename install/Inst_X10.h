#pragma once
// The X10 page: the implicit X10 commands of the universal outputs with the
// house code of each bank of 16, the 32 custom commands (object, mode,
// state, order, dim level, module address), the addresses to which the
// scenario and technical inputs answer by powerline and by radio, and the
// list of every address in use with a searched one in red.
#include "install/InstallPage.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"

#include <array>

namespace install {

struct X10AddressGroup; // a scroll bar and the code panels it edits

class TForm_Inst_X10 : public TInstallPage {
    V_CLASS(TForm_Inst_X10, TInstallPage)
public:
    explicit TForm_Inst_X10(platform::TComponent* AOwner);
    ~TForm_Inst_X10() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_X10>& p);

    static constexpr int kNone = -1;

    // ---- Operations
    // Labels every address in use; red where it equals the searched codes.
    void ShowAssignmentList(int house, int unit);
    void FillCustomCommandList();
    void ShowCustomCommand();
    void ShowOnOrder();
    void ShowOffOrder();
    void ShowOrderWidgets();
    void ResetPanelColours();

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_comm_X10Click(platform::TObject* Sender);
    void Select_sorties_X10Click(platform::TObject* Sender);
    void Mode_impliciteClick(platform::TObject* Sender);
    void Mode_persoClick(platform::TObject* Sender);
    void Etat_ONClick(platform::TObject* Sender);
    void Etat_OFFClick(platform::TObject* Sender);
    // The fourteen order buttons.
    void OrderClick(platform::TObject* Sender);
    // Reglage_varia_ON and Reglage_varia_OFF.
    void LevelScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // Every code panel (address, search, bank house code) and its scroll bar.
    void CodePanelClick(platform::TObject* Sender);
    void CodeScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Select_entrees_X10Click(platform::TObject* Sender);
    void Valid_X10_entClick(platform::TObject* Sender);
    void X10_aux_1Click(platform::TObject* Sender);
    void TM13Click(platform::TObject* Sender);
    void X10_aux_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedCommand() const { return command_; } // 1-32, kNone before the first choice
    int SelectedInput() const { return input_; }     // 0-63, kNone before the first choice
    int SearchedHouse() const { return searchHouse_; }
    int SearchedUnit() const { return searchUnit_; }

    // ---- Components
    platform::TPanel* Commande = nullptr;
    platform::TPanel* Entree = nullptr;
    platform::TPanel* Liste = nullptr;
    platform::TComboBox* Select_comm_X10 = nullptr;
    platform::TComboBox* Select_sorties_X10 = nullptr;
    platform::TComboBox* Select_entrees_X10 = nullptr;
    platform::TGroupBox* Mode = nullptr;
    platform::TRadioButton* Mode_implicite = nullptr;
    platform::TRadioButton* Mode_perso = nullptr;
    platform::TGroupBox* Etat = nullptr;
    platform::TRadioButton* Etat_ON = nullptr;
    platform::TRadioButton* Etat_OFF = nullptr;
    platform::TGroupBox* X10_ON = nullptr;
    platform::TGroupBox* X10_OFF = nullptr;
    platform::TPanel* Niveau_ON = nullptr;
    platform::TPanel* Niveau_OFF = nullptr;
    platform::TScrollBar* Reglage_varia_ON = nullptr;
    platform::TScrollBar* Reglage_varia_OFF = nullptr;
    platform::TGroupBox* Adressage = nullptr;
    platform::TPanel* Code_house = nullptr;
    platform::TPanel* Code_adresse = nullptr;
    platform::TScrollBar* Reglage_X10 = nullptr;
    platform::TGroupBox* Adressage_Ent = nullptr;
    platform::TPanel* Code_house_ent = nullptr;
    platform::TPanel* Code_adresse_ent = nullptr;
    platform::TScrollBar* Reglage_X10_ent = nullptr;
    platform::TCheckBox* Valid_X10_ent = nullptr;
    platform::TCheckBox* Valid_X10_ent_rad = nullptr;
    platform::TPanel* Code_House_Search = nullptr;
    platform::TPanel* Code_Unit_Search = nullptr;
    platform::TScrollBar* Search_ScrollBar = nullptr;
    platform::TScrollBar* Reglage_X10_Aux = nullptr;
    platform::TCheckBox* TM13 = nullptr;

    std::array<platform::TCheckBox*, 48> X10_aux{};
    std::array<platform::TPanel*, 3> House_X10_aux{};
    // The order buttons of each side, by order 1-7 (index 0 unused).
    std::array<platform::TRadioButton*, 8> OnOrders{};
    std::array<platform::TRadioButton*, 8> OffOrders{};
    std::array<platform::TLabel*, 32> Scenario{};
    std::array<platform::TLabel*, 32> Auto_Tech{};
    std::array<platform::TLabel*, 32> CommandeLabel{};

private:
    void Fill();
    core::RecordView Command() const;
    const X10AddressGroup* GroupOf(const platform::TObject* control) const;
    int Code(const X10AddressGroup& g, const platform::TPanel* panel) const;
    void SetCode(const X10AddressGroup& g, const platform::TPanel* panel, int code);
    void ShowCode(platform::TPanel* panel, int code);
    void ShowImplicitMode();
    void ShowSide(bool on);
    void ShowLevel(platform::TPanel* panel, unsigned order, unsigned level);
    void Redraw() { ShowAssignmentList(searchHouse_, searchUnit_); }

    int command_ = kNone;
    int input_ = kNone;
    int searchHouse_ = 0;
    int searchUnit_ = 0;
    platform::TPanel* active_ = nullptr; // the code panel its scroll bar edits
};

// Null while the form does not exist.
extern TForm_Inst_X10* Form_Inst_X10;

} // namespace install
