/*
 * Edits the page for remotes, pendants, duress and distress in the configuration image: the
 * maker's remote, the ZEKO remotes' buttons, the distress pendants, the duress and distress
 * reactions, and the indoor phone and chime scenarios. FormCreate binds the numbered controls,
 * builds the six output rows and ties them to the two reactions' masks, and fills everything with
 * loading_ raised. It also registers the form to receive remote learning results, and Forget
 * undoes that on close and on destruction. ComboNice and ComboDet choose which remote (zeko_) or
 * pendant (pendant_) the per-item controls edit; both start at kNone, and the item handlers do
 * nothing until a choice is made. LearnClick posts a learning request. The answer reaches
 * ShowLearningResult later, and it changes a label only if that remote or pendant is still the one
 * chosen.
 */
#include "install/Inst_Cont_Det.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/LoopRecord.h"
#include "core/install/RemoteRecords.h"
#include "core/install/ScenarioRecord.h"
#include "core/supervision/LearningResults.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"
#include "platform/host/MessageBox.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;
namespace zeko = core::zeko;

// The constructor sets this and the destructor clears it, but only while it still points to that
// form.
TForm_Inst_Cont_Det* Form_Inst_Cont_Det = nullptr;

namespace {

// ShowLearnt uses this colour for a learnt device and clRed for one not learnt.
constexpr TColor kLearntGreen = 0x00B000;
// Hover kinds passed to AddRow, one for each output action.
constexpr const char* kOnKind = " -> Universelle ON N° ";
constexpr const char* kOffKind = " -> Universelle OFF N° ";
constexpr const char* kTimedKind = " -> Universelle Temporisées N° ";

// For example, ("Cont", "ON") gives Cont_aux_ON_, Cont_aux_ON_1_24, Cont_aux_ON_25_48,
// Label_Cont_ON_1_12 and Label_Cont_ON_13_24.
OutputRowNames RowNames(const std::string& who, const char* stem)
{
    const std::string radios = who + "_aux_" + stem;
    return {radios + "_", radios + "_1_24", radios + "_25_48", "Label_" + who + "_" + stem + "_1_12",
            "Label_" + who + "_" + stem + "_13_24"};
}

// 0 gives the translated placeholder and any other value its digits; for example, 7 gives "7".
AnsiString NumberOr(unsigned n, const char* none)
{
    return n == 0 ? Txt(none) : AnsiString(std::to_string(n));
}

// "Scénario N°5 [name]", or "Non".
AnsiString ScenarioChoice(unsigned s)
{
    if (s == 0)
        return "Non";
    return Txt("Scénario N°") + std::to_string(s) + " [" + core::ScenarioName(s) + "]";
}

core::RecordView ImageByte(std::uint16_t offset)
{
    // A one-byte field at the given offset of the image, seen as a record so that named subfields
    // can be read and written.
    return core::RecordView(core::ImageField(core::ImageAt{offset}, 1));
}

int Bounded(int v, int lo, int hi)
{
    // For example, Bounded(300, 1, 255) is 255 and Bounded(-2, 0, 48) is 0.
    return v < lo ? lo : v > hi ? hi : v;
}

} // namespace

TForm_Inst_Cont_Det::TForm_Inst_Cont_Det(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Cont_Det = this;
}

TForm_Inst_Cont_Det::~TForm_Inst_Cont_Det()
{
    BeforeDestruction();
    // Stops listening for learning results, so the listener list no longer holds this form once it
    // is gone.
    Forget();
    if (Form_Inst_Cont_Det == this)
        Form_Inst_Cont_Det = nullptr;
}

