/*
 * Shows the names of the installation's objects in seven pairs of list boxes, a name box and an
 * app-code box per list, read from the image's name records. Start_noms finds every box by its
 * control name, lays the page out for the current mode and fills the lists. A click in any box
 * chooses one entry and loads it into Edit_nom. Enter, the button or leaving the edit writes the
 * text back to the record and to the box, using the list, index and box kind kept by that click.
 * The mode buttons switch the mode, then relay and refill the page. Closing the page refreshes the
 * names the other forms display.
 */
#include "install/Inst_Noms.h"

#include "core/image/NamesCopy.h"
#include "core/session/ShellState.h"
#include "platform/controls/WholeEntry.h"
#include "shell/Main.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;

TForm_Inst_Noms* Form_Inst_Noms = nullptr;

namespace {

// Name boxes are narrower in phone-app mode, the mode in which LayOut also shows the code boxes.
constexpr int kNormalListWidth = 110;
constexpr int kPhoneAppListWidth = 90;
// Page numbers handed to JumpToUtilisationPage, which stores them in the main form's remembered
// Utilisation page.
constexpr int kScenariosPage = 6;
constexpr int kAccessControlPage = 4;

// Control names of one list's name box, code box and number label, the name list it edits, and the
// hover text shown over each box.
struct ListRow {
    core::NameList list;
    const char* names;
    const char* codes;
    const char* numbers;
    const char* nameHover;
    const char* codeHover;
};
// In the order the page fills them.
constexpr ListRow kNameLists[TForm_Inst_Noms::kLists] = {
    {core::NameList::Loops, "bc_filaire", "bc_filaire_code", "Label_bc_fil",
     "Nom des 32 boucles de surveillance sur 12 caractères", "Codage pour Nimbra des 32 boucles sur 3 caractères"},
    {core::NameList::TechInputs, "tech_autom", "tech_autom_code", "Label_tech",
     "Nom des 32 entrées d'automatisme/surveillance technique",
     "Codage pour Nimbra des 32 techniques sur 3 caractères"},
    {core::NameList::Outputs, "Aux", "Aux_code", "Label_aux", "Nom des 48 sorties universelles sur 12 caractères",
     "Codage pour Nimbra des 48 sorties universelles sur 3 caractères"},
    {core::NameList::Outputs2, "Aux2", "Aux2_code", "Label_aux2", "Nom des 48 sorties universelles sur 12 caractères",
     "Codage pour Nimbra des 48 sorties universelles sur 3 caractères"},
    {core::NameList::Zones, "sonde_temp", "sonde_temp_code", "Label_temp",
     "Nom des 8 sondes de température sur 12 caractères", "Codage pour Nimbra des 8 zones ch/clim sur 3 caractères"},
    {core::NameList::Groups, "groupe", "groupe_code", "Label_groupe",
     "Nom des 8 groupes de surveillance sur 12 caractères",
     "Codage pour Nimbra des 8 groupes et gâches sur 3 caractères"},
    {core::NameList::WaterHeaters, "cumulus", "cumulus_code", "Label_cumulus",
     "Nom des 4 cumulus/ECS sur 12 caractères", "Codage pour Nimbra des 4 cumulus sur 3 caractères"},
};

// Handler names of the description, per list.
constexpr const char* kNameClicks[] = {"bc_filaireClick", "select_tech", "Select_Aux",  "Select_Aux2",
                                       "sonde_tempClick", "groupeClick", "cumulusClick"};

// The phone-app legend: labels and connector lines shown only in that mode.
constexpr const char* kLegend[] = {"N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N7",  "N8",  "N9",
                                   "N10", "N11", "N12", "N13", "N14", "N15", "N16", "N17", "N18"};

} // namespace

TForm_Inst_Noms::TForm_Inst_Noms(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Noms = this;
}

TForm_Inst_Noms::~TForm_Inst_Noms()
{
    // The global is cleared only if it still points here, so a newer page that already took it
    // keeps it.
    BeforeDestruction();
    if (Form_Inst_Noms == this)
        Form_Inst_Noms = nullptr;
}

