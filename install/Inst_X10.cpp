/*
 * Edits the controller's X10 settings in the configuration image: the custom X10 commands (object,
 * mode, on/off state, order, dim level, address), the address and powerline and radio validation
 * of each scenario and technical input, the house code of each bank of universal outputs, the
 * outputs' map and the radio repeat. Choosing a command or an input in its list sets command_ or
 * input_, and the handlers then read and write that entry through Command() or X10InputAddress,
 * doing nothing while it is kNone. Codes are edited in two steps: a click on a code panel makes it
 * active_ and enables its group's scroll bar, then scrolling that bar writes the code into the
 * active panel's entry. Handlers skip storing while loading_ is raised, which each refresh raises
 * with TRaised.
 */
#include "install/Inst_X10.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/X10Codes.h"
#include "core/install/X10Region.h"
#include "core/session/ShellState.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;
namespace x10 = core::x10;

// Set by the constructor and cleared by the destructor only while it still points at this page.
TForm_Inst_X10* Form_Inst_X10 = nullptr;

// The four groups of code panels; each has its own bar and its own place for codes in Code and
// SetCode.
enum class CodeKind { Command, Input, Search, Bank };

// One group: its scroll bar's name and up to three panel names, unused slots null; GroupOf matches
// controls against these names.
struct X10AddressGroup {
    CodeKind kind;
    const char* bar;
    const char* panels[3];
};

namespace {

// Colours for the panel being edited and for list entries matching the searched address.
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kRed = 0x0000FF;

// Panels with Tag 0 show a house code, Tag 1 a unit code; the bank panels
// (Tags 1-3) each show their bank's house code.
constexpr X10AddressGroup kCodeGroups[] = {
    {CodeKind::Command, "Reglage_X10", {"Code_house", "Code_adresse", nullptr}},
    {CodeKind::Input, "Reglage_X10_ent", {"Code_house_ent", "Code_adresse_ent", nullptr}},
    {CodeKind::Search, "Search_ScrollBar", {"Code_House_Search", "Code_Unit_Search", nullptr}},
    {CodeKind::Bank, "Reglage_X10_Aux", {"House_X10_aux_1", "House_X10_aux_2", "House_X10_aux_3"}},
};

// The order buttons: name stem (after "ON_" or "OFF_") and order.
struct OrderButton {
    const char* stem;
    unsigned order;
};
// Each order has a button on the ON side and on the OFF side, and the order value is their index
// in OnOrders and OffOrders, so OrderClick stores the index of the button clicked.
constexpr OrderButton kOrderButtons[] = {
    {"on", x10::On},
    {"off", x10::Off},
    {"seuil", x10::OffThenDim},
    {"seuil_bis", x10::AllOffThenDim},
    {"all_on", x10::AllLightsOn},
    {"all_off", x10::AllUnitsOff},
    {"seuil_seul", x10::DimOnly},
};

// Only these three orders carry a dim level; for the others the level panel stays blank.
bool ShowsLevel(unsigned order)
{
    return order == x10::OffThenDim || order == x10::AllOffThenDim || order == x10::DimOnly;
}

bool IsHousePanel(const X10AddressGroup& g, const TPanel* panel)
{
    // Bank panels all hold house codes, whatever their Tag.
    return g.kind == CodeKind::Bank || panel->Tag() == 0;
}

core::RecordView AddressByte(std::uint8_t& b)
{
    // Wraps a lone address byte so its house and unit nibbles can be read and set by bit field.
    return core::RecordView(&b);
}

// The map bit of input i (0-63) in the powerline or radio map of its kind.
std::uint16_t InputMap(int i, bool radio)
{
    // Inputs below kX10ScenarioInputs are scenarios and the rest technical inputs, each kind with
    // its own powerline and radio maps.
    if (i < core::kX10ScenarioInputs)
        return radio ? core::kX10RadioScenarios : core::kX10PowerlineScenarios;
    return radio ? core::kX10RadioInputs : core::kX10PowerlineInputs;
}

unsigned InputItem(int i)
{
    // Position of the input within its map, counting from 1: input kX10ScenarioInputs + 2 is item
    // 3 of the technical map.
    return unsigned(i % core::kX10ScenarioInputs) + 1;
}

} // namespace

