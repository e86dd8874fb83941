// The EIB/KNX page's input variables: the list of the 96 variables, the
// catalogue of the functions not taken elsewhere, the data types of the
// chosen function, storing (with the marks core sets and releases) and
// deleting a variable.
#include "core/eib/EibCatalogues.h"
#include "core/eib/EibInputBinding.h"
#include "eib/Inst_EIB.h"
#include "platform/host/MessageBox.h"
#include "shell/ShellTexts.h"

#include <algorithm>

namespace eib {

using namespace platform;
using shell::Txt;

namespace {

// Gives the index of the first match, or -1 when code is absent; -1 is also what the combo boxes
// take as "no selection". Example: codes {4, 7, 9} and code 7 give 1, and code 5 gives -1.
int PositionOf(const std::vector<int>& codes, int code)
{
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? -1 : int(it - codes.begin());
}

} // namespace

// The variable list itself stays enabled, so the user can still pick another variable while the
// editors are switched off.
void TForm_Inst_EIB::EnableInputEditors(bool on)
{
    for (TControl* c : std::initializer_list<TControl*>{Liste_Fonctions_Entrees, type_data_entree, btn_del_entree})
        c->SetEnabled(on);
    E_addr_gr.SetEnabled(on);
}

void TForm_Inst_EIB::FillInputFunctionList()
{
    // inputCodes_ keeps the codes in the same order as the combo items, so ChosenInputFunction
    // maps an item index to a code and PositionOf maps a code back to an index.
    inputCodes_ = core::EibInputFunctionList();
    TStrings* items = Liste_Fonctions_Entrees->Items();
    items->BeginUpdate();
    items->Clear();
    for (int c : inputCodes_)
        items->Add(core::EibInputFunctionText(c));
    items->EndUpdate();
}

void TForm_Inst_EIB::FillInputVariableList()
{
    TStrings* items = liste_num_entree->Items();
    items->BeginUpdate();
    items->Clear();
    // Variables are numbered from 1 and item n - 1 shows variable n, which is why input_ - 1 is
    // used as the list index elsewhere.
    for (int n = 1; n <= core::kEibInputVariables; ++n)
        items->Add(core::EibInputLine(n, inputCodes_));
    items->EndUpdate();
    liste_num_entree->SetItemIndex(-1);
    liste_num_entree->SetText("");
}

void TForm_Inst_EIB::FillInputDataTypeList(int function)
{
    const auto types = core::EibDataTypesOf(function);
    // typeCodes_ mirrors the type items the way inputCodes_ mirrors the functions; a function with
    // no types leaves the selection at -1, and ChosenDataType then returns 0.
    typeCodes_.assign(types.begin(), types.end());
    TStrings* items = type_data_entree->Items();
    items->BeginUpdate();
    items->Clear();
    for (int t : typeCodes_)
        items->Add(core::EibDataTypeText(t, function));
    items->EndUpdate();
    type_data_entree->SetItemIndex(typeCodes_.empty() ? -1 : 0);
}

int TForm_Inst_EIB::ChosenInputFunction() const
{
    const int i = Liste_Fonctions_Entrees->ItemIndex();
    // An index outside the codes, including -1 for no selection, gives 0.
    return i >= 0 && i < int(inputCodes_.size()) ? inputCodes_[std::size_t(i)] : 0;
}

int TForm_Inst_EIB::ChosenDataType() const
{
    const int i = type_data_entree->ItemIndex();
    return i >= 0 && i < int(typeCodes_.size()) ? typeCodes_[std::size_t(i)] : 0;
}

void TForm_Inst_EIB::ShowInputVariable()
{
    const core::EibInputSlot slot = core::ReadEibInput(input_);
    Liste_Fonctions_Entrees->SetItemIndex(PositionOf(inputCodes_, slot.function));
    // This must run before the type index is set, because PositionOf searches typeCodes_, which
    // this call refills for the stored function.
    FillInputDataTypeList(slot.function);
    type_data_entree->SetItemIndex(PositionOf(typeCodes_, slot.dataType));
    E_addr_gr.ShowGroup(slot.address);
    liste_num_entree->SetItemIndex(input_ - 1);
}

// A variable without function is not stored. An address field left empty
// keeps the stored address; the function and data type are stored.
void TForm_Inst_EIB::SaveInputVariable(int function, int dataType)
{
    if (input_ == kNone || Liste_Fonctions_Entrees->ItemIndex() < 0)
        return;
    core::EibInputSlot slot = core::ReadEibInput(input_);
    if (const auto a = E_addr_gr.Group())
        slot.address = *a;
    slot.function = function;
    slot.dataType = dataType;
    core::StoreEibInput(input_, slot);
    // loading_ stays raised while listing lives, so refilling and reselecting the lists does not
    // run the change handlers and store again.
    TRaised listing(loading_);
    FillInputVariableList();
    liste_num_entree->SetItemIndex(input_ - 1);
    type_data_entree->SetItemIndex(PositionOf(typeCodes_, dataType));
}

void TForm_Inst_EIB::liste_num_entreeChange(TObject*)
{
    // Changes made while loading_ is raised, and a cleared selection, are ignored.
    if (loading_ || liste_num_entree->ItemIndex() < 0)
        return;
    TRaised choosing(loading_);
    // List index 0 is variable 1.
    input_ = liste_num_entree->ItemIndex() + 1;
    EnableInputEditors(true);
    // The functions are refilled before ShowInputVariable, so PositionOf looks up the stored
    // function in the current codes.
    FillInputFunctionList();
    ShowInputVariable();
}

// A new function is stored with its first data type, and its marks set from that pair.
void TForm_Inst_EIB::Liste_Fonctions_EntreesChange(TObject*)
{
    if (loading_)
        return;
    const int function = ChosenInputFunction();
    {
        // loading_ is raised only inside this block, so the type list's own change handler skips
        // the refill; the single store happens afterwards with the list's first type.
        TRaised listing(loading_);
        FillInputDataTypeList(function);
    }
    SaveInputVariable(function, ChosenDataType());
}

void TForm_Inst_EIB::type_data_entreeChange(TObject*)
{
    if (loading_)
        return;
    SaveInputVariable(ChosenInputFunction(), ChosenDataType());
}

void TForm_Inst_EIB::btn_del_entreeClick(TObject*)
{
    if (input_ == kNone)
        return;
    // The input is deleted only on a Yes answer.
    if (MessageBox(Txt("Voulez vous supprimer l'entrée EIB ?"), shell::kConfirmCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    core::DeleteEibInput(input_);
    TRaised listing(loading_);
    // After the delete no variable is chosen: the lists are emptied, the address shows 0/0/0 and
    // the editors are switched off.
    input_ = kNone;
    FillInputVariableList();
    Liste_Fonctions_Entrees->SetItemIndex(-1);
    Liste_Fonctions_Entrees->SetText("");
    type_data_entree->Items()->Clear();
    E_addr_gr.Show({0, 0, 0});
    EnableInputEditors(false);
}

} // namespace eib
