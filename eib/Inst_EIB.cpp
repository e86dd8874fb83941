/*
 * Builds the EIB/KNX installation page. DefinePublished links the event names of the streamed
 * controls to member handlers, mostly by building the names from the prefix tables. CreateControls
 * looks up the same named controls and groups the address fields. FormCreate runs with loading_
 * raised: it creates the controls and shows the values stored in the configuration image. After
 * that the handlers write user changes back into the image, except while loading_ is raised. The
 * tables kLinks, kBases, kAddressPrefixes and RangeField feed both DefinePublished and
 * CreateControls, so a control's name must match in both.
 */
#include "eib/Inst_EIB.h"

#include "core/image/Bits.h"
#include "core/session/ShellState.h"
#include "eib/Info_EIB.h"
#include "platform/controls/WholeEntry.h"
#include "shell/ShellTexts.h"

#include <string>

namespace eib {

using namespace platform;
using shell::Txt;

// Points at the latest constructed page; the destructor clears it only if it still points there.
// RegisterEibPages binds the address of this pointer.
TForm_Inst_EIB* Form_Inst_EIB = nullptr;

namespace {

// Upper limits of the three fields of a group address (main, middle, sub) and of a physical
// address (area, line, device).
constexpr std::array<int, 3> kGroupMaxima{core::kEibMainMax, core::kEibMiddleMax, core::kEibSubMax};
constexpr std::array<int, 3> kPhysicalMaxima{core::kEibAreaMax, core::kEibLineMax, core::kEibDeviceMax};
// The received-date link alone limits its sub field to this value; every other link uses
// kEibSubMax.
constexpr int kDateSubMax = 254;

// The fixed and shared settings: flag boxes and the prefix of their fields.
struct LinkNames {
    core::EibLink link;
    // Name of the check box that enables the link.
    const char* flag;
    const char* send; // shared settings only
    // Prefix to which DefinePublished appends 1 to 3 for the field handler names.
    const char* fields;
    int subMax;
};
// Each row gives a Click handler for its flag, Change and Click handlers for its three fields, and
// one entry of links in CreateControls, in table order.
constexpr LinkNames kLinks[] = {
    {core::EibLink::ReceivedTwilight, "chk_cellule_dediee", nullptr, "cellule_addr_gr_", core::kEibSubMax},
    {core::EibLink::ReceivedCurrent, "chk_TI", nullptr, "TI_addr_gr_", core::kEibSubMax},
    {core::EibLink::ReceivedDate, "syncrho_ext_date", nullptr, "ED_addr_gr_", kDateSubMax},
    {core::EibLink::ReceivedTime, "syncrho_ext_heure", nullptr, "EH_addr_gr_", core::kEibSubMax},
    {core::EibLink::SentTwilight, "chk_cellule_dediee_Sortie", nullptr, "cellule_S_addr_gr_", core::kEibSubMax},
    {core::EibLink::SentCurrent, "chk_TI_Sortie", nullptr, "TI_S_addr_gr_", core::kEibSubMax},
    {core::EibLink::SentDate, "syncrho_ext_date_sortie", nullptr, "SD_addr_gr_", core::kEibSubMax},
    {core::EibLink::SentTime, "syncrho_ext_heure_sortie", nullptr, "SH_addr_gr_", core::kEibSubMax},
    {core::EibLink::SharedAccess, "Chk_Rec_CA", "Chk_Em_CA", "CA_addr_gr_", core::kEibSubMax},
    {core::EibLink::SharedRadio, "Chk_Rec_CR", "Chk_Em_CR", "CR_addr_gr_", core::kEibSubMax},
    {core::EibLink::SharedMode, "Chk_Rec_Mode", "Chk_Em_Mode", "Mode_addr_gr_", core::kEibSubMax},
    {core::EibLink::ReceivedAccessCode, "chk_code_acces", nullptr, "code_addr_gr_", core::kEibSubMax},
    {core::EibLink::ReceivedAnemometer, "Valide_anemo_EIB", nullptr, "EA_addr_gr_", core::kEibSubMax},
};

struct BaseNames {
    core::EibBase base;
    const char* flag;
    const char* fields;
    const char* help;
};
// A base has only the main and middle fields: CreateControls gives it two fields, and FormCreate
// shows its sub field as 0.
constexpr BaseNames kBases[] = {
    {core::EibBase::ReadBack, "Autorisation", "IV_addr_gr_", "Info_IV"},
    {core::EibBase::Emission, "Auto_EmE", "EmE_addr_gr_", "Info_EmE"},
    {core::EibBase::StatusReturn, "Auto_RE", "RE_addr_gr_", "Info_RE"},
};

// The other address families, one prefix each.
constexpr const char* kAddressPrefixes[] = {"addr_phys_", "E_addr_gr_", "S_addr_gr_", "BS_addr_gr_"};

// For example, f 2, side "de" and part "P" give "Filtre2_de_P".
std::string RangeField(int f, const char* side, const char* part)
{
    return "Filtre" + std::to_string(f) + "_" + side + "_" + part;
}

// Each panel gets a handler named after it plus "MouseMove", and each is made a hover panel.
const char* const kPanelNames[] = {"Panel_Ent_EIB", "Panel_Sort_EIB", "Panel_Gen"};

} // namespace

TForm_Inst_EIB::TForm_Inst_EIB(TComponent* AOwner) : TEibPage(AOwner)
{
    Form_Inst_EIB = this;
}

TForm_Inst_EIB::~TForm_Inst_EIB()
{
    BeforeDestruction();
    if (Form_Inst_EIB == this)
        Form_Inst_EIB = nullptr;
}

void TForm_Inst_EIB::DefinePublished(TPublisher<TForm_Inst_EIB>& p)
{
    using T = TForm_Inst_EIB;
    // Takes a std::string, so names joined from pieces can be passed straight in.
    const auto on = [&p](const std::string& name, auto method) { p.Handler(name.c_str(), method); };
    on("FormCreate", &T::FormCreate);
    on("FormClose", &T::FormClose);
    on("FormMouseMove", &T::FormMouseMove);
    for (const char* panel : kPanelNames)
        on(std::string(panel) + "MouseMove", &T::PanelMouseMove);
    on("HintMouseMove", &T::HintMouseMove);
    on("superv_UD1MouseMove", &T::superv_UD1MouseMove);
    on("superv_UD1Click", &T::superv_UD1Click);
    on("ChoixUnitChange", &T::ChoixUnitChange);
    // The four radio buttons share one handler, which tells them apart by Sender.
    for (const char* h : {"Ack_all_DTClick", "Traiter_all_DT_RepeatClick", "Superv_ouiClick", "Superv_nonClick"})
        on(h, &T::BusOptionClick);
    // HelpClick picks the dialog by Sender; Info_Oregon falls through to the general dialog.
    for (const char* h : {"Info_OregonClick", "Info_IVClick", "Info_EmEClick", "Info_REClick"})
        on(h, &T::HelpClick);
    // Every address field: its own handler name, one method.
    std::vector<std::string> prefixes(std::begin(kAddressPrefixes), std::end(kAddressPrefixes));
    for (const LinkNames& l : kLinks)
        prefixes.emplace_back(l.fields);
    for (const BaseNames& b : kBases)
        prefixes.emplace_back(b.fields);
    // For example, prefix "E_addr_gr_" gives "E_addr_gr_1Change" and "E_addr_gr_1Click" through
    // "E_addr_gr_3Click", all going to AddressChange.
    for (const std::string& prefix : prefixes)
        for (int i = 1; i <= 3; ++i) {
            on(prefix + std::to_string(i) + "Change", &T::AddressChange);
            on(prefix + std::to_string(i) + "Click", &T::AddressChange);
        }
    // Only the P field of each range side gets a handler, for example "Filtre1_de_PChange" and
    // "Filtre1_a_PChange".
    for (int f = 1; f <= core::kEibFilterRanges; ++f) {
        on(RangeField(f, "de", "PChange"), &T::AddressChange);
        on(RangeField(f, "a", "PChange"), &T::AddressChange);
    }
    // The send box of a shared link goes to the same handler as its flag.
    for (const LinkNames& l : kLinks) {
        on(std::string(l.flag) + "Click", &T::LinkFlagClick);
        if (l.send)
            on(std::string(l.send) + "Click", &T::LinkFlagClick);
    }
    for (const BaseNames& b : kBases)
        on(std::string(b.flag) + "Click", &T::LinkFlagClick);
    on("liste_num_entreeChange", &T::liste_num_entreeChange);
    on("Liste_Fonctions_EntreesChange", &T::Liste_Fonctions_EntreesChange);
    on("type_data_entreeChange", &T::type_data_entreeChange);
    on("btn_del_entreeClick", &T::btn_del_entreeClick);
    on("liste_nom_sortiesClick", &T::liste_nom_sortiesClick);
    on("liste_fonctions_sortiesClick", &T::liste_fonctions_sortiesClick);
    // The analogue catalogue shares the main catalogue's click handler.
    on("liste_fonctions_sorties_analogClick", &T::liste_fonctions_sortiesClick);
    on("btn_del_sortieClick", &T::btn_del_sortieClick);
    for (const char* h : {"Chk_ImpliciteClick", "Chk_personalise_ONClick", "Chk_personalise_OFFClick",
                          "Chk_On_ChaineClick", "Chk_Off_ChaineClick"})
        on(h, &T::ModeClick);
    // Builds eight names, from "Chk_ON_ONClick" through "Chk_OFF_OFF_FClick", all going to
    // CommandClick.
    for (const char* edge : {"ON", "OFF"})
        for (const char* c : {"_ON", "_OFF", "_ON_F", "_OFF_F"})
            on(std::string("Chk_") + edge + c + "Click", &T::CommandClick);
    for (const char* h : {"Chk_ON_8_BitsClick", "Chk_OFF_8_BitsClick", "Chk_ON_16_BitsClick", "Chk_OFF_16_BitsClick"})
        on(h, &T::BitsClick);
    on("ON_ScrollBarScroll", &T::ValueScroll);
    on("OFF_ScrollBarScroll", &T::ValueScroll);
    on("ON_ScrollBar_IndChange", &T::IndicatorChange);
    on("OFF_ScrollBar_IndChange", &T::IndicatorChange);
    on("On_UniteChange", &T::UnitChange);
    on("Off_UniteChange", &T::UnitChange);
    on("Edit_ChaineChange", &T::Edit_ChaineChange);
}

void TForm_Inst_EIB::CreateControls()
{
    Panel_Ent_EIB = Control<TPanel>("Panel_Ent_EIB");
    Panel_Sort_EIB = Control<TPanel>("Panel_Sort_EIB");
    Panel_Gen = Control<TPanel>("Panel_Gen");
    SetHoverPanels({Panel_Ent_EIB, Panel_Sort_EIB, Panel_Gen});
    ChoixUnit = Control<TComboBox>("ChoixUnit");
    // The box for unit n is named "superv_UD" plus n and is stored at index n - 1.
    for (int n = 1; n <= core::kRemoteUnits; ++n)
        superv_UD[std::size_t(n - 1)] = Control<TCheckBox>("superv_UD" + std::to_string(n));
    Superv_oui = Control<TRadioButton>("Superv_oui");
    Superv_non = Control<TRadioButton>("Superv_non");
    Ack_all_DT = Control<TRadioButton>("Ack_all_DT");
    Nack_all_DT = Control<TRadioButton>("Nack_all_DT");
    Traiter_all_DT_Repeat = Control<TRadioButton>("Traiter_all_DT_Repeat");
    Pas_Traiter_DT_Repeat = Control<TRadioButton>("Pas_Traiter_DT_Repeat");
    Info_Oregon = Control<widgets::TVWKButton>("Info_Oregon");
    Info_IV = Control<widgets::TVWKButton>("Info_IV");
    Info_EmE = Control<widgets::TVWKButton>("Info_EmE");
    Info_RE = Control<widgets::TVWKButton>("Info_RE");
    addr_phys = TAddressFields(this, "addr_phys_", kPhysicalMaxima);

    liste_num_entree = Control<TComboBox>("liste_num_entree");
    Liste_Fonctions_Entrees = Control<TComboBox>("Liste_Fonctions_Entrees");
    type_data_entree = Control<TComboBox>("type_data_entree");
    E_addr_gr = TAddressFields(this, "E_addr_gr_", kGroupMaxima);
    btn_del_entree = Control<widgets::TVWKShapeButton>("btn_del_entree");

    liste_nom_sorties = Control<TComboBox>("liste_nom_sorties");
    liste_fonctions_sorties = Control<TComboBox>("liste_fonctions_sorties");
    liste_fonctions_sorties_analog = Control<TComboBox>("liste_fonctions_sorties_analog");
    S_addr_gr = TAddressFields(this, "S_addr_gr_", kGroupMaxima);
    btn_del_sortie = Control<widgets::TVWKShapeButton>("btn_del_sortie");

    Mode_Fonctionnement = Control<TGroupBox>("Mode_Fonctionnement");
    Chk_Implicite = Control<TRadioButton>("Chk_Implicite");
    Chk_personalise_ON = Control<TRadioButton>("Chk_personalise_ON");
    Chk_personalise_OFF = Control<TRadioButton>("Chk_personalise_OFF");
    // Each edge's controls are named from an upper-case and a mixed-case form of the edge. For ON
    // this gives "Groupe_Cmd_ON", "ON_ScrollBar", "Chk_On_Chaine" and "On_Unite".
    for (auto [edge, name, lower] : {std::tuple{&onEdge, "ON", "On"}, std::tuple{&offEdge, "OFF", "Off"}}) {
        const std::string n = name, l = lower;
        edge->group = Control<TGroupBox>("Groupe_Cmd_" + n);
        edge->on = Control<TRadioButton>("Chk_" + n + "_ON");
        edge->off = Control<TRadioButton>("Chk_" + n + "_OFF");
        edge->onForced = Control<TRadioButton>("Chk_" + n + "_ON_F");
        edge->offForced = Control<TRadioButton>("Chk_" + n + "_OFF_F");
        edge->bits8 = Control<TRadioButton>("Chk_" + n + "_8_Bits");
        edge->bits16 = Control<TRadioButton>("Chk_" + n + "_16_Bits");
        edge->text = Control<TRadioButton>("Chk_" + l + "_Chaine");
        edge->bar = Control<widgets::TVWKScrollBar>(n + "_ScrollBar");
        edge->value = Control<widgets::TVWKMaskEdit>(n + "_ScrollBar_Ind");
        platform::StoreWhenWhole(edge->value);
        edge->unit = Control<widgets::TVWKComboBox>(l + "_Unite");
        edge->converted = Control<widgets::TVWKCustomEdit>(l + "_Unite_Ind");
    }
    GroupChaine = Control<TGroupBox>("GroupChaine");
    Edit_Chaine = Control<widgets::TVWKEdit>("Edit_Chaine");

    // links is cleared first, so calling CreateControls again does not add duplicate entries.
    links.clear();
    // The fields of each link use the main and middle maxima with the row's own sub limit; the
    // send box is looked up only for shared links.
    for (const LinkNames& l : kLinks)
        links.push_back({l.link, Control<TCheckBox>(l.flag), l.send ? Control<TCheckBox>(l.send) : nullptr,
                         TAddressFields(this, l.fields, {core::kEibMainMax, core::kEibMiddleMax, l.subMax})});
    BS_addr_gr = TAddressFields(this, "BS_addr_gr_", kGroupMaxima);
    bases.clear();
    for (const BaseNames& b : kBases)
        bases.push_back({b.base, Control<TCheckBox>(b.flag), TAddressFields(this, b.fields, kGroupMaxima, 2)});
    for (int f = 1; f <= core::kEibFilterRanges; ++f) {
        const auto side = [&](const char* s) {
            // The sides name their fields explicitly, for example "Filtre1_a_P", "Filtre1_a_M" and
            // "Filtre1_a_S".
            return TAddressFields(this, {RangeField(f, s, "P"), RangeField(f, s, "M"), RangeField(f, s, "S")},
                                  kGroupMaxima);
        };
        ranges[std::size_t(f - 1)] = {side("de"), side("a")};
    }
}

// ---- The page

void TForm_Inst_EIB::FormCreate(TObject*)
{
    // loading_ stays raised through FormCreate, so handlers fired by the setters below do not
    // write back into the image.
    TRaised loading(loading_);
    core::HelpTopicId = "ID_HLP_INST_EIB";
    // Must come first, because every later step uses the controls it assigns.
    CreateControls();
    ShowGeneral();
    FillInputFunctionList();
    E_addr_gr.Show({0, 0, 0});
    EnableInputEditors(false);
    for (const TLinkControls& l : links)
        ShowLink(l);
    liste_fonctions_sorties->SetText("");
    liste_fonctions_sorties_analog->SetText("");
    Edit_Chaine->SetEnabled(false);
    S_addr_gr.Show({0, 0, 0});
    // This also resets output_ to kNone.
    EnableOutputEditors(false);
    FillOutputFunctionLists();
    FillOutputVariableList();
    const core::EibPhysicalAddress a =
        core::EibPhysicalAddress::Read(core::ImageField(core::ImageAt{core::kEibPhysicalAddress}, 2));
    addr_phys.Show({a.area, a.line, a.device});
    BS_addr_gr.ShowGroup(core::EibGroupAddress::Read(core::ImageField(core::ImageAt{core::kEibLoopStatesAddress}, 2)));
    for (int f = 1; f <= core::kEibFilterRanges; ++f)
        ShowRange(f);
    for (const TBaseControls& b : bases) {
        // Each base takes two bytes: a nonzero first byte checks the flag, and the second byte
        // holds the main and middle parts of the group.
        const std::uint8_t* p = core::ImageField(core::ImageAt{core::EibBaseOffset(b.base)}, 2);
        b.flag->SetChecked(p[0] != 0);
        const core::EibGroupBase g = core::EibGroupBase::Read(p[1]);
        b.fields.Show({g.main, g.middle, 0});
    }
    (core::TestImageBit(core::kEibTreatRepeated) ? Traiter_all_DT_Repeat : Pas_Traiter_DT_Repeat)->SetChecked(true);
    (core::TestImageBit(core::kEibAcknowledgeAll) ? Ack_all_DT : Nack_all_DT)->SetChecked(true);
    // Comes after FillInputFunctionList, because each line is built from inputCodes_.
    FillInputVariableList();
}

void TForm_Inst_EIB::FormClose(TObject*, TCloseAction&) {}

void TForm_Inst_EIB::ShowGeneral()
{
    // A stored unit beyond the item count shows no selection; for example, 5 with three items
    // gives -1.
    const int unit = core::ConfigurationImage[core::kUnitIndex];
    ChoixUnit->SetItemIndex(unit < ChoixUnit->Items()->Count() ? unit : -1);
    core::ShowBits8(core::ImageField(core::ImageAt{core::kRemoteUnitSupervision}, 1), superv_UD);
    // The remote unit boxes are enabled only when unit 0 is chosen.
    for (TCheckBox* box : superv_UD)
        box->SetEnabled(unit == 0);
    (core::TestImageBit(core::kEibDetectorSupervision) ? Superv_oui : Superv_non)->SetChecked(true);
}

void TForm_Inst_EIB::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Moving over the form outside the panels takes the highlight off them.
    FlattenPanels();
}

