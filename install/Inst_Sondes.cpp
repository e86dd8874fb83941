/*
 * Handles the probe page for one chosen probe, covering its calibration offset, its wiring, and
 * for the low and high threshold the level, alarm or automation kind, response controls, output
 * rows and scenario. FormCreate looks up each threshold's controls by name into thresholds[] and
 * fills the probe list. Choosing a probe sets probe_, and only then does Select_ent_sondeClick
 * show the calibration, the wiring and each threshold's record. Each edit handler finds its
 * threshold through SideOf and writes into the record that Record() returns. Handlers do nothing
 * while probe_ is kNoProbe, and most skip writing while loading_ is raised.
 */
#include "install/Inst_Sondes.h"

#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/LoopRecord.h"
#include "core/install/ProbeThresholdRecord.h"
#include "core/install/ScenarioRecord.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <string>

namespace install {

using namespace platform;
using core::ProbeThreshold;
using shell::Txt;
namespace probe = core::probe;

TForm_Inst_Sondes* Form_Inst_Sondes = nullptr;

namespace {

// The names and texts of one threshold's controls; index 0 low, 1 high.
struct ThresholdNames {
    const char* window;
    const char* used;
    const char* alarm;
    const char* automation;
    const char* thresholdBar;
    const char* threshold;
    const char* sirens;
    const char* telephone;
    // Also the prefix of the response, scenario and row control names that FormCreate builds.
    const char* side; // S1, S2
    // The word used in hints and info texts for this threshold.
    const char* where;
};
// Entry order must match thresholds[]: ShowRecord and ScenarioScroll index this table by the
// side's position.
constexpr ThresholdNames kNames[] = {
    {"fen_S1", "seuil_val_1", "type_al_S1", "Type_automat_S1", "Reglage_Seuil_S1_Scroll", "Val_seuil_S1",
     "GroupBox_Sirenes_S1", "GroupBox_Tel_S1", "S1", "bas"},
    {"fen_S2", "seuil_val_2", "type_al_S2", "Type_automat_S2", "Reglage_Seuil_S2_Scroll", "Val_seuil_S2",
     "GroupBox_Sirenes_S2", "GroupBox_Tel_S2", "S2", "haut"},
};

// Row order ON, OFF, timed, the same order that rows[] and the reaction's masks use.
const char* const kRowStems[] = {"ON", "OFF", "Tempo"};
// Kind texts passed to AddRow, parallel to kRowStems.
const char* const kRowKinds[] = {" -> Universelle ON N° ", " -> Universelle OFF N° ", " -> Universelle Temporisée N° "};

// The range a threshold covers on screen: the code's 0-1023 from -35,4 °C,
// and 44,0 °C higher for the valve's water.
const char* const kRangeText = "-35,4° à +66,9°C";
const char* const kValveRangeText = "+8,6° à +110,9°C (sonde à plongeur de départ vanne SPV-110)";

constexpr TColor kWindowColour = clWindow;

// Position 0 in thresholds maps to the low threshold, and any other position maps to high.
ProbeThreshold ThresholdOf(std::size_t index)
{
    return index == 0 ? ProbeThreshold::Low : ProbeThreshold::High;
}

} // namespace

// Publishes this instance through the global pointer so other code can reach the page.
TForm_Inst_Sondes::TForm_Inst_Sondes(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Sondes = this;
}

TForm_Inst_Sondes::~TForm_Inst_Sondes()
{
    BeforeDestruction();
    // Clears the pointer only if it still names this form, so another instance's registration is
    // kept.
    if (Form_Inst_Sondes == this)
        Form_Inst_Sondes = nullptr;
}

void TForm_Inst_Sondes::DefinePublished(TPublisher<TForm_Inst_Sondes>& p)
{
    using T = TForm_Inst_Sondes;
    // The component names must match the form's control names for the fields to be bound.
    p.Field("Panel1", &T::Panel1)
        .Field("Panel2", &T::Panel2)
        .Field("Panel3", &T::Panel3)
        .Field("Select_ent_sonde", &T::Select_ent_sonde)
        .Field("Reglage_decal_Scroll", &T::Reglage_decal_Scroll)
        .Field("Val_decal_sonde", &T::Val_decal_sonde)
        .Field("Type_module", &T::Type_module)
        .Field("Num_entree", &T::Num_entree);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_ent_sondeClick", &T::Select_ent_sondeClick)
        .Handler("Reglage_decalScroll", &T::Reglage_decalScroll)
        .Handler("RAZ", &T::RAZ)
        .Handler("Panel1MouseMove", &T::PanelMouseMove)
        .Handler("Panel2MouseMove", &T::PanelMouseMove)
        .Handler("fen_S1MouseMove", &T::ThresholdWindowMouseMove)
        .Handler("fen_S2MouseMove", &T::ThresholdWindowMouseMove);
    // Takes std::string so that names built by concatenation can be registered.
    const auto on = [&p](const std::string& name, auto method) { p.Handler(name.c_str(), method); };
    // Registers one set of handler names per side, so S1 and S2 controls share the same methods
    // and are told apart later by SideOf.
    for (const std::string s : {"S1", "S2"}) {
        on("Reglage_seuil_" + s + "Scroll", &T::ThresholdScroll);
        on("Reglage_Scenario_" + s + "Scroll", &T::ScenarioScroll);
        on("type_al_" + s + "Click", &T::KindClick);
        on("Type_automat_" + s + "Click", &T::KindClick);
        for (const char* r : {"sir_syst_int", "sir_syst_ext", "buz"})
            on("Sonde_" + s + "_" + r + "Click", &T::ResponseClick);
        on("Sonde_fin_al_" + s + "Click", &T::ResponseClick);
        on("Combo_Cycle_Tel_" + s + "Change", &T::ResponseClick);
        for (const char* stem : {"ON", "OFF", "Tempo"}) {
            on(s + "_aux_" + stem + "1Click", &T::RowBoxClick);
            on(s + "_aux_" + stem + "_1_24Click", &T::RowBankClick);
            on(s + "_aux_" + stem + "_25_48Click", &T::RowBankClick);
        }
        for (const char* stem : {"ON", "OFF", "tempo"})
            on(s + "_" + stem + "_aux_1MouseMove", &T::RowBoxMouseMove);
    }
    p.Handler("seuil_val_1Click", &T::UsedClick).Handler("seuil_val_2Click", &T::UsedClick);
}

void TForm_Inst_Sondes::FormCreate(TObject*)
{
    // loading_ stays raised for this scope, so handlers fired while controls are set up do not
    // write records.
    TRaised loading(loading_);
    // No probe is chosen yet, so every edit handler returns early.
    probe_ = kNoProbe;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const ThresholdNames& n = kNames[i];
        ProbeThresholdControls& c = thresholds[i];
        const std::string side = n.side;
        c.window = Control<TPanel>(n.window);
        c.used = Control<TCheckBox>(n.used);
        c.alarm = Control<TRadioButton>(n.alarm);
        c.automation = Control<TRadioButton>(n.automation);
        c.thresholdBar = Control<TScrollBar>(n.thresholdBar);
        c.threshold = Control<TPanel>(n.threshold);
        c.sirens = Control<TGroupBox>(n.sirens);
        c.telephone = Control<TGroupBox>(n.telephone);
        c.response = {Control<TCheckBox>(side + "_sir_syst_int"),
                      Control<TCheckBox>(side + "_sir_syst_ext"),
                      Control<TCheckBox>(side + "_buzzer"),
                      Control<TComboBox>("Combo_Cycle_Tel_" + side),
                      0,
                      Control<TCheckBox>("Fin_" + side)};
        c.scenarioBar = Control<TScrollBar>("Reglage_Scenario_" + side);
        c.scenario = Control<TPanel>("Scenar_" + side);
        for (std::size_t a = 0; a < 3; ++a) {
            const std::string stem = side + "_aux_" + kRowStems[a];
            // For the low ON row the names are "S1_aux_ON_", "S1_aux_ON_1_24", "S1_aux_ON_25_48",
            // "Label_S1_aux_ON_1_12" and "Label_S1_aux_ON_13_24".
            c.rows[a] = &AddRow(
                {stem + "_", stem + "_1_24", stem + "_25_48", "Label_" + stem + "_1_12", "Label_" + stem + "_13_24"},
                kRowKinds[a]);
        }
        BindReaction(*c.rows[0], *c.rows[1], *c.rows[2]);
    }
    // Both threshold windows are hover panels as well as Panel1 and Panel2.
    SetHoverPanels({Panel1, Panel2, thresholds[0].window, thresholds[1].window});

