// The EIB/KNX page's command editor: the mode and the command of each edge
// of a main-catalogue output variable, their values with the conversion
// aids, and the edge and text of a text variable. Which controls a
// variable, a mode and a function allow is worked out in one place
// (ApplyCommandEnabling) from what is checked.
#include "core/eib/EibCatalogues.h"
#include "eib/Inst_EIB.h"
#include "platform/rtl/SysUtils.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <string>

namespace eib {

using namespace platform;
using shell::Txt;

namespace {

using K = core::EibCommandKind;
using M = core::EibEdgeMode;
using Kind = core::EibOutputKind;

constexpr int kFirstScenario = 111, kLastScenario = 158;
constexpr int kFirstZoneState = 191, kLastZoneState = 198;
constexpr int kMax8 = 255, kMax16 = 65535, kOn16Start = 32767;
enum Unit { kNoUnit = 0, kPercentOrTemperature = 1, kSpeed = 2 };

constexpr TColor kActiveCaption = clTeal;

std::optional<int> Number(const AnsiString& text)
{
    return FieldNumber(text);
}

void SetRange(widgets::TVWKScrollBar* bar, int min, int max)
{
    bar->SetInteger(1, min);
    bar->SetInteger(0, max);
}

char DecimalSeparator()
{
    return FormatSettings().DecimalSeparator;
}

} // namespace

bool TEdgeControls::Holds(const TObject* c) const
{
    for (const TObject* o : std::initializer_list<const TObject*>{on, off, onForced, offForced, bits8, bits16, text,
                                                                  bar, value, unit, converted})
        if (o == c)
            return true;
    return false;
}

K TEdgeControls::Checked() const
{
    for (K k : {K::On, K::Off, K::OnForced, K::OffForced, K::Bits8, K::Bits16})
        if (Button(k)->Checked())
            return k;
    return K::None;
}

TRadioButton* TEdgeControls::Button(K k) const
{
    switch (k) {
    case K::On: return on;
    case K::Off: return off;
    case K::OnForced: return onForced;
    case K::OffForced: return offForced;
    case K::Bits8: return bits8;
    case K::Bits16: return bits16;
    case K::None: break;
    }
    return nullptr;
}

TEdgeControls* TForm_Inst_EIB::EdgeOf(const TObject* c)
{
    return onEdge.Holds(c) ? &onEdge : offEdge.Holds(c) ? &offEdge : nullptr;
}

std::optional<M> TForm_Inst_EIB::CheckedMode() const
{
    if (Chk_Implicite->Checked())
        return M::Implicit;
    if (Chk_personalise_ON->Checked())
        return M::OnEdge;
    if (Chk_personalise_OFF->Checked())
        return M::OffEdge;
    return std::nullopt;
}

core::EibCommand TForm_Inst_EIB::ReadCommand() const
{
    core::EibCommand c;
    c.mode = CheckedMode().value_or(M::Implicit);
    c.on = onEdge.Checked();
    c.off = offEdge.Checked();
    // An emptied indicator keeps the value the record holds for its edge.
    const core::RecordView r = core::EibOutputRecord(OutputSlot().n);
    const auto held =
        core::DecodeEibCommand({std::uint8_t(r.Get(core::eibout::Mode)), std::uint8_t(r.Get(core::eibout::Value1)),
                                std::uint8_t(r.Get(core::eibout::Value2))});
    c.a = unsigned(Number(onEdge.value->GetText()).value_or(held ? int(held->a) : 0));
    c.b = unsigned(Number(offEdge.value->GetText()).value_or(held ? int(held->b) : 0));
    return c;
}

// ---- Showing

void TForm_Inst_EIB::ShowEdgeValue(TEdgeControls& e, K k, unsigned value)
{
    if (k != K::Bits8 && k != K::Bits16) {
        e.value->pSetText("0");
        return;
    }
    TStrings* units = e.unit->Items();
    units->Clear();
    units->Add(Txt("Aucune"));
    if (k == K::Bits8) {
        units->Add("0-100%");
    } else {
        units->Add("Temp.");
        units->Add("Vitesse");
    }
    e.unit->SetItemIndex(kNoUnit);
    SetRange(e.bar, 0, k == K::Bits8 ? kMax8 : kMax16);
    e.bar->SetInteger(2, int(value));
    e.value->pSetText(std::to_string(value));
    UpdateEdgeUnit(e);
}

// No mode, no command, no value and no unit: what the variable shown
// before left is gone.
void TForm_Inst_EIB::ClearCommand()
{
    TRaised clearing(loading_);
    for (TRadioButton* b : {Chk_Implicite, Chk_personalise_ON, Chk_personalise_OFF})
        b->SetChecked(false);
    for (TEdgeControls* e : {&onEdge, &offEdge}) {
        for (K k : {K::On, K::Off, K::OnForced, K::OffForced, K::Bits8, K::Bits16})
            e->Button(k)->SetChecked(false);
        e->unit->Items()->Clear();
        e->unit->SetItemIndex(-1);
        e->unit->SetText("");
        e->value->pSetText("0");
        e->converted->pSetText("");
    }
}

// A mode outside the table shows no mode and no command.
void TForm_Inst_EIB::ShowCommand(const std::optional<core::EibCommand>& c)
{
    TRaised showing(loading_);
    ClearCommand();
    if (!c)
        return;
    (c->mode == M::Implicit ? Chk_Implicite
     : c->mode == M::OnEdge ? Chk_personalise_ON
                            : Chk_personalise_OFF)
        ->SetChecked(true);
    for (auto [e, k, v] : {std::tuple{&onEdge, c->on, c->a}, std::tuple{&offEdge, c->off, c->b}}) {
        if (k != K::None)
            e->Button(k)->SetChecked(true);
        ShowEdgeValue(*e, k, v);
    }
}

void TForm_Inst_EIB::ShowTextCommand()
{
    TRaised showing(loading_);
    ClearCommand();
    const int j = OutputSlot().n;
    const bool onEdgeText = core::EibTextOutput(j).Get(core::eibtext::Edge) == 1;
    (onEdgeText ? Chk_personalise_ON : Chk_personalise_OFF)->SetChecked(true);
    (onEdgeText ? onEdge.text : offEdge.text)->SetChecked(true);
    Edit_Chaine->pSetText(core::EibTextOf(j));
}

// ---- Enabled states

void TForm_Inst_EIB::ApplyCommandEnabling()
{
    TRaised working(loading_);
    const bool selected = output_ != kNone;
    const Kind kind = selected ? OutputSlot().kind : Kind::Domotic;
    const int code = selected ? ChosenOutputFunction() : 0;
    const bool scenario = kind == Kind::Domotic && code >= kFirstScenario && code <= kLastScenario;
    const bool zoneState = kind == Kind::Domotic && code >= kFirstZoneState && code <= kLastZoneState;
    const std::optional<M> mode = CheckedMode();
    const bool domotic = selected && kind == Kind::Domotic;
    const bool text = selected && kind == Kind::Text;

    Chk_Implicite->SetEnabled(domotic && !scenario);
    Chk_personalise_ON->SetEnabled((domotic && !zoneState) || text);
    Chk_personalise_OFF->SetEnabled((domotic && !scenario && !zoneState) || text);
    Edit_Chaine->SetEnabled(text);
    GroupChaine->Font()->SetColor(text ? kActiveCaption : clGrayText);
    onEdge.text->SetEnabled(text && mode == M::OnEdge);
    offEdge.text->SetEnabled(text && mode == M::OffEdge);
    if (!text) {
        onEdge.text->SetChecked(false);
        offEdge.text->SetChecked(false);
    }

    for (TEdgeControls* e : {&onEdge, &offEdge}) {
        const bool isOn = e == &onEdge;
        const bool active =
            domotic && !zoneState && mode && (*mode == M::Implicit || *mode == (isOn ? M::OnEdge : M::OffEdge));
        const bool personalised = active && *mode != M::Implicit;
        e->group->Font()->SetColor(!active ? clGrayText : scenario ? clWindowText : kActiveCaption);
        // In "Implicite" the ON edge sends On or a value, the OFF edge Off or a value.
        e->on->SetEnabled(active && (personalised || isOn));
        e->off->SetEnabled(active && (personalised || !isOn));
        e->onForced->SetEnabled(personalised);
        e->offForced->SetEnabled(personalised);
        e->bits8->SetEnabled(active);
        e->bits16->SetEnabled(personalised);
        const K k = e->Checked();
        const bool valued = active && (k == K::Bits8 || k == K::Bits16);
        for (TControl* c : std::initializer_list<TControl*>{e->bar, e->value, e->unit, e->converted})
            c->SetEnabled(valued);
        if (!valued) {
            e->value->pSetText("0");
            e->converted->pSetText("");
        }
    }
}

// ---- Mode choices

void TForm_Inst_EIB::ResetMode(M mode)
{
    TRaised resetting(loading_);
    (mode == M::Implicit ? Chk_Implicite
     : mode == M::OnEdge ? Chk_personalise_ON
                         : Chk_personalise_OFF)
        ->SetChecked(true);
    for (TEdgeControls* e : {&onEdge, &offEdge})
        for (K k : {K::On, K::Off, K::OnForced, K::OffForced, K::Bits8, K::Bits16})
            e->Button(k)->SetChecked(false);
    if (mode == M::Implicit) {
        onEdge.on->SetChecked(true);
        offEdge.off->SetChecked(true);
    } else {
        (mode == M::OnEdge ? onEdge : offEdge).on->SetChecked(true);
    }
}

void TForm_Inst_EIB::ApplyFunctionMode()
{
    if (OutputSlot().kind != Kind::Domotic)
        return;
    const int code = ChosenOutputFunction();
    if (code >= kFirstScenario && code <= kLastScenario) {
        // A scenario is launched on the ON edge; a value it held starts again at 0.
        if (CheckedMode() != M::OnEdge) {
            ResetMode(M::OnEdge);
        } else if (const K k = onEdge.Checked(); k == K::Bits8 || k == K::Bits16) {
            TRaised resetting(loading_);
            ShowEdgeValue(onEdge, k, 0);
        }
    } else if (code >= kFirstZoneState && code <= kLastZoneState) {
        ResetMode(M::Implicit);
    }
}

void TForm_Inst_EIB::ModeClick(TObject* Sender)
{
    if (loading_ || output_ == kNone)
        return;
    if (OutputSlot().kind == Kind::Text) {
        TRaised choosing(loading_);
        const bool on = Sender == Chk_personalise_ON || Sender == onEdge.text;
        (on ? Chk_personalise_ON : Chk_personalise_OFF)->SetChecked(true);
        (on ? onEdge.text : offEdge.text)->SetChecked(true);
    } else if (const auto mode = CheckedMode()) {
        ResetMode(*mode);
    }
    ApplyCommandEnabling();
    SaveOutputVariable();
}

void TForm_Inst_EIB::CommandClick(TObject*)
{
    if (loading_ || output_ == kNone)
        return;
    ApplyCommandEnabling();
    SaveOutputVariable();
}

void TForm_Inst_EIB::BitsClick(TObject* Sender)
{
    TEdgeControls* e = EdgeOf(Sender);
    if (loading_ || output_ == kNone || !e)
        return;
    {
        TRaised starting(loading_);
        const bool wide = Sender == e->bits16;
        ShowEdgeValue(*e, wide ? K::Bits16 : K::Bits8, wide && e == &onEdge ? kOn16Start : 0);
        ApplyCommandEnabling();
    }
    SaveOutputVariable();
}

// ---- Values

void TForm_Inst_EIB::ValueScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    TEdgeControls* e = EdgeOf(Sender);
    if (loading_ || output_ == kNone || !e)
        return;
    // The temperature scale's gap is left at once: indicator, conversion
    // and stored value all follow the folded position.
    if (e->bits16->Checked() && e->unit->ItemIndex() == kPercentOrTemperature)
        ScrollPos = int(core::FoldKnxTemperature(unsigned(ScrollPos)));
    {
        TRaised moving(loading_);
        e->bar->SetInteger(2, ScrollPos);
        e->value->pSetText(std::to_string(ScrollPos));
        UpdateEdgeUnit(*e);
    }
    SaveOutputVariable();
}

