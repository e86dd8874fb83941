/*
 * Edits the settings of one monitoring loop, chosen from the Indice_bc list, together with
 * settings that all loops share, by reading and writing bits and bytes of the configuration image.
 * Choosing a loop sets selected_, and Loop() then gives the record view that ShowLocation and
 * ShowRecord read into the controls and that the click handlers write back. The flags creating_,
 * record_ and shared_ are raised with TRaised while controls are being filled, because ticking a
 * box or setting an item index runs its handler; each handler returns while its flag is up.
 * FormCreate builds the output rows and starts listening for learning results, and Forget stops
 * listening on close and on destruction.
 */
#include "install/Inst_Boucle.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "core/supervision/LearningResults.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"
#include "platform/host/MessageBox.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;
namespace loop = core::loop;

// Set by the constructor. The destructor clears it only while it still points at this form, so a
// newer instance keeps its pointer.
TForm_Inst_Boucle* Form_Inst_Boucle = nullptr;

namespace {

// Marks the prolonged-opening panel whose value the scroll bar is editing.
constexpr TColor kGreen = 0x00FF00;
// Item 0 of Action_Auto_Tech is "Aucune" and items 1 to 31 are inputs 1 to 31, so the item index
// is the technical input number stored in loop::TechInput.
constexpr int kTechInputChoices = 31; // technical input 32 cannot be chosen

// Check boxes of one bit of the selected loop's record.
struct RecordFlag {
    const char* box;
    core::BitField field;
};
// ShowRecord ticks every box from its field and RecordFlagClick writes it back. Bc_equil and
// Bc_eject are bound to their own handlers, which call RecordFlagClick and then update dependent
// controls.
constexpr RecordFlag kRecordFlags[] = {
    {"Valid_bc", loop::InUse},
    {"Valid_AP", loop::TamperWatch},
    {"Bc_equil", loop::Balanced},
    {"Voc_surv", loop::Deterrent},
    {"Bc_gache_gr", loop::StrikeAction},
    {"Bc_sir_gr_int", loop::GroupSiren2s},
    {"Bc_sir_syst_int", loop::InteriorSiren2s},
    {"Bc_buz", loop::Buzzer2s},
    {"Bc_eject", loop::ArmOpen},
    {"bc_ouv_prolongee", loop::ProlongedOpening},
    {"bc_On_Off", loop::OutputFollows},
};

// Combos whose item index is a field of the record.
constexpr RecordFlag kRecordCombos[] = {
    {"ComboGroupe", loop::Group},
    {"ComboIntegration", loop::Integration},
    {"ComboEjection", loop::Ejection},
    {"Action_Auto_Tech", loop::TechInput},
};

// Check boxes of one bit of the settings shared by all loops.
struct SharedFlag {
    const char* box;
    core::ImageBit bit;
};
// Bits of the configuration image, not of a loop record: FormCreate loads them once and
// SharedFlagClick writes them whatever loop is selected.
constexpr SharedFlag kSharedFlags[] = {
    {"AP_UC", core::kCentralTamperLoops},
    {"A_P_sir_gr_int", core::kTamperGroupSiren},
    {"buzzer_delai_1", core::kProlongedBuzzer1},
    {"buzzer_delai_2", core::kProlongedBuzzer2},
};

// The four prolonged-opening panels, by Tag.
struct ProlongedValue {
    // Index into core::ConfigurationImage of the byte the panel shows and edits.
    std::uint16_t offset;
    // When true, only the kScenarioNumber bits count and the scroll range is 0 to kScenarioMax;
    // when false, the whole byte, 0 to 255, is shown as minutes and seconds.
    bool scenario;
};
// Indexed by the panel's Tag; Delai_1_bcClick rejects Tags outside 0 to 3 before indexing.
constexpr ProlongedValue kProlonged[] = {
    {core::kProlongedDelay1, false},
    {core::kProlongedScenario1, true},
    {core::kProlongedDelay2, false},
    {core::kProlongedScenario2, true},
};

// The per-loop group boxes, disabled until a loop is chosen.
constexpr const char* kLoopBoxes[] = {"DiversGroupBox", "SirenesGroupBox", "Double_equil", "fen_aux_tempo", "fen_anti",
                                      "fen_gache",      "cadre_voc",       "Fen_EIB",      "Action_Ent_Aut"};

// The rows: names of their controls, and their hover kind.
const OutputRowNames kLoopTimedRow{"bcf1_aux", "bc_aux_tempo_1_24", "bc_aux_tempo_25_48", "Label_Aux_Temp_1_12",
                                   "Label_Aux_Temp_13_24"};
// For example ("AP_ON_aux_", "AP_aux_ON", "Label_Aux_AP_ON") gives "AP_aux_ON_1_24",
// "AP_aux_ON_25_48", "Label_Aux_AP_ON_1_12" and "Label_Aux_AP_ON_13_24"; the first name is passed
// on unchanged.
OutputRowNames ReactionRow(const char* boxes, const char* radios, const char* labels)
{
    return {boxes, std::string(radios) + "_1_24", std::string(radios) + "_25_48", std::string(labels) + "_1_12",
            std::string(labels) + "_13_24"};
}
// Passed to AddRow as the kind that the row's hover text shows.
constexpr const char* kOnKind = " -> Universelle ON N° ";
constexpr const char* kOffKind = " -> Universelle OFF N° ";
constexpr const char* kTimedKind = " -> Universelle Temporisée N° ";

// Hover prefixes for the reaction rows, picked by RowHoverPrefix.
const char* const kHoverTamper = "Alarme auto-protection";
const char* const kHoverSupervision = "Alarme supervision";

// Linear search by component Name. It returns null when the sender is not a component or matches
// no entry, and every caller returns on null.
template <class Row>
const Row* RowNamed(const Row* first, const Row* last, const TObject* sender)
{
    const auto* c = dynamic_cast<const TComponent*>(sender);
    if (!c)
        return nullptr;
    for (const Row* r = first; r != last; ++r)
        if (c->Name() == r->box)
            return r;
    return nullptr;
}

} // namespace

