/*
 * Lets the installer give each input line one input function. Five list boxes, one per kind of
 * line, show the function each line carries, and Select_fonct_ent lists the functions that are
 * still free. A click on a line records its kind and index in kind_ and line_ and clears the
 * selection in the other lists, so only one line is chosen at a time. A double click on a free
 * function then assigns it to that line. After each change both lists are rebuilt from the
 * configuration, so the free list drops a function once it is assigned and gets it back once it is
 * released.
 */
#include "install/Inst_Entrees.h"

#include "core/install/FunctionLabels.h"
#include "core/install/InputAssignment.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/session/ShellState.h"
#include "install/Info_Oregon.h"
#include "platform/host/MessageBox.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;

TForm_Inst_Entrees* Form_Inst_Entrees = nullptr;

namespace {

constexpr int kX10Page = 7;
constexpr int kEibPage = 15;

// One row per list box: the control's name, the page's Kind, the core family of lines, how many
// lines it shows and its hover text.
struct InputList {
    const char* list;
    TForm_Inst_Entrees::Kind kind;
    core::InputLine line;
    int count;
    const char* hover;
};
constexpr InputList kInputLists[] = {
    {"Ent_anal", TForm_Inst_Entrees::Analog, core::InputLine::Analog, core::kAnalogInputs,
     "Fonction des 8 entrées filaires analogiques"},
    {"Ent_TOR", TForm_Inst_Entrees::Contact, core::InputLine::Contact, core::kContactInputs,
     "Fonction des 10 entrées filaires Tout ou Rien"},
    {"Ent_radio", TForm_Inst_Entrees::RadioLoop, core::InputLine::RadioLoop, core::kLoopCount,
     "Fonction des 32 voies détecteurs radio (Boucle Surveillance)"},
    {"Ent_OREGON", TForm_Inst_Entrees::Oregon, core::InputLine::Oregon, core::kOregonChannelCount,
     "Fonction des 16 sondes radio OREGON"},
    {"Ent_KESTO", TForm_Inst_Entrees::RadioTech, core::InputLine::RadioTech, core::kRadioTechChannels,
     "Fonction des 16 voies détecteurs radio (Entrées Automatismes/Techniques) "},
};

// Finds the table row of a kind. None matches no row and gives null, which every caller treats as
// "no line chosen".
const InputList* RowOf(TForm_Inst_Entrees::Kind kind)
{
    for (const InputList& r : kInputLists)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

} // namespace

TForm_Inst_Entrees::TForm_Inst_Entrees(TComponent* AOwner) : TInstallPage(AOwner)
{
    // The global pointer is set here and cleared only by this same instance's destructor.
    Form_Inst_Entrees = this;
}

TForm_Inst_Entrees::~TForm_Inst_Entrees()
{
    BeforeDestruction();
    if (Form_Inst_Entrees == this)
        Form_Inst_Entrees = nullptr;
}

void TForm_Inst_Entrees::DefinePublished(TPublisher<TForm_Inst_Entrees>& p)
{
    using T = TForm_Inst_Entrees;
    p.Field("Ent_anal", &T::Ent_anal)
        .Field("Ent_TOR", &T::Ent_TOR)
        .Field("Ent_radio", &T::Ent_radio)
        .Field("Ent_OREGON", &T::Ent_OREGON)
        .Field("Ent_KESTO", &T::Ent_KESTO)
        .Field("Select_fonct_ent", &T::Select_fonct_ent)
        .Field("BitBtn1", &T::BitBtn1)
        .Field("RAZ_toutes_fonctions", &T::RAZ_toutes_fonctions)
        .Field("Info_Oregon", &T::Info_Oregon)
        .Field("Rac_X10", &T::Rac_X10)
        .Field("Label2", &T::Label2)
        .Field("EIB_1", &T::EIB_1)
        .Field("EIB_2", &T::EIB_2)
        .Field("Panel1", &T::Panel1)
        .Field("Panel2", &T::Panel2)
        .Field("Panel3", &T::Panel3);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormActivate", &T::FormActivate)
        .Handler("Select_fonct_entDblClick", &T::Select_fonct_entDblClick)
        .Handler("RAZ_1_fonctionClick", &T::RAZ_1_fonctionClick)
        .Handler("RAZ_toute_fonctionClick", &T::RAZ_toute_fonctionClick)
        .Handler("Info_OregonClick", &T::Info_OregonClick)
        .Handler("Rac_X10Click", &T::Rac_X10Click)
        .Handler("Label2Click", &T::Label2Click)
        .Handler("ListMouseMove", &T::ListMouseMove)
        .Handler("PanelMouseMove", &T::PanelMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove);
    for (const char* h : {"Ent_analClick", "Ent_TORClick", "Ent_RadioClick", "Ent_OREGONClick", "Ent_KESTOClick"})
        p.Handler(h, &T::InputListClick);
}

void TForm_Inst_Entrees::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_ENTREES";
    SetHoverPanels({Panel1, Panel2, Panel3});
    // No line is chosen when the page opens, so a double click on a function does nothing until a
    // line is picked.
    kind_ = None;
    line_ = -1;
    FillFunctionList();
    FillInputLists();
    // The two EIB labels are enabled only when the anemometer flag byte of the configuration image
    // is non-zero.
    const bool eibAnemometer = core::ConfigurationImage[core::kEibAnemometerFlag] != 0;
    EIB_1->SetEnabled(eibAnemometer);
    EIB_2->SetEnabled(eibAnemometer);
}

