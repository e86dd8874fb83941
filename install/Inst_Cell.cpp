/*
 * Edits the twilight cell's two thresholds, each held in its own record (Record(0) and Record(1)).
 * FormCreate binds each threshold's controls by name into thresholds[] and fills them with
 * loading_ raised, so the click handlers that check loading_ do not write the shown values back.
 * After that, each handler finds its threshold with SideOf(Sender) and writes to that record. A
 * value or scenario panel must be clicked before its scroll bar writes anything: the click enables
 * that bar and stores the panel in editedValue_ or editedScenario_, and the scroll handlers write
 * only to the field of the stored panel.
 */
#include "install/Inst_Cell.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/LoopRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/TwilightThresholdRecord.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;
namespace twilight = core::twilight;

// The constructor sets this and the destructor clears it, but only while it still points to that
// form.
TForm_Inst_Cell* Form_Inst_Cell = nullptr;

namespace {

// Colour of the one value or scenario panel whose scroll bar is enabled; ResetValuePanels turns
// every other panel back to clWindow.
constexpr TColor kChosenColour = 0x00FF00;

// One family of 48 boxes of a threshold: its names, its map and its hover text.
struct OutputFamily {
    const char* stem;  // boxes S1_aux_<stem>_1 ... _48
    std::size_t map;   // in the record
    const char* hover; // after "Seuil n cellule crépusculaire -> "
    // BoxClick uses this: checking a box of an exclusive family unchecks the same output in the
    // other exclusive families of that threshold, while ET boxes neither clear nor get cleared.
    bool exclusive;    // an output is in at most one exclusive family of a threshold
};
// The position f here is also the index into TwilightThresholdControls::boxes, and FormCreate
// binds boxes[f] by these stems, so the order must follow the table.
constexpr OutputFamily kFamilies[kTwilightFamilies] = {
    {"ON", twilight::kOnMap, "Universelle ON N° ", true},
    {"OFF", twilight::kOffMap, "Universelle OFF N° ", true},
    {"Tempo", twilight::kTimedMap, "Universelle Temporisées N° ", true},
    {"OFF_RON", twilight::kOffBackOnMap, "Universelle OFF avec retour ON N° ", true},
    {"ET", twilight::kAndMap, "Conditionne l'auxiliaire N° ", false},
};

// The names of one threshold's single controls; index 0 threshold 1.
struct ThresholdNames {
    const char* window;
    const char* night;
    const char* day;
    const char* threshold;
    const char* hysteresis;
    const char* valueBar;
    const char* side; // S1, S2
};
// FormCreate reads kNames[i] for each i of thresholds, so this needs one entry per threshold, two
// in all.
constexpr ThresholdNames kNames[] = {
    {"Panel1", "Seuil_1_nuit", "Seuil_1_jour", "Val_seuil_1", "Val_hyst_1", "Reglage_Seuil_Scroll", "S1"},
    {"Panel2", "Seuil_2_nuit", "Seuil_2_jour", "Val_seuil_2", "Val_hyst_2", "Reglage_Seuil_2_Scroll", "S2"},
};

// Sides are 0-based and records 1-based: side 0 is threshold record 1, side 1 is record 2.
core::RecordView Record(int side)
{
    return core::TwilightThresholdRecord(side + 1);
}

// For example side 1 gives "seuil 2", used in the scenario texts.
AnsiString SeuilText(int side)
{
    return "seuil " + std::to_string(side + 1);
}

} // namespace

TForm_Inst_Cell::TForm_Inst_Cell(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Cell = this;
}

TForm_Inst_Cell::~TForm_Inst_Cell()
{
    // BeforeDestruction is called before the global pointer is cleared.
    BeforeDestruction();
    if (Form_Inst_Cell == this)
        Form_Inst_Cell = nullptr;
}