TForm_Inst_Boucle::TForm_Inst_Boucle(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Boucle = this;
}

// BeforeDestruction runs first. Forget is called here as well as in FormClose, so the learning
// listener is removed even when the form is destroyed without closing.
TForm_Inst_Boucle::~TForm_Inst_Boucle()
{
    BeforeDestruction();
    Forget();
    if (Form_Inst_Boucle == this)
        Form_Inst_Boucle = nullptr;
}

// Binds component fields and handler names for the streamed form. Handlers shared by many controls
// find their control again through Sender.
void TForm_Inst_Boucle::DefinePublished(TPublisher<TForm_Inst_Boucle>& p)
{
    using T = TForm_Inst_Boucle;
    p.Field("Panel2", &T::Panel2)
        .Field("Panel3", &T::Panel3)
        .Field("Panel4", &T::Panel4)
        .Field("Panel5", &T::Panel5)
        .Field("Panel6", &T::Panel6)
        .Field("Indice_bc", &T::Indice_bc)
        .Field("Type", &T::Type)
        .Field("Num", &T::Num)
        .Field("Valid_bc", &T::Valid_bc)
        .Field("ComboGroupe", &T::ComboGroupe)
        .Field("Label_Integration", &T::Label_Integration)
        .Field("ComboIntegration", &T::ComboIntegration)
        .Field("ComboEjection", &T::ComboEjection)
        .Field("Button_enr", &T::Button_enr)
        .Field("Texte_enr", &T::Texte_enr)
        .Field("Double_equil", &T::Double_equil)
        .Field("Bc_equil", &T::Bc_equil)
        .Field("Valid_AP", &T::Valid_AP)
        .Field("SirenesGroupBox", &T::SirenesGroupBox)
        .Field("Bc_eject", &T::Bc_eject)
        .Field("Bc_sir_gr_int", &T::Bc_sir_gr_int)
        .Field("Bc_sir_syst_int", &T::Bc_sir_syst_int)
        .Field("Bc_buz", &T::Bc_buz)
        .Field("DiversGroupBox", &T::DiversGroupBox)
        .Field("AsservCell", &T::AsservCell)
        .Field("bc_On_Off", &T::bc_On_Off)
        .Field("cadre_voc", &T::cadre_voc)
        .Field("Voc_surv", &T::Voc_surv)
        .Field("fen_gache", &T::fen_gache)
        .Field("Bc_gache_gr", &T::Bc_gache_gr)
        .Field("fen_aux_tempo", &T::fen_aux_tempo)
        .Field("fen_anti", &T::fen_anti)
        .Field("Anti_Conf", &T::Anti_Conf)
        .Field("Der_Conf_10", &T::Der_Conf_10)
        .Field("Der_Conf_30", &T::Der_Conf_30)
        .Field("Action_Ent_Aut", &T::Action_Ent_Aut)
        .Field("Action_Auto_Tech", &T::Action_Auto_Tech)
        .Field("Fen_EIB", &T::Fen_EIB)
        .Field("Chk_Em_BS_EIB", &T::Chk_Em_BS_EIB)
        .Field("Chk_Rec_BS_EIB", &T::Chk_Rec_BS_EIB)
        .Field("bc_ouv_prolongee", &T::bc_ouv_prolongee)
        .Field("Delai_1_bc", &T::Delai_1_bc)
        .Field("Scen_1_delai", &T::Scen_1_delai)
        .Field("Delai_2_bc", &T::Delai_2_bc)
        .Field("Scen_2_delai", &T::Scen_2_delai)
        .Field("buzzer_delai_1", &T::buzzer_delai_1)
        .Field("buzzer_delai_2", &T::buzzer_delai_2)
        .Field("Reglage_action_bc", &T::Reglage_action_bc)
        .Field("AP_UC", &T::AP_UC)
        .Field("A_P_sir_gr_int", &T::A_P_sir_gr_int)
        .Field("A_P_sir_syst_int", &T::A_P_sir_syst_int)
        .Field("A_P_sir_syst_ext", &T::A_P_sir_syst_ext)
        .Field("A_P_buz", &T::A_P_buz)
        .Field("Combo_Cycle_Tel_AP", &T::Combo_Cycle_Tel_AP)
        .Field("Sup_sir_syst_int", &T::Sup_sir_syst_int)
        .Field("Sup_sir_syst_ext", &T::Sup_sir_syst_ext)
        .Field("Sup_buz", &T::Sup_buz)
        .Field("Combo_Cycle_Tel_Sup", &T::Combo_Cycle_Tel_Sup)
        .Field("Rac_Det", &T::Rac_Det);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("OnClose", &T::FormClose)
        .Handler("Indice_bcClick", &T::Indice_bcClick)
        .Handler("Bc_equilClick", &T::Bc_equilClick)
        .Handler("Bc_ejectClick", &T::Bc_ejectClick)
        .Handler("AsservCellClick", &T::AsservCellClick)
        .Handler("Anti_ConfChange", &T::Anti_ConfChange)
        .Handler("Der_Conf_10Click", &T::Der_Conf_10Click)
        .Handler("Der_Conf_30Click", &T::Der_Conf_30Click)
        .Handler("Bc_A_G_1Click", &T::Bc_A_G_1Click)
        .Handler("Chk_Em_BS_EIBClick", &T::Chk_EIBClick)
        .Handler("Chk_Rec_BS_EIBClick", &T::Chk_EIBClick)
        .Handler("Delai_1_bcClick", &T::Delai_1_bcClick)
        .Handler("Reglage_action_bcScroll", &T::Reglage_action_bcScroll)
        .Handler("Button_enrClick", &T::Button_enrClick)
        .Handler("Rac_DetClick", &T::Rac_DetClick)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("PanelMouseMove", &T::PanelMouseMove)
        .Handler("Bc_A_G_1MouseMove", &T::Bc_A_G_1MouseMove)
        .Handler("AP_UCMouseMove", &T::AP_UCMouseMove);
    // Bc_equil and Bc_eject are left out here because the list above binds them to Bc_equilClick
    // and Bc_ejectClick.
    for (const RecordFlag& f : kRecordFlags)
        if (std::string(f.box) != "Bc_equil" && std::string(f.box) != "Bc_eject")
            p.Handler((std::string(f.box) + "Click").c_str(), &T::RecordFlagClick);
    for (const RecordFlag& f : kRecordCombos)
        p.Handler((std::string(f.box) + "Change").c_str(), &T::RecordComboChange);
    for (const SharedFlag& f : kSharedFlags)
        p.Handler((std::string(f.box) + "Click").c_str(), &T::SharedFlagClick);
    // The four tamper controls and the four supervision controls all go to ResponseClick, which
    // works out which group the sender belongs to.
    for (const char* h :
         {"A_P_sir_syst_intClick", "A_P_sir_syst_extClick", "A_P_buzClick", "Combo_Cycle_Tel_APChange",
          "Sup_sir_syst_intClick", "Sup_sir_syst_extClick", "Sup_buzClick", "Combo_Cycle_Tel_SupChange"})
        p.Handler(h, &T::ResponseClick);
    // The seven output rows: one item, one bank and one hover handler each.
    for (const char* h : {"bcf1_aux1Click", "AP_aux_ON1Click", "AP_aux_OFF1Click", "AP_aux_Tempo1Click",
                          "Sup_aux_ON1Click", "Sup_aux_OFF1Click", "Sup_tempo_aux_1Click"})
        p.Handler(h, &T::RowBoxClick);
    // One hover handler per row, named after the row's first control name.
    for (const char* h :
         {"bc_tempo_aux_1MouseMove", "AP_ON_aux_1MouseMove", "AP_OFF_aux_1MouseMove", "AP_tempo_aux_1MouseMove",
          "Sup_ON_aux_1MouseMove", "Sup_OFF_aux_1MouseMove", "Sup_tempo_aux_1MouseMove"})
        p.Handler(h, &T::RowBoxMouseMove);
    // Both banks of every row, outputs 1-24 and 25-48, share one click handler.
    for (const char* h :
         {"bc_aux_tempo_1_24Click", "bc_aux_tempo_25_48Click", "AP_aux_ON_1_24Click", "AP_aux_ON_25_48Click",
          "AP_aux_OFF_1_24Click", "AP_aux_OFF_25_48Click", "AP_aux_Tempo_1_24Click", "AP_aux_Tempo_25_48Click",
          "sup_aux_ON_1_24Click", "sup_aux_ON_25_48Click", "sup_aux_OFF_1_24Click", "sup_aux_OFF_25_48Click",
          "sup_aux_tempo_1_24Click", "sup_aux_tempo_25_48Click"})
        p.Handler(h, &T::RowBankClick);
}

