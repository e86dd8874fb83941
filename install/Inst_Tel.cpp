/*
 * Loads and edits the telephone page's settings directly in the configuration image. FormCreate
 * looks up the numbered control families by name, then fills every control under the loading and
 * scroll guards so that the change handlers it triggers write nothing back. After that, each
 * handler writes its one field of the answering record, the selected call-cycle record or the
 * image, and redraws only the controls that depend on that field. Every cycle handler returns
 * while cycle_ is kNoCycle, so a cycle must be chosen in the combo before any of them writes. The
 * ring-count scroll bar edits whichever ring panel was last clicked, held in selectedRing_, and
 * the top of the bar means the largest count.
 */
#include "install/Inst_Tel.h"

#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/LoopRecord.h"
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/TelephoneSettings.h"
#include "core/session/ShellState.h"
#include "platform/controls/WholeEntry.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <string>

namespace install {

using namespace platform;
using shell::Txt;
namespace answering = core::answering;
namespace callcycle = core::callcycle;

// Set by the constructor and cleared by the destructor, so other code can reach the live page.
TForm_Inst_Tel* Form_Inst_Tel = nullptr;

namespace {

// Colour that marks the ring panel the scroll bar is currently editing.
constexpr TColor kLime = 0x00FF00;
// Password character that hides the remote access code until CheckBox1 is ticked.
constexpr char kCodeMask = '#';

// The two ring-count panels, by Tag: 0 while not authorised, 1 while authorised.
struct RingSetting {
    // The ring-count field, the double-call bit that takes the panel out of use, and the largest
    // count the scroll bar offers for that case.
    core::BitField rings;
    core::BitField doubleCall;
    unsigned max;
};
constexpr RingSetting kRings[] = {
    {answering::RingsNotAuthorised, answering::DoubleCallNotAuthorised, answering::kMaxRingsNotAuthorised},
    {answering::RingsAuthorised, answering::DoubleCallAuthorised, answering::kMaxRingsAuthorised},
};

// Radio buttons that set one bit of answering byte A.
struct DialRadio {
    const char* name;
    core::BitField field;
    bool value;
};
// DialRadioClick matches the clicked radio's name against these entries, and each radio writes its
// fixed value, so each pair of radios shares one bit.
constexpr DialRadio kDialRadios[] = {{"Num_DTMF", answering::PulseDialling, false},
                                     {"Num_dec", answering::PulseDialling, true},
                                     {"HP_HS", answering::Loudspeaker, false},
                                     {"HP_OK", answering::Loudspeaker, true}};

// A count of zero is shown as a word rather than the digit.
AnsiString RingText(unsigned count)
{
    return count == 0 ? AnsiString("Jamais") : AnsiString(std::to_string(count));
}

// Group numbers run from 1 and the name list from 0, so group 3 reads name record 2; a sender Tag
// of 0 would ask for record -1.
AnsiString GroupImageName(int g)
{
    return core::NameText(core::ObjectNameRecord(core::NameList::Groups, g - 1));
}

// Assumes the sender is a component, which every control wired here is.
int TagOf(const TObject* sender)
{
    return static_cast<int>(static_cast<const TComponent*>(sender)->Tag());
}

// Gives the sender's 0-based slot in a control family, or -1 when it belongs to none; for example,
// Phonie_3 in Phonie gives 2.
template <std::size_t N, class C>
int IndexIn(const std::array<C*, N>& family, const TObject* sender)
{
    const auto it = std::find(family.begin(), family.end(), sender);
    return it == family.end() ? -1 : static_cast<int>(it - family.begin());
}

} // namespace

TForm_Inst_Tel::TForm_Inst_Tel(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Tel = this;
}

// The global is cleared only while it still points here, so destroying an older page cannot null a
// newer one.
TForm_Inst_Tel::~TForm_Inst_Tel()
{
    BeforeDestruction();
    if (Form_Inst_Tel == this)
        Form_Inst_Tel = nullptr;
}

void TForm_Inst_Tel::DefinePublished(TPublisher<TForm_Inst_Tel>& p)
{
    using T = TForm_Inst_Tel;
    // Each published name matches the member it fills, so the form file can bind its controls by
    // name.
    p.Field("Cycles", &T::Cycles)
        .Field("Codes", &T::Codes)
        .Field("General", &T::General)
        .Field("Acquitt", &T::Acquitt)
        .Field("Combo_Cycle_Tel", &T::Combo_Cycle_Tel)
        .Field("Numeros", &T::Numeros)
        .Field("Retrans", &T::Retrans)
        .Field("Retrans_toujours", &T::Retrans_toujours)
        .Field("Retrans_groupes", &T::Retrans_groupes)
        .Field("email_dest_1", &T::email_dest_1)
        .Field("email_dest_2", &T::email_dest_2)
        .Field("Code_tel", &T::Code_tel)
        .Field("CheckBox1", &T::CheckBox1)
        .Field("code_tel_util", &T::code_tel_util)
        .Field("Sonneries_aut", &T::Sonneries_aut)
        .Field("Sonneries_non_aut", &T::Sonneries_non_aut)
        .Field("Reglage_sonnerie_Scroll", &T::Reglage_sonnerie_Scroll)
        .Field("D_appel_aut", &T::D_appel_aut)
        .Field("D_appel_non_aut", &T::D_appel_non_aut)
        .Field("valide_toujours", &T::valide_toujours)
        .Field("valide_gr", &T::valide_gr)
        .Field("Num_DTMF", &T::Num_DTMF)
        .Field("Num_dec", &T::Num_dec)
        .Field("HP_HS", &T::HP_HS)
        .Field("HP_OK", &T::HP_OK)
        .Field("Num_syst", &T::Num_syst)
        .Field("Type_modem", &T::Type_modem)
        .Field("Scenario", &T::Scenario)
        .Field("Reglage_Scenario", &T::Reglage_Scenario)
        .Field("GroupBox4", &T::GroupBox4)
        .Field("DHCP", &T::DHCP)
        .Field("Manuel", &T::Manuel)
        .Field("Port_Xport", &T::Port_Xport)
        .Field("PortWeb", &T::PortWeb)
        .Field("SMTPPort", &T::SMTPPort)
        .Field("serveur_smtp", &T::serveur_smtp)
        .Field("TypeAuthentification", &T::TypeAuthentification)
        .Field("SMTPUser", &T::SMTPUser)
        .Field("SMTPPassword", &T::SMTPPassword)
        .Field("SMTP_clair", &T::SMTP_clair)
        .Field("email_source", &T::email_source)
        .Field("Modif_config_reso", &T::Modif_config_reso);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Combo_Cycle_TelChange", &T::Combo_Cycle_TelChange)
        .Handler("Num_tel_1Change", &T::Num_tel_1Change)
        .Handler("Mode_num_1Click", &T::Mode_num_1Click)
        .Handler("email_dest_1Change", &T::email_dest_1Change)
        .Handler("email_dest_2Change", &T::email_dest_1Change)
        .Handler("Retrans_toujoursClick", &T::Retrans_toujoursClick)
        .Handler("Retrans_groupesClick", &T::Retrans_groupesClick)
        .Handler("Groupe1MouseMove", &T::Groupe1MouseMove)
        .Handler("D_appel_autClick", &T::D_appel_autClick)
        .Handler("D_appel_non_autClick", &T::D_appel_non_autClick)
        .Handler("Sonneries_non_autClick", &T::Sonneries_non_autClick)
        .Handler("Reglage_sonnerieScroll", &T::Reglage_sonnerieScroll)
        .Handler("valide_toujoursClick", &T::valide_toujoursClick)
        .Handler("valide_grClick", &T::valide_grClick)
        .Handler("Aut_decro_gr_1Click", &T::Aut_decro_gr_1Click)
        .Handler("Aut_decro_gr_1MouseMove", &T::Aut_decro_gr_1MouseMove)
        .Handler("Type_modemClick", &T::Type_modemClick)
        .Handler("Num_systChange", &T::Num_systChange)
        .Handler("Num_systExit", &T::Num_systExit)
        .Handler("Code_telChange", &T::Code_telChange)
        .Handler("CheckBox1Click", &T::CheckBox1Click)
        .Handler("code_tel_utilClick", &T::code_tel_utilClick)
        .Handler("Reglage_ScenarioScroll", &T::Reglage_ScenarioScroll)
        .Handler("DHCPClick", &T::DHCPClick)
        .Handler("ManuelClick", &T::ManuelClick)
        .Handler("OctetExit", &T::OctetExit)
        .Handler("TypeAuthentificationChange", &T::TypeAuthentificationChange)
        .Handler("SMTP_clairClick", &T::SMTP_clairClick)
        .Handler("Modif_config_resoClick", &T::Modif_config_resoClick);
    // These loops bind several control names to one shared handler, which finds the control
    // through its family or its name.
    for (const char* h : {"Acquit_num_1Click", "Phonie_1Click", "Aut_modif_1Click", "Groupe1Click"})
        p.Handler(h, &T::CycleFlagClick);
    for (const char* h : {"Num_DTMFClick", "Num_decClick", "HP_HSClick", "HP_OKClick"})
        p.Handler(h, &T::DialRadioClick);
    for (const char* h : {"CyclesMouseMove", "CodesMouseMove", "GeneralMouseMove", "AcquittMouseMove"})
        p.Handler(h, &T::PanelMouseMove);
    // Builds all sixteen octet names, from ip_octet1Change through dns_octet4Change, and binds
    // them to the single octet handler.
    for (const char* stem : {"ip_octet", "masc_octet", "passerelle_octet", "dns_octet"})
        for (int k = 1; k <= 4; ++k)
            p.Handler((std::string(stem) + std::to_string(k) + "Change").c_str(), &T::ip_octet1Change);
    for (const char* h : {"Port_XportChange", "PortWebChange", "SMTPPortChange"})
        p.Handler(h, &T::Port_XportChange);
    for (const char* h : {"email_sourceChange", "serveur_smtpChange", "SMTPUserChange", "SMTPPasswordChange"})
        p.Handler(h, &T::NetworkTextChange);
}

// ---- Opening ---------------------------------------------------------------

void TForm_Inst_Tel::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_TEL";
    // Both guards stay raised until FormCreate returns, so every SetChecked, SetText, SetItemIndex
    // and SetPosition below fills its control without writing to the image.
    TRaised loading(loading_);
    TRaised scrolling(scrollGuard_);
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        const auto k = std::size_t(i - 1);
        // Controls are fetched by their form names; slot k holds the control whose name ends in k
        // + 1.
        Num_tel[k] = Control<TMaskEdit>("Num_tel_" + n);
        Mode_num[k] = Control<TComboBox>("Mode_num_" + n);
        Acquit_num[k] = Control<TCheckBox>("Acquit_num_" + n);
        Phonie[k] = Control<TCheckBox>("Phonie_" + n);
    }
    for (int i = 1; i <= 6; ++i)
        Aut_modif[std::size_t(i - 1)] = Control<TCheckBox>("Aut_modif_" + std::to_string(i));
    for (int g = 1; g <= 8; ++g) {
        Groupe[std::size_t(g - 1)] = Control<TCheckBox>("Groupe" + std::to_string(g));
        Aut_decro_gr[std::size_t(g - 1)] = Control<TCheckBox>("Aut_decro_gr_" + std::to_string(g));
    }
    // The network fields share this page's loading flag, so they stay quiet while the page fills
    // them.
    network_ = std::make_unique<pages::TNetworkFields>(this, pages::NetworkControlNames{"DHCP", "Manuel", "SMTP_clair"},
                                                       loading_);
    octets = network_->Octets();
    SetHoverPanels({Cycles, Codes, General, Acquitt});
    // Numbers typed are stored once whole, as the user leaves them; the code
    // field is not left with part of a code.
    StoreWhenWhole(Num_syst);
    StoreWhenWhole(Code_tel, {}, core::IsWholeCode5);

    // No cycle is selected at first, so the number and retransmission boxes stay disabled until
    // Combo_Cycle_TelChange picks one.
    cycle_ = kNoCycle;
    Combo_Cycle_Tel->SetItemIndex(-1);
    Numeros->SetEnabled(false);
    Retrans->SetEnabled(false);

    ShowScenario();
    Reglage_Scenario->SetPosition(
        int(core::ReadField(&core::ConfigurationImage[core::kAcknowledgeScenario], core::kScenarioNumber)));

    const core::RecordView a = core::AnsweringRecord();
    D_appel_non_aut->SetChecked(a.Test(answering::DoubleCallNotAuthorised));
    D_appel_aut->SetChecked(a.Test(answering::DoubleCallAuthorised));
    // The ring panels are drawn only after both double-call boxes are set, because ShowRingPanel
    // reads those boxes to decide whether a panel is out of use.
    ShowRingPanel(0);
    ShowRingPanel(1);
    const bool always = a.Test(answering::AlwaysAuthorised);
    (always ? valide_toujours : valide_gr)->SetChecked(true);
    // Disables the group boxes and the non-authorised double call when answering is always
    // authorised, and draws panel 0 again for that state.
    ShowAuthorisation(always);
    core::ShowBits8(a.At(answering::kGroups), Aut_decro_gr);
    (a.Test(answering::PulseDialling) ? Num_dec : Num_DTMF)->SetChecked(true);
    (a.Test(answering::Loudspeaker) ? HP_OK : HP_HS)->SetChecked(true);
    Type_modem->SetItemIndex(int(a.Get(answering::ModemModel)));

    // The system number is shown in hex with two digits.
    Num_syst->SetText(core::FormatHexByte(core::ConfigurationImage[core::kSystemNumber]));
    Code_tel->SetText(core::FormatCode5(core::RemoteAccessCode()));
    code_tel_util->SetChecked(core::TestImageBit(core::kRemoteCodeModifiable));

    LoadNetwork();
    // No ring panel is chosen yet, so the ring scroll bar stays disabled until a panel is clicked.
    selectedRing_ = nullptr;
    Reglage_sonnerie_Scroll->SetEnabled(false);
}

