/*
 * Edits the settings of one surveillance group at a time, plus a few siren settings that are kept
 * once for the whole configuration. Select_gr stores the chosen group in group_ counted from 0,
 * while the core record functions take the group number counted from 1. Select_grClick then loads
 * every control from that group's record. Numeric settings are shown in the panels listed in
 * kValuePanels: a click on a panel makes it active_ and gives its range to one of four shared
 * scroll bars, whose scrolls write straight into the record or the configuration image. While
 * loading_ is raised, the check box and response handlers ignore the events fired by the page's
 * own updates.
 */
#include "install/Inst_Groupes.h"

#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/AlarmReaction.h"
#include "core/install/GroupRecord.h"
#include "core/install/LoopRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/session/ShellState.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;
namespace group = core::group;

TForm_Inst_Groupes* Form_Inst_Groupes = nullptr;

// Which of the four scroll bars edits a panel, and where its value is stored: the group record,
// the group's siren and strike times, or the configuration image for Common.
enum class GroupBar { Delay, Scenario, SirenStrike, Common };

struct GroupValuePanel {
    const char* name;
    GroupBar bar;
    // For Delay and Scenario, tag indexes kDelays or kScenarios. For SirenStrike, 0 is the siren
    // and 1 the strike. For Common, 0 and 1 index kCommonTimes, and 10 selects the exterior siren
    // delay.
    int tag;
    int min;
    int max;
};

namespace {

constexpr TColor kLime = 0x00FF00;
constexpr TColor kYellow = 0x00FFFF;

// min and max are the limits the bar gets and the clamp that ValueScroll applies. For example,
// exit and entry delays stay between 1 and 127.
constexpr GroupValuePanel kValuePanels[] = {
    {"Delai_Sortie", GroupBar::Delay, 0, 1, 127},
    {"Delai_Entree", GroupBar::Delay, 1, 1, 127},
    {"En_Surv_Scen", GroupBar::Scenario, 0, 0, core::kScenarioMax},
    {"Hors_Surv_Scen", GroupBar::Scenario, 1, 0, core::kScenarioMax},
    {"En_Surv_Scen_im", GroupBar::Scenario, 2, 0, core::kScenarioMax},
    {"Sir_Gr", GroupBar::SirenStrike, 0, 2, 255},
    {"Gache_Gr", GroupBar::SirenStrike, 1, 2, 255},
    {"Val_sir_syst_int", GroupBar::Common, 0, 2, 255},
    {"Val_sir_syst_ext", GroupBar::Common, 1, 2, 255},
    {"Val_delai_sir_ext", GroupBar::Common, 10, 0, 255},
};
// The fields behind the delay and scenario panels, by Tag.
constexpr core::BitField kDelays[] = {group::ExitDelay, group::EntryDelay};
constexpr core::BitField kScenarios[] = {group::ArmScenario, group::DisarmScenario, group::ImmediateArmScenario};
constexpr std::uint16_t kCommonTimes[] = {core::kInteriorSirenTime, core::kExteriorSirenTime};

// The check boxes of one bit of the chosen group's record.
struct GroupFlag {
    const char* box;
    core::BitField field;
};
constexpr GroupFlag kGroupFlags[] = {{"Renvoi_En_Hors", group::MailOnArming}, {"Al_gr_sir_gr", group::GroupSiren}};

const char* const kScenarioInfo[] = {"Scénario à la mise EN surv. après délai du ",
                                     "Scénario à la mise HORS surveillance du ",
                                     "Scénario à la mise EN surv. immédiate du "};

// "Scénario N°5 [name]", or "Non".
AnsiString ScenarioChoice(unsigned s)
{
    if (s == 0)
        return "Non";
    // The scenario number is followed by its name in brackets. Number 0 is handled above as "Non".
    return Txt("Scénario N°") + std::to_string(s) + " [" + core::ScenarioName(s) + "]";
}

// Builds an output mask location from a record: the mask byte and the bank field's byte are turned
// into offsets from the start of the configuration image, and the bank's shift is kept. Each
// offset must fit in 16 bits.
core::OutputMaskAt MaskAt(const core::RecordView& r, std::size_t byte, core::BitField bank)
{
    const auto at = [&](std::size_t b) { return static_cast<std::uint16_t>(r.At(b) - core::ConfigurationImage); };
    return {at(byte), {at(bank.byte), bank.shift}};
}

} // namespace