// Both thresholds' controls share one method per kind of event, and each method tells the sides
// apart by its Sender. The names registered here are the event names as the page knows them, so
// their spelling must stay as it is, even where it differs from the box names (for example "tempo"
// in the MouseMove names and "Tempo" in the Click names).
void TForm_Inst_Cell::DefinePublished(TPublisher<TForm_Inst_Cell>& p)
{
    using T = TForm_Inst_Cell;
    p.Field("Panel1", &T::Panel1).Field("Panel2", &T::Panel2);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Panel1MouseMove", &T::PanelMouseMove)
        .Handler("seuil2MouseMove", &T::PanelMouseMove);
    // Registers one handler under a std::string name built at run time.
    const auto on = [&p](const std::string& name, auto method) { p.Handler(name.c_str(), method); };
    for (const std::string n : {"1", "2"}) {
        on("Seuil_" + n + "_nuitClick", &T::DirectionClick);
        on("Seuil_" + n + "_jourClick", &T::DirectionClick);
        on("Val_seuil_" + n + "Click", &T::ValuePanelClick);
        on("Reglage_seuil_" + n + "Scroll", &T::ThresholdScroll);
        const std::string s = "S" + n;
        on("Edit_Scenar1_" + s + "Click", &T::ScenarioPanelClick);
        on("Edit_Scenar1_" + s + "MouseMove", &T::ScenarioPanelMouseMove);
        on("Reglage_Scenario_" + s + "Scroll", &T::ScenarioScroll);
        for (const char* stem : {"ON", "OFF", "OFF_RON", "Tempo", "ET"})
            on(s + "_aux_" + stem + "1Click", &T::BoxClick);
        for (const char* stem : {"ON", "OFF", "OFF_RON", "tempo", "ET"})
            on(s + "_" + stem + "_aux_1MouseMove", &T::BoxMouseMove);
    }
}

void TForm_Inst_Cell::FormCreate(TObject*)
{
    // Keeps loading_ raised while the controls are bound and filled, so DirectionClick and
    // BoxClick return when SetChecked fires them.
    TRaised loading(loading_);
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const ThresholdNames& n = kNames[i];
        TwilightThresholdControls& c = thresholds[i];
        const std::string side = n.side;
        c.window = Control<TPanel>(n.window);
        c.night = Control<TRadioButton>(n.night);
        c.day = Control<TRadioButton>(n.day);
        c.threshold = Control<TPanel>(n.threshold);
        c.hysteresis = Control<TPanel>(n.hysteresis);
        c.valueBar = Control<TScrollBar>(n.valueBar);
        c.passScenario = Control<TPanel>("Scenar1_" + side);
        c.returnScenario = Control<TPanel>("Scenar2_" + side);
        c.scenarioBar = Control<TScrollBar>("Reglage_Scenario_" + side);
        // Box k of a family is named, for example, S2_aux_OFF_RON_7 for k = 7, and is stored at
        // index k - 1, as Box() expects.
        for (std::size_t f = 0; f < kTwilightFamilies; ++f)
            for (int k = 1; k <= kTwilightBoxes; ++k)
                c.boxes[f][std::size_t(k - 1)] =
                    Control<TCheckBox>(side + "_aux_" + kFamilies[f].stem + "_" + std::to_string(k));
    }
    SetHoverPanels({Panel1, Panel2});
    for (int side = 0; side < 2; ++side)
        ShowThreshold(side);
}

void TForm_Inst_Cell::FormClose(TObject*, TCloseAction&) {}

// Fills one threshold's controls from its record: the radio for the Day bit, the two value panels,
// the five 48-bit maps and the two scenario captions.
void TForm_Inst_Cell::ShowThreshold(int side)
{
    const TwilightThresholdControls& c = thresholds[std::size_t(side)];
    const core::RecordView r = Record(side);
    (r.Test(twilight::Day) ? c.day : c.night)->SetChecked(true);
    ShowValue(side, c.threshold);
    ShowValue(side, c.hysteresis);
    for (std::size_t f = 0; f < kTwilightFamilies; ++f)
        core::ShowBits48(r.At(kFamilies[f].map), c.boxes[f]);
    c.passScenario->SetCaption(ScenarioCaption(r.Get(twilight::PassScenario)));
    c.returnScenario->SetCaption(ScenarioCaption(r.Get(twilight::ReturnScenario)));
}

// The threshold is a wide field read through ReadWide. The hysteresis is stored in steps and shown
// as steps × kHysteresisStep. Both are then formatted on the 0-1023 scale.
void TForm_Inst_Cell::ShowValue(int side, TPanel* panel)
{
    const TwilightThresholdControls& c = thresholds[std::size_t(side)];
    const core::RecordView r = Record(side);
    const unsigned level = panel == c.threshold ? core::ReadWide(r, twilight::Threshold)
                                                : r.Get(twilight::Hysteresis) * twilight::kHysteresisStep;
    panel->SetCaption(core::FormatPercent1023(std::uint16_t(level)));
}

