/*
 * Edits one scenario record at a time, chosen in indice_scenario. Its flags, radios, group rows,
 * output rows, delays and zone settings are read from and written to the record through the tables
 * kFlags, kChoices and kGroupFamilies. Each control's click handler looks up its own entry by
 * name, by pointer or by Tag, so one handler serves many controls. indice_scenarioClick sets
 * selected_ and refills every control under loading_, and the write handlers ignore events while
 * loading_ is raised or no scenario is chosen. settingUp_ does the same job for the two scroll
 * bars while their position is being set in code, so that moving them does not write back to the
 * record.
 */
#include "util/Util_Scenarios.h"

#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/AlarmReaction.h"
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/UniversalOutputTimer.h"
#include "core/session/ShellState.h"
#include "core/user/SetPointGroup.h"
#include "platform/controls/WholeEntry.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace util {

using namespace platform;
using shell::Txt;
namespace scenario = core::scenario;

TForm_Util_Scenarios* Form_Util_Scenarios = nullptr;

namespace {

constexpr TColor kLightGrey = 0xEEEEEE;
constexpr TColor kGreyText = 0x808080;
constexpr TColor kLime = 0x00FF00;
constexpr TColor kTeal = 0x808000;
constexpr int kGroups = 8;
constexpr int kHeaters = 4;

// Check boxes of one bit of the record.
struct Flag {
    const char* box;
    core::BitField field;
};
// FlagClick finds an entry by comparing the sender's Name with box, so each name must match the
// control's name exactly. The ECS_n fields sit in byte 25, one per shift from 0 to 3.
constexpr Flag kFlags[] = {
    {"memo_evts", scenario::LogEvent},
    {"RAZ_mini_Maxi", scenario::ResetWeatherExtremes},
    {"Reset", scenario::SoftReset},
    {"asserv_dif", scenario::LaunchEvenIfNotMet},
    {"RAZ_cp", scenario::ResetCounters},
    {"RAZ_sce_1", scenario::CancelLaunchOf1},
    {"RAZ_sce_2", scenario::CancelLaunchOf2},
    {"Asserv_gache", scenario::StrikesOnlyIfDisarmed},
    {"Acquitt", scenario::AcknowledgeAlarms},
    {"ECS_1", {25, 0, 1}},
    {"ECS_2", {25, 1, 1}},
    {"ECS_3", {25, 2, 1}},
    {"ECS_4", {25, 3, 1}},
};

// Radio buttons: the value (or two) each one writes. The radios of one
// field are listed together, in the order the page shows them.
using PF = scenario::ProgramFamily;
// The last nine entries write two fields each: "traite" writes 1 and 0, "non_traite" writes 0 and
// 1, and "inch" writes 0 to both. DefinePublished routes every radio listed here to ChoiceClick.
constexpr core::RadioChoice kChoices[] = {
    {"Surv_Tempo", scenario::DelayedArming, 1},
    {"Surv_Imm", scenario::DelayedArming, 0},
    {"mode_non", scenario::Mode, 0},
    {"mode_hiver", scenario::Mode, 1},
    {"mode_ete", scenario::Mode, 2},
    {"mode_H_G", scenario::Mode, 3},
    {"asserv_mode_non", scenario::ModeCondition, 0},
    {"asserv_hiver", scenario::ModeCondition, 1},
    {"asserv_ete", scenario::ModeCondition, 2},
    {"asserv_H_G", scenario::ModeCondition, 3},
    {"En_Surv_ET", scenario::ArmedConditionAnd, 1},
    {"En_Surv_OU", scenario::ArmedConditionAnd, 0},
    {"Hors_Surv_ET", scenario::DisarmedConditionAnd, 1},
    {"Hors_Surv_OU", scenario::DisarmedConditionAnd, 0},
    {"Rip_al_avec_memo", scenario::ResponseWithoutMemory, 0},
    {"Rip_al_sans_memo", scenario::ResponseWithoutMemory, 1},
    {"Prog_aux_traite", scenario::ProgramProcessed(PF::Outputs), 1, scenario::ProgramNotProcessed(PF::Outputs), 0},
    {"Prog_aux_non_traite", scenario::ProgramProcessed(PF::Outputs), 0, scenario::ProgramNotProcessed(PF::Outputs), 1},
    {"Prog_aux_inch", scenario::ProgramProcessed(PF::Outputs), 0, scenario::ProgramNotProcessed(PF::Outputs), 0},
    {"Prog_util_traite", scenario::ProgramProcessed(PF::AccessControl), 1,
     scenario::ProgramNotProcessed(PF::AccessControl), 0},
    {"Prog_util_non_traite", scenario::ProgramProcessed(PF::AccessControl), 0,
     scenario::ProgramNotProcessed(PF::AccessControl), 1},
    {"Prog_util_inch", scenario::ProgramProcessed(PF::AccessControl), 0,
     scenario::ProgramNotProcessed(PF::AccessControl), 0},
    {"Prog_En_Hors_traite", scenario::ProgramProcessed(PF::Arming), 1, scenario::ProgramNotProcessed(PF::Arming), 0},
    {"Prog_En_Hors_non_traite", scenario::ProgramProcessed(PF::Arming), 0, scenario::ProgramNotProcessed(PF::Arming),
     1},
    {"Prog_En_Hors_inch", scenario::ProgramProcessed(PF::Arming), 0, scenario::ProgramNotProcessed(PF::Arming), 0},
};

// The rows of eight group boxes; ticking one unticks the same group in its
// partner row.
struct GroupFamily {
    const char* prefix;
    core::BitField field;
    int partner; // index in this table, -1 none
    const char* hover;
};
// The partner fields point both ways, EN_surv with HORS_surv and Asserv_EN with Asserv_HORS; Gache
// has none. The row order is also the first index of groupBoxes.
constexpr GroupFamily kGroupFamilies[] = {
    {"EN_surv", scenario::GroupsToArm, 1, " -> Mise EN surveillance du groupe "},
    {"HORS_surv", scenario::GroupsToDisarm, 0, " -> Mise HORS surveillance du groupe "},
    {"Gache", scenario::Strikes, -1, " -> Gâche du groupe "},
    {"Asserv_EN", scenario::ArmedCondition, 4, " -> conditionné à la mise EN surveillance du groupe "},
    {"Asserv_HORS", scenario::DisarmedCondition, 3, " -> conditionné à la mise HORS surveillance du groupe "},
};
constexpr std::size_t kFamilies = std::size(kGroupFamilies);

// The eighth entry, Label_Z8, is the label that FormCreate hides together with the zone 8 combo.
const char* const kZoneLabels[] = {"Label10", "Label11", "Label12", "Label13",
                                   "Label14", "Label15", "Label16", "Label_Z8"};

// The item a value shows, -1 (no item) for one the combo has none for.
int ItemOf(unsigned value, int items)
{
    // For example, with 9 items, value 3 gives item 3 and value 9 gives -1, which leaves the combo
    // with no item selected.
    return int(value) < items ? int(value) : -1;
}

// Zone, heater and group numbers come from the Tag of each control; a sender that is not a
// component gives 0.
int TagOf(const TObject* c)
{
    const auto* component = dynamic_cast<const TComponent*>(c);
    return component ? int(component->Tag()) : 0;
}

AnsiString Named(const core::NameBlock& block, int n)
{
    return Txt(" [") + core::DisplayName(block, std::size_t(n)) + "]";
}

} // namespace