// Records are numbered from 1 and selected_ from 0, so list item 0 gives record 1. Callers check
// that selected_ is not kNoLoop before calling.
core::RecordView TForm_Inst_Boucle::Loop() const
{
    return core::LoopRecord(selected_ + 1);
}

// Every guard is raised until the function returns, so the handlers fired while boxes and combos
// are filled write nothing back.
void TForm_Inst_Boucle::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_BOUCLE";
    TRaised creating(creating_);
    TRaised shared(shared_);
    TRaised record(record_);
    // No loop is selected until Indice_bcClick; until then the record handlers return without
    // writing.
    selected_ = kNoLoop;
    description_.clear();

    // Check boxes Bc_A_G_1 to Bc_A_G_8 go to slots 0 to 7, the order that ShowBits8 fills.
    for (int z = 1; z <= 8; ++z)
        zoneBoxes[std::size_t(z - 1)] = Control<TCheckBox>("Bc_A_G_" + std::to_string(z));
    loopTimedRow = &AddRow(kLoopTimedRow, " -> Universelle temporisée ");
    tamperRows = {&AddRow(ReactionRow("AP_ON_aux_", "AP_aux_ON", "Label_Aux_AP_ON"), kOnKind),
                  &AddRow(ReactionRow("AP_OFF_aux_", "AP_aux_OFF", "Label_Aux_AP_OFF"), kOffKind),
                  &AddRow(ReactionRow("AP_Tempo_aux_", "AP_aux_Tempo", "Label_Aux_AP_Tempo"), kTimedKind)};
    supervisionRows = {&AddRow(ReactionRow("Sup_ON_aux_", "sup_aux_ON", "Label_Aux_Sup_ON"), kOnKind),
                       &AddRow(ReactionRow("Sup_OFF_aux_", "sup_aux_OFF", "Label_Aux_Sup_OFF"), kOffKind),
                       &AddRow(ReactionRow("Sup_tempo_aux_", "sup_aux_tempo", "Label_Aux_Sup_Temp"), kTimedKind)};
    // The ON, OFF and timed rows of each reaction are passed in that order.
    BindReaction(*tamperRows[0], *tamperRows[1], *tamperRows[2]);
    BindReaction(*supervisionRows[0], *supervisionRows[1], *supervisionRows[2]);
    tamperResponse_ = {A_P_sir_syst_int, A_P_sir_syst_ext, A_P_buz, Combo_Cycle_Tel_AP, core::kTamperReaction.response};
    supervisionResponse_ = {Sup_sir_syst_int, Sup_sir_syst_ext, Sup_buz, Combo_Cycle_Tel_Sup,
                            core::kSupervisionReaction.response};
    SetHoverPanels({Panel2, Panel3, Panel4, Panel5, Panel6});

    // The eighth zone box is disabled while the valve-zone flag is set in the image.
    zoneBoxes[7]->SetEnabled(!core::TestImageBit(core::kValveZoneFlag));
    Indice_bc->Items()->Clear();
    // Item n - 1 is loop n, the mapping Indice_bcClick reverses.
    for (int n = 1; n <= core::kLoopCount; ++n)
        Indice_bc->Items()->Add(Txt("Boucle surveillance N° ") + std::to_string(n) + " : " +
                                core::DisplayName(core::kLoopNames, std::size_t(n)));
    // Ticking the boxes runs their handlers, which the guards keep quiet.
    for (int a = 0; a < 3; ++a) {
        const auto action = static_cast<core::OutputAction>(a);
        tamperRows[std::size_t(a)]->Attach(core::kTamperReaction.Mask(action));
        tamperRows[std::size_t(a)]->Show();
        supervisionRows[std::size_t(a)]->Attach(core::kSupervisionReaction.Mask(action));
        supervisionRows[std::size_t(a)]->Show();
    }
    for (const SharedFlag& f : kSharedFlags)
        Control<TCheckBox>(f.box)->SetChecked(core::TestImageBit(f.bit));
    tamperResponse_.Show();
    supervisionResponse_.Show();

    // Learning results for loops reach this form through ShowLearningResult; Forget removes the
    // listener.
    core::ListenForLearning(&core::LearningForms::loops, core::MarkLoops, this);

    Action_Auto_Tech->Items()->Clear();
    Action_Auto_Tech->Items()->Add("Aucune");
    for (int t = 1; t <= kTechInputChoices; ++t)
        Action_Auto_Tech->Items()->Add(Txt("Auto/Tech N° ") + std::to_string(t) + " : " +
                                       core::DisplayName(core::kTechInputNames, std::size_t(t)));
    // Each panel's Tag picks its entry in kProlonged.
    for (TPanel* panel : {Delai_1_bc, Scen_1_delai, Delai_2_bc, Scen_2_delai})
        ShowProlongedCaption(panel);
}

