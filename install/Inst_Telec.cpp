/*
 * Binds the page's controls by name, fills them from the configuration image in FormCreate, and
 * writes each user change straight back into that image. Every handler that stores something first
 * tests loading_, which FormCreate and the display helpers raise with TRaised, so values set by
 * code are not stored a second time. Enabling is not kept on the controls: ShowEnabling and
 * ShowSyslogEnabling recompute it from the SNMP-validated and Syslog bits after each change. The
 * manager and Syslog address boxes go through two TOctetEdits groups that share the same loading_
 * flag.
 */
#include "install/Inst_Telec.h"

#include "core/image/Bits.h"
#include "core/image/ValueFormat.h"
#include "core/install/SnmpSyslogSettings.h"
#include "core/session/ShellState.h"
#include "install/BarMoves.h"
#include "install/Info_Snmp.h"
#include "install/Info_Syslog.h"
#include "platform/controls/WholeEntry.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <string>

namespace install {

using namespace platform;
using shell::Txt;

// Set by the constructor and cleared by the destructor only if it still points at this page, so
// destroying an older page does not unset a newer one.
TForm_Inst_Telec* Form_Inst_Telec = nullptr;

namespace {

using T = TForm_Inst_Telec;

// Password character shown in a community or code box while its "in clear" box is unchecked; '\0'
// shows the text itself.
constexpr char kMaskChar = '#';

// Ties one community's edit box and "in clear" box, both held as page members, to the image text
// field it edits, so CommunityChange and InClearClick find the community by comparing the sender
// with these members.
struct Community {
    TEdit* T::*edit;
    TCheckBox* T::*inClear;
    core::TextField field;
};
constexpr Community kCommunities[] = {
    {&T::read_community, &T::Lect_en_clair, core::kSnmpReadCommunity},
    {&T::read_write_community, &T::Ecrit_en_clair, core::kSnmpReadWriteCommunity},
};

// Builds a control name from a stem and a number: ("timer", 3) gives "timer3".
std::string Numbered(const char* stem, int k)
{
    return stem + std::to_string(k);
}

} // namespace

TForm_Inst_Telec::TForm_Inst_Telec(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Telec = this;
}

TForm_Inst_Telec::~TForm_Inst_Telec()
{
    BeforeDestruction();
    if (Form_Inst_Telec == this)
        Form_Inst_Telec = nullptr;
}

void TForm_Inst_Telec::DefinePublished(TPublisher<TForm_Inst_Telec>& p)
{
    p.Field("SNMP", &T::SNMP)
        .Field("Panel1", &T::Panel1)
        .Field("Valid_SNMP", &T::Valid_SNMP)
        .Field("read_community", &T::read_community)
        .Field("read_write_community", &T::read_write_community)
        .Field("Lect_en_clair", &T::Lect_en_clair)
        .Field("Ecrit_en_clair", &T::Ecrit_en_clair)
        .Field("CodeAccess_en_clair", &T::CodeAccess_en_clair)
        .Field("SNMPCodeAccess", &T::SNMPCodeAccess)
        .Field("SNMPPortAuthentification", &T::SNMPPortAuthentification)
        .Field("valid_talvrine", &T::valid_talvrine)
        .Field("Info_SNMP", &T::Info_SNMP)
        .Field("syslog_enable", &T::syslog_enable)
        .Field("Combo_Facilite", &T::Combo_Facilite)
        .Field("Info_Syslog", &T::Info_Syslog);
    // Several events share one handler, which tells its control apart by the sender.
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("SNMPMouseMove", &T::PanelMouseMove)
        .Handler("Panel1MouseMove", &T::PanelMouseMove)
        .Handler("Valid_SNMPClick", &T::Valid_SNMPClick)
        .Handler("syslog_enableClick", &T::syslog_enableClick)
        .Handler("valid_talvrineClick", &T::valid_talvrineClick)
        .Handler("Combo_FaciliteChange", &T::Combo_FaciliteChange)
        .Handler("read_communityChange", &T::CommunityChange)
        .Handler("read_write_communityChange", &T::CommunityChange)
        .Handler("Lect_en_clairClick", &T::InClearClick)
        .Handler("Ecrit_en_clairClick", &T::InClearClick)
        .Handler("CodeAccess_en_clairClick", &T::InClearClick)
        .Handler("SNMPCodeAccessChange", &T::SNMPCodeAccessChange)
        .Handler("SNMPPortAuthentificationChange", &T::SNMPPortAuthentificationChange)
        .Handler("ip1_1Change", &T::OctetChange)
        .Handler("OctetExit", &T::OctetExit)
        .Handler("authentification1Click", &T::ManagerFlagClick)
        .Handler("Utilisation1Click", &T::ManagerFlagClick)
        .Handler("Info_SNMPClick", &T::Info_SNMPClick)
        .Handler("Info_SyslogClick", &T::Info_SyslogClick);
    // The timer bars' scroll events, Reglage_timer1Scroll to Reglage_timer8Scroll, all go to
    // TimerScroll.
    for (int k = 1; k <= kManagers; ++k)
        p.Handler(("Reglage_timer" + std::to_string(k) + "Scroll").c_str(), &T::TimerScroll);
}

void TForm_Inst_Telec::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_TELEC";
    // Raised for the whole load, so the change and click events fired by the SetText, SetChecked
    // and SetPosition calls below return without writing.
    TRaised loading(loading_);
    for (int k = 1; k <= kManagers; ++k) {
        const auto i = std::size_t(k - 1);
        timer[i] = Control<TPanel>(Numbered("timer", k));
        Reglage_timer[i] = Control<TScrollBar>(Numbered("Reglage_timer", k));
        authentification[i] = Control<TCheckBox>(Numbered("authentification", k));
        Utilisation[i] = Control<TCheckBox>(Numbered("Utilisation", k));
        // Octet j of manager k is bound to SnmpManagerAddress(k) + j - 1: box ip2_3, for example,
        // goes to SnmpManagerAddress(2) + 2.
        for (int j = 1; j <= 4; ++j)
            managerOctets.Add(Control<TMaskEdit>(Numbered("ip", k) + "_" + std::to_string(j)),
                              std::uint16_t(core::SnmpManagerAddress(k) + j - 1));
    }
    // Both Syslog servers' boxes go into one group, the first server's four before the second's.
    for (int j = 1; j <= 4; ++j)
        syslogOctets.Add(Control<TMaskEdit>(Numbered("syslog_ip", j)), std::uint16_t(core::kSyslogServer1 + j - 1));
    for (int j = 1; j <= 4; ++j)
        syslogOctets.Add(Control<TMaskEdit>(Numbered("syslog2_ip", j)), std::uint16_t(core::kSyslogServer2 + j - 1));
    SetHoverPanels({SNMP, Panel1});
    // Numbers typed are stored once whole, as the user leaves them; the code
    // field is not left with part of a code, nor the port with text that is
    // no port.
    StoreWhenWhole(SNMPCodeAccess, {}, core::IsWholeCode5);
    StoreWhenWhole(SNMPPortAuthentification, {}, core::IsPortText);
    for (const pages::TOctetEdits* octets : {&managerOctets, &syslogOctets})
        for (std::size_t i = 0; i < octets->Count(); ++i)
            StoreWhenWhole(octets->Edit(i));