void TForm_Inst_Tel::FormClose(TObject*, TCloseAction&) {}

// ---- The call cycles -------------------------------------------------------

void TForm_Inst_Tel::Combo_Cycle_TelChange(TObject*)
{
    const int index = Combo_Cycle_Tel->ItemIndex();
    // Out-of-range indexes, including -1 for no selection, leave the current cycle unchanged.
    if (index < 0 || index >= core::kCallCycleCount)
        return;
    Numeros->SetEnabled(true);
    Retrans->SetEnabled(true);
    // The combo index is 0-based and cycles are 1-based, so item 2 selects cycle 3.
    cycle_ = index + 1;
    ShowCycle();
}

// Choosing a cycle only shows it: every handler that the filling runs
// returns under the loading guard, so no field is rewritten (a number
// stored left-aligned stays so until the user edits it).
void TForm_Inst_Tel::ShowCycle()
{
    TRaised loading(loading_);
    const core::RecordView r = core::CallCycleRecord(cycle_);
    core::ShowBits8(r.At(callcycle::kGroups), Groupe);
    const bool onGroups = r.Test(callcycle::OnGroupsOnly);
    (onGroups ? Retrans_groupes : Retrans_toujours)->SetChecked(true);
    ShowRetransmission(onGroups);
    for (int i = 1; i <= core::kCallNumberCount; ++i) {
        const auto k = std::size_t(i - 1);
        Acquit_num[k]->SetChecked(r.Test(callcycle::Acknowledge(i)));
        Phonie[k]->SetChecked(r.Test(callcycle::ListenIn(i)));
        Num_tel[k]->SetText(core::FormatPhoneNumber(core::CallNumber(cycle_, i)));
        Mode_num[k]->SetItemIndex(int(r.Get(callcycle::Mode(i))));
        ShowNumberOptions(i);
    }
    // The six Aut_modif boxes show the bits of the byte that Bytes() gives; CycleFlagClick writes
    // the same byte.
    core::ShowBits8(r.Bytes(), Aut_modif);
    email_dest_1->SetText(core::EmailRecipient(cycle_, 1));
    email_dest_2->SetText(core::EmailRecipient(cycle_, 2));
}