void TForm_Inst_Boucle::FormClose(TObject*, TCloseAction&)
{
    Forget();
}

void TForm_Inst_Boucle::Forget()
{
    core::StopListening(&core::LearningForms::loops, core::MarkLoops, this);
}

// A scenario panel shows only the kScenarioNumber bits of its byte; a delay panel shows the whole
// byte as minutes and seconds.
void TForm_Inst_Boucle::ShowProlongedCaption(TPanel* panel)
{
    const ProlongedValue& v = kProlonged[panel->Tag()];
    const std::uint8_t b = core::ConfigurationImage[v.offset];
    panel->SetCaption(v.scenario ? ScenarioCaption(b & core::kScenarioNumber.Mask()) : core::FormatMinutesSeconds(b));
}

// ItemIndex is -1 when no item is selected, and both that and any index past the last loop are
// ignored. record_ stays raised while the controls are filled.
void TForm_Inst_Boucle::Indice_bcClick(TObject*)
{
    const int index = Indice_bc->ItemIndex();
    if (index < 0 || index >= core::kLoopCount)
        return;
    TRaised record(record_);
    const int n = index + 1;
    selected_ = index;
    description_ = "Boucle de surveillance " + std::to_string(n) + " [" +
                   core::DisplayName(core::kLoopNames, std::size_t(n)) + "]";
    // Set by ShowLocation when an EIB input carries the loop's tamper code, and read by ShowRecord
    // to enable Valid_AP.
    bool tamperOverEib = false;
    ShowLocation(n, tamperOverEib);
    ShowRecord(n, tamperOverEib);
    for (TComboBox* c : {ComboGroupe, ComboIntegration, ComboEjection, AsservCell, Anti_Conf, Action_Auto_Tech})
        c->SetColor(clWhite);
    // The per-loop group boxes stay disabled until the first loop is chosen.
    for (const char* box : kLoopBoxes)
        Control<TGroupBox>(box)->SetEnabled(true);
    Valid_bc->SetEnabled(true);
    shared_ = false;
}