TForm_Util_Scenarios::TForm_Util_Scenarios(TComponent* AOwner) : TUtilPage(AOwner)
{
    Form_Util_Scenarios = this;
}

TForm_Util_Scenarios::~TForm_Util_Scenarios()
{
    BeforeDestruction();
    if (Form_Util_Scenarios == this)
        Form_Util_Scenarios = nullptr;
}

void TForm_Util_Scenarios::DefinePublished(TPublisher<TForm_Util_Scenarios>& p)
{
    using T = TForm_Util_Scenarios;
    p.Field("indice_scenario", &T::indice_scenario)
        .Field("Edit_nom", &T::Edit_nom)
        .Field("valid_nom_scenario", &T::valid_nom_scenario)
        .Field("N1", &T::N1)
        .Field("N2", &T::N2)
        .Field("memo_evts", &T::memo_evts)
        .Field("RAZ_mini_Maxi", &T::RAZ_mini_Maxi)
        .Field("Reset", &T::Reset)
        .Field("Panel2", &T::Panel2)
        .Field("PanelAuto", &T::PanelAuto)
        .Field("PanelSurv", &T::PanelSurv)
        .Field("PanelChauf", &T::PanelChauf)
        .Field("PanelAsserv", &T::PanelAsserv)
        .Field("PanelRipostes", &T::PanelRipostes)
        .Field("PanelProg", &T::PanelProg)
        .Field("Groupe_ON", &T::Groupe_ON)
        .Field("Groupe_OFF", &T::Groupe_OFF)
        .Field("scen_diff", &T::scen_diff)
        .Field("ON_aux_maintien", &T::ON_aux_maintien)
        .Field("OFF_aux_maintien", &T::OFF_aux_maintien)
        .Field("asserv_dif", &T::asserv_dif)
        .Field("Aux_Tempo_Scenar", &T::Aux_Tempo_Scenar)
        .Field("Aux_Tempo_Aux", &T::Aux_Tempo_Aux)
        .Field("Tempo_Aux_Min", &T::Tempo_Aux_Min)
        .Field("Tempo_Aux_Sec", &T::Tempo_Aux_Sec)
        .Field("Reglage_Tempo_Aux", &T::Reglage_Tempo_Aux)
        .Field("Tempo_scen", &T::Tempo_scen)
        .Field("Num_scen", &T::Num_scen)
        .Field("Reglage_Scenario", &T::Reglage_Scenario)
        .Field("scen_s", &T::scen_s)
        .Field("scen_mn", &T::scen_mn)
        .Field("Label20", &T::Label20)
        .Field("Label21", &T::Label21)
        .Field("Label_Z8", &T::Label_Z8)
        .Field("Force_ch_cl", &T::Force_ch_cl)
        .Field("AsservCell", &T::AsservCell)
        .Field("Select_Ripostes", &T::Select_Ripostes);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("indice_scenarioClick", &T::indice_scenarioClick)
        .Handler("valid_nom_scenarioClick", &T::valid_nom_scenarioClick)
        .Handler("ON_aux_maintienClick", &T::ON_aux_maintienClick)
        .Handler("OFF_aux_maintienClick", &T::ON_aux_maintienClick)
        .Handler("Aux_Tempo_ScenarClick", &T::Aux_Tempo_ScenarClick)
        .Handler("Aux_Tempo_AuxClick", &T::Aux_Tempo_AuxClick)
        .Handler("Reglage_Tempo_AuxScroll", &T::Reglage_Tempo_AuxScroll)
        .Handler("Tempo_scenClick", &T::Tempo_scenClick)
        .Handler("Reglage_ScenarioScroll", &T::Reglage_ScenarioScroll)
        .Handler("scen_sClick", &T::scen_sClick)
        .Handler("scen_mnClick", &T::scen_sClick)
        .Handler("Forcage_Z1Click", &T::Forcage_Z1Click)
        .Handler("Forcage_Z1MouseMove", &T::Forcage_Z1MouseMove)
        .Handler("Force_ch_clClick", &T::Force_ch_clClick)
        .Handler("Combo_Z1Click", &T::Combo_Z1Click)
        .Handler("Label10MouseMove", &T::Label10MouseMove)
        .Handler("ECS_1MouseMove", &T::ECS_1MouseMove)
        .Handler("AsservCellChange", &T::AsservCellChange)
        .Handler("Select_RipostesClick", &T::Select_RipostesClick)
        .Handler("action_auxMouseMove", &T::action_auxMouseMove);
    // Each flag box, radio and group-family row gets a handler name built from its table entry.
    // For groups, only the "_1" names are registered, and GroupBoxClick finds the actual box by
    // pointer.
    for (const Flag& f : kFlags)
        p.Handler((std::string(f.box) + "Click").c_str(), &T::FlagClick);
    for (const core::RadioChoice& c : kChoices)
        p.Handler((std::string(c.radio) + "Click").c_str(), &T::ChoiceClick);
    for (const GroupFamily& f : kGroupFamilies) {
        p.Handler((std::string(f.prefix) + "_1Click").c_str(), &T::GroupBoxClick);
        p.Handler((std::string(f.prefix) + "_1MouseMove").c_str(), &T::GroupBoxMouseMove);
    }
    // The click names join stem and digit with no underscore ("Scenar_aux_ON1Click"), while the
    // mouse-move names have one ("Scenar_aux_ON_1MouseMove").
    for (const char* stem : {"ON", "OFF", "Tempo", "DEV"}) {
        p.Handler((std::string("Scenar_aux_") + stem + "1Click").c_str(), &T::RowBoxClick);
        p.Handler((std::string("Scenar_aux_") + stem + "_1MouseMove").c_str(), &T::RowBoxMouseMove);
    }
    for (const char* stem : {"ON", "OFF", "DEV"}) {
        p.Handler((std::string("Scenar_aux_") + stem + "_1_24Click").c_str(), &T::RowBankClick);
        p.Handler((std::string("Scenar_aux_") + stem + "_25_48Click").c_str(), &T::RowBankClick);
    }
    // The timed row's bank buttons go through TimedBankClick, because the minute marking depends
    // on which bank is shown.
    p.Handler("Scenar_aux_Tempo_1_24Click", &T::TimedBankClick);
    p.Handler("Scenar_aux_Tempo_25_48Click", &T::TimedBankClick);
    for (const char* panel :
         {"Panel2", "PanelAuto", "PanelSurv", "PanelChauf", "PanelAsserv", "PanelRipostes", "PanelProg"})
        p.Handler((std::string(panel) + "MouseMove").c_str(), &T::PanelMouseMove);
}

