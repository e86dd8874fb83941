/*
 * Edits the settings of one technical input at a time, reading and writing its record in the image
 * through Record(). Choosing an input in Select_ent_tech fills every control while loading_ is
 * raised, so the change handlers fired by that filling return without writing. After that, each
 * handler writes only its own bits, and only once an input is chosen, then redraws the parts that
 * depend on them. FormCreate builds the output rows, the response group and the list, and
 * registers for learning results; Forget, called on close and on destruction, removes that
 * registration.
 */
#include "install/Inst_Aut_Tech.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/install/LoopRecord.h"
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/X10Region.h"
#include "core/session/ShellState.h"
#include "core/supervision/LearningResults.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"
#include "platform/controls/WholeEntry.h"
#include "platform/dialogs/InputBox.h"
#include "platform/forms/Application.h"
#include "platform/host/MessageBox.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using core::TechInputKind;
using shell::Txt;
namespace ti = core::techinput;

// The page last made; it is reset to null by the destructor only while it still names that page.
TForm_Inst_Aut_Tech* Form_Inst_Aut_Tech = nullptr;

namespace {

// Background of the control being edited: the chosen scenario panel, or the real counter index
// while its input box is open.
constexpr TColor kGreen = 0x00FF00;
// Colour of the learnt-detector text; clRed is used when the detector is not learnt.
constexpr TColor kLearntGreen = 0x00B000;

// Check boxes of one bit of the input's record.
struct RecordFlag {
    // Name of the check box that FlagOf compares against the sender's component name.
    const char* box;
    // The record bit the box writes.
    core::BitField field;
};
// RecordFlagClick looks up the sender here, so a box missing from this table writes nothing.
constexpr RecordFlag kRecordFlags[] = {{"Valid_ent_tech", ti::InUse}, {"RAZ_cp", ti::CounterReset}};

// The kind radios, in TechInputKind order.
constexpr const char* kKindRadios[] = {"Type_inter", "Type_poussoir", "Type_seq_2_etat", "Type_compteur"};

// The captions of the min/max choice of inputs 29-31: the extreme, then the input's own value.
constexpr const char* kMinMaxCaptions[][2] = {{"Température mini extérieure", "Technique 29"},
                                              {"Température maxi extérieure", "Technique 30"},
                                              {"Vitesse maximum vent", "Technique 31"}};

// What the rows and scenario panels say for each kind.
struct KindTexts {
    // Captions of the ON and OFF rows; ShowRowCaptions replaces them with the forcing captions
    // while a forcing box is ticked.
    const char* onCaption;
    const char* offCaption;
    // Hints set on the ON and OFF group boxes and on every box of those rows; push-button and
    // counter kinds use empty hints.
    const char* onHint;
    const char* offHint;
    // Label captions before the two scenario panels; the second is shown only for a switch and a
    // two-state push-button.
    const char* scenario1;
    const char* scenario2;
    // Hints of the two scenario panels.
    const char* scenario1Hint;
    const char* scenario2Hint;
    // Texts shown by Scenar1MouseMove while the pointer is over a panel; a null entry shows
    // nothing.
    const char* scenario1Info;
    const char* scenario2Info;
};
// Indexed by kind & 3: switch, timer push-button, two-state push-button, then pulse counter. The
// counter entry leaves scenario2Info null because its second panel is hidden.
constexpr KindTexts kKindTexts[] = {
    {" Action Universelles ON ", " Action Universelles OFF ",
     "Action en marche des sorties universelles cochées en dépassement de seuil",
     "Action à l'arrêt des sorties universelles cochées en dépassement de seuil", "Scénario sur seuil actif : ",
     "Scénario sur seuil inactif : ", "Scénario à lancer sur fermeture de l'interrupteur",
     "Scénario à lancer sur ouverture de l'interrupteur", "Scénario à lancer sur fermeture de l'interrupteur",
     "Scénario à lancer sur ouverture de l'interrupteur"},
    {" Action Universelles ON ", " Action Universelles OFF ", "", "", "Scénario sur appui : ", "",
     "Scénario à lancer au premier appui sur le poussoir", "", "Scénario à lancer au premier appui sur le poussoir",
     "Scénario à lancer au deuxième appui sur le poussoir"},
    {" Action Universelles ON (1er appui) ", " Action Universelles ON (2ème appui) ",
     "Action ON sur les universelles cochées (état des sorties au 1er appui)",
     "Action ON sur les universelles cochées (état des sorties au 2ème appui)", "Scénario sur premier appui : ",
     "Scénario sur deuxième appui : ", "Scénario à lancer au premier appui sur le poussoir",
     "Scénario à lancer au deuxième appui sur le poussoir", "Scénario à lancer au premier appui sur le poussoir",
     "Scénario à lancer au deuxième appui sur le poussoir"},
    {" Action Universelles ON ", " Action Universelles OFF ", "", "", "Scénario sur index : ", "",
     "Scénario à lancer à l'index du compteur", "", "Scénario à lancer à l'index du compteur atteint", nullptr},
};

// Shown by Button_enrClick when the learning request cannot be posted.
constexpr const char* kNotConnected = "Enregistrement impossible : vous n'êtes pas connecté à votre système !";

// A combo shows a field's value as its item; a value beyond its items shows none.
void ShowItem(TComboBox* combo, unsigned value)
{
    // For example, value 5 with three items selects nothing (-1) instead of a wrong item.
    combo->SetItemIndex(int(value) < combo->Items()->Count() ? int(value) : -1);
}

// Returns null when the sender is not a component or its name is not in kRecordFlags.
const RecordFlag* FlagOf(const TObject* sender)
{
    const auto* c = dynamic_cast<const TComponent*>(sender);
    for (const RecordFlag& f : kRecordFlags)
        if (c && c->Name() == f.box)
            return &f;
    return nullptr;
}

} // namespace

// Registers the page in the global pointer; the controls are set up later, in FormCreate.
TForm_Inst_Aut_Tech::TForm_Inst_Aut_Tech(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Aut_Tech = this;
}

TForm_Inst_Aut_Tech::~TForm_Inst_Aut_Tech()
{
    // Forget runs here as well as in FormClose, so the learning listener is removed even for a
    // page that is freed without being closed.
    BeforeDestruction();
    Forget();
    if (Form_Inst_Aut_Tech == this)
        Form_Inst_Aut_Tech = nullptr;
}