// The analog inputs are searched first and the contact inputs only if no analog input matched. For
// example, if AnalogInputCode(2) equals n, Type shows the analog caption and Num shows 2. A
// matching EIB input, checked last, overrides the caption and visibility set by the earlier
// branches.
void TForm_Inst_Boucle::ShowLocation(int n, bool& tamperOverEib)
{
    const core::RecordView r = Loop();
    const bool radio = r.Test(loop::Radio);
    if (radio) {
        Type->SetCaption(Txt("Détecteur radio"));
        Num->SetCaption(std::to_string(n));
        Double_equil->SetVisible(true);
        Bc_equil->SetVisible(false);
    } else {
        int analog = 0, contact = 0;
        for (int k = 1; k <= core::kAnalogInputs && !analog; ++k)
            if (core::AnalogInputCode(k) == n)
                analog = k;
        for (int k = 1; k <= core::kContactInputs && !analog && !contact; ++k)
            if (core::ContactInputCode(k) == n)
                contact = k;
        if (analog) {
            Type->SetCaption(Txt("Entrée analogique UC"));
            Num->SetCaption(std::to_string(analog));
            Double_equil->SetVisible(true);
            Bc_equil->SetVisible(true);
        } else if (contact) {
            Type->SetCaption(Txt("Entrée Tout ou Rien UC"));
            Num->SetCaption(std::to_string(contact));
            Double_equil->SetVisible(false);
        } else {
            Type->SetCaption(Txt("Boucle non affectée"));
            Num->SetCaption("");
        }
    }
    // Only a radio loop can be registered, so the button and its status text follow the Radio bit.
    Button_enr->SetEnabled(radio);
    Texte_enr->SetVisible(radio);
    ComboIntegration->SetVisible(!radio);
    Label_Integration->SetVisible(!radio);
    if (radio) {
        // On a radio loop the Balanced bit is read as whether the detector is registered.
        const bool learnt = r.Test(loop::Balanced);
        Texte_enr->SetCaption(
            Txt(learnt ? "(Détecteur radio enregistré)" : "(Attention : Détecteur radio non enregistré)"));
        Texte_enr->Font()->SetColor(learnt ? TColor(0x00B000) : clRed);
    }
    for (int k = 1; k <= core::kEibInputVariables; ++k) {
        if (core::EibInputCode(k) != core::EibLoopStateCode(n))
            continue;
        Type->SetCaption(Txt("Entrée EIB"));
        Num->SetCaption(std::to_string(k));
        ComboIntegration->SetVisible(false);
        Label_Integration->SetVisible(false);
        Bc_equil->SetVisible(false);
        Double_equil->SetVisible(true);
        // Stops at the first EIB input whose code is the loop's tamper code.
        for (int t = 1; t <= core::kEibInputVariables && !tamperOverEib; ++t)
            tamperOverEib = core::EibInputCode(t) == core::EibLoopTamperCode(n);
        break;
    }
}

