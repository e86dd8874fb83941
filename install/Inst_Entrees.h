#pragma once
// The inputs page: which input function each wired input, radio loop
// channel, radio weather-sensor channel and radio technical-input channel
// carries, chosen from the functions not yet assigned anywhere.
#include "install/InstallPage.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"
#include "widgets/vwk/controls/VWKButton.h"

#include <vector>

namespace install {

class TForm_Inst_Entrees : public TInstallPage {
    V_CLASS(TForm_Inst_Entrees, TInstallPage)
public:
    explicit TForm_Inst_Entrees(platform::TComponent* AOwner);
    ~TForm_Inst_Entrees() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Entrees>& p);

    // The kinds of input line.
    enum Kind { None = 0, Analog = 1, Contact = 2, RadioLoop = 10, Oregon = 11, RadioTech = 12 };

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void FormActivate(platform::TObject* Sender);
    void InputListClick(platform::TObject* Sender);
    void Select_fonct_entDblClick(platform::TObject* Sender);
    void RAZ_1_fonctionClick(platform::TObject* Sender);
    void RAZ_toute_fonctionClick(platform::TObject* Sender);
    void Info_OregonClick(platform::TObject* Sender);
    void Rac_X10Click(platform::TObject* Sender);
    void Label2Click(platform::TObject* Sender);
    void ListMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // The function codes of the lines of Select_fonct_ent, in order.
    const std::vector<int>& FunctionCodes() const { return codes_; }
    Kind ChosenKind() const { return kind_; }

    platform::TListBox* Ent_anal = nullptr;
    platform::TListBox* Ent_TOR = nullptr;
    platform::TListBox* Ent_radio = nullptr;
    platform::TListBox* Ent_OREGON = nullptr;
    platform::TListBox* Ent_KESTO = nullptr;
    platform::TListBox* Select_fonct_ent = nullptr;
    platform::TBitBtn* BitBtn1 = nullptr;
    widgets::TVWKButton* RAZ_toutes_fonctions = nullptr;
    platform::TBitBtn* Info_Oregon = nullptr;
    platform::TLabel* Rac_X10 = nullptr;
    platform::TLabel* Label2 = nullptr;
    platform::TLabel* EIB_1 = nullptr;
    platform::TLabel* EIB_2 = nullptr;
    platform::TPanel* Panel1 = nullptr;
    platform::TPanel* Panel2 = nullptr;
    platform::TPanel* Panel3 = nullptr;

private:
    void FillFunctionList();
    void FillInputLists();
    void Unselect(const platform::TListBox* keep);
    // Clears what the chosen line holds (its code and the bits of its record).
    void ReleaseChosenLine();
    platform::TListBox* ListOf(Kind kind) const;

    Kind kind_ = None;
    int line_ = -1;
    std::vector<int> codes_;
};

// Null while the form does not exist.
extern TForm_Inst_Entrees* Form_Inst_Entrees;

} // namespace install