// Binds the names in the form description to members and handlers. Several event names share one
// handler, which tells its senders apart by comparing or naming the Sender.
void TForm_Inst_Aut_Tech::DefinePublished(TPublisher<TForm_Inst_Aut_Tech>& p)
{
    using T = TForm_Inst_Aut_Tech;
    p.Field("Selection", &T::Selection)
        .Field("Localisation", &T::Localisation)
        .Field("PanelCentre", &T::PanelCentre)
        .Field("Select_ent_tech", &T::Select_ent_tech)
        .Field("Valid_ent_tech", &T::Valid_ent_tech)
        .Field("mini_maxi_oui", &T::mini_maxi_oui)
        .Field("mini_maxi_non", &T::mini_maxi_non)
        .Field("Tech_mini_max_oui", &T::Tech_mini_max_oui)
        .Field("Tech_mini_max_non", &T::Tech_mini_max_non)
        .Field("Type_module", &T::Type_module)
        .Field("Num_entree", &T::Num_entree)
        .Field("X10", &T::X10)
        .Field("Button_enr", &T::Button_enr)
        .Field("Texte_enr", &T::Texte_enr)
        .Field("fen_type_act", &T::fen_type_act)
        .Field("type_al", &T::type_al)
        .Field("Type_automat", &T::Type_automat)
        .Field("GroupBox_Type", &T::GroupBox_Type)
        .Field("Type_inter", &T::Type_inter)
        .Field("Type_poussoir", &T::Type_poussoir)
        .Field("Type_seq_2_etat", &T::Type_seq_2_etat)
        .Field("Type_compteur", &T::Type_compteur)
        .Field("GroupBox_Seuil", &T::GroupBox_Seuil)
        .Field("Echelle_tech", &T::Echelle_tech)
        .Field("echelle_temp", &T::echelle_temp)
        .Field("Sens_seuil_sup", &T::Sens_seuil_sup)
        .Field("Sens_seuil_inf", &T::Sens_seuil_inf)
        .Field("Label_Val_Seuil", &T::Label_Val_Seuil)
        .Field("Val_Seuil", &T::Val_Seuil)
        .Field("Reglage_seuil_Scroll", &T::Reglage_seuil_Scroll)
        .Field("Contact_NO", &T::Contact_NO)
        .Field("Contact_NF", &T::Contact_NF)
        .Field("Label_Integration", &T::Label_Integration)
        .Field("ComboIntegration", &T::ComboIntegration)
        .Field("ComboIntegrationOregon", &T::ComboIntegrationOregon)
        .Field("Label_index", &T::Label_index)
        .Field("Index_cp", &T::Index_cp)
        .Field("Label_index_reel", &T::Label_index_reel)
        .Field("Index_reel", &T::Index_reel)
        .Field("Label_index_reel2", &T::Label_index_reel2)
        .Field("lbl_unite_cp", &T::lbl_unite_cp)
        .Field("combo_mult_cp", &T::combo_mult_cp)
        .Field("combo_unite_cp", &T::combo_unite_cp)
        .Field("RAZ_cp", &T::RAZ_cp)
        .Field("Cp_rapide", &T::Cp_rapide)
        .Field("GroupBox4", &T::GroupBox4)
        .Field("Radio_ET", &T::Radio_ET)
        .Field("Radio_OU", &T::Radio_OU)
        .Field("AsservCell", &T::AsservCell)
        .Field("GroupBox_Scenario", &T::GroupBox_Scenario)
        .Field("Label_Scenar1", &T::Label_Scenar1)
        .Field("Scenar1", &T::Scenar1)
        .Field("Label_Scenar2", &T::Label_Scenar2)
        .Field("Scenar2", &T::Scenar2)
        .Field("Reglage_Scenario", &T::Reglage_Scenario)
        .Field("GroupBox5", &T::GroupBox5)
        .Field("Nom_synth", &T::Nom_synth)
        .Field("Indice_nom", &T::Indice_nom)
        .Field("Reglage_voc_Scroll", &T::Reglage_voc_Scroll)
        .Field("GroupBox_Riposte", &T::GroupBox_Riposte)
        .Field("GroupBox_ON", &T::GroupBox_ON)
        .Field("GroupBox_OFF", &T::GroupBox_OFF)
        .Field("ON_aux_maintien", &T::ON_aux_maintien)
        .Field("OFF_aux_maintien", &T::OFF_aux_maintien)
        .Field("GroupBox_Alarmes", &T::GroupBox_Alarmes)
        .Field("Tech_sir_syst_int", &T::Tech_sir_syst_int)
        .Field("Tech_sir_syst_ext", &T::Tech_sir_syst_ext)
        .Field("Tech_buzzer", &T::Tech_buzzer)
        .Field("Tech_fin_al", &T::Tech_fin_al)
        .Field("Combo_Cycle_Tel", &T::Combo_Cycle_Tel);
    // Single-name handlers; Tech_aux_Tempo1Click goes to TimedBoxClick because the timed row acts
    // differently for a counter.
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_ent_techClick", &T::Select_ent_techClick)
        .Handler("type_alClick", &T::type_alClick)
        .Handler("Type_automatClick", &T::Type_automatClick)
        .Handler("VWKScrollBar3Scroll", &T::VWKScrollBar3Scroll)
        .Handler("ComboIntegrationChange", &T::ComboIntegrationChange)
        .Handler("Index_cpChange", &T::Index_cpChange)
        .Handler("Label_index_reelDblClick", &T::Label_index_reelDblClick)
        .Handler("Cp_rapideClick", &T::Cp_rapideClick)
        .Handler("Tech_aux_Tempo1Click", &T::TimedBoxClick)
        .Handler("Scenar1Click", &T::Scenar1Click)
        .Handler("Reglage_ScenarioScroll", &T::Reglage_ScenarioScroll)
        .Handler("Nom_synthChange", &T::Nom_synthChange)
        .Handler("VWKScrollBar1Scroll", &T::VWKScrollBar1Scroll)
        .Handler("GroupeClick", &T::GroupeClick)
        .Handler("ET_OUClick", &T::ET_OUClick)
        .Handler("AsservCellClick", &T::AsservCellClick)
        .Handler("Button_enrClick", &T::Button_enrClick)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Groupe1MouseMove", &T::Groupe1MouseMove)
        .Handler("Scenar1MouseMove", &T::Scenar1MouseMove);
    // Each loop below binds several event names to one shared handler.
    for (const char* h : {"Valid_ent_techClick", "RAZ_cpClick"})
        p.Handler(h, &T::RecordFlagClick);
    for (const char* h : {"Type_interClick", "Type_poussoirClick", "Type_pouss_2_etatClick", "Type_compteurClick"})
        p.Handler(h, &T::KindClick);
    for (const char* h : {"Echelle_techClick", "echelle_tempClick"})
        p.Handler(h, &T::ScaleClick);
    for (const char* h : {"Sens_seuil_supClick", "Sens_seuil_infClick"})
        p.Handler(h, &T::DirectionClick);
    for (const char* h : {"Contact_NOClick", "Bouton_NFClick"})
        p.Handler(h, &T::PresetClick);
    for (const char* h : {"combo_unite_cpClick", "combo_mult_cpClick"})
        p.Handler(h, &T::CounterComboClick);
    for (const char* h : {"ON_aux_maintienClick", "OFF_aux_maintienClick"})
        p.Handler(h, &T::ForcingClick);
    for (const char* h : {"Tech_aux_ON1Click", "Tech_aux_OFF1Click"})
        p.Handler(h, &T::RowBoxClick);
    for (const char* h : {"Tech_ON_aux_1MouseMove", "Tech_OFF_aux_1MouseMove", "Tech_tempo_aux_1MouseMove"})
        p.Handler(h, &T::RowBoxMouseMove);
    for (const char* h : {"Tech_aux_ON_1_24Click", "Tech_aux_ON_25_48Click", "Tech_aux_OFF_1_24Click",
                          "Tech_aux_OFF_25_48Click", "Tech_aux_Tempo_1_24Click", "Tech_aux_Tempo_25_48Click"})
        p.Handler(h, &T::RowBankClick);
    for (const char* h : {"Tech_sir_syst_intClick", "Tech_sir_syst_extClick", "Tech_buzClick", "Tech_fin_alClick",
                          "Combo_Cycle_TelChange"})
        p.Handler(h, &T::ResponseClick);
    for (const char* h : {"mini_maxi_ouiClick", "mini_maxi_nonClick"})
        p.Handler(h, &T::MiniMaxi32Click);
    for (const char* h : {"Tech_mini_max_ouiClick", "Tech_mini_max_nonClick"})
        p.Handler(h, &T::Tech_mini_maxClick);
    for (const char* h : {"SelectionMouseMove", "PanelCentreMouseMove", "LocalisationMouseMove"})
        p.Handler(h, &T::PanelMouseMove);
}