// Fills the per-loop controls from the record. It is only called from Indice_bcClick with record_
// raised, so none of the checks it makes are written back.
void TForm_Inst_Boucle::ShowRecord(int n, bool tamperOverEib)
{
    const core::RecordView r = Loop();
    ComboGroupe->SetItemIndex(int(r.Get(loop::Group)));
    ComboIntegration->SetItemIndex(int(r.Get(loop::Integration)));
    ComboEjection->SetItemIndex(int(r.Get(loop::Ejection)));
    // The row takes offsets from the start of ConfigurationImage, found by subtracting the image
    // base from the record's addresses.
    loopTimedRow->Attach(
        {static_cast<std::uint16_t>(r.At(loop::kTimedMask) - core::ConfigurationImage),
         {static_cast<std::uint16_t>(r.At(loop::TimedBank.byte) - core::ConfigurationImage), loop::TimedBank.shift}});
    loopTimedRow->Show();
    // Threshold 2 wins when both bits are set, giving item 2; with neither set the item is 0.
    AsservCell->SetItemIndex(r.Test(loop::TwilightThreshold2) ? 2 : r.Test(loop::TwilightThreshold1) ? 1 : 0);
    (r.Test(loop::Comfort30Min) ? Der_Conf_30 : Der_Conf_10)->SetChecked(true);
    const bool comfort = r.Test(loop::ComfortOverride);
    Anti_Conf->SetItemIndex(comfort ? 1 : 0);
    ShowComfortChoice(comfort);
    Action_Auto_Tech->SetItemIndex(int(r.Get(loop::TechInput)));
    // Bit k of the zones byte ticks zoneBoxes[k].
    core::ShowBits8(r.At(loop::Zones.byte), zoneBoxes);
    for (const RecordFlag& f : kRecordFlags)
        Control<TCheckBox>(f.box)->SetChecked(r.Test(f.field));
    // Tamper watching can be chosen only for a balanced loop, a radio loop, or a loop whose tamper
    // arrives over EIB.
    Valid_AP->SetEnabled(r.Test(loop::Balanced) || r.Test(loop::Radio) || tamperOverEib);
    ShowArmOpen(r.Test(loop::ArmOpen));
    // Loop n is bit n - 1 of each 32-bit mask, so loop 1 is bit 0.
    Chk_Em_BS_EIB->SetChecked(core::TestBit32(core::ImageAt{core::kLoopEibSendMask}, unsigned(n - 1)));
    Chk_Rec_BS_EIB->SetChecked(core::TestBit32(core::ImageAt{core::kLoopEibReceiveMask}, unsigned(n - 1)));
    // Only loops 1 to kProlongedOpeningLoops offer prolonged opening; for later loops the box is
    // hidden and disabled.
    const bool prolonged = n <= core::kProlongedOpeningLoops;
    bc_ouv_prolongee->SetVisible(prolonged);
    bc_ouv_prolongee->SetEnabled(prolonged);
}

// The zone boxes' hint follows the comfort choice, and the 10 and 30 minute radios can be used
// only when the comfort override is chosen.
void TForm_Inst_Boucle::ShowComfortChoice(bool comfort)
{
    const AnsiString hint = Txt(comfort ? "Dérogation en confort de la zone sur ouverture de la boucle"
                                        : "Coupure de la zone chauffage/climatisation sur ouverture de la boucle");
    for (TCheckBox* b : zoneBoxes)
        b->SetHint(hint);
    Der_Conf_10->SetEnabled(comfort);
    Der_Conf_30->SetEnabled(comfort);
}