// Only the single controls are searched: not the window panels and not the boxes, which BoxClick
// and BoxMouseMove look up themselves.
int TForm_Inst_Cell::SideOf(const TObject* control) const
{
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const TwilightThresholdControls& c = thresholds[i];
        for (const TObject* o :
             {static_cast<const TObject*>(c.night), static_cast<const TObject*>(c.day),
              static_cast<const TObject*>(c.threshold), static_cast<const TObject*>(c.hysteresis),
              static_cast<const TObject*>(c.valueBar), static_cast<const TObject*>(c.passScenario),
              static_cast<const TObject*>(c.returnScenario), static_cast<const TObject*>(c.scenarioBar)})
            if (o == control)
                return int(i);
    }
    return -1;
}

void TForm_Inst_Cell::ResetValuePanels()
{
    for (const TwilightThresholdControls& c : thresholds) {
        for (TPanel* p : {c.threshold, c.hysteresis, c.passScenario, c.returnScenario})
            p->SetColor(clWindow);
        c.valueBar->SetEnabled(false);
        c.scenarioBar->SetEnabled(false);
    }
}

void TForm_Inst_Cell::ChoosePanel(TPanel* panel, TScrollBar* bar)
{
    // The reset covers both thresholds, so only one panel is green and only one bar is enabled
    // across the page.
    ResetValuePanels();
    bar->SetEnabled(true);
    bar->SetFocus();
    panel->SetColor(kChosenColour);
}

void TForm_Inst_Cell::DirectionClick(TObject* Sender)
{
    const int side = SideOf(Sender);
    if (side < 0 || loading_)
        return;
    // The Day bit is set when the sender is the day radio and cleared when it is the night radio.
    Record(side).Write(twilight::Day, Sender == thresholds[std::size_t(side)].day);
}

// There is no loading_ check here. A click makes this panel the one the bar edits and sets the
// bar's range to match the field.
void TForm_Inst_Cell::ValuePanelClick(TObject* Sender)
{
    const int side = SideOf(Sender);
    if (side < 0)
        return;
    const TwilightThresholdControls& c = thresholds[std::size_t(side)];
    auto* panel = static_cast<TPanel*>(Sender);
    ChoosePanel(panel, c.valueBar);
    editedValue_[std::size_t(side)] = panel;
    const core::RecordView r = Record(side);
    if (panel == c.threshold) {
        // For the threshold, the bar runs from 0 to the field's maximum and a page step is 51.
        c.valueBar->SetLargeChange(51);
        c.valueBar->SetParams(int(core::ReadWide(r, twilight::Threshold)), 0, int(twilight::Threshold.Max()));
    } else {
        c.valueBar->SetLargeChange(10);
        // For the hysteresis, the bar runs over all of its raw steps: a field of width w gives 0
        // to 2^w - 1, for example 0-15 for a 4-bit field. A page step is 10.
        c.valueBar->SetParams(int(r.Get(twilight::Hysteresis)), 0, (1 << twilight::Hysteresis.width) - 1);
    }
}

void TForm_Inst_Cell::ThresholdScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    const int side = SideOf(Sender);
    // Nothing is written before the side's value panel has been clicked, since editedValue_ starts
    // null.
    TPanel* panel = side < 0 ? nullptr : editedValue_[std::size_t(side)];
    if (!panel)
        return;
    const core::RecordView r = Record(side);
    // Negative positions become 0. The upper end is the range that ValuePanelClick gave the bar.
    const unsigned v = unsigned(ScrollPos < 0 ? 0 : ScrollPos);
    if (panel == thresholds[std::size_t(side)].threshold)
        core::WriteWide(r, twilight::Threshold, v);
    else
        r.Set(twilight::Hysteresis, v);
    ShowValue(side, panel);
}

