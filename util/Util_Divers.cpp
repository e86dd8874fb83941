// The telephone, codes, options and network half of the page; the cameras
// are in Util_DiversCameras.cpp.
#include "util/Util_Divers.h"

#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/TelephoneSettings.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "core/user/UserOptions.h"
#include "platform/controls/WholeEntry.h"

#include <string>

namespace util {

using namespace platform;
namespace callcycle = core::callcycle;

// The constructor sets this, and the destructor clears it only while it still points at the form
// being destroyed.
TForm_Util_Divers* Form_Util_Divers = nullptr;

namespace {

// Shown in place of each hidden code character; a password char of '\0' shows the code in clear.
constexpr char kCodeMask = '#';

// One option check box, found by its component name, and the configuration image bit that it shows
// and writes.
struct OptionBox {
    const char* name;
    core::ImageBit bit;
};
// Each name is also a handler stem: DefinePublished binds "Synth_alClick" and the others to
// OptionClick, and FormCreate looks up each box by this name to check it.
constexpr OptionBox kOptions[] = {
    {"Synth_al", core::kVoiceAlarmsAtDisarm},  {"Synth_bc", core::kVoiceFaultyAtArming},
    {"Synth_ent", core::kVoiceCodeInvitation}, {"Buzzer_Radio", core::kBuzzerRadioRemote},
    {"Buzzer_Badge", core::kBuzzerBadge},      {"Buzzer_X10", core::kBuzzerX10Radio},
    {"Buzzer_touche", core::kBuzzerKeyPress},
};

// Finds the option whose name equals the sender's component Name; a non-component, or a name
// absent from kOptions, gives nullptr, and OptionClick then writes nothing.
const OptionBox* OptionOf(const TObject* sender)
{
    const auto* c = dynamic_cast<const TComponent*>(sender);
    if (!c)
        return nullptr;
    for (const OptionBox& o : kOptions)
        if (c->Name() == o.name)
            return &o;
    return nullptr;
}

// A sender that is not a component gives 0, which Num_tel_1Change rejects as out of range.
int TagOf(const TObject* sender)
{
    const auto* c = dynamic_cast<const TComponent*>(sender);
    return c ? c->Tag() : 0;
}

} // namespace

TForm_Util_Divers::TForm_Util_Divers(TComponent* AOwner) : TUtilPage(AOwner)
{
    Form_Util_Divers = this;
}

// The preview goes first: an answer that arrives while the form goes away
// finds it gone and is dropped.
TForm_Util_Divers::~TForm_Util_Divers()
{
    preview_.reset();
    BeforeDestruction();
    // A newer form may have set the pointer already, and it must keep it.
    if (Form_Util_Divers == this)
        Form_Util_Divers = nullptr;
}

void TForm_Util_Divers::DefinePublished(TPublisher<TForm_Util_Divers>& p)
{
    using T = TForm_Util_Divers;
    // Binds each published component name to the field that will hold it; the handler names after
    // it bind to methods, and several names share one method.
    p.Field("Tel", &T::Tel)
        .Field("CodeAcces", &T::CodeAcces)
        .Field("Synth", &T::Synth)
        .Field("Buzzer", &T::Buzzer)
        .Field("General", &T::General)
        .Field("Camera", &T::Camera)
        .Field("Combo_Cycle_Tel", &T::Combo_Cycle_Tel)
        .Field("Numeros", &T::Numeros)
        .Field("email_dest_1", &T::email_dest_1)
        .Field("email_dest_2", &T::email_dest_2)
        .Field("Code_tel_1", &T::Code_tel_1)
        .Field("Code_logiciel", &T::Code_logiciel)
        .Field("Code_tel_en_clair", &T::Code_tel_en_clair)
        .Field("Code_centrale_en_clair", &T::Code_centrale_en_clair)
        .Field("Synth_al", &T::Synth_al)
        .Field("Synth_bc", &T::Synth_bc)
        .Field("Synth_ent", &T::Synth_ent)
        .Field("Buzzer_Radio", &T::Buzzer_Radio)
        .Field("Buzzer_Badge", &T::Buzzer_Badge)
        .Field("Buzzer_X10", &T::Buzzer_X10)
        .Field("Buzzer_touche", &T::Buzzer_touche)
        .Field("radio_DHCP", &T::radio_DHCP)
        .Field("radio_Manuel", &T::radio_Manuel)
        .Field("Port_Xport", &T::Port_Xport)
        .Field("PortWeb", &T::PortWeb)
        .Field("SMTPPort", &T::SMTPPort)
        .Field("serveur_smtp", &T::serveur_smtp)
        .Field("email_source", &T::email_source)
        .Field("SMTPUser", &T::SMTPUser)
        .Field("SMTPPassword", &T::SMTPPassword)
        .Field("SMTP_code", &T::SMTP_code)
        .Field("TypeAuthentification", &T::TypeAuthentification)
        .Field("combo_cameras_choix", &T::combo_cameras_choix)
        .Field("btn_del_entree", &T::btn_del_entree)
        .Field("Info_Oregon", &T::Info_Oregon)
        .Field("GroupBox1", &T::GroupBox1)
        .Field("combo_cameras_marque", &T::combo_cameras_marque)
        .Field("combo_cameras_modele", &T::combo_cameras_modele)
        .Field("txt_cameras_portint", &T::txt_cameras_portint)
        .Field("txt_cameras_portNAT", &T::txt_cameras_portNAT)
        .Field("combo_cameras_universelle", &T::combo_cameras_universelle)
        .Field("txt_cameras_username", &T::txt_cameras_username)
        .Field("txt_cameras_password", &T::txt_cameras_password)
        .Field("Camera_code", &T::Camera_code)
        .Field("btn_connexion_camera", &T::btn_connexion_camera)
        .Field("img_camera", &T::img_camera)
        .Field("timer_actualisation", &T::timer_actualisation);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Combo_Cycle_TelChange", &T::Combo_Cycle_TelChange)
        .Handler("Num_tel_1Change", &T::Num_tel_1Change)
        .Handler("email_dest_1Change", &T::email_dest_1Change)
        .Handler("email_dest_2Change", &T::email_dest_2Change)
        .Handler("Code_tel_1Change", &T::Code_tel_1Change)
        .Handler("Code_logicielChange", &T::Code_logicielChange)
        .Handler("Code_tel_en_clairClick", &T::Code_tel_en_clairClick)
        .Handler("Code_centrale_en_clairClick", &T::Code_centrale_en_clairClick)
        .Handler("OctetExit", &T::OctetExit)
        .Handler("radio_DHCPClick", &T::radio_DHCPClick)
        .Handler("radio_ManuelClick", &T::radio_ManuelClick)
        .Handler("TypeAuthentificationChange", &T::TypeAuthentificationChange)
        .Handler("SMTP_codeClick", &T::SMTP_codeClick)
        .Handler("combo_cameras_choixChange", &T::combo_cameras_choixChange)
        .Handler("combo_cameras_marqueClick", &T::combo_cameras_marqueClick)
        .Handler("combo_cameras_modeleClick", &T::combo_cameras_modeleClick)
        .Handler("txt_cameras_ipExit", &T::txt_cameras_ipExit)
        .Handler("txt_cameras_portintChange", &T::txt_cameras_portintChange)
        .Handler("txt_cameras_portNATChange", &T::txt_cameras_portNATChange)
        .Handler("combo_cameras_universelleClick", &T::combo_cameras_universelleClick)
        .Handler("txt_cameras_usernameChange", &T::txt_cameras_usernameChange)
        .Handler("txt_cameras_passwordChange", &T::txt_cameras_passwordChange)
        .Handler("Camera_codeClick", &T::Camera_codeClick)
        .Handler("btn_del_entreeClick", &T::btn_del_entreeClick)
        .Handler("btn_connexion_cameraClick", &T::btn_connexion_cameraClick)
        .Handler("timer_actualisationTimer", &T::timer_actualisationTimer)
        .Handler("Info_OregonClick", &T::Info_OregonClick)
        .Handler("FormMouseMove", &T::FormMouseMove);
    // For example, "Synth_al" gives "Synth_alClick"; every option box shares OptionClick.
    for (const OptionBox& o : kOptions)
        p.Handler((std::string(o.name) + "Click").c_str(), &T::OptionClick);
    // Four stems with the suffixes 1 to 4 give 16 names, such as "masc_octet3Change", all bound to
    // ip_octet1Change; network_ tells the octets apart by their sender.
    for (const char* stem : {"ip_octet", "masc_octet", "passerelle_octet", "dns_octet"})
        for (int k = 1; k <= 4; ++k)
            p.Handler((std::string(stem) + std::to_string(k) + "Change").c_str(), &T::ip_octet1Change);
    for (int k = 1; k <= 4; ++k)
        p.Handler(("txt_cameras_ip" + std::to_string(k) + "Change").c_str(), &T::txt_cameras_ip1Change);
    // The three port fields share one handler, and network_ sorts them by sender.
    for (const char* h : {"Port_XportChange", "PortWebChange", "SMTPPortChange"})
        p.Handler(h, &T::Port_XportChange);
    for (const char* h : {"email_sourceChange", "serveur_smtpChange", "SMTPUserChange", "SMTPPasswordChange"})
        p.Handler(h, &T::NetworkTextChange);
    // Every hover panel reports to PanelMouseMove, which finds the panel from the sender.
    for (const char* h : {"TelMouseMove", "CodeAccesMouseMove", "SynthMouseMove", "BuzzerMouseMove", "GeneralMouseMove",
                          "CameraMouseMove"})
        p.Handler(h, &T::PanelMouseMove);
}

// ---- Opening ---------------------------------------------------------------

void TForm_Util_Divers::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_DIVERS";
    // Held for the whole of FormCreate, so texts and checks set here are not written back: the
    // storing handlers in this file return while loading_ is raised.
    TRaised loading(loading_);
    // Num_tel[0] holds Num_tel_1, and so on up to kCallNumberCount.
    for (int i = 1; i <= core::kCallNumberCount; ++i)
        Num_tel[std::size_t(i - 1)] = Control<TMaskEdit>("Num_tel_" + std::to_string(i));
    for (int j = 1; j <= 4; ++j)
        txt_cameras_ip[std::size_t(j - 1)] = Control<TMaskEdit>("txt_cameras_ip" + std::to_string(j));
    // The network fields find the DHCP and manual radios and the SMTP code box by these names, and
    // share loading_ with the form.
    network_ = std::make_unique<pages::TNetworkFields>(
        this, pages::NetworkControlNames{"radio_DHCP", "radio_Manuel", "SMTP_code"}, loading_);
    octets = network_->Octets();
    SetHoverPanels({Tel, CodeAcces, Synth, Buzzer, General, Camera});
    // Numbers typed are stored once whole, as the user leaves them; a code
    // field is not left with part of a code, nor a port field with text
    // that is no port.
    StoreWhenWhole({Code_tel_1, Code_logiciel}, core::IsWholeCode5);
    StoreWhenWhole({txt_cameras_portint, txt_cameras_portNAT}, core::IsPortText);
    for (TMaskEdit* octet : txt_cameras_ip)
        StoreWhenWhole(octet);