// While ArmOpen is ticked the buzzer and the two interior siren boxes are disabled.
void TForm_Inst_Boucle::ShowArmOpen(bool armOpen)
{
    for (TCheckBox* b : {Bc_buz, Bc_sir_syst_int, Bc_sir_gr_int})
        b->SetEnabled(!armOpen);
}

// Writes nothing while a loop is being loaded, when no loop is selected, or when the sender is not
// in kRecordFlags.
void TForm_Inst_Boucle::RecordFlagClick(TObject* Sender)
{
    const RecordFlag* f = RowNamed(std::begin(kRecordFlags), std::end(kRecordFlags), Sender);
    if (record_ || selected_ == kNoLoop || !f)
        return;
    Loop().Write(f->field, static_cast<TCheckBox*>(Sender)->Checked());
}

// After a user click, Valid_AP follows Bc_equil alone.
void TForm_Inst_Boucle::Bc_equilClick(TObject* Sender)
{
    RecordFlagClick(Sender);
    if (!record_ && selected_ != kNoLoop)
        Valid_AP->SetEnabled(Bc_equil->Checked());
}

void TForm_Inst_Boucle::Bc_ejectClick(TObject* Sender)
{
    RecordFlagClick(Sender);
    if (!record_ && selected_ != kNoLoop)
        ShowArmOpen(Bc_eject->Checked());
}

// The combos run only on the user's choice; before a loop is chosen there
// is no record to write.
void TForm_Inst_Boucle::RecordComboChange(TObject* Sender)
{
    // The item stays -1 when the sender matches no combo, so f is never dereferenced while null.
    const RecordFlag* f = RowNamed(std::begin(kRecordCombos), std::end(kRecordCombos), Sender);
    const int item = f ? static_cast<TComboBox*>(Sender)->ItemIndex() : -1;
    if (selected_ == kNoLoop || item < 0)
        return;
    Loop().Set(f->field, unsigned(item));
}

// Item 0 clears both threshold bits, item 1 sets only the first and item 2 only the second.
void TForm_Inst_Boucle::AsservCellClick(TObject*)
{
    const int item = AsservCell->ItemIndex();
    if (selected_ == kNoLoop || item < 0)
        return;
    Loop().Write(loop::TwilightThreshold1, item == 1);
    Loop().Write(loop::TwilightThreshold2, item == 2);
}

// Item 1 is the comfort override; the hint and the radios are updated with the bit.
void TForm_Inst_Boucle::Anti_ConfChange(TObject*)
{
    const int item = Anti_Conf->ItemIndex();
    if (selected_ == kNoLoop || item < 0)
        return;
    Loop().Write(loop::ComfortOverride, item == 1);
    ShowComfortChoice(item == 1);
}

void TForm_Inst_Boucle::Der_Conf_10Click(TObject*)
{
    if (selected_ != kNoLoop)
        Loop().Write(loop::Comfort30Min, false);
}

void TForm_Inst_Boucle::Der_Conf_30Click(TObject*)
{
    if (selected_ != kNoLoop)
        Loop().Write(loop::Comfort30Min, true);
}

// The box's Tag is the bit index passed to WriteBit8 within the loop's zones byte.
void TForm_Inst_Boucle::Bc_A_G_1Click(TObject* Sender)
{
    if (record_ || selected_ == kNoLoop)
        return;
    const auto* box = static_cast<TCheckBox*>(Sender);
    core::WriteBit8(Loop().At(loop::Zones.byte), unsigned(box->Tag()), box->Checked());
}

// Any sender other than Chk_Em_BS_EIB is taken as the receive box.
void TForm_Inst_Boucle::Chk_EIBClick(TObject* Sender)
{
    if (record_ || selected_ == kNoLoop)
        return;
    const auto* box = static_cast<TCheckBox*>(Sender);
    const std::uint16_t mask = box == Chk_Em_BS_EIB ? core::kLoopEibSendMask : core::kLoopEibReceiveMask;
    core::WriteBit32(core::ImageAt{mask}, unsigned(selected_ + 1), box->Checked());
}

// These bits do not belong to a loop, so only shared_ guards them and no loop needs to be
// selected.
void TForm_Inst_Boucle::SharedFlagClick(TObject* Sender)
{
    const SharedFlag* f = RowNamed(std::begin(kSharedFlags), std::end(kSharedFlags), Sender);
    if (shared_ || !f)
        return;
    core::WriteImageBit(f->bit, static_cast<TCheckBox*>(Sender)->Checked());
}

// Changed handles the sender when it belongs to the tamper group; otherwise the sender is offered
// to the supervision group.
void TForm_Inst_Boucle::ResponseClick(TObject* Sender)
{
    if (shared_ || record_)
        return;
    if (!tamperResponse_.Changed(Sender))
        supervisionResponse_.Changed(Sender);
}