TForm_Inst_X10::TForm_Inst_X10(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_X10 = this;
}

TForm_Inst_X10::~TForm_Inst_X10()
{
    BeforeDestruction();
    if (Form_Inst_X10 == this)
        Form_Inst_X10 = nullptr;
}

void TForm_Inst_X10::DefinePublished(TPublisher<TForm_Inst_X10>& p)
{
    using T = TForm_Inst_X10;
    p.Field("Commande", &T::Commande)
        .Field("Entree", &T::Entree)
        .Field("Liste", &T::Liste)
        .Field("Select_comm_X10", &T::Select_comm_X10)
        .Field("Select_sorties_X10", &T::Select_sorties_X10)
        .Field("Select_entrees_X10", &T::Select_entrees_X10)
        .Field("Mode", &T::Mode)
        .Field("Mode_implicite", &T::Mode_implicite)
        .Field("Mode_perso", &T::Mode_perso)
        .Field("Etat", &T::Etat)
        .Field("Etat_ON", &T::Etat_ON)
        .Field("Etat_OFF", &T::Etat_OFF)
        .Field("X10_ON", &T::X10_ON)
        .Field("X10_OFF", &T::X10_OFF)
        .Field("Niveau_ON", &T::Niveau_ON)
        .Field("Niveau_OFF", &T::Niveau_OFF)
        .Field("Reglage_varia_ON", &T::Reglage_varia_ON)
        .Field("Reglage_varia_OFF", &T::Reglage_varia_OFF)
        .Field("Adressage", &T::Adressage)
        .Field("Code_house", &T::Code_house)
        .Field("Code_adresse", &T::Code_adresse)
        .Field("Reglage_X10", &T::Reglage_X10)
        .Field("Adressage_Ent", &T::Adressage_Ent)
        .Field("Code_house_ent", &T::Code_house_ent)
        .Field("Code_adresse_ent", &T::Code_adresse_ent)
        .Field("Reglage_X10_ent", &T::Reglage_X10_ent)
        .Field("Valid_X10_ent", &T::Valid_X10_ent)
        .Field("Valid_X10_ent_rad", &T::Valid_X10_ent_rad)
        .Field("Code_House_Search", &T::Code_House_Search)
        .Field("Code_Unit_Search", &T::Code_Unit_Search)
        .Field("Search_ScrollBar", &T::Search_ScrollBar)
        .Field("Reglage_X10_Aux", &T::Reglage_X10_Aux)
        .Field("TM13", &T::TM13);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_comm_X10Click", &T::Select_comm_X10Click)
        .Handler("Select_sorties_X10Click", &T::Select_sorties_X10Click)
        .Handler("Mode_impliciteClick", &T::Mode_impliciteClick)
        .Handler("Mode_persoClick", &T::Mode_persoClick)
        .Handler("Etat_ONClick", &T::Etat_ONClick)
        .Handler("Etat_OFFClick", &T::Etat_OFFClick)
        .Handler("Reglage_varia_ONScroll", &T::LevelScroll)
        .Handler("Reglage_varia_OFFScroll", &T::LevelScroll)
        .Handler("Select_entrees_X10Click", &T::Select_entrees_X10Click)
        .Handler("Valid_X10_entClick", &T::Valid_X10_entClick)
        .Handler("Valid_X10_ent_radClick", &T::Valid_X10_entClick)
        .Handler("X10_aux_1Click", &T::X10_aux_1Click)
        .Handler("TM13Click", &T::TM13Click)
        .Handler("X10_aux_1MouseMove", &T::X10_aux_1MouseMove)
        .Handler("PanelMouseMove", &T::PanelMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove);
    for (const OrderButton& b : kOrderButtons)
        for (const char* side : {"ON_", "OFF_"})
            p.Handler((std::string(side) + b.stem + "Click").c_str(), &T::OrderClick);
    for (const char* h : {"Code_houseClick", "Code_adresseClick", "Code_house_entClick", "Code_adresse_entClick",
                          "Code_House_SearchClick", "Code_Unit_SearchClick", "House_X10_aux_1Click"})
        p.Handler(h, &T::CodePanelClick);
    for (const X10AddressGroup& g : kCodeGroups)
        p.Handler((std::string(g.bar) + "Scroll").c_str(), &T::CodeScroll);
}