core::RecordView TForm_Util_Scenarios::Record() const
{
    // Valid only once selected_ holds a scenario number; the handlers check selected_ against
    // kNone first.
    return core::ScenarioRecord(selected_);
}

void TForm_Util_Scenarios::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_SCEN";
    TRaised loading(loading_);
    // A name is stored as the user leaves the edit or presses Enter, for the
    // scenario it was typed for.
    StoreWhenWhole(Edit_nom, [this](TObject*) { StoreScenarioName(); });
    const char* const kinds[] = {" -> Universelle ON N° ", " -> Universelle OFF N° ", " -> Universelle Temporisée N° ",
                                 " -> Dévérouillage Universelle N° "};
    const char* const stems[] = {"ON", "OFF", "Tempo", "DEV"};
    std::array<pages::TOutputActionRow*, 4> rows{};
    for (std::size_t a = 0; a < rows.size(); ++a) {
        const std::string s = stems[a];
        // Each row is found by control names built from its stem, for example "Scenar_aux_ON_",
        // "Scenar_aux_ON_1_24" and "Label_ON_1_12".
        rows[a] = &AddRow({"Scenar_aux_" + s + "_", "Scenar_aux_" + s + "_1_24", "Scenar_aux_" + s + "_25_48",
                           "Label_" + s + "_1_12", "Label_" + s + "_13_24"},
                          kinds[a]);
    }
    // AddRow's results are taken in stems order, so rows[2] is the timed row used by
    // MarkMinuteOutputs.
    onRow = rows[0];
    offRow = rows[1];
    timedRow = rows[2];
    unlockRow = rows[3];
    BindReaction(*onRow, *offRow, *timedRow);
    for (int z = 1; z <= core::kHeatingZones; ++z) {
        forcing[std::size_t(z - 1)] = Control<TCheckBox>("Forcage_Z" + std::to_string(z));
        zones[std::size_t(z - 1)] = Control<TComboBox>("Combo_Z" + std::to_string(z));
        zoneLabels[std::size_t(z - 1)] = Control<platform::TLabel>(kZoneLabels[z - 1]);
    }
    for (int n = 1; n <= kHeaters; ++n)
        heaters[std::size_t(n - 1)] = Control<TCheckBox>("ECS_" + std::to_string(n));
    for (std::size_t f = 0; f < kFamilies; ++f)
        for (int g = 1; g <= kGroups; ++g)
            groupBoxes[f][std::size_t(g - 1)] =
                Control<TCheckBox>(std::string(kGroupFamilies[f].prefix) + "_" + std::to_string(g));
    SetHoverPanels({Panel2, PanelAuto, PanelSurv, PanelChauf, PanelAsserv, PanelRipostes, PanelProg});
    // With fewer heating zones than the maximum, zone 8's combo and label are hidden.
    const bool valve = core::HeatingZoneCount() < core::kHeatingZones;
    zones[7]->SetVisible(!valve);
    Label_Z8->SetVisible(!valve);
    FillScenarioList();
    // No scenario is chosen until the user picks one, so every write handler stays inactive until
    // then.
    selected_ = kNone;
    Select_Ripostes->Items()->Clear();
    // "Aucune" takes item 0 and group g takes item g, so Select_RipostesClick can store the item
    // index as the group number, with 0 meaning none.
    Select_Ripostes->Items()->Add("Aucune");
    for (int g = 1; g <= kGroups; ++g)
        Select_Ripostes->Items()->Add(Txt("Ripostes d'al. du groupe ") + std::to_string(g) + " : " +
                                      core::DisplayName(core::kGroupNames, std::size_t(g)));
}