void TForm_Inst_Aut_Tech::FormCreate(TObject*)
{
    // Sets the help topic for this page.
    core::HelpTopicId = "ID_HLP_INST_AUT_TECH";
    // Keeps handlers from writing while the page is built.
    TRaised loading(loading_);
    // No input is chosen until the list is clicked, so Chosen() is false and every writing handler
    // returns early.
    selected_ = kNoInput;
    description_.clear();
    const char* kinds[] = {" -> Universelle ON N° ", " -> Universelle OFF N° ", " -> Universelle Temporisée N° "};
    const char* stems[] = {"ON", "OFF", "Tempo"};
    // Builds the ON, OFF and timed rows from control names; for example, a = 1 uses Tech_aux_OFF_,
    // Tech_aux_OFF_1_24, Tech_aux_OFF_25_48, Label_Tech_OFF_1_12 and Label_Tech_OFF_13_24.
    for (std::size_t a = 0; a < 3; ++a) {
        const std::string s = stems[a];
        rows[a] = &AddRow({"Tech_aux_" + s + "_", "Tech_aux_" + s + "_1_24", "Tech_aux_" + s + "_25_48",
                           "Label_Tech_" + s + "_1_12", "Label_Tech_" + s + "_13_24"},
                          kinds[a]);
    }
    // Links the three rows in ON, OFF, timed order; Select_ent_techClick later attaches each one
    // to its mask.
    BindReaction(*rows[0], *rows[1], *rows[2]);
    // The response group covers the two sirens, the buzzer and the phone cycle; its response value
    // starts at 0 and is filled on each selection.
    response_ = {Tech_sir_syst_int, Tech_sir_syst_ext, Tech_buzzer, Combo_Cycle_Tel, 0};
    // Groupe1 to Groupe8 fill slots 0-7, in the bit order that ShowBits8 uses.
    for (int g = 1; g <= 8; ++g)
        groupBoxes[std::size_t(g - 1)] = Control<TCheckBox>("Groupe" + std::to_string(g));
    SetHoverPanels({Selection, PanelCentre, Localisation});
    // The counter's action index typed is stored once whole, as the user
    // leaves it.
    StoreWhenWhole(Index_cp);

    // Item i of the list describes input i + 1.
    Select_ent_tech->Items()->Clear();
    for (int n = 1; n <= core::kTechInputCount; ++n)
        Select_ent_tech->Items()->Add(Txt("Automatisme/Technique N° ") + std::to_string(n) + " : " +
                                      core::DisplayName(core::kTechInputNames, std::size_t(n)));

    // Registered here and removed by Forget with the same function and page, so both calls must
    // name the same pair.
    core::ListenForLearning(&core::LearningForms::techInputs, core::MarkTechInputs, this);
}

void TForm_Inst_Aut_Tech::FormClose(TObject*, TCloseAction&)
{
    // Removes the learning listener when the page is closed.
    Forget();
}

void TForm_Inst_Aut_Tech::Forget()
{
    // Removes the learning registration made in FormCreate; calling it a second time, from the
    // destructor, repeats the removal.
    core::StopListening(&core::LearningForms::techInputs, core::MarkTechInputs, this);
}

core::RecordView TForm_Inst_Aut_Tech::Record() const
{
    // A view of the chosen input's record; writes through it change the image directly.
    return core::TechInputRecord(Input());
}

// With nothing chosen, the kind reads as 0, a switch; a stored 5, for example, also reads as a
// switch.
TechInputKind TForm_Inst_Aut_Tech::Kind() const
{
    // Kinds 4-7 mean nothing: shown as a switch.
    const unsigned kind = Chosen() ? Record().Get(ti::Kind) : 0;
    return kind <= unsigned(TechInputKind::PulseCounter) ? static_cast<TechInputKind>(kind) : TechInputKind::Switch;
}

// ---- Selection: every control from the image, nothing written.