// A number that only sends text messages neither acknowledges nor listens in;
// its two bits keep their values for when it speaks again.
void TForm_Inst_Tel::ShowNumberOptions(int i)
{
    const auto k = std::size_t(i - 1);
    const bool textOnly = Mode_num[k]->ItemIndex() == int(core::CallMode::TextOnly);
    Acquit_num[k]->SetEnabled(!textOnly);
    Phonie[k]->SetEnabled(!textOnly);
}

void TForm_Inst_Tel::ShowRetransmission(bool onGroups)
{
    for (TCheckBox* box : Groupe)
        box->SetEnabled(onGroups);
}

void TForm_Inst_Tel::Num_tel_1Change(TObject* Sender)
{
    // The sender's slot gives the number index, so Num_tel_3 has k 2 and stores call number 3 of
    // the cycle.
    const int k = IndexIn(Num_tel, Sender);
    if (loading_ || cycle_ == kNoCycle || k < 0)
        return;
    // Every keystroke stores the parsed text at once.
    core::SetCallNumber(cycle_, k + 1, core::ParsePhoneNumber(Num_tel[std::size_t(k)]->Text()));
}

void TForm_Inst_Tel::Mode_num_1Click(TObject* Sender)
{
    const int k = IndexIn(Mode_num, Sender);
    // A sender outside the family, or a combo with nothing selected, yields -1 and is ignored.
    const int mode = k < 0 ? -1 : Mode_num[std::size_t(k)]->ItemIndex();
    if (loading_ || cycle_ == kNoCycle || mode < 0)
        return;
    core::CallCycleRecord(cycle_).Set(callcycle::Mode(k + 1), unsigned(mode));
    // Re-evaluates whether this number's acknowledge and listen-in boxes can be used under its new
    // mode.
    ShowNumberOptions(k + 1);
}