void TForm_Util_Scenarios::FormClose(TObject*, TCloseAction&) {}

void TForm_Util_Scenarios::FillScenarioList()
{
    indice_scenario->Items()->Clear();
    for (std::size_t s = 1; s <= core::kScenarioCount; ++s)
        indice_scenario->Items()->Add(core::ScenarioListText(s));
}

void TForm_Util_Scenarios::indice_scenarioClick(TObject*)
{
    const int index = indice_scenario->ItemIndex();
    if (index < 0)
        return;
    TRaised loading(loading_);
    // List item 0 is scenario 1.
    selected_ = index + 1;
    const core::RecordView r = Record();
    // Turns a byte of the record into its offset from the start of ConfigurationImage, which is
    // what the rows are attached by.
    const auto at = [&](std::size_t byte) { return std::uint16_t(r.At(byte) - core::ConfigurationImage); };
    // Byte 13 holds the bank bit of each of the four rows, each at its own shift.
    const std::uint16_t flags = at(13);
    onRow->Attach({at(scenario::kOnOutputs), {flags, scenario::OnBank.shift}});
    offRow->Attach({at(scenario::kOffOutputs), {flags, scenario::OffBank.shift}});
    timedRow->Attach({at(scenario::kTimedOutputs), {flags, scenario::TimedBank.shift}});
    unlockRow->Attach({at(scenario::kUnlockOutputs), {flags, scenario::UnlockBank.shift}});

    ShowName();
    for (TCheckBox* c : {memo_evts, RAZ_mini_Maxi, Reset})
        c->SetEnabled(true);
    prefix_ = core::ScenarioPrefix(std::size_t(selected_));
    for (TPanel* p : {PanelAuto, PanelSurv, PanelChauf, PanelAsserv, PanelRipostes, PanelProg})
        p->SetEnabled(true);
    AsservCell->SetColor(clWhite);
    ShowLaunch();
    for (const Flag& f : kFlags)
        Control<TCheckBox>(f.box)->SetChecked(r.Test(f.field));

    // The timed row is shown before ShowOwnDelay, whose MarkMinuteOutputs reads the row's shown
    // bank and colours its boxes.
    timedRow->Show();
    (r.Test(scenario::UseOwnDelay) ? Aux_Tempo_Scenar : Aux_Tempo_Aux)->SetChecked(true);
    ShowOwnDelay();
    unlockRow->Show();
    onRow->Show();
    offRow->Show();
    ON_aux_maintien->SetChecked(r.Test(scenario::HoldOn));
    OFF_aux_maintien->SetChecked(r.Test(scenario::HoldOff));

    for (std::size_t f = 0; f < kFamilies; ++f)
        core::ShowBits8(r.At(kGroupFamilies[f].field.byte), groupBoxes[f]);
    // Threshold 1 is tested first, so a record with both bits set shows item 1.
    AsservCell->SetItemIndex(r.Test(scenario::TwilightThreshold1) ? 1 : r.Test(scenario::TwilightThreshold2) ? 2 : 0);
    // Radios: the one whose values the record holds; a processing pair
    // shows "processed" when both bits are set.
    for (const core::RadioChoice& c : kChoices)
        if (c.ShownBy(r))
            Control<TRadioButton>(c.radio)->SetChecked(true);
    for (int z = 1; z <= core::kHeatingZones; ++z) {
        TComboBox* combo = zones[std::size_t(z - 1)];
        combo->SetColor(clWhite);
        combo->SetEnabled(true);
        combo->SetItemIndex(core::ZoneDerogationItem(r.Get(scenario::ZoneDerogation(z))));
    }
    Select_Ripostes->SetItemIndex(ItemOf(r.Get(scenario::ResponseGroup), kGroups + 1));
}

