/*
 * Assigns function codes to physical outputs. The function list and one list per output group
 * (direct outputs and each relay block) show the code stored for each output. Clicking a line
 * records list_ and line_ through Choose and clears the selection in the other lists.
 * Double-clicking a function then writes its code into the byte that ChosenOutput finds, after the
 * remote-only and direct-only checks. Clearing one output or the whole table, and every
 * assignment, refreshes the lists through FillOutputLists.
 */
#include "install/Inst_Sorties.h"

#include "core/install/FunctionLabels.h"
#include "core/install/InputAssignment.h"
#include "core/install/PhysicalIO.h"
#include "core/session/ShellState.h"
#include "platform/host/MessageBox.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;

TForm_Inst_Sorties* Form_Inst_Sorties = nullptr;

namespace {

// Page numbers passed to JumpToInstallationPage by the two link labels.
constexpr int kX10Page = 7;
constexpr int kEibPage = 15;
// Codes of the remote units' reader LEDs, and of the probes' derogation LEDs
// (direct outputs only).
constexpr int kFirstRemoteOnlyCode = 160;
constexpr int kFirstDirectOnlyCode = 152;
constexpr int kLastDirectOnlyCode = 159;

} // namespace

TForm_Inst_Sorties::TForm_Inst_Sorties(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Sorties = this;
}

TForm_Inst_Sorties::~TForm_Inst_Sorties()
{
    BeforeDestruction();
    if (Form_Inst_Sorties == this)
        Form_Inst_Sorties = nullptr;
}

void TForm_Inst_Sorties::DefinePublished(TPublisher<TForm_Inst_Sorties>& p)
{
    using T = TForm_Inst_Sorties;
    p.Field("Sortie_directe", &T::Sortie_directe)
        .Field("Select_fonct_sort", &T::Select_fonct_sort)
        .Field("BitBtn1", &T::BitBtn1)
        .Field("VWKButton2", &T::VWKButton2)
        .Field("MRX_secteur", &T::MRX_secteur)
        .Field("Label3", &T::Label3)
        .Field("Label4", &T::Label4)
        .Field("Panel1", &T::Panel1)
        .Field("Panel3", &T::Panel3);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Sortie_directeClick", &T::Sortie_directeClick)
        .Handler("Sortie_MRX1Click", &T::Sortie_MRX1Click)
        .Handler("Select_fonct_sortDblClick", &T::Select_fonct_sortDblClick)
        .Handler("Raz1Click", &T::Raz1Click)
        .Handler("RazClick", &T::RazClick)
        .Handler("MRX_secteurClick", &T::MRX_secteurClick)
        .Handler("Label3Click", &T::Label3Click)
        .Handler("Label4Click", &T::Label4Click)
        .Handler("ListMouseMove", &T::ListMouseMove)
        .Handler("PanelMouseMove", &T::PanelMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove);
}

void TForm_Inst_Sorties::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_SORTIES";
    SetHoverPanels({Panel3});
    // Block b's list is named "Sortie_MRX<b>" and stored at position b - 1.
    for (int b = 1; b <= core::kRelayBlocks; ++b)
        mrxLists[std::size_t(b - 1)] = Control<TListBox>("Sortie_MRX" + std::to_string(b));
    // No output is chosen, so ChosenOutput returns null.
    list_ = kNoList;
    line_ = -1;
    TStrings* items = Select_fonct_sort->Items();
    items->BeginUpdate();
    // Item i shows function code i + 1, which Select_fonct_sortDblClick relies on when it adds 1
    // to the index.
    for (int c = 1; c <= core::kOutputFunctionCodes; ++c)
        items->Add(core::FormatOutputFunction(c));
    items->EndUpdate();
    FillOutputLists();
    // loading_ is raised only around SetChecked, so MRX_secteurClick does not write back the value
    // just read.
    TRaised loading(loading_);
    MRX_secteur->SetChecked(core::TestImageBit(core::kMrxReleaseOnMainsFailure));
}

void TForm_Inst_Sorties::FormClose(TObject*, TCloseAction&) {}

void TForm_Inst_Sorties::FillOutputLists()
{
    const auto fill = [](TListBox* list, auto code, int count) {
        // Keeps each list's selection across the refill.
        const int chosen = list->ItemIndex();
        TStrings* items = list->Items();
        items->BeginUpdate();
        items->Clear();
        for (int i = 0; i < count; ++i) {
            const int c = code(i);
            // Code 0 (no function) shows as an empty line.
            items->Add(c ? core::FormatOutputFunction(c) : AnsiString());
        }
        items->EndUpdate();
        list->SetItemIndex(chosen);
    };
    fill(
        Sortie_directe, [](int i) { return int(core::DirectOutput(i + 1)); }, core::kDirectOutputs);
    for (int b = 1; b <= core::kRelayBlocks; ++b)
        fill(
            mrxLists[std::size_t(b - 1)], [b](int r) { return int(core::RelayOutput(b, r)); }, core::kRelaysPerBlock);
}