TForm_Inst_Groupes::TForm_Inst_Groupes(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Groupes = this;
}

TForm_Inst_Groupes::~TForm_Inst_Groupes()
{
    BeforeDestruction();
    if (Form_Inst_Groupes == this)
        Form_Inst_Groupes = nullptr;
}

void TForm_Inst_Groupes::DefinePublished(TPublisher<TForm_Inst_Groupes>& p)
{
    using T = TForm_Inst_Groupes;
    p.Field("Selection", &T::Selection)
        .Field("fen_delai", &T::fen_delai)
        .Field("Commun", &T::Commun)
        .Field("Select_gr", &T::Select_gr)
        .Field("Delai_Sortie", &T::Delai_Sortie)
        .Field("Delai_Entree", &T::Delai_Entree)
        .Field("Reglage_Delai_G", &T::Reglage_Delai_G)
        .Field("En_Surv_Scen", &T::En_Surv_Scen)
        .Field("Hors_Surv_Scen", &T::Hors_Surv_Scen)
        .Field("En_Surv_Scen_im", &T::En_Surv_Scen_im)
        .Field("Reglage_Scenario", &T::Reglage_Scenario)
        .Field("Renvoi_En_Hors", &T::Renvoi_En_Hors)
        .Field("fen_simu", &T::fen_simu)
        .Field("AsservCell", &T::AsservCell)
        .Field("Gr_sir_syst_int", &T::Gr_sir_syst_int)
        .Field("Gr_sir_syst_ext", &T::Gr_sir_syst_ext)
        .Field("Al_gr_buzzer", &T::Al_gr_buzzer)
        .Field("Combo_Cycle_Tel_Al_gr", &T::Combo_Cycle_Tel_Al_gr)
        .Field("Al_gr_sir_gr", &T::Al_gr_sir_gr)
        .Field("Rip_Scenar", &T::Rip_Scenar)
        .Field("Reglage_Rip_Scenario", &T::Reglage_Rip_Scenario)
        .Field("Sir_Gr", &T::Sir_Gr)
        .Field("Gache_Gr", &T::Gache_Gr)
        .Field("Reglage_Sir_Gache", &T::Reglage_Sir_Gache)
        .Field("Val_sir_syst_int", &T::Val_sir_syst_int)
        .Field("Val_sir_syst_ext", &T::Val_sir_syst_ext)
        .Field("Val_delai_sir_ext", &T::Val_delai_sir_ext)
        .Field("Reglage_Sir_Com", &T::Reglage_Sir_Com)
        .Field("RAZ_sirene", &T::RAZ_sirene);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_grClick", &T::Select_grClick)
        .Handler("Reglage_Rip_ScenarioScroll", &T::Reglage_Rip_ScenarioScroll)
        .Handler("AsservCellClick", &T::AsservCellClick)
        .Handler("Bc1MouseMove", &T::Bc1MouseMove)
        .Handler("PanelMouseMove", &T::PanelMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove);
    for (const char* h :
         {"Delai_sortieClick", "En_surv_scenClick", "Val_sir_grClick", "Val_sir_gr_intClick", "Val_sir_syst_extClick"})
        p.Handler(h, &T::ValuePanelClick);
    for (const char* h :
         {"Reglage_delaiScroll", "Reglage_scenScroll", "Reglage_sir_gache_grScroll", "Reglage_sir_systScroll"})
        p.Handler(h, &T::ValueScroll);
    for (const char* h : {"Renvoi_En_HorsClick", "Al_gr_sir_grClick", "RAZ_sireneClick"})
        p.Handler(h, &T::FlagClick);
    for (const char* h :
         {"Gr_sir_syst_intClick", "Gr_sir_syst_extClick", "Al_gr_buzzerClick", "Combo_Cycle_Tel_Al_grChange"})
        p.Handler(h, &T::ResponseClick);
    for (const char* h : {"Simul_aux1Click", "Al_gr_aux_ON1Click", "Al_gr_aux_OFF1Click", "Al_gr_aux_Tempo1Click"})
        p.Handler(h, &T::RowBoxClick);
    for (const char* h :
         {"Simul_aux1MouseMove", "Al_gr_ON_aux_1MouseMove", "Al_gr_OFF_aux_1MouseMove", "Al_gr_tempo_aux_1MouseMove"})
        p.Handler(h, &T::RowBoxMouseMove);
    for (const char* h : {"Simul_aux_1_24Click", "Simul_aux_25_48Click", "Al_gr_aux_ON_1_24Click",
                          "Al_gr_aux_ON_25_48Click", "Al_gr_aux_OFF_1_24Click", "Al_gr_aux_OFF_25_48Click",
                          "Al_gr_aux_Tempo_1_24Click", "Al_gr_aux_Tempo_25_48Click"})
        p.Handler(h, &T::RowBankClick);
}