// The three learn buttons share LearnClick, and every control of both response bytes shares
// ResponseClick. Each output row gets a handler for its item, one for each bank of 24 outputs, and
// one for hovering.
void TForm_Inst_Cont_Det::DefinePublished(TPublisher<TForm_Inst_Cont_Det>& p)
{
    using T = TForm_Inst_Cont_Det;
    p.Field("Telec", &T::Telec)
        .Field("Detresse", &T::Detresse)
        .Field("Contrainte", &T::Contrainte)
        .Field("orvane_util", &T::orvane_util)
        .Field("bouton_enr_orvane", &T::bouton_enr_orvane)
        .Field("Enr_Orvane", &T::Enr_Orvane)
        .Field("ComboNice", &T::ComboNice)
        .Field("label_util", &T::label_util)
        .Field("bouton_enr_nice", &T::bouton_enr_nice)
        .Field("Enr_Nice", &T::Enr_Nice)
        .Field("Affectation", &T::Affectation)
        .Field("num_aux_nice", &T::num_aux_nice)
        .Field("Reglage_aux_nice", &T::Reglage_aux_nice)
        .Field("ComboDet", &T::ComboDet)
        .Field("detr_util", &T::detr_util)
        .Field("bouton_enr_det", &T::bouton_enr_det)
        .Field("Enr_Det", &T::Enr_Det)
        .Field("Scenario_limit", &T::Scenario_limit)
        .Field("Reglage_Scenario_dtmf", &T::Reglage_Scenario_dtmf)
        .Field("Carillon_Scenar", &T::Carillon_Scenar)
        .Field("Reglage_Carillon_Scenario", &T::Reglage_Carillon_Scenario)
        .Field("Cont_al", &T::Cont_al)
        .Field("Cont_autom", &T::Cont_autom)
        .Field("Cont_param_tel", &T::Cont_param_tel)
        .Field("Cont_param_sir", &T::Cont_param_sir)
        .Field("Combo_Cycle_Tel_Cont", &T::Combo_Cycle_Tel_Cont)
        .Field("Cont_sir_syst_ext", &T::Cont_sir_syst_ext)
        .Field("Cont_buzzer", &T::Cont_buzzer)
        .Field("Cont_sir_syst_int", &T::Cont_sir_syst_int)
        .Field("Combo_Cycle_Tel_Det", &T::Combo_Cycle_Tel_Det)
        .Field("Det_sir_syst_ext", &T::Det_sir_syst_ext)
        .Field("Det_buzzer", &T::Det_buzzer)
        .Field("Det_sir_syst_int", &T::Det_sir_syst_int)
        .Field("Edit_Scenario", &T::Edit_Scenario)
        .Field("Reglage_Scenario", &T::Reglage_Scenario)
        .Field("Reglage_delai_radar_Scroll", &T::Reglage_delai_radar_Scroll)
        .Field("Edit_Valeur_delai_radar", &T::Edit_Valeur_delai_radar);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("orvane_utilClick", &T::orvane_utilClick)
        .Handler("bouton_enr_orvaneClick", &T::LearnClick)
        .Handler("bouton_enr_niceClick", &T::LearnClick)
        .Handler("bouton_enr_detClick", &T::LearnClick)
        .Handler("ComboNiceChange", &T::ComboNiceChange)
        .Handler("label_utilClick", &T::label_utilClick)
        .Handler("ComboScenario_1Change", &T::ComboScenario_1Change)
        .Handler("Canal1_SClick", &T::Canal1_SClick)
        .Handler("Canal1_CClick", &T::Canal1_CClick)
        .Handler("Reglage_aux_niceScroll", &T::Reglage_aux_niceScroll)
        .Handler("ComboDetChange", &T::ComboDetChange)
        .Handler("detr_util2Click", &T::detr_util2Click)
        .Handler("Reglage_Scenario_dtmfScroll", &T::Reglage_Scenario_dtmfScroll)
        .Handler("Reglage_Carillon_ScenarioScroll", &T::Reglage_Carillon_ScenarioScroll)
        .Handler("Cont_alClick", &T::Cont_alClick)
        .Handler("Cont_automClick", &T::Cont_automClick)
        .Handler("Reglage_ScenarioScroll", &T::Reglage_ScenarioScroll)
        .Handler("det_gache_1Click", &T::det_gache_1Click)
        .Handler("Det_radar_1Click", &T::Det_radar_1Click)
        .Handler("Reglage_delai_radarScroll", &T::Reglage_delai_radarScroll)
        .Handler("det_gache_1MouseMove", &T::det_gache_1MouseMove)
        .Handler("Det_radar_1MouseMove", &T::Det_radar_1MouseMove)
        .Handler("TelecMouseMove", &T::PanelMouseMove)
        .Handler("DetresseMouseMove", &T::PanelMouseMove)
        .Handler("ContrainteMouseMove", &T::PanelMouseMove)
        .Handler("fen_sireneMouseMove", &T::fen_sireneMouseMove);
    for (const char* h :
         {"Cont_sir_syst_extClick", "Cont_sir_syst_intClick", "Cont_buzClick", "Combo_Cycle_Tel_ContChange",
          "Det_sir_syst_extClick", "Det_sir_syst_intClick", "Det_buzClick", "Combo_Cycle_Tel_DetChange"})
        p.Handler(h, &T::ResponseClick);
    // The six output rows: one item, one bank and one hover handler each.
    for (const std::string who : {"Cont", "Det"}) {
        for (const char* stem : {"ON", "OFF", "Tempo"}) {
            p.Handler((who + "_aux_" + stem + "1Click").c_str(), &T::RowBoxClick);
            p.Handler((who + "_aux_" + stem + "_1_24Click").c_str(), &T::RowBankClick);
            p.Handler((who + "_aux_" + stem + "_25_48Click").c_str(), &T::RowBankClick);
        }
        for (const char* stem : {"ON", "OFF", "tempo"})
            p.Handler((who + "_" + stem + "_aux_1MouseMove").c_str(), &T::RowBoxMouseMove);
    }
}