    // The preview is built over the camera channels and preview controls, so both must exist
    // before it.
    cameraHttp_ = std::make_unique<supervision::TCameraChannels>(1);
    previewControls_ = std::make_unique<TCameraPreviewControls>(this);
    preview_ = std::make_unique<core::CameraPreview>(*cameraHttp_, *previewControls_, core::ConfigurationImage,
                                                     core::LinkRecord, core::CameraHttpOk);
    FillOutputList();

    ShowCodes();
    for (const OptionBox& o : kOptions)
        Control<TCheckBox>(o.name)->SetChecked(core::TestImageBit(o.bit));
    ShowNetwork();

    // No cycle and no camera are chosen at first: the combos show nothing, and the number and
    // camera groups and the delete button stay disabled until a choice is made.
    cycle_ = kNoCycle;
    Combo_Cycle_Tel->SetItemIndex(-1);
    Numeros->SetEnabled(false);
    camera_ = kNoCamera;
    combo_cameras_choix->SetItemIndex(-1);
    GroupBox1->SetEnabled(false);
    btn_del_entree->SetEnabled(false);
}

void TForm_Util_Divers::FormClose(TObject*, TCloseAction&)
{
    // Stops the refresh timer when the form closes.
    timer_actualisation->SetEnabled(false);
}