// Searches every box of both thresholds for the sender. The box's Tag is the output number k,
// which is written as bit k of the family's map.
void TForm_Inst_Cell::BoxClick(TObject* Sender)
{
    if (loading_)
        return;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const TwilightThresholdControls& c = thresholds[i];
        for (std::size_t f = 0; f < kTwilightFamilies; ++f)
            for (TCheckBox* box : c.boxes[f]) {
                if (box != Sender)
                    continue;
                const int k = int(box->Tag());
                core::WriteBit48(Record(int(i)).At(kFamilies[f].map), unsigned(k), box->Checked());
                // Unchecking, or checking an ET box, only writes its own bit.
                if (!box->Checked() || !kFamilies[f].exclusive)
                    return;
                // For example, checking ON box 5 while OFF box 5 is checked sets ON bit 5. It then
                // unchecks OFF box 5, whose own BoxClick clears OFF bit 5.
                for (std::size_t other = 0; other < kTwilightFamilies; ++other)
                    if (other != f && kFamilies[other].exclusive && c.Box(other, k)->Checked())
                        c.Box(other, k)->SetChecked(false); // its own click clears its bit
                return;
            }
    }
}

void TForm_Inst_Cell::BoxMouseMove(TObject* Sender, TShiftState, int, int)
{
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        for (std::size_t f = 0; f < kTwilightFamilies; ++f)
            for (const TCheckBox* box : thresholds[i].boxes[f])
                if (box == Sender) {
                    // The Tag is the output number, used in the text and to look up the output's
                    // name.
                    const auto k = std::size_t(box->Tag());
                    ShowInfo("Seuil " + std::to_string(i + 1) + Txt(" cellule crépusculaire -> ") +
                             Txt(kFamilies[f].hover) + std::to_string(k) + " [" +
                             core::DisplayName(core::kOutputNames, k) + "]");
                    return;
                }
}

void TForm_Inst_Cell::ShowScenarioChoice(int side, TPanel* panel)
{
    const TwilightThresholdControls& c = thresholds[std::size_t(side)];
    const bool pass = panel == c.passScenario;
    const unsigned s = Record(side).Get(pass ? twilight::PassScenario : twilight::ReturnScenario);
    panel->SetCaption(ScenarioCaption(s));
    AnsiString text = Txt(pass ? "Scénario au passage du " : "Scénario au retour du ") + SeuilText(side) + " -> ";
    // Scenario 0 means none and is shown as "Non".
    if (s == 0)
        text += "Non";
    else
        text += Txt("Scénario N°") + std::to_string(s) + " [" + core::ScenarioName(s) + "]";
    ShowInfo(text);
}

void TForm_Inst_Cell::ScenarioPanelClick(TObject* Sender)
{
    const int side = SideOf(Sender);
    if (side < 0)
        return;
    const TwilightThresholdControls& c = thresholds[std::size_t(side)];
    auto* panel = static_cast<TPanel*>(Sender);
    ChoosePanel(panel, c.scenarioBar);
    editedScenario_ = panel;
    const core::RecordView r = Record(side);
    // The click shows the choice and stores nothing: a scenario the bar
    // cannot reach stays as it is until the user moves the bar.
    c.scenarioBar->SetPosition(int(r.Get(panel == c.passScenario ? twilight::PassScenario : twilight::ReturnScenario)));
    ShowScenarioChoice(side, panel);
}

void TForm_Inst_Cell::ScenarioScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    const int side = SideOf(Sender);
    // The stored scenario panel must belong to the bar's own threshold. Before any scenario click,
    // SideOf(nullptr) is -1, so nothing is written.
    if (side < 0 || SideOf(editedScenario_) != side)
        return;
    const TwilightThresholdControls& c = thresholds[std::size_t(side)];
    // Clamped to 0..kScenarioMax; for example, -1 becomes 0, which means none.
    const unsigned s = unsigned(ScrollPos < 0 ? 0 : ScrollPos > core::kScenarioMax ? core::kScenarioMax : ScrollPos);
    Record(side).Set(editedScenario_ == c.passScenario ? twilight::PassScenario : twilight::ReturnScenario, s);
    ShowScenarioChoice(side, editedScenario_);
}

void TForm_Inst_Cell::ScenarioPanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    const int side = SideOf(Sender);
    if (side < 0)
        return;
    const bool pass = Sender == thresholds[std::size_t(side)].passScenario;
    ShowInfo(Txt(pass ? "Scénario à lancer au passage du " : "Scénario à lancer au retour du ") + SeuilText(side) +
             Txt(" de la cellule crépusculaire"));
}

void TForm_Inst_Cell::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that encloses the control under the mouse.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_Cell::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Outside any panel, every panel goes flat and the info line is cleared.
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