    Select_ent_sonde->Items()->Clear();
    // Item i is zone probe i + 1, and the outdoor probe is added last, so an item index equals the
    // probe_ value that Select_ent_sondeClick stores.
    for (int z = 1; z < core::kProbeCount; ++z)
        Select_ent_sonde->Items()->Add(Txt("Sonde Température N° ") + std::to_string(z) + " : " +
                                       core::DisplayName(core::kZoneNames, std::size_t(z)));
    Select_ent_sonde->Items()->Add(Txt("Sonde Extérieure"));
    // Nothing is selected and the calibration bar stays disabled until a probe is chosen.
    Select_ent_sonde->SetItemIndex(-1);
    Reglage_decal_Scroll->SetEnabled(false);
}

void TForm_Inst_Sondes::FormClose(TObject*, TCloseAction&) {}

// Compares the sender with each side's own controls and response controls, and returns null for
// anything else, which the handlers take as a reason to do nothing.
const ProbeThresholdControls* TForm_Inst_Sondes::SideOf(const TObject* control) const
{
    for (const ProbeThresholdControls& c : thresholds) {
        for (const TObject* o :
             {static_cast<const TObject*>(c.window), static_cast<const TObject*>(c.used),
              static_cast<const TObject*>(c.alarm), static_cast<const TObject*>(c.automation),
              static_cast<const TObject*>(c.thresholdBar), static_cast<const TObject*>(c.scenarioBar)})
            if (o == control)
                return &c;
        const TResponseByteControls& r = c.response;
        for (const TObject* o : {static_cast<const TObject*>(r.interiorSiren),
                                 static_cast<const TObject*>(r.exteriorSiren), static_cast<const TObject*>(r.buzzer),
                                 static_cast<const TObject*>(r.callCycle), static_cast<const TObject*>(r.endReport)})
            if (o == control)
                return &c;
    }
    return nullptr;
}

