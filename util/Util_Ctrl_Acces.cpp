/*
 * Runs the access control page. Picking a user in Select_Util sets user_, then reloads every
 * control from that user's record with loading_ raised. After that, handlers write single fields
 * back into the configuration image: flags through kUserFlags and FlagClick, group bits by Tag,
 * and the access code, badge identifier and name as whole entries. The form listens for badge
 * learning from FormCreate on and stops through Forget, both on close and on destruction.
 * ShowLearningResult and ShowBadgeNumber put enrolment results and the last badge number on the
 * page. The slot program part comes from TSlotProgramPage through PublishSlotHandlers,
 * BuildProgramPanel and RedrawChart.
 */
#include "util/Util_Ctrl_Acces.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/user/UserRecord.h"
#include "platform/controls/WholeEntry.h"
#include "platform/host/MessageBox.h"
#include "platform/rtl/ScopeGuards.h"
#include "shell/ShellTexts.h"
#include "util/InfoDialogs.h"
#include "util/UtilPages.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace util {

using namespace platform;
using shell::Txt;
namespace ur = core::userrecord;

// The constructor sets this and the destructor clears it, only while it still names this instance.
TForm_Util_Ctrl_Acces* Form_Util_Ctrl_Acces = nullptr;

namespace {

constexpr TColor kEnrolledGreen = 0x00B000;
// This masks the access code unless Code_en_clair is ticked.
constexpr char kAccessCodeMask = '#';

// Check boxes and radios that write one field of the user's record.
struct UserFlag {
    const char* control;
    core::BitField field;
    unsigned value; // for a radio; a check box writes its state
};
// Radios that share a field write different values: tous_gr and indiv_gr write 0 and 1, and the
// four badge actions write 0 to 3.
constexpr UserFlag kUserFlags[] = {
    {"Valid_badge", ur::BadgeValid, 1},
    {"Uniquement_g1", ur::StrikeOneOnly, 1},
    {"Action_lecteur_sec", ur::SecondaryReaders, 1},
    {"tous_gr", ur::IndividualGroups, 0},
    {"indiv_gr", ur::IndividualGroups, 1},
    {"Scenario", ur::BadgeAction, 0},
    {"Action_1_badge", ur::BadgeAction, 1},
    {"Action_2_badge", ur::BadgeAction, 2},
    {"Action_3_badge", ur::BadgeAction, 3},
};

// A sender that is not a component gives 0, which every caller rejects as out of range.
int AccesTagOf(const TObject* c)
{
    const auto* component = dynamic_cast<const TComponent*>(c);
    return component ? int(component->Tag()) : 0;
}

// The user whose badge was presented last, 0 for none.
int LastBadgeUser()
{
    // A value outside 1 to kAccessUsers gives 0.
    const int u = core::Supervision.StatusPages.Page5[22];
    return u >= 1 && u <= core::kAccessUsers ? u : 0;
}

AnsiString AccessGroupName(int g)
{
    // Groups are numbered from 1 on the page, but name records are indexed from 0.
    return core::NameText(core::ObjectNameRecord(core::NameList::Groups, g - 1));
}

} // namespace

TForm_Util_Ctrl_Acces::TForm_Util_Ctrl_Acces(TComponent* AOwner) : TSlotProgramPage(AOwner)
{
    Form_Util_Ctrl_Acces = this;
}

TForm_Util_Ctrl_Acces::~TForm_Util_Ctrl_Acces()
{
    BeforeDestruction();
    // Stopping listening here as well covers a form destroyed without being closed.
    Forget();
    if (Form_Util_Ctrl_Acces == this)
        Form_Util_Ctrl_Acces = nullptr;
}