void TForm_Inst_EIB::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    ShowInfo("");
    // Clears the information line and highlights the panel under the mouse.
    HighlightPanel(dynamic_cast<TPanel*>(Sender));
}

// The controls whose hint says what they do: the hint on the information line too.
void TForm_Inst_EIB::HintMouseMove(TObject* Sender, TShiftState, int, int)
{
    if (const auto* c = dynamic_cast<const TControl*>(Sender))
        ShowInfo(c->Hint());
}

void TForm_Inst_EIB::superv_UD1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The box's Tag is the unit number shown in the message.
    if (const auto* c = dynamic_cast<const TComponent*>(Sender))
        ShowInfo(Txt("Supervision de l'Unité Déportée ") + std::to_string(c->Tag()));
}

// Each click creates a new dialog owned by this page and shows it modally with a translated
// caption.
void TForm_Inst_EIB::HelpClick(TObject* Sender)
{
    TForm* dialog = nullptr;
    const char* caption = "";
    if (Sender == Info_IV) {
        dialog = NewForm<TForm_Info_IV>(this);
        caption = "Informations sur la lecture des variables domotiques via le bus EIB";
    } else if (Sender == Info_EmE) {
        dialog = NewForm<TForm_Info_EmE>(this);
        caption = "Informations sur l'émission des états des variables domotiques de la centrale via le bus EIB";
    } else if (Sender == Info_RE) {
        dialog = NewForm<TForm_Info_RE>(this);
        caption = "Informations sur le traitement des retours d'état du bus EIB";
    } else {
        dialog = NewForm<TForm_Info_EIB>(this);
        caption = "Informations sur le réseau EIB/KNX et les U.D.";
    }
    dialog->SetCaption(Txt(caption));
    dialog->ShowModal();
}