void TForm_Inst_Aut_Tech::Select_ent_techClick(TObject*)
{
    // A click with no item selected (-1) or beyond the inputs leaves the page unchanged.
    const int index = Select_ent_tech->ItemIndex();
    if (index < 0 || index >= core::kTechInputCount)
        return;
    // Every control set below fires its change handler; with loading_ raised, those handlers
    // return without writing back what was just read.
    TRaised loading(loading_);
    selected_ = index;
    const int n = Input();
    description_ = "Automatisme/Technique " + std::to_string(n) + " [" +
                   core::DisplayName(core::kTechInputNames, std::size_t(n)) + "]";
    const core::RecordView r = Record();
    // Forgets the panel chosen for the previous input, so the scenario bar writes nothing until a
    // panel is clicked again.
    scenarioPanel_ = nullptr;

    ShowMinMax(n);
    Type_compteur->SetVisible(n <= core::kCounterInputs);
    // Runs before ShowLocation because it disables Button_enr, which ShowLocation enables again
    // for a radio input.
    ResetDisplay();
    // place_ must be set before ShowLocation, ShowKind and ShowThreshold, which all read it.
    place_ = core::TechInputLocation(n);
    ShowLocation(r);
    (r.Test(ti::Above) ? Sens_seuil_sup : Sens_seuil_inf)->SetChecked(true);
    (r.Test(ti::Alarm) ? type_al : Type_automat)->SetChecked(true);
    GroupBox_Alarmes->SetVisible(r.Test(ti::Alarm));
    const TechInputKind kind = Kind();
    // Ticks the radio of the kind read; & 3 keeps the index within the four radios.
    Control<TRadioButton>(kKindRadios[static_cast<int>(kind) & 3])->SetChecked(true);
    // Runs before ShowThreshold, because for a two-state push-button it sets
    // place_.technicalScale, which ShowThreshold uses.
    ShowKind(kind);

    // One group box for each bit of the groups byte.
    core::ShowBits8(r.At(ti::Groups.byte), groupBoxes);
    (r.Test(ti::AllGroups) ? Radio_ET : Radio_OU)->SetChecked(true);
    // The row masks and the response come from the input's alarm reaction, not from its record.
    const core::AlarmReaction reaction = core::TechInputAlarmReaction(n);
    for (std::size_t a = 0; a < 3; ++a) {
        rows[a]->Attach(reaction.masks[a]);
        rows[a]->Show();
    }
    // Twilight2 wins when both twilight bits are set: item 2, else item 1 for Twilight1, else item
    // 0.
    AsservCell->SetItemIndex(r.Test(ti::Twilight2) ? 2 : r.Test(ti::Twilight1) ? 1 : 0);
    response_.response = reaction.response;
    response_.Show();
    // The end-report bit lives in the response byte of the record, read through its own view.
    Tech_fin_al->SetChecked(core::RecordView(r.At(ti::kResponse)).Test(core::response::EndReport));
    Valid_ent_tech->SetChecked(r.Test(ti::InUse));
    ShowForcing();
    Scenar1->SetCaption(ScenarioCaption(r.Get(ti::Scenario1)));
    Scenar2->SetCaption(ScenarioCaption(r.Get(ti::Scenario2)));

    // Called after ShowKind and ShowLocation, whose results it reads.
    ShowThreshold();
    ShowItem(Nom_synth, r.Get(ti::VoiceName));
    // The voice number sets the bar position and, through ScenarioCaption, the caption.
    Reglage_voc_Scroll->SetPosition(int(r.Get(ti::VoiceNumber)));
    Indice_nom->SetCaption(ScenarioCaption(r.Get(ti::VoiceNumber)));
    // These parts are enabled once an input is chosen.
    for (TWinControl* c : {static_cast<TWinControl*>(GroupBox_Riposte), static_cast<TWinControl*>(GroupBox_Type),
                           static_cast<TWinControl*>(Valid_ent_tech), static_cast<TWinControl*>(fen_type_act)})
        c->SetEnabled(true);
    ShowX10(n);
    // Counter fields are filled only for a counter; ShowCounterFields also skips inputs above
    // kCounterInputs.
    if (kind == TechInputKind::PulseCounter)
        ShowCounterFields();
}

// Returns visibility, enabling and colours to their state before a selection, undoing what a
// previous input's kind or a panel click changed.
void TForm_Inst_Aut_Tech::ResetDisplay()
{
    Label_Scenar2->SetVisible(true);
    Scenar2->SetVisible(true);
    PanelCentre->SetEnabled(true);
    Localisation->SetEnabled(true);
    for (TControl* c : {static_cast<TControl*>(GroupBox_Scenario), static_cast<TControl*>(GroupBox_Alarmes),
                        static_cast<TControl*>(fen_type_act), static_cast<TControl*>(Valid_ent_tech)})
        c->SetVisible(true);
    // The scenario bar waits for a panel click, which enables it.
    Reglage_Scenario->SetEnabled(false);
    Reglage_voc_Scroll->SetEnabled(true);
    // Disabled here; ShowLocation enables it again only for a radio input.
    Button_enr->SetEnabled(false);
    Texte_enr->SetVisible(false);
    for (TControl* c :
         {static_cast<TControl*>(Scenar1), static_cast<TControl*>(Scenar2), static_cast<TControl*>(Indice_nom),
          static_cast<TControl*>(Val_Seuil), static_cast<TControl*>(ComboIntegration),
          static_cast<TControl*>(ComboIntegrationOregon), static_cast<TControl*>(AsservCell),
          static_cast<TControl*>(Combo_Cycle_Tel), static_cast<TControl*>(Nom_synth)})
        c->SetColor(clWindow);
}

void TForm_Inst_Aut_Tech::ShowMinMax(int n)
{
    // The extreme choice applies to the last input only.
    const bool input32 = n == core::kTechInputCount;
    mini_maxi_oui->SetVisible(input32);
    mini_maxi_non->SetVisible(input32);
    // A set image bit ticks mini_maxi_non; a clear one ticks mini_maxi_oui.
    if (input32)
        (core::TestImageBit(core::kInput32NoExtreme) ? mini_maxi_non : mini_maxi_oui)->SetChecked(true);
    // The choice of inputs 29-31 is offered to the phone app only; outside
    // its mode the naming page keeps the options set.
    const bool offered = core::PhoneAppMode() && n >= core::kFirstMinMaxInput && n <= core::kLastMinMaxInput;
    Tech_mini_max_oui->SetVisible(offered);
    Tech_mini_max_non->SetVisible(offered);
    if (!offered)
        return;
    // Row 0 of the captions belongs to input kFirstMinMaxInput; each following input takes the
    // next row.
    const auto& captions = kMinMaxCaptions[n - core::kFirstMinMaxInput];
    Tech_mini_max_oui->SetCaption(Txt(captions[0]));
    Tech_mini_max_non->SetCaption(Txt(captions[1]));
    (core::TestImageBit(core::MinMaxOption(n)) ? Tech_mini_max_non : Tech_mini_max_oui)->SetChecked(true);
}

void TForm_Inst_Aut_Tech::ShowLocation(core::RecordView r)
{
    Type_module->SetCaption(Txt(place_.row->type));
    // Input number 0 shows an empty caption.
    Num_entree->SetCaption(place_.number ? AnsiString(std::to_string(place_.number)) : AnsiString());
    // The learning button and its text apply to radio inputs only.
    const bool radio = r.Test(ti::Radio);
    Button_enr->SetEnabled(radio);
    Texte_enr->SetVisible(radio);
    if (radio) {
        const bool learnt = r.Test(ti::Learnt);
        Texte_enr->SetCaption(
            Txt(learnt ? "(Détecteur radio enregistré)" : "(Attention : Détecteur radio non enregistré)"));
        Texte_enr->Font()->SetColor(learnt ? kLearntGreen : clRed);
    }
}