void TForm_Util_Ctrl_Acces::DefinePublished(TPublisher<TForm_Util_Ctrl_Acces>& p)
{
    using T = TForm_Util_Ctrl_Acces;
    p.Field("Select_Util", &T::Select_Util)
        .Field("Aff_Util", &T::Aff_Util)
        .Field("badge_scenario", &T::badge_scenario)
        .Field("Edit_nom", &T::Edit_nom)
        .Field("Valid_nom_bouton", &T::Valid_nom_bouton)
        .Field("Enr_badge", &T::Enr_badge)
        .Field("Bouton_info_clavier", &T::Bouton_info_clavier)
        .Field("Bouton_info_le", &T::Bouton_info_le)
        .Field("Code_acces", &T::Code_acces)
        .Field("ID_utilisateur", &T::ID_utilisateur)
        .Field("Code_en_clair", &T::Code_en_clair)
        .Field("Valid_badge", &T::Valid_badge)
        .Field("Uniquement_g1", &T::Uniquement_g1)
        .Field("Root", &T::Root)
        .Field("Action_lecteur_sec", &T::Action_lecteur_sec)
        .Field("tous_gr", &T::tous_gr)
        .Field("indiv_gr", &T::indiv_gr)
        .Field("radio1", &T::radio1)
        .Field("radio2", &T::radio2)
        .Field("Texte_enr", &T::Texte_enr)
        .Field("num_badge", &T::num_badge)
        .Field("Rac_Calend", &T::Rac_Calend)
        .Field("Info", &T::Info)
        .Field("Label_Gr_Asserv", &T::Label_Gr_Asserv)
        .Field("General", &T::General)
        .Field("Badges", &T::Badges)
        .Field("Codes", &T::Codes)
        .Field("Asser_al", &T::Asser_al)
        .Field("Tranche_horaire", &T::Tranche_horaire)
        .Field("Jours", &T::Jours)
        .Field("Utilisateur", &T::Utilisateur)
        .Field("Panel_Gen", &T::Panel_Gen)
        .Field("ProgInv", &T::ProgInv)
        .Field("Select_Pas", &T::Select_Pas)
        .Field("Chart", &T::Chart);
    // The slot page's handlers are published before this page's own.
    PublishSlotHandlers(p);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_UtilClick", &T::Select_UtilClick)
        .Handler("Valid_nom_boutonClick", &T::Valid_nom_boutonClick)
        .Handler("Code_accesChange", &T::Code_accesChange)
        .Handler("Code_en_clairClick", &T::Code_en_clairClick)
        .Handler("ID_utilisateurChange", &T::ID_utilisateurChange)
        .Handler("RootClick", &T::RootClick)
        .Handler("Gr_1Click", &T::Gr_1Click)
        .Handler("Confirm_1Click", &T::Confirm_1Click)
        .Handler("badge_scenarioClick", &T::badge_scenarioClick)
        .Handler("Ass_al_1Click", &T::Ass_al_1Click)
        .Handler("Ass_al_Gr_1Click", &T::Ass_al_Gr_1Click)
        .Handler("Enr_badgeClick", &T::Enr_badgeClick)
        .Handler("Bouton_info_clavierClick", &T::Bouton_info_clavierClick)
        .Handler("Bouton_info_leClick", &T::Bouton_info_leClick)
        .Handler("Rac_CalendClick", &T::Rac_CalendClick)
        .Handler("Gr_1MouseMove", &T::Gr_1MouseMove)
        .Handler("Confirm_1MouseMove", &T::Confirm_1MouseMove)
        .Handler("num_badgeMouseMove", &T::num_badgeMouseMove)
        .Handler("Panel_GenMouseMove", &T::Panel_GenMouseMove)
        .Handler("BadgesMouseMove", &T::BadgesMouseMove)
        .Handler("ProgInvMouseMove", &T::ProgInvMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Select_PasClick", &T::Select_PasClick)
        .Handler("Util_1Click", &T::Util_1Click)
        .Handler("radio1Click", &T::radio1Click)
        .Handler("Aff_UtilClick", &T::Aff_UtilClick)
        .Handler("Util_1MouseMove", &T::Util_1MouseMove);
    for (const UserFlag& f : kUserFlags)
        p.Handler((std::string(f.control) + "Click").c_str(), &T::FlagClick);
}

core::RecordView TForm_Util_Ctrl_Acces::Record() const
{
    return core::UserRecord(user_);
}

void TForm_Util_Ctrl_Acces::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_CTRL_ACCES";
    {
        // This scope ends before ListenForLearning and RedrawChart, so those run with loading_
        // lowered.
        TRaised loading(loading_);
        const char* const actions[] = {"Scenario", "Action_1_badge", "Action_2_badge", "Action_3_badge"};
        // Radio a writes BadgeAction value a, so Select_UtilClick can index badgeActions by the
        // stored value.
        for (std::size_t a = 0; a < badgeActions.size(); ++a)
            badgeActions[a] = Control<TRadioButton>(actions[a]);
        // Group g has four boxes, Gr_g, Confirm_g, Ass_al_g and Ass_al_Gr_g, stored at index g - 1
        // and matched by their Tag in the click handlers.
        for (int g = 1; g <= kGroups; ++g) {
            const std::string n = std::to_string(g);
            groups[std::size_t(g - 1)] = Control<TCheckBox>("Gr_" + n);
            confirms[std::size_t(g - 1)] = Control<TCheckBox>("Confirm_" + n);
            alarms[std::size_t(g - 1)] = Control<TCheckBox>("Ass_al_" + n);
            alarmGroups[std::size_t(g - 1)] = Control<TCheckBox>("Ass_al_Gr_" + n);
        }
        FillUserLists();
        {
            TUpdateScope update(*badge_scenario->Items());
            badge_scenario->Items()->Clear();
            badge_scenario->Items()->Add("Aucun");
            for (std::size_t s = 1; s <= core::kScenarioCount; ++s)
                badge_scenario->Items()->Add(core::ScenarioListText(s));
        }
        // The last badge number is shown only while the link phase is engaged and that user is in
        // range.
        if (core::LinkRecord.Phase == core::PhaseEngaged && LastBadgeUser() != 0)
            num_badge->SetCaption(std::to_string(LastBadgeUser()));
        BuildProgramPanel();
        Aff_Util->SetItemIndex(0);
        SetHoverPanels({Panel_Gen, ProgInv});
        // The name, the code and the badge are stored as the user leaves
        // them, for the user they were typed for.
        StoreWhenWhole(Edit_nom, [this](TObject*) { StoreUserName(); });
        StoreWhenWhole(Code_acces, {}, core::IsWholeCode5);
        StoreWhenWhole(ID_utilisateur);
    }
    core::ListenForLearning(&core::LearningForms::accessControl, core::MarkAccessControl, this);
    RedrawChart();
}