core::RecordView TForm_Inst_Cont_Det::Zeko() const
{
    // zeko_ is 0-based and the records are 1-based. Callers check zeko_ against kNone before
    // calling this.
    return core::ZekoRemoteRecord(zeko_ + 1);
}

void TForm_Inst_Cont_Det::FormCreate(TObject*)
{
    TRaised loading(loading_);
    // No remote and no pendant is chosen until the user picks one in ComboNice or ComboDet.
    zeko_ = kNone;
    pendant_ = kNone;
    // Control arrays indexed by button b are bound to the names numbered b + 1.
    for (std::size_t b = 0; b < ComboScenario.size(); ++b) {
        const std::string n = std::to_string(b + 1);
        ComboScenario[b] = Control<TComboBox>("ComboScenario_" + n);
        Canal_S[b] = Control<TCheckBox>("Canal" + n + "_S");
        Canal_C[b] = Control<TCheckBox>("Canal" + n + "_C");
    }
    for (std::size_t g = 0; g < det_gache.size(); ++g)
        det_gache[g] = Control<TCheckBox>("det_gache_" + std::to_string(g + 1));
    for (std::size_t n = 0; n < Det_radar.size(); ++n)
        Det_radar[n] = Control<TCheckBox>("Det_radar_" + std::to_string(n + 1));
    const char* stems[] = {"ON", "OFF", "Tempo"};
    const char* kinds[] = {kOnKind, kOffKind, kTimedKind};
    // Each row is added in the order ON, OFF, timed, so rows[0], [1] and [2] hold those actions.
    for (std::size_t a = 0; a < 3; ++a) {
        duressRows[a] = &AddRow(RowNames("Cont", stems[a]), kinds[a]);
        distressRows[a] = &AddRow(RowNames("Det", stems[a]), kinds[a]);
    }
    BindReaction(*duressRows[0], *duressRows[1], *duressRows[2]);
    BindReaction(*distressRows[0], *distressRows[1], *distressRows[2]);
    // Each response control set is bound to its reaction's response byte.
    duressResponse_ = {Cont_sir_syst_int, Cont_sir_syst_ext, Cont_buzzer, Combo_Cycle_Tel_Cont,
                       core::kDuressReaction.response};
    distressResponse_ = {Det_sir_syst_int, Det_sir_syst_ext, Det_buzzer, Combo_Cycle_Tel_Det,
                         core::kDistressReaction.response};
    SetHoverPanels({Telec, Detresse, Contrainte});

    // Duress, then distress: the timed mask first, as the controller lists them.
    for (auto* rows : {&duressRows, &distressRows}) {
        const core::AlarmReaction& reaction = rows == &duressRows ? core::kDuressReaction : core::kDistressReaction;
        for (const core::OutputAction a :
             {core::OutputAction::Timed, core::OutputAction::On, core::OutputAction::Off}) {
            // The rows are indexed by the OutputAction value, so On, Off and Timed must be the
            // positions 0, 1 and 2 the rows were added at.
            TOutputActionRow* row = (*rows)[static_cast<std::size_t>(a)];
            row->Attach(reaction.Mask(a));
            row->Show();
        }
    }
    duressResponse_.Show();
    const bool alarm = core::TestImageBit(core::kDuressIsAlarm);
    (alarm ? Cont_al : Cont_autom)->SetChecked(true);
    ShowDuressMode(alarm);
    distressResponse_.Show();
    ShowDistressScenario();
    // Puts the bar at the stored distress scenario number, the same value ShowDistressScenario
    // shows.
    Reglage_Scenario->SetPosition(int(ImageByte(core::kDistressScenarioByte).Get(core::kScenarioNumber)));
    // The 32 radar boxes come from a four-byte mask and the strike boxes from a one-byte mask; in
    // both, each box's Tag is its bit.
    core::ShowBits32(core::ImageField(core::ImageAt{core::kDistressRadars}, 4), Det_radar);
    Reglage_delai_radar_Scroll->SetPosition(core::ConfigurationImage[core::kDistressDelay]);
    ShowRadarDelay();
    core::ShowBits8(core::ImageField(core::ImageAt{core::kDistressStrikes}, 1), det_gache);
    // From here on, remote learning results come to this form through ShowLearningResult, until
    // Forget.
    core::ListenForLearning(&core::LearningForms::remotes, core::MarkRemotes, this);

    ShowScenarioLimit();
    Reglage_Scenario_dtmf->SetPosition(core::ConfigurationImage[core::kIndoorPhoneScenarios]);
    ShowChime();
    Reglage_Carillon_Scenario->SetPosition(core::ConfigurationImage[core::kChimeScenario]);

    ComboNice->Items()->Clear();
    for (int r = 1; r <= core::kZekoRemoteCount; ++r)
        ComboNice->Items()->Add("Zeko " + std::to_string(r));
    ComboDet->Items()->Clear();
    // Item i is PendantRecord(i) but is shown as "Pendentif i+2"; for example, item 0 reads
    // "Pendentif 2".
    for (int i = 0; i < core::kPendantCount; ++i)
        ComboDet->Items()->Add("Pendentif " + std::to_string(i + 2));
    for (TComboBox* combo : ComboScenario) {
        combo->Items()->Clear();
        // Item 0 is "Aucun", so an item index is the scenario number itself and 0 means none.
        combo->Items()->Add("Aucun");
        for (std::size_t s = 1; s <= core::kScenarioCount; ++s)
            combo->Items()->Add("Scenario " + std::to_string(s) + " : " + core::ScenarioName(s));
    }
    ShowMakerRemote();
}