// The remote code shows only where the installer lets the user change it.
void TForm_Util_Divers::ShowCodes()
{
    // Raised here too, because ShowCodes is also called from the in-clear check boxes; without it,
    // SetText would fire the change handlers and store the codes back.
    TRaised loading(loading_);
    Code_logiciel->SetText(core::FormatCode5(core::LocalAccessCode()));
    const bool remote = core::TestImageBit(core::kRemoteCodeModifiable);
    Code_tel_1->SetEnabled(remote);
    // When the remote code may not be changed, its field is disabled and emptied rather than
    // shown.
    Code_tel_1->SetText(remote ? core::FormatCode5(core::RemoteAccessCode()) : AnsiString());
}

void TForm_Util_Divers::ShowNetwork()
{
    network_->Load();
    // Bits 4-7 of the byte are not this page's.
    const int kind = core::ConfigurationImage[core::kSmtpAuthentication] & 0x0F;
    // A low nibble equal to or above kAuthenticationKinds selects no item (-1).
    TypeAuthentification->SetItemIndex(kind < core::kAuthenticationKinds ? kind : -1);
    // The network fields can be edited only while the installer's kNetworkModifiable bit is set.
    network_->SetEnabled(core::TestImageBit(core::kNetworkModifiable));
}

// ---- The call cycles ---------------------------------------------------------