void TForm_Inst_Tel::CycleFlagClick(TObject* Sender)
{
    if (loading_ || cycle_ == kNoCycle)
        return;
    const auto* box = static_cast<const TCheckBox*>(Sender);
    const core::RecordView r = core::CallCycleRecord(cycle_);
    // Each family is tried in turn with k reused; bits are numbered from 1, so Groupe5 gives k 4
    // and writes bit 5 of the groups byte.
    if (int k = IndexIn(Acquit_num, Sender); k >= 0)
        r.Write(callcycle::Acknowledge(k + 1), box->Checked());
    else if (k = IndexIn(Phonie, Sender); k >= 0)
        r.Write(callcycle::ListenIn(k + 1), box->Checked());
    else if (k = IndexIn(Aut_modif, Sender); k >= 0)
        core::WriteBit8(r.Bytes(), unsigned(k + 1), box->Checked());
    else if (k = IndexIn(Groupe, Sender); k >= 0)
        core::WriteBit8(r.At(callcycle::kGroups), unsigned(k + 1), box->Checked());
}

void TForm_Inst_Tel::email_dest_1Change(TObject* Sender)
{
    if (loading_ || cycle_ == kNoCycle)
        return;
    const auto* edit = static_cast<const TEdit*>(Sender);
    // Any sender other than email_dest_2 is treated as recipient 1.
    core::SetEmailRecipient(cycle_, edit == email_dest_2 ? 2 : 1, edit->Text());
}