void TForm_Util_Scenarios::ShowName()
{
    // A hidden name hides the edit and its button and skips filling the text. N1 and N2 show only
    // for a visible name and when PhoneAppVersion2 holds.
    const bool hidden = core::ScenarioNameHidden(std::size_t(selected_));
    Edit_nom->SetVisible(!hidden);
    valid_nom_scenario->SetVisible(!hidden);
    const bool appData = core::PhoneAppVersion2();
    if (hidden) {
        Edit_nom->SetColor(kLightGrey);
        N1->SetVisible(false);
        N2->SetVisible(false);
        return;
    }
    Edit_nom->SetEnabled(true);
    valid_nom_scenario->SetEnabled(true);
    Edit_nom->SetColor(clWindow);
    Edit_nom->SetText(core::ScenarioName(std::size_t(selected_)));
    N1->SetVisible(appData);
    N2->SetVisible(appData);
}

AnsiString TForm_Util_Scenarios::DelayText(unsigned delay) const
{
    // The delay value is the same either way; only how it is shown follows the record's unit bit,
    // as hour:minute when it counts minutes and as minutes:seconds otherwise.
    return Record().Test(scenario::LaunchDelayInMinutes) ? core::FormatHourMinute(std::uint16_t(delay))
                                                         : core::FormatMinutesSeconds(std::uint16_t(delay));
}

AnsiString TForm_Util_Scenarios::LaunchText() const
{
    const unsigned s = Record().Get(scenario::LaunchScenario);
    // A launch scenario of 0 means none and shows "Non".
    return s == 0 ? AnsiString("Non") : AnsiString(std::to_string(s));
}