// ---- Unit, remote units, bus options

void TForm_Inst_EIB::ChoixUnitChange(TObject*)
{
    // Changes during loading and a cleared selection are ignored.
    if (loading_ || ChoixUnit->ItemIndex() < 0)
        return;
    const int unit = ChoixUnit->ItemIndex();
    // The unit index is stored as one byte, and the remote unit boxes follow the same unit-0 rule
    // as in ShowGeneral.
    core::ConfigurationImage[core::kUnitIndex] = static_cast<std::uint8_t>(unit);
    for (TCheckBox* box : superv_UD)
        box->SetEnabled(unit == 0);
}

void TForm_Inst_EIB::superv_UD1Click(TObject* Sender)
{
    const auto* box = dynamic_cast<const TCheckBox*>(Sender);
    // The Tag must lie between 1 and kRemoteUnits; it is the bit number written, so Tag 3 writes
    // bit 3.
    if (loading_ || !box || box->Tag() < 1 || box->Tag() > core::kRemoteUnits)
        return;
    core::WriteBit8(core::ImageAt{core::kRemoteUnitSupervision}, unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_EIB::BusOptionClick(TObject* Sender)
{
    if (loading_)
        return;
    // Each pair writes one bit: its first button sets it and its second clears it, so Nack_all_DT
    // clears kEibAcknowledgeAll.
    if (Sender == Ack_all_DT || Sender == Nack_all_DT)
        core::WriteImageBit(core::kEibAcknowledgeAll, Sender == Ack_all_DT);
    else if (Sender == Traiter_all_DT_Repeat || Sender == Pas_Traiter_DT_Repeat)
        core::WriteImageBit(core::kEibTreatRepeated, Sender == Traiter_all_DT_Repeat);
    else if (Sender == Superv_oui || Sender == Superv_non)
        core::WriteImageBit(core::kEibDetectorSupervision, Sender == Superv_oui);
}

} // namespace eib