// command_ counts from 1; callers must have checked that it is not kNone.
core::RecordView TForm_Inst_X10::Command() const
{
    return core::X10CustomCommand(command_);
}

void TForm_Inst_X10::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_X10";
    // Fill raises loading_ for itself; Redraw follows once the controls hold their values.
    Fill();
    Redraw();
}

void TForm_Inst_X10::Fill()
{
    TRaised loading(loading_);
    // Reset so no command, input or code panel is selected until the user picks one.
    command_ = kNone;
    input_ = kNone;
    searchHouse_ = 0;
    searchUnit_ = 0;
    active_ = nullptr;
    for (std::size_t n = 0; n < X10_aux.size(); ++n)
        X10_aux[n] = Control<TCheckBox>("X10_aux_" + std::to_string(n + 1));
    for (std::size_t b = 0; b < House_X10_aux.size(); ++b)
        House_X10_aux[b] = Control<TPanel>("House_X10_aux_" + std::to_string(b + 1));
    for (const OrderButton& b : kOrderButtons) {
        OnOrders[b.order] = Control<TRadioButton>(std::string("ON_") + b.stem);
        OffOrders[b.order] = Control<TRadioButton>(std::string("OFF_") + b.stem);
    }
    for (std::size_t i = 0; i < Scenario.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Scenario[i] = Control<platform::TLabel>("Scenario_" + n);
        Auto_Tech[i] = Control<platform::TLabel>("Auto_Tech_" + n);
        CommandeLabel[i] = Control<platform::TLabel>("Commande_" + n);
    }
    SetHoverPanels({Commande, Entree, Liste});

    // The bank and search bars stay disabled until one of their panels is clicked.
    Reglage_X10_Aux->SetEnabled(false);
    Search_ScrollBar->SetEnabled(false);
    ShowCode(Code_House_Search, searchHouse_);
    ShowCode(Code_Unit_Search, searchUnit_);
    // Six bytes, 48 bits, one for each universal output box.
    core::ShowBits48(core::ImageField(core::ImageAt{core::kX10OutputMap}, 6), X10_aux);
    for (std::size_t b = 0; b < House_X10_aux.size(); ++b)
        ShowCode(House_X10_aux[b], int(AddressByte(core::X10BankHouseByte(int(b) + 1)).Get(x10::BankHouseCode)));
    FillCustomCommandList();
    TStrings* objects = Select_sorties_X10->Items();
    objects->Clear();
    // Entry 0 stands for no object, so each item's index equals the object code stored in the
    // command: item 5 is object 5.
    objects->Add("Pas d'affectation");
    for (int code = 1; code <= x10::kLastObject; ++code)
        objects->Add(core::X10ObjectLabel(code));
    TStrings* inputs = Select_entrees_X10->Items();
    inputs->Clear();
    // Scenarios first, then technical inputs, so an item's index is the input number that InputMap
    // and InputItem expect.
    for (std::size_t n = 1; n <= std::size_t(core::kX10ScenarioInputs); ++n)
        inputs->Add(Txt("Scénario ") + std::to_string(n) + " : " + core::ScenarioName(n));
    for (std::size_t n = 1; n <= std::size_t(core::kX10ScenarioInputs); ++n)
        inputs->Add(Txt("Entrée Automatisme/Technique ") + std::to_string(n) + " : " +
                    core::DisplayName(core::kTechInputNames, n));
    // The box shows repeating; the image holds the opposite bit.
    TM13->SetChecked(!core::TestImageBit(core::kX10RadioNotRepeated));
}

