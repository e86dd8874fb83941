#pragma once
// The universal-output programs page: the 16 weekly programs that switch
// up to 24 outputs of one bank ON during a daily slot (or ON or OFF at its
// start only), under a twilight or technical-input condition, and their
// week chart, one strip per output of the bank charted.
#include "platform/controls/ComboBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "util/SlotProgramPage.h"
#include "util/WeekChart.h"

#include <array>

namespace util {

class TForm_Util_Prog_Aux : public TSlotProgramPage {
    V_CLASS(TForm_Util_Prog_Aux, TSlotProgramPage)
public:
    explicit TForm_Util_Prog_Aux(platform::TComponent* AOwner);
    ~TForm_Util_Prog_Aux() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Prog_Aux>& p);

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_PasClick(platform::TObject* Sender);
    void Fin_trancheClick(platform::TObject* Sender);
    void Etat_ONClick(platform::TObject* Sender);
    void Prg_aux_ON1Click(platform::TObject* Sender);
    void Prg_aux_ON_1_24Click(platform::TObject* Sender);
    void AsservCellChange(platform::TObject* Sender);
    void AsservCellDropDown(platform::TObject* Sender);
    void AsservTechChange(platform::TObject* Sender);
    void Aff_1_24Click(platform::TObject* Sender);
    void Nom_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Aff_1_24MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Aff_25_48MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    platform::TComboBox* Select_Pas = nullptr;
    platform::TGroupBox *GroupBox_Reglage = nullptr, *Tranche_horaire = nullptr, *Jours = nullptr,
                        *GroupBox_Aux_ON = nullptr;
    platform::TCheckBox* Fin_tranche = nullptr;
    platform::TRadioButton *Etat_ON = nullptr, *Etat_OFF = nullptr;
    platform::TComboBox *AsservCell = nullptr, *AsservTech = nullptr;
    platform::TRadioButton *Aff_1_24 = nullptr, *Aff_25_48 = nullptr;
    platform::TPanel *Panel4 = nullptr, *Panel2 = nullptr;
    TWeekChart* Chart = nullptr;
    std::array<platform::TLabel*, 24> rowLabels{}; // Nom_1 ..
    pages::TOutputActionRow* outputs = nullptr;

protected:
    bool RowsGuarded(const pages::TOutputActionRow&) const override
    {
        return loading_ || SelectedProgram() == TSlotProgramControls::kNone;
    }

private:
    void Build();
    void ShowTwilightColour();
    void ShowEndChoice(bool noEnd);
    void RedrawChart() override;
};

// Null while the form does not exist.
extern TForm_Util_Prog_Aux* Form_Util_Prog_Aux;

} // namespace util