void TForm_Inst_Groupes::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_GROUPES";
    // loading_ stays raised until FormCreate returns, so setting RAZ_sirene below does not run
    // FlagClick.
    TRaised loading(loading_);
    // No group is chosen yet, so group-specific panels and handlers stay inactive until
    // Select_grClick runs.
    group_ = kNoGroup;
    simulationRow = &AddRow({"Simul_aux", "Simul_aux_1_24", "Simul_aux_25_48", "Label_Simul_1_12", "Label_Simul_13_24"},
                            " -> Universelle N° ");
    const char* kinds[] = {" -> Universelle ON N° ", " -> Universelle OFF N° ", " -> Universelle Temporisée N° "};
    const char* stems[] = {"ON", "OFF", "Tempo"};
    for (std::size_t a = 0; a < 3; ++a) {
        const std::string s = stems[a];
        // Builds the control names of each alarm row from its stem. For "ON" they are
        // Al_gr_aux_ON_, Al_gr_aux_ON_1_24, Al_gr_aux_ON_25_48, Label_Gr_ON_1_12 and
        // Label_Gr_ON_13_24.
        alarmRows[a] = &AddRow({"Al_gr_aux_" + s + "_", "Al_gr_aux_" + s + "_1_24", "Al_gr_aux_" + s + "_25_48",
                                "Label_Gr_" + s + "_1_12", "Label_Gr_" + s + "_13_24"},
                               kinds[a]);
    }
    // Ties the ON, OFF and timed rows into one alarm reaction.
    BindReaction(*alarmRows[0], *alarmRows[1], *alarmRows[2]);
    response_ = {Gr_sir_syst_int, Gr_sir_syst_ext, Al_gr_buzzer, Combo_Cycle_Tel_Al_gr, 0};
    SetHoverPanels({Selection, fen_delai, Commun});

    // Cell Bc<k> shows the group number of loop k. Its text is bold black when the loop is in use
    // and silver otherwise, and its background is yellow for a radio loop.
    for (int k = 1; k <= core::kLoopCount; ++k) {
        platform::TLabel* cell = Control<platform::TLabel>("Bc" + std::to_string(k));
        loopCells[std::size_t(k - 1)] = cell;
        const core::RecordView loop = core::LoopRecord(k);
        const bool used = loop.Test(core::loop::InUse);
        cell->SetCaption(std::to_string(loop.Get(core::loop::Group)));
        cell->Font()->SetColor(used ? clBlack : clSilver);
        cell->Font()->SetStyle(used ? TFontStyles{fsBold} : TFontStyles{});
        cell->SetColor(loop.Test(core::loop::Radio) ? kYellow : clWhite);
    }
    Select_gr->Items()->Clear();
    for (int g = 1; g <= core::kGroupCount; ++g)
        Select_gr->Items()->Add(Txt("Groupe surv. N° ") + std::to_string(g) + " : " +
                                core::DisplayName(core::kGroupNames, std::size_t(g)));
    // Only the Common panels are filled now, because they do not depend on a group. The others
    // wait for a group choice.
    for (const GroupValuePanel& v : kValuePanels)
        if (v.bar == GroupBar::Common)
            ShowValue(v);
    RAZ_sirene->SetChecked(core::TestImageBit(core::kSirenResetAtDisarm));
    Reglage_Sir_Gache->SetEnabled(false);
    Reglage_Sir_Com->SetEnabled(false);
}