void TForm_Inst_Tel::Retrans_toujoursClick(TObject*)
{
    if (loading_ || cycle_ == kNoCycle)
        return;
    // Both radios of the pair write the OnGroupsOnly bit and enable or disable the group boxes to
    // match.
    ShowRetransmission(false);
    core::CallCycleRecord(cycle_).Write(callcycle::OnGroupsOnly, false);
}

void TForm_Inst_Tel::Retrans_groupesClick(TObject*)
{
    if (loading_ || cycle_ == kNoCycle)
        return;
    ShowRetransmission(true);
    core::CallCycleRecord(cycle_).Write(callcycle::OnGroupsOnly, true);
}

void TForm_Inst_Tel::Groupe1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The sender's Tag is its group number, which must be 1 to 8.
    const int g = TagOf(Sender);
    ShowInfo(" Validation retransmission en surveillance groupe " + std::to_string(g) + " [" + GroupImageName(g) + "]");
}

// ---- Answering -------------------------------------------------------------

TPanel* TForm_Inst_Tel::RingPanel(int tag) const
{
    // Any tag other than 0 selects the authorised panel.
    return tag == 0 ? Sonneries_non_aut : Sonneries_aut;
}

// A ring panel shows its count; while its double call is ticked, or while
// answering is always authorised for the panel of the other case, it is
// out of use: disabled in the button colour, and no longer the scroll
// bar's target.
void TForm_Inst_Tel::ShowRingPanel(int tag)
{
    const RingSetting& s = kRings[tag];
    TPanel* panel = RingPanel(tag);
    const core::RecordView a = core::AnsweringRecord();
    const bool doubleCall = (tag == 0 ? D_appel_non_aut : D_appel_aut)->Checked();
    // Only panel 0 depends on AlwaysAuthorised, which is why ShowAuthorisation redraws that panel
    // alone.
    const bool unused = doubleCall || (tag == 0 && a.Test(answering::AlwaysAuthorised));
    panel->SetCaption(RingText(a.Get(s.rings)));
    panel->SetEnabled(!unused);
    panel->SetColor(unused ? clBtnFace : clWhite);
    // A panel that goes out of use stops being the scroll target, so the bar can no longer edit a
    // count that is not in use.
    if (unused && selectedRing_ == panel) {
        selectedRing_ = nullptr;
        Reglage_sonnerie_Scroll->SetEnabled(false);
    }
}

