/*
 * Edits the universal-output programs: each one switches the outputs of a bank during a daily
 * slot, or sets them ON or OFF at the slot start, under twilight and technical-input conditions.
 * The constructor and destructor keep the global form pointer. DefinePublished binds the controls
 * and handlers by name. Build creates the slot-program controls and the output row, all under
 * loading_. Choosing a program binds the row to that program's bytes in the configuration image
 * and shows its fields; each edit handler then writes one field of that program and redraws the
 * week chart. The bank radios change whether outputs 1-24 or 25-48 are labelled and charted.
 */
#include "util/Util_Prog_Aux.h"

#include "core/image/NamesCopy.h"
#include "core/session/ShellState.h"
#include "core/user/SlotCharts.h"
#include "shell/ShellTexts.h"

#include <string>

namespace util {

using namespace platform;
using shell::Txt;
namespace out = core::outputprogram;

// Set by the constructor; the destructor clears it only while it still points to that instance.
TForm_Util_Prog_Aux* Form_Util_Prog_Aux = nullptr;

namespace {

// The chart colours of the twilight items, shown by the combo's text.
constexpr TColor kTwilightColours[] = {TColor(0x00FF00), TColor(0xFFFF00), TColor(0xFF0000)};

// Returns the sender's Tag, or 0 when the sender is null or not a component.
int AuxTagOf(const TObject* c)
{
    const auto* component = dynamic_cast<const TComponent*>(c);
    return component ? int(component->Tag()) : 0;
}

} // namespace

TForm_Util_Prog_Aux::TForm_Util_Prog_Aux(TComponent* AOwner) : TSlotProgramPage(AOwner)
{
    Form_Util_Prog_Aux = this;
}

TForm_Util_Prog_Aux::~TForm_Util_Prog_Aux()
{
    BeforeDestruction();
    if (Form_Util_Prog_Aux == this)
        Form_Util_Prog_Aux = nullptr;
}

void TForm_Util_Prog_Aux::DefinePublished(TPublisher<TForm_Util_Prog_Aux>& p)
{
    using T = TForm_Util_Prog_Aux;
    p.Field("Select_Pas", &T::Select_Pas)
        .Field("GroupBox_Reglage", &T::GroupBox_Reglage)
        .Field("Tranche_horaire", &T::Tranche_horaire)
        .Field("Jours", &T::Jours)
        .Field("GroupBox_Aux_ON", &T::GroupBox_Aux_ON)
        .Field("Fin_tranche", &T::Fin_tranche)
        .Field("Etat_ON", &T::Etat_ON)
        .Field("Etat_OFF", &T::Etat_OFF)
        .Field("AsservCell", &T::AsservCell)
        .Field("AsservTech", &T::AsservTech)
        .Field("Aff_1_24", &T::Aff_1_24)
        .Field("Aff_25_48", &T::Aff_25_48)
        .Field("Panel4", &T::Panel4)
        .Field("Panel2", &T::Panel2)
        .Field("Chart", &T::Chart);
    // The slot handlers of the base page are published before this page's own handlers.
    PublishSlotHandlers(p);
    // Several names share one method: Etat_OFFClick uses Etat_ONClick, which reads Etat_OFF, so
    // either radio writes the same bit; the 25_48 bank and view handlers reuse their 1_24 methods
    // in the same way.
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_PasClick", &T::Select_PasClick)
        .Handler("Fin_trancheClick", &T::Fin_trancheClick)
        .Handler("Etat_ONClick", &T::Etat_ONClick)
        .Handler("Etat_OFFClick", &T::Etat_ONClick)
        .Handler("Prg_aux_ON1Click", &T::Prg_aux_ON1Click)
        .Handler("Prg_ON_aux_1MouseMove", &T::RowBoxMouseMove)
        .Handler("Prg_aux_ON_1_24Click", &T::Prg_aux_ON_1_24Click)
        .Handler("Prg_aux_ON_25_48Click", &T::Prg_aux_ON_1_24Click)
        .Handler("AsservCellChange", &T::AsservCellChange)
        .Handler("AsservCellDropDown", &T::AsservCellDropDown)
        .Handler("AsservTechChange", &T::AsservTechChange)
        .Handler("Aff_1_24Click", &T::Aff_1_24Click)
        .Handler("Aff_25_48Click", &T::Aff_1_24Click)
        .Handler("Nom_1MouseMove", &T::Nom_1MouseMove)
        .Handler("Aff_1_24MouseMove", &T::Aff_1_24MouseMove)
        .Handler("Aff_25_48MouseMove", &T::Aff_25_48MouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Panel1MouseMove", &T::PanelMouseMove)
        .Handler("Panel2MouseMove", &T::PanelMouseMove);
}

void TForm_Util_Prog_Aux::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_PROG_AUX";
    {
        // Build runs under loading_, so the handlers fired by the initial checks write nothing.
        // The chart is drawn after the scope ends, because RedrawChart returns while loading_ is
        // raised.
        TRaised loading(loading_);
        Build();
    }
    RedrawChart();
}

void TForm_Util_Prog_Aux::Build()
{
    programs = std::make_unique<TSlotProgramControls>(this, core::kOutputPrograms, true, loading_);
    // The returned row stays unbound until Select_PasClick attaches it to a program's bytes.
    outputs = &AddRow(
        {"Prg_aux_ON_", "Prg_aux_ON_1_24", "Prg_aux_ON_25_48", "Label_Prg_aux_ON_1_12", "Label_Prg_aux_ON_13_24"},
        "Programmation -> Universelle ON N° ");
    for (int r = 1; r <= core::kOutputChartRows; ++r) {
        // The labels Nom_1 to Nom_24 start out numbered for the first bank; Aff_1_24Click
        // renumbers them.
        rowLabels[std::size_t(r - 1)] = Control<platform::TLabel>("Nom_" + std::to_string(r));
        rowLabels[std::size_t(r - 1)]->SetCaption(std::to_string(r) + " : ");
    }
    Aff_1_24->SetChecked(true);
    programs->shownAll->SetChecked(true);
    // The list holds 1 to kSlotPrograms, so item i selects program i + 1.
    Select_Pas->Items()->Clear();
    for (int p = 1; p <= core::kSlotPrograms; ++p)
        Select_Pas->Items()->Add(std::to_string(p));
    programs->ShowInUse();
    SetHoverPanels({Panel4, Panel2});
    Chart->SetDaySeparators(core::kOutputChart.left);
    Chart->SetStrips(core::ChartRowStrips(core::kOutputChart, core::kOutputChartRows));
}

void TForm_Util_Prog_Aux::FormClose(TObject*, TCloseAction&) {}

void TForm_Util_Prog_Aux::Select_PasClick(TObject*)
{
    const int index = Select_Pas->ItemIndex();
    if (index < 0)
        return;
    {
        TRaised loading(loading_);
        for (TWinControl* c :
             std::initializer_list<TWinControl*>{GroupBox_Reglage, Tranche_horaire, Jours, GroupBox_Aux_ON})
            c->SetEnabled(true);
        AsservCell->SetColor(clWhite);
        AsservTech->SetColor(clWhite);
        programs->Select(index + 1);
        const core::RecordView r = programs->Program();
        // The program's offset in the configuration image, taken as a pointer difference. The row
        // is bound to the output bytes at at + kOutputs and to the bank bit at byte at +
        // OutputBank.byte, at OutputBank.shift.
        const std::uint16_t at = std::uint16_t(r.Bytes() - core::ConfigurationImage);
        outputs->Attach(
            {std::uint16_t(at + out::kOutputs), {std::uint16_t(at + out::OutputBank.byte), out::OutputBank.shift}});
        outputs->Show();
        // Shown only: the condition is written when the user chooses an item.
        AsservCell->SetItemIndex(core::TwilightItem(r.Get(out::TwilightCondition)));
        // Called after the item is set, because the colour follows the item shown.
        ShowTwilightColour();
        AsservTech->SetItemIndex(int(r.Get(out::TechnicalInputCondition)));
        const bool noEnd = r.Test(out::NoEndProcessing);
        Fin_tranche->SetChecked(noEnd);
        ShowEndChoice(noEnd);
        (r.Test(out::StateOff) ? Etat_OFF : Etat_ON)->SetChecked(true);
    }
    // Drawn after the loading scope closes, since RedrawChart does nothing while loading_ is
    // raised.
    RedrawChart();
}

// With no end processing the slot has no end time: the end control is disabled and the ON/OFF
// choice enabled. Without it the reverse holds.
void TForm_Util_Prog_Aux::ShowEndChoice(bool noEnd)
{
    programs->to->SetEnabled(!noEnd);
    Etat_ON->SetEnabled(noEnd);
    Etat_OFF->SetEnabled(noEnd);
}

void TForm_Util_Prog_Aux::ShowTwilightColour()
{
    const int item = AsservCell->ItemIndex();
    // An item with no colour entry, including -1, leaves the font colour as it was.
    if (item >= 0 && item < int(std::size(kTwilightColours)))
        AsservCell->Font()->SetColor(kTwilightColours[item]);
}

void TForm_Util_Prog_Aux::Fin_trancheClick(TObject*)
{
    if (!Editing())
        return;
    programs->Program().Write(out::NoEndProcessing, Fin_tranche->Checked());
    ShowEndChoice(Fin_tranche->Checked());
    RedrawChart();
}

void TForm_Util_Prog_Aux::Etat_ONClick(TObject*)
{
    if (!Editing())
        return;
    // StateOff follows Etat_OFF whichever radio was clicked: it is true when OFF is checked.
    programs->Program().Write(out::StateOff, Etat_OFF->Checked());
    RedrawChart();
}

void TForm_Util_Prog_Aux::Prg_aux_ON1Click(TObject* Sender)
{
    RowBoxClick(Sender);
    // RowBoxClick handles the box itself; the chart is redrawn only outside loading.
    if (!loading_)
        RedrawChart();
}

void TForm_Util_Prog_Aux::Prg_aux_ON_1_24Click(TObject* Sender)
{
    RowBankClick(Sender);
    if (!loading_)
        RedrawChart();
}

void TForm_Util_Prog_Aux::AsservCellChange(TObject*)
{
    // The colour is updated even while loading, but the condition is written only when Editing()
    // holds and an item is chosen.
    ShowTwilightColour();
    if (Editing() && AsservCell->ItemIndex() >= 0)
        programs->Program().Set(out::TwilightCondition, core::TwilightCondition(AsservCell->ItemIndex()));
    RedrawChart();
}

void TForm_Util_Prog_Aux::AsservCellDropDown(TObject*)
{
    // The list opens in black; the item colour returns only through AsservCellChange.
    AsservCell->Font()->SetColor(clBlack);
}

void TForm_Util_Prog_Aux::AsservTechChange(TObject*)
{
    if (!Editing() || AsservTech->ItemIndex() < 0)
        return;
    programs->Program().Set(out::TechnicalInputCondition, unsigned(AsservTech->ItemIndex()));
    RedrawChart();
}

void TForm_Util_Prog_Aux::Aff_1_24Click(TObject*)
{
    if (loading_)
        return;
    // Row r is labelled first + r + 1, where first is 0 for the first bank and kOutputsPerBank for
    // the second.
    const int first = Aff_25_48->Checked() ? core::kOutputsPerBank : 0;
    for (std::size_t r = 0; r < rowLabels.size(); ++r)
        rowLabels[r]->SetCaption(std::to_string(first + int(r) + 1) + " : ");
    RedrawChart();
}

void TForm_Util_Prog_Aux::RedrawChart()
{
    // Skips drawing while loading and before Chart is bound.
    if (loading_ || !Chart)
        return;
    Chart->SetBars(core::OutputChartBars(Aff_25_48->Checked(), programs->ChartedProgram()));
}

void TForm_Util_Prog_Aux::Nom_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The label's Tag plus the bank offset gives the output number used for the name lookup.
    const int n = AuxTagOf(Sender) + (Aff_25_48->Checked() ? core::kOutputsPerBank : 0);
    ShowInfo(Txt("Sortie Universelle ") + std::to_string(n) + " [" +
             core::DisplayName(core::kOutputNames, std::size_t(n)) + "]");
}

void TForm_Util_Prog_Aux::Aff_1_24MouseMove(TObject*, TShiftState, int, int)
{
    ShowInfoUtf8("Affichage des 24 premières sorties universelles");
}

void TForm_Util_Prog_Aux::Aff_25_48MouseMove(TObject*, TShiftState, int, int)
{
    ShowInfoUtf8("Affichage des 24 dernières sorties universelles ");
}

} // namespace util