core::RecordView TForm_Inst_Sondes::Record(const ProbeThresholdControls& side) const
{
    // The pointer difference gives 0 or 1, so side must be an element of thresholds.
    return core::ProbeThresholdRecord(probe_, ThresholdOf(std::size_t(&side - thresholds.data())));
}

void TForm_Inst_Sondes::Select_ent_sondeClick(TObject*)
{
    const int index = Select_ent_sonde->ItemIndex();
    // A negative index means no selection.
    if (index < 0 || index >= core::kProbeCount)
        return;
    // Setting positions and checks below would otherwise fire handlers that write back into the
    // record.
    TRaised loading(loading_);
    for (TPanel* p : {Val_decal_sonde, thresholds[0].threshold, thresholds[1].threshold, thresholds[0].scenario,
                      thresholds[1].scenario})
        p->SetColor(kWindowColour);
    for (const ProbeThresholdControls& c : thresholds) {
        c.response.callCycle->SetColor(kWindowColour);
        c.thresholdBar->SetEnabled(true);
        c.scenarioBar->SetEnabled(true);
    }
    // probe_ must be set before ShowWiring, the calibration and ShowRecord, because they all read
    // it.
    probe_ = index;
    // For item index 2 this gives "Sonde 3 [" followed by zone 3's name and "]".
    probeLabel_ =
        "Sonde " + std::to_string(index + 1) + " [" + core::DisplayName(core::kZoneNames, std::size_t(index + 1)) + "]";
    ShowWiring();
    // The bar's minimum, 226, is the code of -12,8 °C: calibration 0.
    const int position = core::ProbeCalibration(probe_) + Reglage_decal_Scroll->Min();
    // The caption shows the temperature of the bar position, not the stored offset.
    Val_decal_sonde->SetCaption(core::FormatTemperature(core::TemperatureCode(std::uint16_t(position))));
    Reglage_decal_Scroll->SetPosition(position);
    for (ProbeThresholdControls& c : thresholds)
        ShowRecord(c);
    // The windows are enabled only once both records are on screen.
    for (const ProbeThresholdControls& c : thresholds)
        c.window->SetEnabled(true);
    Reglage_decal_Scroll->SetEnabled(true);
}