void TForm_Inst_Aut_Tech::ShowX10(int n)
{
    // Input n is bit n - 1 of each 32-bit mask; for example, input 1 is bit 0.
    const bool powerline = core::TestBit32(core::ImageAt{core::kX10PowerlineInputs}, unsigned(n - 1));
    const bool radio = core::TestBit32(core::ImageAt{core::kX10RadioInputs}, unsigned(n - 1));
    // The label is hidden when neither X10 mask holds the input.
    X10->SetVisible(powerline || radio);
    X10->SetCaption(Txt(powerline && radio ? "Entrée validée en courant porteur et radio X10"
                        : powerline        ? "Entrée validée en courant porteur X10"
                        : radio            ? "Entrée validée en radio X10"
                                           : ""));
}

void TForm_Inst_Aut_Tech::ShowCounterControls(bool shown)
{
    // Only inputs 1-8 have a counter, whatever kind a file gives the others.
    shown = shown && Input() <= core::kCounterInputs;
    for (TControl* c :
         {static_cast<TControl*>(Index_cp), static_cast<TControl*>(Label_index), static_cast<TControl*>(Index_reel),
          static_cast<TControl*>(Label_index_reel), static_cast<TControl*>(Label_index_reel2),
          static_cast<TControl*>(combo_unite_cp), static_cast<TControl*>(combo_mult_cp),
          static_cast<TControl*>(lbl_unite_cp), static_cast<TControl*>(RAZ_cp)})
        c->SetVisible(shown);
    // When shown, the fast-counter box's visibility is left to ShowCounterFields, which knows
    // whether the input offers it.
    if (!shown)
        Cp_rapide->SetVisible(false);
}

// The controls of a kind; nothing is written.
void TForm_Inst_Aut_Tech::ShowKind(TechInputKind kind)
{
    // Texts for the kind; & 3 keeps the index within the four entries.
    const KindTexts& t = kKindTexts[static_cast<int>(kind) & 3];
    const bool counter = kind == TechInputKind::PulseCounter;
    const bool pushButton = kind == TechInputKind::TimerPushButton;
    ShowCounterControls(counter);
    // The ON and OFF rows, with their forcing boxes, act for a switch and a two-state push-button.
    for (TControl* c : {static_cast<TControl*>(GroupBox_ON), static_cast<TControl*>(GroupBox_OFF),
                        static_cast<TControl*>(ON_aux_maintien), static_cast<TControl*>(OFF_aux_maintien)})
        c->SetVisible(!counter && !pushButton);
    // Row 0 is ON and row 1 is OFF; the hint goes on the group box and on each of the
    // kOutputsPerBank boxes.
    for (std::size_t a = 0; a < 2; ++a) {
        const AnsiString hint = Txt(a == 0 ? t.onHint : t.offHint);
        (a == 0 ? GroupBox_ON : GroupBox_OFF)->SetHint(hint);
        for (int k = 1; k <= core::kOutputsPerBank; ++k)
            rows[a]->Box(k)->SetHint(hint);
    }
    Label_Scenar1->SetCaption(Txt(t.scenario1));
    Scenar1->SetHint(Txt(t.scenario1Hint));
    // A second scenario exists only for a switch and a two-state push-button.
    const bool second = !counter && !pushButton;
    Label_Scenar2->SetVisible(second);
    Scenar2->SetVisible(second);
    if (second) {
        Label_Scenar2->SetCaption(Txt(t.scenario2));
        Scenar2->SetHint(Txt(t.scenario2Hint));
    }
    if (kind == TechInputKind::TwoStatePushButton)
        place_.technicalScale = true; // a push-button reads as a technical level
    // The forcing boxes and row captions depend on the kind, so they are redrawn here.
    ShowForcing();
}

// The forcing boxes apply to a switch raising an alarm: otherwise they are
// shown unticked and cannot be ticked.
void TForm_Inst_Aut_Tech::ShowForcing()
{
    // Does nothing with no input chosen, since Record() would have nothing to read.
    if (!Chosen())
        return;
    // Setting the boxes fires ForcingClick; with loading_ raised, it only refreshes the captions.
    TRaised loading(loading_);
    const core::RecordView r = Record();
    const bool offered = r.Test(ti::Alarm) && Kind() == TechInputKind::Switch;
    ON_aux_maintien->SetEnabled(offered);
    OFF_aux_maintien->SetEnabled(offered);
    // A box is shown unticked when forcing is not offered, even if its bit is set in the record;
    // the record is left unchanged.
    ON_aux_maintien->SetChecked(offered && r.Test(ti::OnForcing));
    OFF_aux_maintien->SetChecked(offered && r.Test(ti::OffForcing));
    ShowRowCaptions();
}

void TForm_Inst_Aut_Tech::ShowRowCaptions()
{
    const KindTexts& t = kKindTexts[static_cast<int>(Kind()) & 3];
    // A ticked forcing box replaces the kind's caption with the forcing caption.
    GroupBox_ON->SetCaption(Txt(ON_aux_maintien->Checked() ? " Forçage Universelles ON " : t.onCaption));
    GroupBox_OFF->SetCaption(Txt(OFF_aux_maintien->Checked() ? " Forçage Universelles OFF " : t.offCaption));
}