void TForm_Inst_Cont_Det::FormClose(TObject*, TCloseAction&)
{
    Forget();
}

void TForm_Inst_Cont_Det::Forget()
{
    core::StopListening(&core::LearningForms::remotes, core::MarkRemotes, this);
}

// ---- Remotes and pendants

void TForm_Inst_Cont_Det::ShowLearnt(TLabel* label, bool learnt, const char* yes, const char* no)
{
    // Picks the caption and the colour: green with `yes`, or red with `no`.
    label->SetCaption(Txt(learnt ? yes : no));
    label->Font()->SetColor(learnt ? kLearntGreen : clRed);
}

void TForm_Inst_Cont_Det::ShowMakerRemote()
{
    const core::RecordView maker = core::MakerRemoteByte();
    orvane_util->SetChecked(maker.Test(core::maker::Used));
    ShowLearnt(Enr_Orvane, maker.Test(core::maker::Learnt), "Télécommande ORVANE enregistrée",
               "Télécommande ORVANE non enregistrée");
}

void TForm_Inst_Cont_Det::orvane_utilClick(TObject*)
{
    // Writes the Used bit of the maker's remote byte.
    if (!loading_)
        core::MakerRemoteByte().Write(core::maker::Used, orvane_util->Checked());
}

void TForm_Inst_Cont_Det::ComboNiceChange(TObject*)
{
    const int r = ComboNice->ItemIndex();
    // Ignores no selection and any index past the remote count.
    if (loading_ || r < 0 || r >= core::kZekoRemoteCount)
        return;
    Affectation->SetEnabled(true);
    label_util->SetEnabled(true);
    bouton_enr_nice->SetEnabled(true);
    for (std::size_t b = 0; b < Canal_S.size(); ++b) {
        Canal_S[b]->SetEnabled(true);
        Canal_C[b]->SetEnabled(true);
    }
    // zeko_ must be set before Zeko() is read, because Zeko() uses it.
    zeko_ = r;
    const core::RecordView z = Zeko();
    // The boxes' own handlers run and write back what they show.
    label_util->SetChecked(z.Test(zeko::Used));
    ShowLearnt(Enr_Nice, z.Test(zeko::Learnt), "Télécommande ZEKO enregistrée", "Télécommande ZEKO non enregistrée");
    Enr_Nice->SetVisible(true);
    for (std::size_t b = 0; b < ComboScenario.size(); ++b) {
        const int button = int(b) + 1;
        // The stored scenario number is used as the item index, as item 0 is "Aucun".
        ComboScenario[b]->SetItemIndex(int(z.Get(zeko::ButtonScenario(button))));
        Canal_S[b]->SetChecked(z.Test(zeko::ButtonOutput(button)));
        Canal_C[b]->SetChecked(z.Test(zeko::ButtonSiren(button)));
    }
    ShowConfirmOutput("aucune");
    // The confirm output is one configuration byte shared by all ZEKO remotes, not part of the
    // chosen remote's record.
    Reglage_aux_nice->SetPosition(core::ConfigurationImage[core::kZekoConfirmOutput]);
}