void TForm_Util_Scenarios::ShowLaunch()
{
    const core::RecordView r = Record();
    // For a scenario with zone forcing, this area shows the forced-off heating outputs and their
    // function instead of the delayed launch, and returns before the launch controls are set.
    const bool forced = core::HasZoneForcing(selected_);
    if (forced) {
        scen_diff->SetCaption(Txt(" Forçage OFF des sorties Chauffage/Climatisation "));
        scen_diff->Font()->SetColor(clRed);
        Label20->SetCaption("Sorties Ch/Cl :");
        Label21->SetCaption(Txt("Fonction forçage :"));
    } else {
        scen_diff->SetCaption(Txt(" Lancement de scénario différé "));
        scen_diff->Font()->SetColor(kTeal);
        Label20->SetCaption("Temporisation :");
        Label21->SetCaption(Txt("Num. de scénario :"));
    }
    for (TControl* c :
         std::initializer_list<TControl*>{Tempo_scen, Reglage_Scenario, Num_scen, asserv_dif, scen_s, scen_mn})
        c->SetVisible(!forced);
    for (TCheckBox* c : forcing)
        c->SetVisible(forced);
    Force_ch_cl->SetVisible(forced);
    if (forced) {
        core::ShowBits8(r.At(scenario::ForcedOffZones.byte), forcing);
        Force_ch_cl->SetItemIndex(ItemOf(r.Get(scenario::ForcedOffFunction), int(scenario::kForcedOffFunctions)));
        return;
    }
    Tempo_scen->SetColor(clWindow);
    Num_scen->SetColor(clWindow);
    // The scroll bar stays disabled and launchPanel_ is cleared until Tempo_scenClick picks which
    // value it edits, so Reglage_ScenarioScroll ignores it until then.
    Reglage_Scenario->SetEnabled(false);
    launchPanel_ = nullptr;
    (r.Test(scenario::LaunchDelayInMinutes) ? scen_mn : scen_s)->SetChecked(true);
    Tempo_scen->SetCaption(DelayText(r.Get(scenario::LaunchDelay)));
    Num_scen->SetCaption(LaunchText());
}

void TForm_Util_Scenarios::ShowOwnDelay()
{
    // The own delay is a single value that both panels show, one as hour:minute and one as
    // minutes:seconds.
    const bool own = Record().Test(scenario::UseOwnDelay);
    const unsigned delay = Record().Get(scenario::OwnDelay);
    for (TPanel* p : {Tempo_Aux_Min, Tempo_Aux_Sec}) {
        p->SetEnabled(own);
        p->Font()->SetColor(own ? clBlack : kGreyText);
    }
    Tempo_Aux_Min->SetColor(own ? clRed : kLightGrey);
    Tempo_Aux_Sec->SetColor(own ? clWhite : kLightGrey);
    Reglage_Tempo_Aux->SetEnabled(own);
    if (own) {
        // Setting the position from code must not run Reglage_Tempo_AuxScroll's write, which
        // checks settingUp_.
        TRaised guard(settingUp_);
        Reglage_Tempo_Aux->SetPosition(int(delay));
        Tempo_Aux_Min->SetCaption(core::FormatHourMinute(std::uint16_t(delay)));
        Tempo_Aux_Sec->SetCaption(core::FormatMinutesSeconds(std::uint16_t(delay)));
    }
    MarkMinuteOutputs();
}

void TForm_Util_Scenarios::MarkMinuteOutputs()
{
    // selected_ is checked before Record() is called, since this also runs from TimedBankClick.
    const bool own = selected_ != kNone && Record().Test(scenario::UseOwnDelay);
    const bool upper = timedRow->ShowsUpperBank();
    for (int k = 1; k <= core::kOutputsPerBank; ++k) {
        // Box k marks output k of the bank now shown. It turns red only when the scenario uses its
        // own delay and that output's timer counts in minutes.
        const bool minutes = own && core::OutputTimerInMinutes(core::BankOutput(k, upper));
        timedRow->Box(k)->SetColor(minutes ? clRed : kLightGrey);
    }
}

void TForm_Util_Scenarios::StoreScenarioName()
{
    if (selected_ == kNone || core::ScenarioNameHidden(std::size_t(selected_)))
        return;
    // Names are stored one after another, kNameSize bytes each, so scenario 3's name starts at
    // kScenarioNamesOffset plus 2 times kNameSize.
    core::WriteNormalName(core::ConfigurationImage + core::kScenarioNamesOffset +
                              core::kNameSize * std::size_t(selected_ - 1),
                          Edit_nom->Text());
    // Refilling the list shows the new name but clears the selection, so the scenario is selected
    // again in the list.
    FillScenarioList();
    indice_scenario->SetItemIndex(selected_ - 1);
}

void TForm_Util_Scenarios::valid_nom_scenarioClick(TObject*)
{
    StoreScenarioName();
}

void TForm_Util_Scenarios::FlagClick(TObject* Sender)
{
    if (loading_ || selected_ == kNone)
        return;
    for (const Flag& f : kFlags)
        if (const auto* box = dynamic_cast<const TCheckBox*>(Sender); box && box->Name() == f.box)
            Record().Write(f.field, box->Checked());
}

void TForm_Util_Scenarios::ChoiceClick(TObject* Sender)
{
    const auto* radio = dynamic_cast<const TRadioButton*>(Sender);
    // Only the radio that is now checked writes, so the radios of one field do not overwrite each
    // other.
    if (loading_ || selected_ == kNone || !radio || !radio->Checked())
        return;
    for (const core::RadioChoice& c : kChoices)
        if (radio->Name() == c.radio)
            c.WriteTo(Record());
}