void TForm_Inst_Noms::DefinePublished(TPublisher<TForm_Inst_Noms>& p)
{
    using T = TForm_Inst_Noms;
    // Each published name must match a control name in the form description, or the member stays
    // null.
    p.Field("Liste", &T::Liste)
        .Field("Saisie", &T::Saisie)
        .Field("Edit_nom", &T::Edit_nom)
        .Field("BitBtn1", &T::BitBtn1)
        .Field("No_nimbra", &T::No_nimbra)
        .Field("Yes_nimbra", &T::Yes_nimbra)
        .Field("Rac_Scenario", &T::Rac_Scenario)
        .Field("Rac_Ctrl_Acces", &T::Rac_Ctrl_Acces);
    p.Handler("Start_noms", &T::Start_noms)
        .Handler("OnClose", &T::OnClose)
        .Handler("AuxDblClick", &T::ListDblClick)
        .Handler("Aux2DblClick", &T::ListDblClick)
        .Handler("Valid_Saisie", &T::Valid_Saisie)
        .Handler("BitBtn1Click", &T::BitBtn1Click)
        .Handler("No_nimbraClick", &T::No_nimbraClick)
        .Handler("Yes_nimbraClick", &T::Yes_nimbraClick)
        .Handler("Rac_ScenarioClick", &T::Rac_ScenarioClick)
        .Handler("Rac_Ctrl_AccesClick", &T::Rac_Ctrl_AccesClick)
        .Handler("ListMouseMove", &T::ListMouseMove)
        .Handler("SaisieMouseMove", &T::SaisieMouseMove)
        .Handler("ListeMouseMove", &T::ListeMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove);
    // Every list's own click handler leads to NameListClick, which finds the list from the sender.
    for (const char* h : kNameClicks)
        p.Handler(h, &T::NameListClick);
    // Handler names come from the code box name: "groupe_code" gives "groupe_codeClick",
    // "groupe_codeDblClick" and "groupe_codeKeyPress", and the key press stores on Enter like the
    // edit does.
    for (const ListRow& r : kNameLists) {
        const std::string code = r.codes;
        p.Handler((code + "Click").c_str(), &T::CodeListClick)
            .Handler((code + "DblClick").c_str(), &T::ListDblClick)
            .Handler((code + "KeyPress").c_str(), &T::Valid_Saisie);
    }
}

void TForm_Inst_Noms::Start_noms(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_NOMS";
    // loading_ stays raised until this method returns, so the mode button checked below does not
    // switch the mode again.
    TRaised loading(loading_);
    for (int i = 0; i < kLists; ++i) {
        // The boxes must be found before LayOut and FillNameLists, which dereference every one of
        // them.
        nameLists[std::size_t(i)] = Control<TListBox>(kNameLists[i].names);
        codeLists[std::size_t(i)] = Control<TListBox>(kNameLists[i].codes);
    }
    SetHoverPanels({Liste, Saisie});
    // A name is stored as the user leaves the edit or presses Enter, for the
    // object it was typed for.
    StoreWhenWhole(Edit_nom, [this](TObject*) { StoreEditedName(); });
    (core::PhoneAppMode() ? Yes_nimbra : No_nimbra)->SetChecked(true);
    LayOut(core::PhoneAppMode());
    FillNameLists();
}

void TForm_Inst_Noms::OnClose(TObject*, TCloseAction&)
{
    // The other forms show the new names from now on.
    core::RefreshDisplayNames();
}

void TForm_Inst_Noms::LayOut(bool phoneApp)
{
    for (int i = 0; i < kLists; ++i) {
        nameLists[std::size_t(i)]->SetWidth(phoneApp ? kPhoneAppListWidth : kNormalListWidth);
        codeLists[std::size_t(i)]->SetVisible(phoneApp);
    }
    for (const char* name : kLegend)
        Control<TControl>(name)->SetVisible(phoneApp);
}

// Rebuilds each list from the records and writes one number per entry into the list's label, e.g.
// a first number of 1 and three entries give "1 :", "2 :" and "3 :" on three lines.
void TForm_Inst_Noms::FillNameLists()
{
    const bool phoneApp = core::PhoneAppMode();
    for (int i = 0; i < kLists; ++i) {
        const ListRow& r = kNameLists[i];
        TStrings* names = nameLists[std::size_t(i)]->Items();
        TStrings* codes = codeLists[std::size_t(i)]->Items();
        names->Clear();
        codes->Clear();
        AnsiString numbers;
        const int first = core::NameListFirstNumber(r.list);
        for (int k = 0; k < core::NameListCount(r.list); ++k) {
            const std::uint8_t* record = core::ObjectNameRecord(r.list, k);
            names->Add(phoneApp ? core::PhoneAppName(record) : core::NormalName(record));
            // Outside phone-app mode the code boxes stay empty as well as hidden.
            if (phoneApp)
                codes->Add(core::AppCode(record));
            numbers += (k ? "\n" : "") + std::to_string(first + k) + " :";
        }
        Control<TLabel>(r.numbers)->SetCaption(numbers);
    }
}

// Returns the list index of the pair that holds the box, with code true for the code box, or -1
// with code untouched for any other control.
int TForm_Inst_Noms::ListIndexOf(const TObject* list, bool& code) const
{
    for (int i = 0; i < kLists; ++i) {
        if (list == nameLists[std::size_t(i)] || list == codeLists[std::size_t(i)]) {
            code = list == codeLists[std::size_t(i)];
            return i;
        }
    }
    return -1;
}

void TForm_Inst_Noms::NameListClick(TObject* Sender)
{
    CodeListClick(Sender);
}