void TForm_Inst_Cont_Det::label_utilClick(TObject*)
{
    if (!loading_ && zeko_ != kNone)
        Zeko().Write(zeko::Used, label_util->Checked());
}

void TForm_Inst_Cont_Det::ComboScenario_1Change(TObject* Sender)
{
    const auto* combo = static_cast<TComboBox*>(Sender);
    if (loading_ || zeko_ == kNone || combo->ItemIndex() < 0)
        return;
    // The combo's Tag is taken as the button number itself, and its item index as the scenario
    // number.
    Zeko().Set(zeko::ButtonScenario(int(combo->Tag())), unsigned(combo->ItemIndex()));
}

void TForm_Inst_Cont_Det::Canal1_SClick(TObject* Sender)
{
    const auto* box = static_cast<TCheckBox*>(Sender);
    // The box's Tag plus 1 is the button number; for example, Tag 0 is button 1.
    if (!loading_ && zeko_ != kNone)
        Zeko().Write(zeko::ButtonOutput(int(box->Tag()) + 1), box->Checked());
}

void TForm_Inst_Cont_Det::Canal1_CClick(TObject* Sender)
{
    const auto* box = static_cast<TCheckBox*>(Sender);
    if (!loading_ && zeko_ != kNone)
        Zeko().Write(zeko::ButtonSiren(int(box->Tag()) + 1), box->Checked());
}

void TForm_Inst_Cont_Det::ShowConfirmOutput(const char* none)
{
    // Output 0 means none and shows the given placeholder.
    num_aux_nice->SetCaption(NumberOr(core::ConfigurationImage[core::kZekoConfirmOutput], none));
}

void TForm_Inst_Cont_Det::Reglage_aux_niceScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // There is no loading_ check here. Values are clamped to 0-48; for example, a position of 60
    // stores 48.
    core::ConfigurationImage[core::kZekoConfirmOutput] = std::uint8_t(Bounded(ScrollPos, 0, 48));
    ShowConfirmOutput("Aucune");
}

void TForm_Inst_Cont_Det::ComboDetChange(TObject*)
{
    const int i = ComboDet->ItemIndex();
    // Ignores no selection and any index past the pendant count.
    if (loading_ || i < 0 || i >= core::kPendantCount)
        return;
    detr_util->SetEnabled(true);
    bouton_enr_det->SetEnabled(true);
    pendant_ = i;
    const core::RecordView r = core::PendantRecord(i);
    detr_util->SetChecked(r.Test(core::pendant::Used));
    Enr_Det->SetVisible(true);
    ShowLearnt(Enr_Det, r.Test(core::pendant::Learnt), "Pendentif détresse enregistré",
               "Pendentif détresse non enregistré");
}

void TForm_Inst_Cont_Det::detr_util2Click(TObject*)
{
    // Writes the Used bit of the pendant chosen now.
    if (!loading_ && pendant_ != kNone)
        core::PendantRecord(pendant_).Write(core::pendant::Used, detr_util->Checked());
}

// ---- Radio learning