void TForm_Inst_X10::FormClose(TObject*, TCloseAction&) {}

// ---- The assignment list and the custom commands

void TForm_Inst_X10::ShowAssignmentList(int house, int unit)
{
    const auto show = [&](platform::TLabel* label, int n, std::uint8_t address) {
        label->SetCaption(std::to_string(n) + " : " + core::X10AddressText(address));
        // High nibble house, low nibble unit: address 0x3A matches house 3, unit 10.
        const bool found = (address >> 4) == house && (address & 0x0F) == unit;
        label->Font()->SetColor(found ? kRed : clBlack);
    };
    // Technical input i is stored after all the scenario inputs, at kX10ScenarioInputs + i.
    for (int i = 0; i < core::kX10ScenarioInputs; ++i) {
        show(Scenario[std::size_t(i)], i + 1, core::X10InputAddress(i));
        show(Auto_Tech[std::size_t(i)], i + 1, core::X10InputAddress(core::kX10ScenarioInputs + i));
    }
    for (int k = 1; k <= core::kX10Commands; ++k)
        show(CommandeLabel[std::size_t(k - 1)], k, std::uint8_t(core::X10CustomCommand(k).Get(x10::Address)));
}

void TForm_Inst_X10::FillCustomCommandList()
{
    // Clearing the items drops the selection, so it is saved and put back; the lines are rebuilt
    // because they show each command's current settings.
    const int selected = Select_comm_X10->ItemIndex();
    TStrings* items = Select_comm_X10->Items();
    items->Clear();
    for (int k = 1; k <= core::kX10Commands; ++k)
        items->Add(core::X10CommandLine(k));
    Select_comm_X10->SetItemIndex(selected);
}

void TForm_Inst_X10::Select_comm_X10Click(TObject*)
{
    const int index = Select_comm_X10->ItemIndex();
    if (loading_ || index < 0 || index >= core::kX10Commands)
        return;
    TRaised loading(loading_);
    // List item 0 is command 1.
    command_ = index + 1;
    // The object list's index equals the stored object code.
    Select_sorties_X10->SetItemIndex(int(Command().Get(x10::Object)));
    for (TControl* c : std::initializer_list<TControl*>{Code_house, Code_adresse, Mode, Select_sorties_X10, Adressage})
        c->SetEnabled(true);
    Code_house->SetColor(clWhite);
    Code_adresse->SetColor(clWhite);
    Select_sorties_X10->SetColor(clWhite);
    ShowCustomCommand();
}

void TForm_Inst_X10::ShowOrderWidgets()
{
    // Index 0 is order 0, which means no order and has no button.
    for (std::size_t o = 1; o < OnOrders.size(); ++o) {
        OnOrders[o]->SetVisible(true);
        OffOrders[o]->SetVisible(true);
    }
    for (TControl* c : std::initializer_list<TControl*>{Niveau_ON, Niveau_OFF, Reglage_varia_ON, Reglage_varia_OFF})
        c->SetVisible(true);
    X10_ON->SetEnabled(true);
    X10_OFF->SetEnabled(true);
    Etat->SetVisible(true);
    Etat->SetEnabled(true);
}

void TForm_Inst_X10::ShowImplicitMode()
{
    for (std::size_t o = 1; o < OnOrders.size(); ++o) {
        OnOrders[o]->SetVisible(false);
        OffOrders[o]->SetVisible(false);
    }
    for (TControl* c : std::initializer_list<TControl*>{Niveau_ON, Niveau_OFF, Reglage_varia_ON, Reglage_varia_OFF})
        c->SetVisible(false);
    X10_ON->SetEnabled(false);
    X10_OFF->SetEnabled(false);
    Etat->SetEnabled(false);
    // The buttons are hidden, but the plain Off and On buttons are left checked.
    OffOrders[x10::Off]->SetChecked(true);
    OnOrders[x10::On]->SetChecked(true);
}