void TForm_Inst_Sorties::Choose(TListBox* list, int chosenList)
{
    // Ignores a click that left no line selected.
    if (list->ItemIndex() < 0)
        return;
    list_ = chosenList;
    line_ = list->ItemIndex();
    // Deselects every other list, so only one output is chosen at a time.
    for (TListBox* other : mrxLists)
        if (other != list)
            other->SetItemIndex(-1);
    if (Sortie_directe != list)
        Sortie_directe->SetItemIndex(-1);
}

void TForm_Inst_Sorties::Sortie_directeClick(TObject*)
{
    Choose(Sortie_directe, kDirectList);
}

void TForm_Inst_Sorties::Sortie_MRX1Click(TObject* Sender)
{
    auto* list = dynamic_cast<TListBox*>(Sender);
    // The list's Tag is its block number, stored as Tag + 1 and undone by ChosenOutput with list_
    // - 1; for example, Tag 3 gives list_ 4 and RelayOutput(3, line).
    if (list && list->Tag() >= 1 && list->Tag() <= core::kRelayBlocks)
        Choose(list, int(list->Tag()) + 1);
}

std::uint8_t* TForm_Inst_Sorties::ChosenOutput() const
{
    // Returns null when no line is chosen or the line is outside its group.
    if (list_ == kDirectList && line_ >= 0 && line_ < core::kDirectOutputs)
        return &core::DirectOutput(line_ + 1);
    if (list_ > kDirectList && line_ >= 0 && line_ < core::kRelaysPerBlock)
        return &core::RelayOutput(list_ - 1, line_);
    return nullptr;
}

void TForm_Inst_Sorties::Select_fonct_sortDblClick(TObject*)
{
    std::uint8_t* output = ChosenOutput();
    // No selected function gives index -1, so c is 0 and is rejected.
    const int c = Select_fonct_sort->ItemIndex() + 1;
    if (!output || c < 1)
        return;
    // These codes are refused for every list on this page.
    if (c >= kFirstRemoteOnlyCode) {
        MessageBox(Txt("Cette fonction de sortie n'est affectable qu'aux sorties directes des unités déportées"),
                   shell::kBoxCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    // These codes are refused for relay lists only.
    if (c >= kFirstDirectOnlyCode && c <= kLastDirectOnlyCode && list_ != kDirectList) {
        MessageBox(Txt("Cette fonction de sortie n'est affectable qu'aux sorties directes"), "Sorbel Control",
                   MB_OK | MB_ICONWARNING);
        return;
    }
    *output = static_cast<std::uint8_t>(c);
    // Clears the choice and refreshes, so the new code shows in its list.
    ForgetChosen();
}

void TForm_Inst_Sorties::Raz1Click(TObject*)
{
    // Keeps the selection and refreshes only that output's display.
    if (std::uint8_t* output = ChosenOutput()) {
        *output = 0;
        FillOutputLists();
    }
}

void TForm_Inst_Sorties::RazClick(TObject*)
{
    if (MessageBox(Txt("Etes vous sûr de vouloir annuler toutes les fonctions des sorties physiques ?"),
                   shell::kBoxCaption, MB_YESNOCANCEL | MB_ICONQUESTION) == IDYES) {
        core::ClearOutputTable();
    }
    ForgetChosen();
}

void TForm_Inst_Sorties::ForgetChosen()
{
    list_ = kNoList;
    line_ = -1;
    Sortie_directe->SetItemIndex(-1);
    for (TListBox* l : mrxLists)
        l->SetItemIndex(-1);
    FillOutputLists();
}

void TForm_Inst_Sorties::MRX_secteurClick(TObject*)
{
    // Writes the bit only on user clicks, not while it is being loaded.
    if (!loading_)
        core::WriteImageBit(core::kMrxReleaseOnMainsFailure, MRX_secteur->Checked());
}

void TForm_Inst_Sorties::Label3Click(TObject*)
{
    JumpToInstallationPage(kX10Page);
}

void TForm_Inst_Sorties::Label4Click(TObject*)
{
    JumpToInstallationPage(kEibPage);
}

void TForm_Inst_Sorties::ListMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Hovering the function list explains it, and hovering the other lists drops any highlight.
    if (Sender == Select_fonct_sort)
        ShowInfoUtf8("Liste des fonctions disponibles pour les sorties");
    else {
        FlattenPanels();
        ShowInfo("");
    }
}

void TForm_Inst_Sorties::PanelMouseMove(TObject*, TShiftState, int, int)
{
    HighlightPanel(Panel3);
}

void TForm_Inst_Sorties::FormMouseMove(TObject*, TShiftState, int, int)
{
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