void TForm_Inst_Tel::D_appel_autClick(TObject*)
{
    if (!loading_)
        core::AnsweringRecord().Write(answering::DoubleCallAuthorised, D_appel_aut->Checked());
    // The panel is redrawn even while loading, so the checkbox and its panel always agree.
    ShowRingPanel(1);
}

void TForm_Inst_Tel::D_appel_non_autClick(TObject*)
{
    if (!loading_)
        core::AnsweringRecord().Write(answering::DoubleCallNotAuthorised, D_appel_non_aut->Checked());
    ShowRingPanel(0);
}

void TForm_Inst_Tel::Sonneries_non_autClick(TObject* Sender)
{
    auto* panel = static_cast<TPanel*>(Sender);
    // Both ring panels share this handler, and any panel other than Sonneries_aut is treated as
    // the not-authorised one.
    const int tag = panel == Sonneries_aut ? 1 : 0;
    const RingSetting& s = kRings[tag];
    // Setting the bar's parameters can move its position; the scroll guard stops that move from
    // being written back as a new count.
    TRaised scrolling(scrollGuard_);
    selectedRing_ = panel;
    // Panels already greyed out keep their disabled colour; only usable panels return to the
    // window colour before the chosen one turns lime.
    for (TPanel* p : {Sonneries_aut, Sonneries_non_aut})
        if (p->Color() != clBtnFace)
            p->SetColor(clWindow);
    panel->SetColor(kLime);
    const unsigned count = core::AnsweringRecord().Get(s.rings);
    // The bar is inverted; with a max of 8 and a stored count of 3 its position is 5, and a stored
    // count of 12 is capped to 8, which puts the thumb at the top.
    Reglage_sonnerie_Scroll->SetParams(int(s.max - std::min(count, s.max)), 0, int(s.max));
    Reglage_sonnerie_Scroll->SetSmallChange(1);
    Reglage_sonnerie_Scroll->SetLargeChange(1);
    Reglage_sonnerie_Scroll->SetEnabled(true);
    Reglage_sonnerie_Scroll->SetFocus();
}

// The top of the vertical bar is the largest count.
void TForm_Inst_Tel::Reglage_sonnerieScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (loading_ || scrollGuard_ || !selectedRing_)
        return;
    const int tag = selectedRing_ == Sonneries_aut ? 1 : 0;
    const RingSetting& s = kRings[tag];
    // The reverse of the mapping set on click: with a max of 8, position 5 stores 3 rings and
    // position 0 stores 8.
    const int position = std::clamp(ScrollPos, 0, int(s.max));
    const auto count = unsigned(int(s.max) - position);
    core::AnsweringRecord().Set(s.rings, count);
    selectedRing_->SetCaption(RingText(count));
}

void TForm_Inst_Tel::ShowAuthorisation(bool always)
{
    // While answering is always authorised, the per-group choices and the not-authorised double
    // call have no effect, so they are disabled.
    for (TCheckBox* box : Aut_decro_gr)
        box->SetEnabled(!always);
    D_appel_non_aut->SetEnabled(!always);
    ShowRingPanel(0);
}

void TForm_Inst_Tel::valide_toujoursClick(TObject*)
{
    // FormCreate ticks one of these radios under the loading guard and calls ShowAuthorisation
    // itself.
    if (loading_)
        return;
    core::AnsweringRecord().Write(answering::AlwaysAuthorised, true);
    ShowAuthorisation(true);
}

void TForm_Inst_Tel::valide_grClick(TObject*)
{
    if (loading_)
        return;
    core::AnsweringRecord().Write(answering::AlwaysAuthorised, false);
    ShowAuthorisation(false);
}