void TForm_Inst_Aut_Tech::ShowThreshold()
{
    if (!Chosen())
        return;
    TRaised loading(loading_);
    const core::RecordView r = Record();
    // The location row decides how the threshold is edited and which integration combo is shown.
    const core::TechInputLocationRow& row = *place_.row;
    const bool twoState = Kind() == TechInputKind::TwoStatePushButton;
    // With edit None, the whole threshold group is hidden.
    GroupBox_Seuil->SetVisible(row.edit != core::ThresholdEdit::None);
    Echelle_tech->SetEnabled(place_.techniqueOffered);
    // The temperature scale is refused for a two-state push-button, which reads as a technical
    // level.
    echelle_temp->SetEnabled(place_.temperatureOffered && !twoState);
    (place_.technicalScale ? Echelle_tech : echelle_temp)->SetChecked(true);
    const bool scrolled = row.edit == core::ThresholdEdit::Scrolled;
    Label_Val_Seuil->SetVisible(scrolled);
    Val_Seuil->SetVisible(scrolled);
    Val_Seuil->SetCaption(core::ThresholdText(place_, r));
    Val_Seuil->SetHint(core::ThresholdHint(place_));
    // A fixed threshold shows its bar disabled; only a scrolled threshold can be moved.
    Reglage_seuil_Scroll->SetVisible(scrolled || row.edit == core::ThresholdEdit::Fixed);
    Reglage_seuil_Scroll->SetEnabled(scrolled);
    // The bar runs from 0 to the row's scrollMax, placed at the position derived from the record.
    Reglage_seuil_Scroll->SetParams(core::ThresholdPosition(place_, r), 0, row.scrollMax);
    Sens_seuil_sup->SetVisible(true);
    Sens_seuil_inf->SetVisible(true);
    const core::ThresholdDisplay display = place_.Display();
    // Only these displays act as a dry contact, allowing the normally-open and normally-closed
    // presets and the push-button kinds.
    const bool drySwitch = display == core::ThresholdDisplay::Technique ||
                           display == core::ThresholdDisplay::Humidity || display == core::ThresholdDisplay::EibBit;
    // A radio location never offers the presets.
    Contact_NO->SetEnabled(drySwitch && place_.Kind() != core::TechInputLocationKind::Radio);
    Contact_NF->SetEnabled(Contact_NO->Enabled());
    Type_poussoir->SetEnabled(drySwitch);
    Type_seq_2_etat->SetEnabled(drySwitch);
    Label_Integration->SetVisible(row.integration != core::IntegrationChoice::Hidden);
    ComboIntegration->SetVisible(row.integration == core::IntegrationChoice::CentralUnit);
    ComboIntegrationOregon->SetVisible(row.integration == core::IntegrationChoice::WeatherChannel);
    // Both combos show the same Integration field, whichever of them is visible.
    for (TComboBox* c : {ComboIntegration, ComboIntegrationOregon})
        ShowItem(c, r.Get(ti::Integration));
}

void TForm_Inst_Aut_Tech::ShowCounterFields()
{
    const int n = Input();
    // Only inputs up to kCounterInputs have counter data.
    if (n > core::kCounterInputs)
        return;
    TRaised loading(loading_);
    const core::RecordView r = Record();
    Index_cp->SetText(std::to_string(core::CounterActionIndex(r)));
    // The real index is read by input number, not from the record.
    Index_reel->SetText(std::to_string(core::CounterIndex(n)));
    ShowItem(combo_mult_cp, r.Get(ti::CounterMultiplier));
    ShowItem(combo_unite_cp, r.Get(ti::CounterUnit));
    RAZ_cp->SetChecked(r.Test(ti::CounterReset));
    const bool fast = core::FastCounterOffered(n);
    Cp_rapide->SetVisible(fast);
    Cp_rapide->SetHint(Txt("Compteur rapide : l'entrée automatisme/technique ") + std::to_string(n) +
                       Txt(" doit être sur l'entrée Tout ou Rien UC ") + std::to_string(n));
    // Fast-counter flag for input n is bit n - 1 of the flags byte.
    Cp_rapide->SetChecked(core::TestBit8(core::ImageAt{core::kFastCounterFlags}, unsigned(n - 1)));
}

// ---- The user's changes.

void TForm_Inst_Aut_Tech::RecordFlagClick(TObject* Sender)
{
    const RecordFlag* f = FlagOf(Sender);
    // Does nothing while loading, with nothing chosen, or for a sender not listed in kRecordFlags.
    if (loading_ || !Chosen() || !f)
        return;
    Record().Write(f->field, static_cast<TCheckBox*>(Sender)->Checked());
}

void TForm_Inst_Aut_Tech::type_alClick(TObject*)
{
    // The alarm group is shown before the guards, so a tick made while loading also shows it.
    GroupBox_Alarmes->SetVisible(true);
    if (loading_ || !Chosen())
        return;
    const core::RecordView r = Record();
    r.Write(ti::Alarm, true);
    // Forcing is kept only for a switch in alarm mode; for other kinds it is cleared.
    if (Kind() != TechInputKind::Switch) {
        r.Write(ti::OnForcing, false);
        r.Write(ti::OffForcing, false);
    }
    ShowForcing();
}

void TForm_Inst_Aut_Tech::Type_automatClick(TObject*)
{
    GroupBox_Alarmes->SetVisible(false);
    if (loading_ || !Chosen())
        return;
    const core::RecordView r = Record();
    r.Write(ti::Alarm, false);
    // An automation input never forces, so both forcing bits are cleared.
    r.Write(ti::OnForcing, false);
    r.Write(ti::OffForcing, false);
    ShowForcing();
    // Set after ShowForcing, so these plain captions replace those ShowRowCaptions chose.
    GroupBox_ON->SetCaption(" Action Universelles ON");
    GroupBox_OFF->SetCaption(" Action Universelles OFF");
}

void TForm_Inst_Aut_Tech::KindClick(TObject* Sender)
{
    const auto* c = dynamic_cast<const TComponent*>(Sender);
    // Clicking one radio also unchecks another; only the radio becoming checked acts.
    if (loading_ || !Chosen() || !c || !static_cast<const TRadioButton*>(Sender)->Checked())
        return;
    int k = 0;
    // The sender's name gives the kind; a name not in kKindRadios (k == 4) writes nothing.
    while (k < 4 && c->Name() != kKindRadios[k])
        ++k;
    if (k == 4)
        return;
    const auto kind = static_cast<TechInputKind>(k);
    const core::RecordView r = Record();
    const TechInputKind was = Kind();
    // Choosing the current kind again changes nothing.
    if (was == kind)
        return;
    r.Set(ti::Kind, unsigned(k));
    // A counter keeps its unit and multiplier where the other kinds keep
    // outputs 17-24 of the OFF row: cleared when the counter is left.
    if (was == TechInputKind::PulseCounter)
        *r.At(ti::kCounterData) = 0;
    // Forcing applies to a switch only.
    if (kind != TechInputKind::Switch && r.Test(ti::Alarm)) {
        r.Write(ti::OnForcing, false);
        r.Write(ti::OffForcing, false);
    }
    // Matches ShowKind, which also sets place_.technicalScale for this kind.
    if (kind == TechInputKind::TwoStatePushButton)
        r.Write(ti::TechnicalScale, true);
    // Raised only after the record is written, so the redraw below does not write back.
    TRaised loading(loading_);
    ShowKind(kind);
    // Each row redraws its boxes for the new kind.
    for (TOutputActionRow* row : rows)
        row->Show();
    ShowThreshold();
    if (kind == TechInputKind::PulseCounter)
        ShowCounterFields();
}