void TForm_Inst_Groupes::FormClose(TObject*, TCloseAction&) {}

const GroupValuePanel* TForm_Inst_Groupes::ValueOf(const TObject* control) const
{
    // Panels are matched by component name. A sender that is not a component matches nothing.
    const auto* c = dynamic_cast<const TComponent*>(control);
    for (const GroupValuePanel& v : kValuePanels)
        if (c && c->Name() == v.name)
            return &v;
    return nullptr;
}

TScrollBar* TForm_Inst_Groupes::BarOf(const GroupValuePanel& v) const
{
    switch (v.bar) {
    case GroupBar::Delay: return Reglage_Delai_G;
    case GroupBar::Scenario: return Reglage_Scenario;
    case GroupBar::SirenStrike: return Reglage_Sir_Gache;
    case GroupBar::Common: return Reglage_Sir_Com;
    }
    return nullptr;
}

int TForm_Inst_Groupes::Value(const GroupValuePanel& v) const
{
    switch (v.bar) {
    // group_ counts from 0 and the record functions count groups from 1, hence the +1 here and in
    // SetValue.
    case GroupBar::Delay: return int(core::GroupRecord(group_ + 1).Get(kDelays[v.tag]));
    case GroupBar::Scenario: return int(core::GroupRecord(group_ + 1).Get(kScenarios[v.tag]));
    case GroupBar::SirenStrike: return v.tag == 0 ? core::GroupSirenTime(group_ + 1) : core::StrikeTime(group_ + 1);
    case GroupBar::Common:
        // Tag 10 reads the exterior siren delay. Tags 0 and 1 read the interior and exterior siren
        // times.
        return core::ConfigurationImage[v.tag == 10 ? core::kExteriorSirenDelay : kCommonTimes[v.tag]];
    }
    return 0;
}

void TForm_Inst_Groupes::SetValue(const GroupValuePanel& v, int value)
{
    // Every value is stored as one byte. The delay and siren ranges end at 127 or 255, so a
    // clamped value fits.
    const auto b = static_cast<std::uint8_t>(value);
    switch (v.bar) {
    case GroupBar::Delay: core::GroupRecord(group_ + 1).Set(kDelays[v.tag], b); break;
    case GroupBar::Scenario: core::GroupRecord(group_ + 1).Set(kScenarios[v.tag], b); break;
    case GroupBar::SirenStrike:
        (v.tag == 0 ? core::GroupSirenTime(group_ + 1) : core::StrikeTime(group_ + 1)) = b;
        break;
    case GroupBar::Common:
        core::ConfigurationImage[v.tag == 10 ? core::kExteriorSirenDelay : kCommonTimes[v.tag]] = b;
        break;
    }
}

void TForm_Inst_Groupes::ShowValue(const GroupValuePanel& v)
{
    const int value = Value(v);
    AnsiString text;
    if (v.bar == GroupBar::Scenario)
        text = ScenarioCaption(unsigned(value));
    else if (v.bar == GroupBar::SirenStrike && v.tag == 1 && value == core::kPermanentStrike)
        text = "Permanente";
    else
        text = core::FormatMinutesSeconds(std::uint16_t(value));
    Control<TPanel>(v.name)->SetCaption(text);
}

