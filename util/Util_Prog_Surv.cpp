/*
 * Edits the arming programs through the slot-program controls of its base page and keeps each
 * program's week chart current. Choosing a program in ComboBox1 loads its end flag and, per group,
 * one of three exclusive check boxes (unchanged, disarm, arm) from two bit masks in the record.
 * Clicking a box or the end flag writes back to the record and redraws the chart. The loading_
 * flag is raised while controls are filled, and RedrawChart does nothing while it is up, so each
 * loader redraws once after its own scope closes.
 */
#include "util/Util_Prog_Surv.h"

#include "core/image/NamesCopy.h"
#include "core/session/ShellState.h"
#include "core/user/SlotCharts.h"
#include "shell/ShellTexts.h"

#include <string>

namespace util {

using namespace platform;
using shell::Txt;
namespace arm = core::armingprogram;

TForm_Util_Prog_Surv* Form_Util_Prog_Surv = nullptr;

namespace {

// The order matches GroupAction (Unchanged 0, Disarm 1, Arm 2), because groupBoxes is indexed by
// action and ShowGroupAction ticks the box whose index equals the action.
const char* const kActionPrefixes[] = {"Inch_", "Hors_", "En_"};

// Gives the control's Tag, or 0 for a sender that is not a component; GroupClick rejects 0 as out
// of range.
int SurvTagOf(const TObject* c)
{
    const auto* component = dynamic_cast<const TComponent*>(c);
    return component ? int(component->Tag()) : 0;
}

} // namespace

TForm_Util_Prog_Surv::TForm_Util_Prog_Surv(TComponent* AOwner) : TSlotProgramPage(AOwner)
{
    Form_Util_Prog_Surv = this;
}

TForm_Util_Prog_Surv::~TForm_Util_Prog_Surv()
{
    BeforeDestruction();
    // Clears the global only if it still points here, so destroying an older instance cannot null
    // out a newer one.
    if (Form_Util_Prog_Surv == this)
        Form_Util_Prog_Surv = nullptr;
}

void TForm_Util_Prog_Surv::DefinePublished(TPublisher<TForm_Util_Prog_Surv>& p)
{
    using T = TForm_Util_Prog_Surv;
    p.Field("ComboBox1", &T::ComboBox1)
        .Field("Tranche_horaire", &T::Tranche_horaire)
        .Field("Jours", &T::Jours)
        .Field("Etat_Groupes", &T::Etat_Groupes)
        .Field("Fin_tranche", &T::Fin_tranche)
        .Field("Panel1", &T::Panel1)
        .Field("Panel2", &T::Panel2)
        .Field("Chart", &T::Chart);
    PublishSlotHandlers(p);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("ComboBox1Click", &T::ComboBox1Click)
        .Handler("Fin_trancheClick", &T::Fin_trancheClick)
        .Handler("Hors_G1Click", &T::Hors_G1Click)
        .Handler("En_G1Click", &T::En_G1Click)
        .Handler("inch_G1Click", &T::inch_G1Click)
        .Handler("Inch_1MouseMove", &T::Inch_1MouseMove)
        .Handler("Hors_1MouseMove", &T::Hors_1MouseMove)
        .Handler("En_1MouseMove", &T::En_1MouseMove)
        .Handler("Label4MouseMove", &T::Label4MouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Panel1MouseMove", &T::PanelMouseMove)
        .Handler("Panel2MouseMove", &T::PanelMouseMove);
}

void TForm_Util_Prog_Surv::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_PROG_SURV";
    {
        // The braces limit loading_ to the setup, so the RedrawChart call after them can draw.
        TRaised loading(loading_);
        programs = std::make_unique<TSlotProgramControls>(this, core::kArmingPrograms, true, loading_);
        // Binds box Inch_3 to groupBoxes[0][2], Hors_3 to [1][2] and En_3 to [2][2].
        for (std::size_t a = 0; a < groupBoxes.size(); ++a)
            for (int g = 1; g <= kGroups; ++g)
                groupBoxes[a][std::size_t(g - 1)] = Control<TCheckBox>(kActionPrefixes[a] + std::to_string(g));
        programs->ShowInUse();
        programs->shownAll->SetChecked(true);
        SetHoverPanels({Panel2, Panel1});
        Chart->SetDaySeparators(core::kArmingChart.left);
        Chart->SetStrips(core::ChartRowStrips(core::kArmingChart, core::kArmingChartRows));
    }
    RedrawChart();
}

void TForm_Util_Prog_Surv::FormClose(TObject*, TCloseAction&) {}

void TForm_Util_Prog_Surv::ComboBox1Click(TObject*)
{
    const int index = ComboBox1->ItemIndex();
    if (index < 0)
        return;
    {
        TRaised loading(loading_);
        for (TGroupBox* c : {Tranche_horaire, Jours, Etat_Groupes})
            c->SetEnabled(true);
        // List items are 0-based and program numbers start at 1, so item 0 selects program 1.
        programs->Select(index + 1);
        const core::RecordView r = programs->Program();
        const bool noEnd = r.Test(arm::NoEndProcessing);
        Fin_tranche->SetChecked(noEnd);
        // With end processing turned off, the end time of the slot has no use, so its control is
        // disabled.
        programs->to->SetEnabled(!noEnd);
        for (int g = 1; g <= kGroups; ++g) {
            const unsigned bit = 1u << (g - 1);
            // If a group's bit is set in both masks, the disarm test comes first and the group
            // shows as disarmed. For example, with GroupsToDisarm 0b0100, group 3 (bit 4) shows
            // Disarm.
            ShowGroupAction(g, r.Get(arm::GroupsToDisarm) & bit ? GroupAction::Disarm
                               : r.Get(arm::GroupsToArm) & bit  ? GroupAction::Arm
                                                                : GroupAction::Unchanged);
        }
    }
    RedrawChart();
}

void TForm_Util_Prog_Surv::ShowGroupAction(int g, GroupAction a)
{
    // Ticks only the box at index a among group g's three boxes and unticks the other two.
    TRaised loading(loading_);
    for (std::size_t b = 0; b < groupBoxes.size(); ++b)
        groupBoxes[b][std::size_t(g - 1)]->SetChecked(b == std::size_t(a));
}

void TForm_Util_Prog_Surv::GroupClick(const TObject* Sender, GroupAction action)
{
    if (!Editing())
        return;
    const int g = SurvTagOf(Sender);
    const auto* box = dynamic_cast<const TCheckBox*>(Sender);
    if (g < 1 || g > kGroups || !box)
        return;
    const core::RecordView r = programs->Program();
    const unsigned bit = 1u << (g - 1);
    // Unticking the disarm or arm box leaves the group unchanged, and both of its bits get cleared
    // below.
    if (!box->Checked()) {
        // An unticked "unchanged" box leaves the program as it is.
        if (action == GroupAction::Unchanged)
            return;
        action = GroupAction::Unchanged;
    }
    // Disarm sets the group's bit in GroupsToDisarm and clears it in GroupsToArm, Arm does the
    // opposite, and Unchanged clears both, so at most one mask holds the bit.
    r.Set(arm::GroupsToDisarm,
          action == GroupAction::Disarm ? r.Get(arm::GroupsToDisarm) | bit : r.Get(arm::GroupsToDisarm) & ~bit);
    r.Set(arm::GroupsToArm,
          action == GroupAction::Arm ? r.Get(arm::GroupsToArm) | bit : r.Get(arm::GroupsToArm) & ~bit);
    ShowGroupAction(g, action);
    RedrawChart();
}

void TForm_Util_Prog_Surv::Hors_G1Click(TObject* Sender)
{
    GroupClick(Sender, GroupAction::Disarm);
}

void TForm_Util_Prog_Surv::En_G1Click(TObject* Sender)
{
    GroupClick(Sender, GroupAction::Arm);
}

void TForm_Util_Prog_Surv::inch_G1Click(TObject* Sender)
{
    GroupClick(Sender, GroupAction::Unchanged);
}

void TForm_Util_Prog_Surv::Fin_trancheClick(TObject*)
{
    if (!Editing())
        return;
    programs->Program().Write(arm::NoEndProcessing, Fin_tranche->Checked());
    programs->to->SetEnabled(!Fin_tranche->Checked());
    RedrawChart();
}

void TForm_Util_Prog_Surv::RedrawChart()
{
    // Skips drawing while controls are being filled and before the Chart field is bound.
    if (loading_ || !Chart)
        return;
    Chart->SetBars(core::ArmingChartBars(programs->ChartedProgram()));
}

AnsiString TForm_Util_Prog_Surv::GroupText(const char* what, const TObject* Sender) const
{
    const int g = SurvTagOf(Sender);
    // For example, group 3 gives the translated text, then "3 [", the group's display name and
    // "]".
    return Txt(what) + std::to_string(g) + " [" + core::DisplayName(core::kGroupNames, std::size_t(g)) + "]";
}

void TForm_Util_Prog_Surv::Inch_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    ShowInfo(GroupText("Etat inchangé sur groupe ", Sender));
}

void TForm_Util_Prog_Surv::Hors_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    ShowInfo(GroupText("Mise HORS surveillance du groupe ", Sender));
}

void TForm_Util_Prog_Surv::En_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    ShowInfo(GroupText("Mise EN surveillance du groupe ", Sender));
}

void TForm_Util_Prog_Surv::Label4MouseMove(TObject* Sender, TShiftState, int, int)
{
    ShowInfo(GroupText("Groupe ", Sender));
}

} // namespace util