void TForm_Inst_X10::ShowLevel(TPanel* panel, unsigned order, unsigned level)
{
    // Orders without a level leave the panel blank.
    panel->SetCaption(ShowsLevel(order) ? core::X10LevelText(level) : AnsiString());
}

// One side's order buttons, level panel and bar in use, the other's not;
// the stored order's button checked and its level shown.
void TForm_Inst_X10::ShowSide(bool on)
{
    TRaised loading(loading_);
    const core::RecordView c = Command();
    const unsigned order = c.Get(x10::Order);
    const unsigned level = c.Get(x10::Level);
    auto& mine = on ? OnOrders : OffOrders;
    auto& other = on ? OffOrders : OnOrders;
    for (std::size_t o = 1; o < mine.size(); ++o) {
        mine[o]->SetEnabled(true);
        other[o]->SetEnabled(false);
        // With no order stored, every button of the side is unchecked; otherwise the stored
        // order's button is checked below.
        if (order == 0)
            mine[o]->SetChecked(false);
    }
    (on ? Niveau_ON : Niveau_OFF)->SetEnabled(true);
    (on ? Reglage_varia_ON : Reglage_varia_OFF)->SetEnabled(true);
    (on ? Niveau_OFF : Niveau_ON)->SetEnabled(false);
    (on ? Reglage_varia_OFF : Reglage_varia_ON)->SetEnabled(false);
    if (order != 0)
        mine[order]->SetChecked(true);
    ShowLevel(on ? Niveau_ON : Niveau_OFF, order, level);
    (on ? Reglage_varia_ON : Reglage_varia_OFF)->SetPosition(int(level));
}

void TForm_Inst_X10::ShowOnOrder()
{
    ShowSide(true);
}

void TForm_Inst_X10::ShowOffOrder()
{
    ShowSide(false);
}

void TForm_Inst_X10::ShowCustomCommand()
{
    TRaised loading(loading_);
    const core::RecordView c = Command();
    const unsigned object = c.Get(x10::Object);
    Niveau_ON->SetCaption("");
    Niveau_OFF->SetCaption("");
    // No object (0) or a scenario object: a command sent by hand or by a scenario, shown on the ON
    // side with no mode or state choice.
    if (object == 0 || object >= unsigned(x10::kFirstScenarioObject)) {
        ShowOrderWidgets();
        Mode->SetVisible(false);
        Etat->SetVisible(false);
        ShowOnOrder();
        X10_ON->SetCaption(Txt(object == 0 ? " Commande X10 envoyée manuellement du PC "
                                           : " Commande X10 sur traitement du scénario "));
    } else {
        Mode->SetVisible(true);
        Etat->SetVisible(true);
        X10_ON->SetCaption(Txt(" Commande X10 sur l'état ON de la sortie "));
        // For an output object, any order other than Implicit means personal mode, with the stored
        // state choosing the side.
        if (c.Get(x10::Order) != x10::Implicit) {
            Mode_perso->SetChecked(true);
            ShowOrderWidgets();
            const bool on = c.Test(x10::OnState);
            (on ? Etat_ON : Etat_OFF)->SetChecked(true);
            ShowSide(on);
        } else {
            Mode_implicite->SetChecked(true);
            ShowImplicitMode();
        }
    }
    const std::uint8_t address = std::uint8_t(c.Get(x10::Address));
    ShowCode(Code_house, address >> 4);
    ShowCode(Code_adresse, address & 0x0F);
    ResetPanelColours();
    // The bar is disabled and active_ dropped if it was one of these panels, so the address
    // changes only after a panel is clicked again.
    Reglage_X10->SetEnabled(false);
    if (active_ == Code_house || active_ == Code_adresse)
        active_ = nullptr;
}