void TForm_Inst_Groupes::ShowScenarioInfo(const GroupValuePanel& v)
{
    ShowInfo(Txt(kScenarioInfo[v.tag]) + groupLabel_ + " -> " + ScenarioChoice(unsigned(Value(v))));
}

void TForm_Inst_Groupes::ShowRipScenario()
{
    const unsigned s = core::GroupRecord(group_ + 1).Get(group::AlarmScenario);
    Rip_Scenar->SetCaption(ScenarioCaption(s));
}

void TForm_Inst_Groupes::Select_grClick(TObject*)
{
    const int index = Select_gr->ItemIndex();
    // Ignores a click that selects no line or an index beyond the group count.
    if (index < 0 || index >= core::kGroupCount)
        return;
    // Raised for the whole reload, so the check boxes and response controls set below do not write
    // back into the record.
    TRaised loading(loading_);
    group_ = index;
    const int g = index + 1;
    groupLabel_ = "Groupe " + std::to_string(g) + " [" + core::DisplayName(core::kGroupNames, std::size_t(g)) + "]";
    const core::RecordView r = core::GroupRecord(g);

    simulationRow->Attach(MaskAt(r, group::kSimulationMask, group::SimulationBank));
    simulationRow->Show();
    // Threshold 2 wins when both bits are set: 2 if SimulationThreshold2 is set, otherwise 1 if
    // SimulationThreshold1 is set, otherwise 0.
    AsservCell->SetItemIndex(r.Test(group::SimulationThreshold2) ? 2 : r.Test(group::SimulationThreshold1) ? 1 : 0);
    const core::AlarmReaction reaction = core::GroupAlarmReaction(g);
    for (std::size_t a = 0; a < 3; ++a) {
        alarmRows[a]->Attach(reaction.masks[a]);
        alarmRows[a]->Show();
    }
    response_.response = reaction.response;
    response_.Show();
    for (const GroupFlag& f : kGroupFlags)
        Control<TCheckBox>(f.box)->SetChecked(r.Test(f.field));
    for (const GroupValuePanel& v : kValuePanels)
        if (v.bar != GroupBar::Common)
            ShowValue(v);
    ShowRipScenario();
    // The alarm scenario bar is moved to the stored value. Moving it here fires no write, because
    // the record already holds that value.
    Reglage_Rip_Scenario->SetPosition(int(r.Get(group::AlarmScenario)));

    fen_delai->SetEnabled(true);
    fen_simu->SetEnabled(true);
    // The group-specific bars are locked until one of their panels is clicked again. The Common
    // bar is left alone, since its value does not change with the group.
    for (TScrollBar* bar : {Reglage_Delai_G, Reglage_Scenario, Reglage_Sir_Gache})
        bar->SetEnabled(false);
    for (const GroupValuePanel& v : kValuePanels)
        Control<TPanel>(v.name)->SetColor(clWindow);
    // A Common panel can stay active_ across a group change. Any other active panel refers to the
    // previous group and is dropped.
    if (active_ && active_->bar != GroupBar::Common)
        active_ = nullptr;
    Rip_Scenar->SetColor(clWhite);
    Reglage_Rip_Scenario->SetEnabled(true);
}

void TForm_Inst_Groupes::ValuePanelClick(TObject* Sender)
{
    const GroupValuePanel* v = ValueOf(Sender);
    // Common panels work without a group. The others need a chosen group.
    if (!v || (v->bar != GroupBar::Common && group_ == kNoGroup))
        return;
    TScrollBar* bar = BarOf(*v);
    // Only the bar of the clicked panel stays enabled, so a scroll cannot land in a field the user
    // did not pick.
    for (TScrollBar* other : {Reglage_Delai_G, Reglage_Scenario, Reglage_Sir_Gache, Reglage_Sir_Com})
        if (other != bar)
            other->SetEnabled(false);
    for (const GroupValuePanel& p : kValuePanels)
        Control<TPanel>(p.name)->SetColor(clWindow);
    active_ = v;
    // The bar starts at the stored value and gets the panel's range, for example 1 to 127 for a
    // delay.
    bar->SetParams(Value(*v), v->min, v->max);
    bar->SetEnabled(true);
    bar->SetFocus();
    Control<TPanel>(v->name)->SetColor(kLime);
    // The information line tells the current choice; the click stores
    // nothing, so that a value the bar cannot show stays as it is.
    if (v->bar == GroupBar::Scenario)
        ShowScenarioInfo(*v);
}