bool TEdgeControls::Temperature() const
{
    return bits16->Checked() && unit->ItemIndex() == kPercentOrTemperature;
}

// The value an edge takes for what the user typed: at most the largest of
// its 8 or 16 bits, and in the temperature unit within the scale and
// folded onto its usable stretches, as the bar takes it.
int TForm_Inst_EIB::JudgedValue(const TEdgeControls& e, int v)
{
    const int max = e.bits8->Checked() ? kMax8 : e.bits16->Checked() ? kMax16 : -1;
    if (max >= 0 && v > max)
        v = max;
    if (e.Temperature())
        v = int(core::FoldKnxTemperature(
            unsigned(std::clamp(v, int(core::kKnxTemperatureMin), int(core::kKnxTemperatureMax)))));
    return v;
}

// Runs whatever the guard holds (the editor's own writes keep the
// conversion in step). A value above the largest of its bits is that
// largest. What the user types comes here once the entry is whole: on the
// way to "20000", "2" is no temperature to fold.
void TForm_Inst_EIB::IndicatorChange(TObject* Sender)
{
    TEdgeControls* e = EdgeOf(Sender);
    if (!e)
        return;
    const auto v = Number(e->value->GetText());
    if (!v)
        return;
    const int max = e->bits8->Checked() ? kMax8 : e->bits16->Checked() ? kMax16 : -1;
    if (max >= 0 && *v > max) {
        e->value->pSetText(std::to_string(max));
        return;
    }
    if (loading_) {
        e->bar->SetInteger(2, *v);
        UpdateEdgeUnit(*e);
        return;
    }
    TakeIndicator(*e);
}