void TForm_Inst_Cont_Det::LearnClick(TObject* Sender)
{
    // Each learn button gives the kind of device, the item and the label for the answer. The ZEKO
    // and pendant buttons do nothing until a remote or a pendant is chosen.
    int kind = 0;
    int item = 0;
    TLabel* label = nullptr;
    if (Sender == bouton_enr_orvane) {
        kind = core::LearnMakerRemote;
        item = core::Supervision.RequestArgument; // the maker's remote names no item
        label = Enr_Orvane;
    } else if (Sender == bouton_enr_nice && zeko_ != kNone) {
        kind = core::LearnZekoRemote;
        item = zeko_;
        label = Enr_Nice;
    } else if (Sender == bouton_enr_det && pendant_ != kNone) {
        kind = core::LearnDistressPendant;
        item = pendant_;
        label = Enr_Det;
    } else {
        return;
    }
    // If the request is posted, the label is left for ShowLearningResult to change. If not, the
    // user is told that the system is not connected.
    if (core::PostLearningRequest(kind, item))
        return;
    const AnsiString text = Txt("Enregistrement impossible : vous n'êtes pas connecté!");
    const auto tell = [] {
        MessageBox(Txt("Enregistrement impossible : vous n'êtes pas connecté à votre système !"), shell::kBoxCaption,
                   MB_OK | MB_ICONWARNING);
    };
    // Each device tells in its own order; the ZEKO and pendant labels keep their colour.
    switch (kind) {
    // Only the maker's label is turned red and made visible here.
    case core::LearnMakerRemote:
        label->Font()->SetColor(clRed);
        label->SetVisible(true);
        label->SetCaption(text);
        tell();
        break;
    case core::LearnZekoRemote:
        tell();
        label->SetCaption(text);
        break;
    default:
        label->SetCaption(text);
        tell();
        break;
    }
}

bool TForm_Inst_Cont_Det::Shown() const
{
    // Shown() returns the form's visibility.
    return Visible();
}

void TForm_Inst_Cont_Det::ShowLearningResult(int kind, bool, const char* label, const AnsiString& text,
                                             std::uint32_t colour)
{
    // The label tells the state of the remote or pendant chosen now: a result
    // for another one (chosen before the answer came) is in the image only.
    const int item = core::Supervision.RequestArgument;
    // Results for the maker's remote always change the label. ZEKO and pendant results are matched
    // against the argument of the request.
    if ((kind == core::LearnZekoRemote && item != zeko_) || (kind == core::LearnDistressPendant && item != pendant_))
        return;
    // The label is found by the name that comes with the result.
    TLabel* l = Control<TLabel>(label);
    l->SetCaption(text);
    l->Font()->SetColor(TColor(colour));
}

// ---- Scenario limits

void TForm_Inst_Cont_Det::ShowScenarioLimit()
{
    const unsigned n = core::ConfigurationImage[core::kIndoorPhoneScenarios];
    // For example, 5 gives "de 1 à 5" and 0 gives "Aucun".
    Scenario_limit->SetCaption(n == 0 ? AnsiString("Aucun") : Txt("de 1 à ") + std::to_string(n));
}

void TForm_Inst_Cont_Det::Reglage_Scenario_dtmfScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // Clamped to 0..kScenarioMax, with 0 meaning none.
    core::ConfigurationImage[core::kIndoorPhoneScenarios] = std::uint8_t(Bounded(ScrollPos, 0, core::kScenarioMax));
    ShowScenarioLimit();
}

void TForm_Inst_Cont_Det::ShowChime()
{
    Carillon_Scenar->SetCaption(NumberOr(core::ConfigurationImage[core::kChimeScenario], "Non"));
}

void TForm_Inst_Cont_Det::Reglage_Carillon_ScenarioScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // Clamped to 0..kScenarioMax. 0 shows "Non" both in the caption and in the info line.
    const int s = Bounded(ScrollPos, 0, core::kScenarioMax);
    core::ConfigurationImage[core::kChimeScenario] = std::uint8_t(s);
    ShowChime();
    ShowInfo(Txt("Scénario lors d'un carillon -> ") + ScenarioChoice(unsigned(s)));
}

// ---- Duress and distress

void TForm_Inst_Cont_Det::ShowDuressMode(bool alarm)
{
    // The phone and siren settings are shown only while the duress mode is alarm.
    Cont_param_tel->SetVisible(alarm);
    Cont_param_sir->SetVisible(alarm);
}