    syslogOctets.Load();
    syslog_enable->SetChecked(core::TestImageBit(core::kSyslogEnabled));
    const int facility = int(core::ReadField(&core::ConfigurationImage[core::kSyslogControl], core::kSyslogFacility));
    // A stored facility beyond the list shows as no selection (-1), and the image keeps it.
    Combo_Facilite->SetItemIndex(facility < core::kSyslogFacilities ? facility : -1);
    Valid_SNMP->SetChecked(core::TestImageBit(core::kSnmpValidated));
    valid_talvrine->SetChecked(core::TestImageBit(core::kTalvrineProtocol));
    // Runs while loading_ is still raised, so the enabling follows the stored bits before any
    // value is shown.
    ShowEnabling();
    for (const Community& c : kCommunities)
        (this->*c.edit)->SetText(core::ImageText(c.field));
    SNMPCodeAccess->SetText(core::FormatCode5(core::SnmpAccessCode()));
    SNMPPortAuthentification->SetText(std::to_string(core::ImagePort(core::kSnmpCodePort)));
    managerOctets.Load();
    for (int k = 1; k <= kManagers; ++k) {
        // The caption is drawn from the stored minutes, not from the bar, so it also covers a
        // stored 0.
        ShowTimer(k);
        Reglage_timer[std::size_t(k - 1)]->SetPosition(core::SnmpInhibitionMinutes(k));
    }
    // Each byte is shown on its eight boxes; ManagerFlagClick writes a box back into its byte by
    // the box's Tag.
    core::ShowBits8(&core::ConfigurationImage[core::kSnmpAuthenticationBits], authentification);
    core::ShowBits8(&core::ConfigurationImage[core::kSnmpManagerUseBits], Utilisation);
}