void TForm_Inst_X10::Select_sorties_X10Click(TObject*)
{
    const int index = Select_sorties_X10->ItemIndex();
    if (loading_ || command_ == kNone || index < 0)
        return;
    const core::RecordView c = Command();
    // The object code is the item's index.
    c.Set(x10::Object, unsigned(index));
    c.Write(x10::OnState, true);
    // Byte 1 is rewritten whole: 0 for objects up to kLastImplicitObject, otherwise the On order
    // in the Order field with every other bit zero.
    c.Bytes()[1] = index <= x10::kLastImplicitObject ? 0 : std::uint8_t(x10::On << x10::Order.shift);
    // Rebuilt because this command's line shows its object.
    FillCustomCommandList();
    ShowCustomCommand();
    // ShowCustomCommand showed the ON side, which disables the OFF buttons; the OFF side's Off
    // button is put back in use.
    OffOrders[x10::Off]->SetEnabled(true);
}

void TForm_Inst_X10::Mode_impliciteClick(TObject*)
{
    if (loading_ || command_ == kNone)
        return;
    // The same zero byte 1 that Select_sorties_X10Click writes for an implicit object; stored
    // before loading_ is raised for the display.
    Command().Bytes()[1] = 0;
    TRaised loading(loading_);
    ShowImplicitMode();
    Niveau_ON->SetCaption("");
    Niveau_OFF->SetCaption("");
}

void TForm_Inst_X10::Mode_persoClick(TObject*)
{
    if (loading_ || command_ == kNone)
        return;
    const core::RecordView c = Command();
    c.Write(x10::OnState, true);
    // Personal mode starts with state ON and order On, and shows the ON side.
    c.Bytes()[1] = std::uint8_t(x10::On << x10::Order.shift);
    TRaised loading(loading_);
    ShowOrderWidgets();
    Etat_ON->SetChecked(true);
    ShowOnOrder();
}

void TForm_Inst_X10::Etat_ONClick(TObject*)
{
    if (loading_ || command_ == kNone)
        return;
    Command().Write(x10::OnState, true);
    ShowOnOrder();
}

void TForm_Inst_X10::Etat_OFFClick(TObject*)
{
    if (loading_ || command_ == kNone)
        return;
    Command().Write(x10::OnState, false);
    ShowOffOrder();
}

void TForm_Inst_X10::OrderClick(TObject* Sender)
{
    if (loading_ || command_ == kNone)
        return;
    // Whichever side the button is on, its index is the order stored.
    for (unsigned o = 1; o < OnOrders.size(); ++o)
        if (Sender == OnOrders[o] || Sender == OffOrders[o])
            Command().Set(x10::Order, o);
}

void TForm_Inst_X10::LevelScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    if (loading_ || command_ == kNone)
        return;
    // Clamped to 0-kLevelMax: position -3 stores 0.
    const int level = ScrollPos < 0 ? 0 : ScrollPos > x10::kLevelMax ? x10::kLevelMax : ScrollPos;
    Command().Set(x10::Level, unsigned(level));
    (Sender == Reglage_varia_ON ? Niveau_ON : Niveau_OFF)->SetCaption(core::X10LevelText(unsigned(level)));
}

// ---- Code panels

void TForm_Inst_X10::ResetPanelColours()
{
    // Disabled command and level panels keep their colour.
    for (TPanel* p : House_X10_aux)
        p->SetColor(clWhite);
    Code_House_Search->SetColor(clWhite);
    Code_Unit_Search->SetColor(clWhite);
    for (TPanel* p : {Code_house, Code_adresse, Code_house_ent, Code_adresse_ent, Niveau_ON, Niveau_OFF})
        if (p->Enabled())
            p->SetColor(clWhite);
}

