/*
 * Runs the calendar page. Picking a command in Select_commande sets command_ to its 1-based
 * number, and Record() then views that command's record. Select_commandeClick loads every control
 * from the record with loading_ raised, so the change and click handlers it sets off return early.
 * Afterwards each handler writes one field straight back to the record. Check boxes and radios are
 * driven by the tables kCalendarFlags and kCalendarChoices: DefinePublished binds each
 * "<name>Click" to FlagClick, which finds the sender's name in the same tables. The user boxes and
 * the two bank radios go through TUserBankBoxes.
 */
#include "util/Util_Calend.h"

#include "core/image/Bits.h"
#include "core/install/ScenarioRecord.h"
#include "core/session/ShellState.h"
#include "core/user/CalendarCommand.h"
#include "core/user/UserRecord.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ScopeGuards.h"
#include "shell/ShellTexts.h"
#include "util/UtilPages.h"

#include <string>

namespace util {

using namespace platform;
using shell::Txt;
namespace cal = core::calendar;
using PF = core::scenario::ProgramFamily;

// The constructor sets this and the destructor clears it.
TForm_Util_Calend* Form_Util_Calend = nullptr;

namespace {

// Check boxes of one bit of the command.
struct CalendarFlag {
    // This is the control's name. It is used both to find the box and to build its "<name>Click"
    // handler name.
    const char* box;
    core::BitField field;
};
// Each check box writes its checked state as the one bit of its field.
constexpr CalendarFlag kCalendarFlags[] = {
    {"analyse_annee", cal::NoYearCheck}, {"analyse_mois", cal::NoMonthCheck}, {"analyse_jour", cal::NoDayCheck},
    {"analyse_heure", cal::NoHourCheck}, {"Valid_commande", cal::InUse},
};

// Radios: the value each writes, and for the program families the
// not-processed bit beside the processed one.
constexpr core::RadioChoice kCalendarChoices[] = {
    {"Non_mode", cal::Mode, 0},
    {"Hiver", cal::Mode, 1},
    {"Ete", cal::Mode, 2},
    {"Hors_gel", cal::Mode, 3},
    {"Valid", cal::InvalidateUsers, 0},
    {"Invalid", cal::InvalidateUsers, 1},
    {"Prog_aux_traite", cal::ProgramProcessed(PF::Outputs), 1, cal::ProgramNotProcessed(PF::Outputs), 0},
    {"Prog_aux_non_traite", cal::ProgramProcessed(PF::Outputs), 0, cal::ProgramNotProcessed(PF::Outputs), 1},
    {"Prog_aux_inch", cal::ProgramProcessed(PF::Outputs), 0, cal::ProgramNotProcessed(PF::Outputs), 0},
    {"Prog_util_traite", cal::ProgramProcessed(PF::AccessControl), 1, cal::ProgramNotProcessed(PF::AccessControl), 0},
    {"Prog_util_non_traite", cal::ProgramProcessed(PF::AccessControl), 0, cal::ProgramNotProcessed(PF::AccessControl),
     1},
    {"Prog_util_inch", cal::ProgramProcessed(PF::AccessControl), 0, cal::ProgramNotProcessed(PF::AccessControl), 0},
    {"Prog_En_Hors_traite", cal::ProgramProcessed(PF::Arming), 1, cal::ProgramNotProcessed(PF::Arming), 0},
    {"Prog_En_Hors_non_traite", cal::ProgramProcessed(PF::Arming), 0, cal::ProgramNotProcessed(PF::Arming), 1},
    {"Prog_En_Hors_inch", cal::ProgramProcessed(PF::Arming), 0, cal::ProgramNotProcessed(PF::Arming), 0},
};

} // namespace

TForm_Util_Calend::TForm_Util_Calend(TComponent* AOwner) : TUtilPage(AOwner)
{
    Form_Util_Calend = this;
}

TForm_Util_Calend::~TForm_Util_Calend()
{
    BeforeDestruction();
    // The pointer is cleared only when it still names this instance, so destroying another
    // instance leaves the live one registered.
    if (Form_Util_Calend == this)
        Form_Util_Calend = nullptr;
}

void TForm_Util_Calend::DefinePublished(TPublisher<TForm_Util_Calend>& p)
{
    using T = TForm_Util_Calend;
    p.Field("Select_commande", &T::Select_commande)
        .Field("scenario_calendrier", &T::scenario_calendrier)
        .Field("Valid_commande", &T::Valid_commande)
        .Field("Panel1", &T::Panel1)
        .Field("Date_Heure_commande", &T::Date_Heure_commande)
        .Field("Actions_cal", &T::Actions_cal)
        .Field("Date_commande", &T::Date_commande)
        .Field("Heure_commande", &T::Heure_commande)
        .Field("radio1", &T::radio1)
        .Field("radio2", &T::radio2)
        .Field("Rac_Ctrl_Acces", &T::Rac_Ctrl_Acces);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_commandeClick", &T::Select_commandeClick)
        .Handler("Date_commandeChange", &T::Date_commandeChange)
        .Handler("Heure_commandeChange", &T::Heure_commandeChange)
        .Handler("scenario_calendrierClick", &T::scenario_calendrierClick)
        .Handler("Util_1Click", &T::Util_1Click)
        .Handler("radio1Click", &T::radio1Click)
        .Handler("Rac_Ctrl_AccesClick", &T::Rac_Ctrl_AccesClick)
        .Handler("Util_1MouseMove", &T::Util_1MouseMove)
        .Handler("Actions_calMouseMove", &T::Actions_calMouseMove)
        .Handler("Panel1MouseMove", &T::PanelMouseMove)
        .Handler("Date_Heure_commandeMouseMove", &T::PanelMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove);
    // Handler names are built from the table rows, so each row's name must match a control and its
    // event binding on the form.
    for (const CalendarFlag& f : kCalendarFlags)
        p.Handler((std::string(f.box) + "Click").c_str(), &T::FlagClick);
    // Every radio of the choices table is also routed to FlagClick, which tells the radios apart
    // by name.
    for (const core::RadioChoice& c : kCalendarChoices)
        p.Handler((std::string(c.radio) + "Click").c_str(), &T::FlagClick);
}

core::RecordView TForm_Util_Calend::Record() const
{
    return core::CalendarCommand(command_);
}

void TForm_Util_Calend::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_CALEND";
    // loading_ stays raised until the end of this function, so handlers set off by the control
    // updates below return early.
    TRaised loading(loading_);
    // users is built here. Util_1Click, radio1Click and Util_1MouseMove dereference it, so they
    // rely on FormCreate having run.
    users = std::make_unique<TUserBankBoxes>(this);
    // The year is stored less 2000 in one byte.
    Date_commande->SetMinDate(EncodeDate(core::kCalendarFirstYear, 1, 1));
    Date_commande->SetMaxDate(EncodeDate(core::kCalendarLastYear, 12, 31));
    {
        TUpdateScope update(*scenario_calendrier->Items());
        scenario_calendrier->Items()->Clear();
        // Item 0 "Aucun" is scenario 0 and item s is scenario s, so ItemIndex equals the stored
        // value both ways (see Select_commandeClick and scenario_calendrierClick).
        scenario_calendrier->Items()->Add("Aucun");
        for (std::size_t s = 1; s <= core::kScenarioCount; ++s)
            scenario_calendrier->Items()->Add(core::ScenarioListText(s));
    }
    // The lower bank is shown until a command is picked.
    users->ShowBank(1);
    SetHoverPanels({Panel1, Date_Heure_commande, Actions_cal});
}