void TForm_Util_Ctrl_Acces::FormClose(TObject*, TCloseAction&)
{
    Forget();
}

void TForm_Util_Ctrl_Acces::Forget()
{
    core::StopListening(&core::LearningForms::accessControl, core::MarkAccessControl, this);
}

void TForm_Util_Ctrl_Acces::FillUserLists()
{
    for (TComboBox* list : {Select_Util, Aff_Util}) {
        // The selection is kept across the rebuild, and -1 stays -1.
        const int index = list->ItemIndex();
        {
            TUpdateScope update(*list->Items());
            list->Items()->Clear();
            for (int u = 1; u <= core::kAccessUsers; ++u)
                list->Items()->Add(core::UserListText(u));
        }
        list->SetItemIndex(index);
    }
}

void TForm_Util_Ctrl_Acces::Select_UtilClick(TObject*)
{
    const int index = Select_Util->ItemIndex();
    // No selection (-1) leaves the page as it was.
    if (index < 0)
        return;
    TRaised loading(loading_);
    for (TWinControl* c : std::initializer_list<TWinControl*>{General, Badges, Valid_nom_bouton})
        c->SetEnabled(true);
    for (TWinControl* c : std::initializer_list<TWinControl*>{Edit_nom, badge_scenario}) {
        c->SetEnabled(true);
        c->SetColor(clWindow);
    }
    // Index 0 is user 1.
    user_ = index + 1;
    const core::RecordView r = Record();
    Edit_nom->SetText(core::AccessUserName(user_));
    // prefix_ opens the group hover texts until another user is picked.
    prefix_ = Txt("Utilisateur ") + std::to_string(user_) + " [" + core::AccessUserName(user_) + "]";
    (r.Test(ur::IndividualGroups) ? indiv_gr : tous_gr)->SetChecked(true);
    Code_acces->SetColor(clWindow);
    ShowCode();
    Valid_badge->SetChecked(r.Test(ur::BadgeValid));
    // Five digits, as the field's mask reads them back; an identifier from
    // outside beyond five digits shows as the largest.
    char id[8];
    // For example, BadgeId 123 shows as "00123", and any identifier above 99999 shows as "99999".
    // Five digits and the terminator fit in the buffer.
    std::snprintf(id, sizeof id, "%05u", std::min(core::BadgeId(user_), 99999u));
    ID_utilisateur->SetText(id);
    Uniquement_g1->SetChecked(r.Test(ur::StrikeOneOnly));
    core::ShowBits8(r.At(ur::Groups.byte), groups);
    core::ShowBits8(r.At(ur::BadgeConfirm.byte), confirms);
    Root->SetChecked(r.Test(ur::SuperUser));
    // The stored action value indexes the four action radios directly.
    badgeActions[r.Get(ur::BadgeAction)]->SetChecked(true);
    const unsigned scenario = r.Get(ur::Scenario);
    // Item s is scenario s, with 0 for "Aucun". A value beyond kScenarioCount clears the
    // selection.
    badge_scenario->SetItemIndex(scenario <= core::kScenarioCount ? int(scenario) : -1);
    ShowEnrolment();
    Action_lecteur_sec->SetChecked(r.Test(ur::SecondaryReaders));
    Codes->SetEnabled(true);
    // With no alarm validity for this user, every alarm box is disabled and keeps its previous
    // state.
    alarmValidity_ = core::UserAlarmValidity(user_);
    for (std::size_t k = 0; k < alarms.size(); ++k) {
        alarms[k]->SetEnabled(alarmValidity_.has_value());
        alarmGroups[k]->SetEnabled(alarmValidity_.has_value());
    }
    Asser_al->SetEnabled(alarmValidity_.has_value());
    Label_Gr_Asserv->SetEnabled(alarmValidity_.has_value());
    if (alarmValidity_) {
        core::ShowBits8(alarmValidity_->At(0), alarms);
        core::ShowBits8(alarmValidity_->At(1), alarmGroups);
    }
    // This sets the confirm and alarm-group boxes from the group boxes just loaded.
    UpdateGroupDependents();
}