void TForm_Inst_Telec::FormClose(TObject*, TCloseAction&) {}

// Collects what follows the SNMP-validated bit: the communities, the code, the port, their clear
// boxes, Syslog's switch, and each manager's timer, bar, two flags and four octet boxes. Syslog's
// addresses and facility are left to ShowSyslogEnabling.
std::vector<TControl*> TForm_Inst_Telec::SnmpControls() const
{
    std::vector<TControl*> out = {read_community, read_write_community, SNMPCodeAccess,           Lect_en_clair,
                                  Ecrit_en_clair, CodeAccess_en_clair,  SNMPPortAuthentification, syslog_enable};
    for (std::size_t i = 0; i < std::size_t(kManagers); ++i)
        out.insert(out.end(), {timer[i], Reglage_timer[i], authentification[i], Utilisation[i]});
    for (std::size_t i = 0; i < managerOctets.Count(); ++i)
        out.push_back(managerOctets.Edit(i));
    return out;
}

// SNMP validated: its controls and Syslog's switch enabled, Talvrine out of
// reach; not validated: the reverse, Syslog's boxes included.
void TForm_Inst_Telec::ShowEnabling()
{
    // Talvrine can be chosen only while SNMP is off.
    const bool on = core::TestImageBit(core::kSnmpValidated);
    valid_talvrine->SetEnabled(!on);
    for (TControl* c : SnmpControls())
        c->SetEnabled(on);
    ShowSyslogEnabling();
}

void TForm_Inst_Telec::ShowSyslogEnabling()
{
    // Syslog's addresses and facility need both bits: turning SNMP off greys them even with
    // Syslog's switch still set.
    const bool on = core::TestImageBit(core::kSnmpValidated) && core::TestImageBit(core::kSyslogEnabled);
    syslogOctets.SetEnabled(on);
    Combo_Facilite->SetEnabled(on);
}

// SNMP excludes Talvrine; Syslog keeps its own bit while SNMP is off.
void TForm_Inst_Telec::Valid_SNMPClick(TObject*)
{
    // The enabling below runs even while loading, so the controls follow the box however it was
    // set.
    if (!loading_) {
        const bool on = Valid_SNMP->Checked();
        core::WriteImageBit(core::kSnmpValidated, on);
        // Turning SNMP on clears the Talvrine bit and box; turning it off leaves Talvrine's bit as
        // it was.
        if (on) {
            core::WriteImageBit(core::kTalvrineProtocol, false);
            valid_talvrine->SetChecked(false);
        }
    }
    ShowEnabling();
}

void TForm_Inst_Telec::syslog_enableClick(TObject*)
{
    if (!loading_)
        core::WriteImageBit(core::kSyslogEnabled, syslog_enable->Checked());
    // Runs outside the loading test, so the Syslog controls follow the box in either case.
    ShowSyslogEnabling();
}

void TForm_Inst_Telec::valid_talvrineClick(TObject*)
{
    if (!loading_)
        core::WriteImageBit(core::kTalvrineProtocol, valid_talvrine->Checked());
}

// A typed text that names no entry keeps the stored facility.
void TForm_Inst_Telec::Combo_FaciliteChange(TObject*)
{
    if (loading_)
        return;
    // The stored facility is the entry's position in the list; IndexOf gives -1 for text that
    // matches no entry.
    core::SetSyslogFacility(Combo_Facilite->Items()->IndexOf(Combo_Facilite->Text()));
}

void TForm_Inst_Telec::CommunityChange(TObject* Sender)
{
    if (loading_)
        return;
    // Only the edit that raised the event is written, its whole text replacing the image field.
    for (const Community& c : kCommunities)
        if (this->*c.edit == Sender)
            core::SetImageText(c.field, (this->*c.edit)->Text());
}