// Shared by all four prolonged panels. shared_ is raised while SetParams moves the scroll bar, so
// Reglage_action_bcScroll does not write during setup. For a scenario panel the position is the
// masked byte in the range 0 to kScenarioMax; for a delay panel it is the raw byte in the range 0
// to 255.
void TForm_Inst_Boucle::Delai_1_bcClick(TObject* Sender)
{
    auto* panel = dynamic_cast<TPanel*>(Sender);
    if (!panel || panel->Tag() < 0 || panel->Tag() > 3)
        return;
    TRaised shared(shared_);
    prolonged_ = panel;
    for (TPanel* p : {Delai_1_bc, Scen_1_delai, Delai_2_bc, Scen_2_delai})
        p->SetColor(clWindow);
    panel->SetColor(kGreen);
    const ProlongedValue& v = kProlonged[panel->Tag()];
    const std::uint8_t b = core::ConfigurationImage[v.offset];
    Reglage_action_bc->SetParams(v.scenario ? (b & core::kScenarioNumber.Mask()) : b, 0,
                                 v.scenario ? core::kScenarioMax : 255);
    Reglage_action_bc->SetEnabled(true);
    Reglage_action_bc->SetFocus();
}

// Does nothing until a panel has been clicked. The position is clamped before it is stored; for
// example, 300 on a delay panel is stored as 255, and -4 as 0.
void TForm_Inst_Boucle::Reglage_action_bcScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (shared_ || record_ || !prolonged_)
        return;
    const ProlongedValue& v = kProlonged[prolonged_->Tag()];
    const int most = v.scenario ? core::kScenarioMax : 255;
    const int value = ScrollPos < 0 ? 0 : ScrollPos > most ? most : ScrollPos;
    core::ConfigurationImage[v.offset] = static_cast<std::uint8_t>(value);
    ShowProlongedCaption(prolonged_);
}

// When the request is posted, the result arrives later through ShowLearningResult; when it is not,
// the user is warned and the status text says so.
void TForm_Inst_Boucle::Button_enrClick(TObject*)
{
    if (selected_ == kNoLoop)
        return;
    if (!core::PostLearningRequest(core::LearnLoopDetector, selected_)) {
        MessageBox(Txt("Enregistrement impossible : vous n'êtes pas connecté à votre système !"), shell::kBoxCaption,
                   MB_OK | MB_ICONWARNING);
        Texte_enr->SetCaption(Txt("Enregistrement impossible : vous n'êtes pas connecté!"));
    }
}

void TForm_Inst_Boucle::Rac_DetClick(TObject*)
{
    JumpToInstallationPage(14);
}

bool TForm_Inst_Boucle::Shown() const
{
    return Visible();
}

// Only the text and the colour of the result are used.
void TForm_Inst_Boucle::ShowLearningResult(int, bool, const char*, const AnsiString& text, std::uint32_t colour)
{
    Texte_enr->SetCaption(text);
    Texte_enr->Font()->SetColor(TColor(colour));
}

// Rows write nothing while a loop is loading or the form is being created.
bool TForm_Inst_Boucle::RowsGuarded(const TOutputActionRow&) const
{
    return record_ || creating_;
}

// The loop's timed row shows the loop description, the rows in tamperRows the tamper text, and any
// other row the supervision text.
AnsiString TForm_Inst_Boucle::RowHoverPrefix(const TOutputActionRow& row) const
{
    if (&row == loopTimedRow)
        return description_;
    for (const TOutputActionRow* r : tamperRows)
        if (r == &row)
            return Txt(kHoverTamper);
    return Txt(kHoverSupervision);
}

// Moving over the bare form resets every hover panel and clears the info line.
void TForm_Inst_Boucle::FormMouseMove(TObject*, TShiftState, int, int)
{
    FlattenPanels();
    ShowInfo("");
}

// The panel under the pointer is highlighted; over Panel5 the info line is also cleared.
void TForm_Inst_Boucle::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    const TPanel* panel = EnclosingHoverPanel(Sender);
    HighlightPanel(panel);
    if (panel == Panel5)
        ShowInfo("");
}

// The Tag is the zone number; for zone 2 the text reads the loop description, then " -> Anti-gaspi
// Zone 2 [" and that zone's name.
void TForm_Inst_Boucle::Bc_A_G_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const auto z = std::size_t(static_cast<TControl*>(Sender)->Tag());
    ShowInfo(description_ + " -> Anti-gaspi Zone " + std::to_string(z) + " [" + core::DisplayName(core::kZoneNames, z) +
             "]");
}

// The text contains accented characters, so it goes through the UTF-8 variant.
void TForm_Inst_Boucle::AP_UCMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfoUtf8("Validité de l'auto-protection TOR de l'Unité Centrale");
}

} // namespace install