void TForm_Util_Calend::FormClose(TObject*, TCloseAction&) {}

void TForm_Util_Calend::Select_commandeClick(TObject*)
{
    const int index = Select_commande->ItemIndex();
    // -1 means no item is selected, and nothing is loaded.
    if (index < 0)
        return;
    TRaised loading(loading_);
    // Index 0 is command 1, so command_ runs from 1 up.
    command_ = index + 1;
    const core::RecordView r = Record();
    // When the stored date is unreadable, the pickers keep their previous values and the error is
    // shown. The rest of the record still loads.
    if (const auto t = core::StoredCalendarDate(r)) {
        Date_commande->SetDate(t->year, t->month, t->day);
        Heure_commande->SetTime(t->hour, t->minute, 0);
    } else {
        ShowInfoUtf8("Erreur format date");
    }
    for (const CalendarFlag& f : kCalendarFlags)
        Control<TCheckBox>(f.box)->SetChecked(r.Test(f.field));
    const unsigned scenario = r.Get(cal::Scenario);
    // A stored scenario beyond kScenarioCount clears the selection (-1) instead of picking an
    // item.
    scenario_calendrier->SetItemIndex(scenario <= core::kScenarioCount ? int(scenario) : -1);
    // These panels and the in-use box become usable from the first pick on.
    for (TWinControl* c : std::initializer_list<TWinControl*>{Date_Heure_commande, Actions_cal, Valid_commande})
        c->SetEnabled(true);
    for (TWinControl* c : std::initializer_list<TWinControl*>{Date_commande, Heure_commande, scenario_calendrier})
        c->SetColor(clWindow);
    // Only the radios whose ShownBy matches the record are checked here.
    for (const core::RadioChoice& c : kCalendarChoices)
        if (c.ShownBy(r))
            Control<TRadioButton>(c.radio)->SetChecked(true);
    // The bank bit picks the radio. The bank is then shown explicitly, since radio1Click returns
    // early for this record while loading_ is raised.
    const bool upper = r.Test(cal::UserBank);
    (upper ? radio2 : radio1)->SetChecked(true);
    // Super users are swept at every pick, whichever bank was shown before.
    users->ShowBank(upper ? core::kUsersPerBank + 1 : 1);
    // The 48 boxes are loaded from the record's kUsers bytes after the bank's labels and enabled
    // states are set.
    core::ShowBits48(r.At(cal::kUsers), users->boxes);
}