const X10AddressGroup* TForm_Inst_X10::GroupOf(const TObject* control) const
{
    // Controls are matched by component name; anything that is not a component, or has no listed
    // name, gives null.
    const auto* c = dynamic_cast<const TComponent*>(control);
    if (!c)
        return nullptr;
    for (const X10AddressGroup& g : kCodeGroups) {
        if (c->Name() == g.bar)
            return &g;
        // Null slots of groups with fewer than three panels are skipped.
        for (const char* panel : g.panels)
            if (panel && c->Name() == panel)
                return &g;
    }
    return nullptr;
}

int TForm_Inst_X10::Code(const X10AddressGroup& g, const TPanel* panel) const
{
    const bool house = IsHousePanel(g, panel);
    switch (g.kind) {
    case CodeKind::Command: {
        const unsigned address = Command().Get(x10::Address);
        return int(house ? address >> 4 : address & 0x0F);
    }
    case CodeKind::Input: {
        const std::uint8_t address = core::X10InputAddress(input_);
        return house ? address >> 4 : address & 0x0F;
    }
    case CodeKind::Search: return house ? searchHouse_ : searchUnit_;
    // A bank panel's Tag is its bank number, 1 to 3.
    case CodeKind::Bank: return int(AddressByte(core::X10BankHouseByte(int(panel->Tag()))).Get(x10::BankHouseCode));
    }
    return 0;
}

void TForm_Inst_X10::SetCode(const X10AddressGroup& g, const TPanel* panel, int code)
{
    const bool house = IsHousePanel(g, panel);
    const core::BitField nibble = house ? x10::HouseCode : x10::UnitCode;
    switch (g.kind) {
    // The command's address is byte 2 of its record; only the clicked panel's nibble changes.
    case CodeKind::Command: AddressByte(Command().Bytes()[2]).Set(nibble, unsigned(code)); break;
    case CodeKind::Input: AddressByte(core::X10InputAddress(input_)).Set(nibble, unsigned(code)); break;
    // Search codes live only in the page, not in the image.
    case CodeKind::Search: (house ? searchHouse_ : searchUnit_) = code; break;
    case CodeKind::Bank: core::X10BankHouseByte(int(panel->Tag())) = std::uint8_t(code); break;
    }
}

void TForm_Inst_X10::ShowCode(TPanel* panel, int code)
{
    const X10AddressGroup* g = GroupOf(panel);
    // Panels outside every group show as unit numbers.
    if (g && IsHousePanel(*g, panel))
        panel->SetCaption(AnsiString(1, char(core::X10HouseLetter(code))));
    else
        panel->SetCaption(std::to_string(core::X10UnitNumber(code)));
}

void TForm_Inst_X10::CodePanelClick(TObject* Sender)
{
    auto* panel = dynamic_cast<TPanel*>(Sender);
    const X10AddressGroup* g = GroupOf(Sender);
    // Command and input panels do nothing until a command or an input is chosen.
    if (!panel || !g || (g->kind == CodeKind::Command && command_ == kNone) ||
        (g->kind == CodeKind::Input && input_ == kNone))
        return;
    auto* bar = Control<TScrollBar>(g->bar);
    bar->SetEnabled(true);
    ResetPanelColours();
    active_ = panel;
    panel->SetColor(kGreen);
    bar->SetFocus();
    // The bar's positions 1-16 stand for codes through X10UnitNumber, for house panels as well;
    // CodeScroll maps a position back with X10CodeFromIndex.
    bar->SetPosition(core::X10UnitNumber(Code(*g, panel)));
}

void TForm_Inst_X10::CodeScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    // A bar edits only the panel of its own group that was clicked last.
    const X10AddressGroup* g = GroupOf(Sender);
    // No command or input chosen also stops the edit.
    if (!g || !active_ || GroupOf(active_) != g || (g->kind == CodeKind::Command && command_ == kNone) ||
        (g->kind == CodeKind::Input && input_ == kNone))
        return;
    // Position clamped to 1-16 before conversion: position 20 is taken as 16.
    const int code = core::X10CodeFromIndex(ScrollPos < 1 ? 1 : ScrollPos > 16 ? 16 : ScrollPos);
    SetCode(*g, active_, code);
    ShowCode(active_, code);
    // Bank changes skip Redraw; the other groups redraw after each step.
    if (g->kind != CodeKind::Bank)
        Redraw();
}