// Choosing a cycle only shows it: no field is rewritten.
void TForm_Util_Divers::Combo_Cycle_TelChange(TObject*)
{
    const int index = Combo_Cycle_Tel->ItemIndex();
    // Indexes 0 to kCallCycleCount - 1 map to cycles 1 to kCallCycleCount; an index of -1 (no
    // choice) or one past the range is ignored.
    if (index < 0 || index >= core::kCallCycleCount)
        return;
    TRaised loading(loading_);
    Numeros->SetEnabled(true);
    cycle_ = index + 1;
    const core::RecordView r = core::CallCycleRecord(cycle_);
    for (int i = 1; i <= core::kCallNumberCount; ++i) {
        TMaskEdit* edit = Num_tel[std::size_t(i - 1)];
        edit->SetText(core::FormatPhoneNumber(core::CallNumber(cycle_, i)));
        // Each number field is enabled only where the cycle record marks that number as
        // modifiable; the two email recipients below follow the same rule.
        edit->SetEnabled(r.Test(callcycle::NumberModifiable(i)));
    }
    email_dest_1->SetText(core::EmailRecipient(cycle_, 1));
    email_dest_1->SetEnabled(r.Test(callcycle::RecipientModifiable(1)));
    email_dest_2->SetText(core::EmailRecipient(cycle_, 2));
    email_dest_2->SetEnabled(r.Test(callcycle::RecipientModifiable(2)));
}

void TForm_Util_Divers::Num_tel_1Change(TObject* Sender)
{
    // The field's Tag gives its number i, from 1 to kCallNumberCount.
    const int i = TagOf(Sender);
    // The record is checked again here, so the parsed number is stored only when the cycle lets
    // number i change, whatever state the field is in.
    if (loading_ || cycle_ == kNoCycle || i < 1 || i > core::kCallNumberCount ||
        !core::CallCycleRecord(cycle_).Test(callcycle::NumberModifiable(i)))
        return;
    core::SetCallNumber(cycle_, i, core::ParsePhoneNumber(Num_tel[std::size_t(i - 1)]->Text()));
}