void TForm_Inst_Sondes::ShowWiring()
{
    const core::ProbeWiring w = core::FindProbeWiring(probe_);
    using Kind = core::ProbeWiring::Kind;
    // Channels 1-3 take the thermometer model, channels 4-8 the thermo-hygrometer numbered from 1.
    constexpr int kThermometerChannels = 3;
    switch (w.kind) {
    case Kind::None:
        Type_module->SetCaption(Txt("Sonde non affectée"));
        // An unassigned probe shows no input number.
        Num_entree->SetCaption("");
        return;
    case Kind::Analog: Type_module->SetCaption(Txt("Entrée analogique UC")); break;
    case Kind::Oregon:
        // For example, channel 5 shows "Oregon THGR-T" with input 2, and channel 2 shows "Oregon
        // THR" with input 2.
        Type_module->SetCaption(w.number <= kThermometerChannels ? "Oregon THR" : "Oregon THGR-T");
        Num_entree->SetCaption(
            std::to_string(w.number <= kThermometerChannels ? w.number : w.number - kThermometerChannels));
        return;
    case Kind::Eib: Type_module->SetCaption(Txt("Entrée EIB")); break;
    }
    // Analog and EIB inputs show their number unchanged.
    Num_entree->SetCaption(std::to_string(w.number));
}

void TForm_Inst_Sondes::ShowThreshold(const ProbeThresholdControls& side, unsigned code)
{
    side.threshold->SetCaption(core::FormatTemperature(core::ProbeDisplayCode(probe_, code)));
}

void TForm_Inst_Sondes::ShowScenario(const ProbeThresholdControls& side, unsigned s)
{
    side.scenario->SetCaption(ScenarioCaption(s));
}

void TForm_Inst_Sondes::ShowAlarmGroups(const ProbeThresholdControls& side, bool alarm)
{
    // The siren and call groups are visible only for a threshold set as an alarm.
    side.sirens->SetVisible(alarm);
    side.telephone->SetVisible(alarm);
}

void TForm_Inst_Sondes::ShowRecord(ProbeThresholdControls& side)
{
    const std::size_t index = std::size_t(&side - thresholds.data());
    const core::RecordView r = Record(side);
    // Runs while Select_ent_sonde's loading_ is raised, so the control updates below do not write
    // back through the guarded handlers.
    const unsigned s = r.Get(probe::Scenario);
    ShowScenario(side, s);
    side.scenarioBar->SetPosition(int(s));
    const bool alarm = r.Test(probe::Alarm);
    (alarm ? side.alarm : side.automation)->SetChecked(true);
    ShowAlarmGroups(side, alarm);
    // The bar position is the raw threshold code, and the caption converts it for display.
    const unsigned code = core::ReadWide(r, probe::Threshold);
    side.thresholdBar->SetPosition(int(code));
    ShowThreshold(side, code);
    const bool valve = core::ProbeMeasuresValve(probe_);
    // The hint's range depends on whether this probe measures the valve's water.
    side.threshold->SetHint(Txt("Seuil ") + kNames[index].where + Txt(" de température de ") +
                            Txt(valve ? kValveRangeText : kRangeText));
    const core::AlarmReaction reaction = core::ProbeAlarmReaction(probe_, ThresholdOf(index));
    for (std::size_t a = 0; a < 3; ++a) {
        // Row a takes mask a of this threshold's reaction, in the ON, OFF, timed order.
        side.rows[a]->Attach(reaction.masks[a]);
        side.rows[a]->Show();
    }
    side.used->SetChecked(r.Test(probe::InUse));
    // The response value is copied in before Show so that the sirens, buzzer and call cycle
    // reflect this probe.
    side.response.response = reaction.response;
    side.response.Show();
}