// ---- Inputs, implicit commands and the radio repeat

void TForm_Inst_X10::Select_entrees_X10Click(TObject*)
{
    const int index = Select_entrees_X10->ItemIndex();
    if (loading_ || index < 0 || index >= core::kX10Inputs)
        return;
    TRaised loading(loading_);
    input_ = index;
    Adressage_Ent->SetEnabled(true);
    Valid_X10_ent->SetEnabled(true);
    Valid_X10_ent_rad->SetEnabled(true);
    const std::uint8_t address = core::X10InputAddress(input_);
    ShowCode(Code_house_ent, address >> 4);
    ShowCode(Code_adresse_ent, address & 0x0F);
    // Bit numbers count from 0 here, so item 3 is bit 2 in each map.
    const unsigned bit = InputItem(input_) - 1;
    Valid_X10_ent->SetChecked(core::TestBit32(core::ImageAt{InputMap(input_, false)}, bit));
    Valid_X10_ent_rad->SetChecked(core::TestBit32(core::ImageAt{InputMap(input_, true)}, bit));
    Code_house_ent->SetColor(clWhite);
    Code_adresse_ent->SetColor(clWhite);
    Reglage_X10_ent->SetEnabled(false);
    // As with the command panels, the edit needs a fresh click on a panel of the new input.
    if (active_ == Code_house_ent || active_ == Code_adresse_ent)
        active_ = nullptr;
    Redraw();
}

void TForm_Inst_X10::Valid_X10_entClick(TObject* Sender)
{
    const auto* box = static_cast<TCheckBox*>(Sender);
    // One handler for both boxes; the sender picks the radio map or the powerline map.
    if (!loading_ && input_ != kNone)
        core::WriteBit32(core::ImageAt{InputMap(input_, box == Valid_X10_ent_rad)}, InputItem(input_), box->Checked());
}

void TForm_Inst_X10::X10_aux_1Click(TObject* Sender)
{
    const auto* box = static_cast<TCheckBox*>(Sender);
    if (!loading_)
        core::WriteBit48(core::ImageAt{core::kX10OutputMap}, unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_X10::TM13Click(TObject*)
{
    // Stored inverted: checking the box clears the bit.
    if (!loading_)
        core::WriteImageBit(core::kX10RadioNotRepeated, !TM13->Checked());
}

// ---- Hover texts and highlights

void TForm_Inst_X10::X10_aux_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The Tag is the output number; boxes outside 1 to the number of outputs show nothing.
    const int n = int(static_cast<TControl*>(Sender)->Tag());
    if (n < 1 || n > int(X10_aux.size()))
        return;
    // Output n belongs to bank (n - 1) / kX10OutputsPerBank + 1 at unit (n - 1) %
    // kX10OutputsPerBank + 1: n = kX10OutputsPerBank + 1 is bank 2, unit 1.
    const int bank = (n - 1) / core::kX10OutputsPerBank + 1;
    const int house = int(AddressByte(core::X10BankHouseByte(bank)).Get(x10::BankHouseCode));
    ShowInfo("Universelle " + std::to_string(n) + " [" + core::DisplayName(core::kOutputNames, std::size_t(n)) + "]" +
             Txt(" -> commande X10 à l'adresse ") + char(core::X10HouseLetter(house)) + " " +
             std::to_string((n - 1) % core::kX10OutputsPerBank + 1));
}

void TForm_Inst_X10::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that contains the control under the mouse.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_X10::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Leaving the panels for the bare form blanks the line and flattens them all.
    ShowInfo("");
    FlattenPanels();
}

} // namespace install