void TForm_Util_Ctrl_Acces::ShowCode()
{
    TRaised loading(loading_);
    // A '\0' password character shows the code in plain text.
    Code_acces->SetPasswordChar(Code_en_clair->Checked() ? '\0' : kAccessCodeMask);
    // With no user picked, only the mask is changed.
    if (user_ != kNone)
        Code_acces->SetText(
            core::FormatCode5(core::AccessCode::Read(core::ConfigurationImage + core::UserCodeOffset(user_))));
}

void TForm_Util_Ctrl_Acces::ShowEnrolment()
{
    const bool enrolled = Record().Test(ur::BadgeEnrolled);
    Texte_enr->SetCaption(Txt(enrolled ? "(Badge enregistré)" : "(Attention! Badge non enregistré)"));
    Texte_enr->Font()->SetColor(enrolled ? kEnrolledGreen : clRed);
}

void TForm_Util_Ctrl_Acces::UpdateGroupDependents()
{
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const bool on = groups[g]->Checked();
        confirms[g]->SetEnabled(on);
        // Alarm-group boxes are enabled only when the user has an alarm validity.
        if (alarmValidity_)
            alarmGroups[g]->SetEnabled(on);
        if (!on) {
            // Their handlers take the group out of the record and of the alarm validity.
            confirms[g]->SetChecked(false);
            alarmGroups[g]->SetEnabled(false);
            alarmGroups[g]->SetChecked(false);
        }
    }
}

void TForm_Util_Ctrl_Acces::Valid_nom_boutonClick(TObject*)
{
    StoreUserName();
}

void TForm_Util_Ctrl_Acces::StoreUserName()
{
    if (user_ == kNone)
        return;
    // The name is written at the user's offset in the configuration image, before the lists are
    // rebuilt so they show it.
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(user_), Edit_nom->Text());
    FillUserLists();
    // After the rebuild, the user is selected again and the whole page reloaded, so the prefix and
    // name field read the stored name.
    Select_Util->SetItemIndex(user_ - 1);
    Select_UtilClick(Select_Util);
    RedrawChart();
}

void TForm_Util_Ctrl_Acces::Code_accesChange(TObject*)
{
    if (loading_ || user_ == kNone)
        return;
    // The code is parsed from the field's text and written at the user's code offset.
    core::ParseCode5(Code_acces->Text()).Write(core::ConfigurationImage + core::UserCodeOffset(user_));
}

