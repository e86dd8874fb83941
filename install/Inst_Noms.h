#pragma once
// The naming page: the names of the 132 objects of the installation in the
// image's name table, in normal mode (12 characters) or in phone-app mode
// (9 characters and a 3-character app code), and the switch between the two.
#include "core/install/NameRecord.h"
#include "install/InstallPage.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"

#include <array>

namespace install {

class TForm_Inst_Noms : public TInstallPage {
    V_CLASS(TForm_Inst_Noms, TInstallPage)
public:
    explicit TForm_Inst_Noms(platform::TComponent* AOwner);
    ~TForm_Inst_Noms() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Noms>& p);

    static constexpr int kLists = 7;

    // ---- Handlers
    void Start_noms(platform::TObject* Sender);
    void OnClose(platform::TObject* Sender, platform::TCloseAction& Action);
    // A name list or an app-code list chosen.
    void NameListClick(platform::TObject* Sender);
    void CodeListClick(platform::TObject* Sender);
    // A double click only takes the keyboard to the edit.
    void ListDblClick(platform::TObject* Sender);
    // Enter in a list or in the edit stores the edited text.
    void Valid_Saisie(platform::TObject* Sender, char& Key);
    void BitBtn1Click(platform::TObject* Sender);
    void No_nimbraClick(platform::TObject* Sender);
    void Yes_nimbraClick(platform::TObject* Sender);
    void Rac_ScenarioClick(platform::TObject* Sender);
    void Rac_Ctrl_AccesClick(platform::TObject* Sender);
    void ListMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void SaisieMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ListeMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // The lists in the order loops, technical inputs, outputs 1-24, outputs
    // 25-48, zones, groups, water heaters.
    std::array<platform::TListBox*, kLists> nameLists{};
    std::array<platform::TListBox*, kLists> codeLists{};

    platform::TPanel* Liste = nullptr;
    platform::TPanel* Saisie = nullptr;
    platform::TEdit* Edit_nom = nullptr;
    platform::TBitBtn* BitBtn1 = nullptr;
    platform::TRadioButton* No_nimbra = nullptr;
    platform::TRadioButton* Yes_nimbra = nullptr;
    platform::TLabel* Rac_Scenario = nullptr;
    platform::TLabel* Rac_Ctrl_Acces = nullptr;

private:
    void LayOut(bool phoneApp);
    void FillNameLists();
    void StoreEditedName();
    void JumpToUtilisationPage(int page);
    int ListIndexOf(const platform::TObject* list, bool& code) const;

    int selectedList_ = -1; // index into the lists above; -1 none chosen yet
    int selectedIndex_ = -1;
    bool editingAppCode_ = false;
};

// Null while the form does not exist.
extern TForm_Inst_Noms* Form_Inst_Noms;

} // namespace install