void TForm_Inst_Aut_Tech::ScaleClick(TObject* Sender)
{
    if (loading_ || !Chosen() || !static_cast<TRadioButton*>(Sender)->Checked())
        return;
    // Echelle_tech means the technical scale; the other radio means temperature.
    const bool technical = Sender == Echelle_tech;
    Record().Write(ti::TechnicalScale, technical);
    // place_ follows the record so that ShowThreshold uses the new scale.
    place_.technicalScale = technical;
    ShowThreshold();
}

void TForm_Inst_Aut_Tech::DirectionClick(TObject* Sender)
{
    if (loading_ || !Chosen() || !static_cast<TRadioButton*>(Sender)->Checked())
        return;
    // Sens_seuil_sup stores Above as true; Sens_seuil_inf stores it as false.
    Record().Write(ti::Above, Sender == Sens_seuil_sup);
}

void TForm_Inst_Aut_Tech::VWKScrollBar3Scroll(TObject*, TScrollCode, int& ScrollPos)
{
    // Only a scrolled threshold writes from the bar.
    if (loading_ || !Chosen() || place_.row->edit != core::ThresholdEdit::Scrolled)
        return;
    const core::RecordView r = Record();
    core::StoreThresholdPosition(place_, r, ScrollPos);
    // The caption is rebuilt from the record just written.
    Val_Seuil->SetCaption(core::ThresholdText(place_, r));
}

void TForm_Inst_Aut_Tech::PresetClick(TObject* Sender)
{
    if (!Chosen() || place_.row->edit == core::ThresholdEdit::None)
        return;
    // Sens_seuil_sup is normally closed and Sens_seuil_inf normally open.
    const bool normallyClosed = Sender == Contact_NF;
    core::StoreDryContactPreset(place_, Record(), normallyClosed);
    // Raised after the preset is stored, so the direction radio ticked next does not fire
    // DirectionClick's write.
    TRaised loading(loading_);
    (normallyClosed ? Sens_seuil_sup : Sens_seuil_inf)->SetChecked(true);
    ShowThreshold();
}

void TForm_Inst_Aut_Tech::ComboIntegrationChange(TObject* Sender)
{
    const int item = static_cast<TComboBox*>(Sender)->ItemIndex();
    // No write while loading, with nothing chosen, or with no item selected.
    if (loading_ || !Chosen() || item < 0)
        return;
    Record().Set(ti::Integration, unsigned(item));
}

void TForm_Inst_Aut_Tech::Index_cpChange(TObject*)
{
    if (loading_ || !Chosen())
        return;
    // The typed text becomes a number, which is stored as the action index.
    const std::uint32_t v = core::ActionIndexFromText(Index_cp->Text());
    core::SetCounterActionIndex(Record(), v);
    const AnsiString text = std::to_string(v);
    // The box is rewritten only when its text differs from the stored number, so the change event
    // that follows finds them equal and stops.
    if (Index_cp->Text() != text)
        Index_cp->SetText(text);
}

void TForm_Inst_Aut_Tech::Label_index_reelDblClick(TObject*)
{
    const int n = Input();
    if (!Chosen() || n > core::kCounterInputs)
        return;
    // The box stays green while the dialog is open; the scope guard restores clWindow on every
    // return path.
    Index_reel->SetColor(kGreen);
    TScopeExit plain([&] { Index_reel->SetColor(clWindow); });
    AnsiString value = Index_reel->Text();
    // Cancel leaves the index as it was.
    if (!InputQuery("Veltrix", "Nouvelle valeur de l'index", value))
        return;
    // An empty answer stores 0.
    if (value.empty())
        value = "0";
    Index_reel->SetText(value);
    const std::optional<std::uint32_t> v = core::CounterIndexFromText(value);
    // Text that is not a valid index raises the conversion error and stores nothing; the box keeps
    // the typed text.
    if (!v) {
        Application->ShowException(std::make_exception_ptr(EConvertError(rtltext::SInvalidInteger, value.c_str())));
        return;
    }
    core::SetCounterIndex(n, *v);
    // Marks input n, as bit n - 1, as having its counter edited.
    core::SetBit8(core::ImageAt{core::kCounterEditedMask}, unsigned(n - 1));
    Index_reel->SetText(std::to_string(*v));
}

void TForm_Inst_Aut_Tech::CounterComboClick(TObject* Sender)
{
    const int item = static_cast<TComboBox*>(Sender)->ItemIndex();
    // No write while loading, with nothing chosen, or with no item selected.
    if (loading_ || !Chosen() || item < 0)
        return;
    // The unit combo writes CounterUnit; the multiplier combo writes CounterMultiplier.
    Record().Set(Sender == combo_unite_cp ? ti::CounterUnit : ti::CounterMultiplier, unsigned(item));
}

void TForm_Inst_Aut_Tech::Cp_rapideClick(TObject*)
{
    // Only inputs up to kCounterInputs have a fast-counter flag.
    if (loading_ || !Chosen() || Input() > core::kCounterInputs)
        return;
    core::WriteBit8(core::ImageAt{core::kFastCounterFlags}, unsigned(Input()), Cp_rapide->Checked());
}

void TForm_Inst_Aut_Tech::ForcingClick(TObject* Sender)
{
    // The record is written only for a user click; the captions are refreshed either way.
    if (!loading_ && Chosen())
        Record().Write(Sender == ON_aux_maintien ? ti::OnForcing : ti::OffForcing,
                       static_cast<TCheckBox*>(Sender)->Checked());
    ShowRowCaptions();
}