// Does nothing for an unknown control or a box with no entry chosen.
void TForm_Inst_Noms::CodeListClick(TObject* Sender)
{
    bool code = false;
    const int list = ListIndexOf(Sender, code);
    auto* box = dynamic_cast<TListBox*>(Sender);
    if (list < 0 || !box || box->ItemIndex() < 0)
        return;
    // Clears the choice in the other 13 boxes, so only one entry is highlighted across the page.
    for (int i = 0; i < kLists; ++i)
        for (TListBox* other : {nameLists[std::size_t(i)], codeLists[std::size_t(i)]})
            if (other != box)
                other->SetItemIndex(-1);
    Edit_nom->SetEnabled(true);
    Edit_nom->SetColor(box->Color());
    Edit_nom->SetText(box->Items()->Strings(box->ItemIndex()));
    selectedList_ = list;
    selectedIndex_ = box->ItemIndex();
    editingAppCode_ = code;
    // The limit follows the box and the mode: an app code, a phone-app name or a normal name.
    Edit_nom->SetMaxLength(int(code                   ? core::kAppCodeLength
                               : core::PhoneAppMode() ? core::kPhoneAppNameLength
                                                      : core::kNormalNameLength));
}

// Edit_nom is enabled only once a list click has chosen an entry.
void TForm_Inst_Noms::ListDblClick(TObject*)
{
    if (Edit_nom->Enabled())
        Edit_nom->SetFocus();
}

void TForm_Inst_Noms::Valid_Saisie(TObject*, char& Key)
{
    if (Key == '\r')
        StoreEditedName();
}

void TForm_Inst_Noms::BitBtn1Click(TObject*)
{
    StoreEditedName();
}

// Does nothing before any entry has been chosen, or when the index is outside the list's record
// count.
void TForm_Inst_Noms::StoreEditedName()
{
    if (selectedList_ < 0 || selectedIndex_ < 0)
        return;
    const ListRow& r = kNameLists[selectedList_];
    if (selectedIndex_ >= core::NameListCount(r.list))
        return;
    std::uint8_t* record = core::ObjectNameRecord(r.list, selectedIndex_);
    const AnsiString text = Edit_nom->Text();
    // A code entry chosen in phone-app mode and kept after a switch to normal mode is written as a
    // normal name and shown in the name box.
    const bool code = editingAppCode_ && core::PhoneAppMode();
    TListBox* list = (code ? codeLists : nameLists)[std::size_t(selectedList_)];
    if (code)
        core::WriteAppCode(record, text);
    else if (core::PhoneAppMode())
        core::WritePhoneAppName(record, text);
    else
        core::WriteNormalName(record, text);
    // The box is updated only if it still has that row, so the stored text and the box stay in
    // step.
    if (selectedIndex_ < list->Items()->Count())
        list->Items()->SetStrings(selectedIndex_, text);
}

// Names are read differently in each mode, so the lists are refilled after the switch.
void TForm_Inst_Noms::Yes_nimbraClick(TObject*)
{
    if (loading_)
        return;
    core::SwitchPhoneAppMode(true);
    LayOut(true);
    FillNameLists();
}

void TForm_Inst_Noms::No_nimbraClick(TObject*)
{
    if (loading_)
        return;
    core::SwitchPhoneAppMode(false);
    LayOut(false);
    FillNameLists();
}

// Does nothing when the main form is missing or its Utilisation button is disabled; otherwise it
// remembers the page, checks Utilisation, shows PageControl1 and hides PageControl2.
void TForm_Inst_Noms::JumpToUtilisationPage(int page)
{
    shell::TMainForm* main = shell::MainForm;
    // The Utilisation set opens the page as the rights allow; a set the
    // rights close is not reached.
    if (!main || !main->RadioButton_Util->Enabled())
        return;
    main->RememberedUtilisationPage = static_cast<std::uint8_t>(page);
    main->RadioButton_Util->SetChecked(true);
    main->PageControl1->SetVisible(true);
    main->PageControl2->SetVisible(false);
}

void TForm_Inst_Noms::Rac_ScenarioClick(TObject*)
{
    JumpToUtilisationPage(kScenariosPage);
}

void TForm_Inst_Noms::Rac_Ctrl_AccesClick(TObject*)
{
    JumpToUtilisationPage(kAccessControlPage);
}

// The hover text depends on both the list and whether the pointer is over its name box or its code
// box.
void TForm_Inst_Noms::ListMouseMove(TObject* Sender, TShiftState, int, int)
{
    bool code = false;
    const int list = ListIndexOf(Sender, code);
    if (list >= 0)
        ShowInfoUtf8(code ? kNameLists[list].codeHover : kNameLists[list].nameHover);
}

void TForm_Inst_Noms::SaisieMouseMove(TObject*, TShiftState, int, int)
{
    HighlightPanel(Saisie);
    ShowInfoUtf8(core::PhoneAppMode() ? "Taper le nom sélectionné sur 9 caractères ou le code Nimbra sur 3 puis ENTER"
                                      : "Taper le nom sélectionné sur 12 caractères puis ENTER");
}

void TForm_Inst_Noms::ListeMouseMove(TObject*, TShiftState, int, int)
{
    HighlightPanel(Liste);
    ShowInfo("");
}

// Moving over the bare form flattens every hover panel and clears the info text.
void TForm_Inst_Noms::FormMouseMove(TObject*, TShiftState, int, int)
{
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
