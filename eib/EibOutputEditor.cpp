// The EIB/KNX page's output variables: the list of the 120 variables, the
// main and analogue catalogues, showing, storing and deleting a variable.
// The command a variable sends is the command editor's (EibCommandEditor).
#include "core/eib/EibCatalogues.h"
#include "eib/Inst_EIB.h"
#include "platform/host/MessageBox.h"
#include "shell/ShellTexts.h"

namespace eib {

using namespace platform;
using shell::Txt;

namespace {

using Kind = core::EibOutputKind;

// Item i holds code first + i. For example, first 1 and count 3 give codes 1, 2 and 3 at items 0,
// 1 and 2.
void Fill(TComboBox* combo, int first, int count)
{
    TStrings* items = combo->Items();
    items->BeginUpdate();
    items->Clear();
    for (int c = first; c < first + count; ++c)
        items->Add(core::EibOutputFunctionText(c));
    items->EndUpdate();
}

} // namespace

void TForm_Inst_EIB::EnableOutputEditors(bool on)
{
    for (TControl* c :
         std::initializer_list<TControl*>{liste_fonctions_sorties, liste_fonctions_sorties_analog, btn_del_sortie})
        c->SetEnabled(on);
    S_addr_gr.SetEnabled(on);
    if (!on) {
        // output_ is reset before ApplyCommandEnabling, so the command controls follow the state
        // where no variable is chosen.
        output_ = kNone;
        ApplyCommandEnabling();
    }
}

void TForm_Inst_EIB::FillOutputFunctionLists()
{
    // The main catalogue starts at code 1, the analogue catalogue at kEibAnalogFunctionFirst;
    // EibCatalogueCode and EibCataloguePosition convert between item indexes and codes.
    Fill(liste_fonctions_sorties, 1, core::kEibMainFunctionCount);
    Fill(liste_fonctions_sorties_analog, core::kEibAnalogFunctionFirst, core::kEibAnalogFunctionCount);
}

void TForm_Inst_EIB::FillOutputVariableList()
{
    // This method raises loading_ itself, so callers such as SaveOutputVariable can refill the
    // list without their own guard.
    TRaised listing(loading_);
    TStrings* items = liste_nom_sorties->Items();
    items->BeginUpdate();
    items->Clear();
    // Output variables are counted from 0, unlike the inputs, so the list index and output_ are
    // the same number.
    for (int x = 0; x < core::kEibOutputVariables; ++x)
        items->Add(core::EibOutputLine(x));
    items->EndUpdate();
    liste_nom_sorties->SetItemIndex(-1);
    liste_nom_sorties->SetText("");
}

int TForm_Inst_EIB::ChosenOutputFunction() const
{
    const core::EibOutputSlot s = OutputSlot();
    // The index is read from the catalogue that matches the variable's kind; an index of -1 is
    // passed on to EibCatalogueCode as it is.
    const TComboBox* catalogue = s.kind == Kind::Analog ? liste_fonctions_sorties_analog : liste_fonctions_sorties;
    return core::EibCatalogueCode(s.kind, catalogue->ItemIndex());
}

void TForm_Inst_EIB::liste_nom_sortiesClick(TObject*)
{
    if (loading_ || liste_nom_sorties->ItemIndex() < 0)
        return;
    TRaised choosing(loading_);
    output_ = liste_nom_sorties->ItemIndex();
    EnableOutputEditors(true);
    // Only the catalogue for the variable's kind is shown; the other is hidden.
    const bool analog = OutputSlot().kind == Kind::Analog;
    liste_fonctions_sorties->SetVisible(!analog);
    liste_fonctions_sorties_analog->SetVisible(analog);
    // Both catalogues are cleared so the hidden one keeps no stale choice; ShowOutputVariable then
    // selects in the visible one.
    for (TComboBox* c : {liste_fonctions_sorties, liste_fonctions_sorties_analog}) {
        c->SetItemIndex(-1);
        c->SetText("");
    }
    ShowOutputVariable();
}

void TForm_Inst_EIB::ShowOutputVariable()
{
    // loading_ is raised because setting the catalogue and command controls would otherwise fire
    // handlers that store.
    TRaised showing(loading_);
    const core::EibOutputSlot s = OutputSlot();
    const int code = core::EibOutputFunction(s);
    (s.kind == Kind::Analog ? liste_fonctions_sorties_analog : liste_fonctions_sorties)
        ->SetItemIndex(core::EibCataloguePosition(s.kind, code));
    S_addr_gr.ShowGroup(core::EibGroupAddress::Read(core::EibOutputAddress(s)));
    // Domotic variables show the command decoded from the Mode, Value1 and Value2 fields of their
    // record, text variables show their text command, and every other kind clears the command
    // controls.
    if (s.kind == Kind::Domotic) {
        const core::RecordView r = core::EibOutputRecord(s.n);
        ShowCommand(
            core::DecodeEibCommand({std::uint8_t(r.Get(core::eibout::Mode)), std::uint8_t(r.Get(core::eibout::Value1)),
                                    std::uint8_t(r.Get(core::eibout::Value2))}));
    } else if (s.kind == Kind::Text) {
        ShowTextCommand();
    } else {
        ClearCommand();
    }
    ApplyCommandEnabling();
    // The selection is set again last, after the controls have changed.
    liste_nom_sorties->SetItemIndex(output_);
}

// An address field left empty keeps the stored address, an emptied value
// indicator its stored value; the rest is stored.
void TForm_Inst_EIB::SaveOutputVariable()
{
    if (output_ == kNone)
        return;
    const core::EibOutputSlot s = OutputSlot();
    if (const auto a = S_addr_gr.Group())
        a->Write(core::EibOutputAddress(s));
    // The function code is written for every kind and is narrowed to one byte.
    core::EibOutputFunction(s) = static_cast<std::uint8_t>(ChosenOutputFunction());
    if (s.kind == Kind::Domotic) {
        // When the command cannot be encoded, the record's Mode and Value fields keep their stored
        // values.
        if (const auto b = core::EncodeEibCommand(ReadCommand())) {
            const core::RecordView r = core::EibOutputRecord(s.n);
            r.Set(core::eibout::Mode, b->mode);
            r.Set(core::eibout::Value1, b->value1);
            r.Set(core::eibout::Value2, b->value2);
        }
    } else if (s.kind == Kind::Text) {
        const core::RecordView r = core::EibTextOutput(s.n);
        // When neither custom radio is checked, the stored edge is left as it is.
        if (Chk_personalise_ON->Checked())
            r.Set(core::eibtext::Edge, 1);
        else if (Chk_personalise_OFF->Checked())
            r.Set(core::eibtext::Edge, 0);
    }
    // The refill brings the stored values into the line but clears the selection, which the next
    // lines restore with loading_ raised.
    FillOutputVariableList();
    TRaised showing(loading_);
    liste_nom_sorties->SetItemIndex(output_);
}

void TForm_Inst_EIB::liste_fonctions_sortiesClick(TObject*)
{
    if (loading_ || output_ == kNone)
        return;
    // The mode and the enabling are applied before the store, so SaveOutputVariable reads the
    // controls as they stand after both calls; this one handler serves both catalogues.
    ApplyFunctionMode();
    ApplyCommandEnabling();
    SaveOutputVariable();
}

void TForm_Inst_EIB::btn_del_sortieClick(TObject*)
{
    if (output_ == kNone)
        return;
    if (MessageBox(Txt("Voulez vous supprimer la sortie EIB ?"), shell::kConfirmCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    // The slot is taken while output_ still names the variable; EnableOutputEditors(false) below
    // resets output_ to kNone.
    core::DeleteEibOutput(OutputSlot());
    TRaised listing(loading_);
    EnableOutputEditors(false);
    FillOutputVariableList();
    for (TComboBox* c : {liste_fonctions_sorties, liste_fonctions_sorties_analog}) {
        c->SetItemIndex(-1);
        c->SetText("");
    }
    // The display goes back to its state with no variable chosen: the main catalogue shown, the
    // analogue one hidden.
    liste_fonctions_sorties->SetVisible(true);
    liste_fonctions_sorties_analog->SetVisible(false);
    S_addr_gr.Show({0, 0, 0});
}

} // namespace eib