void TForm_Inst_Tel::Aut_decro_gr_1Click(TObject* Sender)
{
    const int k = IndexIn(Aut_decro_gr, Sender);
    if (loading_ || k < 0)
        return;
    // Group boxes map to bits 1 to 8 of the answering groups byte, so Aut_decro_gr_2 writes bit 2.
    core::WriteBit8(core::AnsweringRecord().At(answering::kGroups), unsigned(k + 1),
                    Aut_decro_gr[std::size_t(k)]->Checked());
}

void TForm_Inst_Tel::Aut_decro_gr_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const int g = TagOf(Sender);
    ShowInfo("Validation du retransmetteur en surveillance groupe " + std::to_string(g) + " [" + GroupImageName(g) +
             "]");
}

void TForm_Inst_Tel::DialRadioClick(TObject* Sender)
{
    if (loading_)
        return;
    const auto* radio = static_cast<const TRadioButton*>(Sender);
    // Only the radio that becomes checked writes, so its partner, if it also reports a click on
    // being unchecked, cannot write the opposite value over it.
    if (!radio->Checked())
        return;
    for (const DialRadio& d : kDialRadios)
        if (radio->Name() == d.name)
            core::AnsweringRecord().Write(d.field, d.value);
}

void TForm_Inst_Tel::Type_modemClick(TObject*)
{
    const int model = Type_modem->ItemIndex();
    // An index of -1, meaning no model is selected, is ignored.
    if (loading_ || model < 0)
        return;
    core::AnsweringRecord().Set(answering::ModemModel, unsigned(model));
}

// ---- System number, access code, acknowledgement scenario -----------------

void TForm_Inst_Tel::Num_systChange(TObject*)
{
    if (loading_)
        return;
    // The text is parsed and stored on every change, while the tidy form is shown only when the
    // user leaves the edit.
    core::ConfigurationImage[core::kSystemNumber] = core::ParseSystemNumber(Num_syst->Text());
}

// Shown back as stored, "7" as "07", once the user has left the edit.
void TForm_Inst_Tel::Num_systExit(TObject*)
{
    // The guard stops the reformatted text from being parsed and stored again through
    // Num_systChange.
    TRaised loading(loading_);
    Num_syst->SetText(core::FormatHexByte(core::ConfigurationImage[core::kSystemNumber]));
}

void TForm_Inst_Tel::Code_telChange(TObject*)
{
    if (loading_)
        return;
    core::SetRemoteAccessCode(core::ParseCode5(Code_tel->Text()));
}

void TForm_Inst_Tel::CheckBox1Click(TObject*)
{
    TRaised loading(loading_);
    // A null password character shows the code in plain text; otherwise each digit is masked.
    Code_tel->SetPasswordChar(CheckBox1->Checked() ? '\0' : kCodeMask);
    // The text is set again under the guard, so showing or hiding the code does not store it.
    Code_tel->SetText(core::FormatCode5(core::RemoteAccessCode()));
}

void TForm_Inst_Tel::code_tel_utilClick(TObject*)
{
    if (!loading_)
        core::WriteImageBit(core::kRemoteCodeModifiable, code_tel_util->Checked());
}

void TForm_Inst_Tel::ShowScenario()
{
    const unsigned s = core::ReadField(&core::ConfigurationImage[core::kAcknowledgeScenario], core::kScenarioNumber);
    // Scenario 0 means no scenario is run and is shown as "Non".
    Scenario->SetCaption(s == 0 ? AnsiString("Non") : AnsiString(std::to_string(s)));
}

void TForm_Inst_Tel::Reglage_ScenarioScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (loading_ || scrollGuard_)
        return;
    // The position is kept within 0 to kScenarioMax before it is stored, with 0 meaning no
    // scenario.
    const auto s = unsigned(std::clamp(ScrollPos, 0, core::kScenarioMax));
    core::WriteField(&core::ConfigurationImage[core::kAcknowledgeScenario], core::kScenarioNumber, s);
    ShowScenario();
    AnsiString info = Txt("Scénario lors de l'acquittement -> ");
    if (s == 0)
        info += "Non";
    else
        info += Txt("Scénario N°") + std::to_string(s) + " [" + core::ScenarioName(s) + "]";
    ShowInfo(info);
}

// ---- Highlight -------------------------------------------------------------

void TForm_Inst_Tel::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that encloses the control under the pointer.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_Tel::FormMouseMove(TObject*, TShiftState, int, int)
{
    // The pointer is over the bare form, so every panel is flattened and the info line is cleared.
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