void TForm_Inst_Groupes::ValueScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    // The scroll must come from the bar of the active panel. Otherwise a bar that is still focused
    // could write into another panel's field.
    if (!active_ || BarOf(*active_) != Sender || (active_->bar != GroupBar::Common && group_ == kNoGroup))
        return;
    // The position is clamped to the panel's range. For example, 130 on a delay bar stores 127,
    // and 0 stores 1.
    const int value = ScrollPos < active_->min ? active_->min : ScrollPos > active_->max ? active_->max : ScrollPos;
    SetValue(*active_, value);
    ShowValue(*active_);
    if (active_->bar == GroupBar::Scenario)
        ShowScenarioInfo(*active_);
}

void TForm_Inst_Groupes::Reglage_Rip_ScenarioScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (group_ == kNoGroup)
        return;
    // The alarm scenario is clamped to 0 through kScenarioMax, where 0 shows as "Non".
    const int s = ScrollPos < 0 ? 0 : ScrollPos > core::kScenarioMax ? core::kScenarioMax : ScrollPos;
    core::GroupRecord(group_ + 1).Set(group::AlarmScenario, unsigned(s));
    ShowRipScenario();
    ShowInfo("En alarme " + groupLabel_ + " -> " + ScenarioChoice(unsigned(s)));
}

void TForm_Inst_Groupes::FlagClick(TObject* Sender)
{
    if (loading_)
        return;
    const auto* box = static_cast<TCheckBox*>(Sender);
    // RAZ_sirene is stored as a single image bit shared by all groups, so it is written even when
    // no group is chosen.
    if (box == RAZ_sirene) {
        core::WriteImageBit(core::kSirenResetAtDisarm, box->Checked());
        return;
    }
    if (group_ == kNoGroup)
        return;
    // Other boxes are matched by name to their bit in the chosen group's record.
    for (const GroupFlag& f : kGroupFlags)
        if (box->Name() == f.box)
            core::GroupRecord(group_ + 1).Write(f.field, box->Checked());
}

void TForm_Inst_Groupes::ResponseClick(TObject* Sender)
{
    // The response controls are written only for a chosen group, and not while the page itself is
    // setting them.
    if (!loading_ && group_ != kNoGroup)
        response_.Changed(Sender);
}

void TForm_Inst_Groupes::AsservCellClick(TObject*)
{
    const int item = AsservCell->ItemIndex();
    if (group_ == kNoGroup || item < 0)
        return;
    const core::RecordView r = core::GroupRecord(group_ + 1);
    // The two threshold bits are written together so that at most one is set: item 0 clears both,
    // 1 sets the first, 2 sets the second.
    r.Write(group::SimulationThreshold1, item == 1);
    r.Write(group::SimulationThreshold2, item == 2);
}

AnsiString TForm_Inst_Groupes::RowHoverPrefix(const TOutputActionRow& row) const
{
    // The simulation row gets its own prefix. All three alarm rows share "En alarme".
    if (&row == simulationRow)
        return Txt("Simulation de présence ") + groupLabel_;
    return "En alarme " + groupLabel_;
}

void TForm_Inst_Groupes::Bc1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The label's Tag is taken as the loop number and used both in the text and for the name
    // lookup.
    const auto k = std::size_t(static_cast<TControl*>(Sender)->Tag());
    ShowInfo(Txt("Boucle surveillance n°") + std::to_string(k) + " [" + core::DisplayName(core::kLoopNames, k) + "]");
}

void TForm_Inst_Groupes::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_Groupes::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Leaving the panels for the bare form removes every highlight and empties the information
    // line.
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