void TForm_Util_Calend::Date_commandeChange(TObject*)
{
    // Nothing is written while loading or before a command is picked.
    if (loading_ || command_ == kNone)
        return;
    core::WriteCalendarDate(Record(), Date_commande->Year(), Date_commande->Month(), Date_commande->Day());
}

void TForm_Util_Calend::Heure_commandeChange(TObject*)
{
    if (loading_ || command_ == kNone)
        return;
    core::WriteCalendarTime(Record(), Heure_commande->Hour(), Heure_commande->Minute());
}

void TForm_Util_Calend::FlagClick(TObject* Sender)
{
    if (loading_ || command_ == kNone)
        return;
    // A sender that is not a component is ignored.
    const auto* component = dynamic_cast<const TComponent*>(Sender);
    if (!component)
        return;
    const core::RecordView r = Record();
    for (const CalendarFlag& f : kCalendarFlags)
        if (component->Name() == f.box)
            r.Write(f.field, static_cast<const TCheckBox*>(component)->Checked());
    for (const core::RadioChoice& c : kCalendarChoices)
        if (component->Name() == c.radio && static_cast<const TRadioButton*>(component)->Checked())
            c.WriteTo(r);
}

void TForm_Util_Calend::scenario_calendrierClick(TObject*)
{
    const int item = scenario_calendrier->ItemIndex();
    // An empty selection (-1) is ignored, as is any click while loading or before a command is
    // picked.
    if (loading_ || command_ == kNone || item < 0)
        return;
    Record().Set(cal::Scenario, unsigned(item));
}

void TForm_Util_Calend::Util_1Click(TObject* Sender)
{
    // The lower bank is always asked for here. The result serves both as the bit number in kUsers
    // and, less 1, as the index into users->boxes.
    const int u = users->UserOf(Sender, false);
    if (loading_ || command_ == kNone || u == 0)
        return;
    core::WriteBit48(Record().At(cal::kUsers), unsigned(u), users->boxes[std::size_t(u - 1)]->Checked());
}

void TForm_Util_Calend::radio1Click(TObject* Sender)
{
    const auto* radio = dynamic_cast<const TComponent*>(Sender);
    // The radio's Tag holds the first user of its bank: 1 or kUsersPerBank + 1. Any other Tag, or
    // a non-component sender, is ignored.
    const int first = radio ? int(radio->Tag()) : 0;
    if (first != 1 && first != core::kUsersPerBank + 1)
        return;
    users->ShowBank(first);
    // The bank is redrawn even while loading, but the record's bank bit is written only outside
    // loading and with a command picked.
    if (!loading_ && command_ != kNone)
        Record().Write(cal::UserBank, first != 1);
}

void TForm_Util_Calend::Rac_Ctrl_AccesClick(TObject*)
{
    JumpToUtilisationPage(kAccessControlPage);
}

void TForm_Util_Calend::Util_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // radio2 being checked selects the upper bank for the hover text.
    ShowInfo(users->HoverText(Sender, radio2->Checked()));
}

void TForm_Util_Calend::Actions_calMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    HighlightPanel(Actions_cal);
}

void TForm_Util_Calend::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // The hover panel is the one enclosing the sender.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Util_Calend::FormMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    FlattenPanels();
}

} // namespace util