// Only the mask changes: the field keeps what it holds.
void TForm_Inst_Telec::InClearClick(TObject* Sender)
{
    // Raised so that putting the stored text back in the edit does not fire CommunityChange and
    // store it again.
    TRaised loading(loading_);
    for (const Community& c : kCommunities)
        if (this->*c.inClear == Sender) {
            TEdit* edit = this->*c.edit;
            edit->SetPasswordChar(static_cast<TCheckBox*>(Sender)->Checked() ? '\0' : kMaskChar);
            edit->SetText(core::ImageText(c.field));
        }
    if (Sender == CodeAccess_en_clair)
        SNMPCodeAccess->SetPasswordChar(CodeAccess_en_clair->Checked() ? '\0' : kMaskChar);
}

void TForm_Inst_Telec::SNMPCodeAccessChange(TObject*)
{
    // Each change is parsed with ParseCode5 and stored at once.
    if (!loading_)
        core::SetSnmpAccessCode(core::ParseCode5(SNMPCodeAccess->Text()));
}

void TForm_Inst_Telec::SNMPPortAuthentificationChange(TObject*)
{
    if (loading_)
        return;
    // Raised while the shared port helper works, so any change event it causes returns at the
    // first test.
    TRaised loading(loading_);
    pages::PortEditChanged(SNMPPortAuthentification, core::kSnmpCodePort);
}

void TForm_Inst_Telec::OctetChange(TObject* Sender)
{
    // Changed and Left report whether the sender belongs to their group; a box not among the
    // managers' is offered to the Syslog group.
    if (!managerOctets.Changed(Sender))
        syslogOctets.Changed(Sender);
}

void TForm_Inst_Telec::OctetExit(TObject* Sender)
{
    if (!managerOctets.Left(Sender))
        syslogOctets.Left(Sender);
}

void TForm_Inst_Telec::ShowTimer(int manager)
{
    // manager counts from 1, so manager 1 uses timer[0].
    timer[std::size_t(manager - 1)]->SetCaption(core::InhibitionText(core::SnmpInhibitionMinutes(manager)));
}

// A time of 0 (never inhibited) stays until the bar moves.
void TForm_Inst_Telec::TimerScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    // The bar's position in Reglage_timer gives the manager: index 2 is manager 3.
    const auto it = std::find(Reglage_timer.begin(), Reglage_timer.end(), Sender);
    if (it == Reglage_timer.end() || !BarMoves(Sender, ScrollPos))
        return;
    const int manager = int(it - Reglage_timer.begin()) + 1;
    // Clamped to the byte's 1-255: position 300 is stored as 255, position 0 as 1.
    core::SnmpInhibitionMinutes(manager) = std::uint8_t(std::clamp(ScrollPos, 1, 255));
    ShowTimer(manager);
}

void TForm_Inst_Telec::ManagerFlagClick(TObject* Sender)
{
    if (loading_)
        return;
    // The byte is chosen by which array holds the box; the bit within it is the box's Tag.
    const auto* box = static_cast<const TCheckBox*>(Sender);
    const bool auth = std::find(authentification.begin(), authentification.end(), box) != authentification.end();
    core::WriteBit8(core::ImageAt{auth ? core::kSnmpAuthenticationBits : core::kSnmpManagerUseBits},
                    unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_Telec::Info_SNMPClick(TObject*)
{
    // Created with the page as owner and shown modally with this caption.
    auto* dialog = NewForm<TForm_info_SNMP>(this);
    dialog->SetCaption(Txt("Informations sur les fonctionnalités SNMP"));
    dialog->ShowModal();
}

void TForm_Inst_Telec::Info_SyslogClick(TObject*)
{
    auto* dialog = NewForm<TForm_info_Syslog>(this);
    dialog->SetCaption(Txt("Informations sur les fonctionnalités SYSLOG"));
    dialog->ShowModal();
}

// The page writes no description of its own: the panels clear the line.
void TForm_Inst_Telec::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that contains the control under the mouse.
    ShowInfo("");
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_Telec::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Leaving the panels for the bare form flattens them all.
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