void TForm_Util_Scenarios::GroupBoxClick(TObject* Sender)
{
    if (loading_ || selected_ == kNone)
        return;
    for (std::size_t f = 0; f < kFamilies; ++f)
        for (int g = 1; g <= kGroups; ++g) {
            TCheckBox* box = groupBoxes[f][std::size_t(g - 1)];
            if (box != Sender)
                continue;
            // Writes bit g of the family's byte, with g counted from 1.
            core::WriteBit8(Record().At(kGroupFamilies[f].field.byte), unsigned(g), box->Checked());
            // Ticking a box unticks the same group in the partner row, so a group is not shown
            // both armed and disarmed, or both conditions at once.
            if (box->Checked() && kGroupFamilies[f].partner >= 0)
                groupBoxes[std::size_t(kGroupFamilies[f].partner)][std::size_t(g - 1)]->SetChecked(false);
            return;
        }
}

void TForm_Util_Scenarios::GroupBoxMouseMove(TObject* Sender, TShiftState, int, int)
{
    for (std::size_t f = 0; f < kFamilies; ++f)
        for (int g = 1; g <= kGroups; ++g)
            if (groupBoxes[f][std::size_t(g - 1)] == Sender)
                ShowInfo(prefix_ + Txt(kGroupFamilies[f].hover) + std::to_string(g) + Named(core::kGroupNames, g));
}

void TForm_Util_Scenarios::ON_aux_maintienClick(TObject* Sender)
{
    if (selected_ == kNone)
        return;
    // The ON and OFF hold boxes share this handler and are told apart by pointer.
    const bool on = Sender == ON_aux_maintien;
    const bool held = static_cast<const TCheckBox*>(Sender)->Checked();
    Record().Write(on ? scenario::HoldOn : scenario::HoldOff, held);
    (on ? Groupe_ON : Groupe_OFF)
        ->SetCaption(Txt(held ? " Forçage Universelles " : " Action Universelles ") + (on ? "ON " : "OFF "));
}

void TForm_Util_Scenarios::TimedBankClick(TObject* Sender)
{
    RowBankClick(Sender);
    // Switching the timed bank changes which outputs the boxes stand for, so the minute marks are
    // worked out again.
    MarkMinuteOutputs();
}

void TForm_Util_Scenarios::Aux_Tempo_ScenarClick(TObject*)
{
    if (selected_ == kNone)
        return;
    Record().Write(scenario::UseOwnDelay, true);
    ShowOwnDelay();
}

void TForm_Util_Scenarios::Aux_Tempo_AuxClick(TObject*)
{
    if (selected_ == kNone)
        return;
    Record().Write(scenario::UseOwnDelay, false);
    ShowOwnDelay();
}

void TForm_Util_Scenarios::Reglage_Tempo_AuxScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (settingUp_ || selected_ == kNone)
        return;
    // The delay fits in one byte, so a position of 300 is stored as 255.
    const unsigned delay = unsigned(std::clamp(ScrollPos, 0, 255));
    Record().Set(scenario::OwnDelay, delay);
    Tempo_Aux_Min->SetCaption(core::FormatHourMinute(std::uint16_t(delay)));
    Tempo_Aux_Sec->SetCaption(core::FormatMinutesSeconds(std::uint16_t(delay)));
}

void TForm_Util_Scenarios::Tempo_scenClick(TObject* Sender)
{
    // Tempo_scen and Num_scen share this handler. The sender becomes launchPanel_ and is
    // highlighted, and the scroll bar is set to its value and range under settingUp_.
    if (selected_ == kNone || core::HasZoneForcing(selected_))
        return;
    TRaised guard(settingUp_);
    Reglage_Scenario->SetEnabled(true);
    Reglage_Scenario->SetFocus();
    launchPanel_ = static_cast<TPanel*>(Sender);
    for (TPanel* p : {Tempo_scen, Num_scen, Tempo_Aux_Min, Tempo_Aux_Sec})
        p->SetColor(clWindow);
    launchPanel_->SetColor(kLime);
    const core::RecordView r = Record();
    if (launchPanel_ == Tempo_scen) {
        Reglage_Scenario->SetLargeChange(10);
        Reglage_Scenario->SetSmallChange(1);
        // The delay goes from 0 to 255 in steps of 10, and the scenario number goes from 0 (none)
        // to kScenarioCount in steps of 1.
        Reglage_Scenario->SetParams(int(r.Get(scenario::LaunchDelay)), 0, 255);
    } else {
        Reglage_Scenario->SetLargeChange(1);
        Reglage_Scenario->SetSmallChange(1);
        Reglage_Scenario->SetParams(int(r.Get(scenario::LaunchScenario)), 0, int(core::kScenarioCount));
    }
}