void TForm_Inst_Cont_Det::Cont_alClick(TObject*)
{
    if (loading_)
        return;
    ShowDuressMode(true);
    // The page is updated first, then the image bit; Cont_automClick clears the same bit.
    core::WriteImageBit(core::kDuressIsAlarm, true);
}

void TForm_Inst_Cont_Det::Cont_automClick(TObject*)
{
    if (loading_)
        return;
    ShowDuressMode(false);
    core::WriteImageBit(core::kDuressIsAlarm, false);
}

void TForm_Inst_Cont_Det::ResponseClick(TObject* Sender)
{
    // The distress controls are tried only when duressResponse_.Changed returns false for the
    // sender.
    if (!loading_ && !duressResponse_.Changed(Sender))
        distressResponse_.Changed(Sender);
}

void TForm_Inst_Cont_Det::ShowDistressScenario()
{
    Edit_Scenario->SetText(NumberOr(ImageByte(core::kDistressScenarioByte).Get(core::kScenarioNumber), "Non"));
}

void TForm_Inst_Cont_Det::Reglage_ScenarioScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // Clamped to 0..kScenarioMax and stored in the distress scenario byte's scenario-number field.
    const int s = Bounded(ScrollPos, 0, core::kScenarioMax);
    ImageByte(core::kDistressScenarioByte).Set(core::kScenarioNumber, unsigned(s));
    ShowDistressScenario();
    ShowInfo(Txt("Scénario sur détresse -> ") + ScenarioChoice(unsigned(s)));
}

void TForm_Inst_Cont_Det::det_gache_1Click(TObject* Sender)
{
    const auto* box = static_cast<TCheckBox*>(Sender);
    // The box's Tag is the bit it writes in the strike byte.
    if (!loading_)
        core::WriteBit8(core::ImageAt{core::kDistressStrikes}, unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_Cont_Det::Det_radar_1Click(TObject* Sender)
{
    const auto* box = static_cast<TCheckBox*>(Sender);
    // The box's Tag is the bit it writes in the 32-bit radar mask.
    if (!loading_)
        core::WriteBit32(core::ImageAt{core::kDistressRadars}, unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_Cont_Det::ShowRadarDelay()
{
    const int units = core::ConfigurationImage[core::kDistressDelay];
    // The byte counts units of kDistressDelayUnit, and units × kDistressDelayUnit is formatted as
    // hours and minutes.
    Edit_Valeur_delai_radar->SetText(core::FormatHourMinute(std::uint16_t(units * core::kDistressDelayUnit)));
}

void TForm_Inst_Cont_Det::Reglage_delai_radarScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // Clamped to 1-255, so the stored delay is never 0; for example, a position of 0 stores 1.
    core::ConfigurationImage[core::kDistressDelay] = std::uint8_t(Bounded(ScrollPos, 1, 255));
    ShowRadarDelay();
}

AnsiString TForm_Inst_Cont_Det::RowHoverPrefix(const TOutputActionRow& row) const
{
    // Any row not found among the duress rows is taken to be a distress row.
    for (const TOutputActionRow* r : duressRows)
        if (r == &row)
            return "Alarme Contrainte";
    return Txt("Alarme Détresse");
}

void TForm_Inst_Cont_Det::det_gache_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The Tag is the group number, used in the text and to look up the group's name.
    const auto g = std::size_t(static_cast<TControl*>(Sender)->Tag());
    ShowInfo(Txt(" Actionne la gâche du groupe ") + std::to_string(g) + " [" + core::DisplayName(core::kGroupNames, g) +
             "]");
}

void TForm_Inst_Cont_Det::Det_radar_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The Tag is the loop number of the radar, used in the text and to look up the loop's name.
    const auto n = std::size_t(static_cast<TControl*>(Sender)->Tag());
    ShowInfo(Txt(" Fonction détresse sur radar ") + std::to_string(n) + " [" + core::DisplayName(core::kLoopNames, n) +
             "]");
}

void TForm_Inst_Cont_Det::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    ShowInfo("");
    // Clears the info line and highlights the hover panel that encloses the control under the
    // mouse.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_Cont_Det::fen_sireneMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    // Over the siren frame, every panel goes flat and the info line is cleared.
    FlattenPanels();
}

} // namespace install
