#pragma once
// The outputs page: which output function each direct output of the
// central unit and each relay of the eight MRX blocks carries.
#include "install/InstallPage.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"
#include "widgets/vwk/controls/VWKButton.h"

#include <array>

namespace install {

class TForm_Inst_Sorties : public TInstallPage {
    V_CLASS(TForm_Inst_Sorties, TInstallPage)
public:
    explicit TForm_Inst_Sorties(platform::TComponent* AOwner);
    ~TForm_Inst_Sorties() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Sorties>& p);

    static constexpr int kNoList = -1;
    static constexpr int kDirectList = 1; // MRX block b is list b + 1

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Sortie_directeClick(platform::TObject* Sender);
    void Sortie_MRX1Click(platform::TObject* Sender);
    void Select_fonct_sortDblClick(platform::TObject* Sender);
    void Raz1Click(platform::TObject* Sender);
    void RazClick(platform::TObject* Sender);
    void MRX_secteurClick(platform::TObject* Sender);
    void Label3Click(platform::TObject* Sender);
    void Label4Click(platform::TObject* Sender);
    void ListMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    platform::TListBox* Sortie_directe = nullptr;
    std::array<platform::TListBox*, 8> mrxLists{};
    platform::TListBox* Select_fonct_sort = nullptr;
    platform::TBitBtn* BitBtn1 = nullptr;
    widgets::TVWKButton* VWKButton2 = nullptr;
    platform::TCheckBox* MRX_secteur = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TLabel* Label4 = nullptr;
    platform::TPanel* Panel1 = nullptr;
    platform::TPanel* Panel3 = nullptr;

private:
    void FillOutputLists();
    // No output chosen any more, every list unselected and filled again.
    void ForgetChosen();
    void Choose(platform::TListBox* list, int chosenList);
    std::uint8_t* ChosenOutput() const;

    int list_ = kNoList;
    int line_ = -1;
};

// Null while the form does not exist.
extern TForm_Inst_Sorties* Form_Inst_Sorties;

} // namespace install