void TForm_Util_Divers::email_dest_1Change(TObject*)
{
    // Stores recipient 1 of the shown cycle only outside loading and only when the record marks it
    // modifiable; email_dest_2Change does the same for recipient 2.
    if (!loading_ && cycle_ != kNoCycle && core::CallCycleRecord(cycle_).Test(callcycle::RecipientModifiable(1)))
        core::SetEmailRecipient(cycle_, 1, email_dest_1->Text());
}

void TForm_Util_Divers::email_dest_2Change(TObject*)
{
    if (!loading_ && cycle_ != kNoCycle && core::CallCycleRecord(cycle_).Test(callcycle::RecipientModifiable(2)))
        core::SetEmailRecipient(cycle_, 2, email_dest_2->Text());
}

// ---- Codes and options -------------------------------------------------------

void TForm_Util_Divers::Code_tel_1Change(TObject*)
{
    // The remote code is stored only while the installer bit allows it, matching the field being
    // enabled in ShowCodes.
    if (!loading_ && core::TestImageBit(core::kRemoteCodeModifiable))
        core::SetRemoteAccessCode(core::ParseCode5(Code_tel_1->Text()));
}

void TForm_Util_Divers::Code_logicielChange(TObject*)
{
    if (!loading_)
        core::SetLocalAccessCode(core::ParseCode5(Code_logiciel->Text()));
}

void TForm_Util_Divers::Code_tel_en_clairClick(TObject*)
{
    // Checked shows the code in clear and unchecked masks it with '#'; ShowCodes then rewrites
    // both fields from the stored codes.
    Code_tel_1->SetPasswordChar(Code_tel_en_clair->Checked() ? '\0' : kCodeMask);
    ShowCodes();
}

void TForm_Util_Divers::Code_centrale_en_clairClick(TObject*)
{
    Code_logiciel->SetPasswordChar(Code_centrale_en_clair->Checked() ? '\0' : kCodeMask);
    ShowCodes();
}

void TForm_Util_Divers::OptionClick(TObject* Sender)
{
    const OptionBox* o = OptionOf(Sender);
    // A sender found in kOptions is a check box, so its state becomes the option's image bit.
    if (!loading_ && o)
        core::WriteImageBit(o->bit, static_cast<TCheckBox*>(Sender)->Checked());
}

// ---- The network and mail settings -------------------------------------------

void TForm_Util_Divers::ip_octet1Change(TObject* Sender)
{
    // All sixteen octet fields come through here, and network_ works out which octet changed.
    network_->OctetChanged(Sender);
}

void TForm_Util_Divers::OctetExit(TObject* Sender)
{
    network_->OctetLeft(Sender);
}

void TForm_Util_Divers::radio_DHCPClick(TObject*)
{
    // The choice between DHCP and manual addressing, with the fields this enables, is handled by
    // network_.
    network_->ChooseAutomatic();
}

void TForm_Util_Divers::radio_ManuelClick(TObject*)
{
    network_->ChooseManual();
}

void TForm_Util_Divers::Port_XportChange(TObject* Sender)
{
    network_->PortChanged(Sender);
}

void TForm_Util_Divers::NetworkTextChange(TObject* Sender)
{
    network_->TextChanged(Sender);
}

// A text that names neither kind leaves the byte as it is; its bits 4-7
// are kept.
void TForm_Util_Divers::TypeAuthentificationChange(TObject*)
{
    // An empty result means the text names no authentication kind.
    const std::optional<int> kind = network_->ChosenAuthentication();
    if (loading_ || !kind)
        return;
    std::uint8_t& b = core::ConfigurationImage[core::kSmtpAuthentication];
    // Keeps the high nibble and replaces the low one: a byte of 0x52 with kind 3 becomes 0x53.
    b = static_cast<std::uint8_t>((b & 0xF0) | *kind);
}

void TForm_Util_Divers::SMTP_codeClick(TObject*)
{
    network_->ShowPasswordInClear();
}

// ---- Hover -------------------------------------------------------------------

void TForm_Util_Divers::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that contains the control under the mouse.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Util_Divers::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Moving over the bare form clears the info text and lowers every highlighted panel.
    ShowInfo("");
    FlattenPanels();
}

} // namespace util