// The indicator's number judged, shown back, on the bar and the
// conversion, and stored.
void TForm_Inst_EIB::TakeIndicator(TEdgeControls& e)
{
    const auto v = Number(e.value->GetText());
    if (!v)
        return;
    const int judged = JudgedValue(e, *v);
    {
        TRaised taking(loading_);
        if (judged != *v)
            e.value->pSetText(std::to_string(judged));
        e.bar->SetInteger(2, judged);
        UpdateEdgeUnit(e);
    }
    if (output_ != kNone)
        SaveOutputVariable();
}

// A unit that moves the value (the temperature scale's fold) moves the
// indicator and the stored value with it.
void TForm_Inst_EIB::UnitChange(TObject* Sender)
{
    TEdgeControls* e = EdgeOf(Sender);
    if (!e)
        return;
    const auto before = Number(e->value->GetText());
    UpdateEdgeUnit(*e);
    if (!loading_ && output_ != kNone && Number(e->value->GetText()) != before)
        SaveOutputVariable();
}

void TForm_Inst_EIB::UpdateUnitIndicators()
{
    UpdateEdgeUnit(onEdge);
    UpdateEdgeUnit(offEdge);
}

void TForm_Inst_EIB::UpdateEdgeUnit(TEdgeControls& e)
{
    const std::optional<M> mode = CheckedMode();
    if (!mode || *mode == (&e == &onEdge ? M::OffEdge : M::OnEdge))
        return;
    const K k = e.Checked();
    if (k != K::Bits8 && k != K::Bits16)
        return;
    const int unit = e.unit->ItemIndex();
    AnsiString text;
    if (k == K::Bits8 && unit == kPercentOrTemperature) {
        SetRange(e.bar, 0, kMax8);
        text = core::FormatPercent8(unsigned(e.bar->Position()), DecimalSeparator()) + "%";
    } else if (k == K::Bits16 && unit == kPercentOrTemperature) {
        SetRange(e.bar, int(core::kKnxTemperatureMin), int(core::kKnxTemperatureMax));
        e.bar->SetInteger(2, int(core::FoldKnxTemperature(unsigned(e.bar->Position()))));
        // The indicator follows the bar onto the scale: what is shown, the
        // raw value and the value stored stay one.
        if (Number(e.value->GetText()) != e.bar->Position()) {
            TRaised following(loading_);
            e.value->pSetText(std::to_string(e.bar->Position()));
        }
        text = core::FormatKnxFloat16(unsigned(e.bar->Position()), DecimalSeparator()) + Txt(" °C");
    } else if (k == K::Bits16 && unit == kSpeed) {
        SetRange(e.bar, 0, kMax16);
        text = core::FormatKnxFloat16(unsigned(e.bar->Position()), DecimalSeparator()) + " m/s";
    } else {
        SetRange(e.bar, 0, k == K::Bits8 ? kMax8 : kMax16);
        text = std::to_string(e.bar->Position());
    }
    e.converted->pSetText(text);
}

void TForm_Inst_EIB::Edit_ChaineChange(TObject*)
{
    if (loading_ || output_ == kNone || OutputSlot().kind != Kind::Text)
        return;
    core::WriteEibText(OutputSlot().n, Edit_Chaine->GetText());
}

} // namespace eib