void TForm_Util_Ctrl_Acces::Code_en_clairClick(TObject*)
{
    ShowCode();
}

bool TForm_Util_Ctrl_Acces::BadgeIdOverLimit() const
{
    // This is true when the text reads as kMaxBadgeId yet is not literally "65535". StoreBadgeId
    // then replaces the text with "65535".
    return core::ParseBadgeId(ID_utilisateur->Text()) == core::kMaxBadgeId && ID_utilisateur->Text() != "65535";
}

// What the user types is stored once the entry is whole (StoreWhenWhole):
// a cleared field or the first digits of a new number are no badge, and
// the first digit typed over "00000" already reads as 70000.
void TForm_Util_Ctrl_Acces::ID_utilisateurChange(TObject*)
{
    if (loading_ || user_ == kNone)
        return;
    StoreBadgeId();
}

void TForm_Util_Ctrl_Acces::StoreBadgeId()
{
    // The identifier is parsed before the text may be replaced below.
    const unsigned id = core::ParseBadgeId(ID_utilisateur->Text());
    // loading_ is raised so that setting the text does not run ID_utilisateurChange again.
    TRaised loading(loading_);
    if (BadgeIdOverLimit())
        ID_utilisateur->SetText("65535");
    core::WriteBadgeId(user_, id);
    // A badge typed in counts as valid and enrolled, and the page says so.
    Record().Write(ur::BadgeValid, true);
    Record().Write(ur::BadgeEnrolled, true);
    Valid_badge->SetChecked(true);
    ShowEnrolment();
}

void TForm_Util_Ctrl_Acces::FlagClick(TObject* Sender)
{
    if (loading_ || user_ == kNone)
        return;
    const auto* component = dynamic_cast<const TComponent*>(Sender);
    // The first row whose control name matches the sender is used. A null component matches none.
    for (const UserFlag& f : kUserFlags) {
        if (!component || component->Name() != f.control)
            continue;
        // A check box writes its state. A radio writes its value only when it becomes checked, so
        // the event of the radio being unchecked changes nothing.
        if (const auto* box = dynamic_cast<const TCheckBox*>(Sender))
            Record().Write(f.field, box->Checked());
        else if (const auto* radio = dynamic_cast<const TRadioButton*>(Sender); radio && radio->Checked())
            Record().Set(f.field, f.value);
        return;
    }
}

void TForm_Util_Ctrl_Acces::RootClick(TObject*)
{
    if (loading_ || user_ == kNone)
        return;
    const bool super = Root->Checked();
    Record().Write(ur::SuperUser, super);
    // radio2 checked means the upper bank is shown, and UserBank gives 1 for an upper-bank user.
    // The box is updated only when the shown bank is the user's own, at index (user_ - 1) %
    // kUsersPerBank.
    if (radio2->Checked() == (core::UserBank(user_) == 1))
        users->boxes[std::size_t((user_ - 1) % core::kUsersPerBank)]->SetEnabled(!super);
    RedrawChart();
}

void TForm_Util_Ctrl_Acces::Gr_1Click(TObject* Sender)
{
    const int g = AccesTagOf(Sender);
    // Tags outside 1 to kGroups are ignored, as is any click while loading or with no user.
    if (loading_ || user_ == kNone || g < 1 || g > kGroups)
        return;
    core::WriteBit8(Record().At(ur::Groups.byte), unsigned(g), groups[std::size_t(g - 1)]->Checked());
    // Unticking a group unticks and disables its confirm and alarm-group boxes.
    UpdateGroupDependents();
}

void TForm_Util_Ctrl_Acces::Confirm_1Click(TObject* Sender)
{
    const int g = AccesTagOf(Sender);
    if (loading_ || user_ == kNone || g < 1 || g > kGroups)
        return;
    core::WriteBit8(Record().At(ur::BadgeConfirm.byte), unsigned(g), confirms[std::size_t(g - 1)]->Checked());
}

void TForm_Util_Ctrl_Acces::badge_scenarioClick(TObject*)
{
    const int item = badge_scenario->ItemIndex();
    if (loading_ || user_ == kNone || item < 0)
        return;
    Record().Set(ur::Scenario, unsigned(item));
}