void TForm_Inst_Entrees::FormClose(TObject*, TCloseAction&) {}

// A return from the EIB/KNX page shows its bindings.
void TForm_Inst_Entrees::FormActivate(TObject*)
{
    FillFunctionList();
}

TListBox* TForm_Inst_Entrees::ListOf(Kind kind) const
{
    const InputList* r = RowOf(kind);
    return r ? Control<TListBox>(r->list) : nullptr;
}

void TForm_Inst_Entrees::FillFunctionList()
{
    // codes_ stays parallel to the lines of Select_fonct_ent, so an item index can be used
    // directly as an index into codes_.
    codes_ = core::FreeInputFunctions();
    TStrings* items = Select_fonct_ent->Items();
    items->BeginUpdate();
    items->Clear();
    for (int c : codes_)
        items->Add(core::FormatInputFunction(c));
    items->EndUpdate();
}

void TForm_Inst_Entrees::FillInputLists()
{
    for (const InputList& r : kInputLists) {
        TListBox* list = Control<TListBox>(r.list);
        // The selection is saved before Clear and restored after, so a refresh keeps the line the
        // user has chosen.
        const int chosen = list->ItemIndex();
        TStrings* items = list->Items();
        items->BeginUpdate();
        items->Clear();
        for (int i = 0; i < r.count; ++i) {
            const int c = core::InputLineCode(r.line, i);
            // A line whose code is 0 carries no function and shows an empty line, which keeps item
            // i matched to line i.
            items->Add(c ? core::FormatInputFunction(c) : AnsiString());
        }
        items->EndUpdate();
        list->SetItemIndex(chosen);
    }
}

void TForm_Inst_Entrees::Unselect(const TListBox* keep)
{
    // With keep null every list is cleared. Otherwise the list that was just clicked keeps its
    // selection.
    for (const InputList& r : kInputLists)
        if (TListBox* list = Control<TListBox>(r.list); list != keep)
            list->SetItemIndex(-1);
}

void TForm_Inst_Entrees::InputListClick(TObject* Sender)
{
    for (const InputList& r : kInputLists) {
        TListBox* list = Control<TListBox>(r.list);
        // Only the list that sent the click and has a selected line changes the choice. A click on
        // empty space leaves the previous choice as it was.
        if (list != Sender || list->ItemIndex() < 0)
            continue;
        kind_ = r.kind;
        line_ = list->ItemIndex();
        Unselect(list);
    }
}

void TForm_Inst_Entrees::Select_fonct_entDblClick(TObject*)
{
    const int item = Select_fonct_ent->ItemIndex();
    const InputList* r = RowOf(kind_);
    // Needs a chosen line and a valid index into codes_. A double click on an empty list does
    // nothing.
    if (!r || line_ < 0 || item < 0 || item >= int(codes_.size()))
        return;
    // If the core refuses the pairing, the warning is shown and the line stays chosen so that
    // another function can be tried.
    if (!core::AssignInputFunction(r->line, line_, codes_[std::size_t(item)])) {
        MessageBox(Txt("Cette fonction d'entrée n'est pas affectable à l'entrée physique ou radio sélectionnée "),
                   shell::kBoxCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    // After a successful assignment the choice is dropped, and both lists are rebuilt so the
    // function leaves the free list.
    kind_ = None;
    line_ = -1;
    Unselect(nullptr);
    FillInputLists();
    FillFunctionList();
}

void TForm_Inst_Entrees::ReleaseChosenLine()
{
    if (const InputList* r = RowOf(kind_); r && line_ >= 0)
        core::ReleaseInputLine(r->line, line_);
}

void TForm_Inst_Entrees::RAZ_1_fonctionClick(TObject*)
{
    // kind_ and line_ are kept, so after the release the same line stays chosen and can take a new
    // function at once.
    if (kind_ == None || line_ < 0)
        return;
    ReleaseChosenLine();
    FillFunctionList();
    FillInputLists();
}

void TForm_Inst_Entrees::RAZ_toute_fonctionClick(TObject*)
{
    // Only Yes clears the functions. No, Cancel and closing the box all leave them untouched.
    if (MessageBox(Txt("Etes vous sûr de vouloir annuler toutes les fonctions des entrées physiques ?"),
                   shell::kBoxCaption, MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    core::ClearAllInputFunctions();
    FillFunctionList();
    FillInputLists();
}

void TForm_Inst_Entrees::Info_OregonClick(TObject*)
{
    // The dialog is created with this page as its owner and shown modally, so the page waits until
    // it closes.
    auto* dialog = NewForm<TForm_info_Oregon>(this);
    dialog->SetCaption("Informations sur les produits Oregon");
    dialog->ShowModal();
}

void TForm_Inst_Entrees::Rac_X10Click(TObject*)
{
    JumpToInstallationPage(kX10Page);
}

void TForm_Inst_Entrees::Label2Click(TObject*)
{
    JumpToInstallationPage(kEibPage);
}

void TForm_Inst_Entrees::ListMouseMove(TObject* Sender, TShiftState, int, int)
{
    if (Sender == Select_fonct_ent) {
        ShowInfoUtf8("Liste des fonctions d'entrée non affectées");
        return;
    }
    // Only the list box under the mouse shows its hover text.
    for (const InputList& r : kInputLists)
        if (Control<TListBox>(r.list) == Sender)
            ShowInfoUtf8(r.hover);
}

void TForm_Inst_Entrees::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_Entrees::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Leaving the panels for the bare form removes every highlight and empties the information
    // line.
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