void TForm_Inst_Sondes::Reglage_decalScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (loading_ || probe_ == kNoProbe)
        return;
    const int min = Reglage_decal_Scroll->Min();
    // Clamps to the bar's range, because the offset is stored in one byte relative to Min.
    const int position = ScrollPos < min                           ? min
                         : ScrollPos > Reglage_decal_Scroll->Max() ? Reglage_decal_Scroll->Max()
                                                                   : ScrollPos;
    // For example, position 240 with Min 226 stores 14.
    core::ProbeCalibration(probe_) = std::uint8_t(position - min);
    Val_decal_sonde->SetCaption(core::FormatTemperature(core::TemperatureCode(std::uint16_t(position))));
}

void TForm_Inst_Sondes::ThresholdScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    const ProbeThresholdControls* side = SideOf(Sender);
    if (!side || probe_ == kNoProbe)
        return;
    // Negative positions become 0, and the result is ANDed with the field's Max before writing.
    const unsigned code = unsigned(ScrollPos < 0 ? 0 : ScrollPos) & probe::Threshold.Max();
    core::WriteWide(Record(*side), probe::Threshold, code);
    ShowThreshold(*side, code);
}

void TForm_Inst_Sondes::UsedClick(TObject* Sender)
{
    if (const ProbeThresholdControls* side = SideOf(Sender); side && !loading_ && probe_ != kNoProbe)
        Record(*side).Write(probe::InUse, side->used->Checked());
}

void TForm_Inst_Sondes::KindClick(TObject* Sender)
{
    const ProbeThresholdControls* side = SideOf(Sender);
    if (!side || probe_ == kNoProbe)
        return;
    // The automation radio gives false; the groups update even while loading, but the record is
    // written only outside it.
    const bool alarm = Sender == side->alarm;
    ShowAlarmGroups(*side, alarm);
    if (!loading_)
        Record(*side).Write(probe::Alarm, alarm);
}

void TForm_Inst_Sondes::ResponseClick(TObject* Sender)
{
    if (const ProbeThresholdControls* side = SideOf(Sender); side && !loading_ && probe_ != kNoProbe)
        side->response.Changed(Sender);
}

void TForm_Inst_Sondes::ScenarioScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    const ProbeThresholdControls* side = SideOf(Sender);
    if (!side || probe_ == kNoProbe)
        return;
    // Clamps to 0..kScenarioMax, where 0 means no scenario.
    const unsigned s = unsigned(ScrollPos < 0 ? 0 : ScrollPos > core::kScenarioMax ? core::kScenarioMax : ScrollPos);
    Record(*side).Set(probe::Scenario, s);
    ShowScenario(*side, s);
    const char* where = kNames[side - thresholds.data()].where;
    if (s == 0)
        ShowInfo(Txt("Aucun traitement de scénario sur seuil ") + where);
    else
        ShowInfo(Txt("Traitement du Scénario N°") + std::to_string(s) + " [" + core::ScenarioName(s) + "] sur seuil " +
                 where);
}

AnsiString TForm_Inst_Sondes::RowHoverPrefix(const TOutputActionRow& row) const
{
    // A row belongs to the low threshold only if it is among thresholds[0].rows, and any other row
    // is reported as high.
    const bool low = std::find(thresholds[0].rows.begin(), thresholds[0].rows.end(), &row) != thresholds[0].rows.end();
    const AnsiString where = low ? "Seuil bas " : "Seuil haut ";
    // The outdoor probe uses a fixed text, because probeLabel_ is built from zone names.
    if (probe_ == core::kOutdoorProbe)
        return where + Txt("Sonde extérieure");
    return where + probeLabel_;
}

void TForm_Inst_Sondes::RAZ(TObject*, TShiftState, int, int)
{
    // Drops any highlight and clears the info text.
    FlattenPanels();
    ShowInfo("");
}

void TForm_Inst_Sondes::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Panel3 is not a hover panel, so hovering it highlights Panel2.
    HighlightPanel(Sender == Panel3 ? Panel2 : EnclosingHoverPanel(Sender));
}

void TForm_Inst_Sondes::ThresholdWindowMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Clears the info text before highlighting the window that holds the sender.
    ShowInfo("");
    HighlightPanel(EnclosingHoverPanel(Sender));
}

} // namespace install