void TForm_Util_Ctrl_Acces::Ass_al_1Click(TObject* Sender)
{
    const int k = AccesTagOf(Sender);
    // Alarm bits need an alarm validity, not a picked user.
    if (loading_ || !alarmValidity_ || k < 1 || k > kGroups)
        return;
    core::WriteBit8(alarmValidity_->At(0), unsigned(k), alarms[std::size_t(k - 1)]->Checked());
}

void TForm_Util_Ctrl_Acces::Ass_al_Gr_1Click(TObject* Sender)
{
    const int g = AccesTagOf(Sender);
    if (loading_ || !alarmValidity_ || g < 1 || g > kGroups)
        return;
    core::WriteBit8(alarmValidity_->At(1), unsigned(g), alarmGroups[std::size_t(g - 1)]->Checked());
}

void TForm_Util_Ctrl_Acces::Enr_badgeClick(TObject*)
{
    if (user_ == kNone)
        return;
    // The learning request takes the 0-based user. When it is posted, the result arrives later
    // through ShowLearningResult. When it is not, the refusal is shown both on the page and in a
    // message box.
    if (core::PostLearningRequest(core::LearnBadge, user_ - 1))
        return;
    const char* refusal = "Enregistrement impossible : vous n'êtes pas connecté à votre système !";
    Texte_enr->SetCaption(Txt(refusal));
    MessageBox(Txt(refusal), shell::kBoxCaption, MB_OK | MB_ICONWARNING);
}

void TForm_Util_Ctrl_Acces::Bouton_info_clavierClick(TObject*)
{
    ShowKeypadInfo(this);
}

void TForm_Util_Ctrl_Acces::Bouton_info_leClick(TObject*)
{
    ShowReaderInfo(this);
}

void TForm_Util_Ctrl_Acces::Rac_CalendClick(TObject*)
{
    JumpToUtilisationPage(kCalendarPage);
}

bool TForm_Util_Ctrl_Acces::Shown() const
{
    return Visible();
}

void TForm_Util_Ctrl_Acces::ShowLearningResult(int, bool learnt, const char*, const AnsiString& text,
                                               std::uint32_t colour)
{
    // A result for another user than the one shown is in the image only.
    if (user_ == kNone || core::Supervision.RequestArgument != user_ - 1)
        return;
    // The text and colour come with the result.
    Texte_enr->SetCaption(text);
    Texte_enr->Font()->SetColor(TColor(colour));
    if (learnt) {
        // loading_ is raised so that ticking Valid_badge does not run FlagClick and write
        // BadgeValid again.
        TRaised loading(loading_);
        Valid_badge->SetChecked(true);
    }
}

void TForm_Util_Ctrl_Acces::ShowBadgeNumber(const AnsiString& number)
{
    num_badge->SetCaption(number);
}

void TForm_Util_Ctrl_Acces::Gr_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const int g = AccesTagOf(Sender);
    // Before any user is picked, prefix_ is empty and the text starts with the group clause.
    ShowInfo(prefix_ + " agit sur le groupe " + std::to_string(g) + " [" + AccessGroupName(g) + "]");
}

void TForm_Util_Ctrl_Acces::Confirm_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const int g = AccesTagOf(Sender);
    ShowInfo(prefix_ + " en confirmation dans le groupe " + std::to_string(g) + " [" + AccessGroupName(g) + "]");
}

void TForm_Util_Ctrl_Acces::num_badgeMouseMove(TObject*, TShiftState, int, int)
{
    // Nothing is shown when no in-range user presented a badge last.
    if (const int u = LastBadgeUser())
        ShowInfo(Txt("Badge ") + std::to_string(u) + " [" + core::AccessUserName(u) + "]");
}

void TForm_Util_Ctrl_Acces::Panel_GenMouseMove(TObject*, TShiftState, int, int)
{
    // Moving over Panel_Gen highlights it but leaves the info text as it is.
    HighlightPanel(Panel_Gen);
}

void TForm_Util_Ctrl_Acces::BadgesMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    HighlightPanel(Panel_Gen);
}

void TForm_Util_Ctrl_Acces::ProgInvMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    HighlightPanel(ProgInv);
}

} // namespace util