void TForm_Util_Scenarios::Reglage_ScenarioScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (settingUp_ || !launchPanel_ || selected_ == kNone)
        return;
    const core::RecordView r = Record();
    if (launchPanel_ == Tempo_scen) {
        // A delay of 0 or 1 would launch at once: the controller takes 2 up.
        const unsigned delay = unsigned(std::clamp(ScrollPos, int(scenario::kMinLaunchDelay), 255));
        r.Set(scenario::LaunchDelay, delay);
        Tempo_scen->SetCaption(DelayText(delay));
    } else {
        r.Set(scenario::LaunchScenario, unsigned(std::clamp(ScrollPos, 0, int(core::kScenarioCount))));
        Num_scen->SetCaption(LaunchText());
    }
}

void TForm_Util_Scenarios::scen_sClick(TObject* Sender)
{
    // Serves scen_s and scen_mn. Only the radio becoming checked writes, and the stored delay is
    // kept and only shown again in the new unit.
    if (settingUp_ || loading_ || selected_ == kNone || !static_cast<const TRadioButton*>(Sender)->Checked())
        return;
    Record().Write(scenario::LaunchDelayInMinutes, Sender == scen_mn);
    Tempo_scen->SetCaption(DelayText(Record().Get(scenario::LaunchDelay)));
}

void TForm_Util_Scenarios::Forcage_Z1Click(TObject* Sender)
{
    if (loading_ || selected_ == kNone)
        return;
    const auto* box = static_cast<const TCheckBox*>(Sender);
    // The box's Tag is the zone number, used as the bit of ForcedOffZones counted from 1.
    core::WriteBit8(Record().At(scenario::ForcedOffZones.byte), unsigned(TagOf(Sender)), box->Checked());
}

void TForm_Util_Scenarios::Forcage_Z1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const int z = TagOf(Sender);
    ShowInfo(prefix_ + " -> Action sur sortie Ch/Cl " + std::to_string(z) + Named(core::kZoneNames, z));
}

void TForm_Util_Scenarios::Force_ch_clClick(TObject*)
{
    const int item = Force_ch_cl->ItemIndex();
    if (loading_ || selected_ == kNone || item < 0)
        return;
    // The item index is stored as the forcing function; ShowLaunch maps it back with ItemOf.
    Record().Set(scenario::ForcedOffFunction, unsigned(item));
}

void TForm_Util_Scenarios::Combo_Z1Click(TObject* Sender)
{
    const auto* combo = static_cast<const TComboBox*>(Sender);
    const int z = TagOf(Sender);
    if (loading_ || selected_ == kNone || combo->ItemIndex() < 0 || z < 1 || z > core::kHeatingZones)
        return;
    // ZoneDerogationValue turns the item into the stored value, the reverse of the
    // ZoneDerogationItem call in indice_scenarioClick.
    Record().Set(scenario::ZoneDerogation(z), core::ZoneDerogationValue(combo->ItemIndex()));
}

void TForm_Util_Scenarios::Label10MouseMove(TObject* Sender, TShiftState, int, int)
{
    const int z = TagOf(Sender);
    ShowInfo(Txt("Dérogation de la zone ") + std::to_string(z) + Named(core::kZoneNames, z));
}

void TForm_Util_Scenarios::ECS_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const int n = TagOf(Sender);
    ShowInfo(prefix_ + Txt(" -> Dérogation ECS ") + std::to_string(n) + "[" +
             core::DisplayName(core::kWaterHeaterNames, std::size_t(n)) + "]");
}

void TForm_Util_Scenarios::AsservCellChange(TObject*)
{
    if (loading_ || selected_ == kNone)
        return;
    const int item = AsservCell->ItemIndex();
    // Item 0 clears both threshold bits, and items 1 and 2 set one and clear the other, so at most
    // one is set.
    Record().Write(scenario::TwilightThreshold1, item == 1);
    Record().Write(scenario::TwilightThreshold2, item == 2);
}

void TForm_Util_Scenarios::Select_RipostesClick(TObject*)
{
    const int item = Select_Ripostes->ItemIndex();
    if (loading_ || selected_ == kNone || item < 0)
        return;
    Record().Set(scenario::ResponseGroup, unsigned(item));
}

void TForm_Util_Scenarios::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    TPanel* panel = EnclosingHoverPanel(Sender);
    // Leaves the info line as it is over Panel2 and PanelAuto and clears it over the other panels
    // before highlighting.
    if (panel != Panel2 && panel != PanelAuto)
        ShowInfo("");
    HighlightPanel(panel);
}

void TForm_Util_Scenarios::action_auxMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    HighlightPanel(PanelAuto);
}

void TForm_Util_Scenarios::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Moving over the form itself, outside every panel, removes all panel highlighting.
    FlattenPanels();
}

} // namespace util