void TForm_Inst_Aut_Tech::TimedBoxClick(TObject* Sender)
{
    TOutputActionRow& timed = *rows[2];
    // Only a counter handles its timed row here; other kinds go through the shared row handler.
    if (Kind() != TechInputKind::PulseCounter) {
        RowBoxClick(Sender);
        return;
    }
    if (loading_ || !Chosen() || !timed.HoldsBox(Sender))
        return;
    const auto* box = static_cast<const TCheckBox*>(Sender);
    // Each box's Tag is its bit in the 24-bit mask attached to the timed row.
    core::WriteBit24(core::ImageAt{timed.Attached().mask}, unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_Aut_Tech::ShowScenarioInfo(unsigned s)
{
    // Scenario 0 means no scenario.
    if (s == 0)
        ShowInfoUtf8("Pas de traitement de scénario");
    else
        ShowInfo(Txt("Traitement du scénario N°") + std::to_string(s) + " [" + core::ScenarioName(s) + "]");
}

// Choosing a panel only shows its scenario: a stored number the bar cannot
// reach stays until the bar is moved.
void TForm_Inst_Aut_Tech::Scenar1Click(TObject* Sender)
{
    auto* panel = dynamic_cast<TPanel*>(Sender);
    // Only the two scenario panels are accepted as sender.
    if (!Chosen() || (panel != Scenar1 && panel != Scenar2))
        return;
    // Remembered so that Reglage_ScenarioScroll knows which scenario to write.
    scenarioPanel_ = panel;
    for (TPanel* p : {Scenar1, Scenar2, Indice_nom})
        p->SetColor(clWindow);
    panel->SetColor(kGreen);
    const unsigned s = Record().Get(panel == Scenar1 ? ti::Scenario1 : ti::Scenario2);
    Reglage_Scenario->SetEnabled(true);
    // The bar is moved to the stored scenario; the record is left unchanged.
    Reglage_Scenario->SetPosition(int(s));
    Reglage_Scenario->SetFocus();
    ShowScenarioInfo(s);
}

void TForm_Inst_Aut_Tech::Reglage_ScenarioScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // Writes nothing until a panel has been chosen for the current input.
    if (loading_ || !Chosen() || !scenarioPanel_)
        return;
    // Clamped to 0 through kScenarioMax; for example, -3 stores 0.
    const unsigned s = unsigned(ScrollPos < 0 ? 0 : ScrollPos > core::kScenarioMax ? core::kScenarioMax : ScrollPos);
    // Writes the scenario of the panel last clicked.
    Record().Set(scenarioPanel_ == Scenar1 ? ti::Scenario1 : ti::Scenario2, s);
    scenarioPanel_->SetCaption(ScenarioCaption(s));
    ShowScenarioInfo(s);
}

void TForm_Inst_Aut_Tech::Nom_synthChange(TObject*)
{
    const int item = Nom_synth->ItemIndex();
    // No write while loading, with nothing chosen, or with no item selected.
    if (!loading_ && Chosen() && item >= 0)
        Record().Set(ti::VoiceName, unsigned(item));
}

void TForm_Inst_Aut_Tech::VWKScrollBar1Scroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (loading_ || !Chosen())
        return;
    // Clamped to 0-15; for example, 20 stores 15.
    const unsigned v = unsigned(ScrollPos < 0 ? 0 : ScrollPos > 15 ? 15 : ScrollPos);
    Record().Set(ti::VoiceNumber, v);
    Indice_nom->SetCaption(ScenarioCaption(v));
}

void TForm_Inst_Aut_Tech::GroupeClick(TObject* Sender)
{
    if (loading_ || !Chosen())
        return;
    const auto* box = static_cast<TCheckBox*>(Sender);
    // The box's Tag gives its bit in the groups byte.
    core::WriteBit8(Record().At(ti::Groups.byte), unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_Aut_Tech::ET_OUClick(TObject* Sender)
{
    // Radio_ET stores AllGroups as true; Radio_OU stores it as false.
    if (!loading_ && Chosen() && static_cast<TRadioButton*>(Sender)->Checked())
        Record().Write(ti::AllGroups, Sender == Radio_ET);
}

void TForm_Inst_Aut_Tech::AsservCellClick(TObject*)
{
    const int item = AsservCell->ItemIndex();
    // Item 0 clears both twilight bits, item 1 sets Twilight1 only, and item 2 sets Twilight2
    // only.
    if (loading_ || !Chosen() || item < 0)
        return;
    Record().Write(ti::Twilight1, item == 1);
    Record().Write(ti::Twilight2, item == 2);
}

void TForm_Inst_Aut_Tech::ResponseClick(TObject* Sender)
{
    if (loading_ || !Chosen())
        return;
    // The end-report box writes the record's response byte; the other response controls go to the
    // response group.
    if (Sender == Tech_fin_al)
        core::RecordView(Record().At(ti::kResponse)).Write(core::response::EndReport, Tech_fin_al->Checked());
    else
        response_.Changed(Sender);
}

void TForm_Inst_Aut_Tech::MiniMaxi32Click(TObject* Sender)
{
    // mini_maxi_non sets the image bit; mini_maxi_oui clears it.
    if (!loading_ && Chosen() && static_cast<TRadioButton*>(Sender)->Checked())
        core::WriteImageBit(core::kInput32NoExtreme, Sender == mini_maxi_non);
}

void TForm_Inst_Aut_Tech::Tech_mini_maxClick(TObject* Sender)
{
    const int n = Input();
    // Only inputs kFirstMinMaxInput-kLastMinMaxInput have this option, and only the radio becoming
    // checked acts.
    if (loading_ || !Chosen() || n < core::kFirstMinMaxInput || n > core::kLastMinMaxInput ||
        !static_cast<TRadioButton*>(Sender)->Checked())
        return;
    const bool ownValue = Sender == Tech_mini_max_non;
    core::WriteImageBit(core::MinMaxOption(n), ownValue);
    // The phone app reads its copy only where scenarios 33-48 hold its data.
    if (core::PhoneAppVersion2())
        core::PhoneAppMinMaxFlag(n) = ownValue ? '1' : '0';
}

void TForm_Inst_Aut_Tech::Button_enrClick(TObject*)
{
    if (!Chosen())
        return;
    // On success nothing changes here; the outcome arrives later through ShowLearningResult.
    if (!core::PostLearningRequest(core::LearnTechDetector, selected_)) {
        MessageBox(Txt(kNotConnected), shell::kBoxCaption, MB_OK | MB_ICONWARNING);
        Texte_enr->SetCaption(Txt("Enregistrement impossible : vous n'êtes pas connecté!"));
    }
}

bool TForm_Inst_Aut_Tech::Shown() const
{
    // The page counts as shown while it is visible.
    return Visible();
}

void TForm_Inst_Aut_Tech::ShowLearningResult(int, bool, const char*, const AnsiString& text, std::uint32_t colour)
{
    // Shows the learning outcome in the colour it came with.
    Texte_enr->SetCaption(text);
    Texte_enr->Font()->SetColor(TColor(colour));
}

// ---- Hover texts.

void TForm_Inst_Aut_Tech::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Moving over the form's background clears the highlight and the info line.
    FlattenPanels();
    ShowInfo("");
}

void TForm_Inst_Aut_Tech::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that encloses the control under the pointer.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

void TForm_Inst_Aut_Tech::Groupe1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The sender's Tag gives the group number used in the text and in the name lookup.
    const auto g = std::size_t(static_cast<TControl*>(Sender)->Tag());
    ShowInfo(description_ + " : Asservissement Groupe " + std::to_string(g) + " [" +
             core::DisplayName(core::kGroupNames, g) + "]");
}

void TForm_Inst_Aut_Tech::Scenar1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // Uses the current kind's info texts, picking the first or second panel's text by sender.
    const KindTexts& t = kKindTexts[static_cast<int>(Kind()) & 3];
    const char* text = Sender == Scenar1 ? t.scenario1Info : t.scenario2Info;
    if (text)
        ShowInfoUtf8(text);
}

} // namespace install
