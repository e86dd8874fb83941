/*
 * Implements the energy management page: load shedding, cooling time, tariff contact, frost mode,
 * three-way valve and heating relay output, each read from and written to its own record in the
 * image. Checkbox families in kFamilies map one box to one bit of a record field, and the output
 * action rows built from kRows are tied to the tariff and frost output masks. FormCreate binds the
 * controls by name and loads every stored value while loading_ is raised. During that time every
 * handler returns early, so filling the controls writes nothing back. After FormCreate, the
 * scroll, radio and box handlers write the record first and then refresh the matching caption or
 * picture.
 */
#include "install/Inst_Energie.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/EnergyManagement.h"
#include "core/session/ShellState.h"
#include "install/BarMoves.h"
#include "platform/gdi/Canvas.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "shell/ShellTexts.h"

#include <span>
#include <string>

namespace install {

using namespace platform;
using shell::Txt;
namespace heatingrelay = core::heatingrelay;
namespace shedding = core::shedding;
namespace tariff = core::tariff;
namespace frost = core::frost;
namespace valve = core::valve;

// The constructor sets this pointer and the destructor clears it; it is null while no page exists.
TForm_Inst_Energie* Form_Inst_Energie = nullptr;

// A row of boxes that each write one bit of one field: box n (Tag n) is bit n - 1.
struct TForm_Inst_Energie::BoxFamily {
    // Returns the calling form's own array of box pointers, so one static table can serve any
    // instance.
    std::span<TCheckBox*> (*boxes)(TForm_Inst_Energie&);
    const char* prefix; // box n is prefix + n
    bool firstBare;     // box 1 is the prefix alone
    // Called on each use to get the first byte of the field that the family's bits live in.
    std::uint8_t* (*field)();
    // Size of that field in bytes, passed to TestBit and WriteBit alongside the pointer.
    std::size_t bytes;
    const char* hover; // null: the box writes no information line
    // Names used for the bracketed name at the end of the family's information line.
    core::NameBlock names;
};

namespace {

using T = TForm_Inst_Energie;

constexpr core::NameBlock kOutputs = core::kOutputNames;
constexpr core::NameBlock kZones = core::kZoneNames;
constexpr core::NameBlock kHeaters = core::kWaterHeaterNames;

// FamilyOf returns the first family whose array holds the sender. Tarif_Cumulus has a null hover,
// so its boxes show no information line.
const T::BoxFamily kFamilies[] = {
    {[](T& f) { return std::span<TCheckBox*>(f.Delest_aux); }, "Delest_aux_", false,
     [] { return core::SheddingRecord().At(shedding::kOutputs); }, shedding::kOutputsSize,
     "Délestage de l'Universelle ", kOutputs},
    {[](T& f) { return std::span<TCheckBox*>(f.Delest_ECS); }, "Delest_1_ECS_", false,
     [] { return core::SheddingRecord().At(shedding::WaterHeaters.byte); }, 1, "Délestage du cumulus ", kHeaters},
    {[](T& f) { return std::span<TCheckBox*>(f.Tarif_ABS_ch); }, "Tarif_ABS_ch_", false,
     [] { return core::TariffRecord().At(tariff::kAbsenceZones); }, 1,
     "Tarif EDF -> Force en Absence la zone chauffage/climatisation N° ", kZones},
    {[](T& f) { return std::span<TCheckBox*>(f.Tarif_Cumulus); }, "Tarif_Cumulus_", false,
     [] { return core::TariffRecord().At(tariff::WaterHeaters.byte); }, 1, nullptr, kHeaters},
    {[](T& f) { return std::span<TCheckBox*>(f.ECS_H_G); }, "ECS_H_G_", true,
     [] { return core::FrostRecord().At(frost::WaterHeaters.byte); }, 1, "Coupure du cumulus N° ", kHeaters},
    {[](T& f) { return std::span<TCheckBox*>(f.degrip_Z); }, "degrip_Z", false,
     [] { return core::ValveRecord().At(valve::kUnseizeZones); }, 1, "Degrippage -> Zone ", kZones},
    {[](T& f) { return std::span<TCheckBox*>(f.ch); }, "ch_", false,
     [] { return core::HeatingRelayRecord().At(heatingrelay::kZones); }, 1, "Sortie chauffage N° ", kZones},
};

// Builds a control name from the family's prefix. For example, "ch_" with n = 3 gives "ch_3", and
// "degrip_Z" with n = 3 gives "degrip_Z3". With firstBare set, "ECS_H_G_" gives "ECS_H_G" for n =
// 1 (the trailing character is dropped) and "ECS_H_G_2" for n = 2.
std::string BoxName(const T::BoxFamily& f, std::size_t n)
{
    const std::string prefix = f.prefix;
    if (n == 1 && f.firstBare)
        return prefix.substr(0, prefix.size() - 1);
    return prefix + std::to_string(n);
}

// The rows of universal outputs: the tariff contact's, then the frost mode's.
struct RowSpec {
    const char* stem;
    const char* hoverHandler;
    // The output mask that the row is attached to in FormCreate.
    core::OutputMaskAt at;
    // Text placed after the row's hover prefix and before the output number.
    const char* kind;
};
// kRows entries before this index are the tariff rows and the rest are the frost rows. FormCreate
// and RowHoverPrefix both split rows at this index.
constexpr std::size_t kTariffRows = 4;
// The order of kRows is also the order of rows. FormCreate groups indexes 0-2 and 4-6 as
// ON/OFF/timed reactions, and leaves index 3, the tariff "AND" condition row, ungrouped.
const RowSpec kRows[] = {
    {"Tarif_aux_ON", "Tarif_ON_aux_1MouseMove", core::kTariffActions[0], " -> Universelle ON N° "},
    {"Tarif_aux_OFF", "Tarif_OFF_aux_1MouseMove", core::kTariffActions[1], " -> Universelle OFF N° "},
    {"Tarif_aux_Tempo", "Tarif_Tempo_aux_1MouseMove", core::kTariffActions[2], " -> Universelle Temporisée N° "},
    {"Tarif_aux_ET", "Tarif_ET_aux_1MouseMove", core::kTariffAndOutputs, " -> Conditionne l'Universelle N° "},
    {"Gel_aux_ON", "Gel_ON_aux_1MouseMove", core::kFrostActions[0], " -> Universelle ON N° "},
    {"Gel_aux_OFF", "Gel_OFF_aux_1MouseMove", core::kFrostActions[1], " -> Universelle OFF N° "},
    {"Gel_aux_Tempo", "Gel_Tempo_aux_1MouseMove", core::kFrostActions[2], " -> Universelle Temporisée N° "},
};

// What each tariff option shows; index = TariffKind.
struct TariffChoice {
    const char* radio;
    const char* contact1;
    const char* heaters1;
    const char* heaters2;
};
// TariffKindClick stores the index of the entry whose radio name matches the sender, and
// FormCreate indexes this table with the stored kind. The entry order must therefore follow the
// stored values.
const TariffChoice kTariffChoices[] = {
    {"Bout_pas_tarif", "", "", ""},
    {"Bout_nuit", " Action sur fermeture du contact tarif EDF 1 ", "Commande des cumulus à la fermeture du contact",
     "Pas d'action"},
    {"Bout_EJP", " Action sur fermeture du contact tarif EDF 1 ", "Commande implicite des cumulus de 01H00 à 06H00",
     "Pas d'action"},
    {"Bout_tempo", " Action sur ouverture du contact tarif EDF 1 ", "Pas d'action",
     "Commande des cumulus à la fermeture du contact"},
};

// Example: a stored curve of 3 puts the bar at 12. Moving the bar to 13 stores 13 / 4 = 3, because
// integer division drops the remainder.
constexpr int kCurveStep = 4; // the curve bar's position is 4 x the curve
constexpr TColor kLimiterColour = 0xFF0000;

} // namespace

TForm_Inst_Energie::TForm_Inst_Energie(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Energie = this;
}

// The global is cleared only if it still points at this instance, so destroying an older page
// cannot null a newer one.
TForm_Inst_Energie::~TForm_Inst_Energie()
{
    BeforeDestruction();
    if (Form_Inst_Energie == this)
        Form_Inst_Energie = nullptr;
}

// Binds each published name to a member, so the controls and handlers named in the form
// description reach this class.
void TForm_Inst_Energie::DefinePublished(TPublisher<TForm_Inst_Energie>& p)
{
    p.Field("Delestage", &T::Delestage)
        .Field("Sorties_Clim", &T::Sorties_Clim)
        .Field("Tarif", &T::Tarif)
        .Field("Hors_Gel", &T::Hors_Gel)
        .Field("Vanne", &T::Vanne)
        .Field("Sort_univ", &T::Sort_univ)
        .Field("Reglage_Cal_Scroll", &T::Reglage_Cal_Scroll)
        .Field("Val_calibre", &T::Val_calibre)
        .Field("Reglage_temps_climat_Scroll", &T::Reglage_temps_climat_Scroll)
        .Field("Val_temps_climat", &T::Val_temps_climat)
        .Field("Bout_pas_tarif", &T::Bout_pas_tarif)
        .Field("Bout_nuit", &T::Bout_nuit)
        .Field("Bout_EJP", &T::Bout_EJP)
        .Field("Bout_tempo", &T::Bout_tempo)
        .Field("Action_energie1", &T::Action_energie1)
        .Field("Action_energie2", &T::Action_energie2)
        .Field("Cumulus", &T::Cumulus)
        .Field("contact_1", &T::contact_1)
        .Field("Contact_2", &T::Contact_2)
        .Field("Text_cumulus", &T::Text_cumulus)
        .Field("Text_cumulus_2", &T::Text_cumulus_2)
        .Field("Reglage_THG", &T::Reglage_THG)
        .Field("THG", &T::THG)
        .Field("Bout_3V_non", &T::Bout_3V_non)
        .Field("Bout_3V_oui", &T::Bout_3V_oui)
        .Field("Courbe", &T::Courbe)
        .Field("Courbe_Scroll", &T::Courbe_Scroll)
        .Field("Limiteur_Scroll", &T::Limiteur_Scroll)
        .Field("Bout_degrip_non", &T::Bout_degrip_non)
        .Field("Bout_degrip_oui", &T::Bout_degrip_oui)
        .Field("Reglage_ch_univ", &T::Reglage_ch_univ)
        .Field("Val_ch_univ", &T::Val_ch_univ);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Reglage_calScroll", &T::Reglage_calScroll)
        .Handler("Reglage_temps_climatScroll", &T::Reglage_temps_climatScroll)
        .Handler("Reglage_THGScroll", &T::Reglage_THGScroll)
        .Handler("ScrollBar1Scroll", &T::ScrollBar1Scroll)
        .Handler("ScrollBar2Scroll", &T::ScrollBar2Scroll)
        .Handler("Reglage_ch_univScroll", &T::Reglage_ch_univScroll)
        .Handler("Val_ch_univMouseMove", &T::Val_ch_univMouseMove)
        .Handler("Bout_3V_ouiClick", &T::Bout_3V_ouiClick)
        .Handler("Bout_3V_nonClick", &T::Bout_3V_nonClick)
        .Handler("Bout_degrip_ouiClick", &T::Bout_degrip_ouiClick)
        .Handler("Bout_degrip_nonClick", &T::Bout_degrip_nonClick)
        .Handler("ItemBoxMouseMove", &T::BitBoxMouseMove);
    // Small helper for registering handlers whose names are built at run time as std::string.
    const auto on = [&p](const std::string& name, auto method) { p.Handler(name.c_str(), method); };
    // All four tariff radios share one handler, which finds the kind from the sender's name.
    for (const char* radio : {"Bout_pas_tarif", "Bout_nuit", "Bout_EJP", "Bout_tempo"})
        on(std::string(radio) + "Click", &T::TariffKindClick);
    // Every family's boxes share BitBoxClick, which finds the family from the sender rather than
    // from the handler name.
    for (const char* box : {"Delest_1_aux_1Click", "Delest_1_ECS_1Click", "Tarif_ABS_ch_1Click", "Tarif_Cumulus_1Click",
                            "ECS_H_GClick", "degrip_Z1Click", "ch_1Click"})
        on(box, &T::BitBoxClick);
    for (const char* panel : {"Delestage", "Sorties_Clim", "Tarif", "Hors_Gel", "Vanne", "Sort_univ"})
        on(std::string(panel) + "MouseMove", &T::PanelMouseMove);
    // For each output row, registers the single-box click, the two bank buttons (outputs 1-24 and
    // 25-48) and the row's hover handler.
    for (const RowSpec& r : kRows) {
        const std::string stem = r.stem;
        on(stem + "1Click", &T::RowBoxClick);
        on(stem + "_1_24Click", &T::RowBankClick);
        on(stem + "_25_48Click", &T::RowBankClick);
        on(r.hoverHandler, &T::RowBoxMouseMove);
    }
}

void TForm_Inst_Energie::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_ENERGIE";
    // Keeps loading_ raised until FormCreate returns. Without it, each SetPosition or SetChecked
    // below could fire a handler that writes the value straight back.
    TRaised loading(loading_);
    // Fills every family's box array by control name. This must happen before any box is checked
    // or any handler runs.
    for (const BoxFamily& f : kFamilies) {
        const std::span<TCheckBox*> boxes = f.boxes(*this);
        for (std::size_t n = 1; n <= boxes.size(); ++n)
            boxes[n - 1] = Control<TCheckBox>(BoxName(f, n));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string stem = kRows[i].stem;
        // Builds each row from five controls named after its stem: the single boxes, the two bank
        // buttons and the two label halves.
        rows[i] = &AddRow(
            {stem + "_", stem + "_1_24", stem + "_25_48", "Label_" + stem + "_1_12", "Label_" + stem + "_13_24"},
            kRows[i].kind);
        rows[i]->Attach(kRows[i].at);
    }
    BindReaction(*rows[0], *rows[1], *rows[2]);
    BindReaction(*rows[4], *rows[5], *rows[6]);
    SetHoverPanels({Delestage, Sorties_Clim, Tarif, Hors_Gel, Vanne, Sort_univ});

    // Values outside a bar's range show as stored; the bar stops at its end.
    const core::RecordView sheddingRecord = core::SheddingRecord();
    const unsigned cooling = sheddingRecord.Get(shedding::CoolingMinutes);
    Val_temps_climat->SetCaption(core::FormatHourMinute(std::uint16_t(cooling)));
    Reglage_temps_climat_Scroll->SetPosition(int(cooling));
    const unsigned relay = core::HeatingRelayRecord().Get(heatingrelay::Output);
    Val_ch_univ->SetCaption(core::RelayOutputText(relay));
    Reglage_ch_univ->SetPosition(int(relay));

    // The frost rows are shown here; the tariff rows are shown only after the stored tariff kind
    // has set its radio and texts.
    for (std::size_t i = kTariffRows; i < rows.size(); ++i)
        rows[i]->Show();
    const core::RecordView frostRecord = core::FrostRecord();
    const unsigned frostByte = frostRecord.Get(frost::Temperature);
    Reglage_THG->SetPosition(int(frostByte));
    THG->SetCaption(core::FrostTemperatureText(std::uint8_t(frostByte)));

    const unsigned calibre = sheddingRecord.Get(shedding::Calibre);
    Val_calibre->SetCaption(core::CalibreText(calibre));
    Reglage_Cal_Scroll->SetPosition(int(calibre));

    const unsigned kind = core::TariffRecord().Get(tariff::Kind);
    // The stored kind indexes kTariffChoices directly, so it must be below the table's four
    // entries.
    Control<TRadioButton>(kTariffChoices[kind].radio)->SetChecked(true);
    ShowTariffKind(kind);
    for (std::size_t i = 0; i < kTariffRows; ++i)
        rows[i]->Show();

    // Box n is checked from bit n - 1 of its family's field.
    for (const BoxFamily& f : kFamilies) {
        const std::span<TCheckBox*> boxes = f.boxes(*this);
        for (std::size_t n = 1; n <= boxes.size(); ++n)
            boxes[n - 1]->SetChecked(core::TestBit(f.field(), f.bytes, unsigned(n - 1)));
    }

    const core::RecordView valveRecord = core::ValveRecord();
    // Scales the stored curve up to the bar's position, for example curve 5 becomes position 20.
    Courbe_Scroll->SetPosition(int(valveRecord.Get(valve::Curve)) * kCurveStep);
    Limiteur_Scroll->SetPosition(int(valveRecord.Get(valve::FlowLimit)));
    // Called after both bars are set; DrawCurve reads the record, not the bar positions.
    DrawCurve();
    // The valve choice is an image flag, not a field of the valve record.
    const bool valveOn = core::TestImageBit(core::kValveZoneFlag);
    (valveOn ? Bout_3V_oui : Bout_3V_non)->SetChecked(true);
    ShowValve(valveOn);
    const bool unseize = valveRecord.Test(valve::Unseize);
    (unseize ? Bout_degrip_oui : Bout_degrip_non)->SetChecked(true);
    ShowUnseizing(unseize);
}

void TForm_Inst_Energie::FormClose(TObject*, TCloseAction&) {}

// True only when the page is not loading and BarMoves accepts the bar and position. Every scroll
// handler returns early otherwise, leaving the records and captions untouched.
bool TForm_Inst_Energie::Moves(const TObject* bar, int position) const
{
    return !loading_ && BarMoves(bar, position);
}

void TForm_Inst_Energie::Reglage_calScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    if (!Moves(Sender, ScrollPos))
        return;
    core::SheddingRecord().Set(shedding::Calibre, unsigned(ScrollPos));
    Val_calibre->SetCaption(core::CalibreText(unsigned(ScrollPos)));
}

void TForm_Inst_Energie::Reglage_temps_climatScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    if (!Moves(Sender, ScrollPos))
        return;
    core::SheddingRecord().Set(shedding::CoolingMinutes, unsigned(ScrollPos));
    Val_temps_climat->SetCaption(core::FormatHourMinute(std::uint16_t(ScrollPos)));
}

void TForm_Inst_Energie::Reglage_THGScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    if (!Moves(Sender, ScrollPos))
        return;
    core::FrostRecord().Set(frost::Temperature, unsigned(ScrollPos));
    THG->SetCaption(core::FrostTemperatureText(std::uint8_t(ScrollPos)));
}

void TForm_Inst_Energie::ScrollBar1Scroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    if (!Moves(Sender, ScrollPos))
        return;
    core::ValveRecord().Set(valve::Curve, unsigned(ScrollPos / kCurveStep));
    DrawCurve();
}

void TForm_Inst_Energie::ScrollBar2Scroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    if (!Moves(Sender, ScrollPos))
        return;
    core::ValveRecord().Set(valve::FlowLimit, unsigned(ScrollPos));
    DrawCurve();
}

// The stored curve's picture with the limiter's line across it.
void TForm_Inst_Energie::DrawCurve()
{
    const core::RecordView r = core::ValveRecord();
    TBitmap* picture = Courbe->Picture()->Bitmap();
    resources::LoadProgramPicture(picture, core::CurvePictureName(r.Get(valve::Curve)));
    TCanvas* c = picture->Canvas();
    c->Pen()->SetColor(kLimiterColour);
    c->Pen()->SetWidth(1);
    const int y = core::LimiterLineY(int(r.Get(valve::FlowLimit)));
    c->MoveTo(core::kLimiterLineLeft, y);
    c->LineTo(core::kLimiterLineRight, y);
    Courbe->Invalidate();
}

void TForm_Inst_Energie::Reglage_ch_univScroll(TObject* Sender, TScrollCode, int& ScrollPos)
{
    if (!Moves(Sender, ScrollPos))
        return;
    // Unlike the other bars, this one also updates the information line with the new output's
    // details.
    const unsigned n = unsigned(ScrollPos);
    core::HeatingRelayRecord().Set(heatingrelay::Output, n);
    Val_ch_univ->SetCaption(core::RelayOutputText(n));
    ShowInfo(core::RelayOutputInfo(n));
}

// Only tells what the stored output is: the bar alone changes it.
void TForm_Inst_Energie::Val_ch_univMouseMove(TObject*, TShiftState, int, int)
{
    HighlightPanel(Sort_univ);
    ShowInfo(core::RelayOutputInfo(core::HeatingRelayRecord().Get(heatingrelay::Output)));
}

void TForm_Inst_Energie::ShowTariffKind(unsigned kind)
{
    // Kind None hides the contact, heater and action controls and leaves their captions as they
    // were. Any other kind shows them and sets the three texts from its table entry through Txt.
    const bool shown = kind != unsigned(core::TariffKind::None);
    for (TControl* c :
         std::initializer_list<TControl*>{contact_1, Contact_2, Cumulus, Action_energie1, Action_energie2})
        c->SetVisible(shown);
    if (!shown)
        return;
    const TariffChoice& t = kTariffChoices[kind];
    contact_1->SetCaption(Txt(t.contact1));
    Text_cumulus->SetCaption(Txt(t.heaters1));
    Text_cumulus_2->SetCaption(Txt(t.heaters2));
}

// The masks stay whatever the kind: hidden groups reappear unchanged.
void TForm_Inst_Energie::TariffKindClick(TObject* Sender)
{
    if (loading_)
        return;
    // Compares the sender's name with each radio name; only the matching kind is stored and shown.
    for (unsigned kind = 0; kind < std::size(kTariffChoices); ++kind)
        if (static_cast<const TComponent*>(Sender)->Name() == kTariffChoices[kind].radio) {
            core::TariffRecord().Set(tariff::Kind, kind);
            ShowTariffKind(kind);
        }
}

// Tarif_ABS_ch[7] is box 8, the tariff's absence setting for zone 8; it is disabled while the
// valve is on.
void TForm_Inst_Energie::ShowValve(bool valveOn)
{
    Tarif_ABS_ch[7]->SetEnabled(!valveOn);
}

// Zone 8 becomes the valve: the tariff can no longer force it to absence.
void TForm_Inst_Energie::Bout_3V_ouiClick(TObject*)
{
    if (loading_)
        return;
    core::WriteImageBit(core::kValveZoneFlag, true);
    ShowValve(true);
    Tarif_ABS_ch[7]->SetChecked(false);
    // Besides unticking the box, clears the stored absence bit for zone 8 so the record matches
    // the box.
    core::WriteBit8(core::TariffRecord().At(tariff::kAbsenceZones), 8, false);
}

void TForm_Inst_Energie::Bout_3V_nonClick(TObject*)
{
    if (loading_)
        return;
    // Re-enables box 8 but leaves it unticked and its bit cleared.
    core::WriteImageBit(core::kValveZoneFlag, false);
    ShowValve(false);
}

void TForm_Inst_Energie::ShowUnseizing(bool on)
{
    for (TCheckBox* box : degrip_Z)
        box->SetEnabled(on);
}

// The zones' bits stay either way.
void TForm_Inst_Energie::Bout_degrip_ouiClick(TObject*)
{
    if (loading_)
        return;
    core::ValveRecord().Write(valve::Unseize, true);
    ShowUnseizing(true);
}

void TForm_Inst_Energie::Bout_degrip_nonClick(TObject*)
{
    if (loading_)
        return;
    core::ValveRecord().Write(valve::Unseize, false);
    ShowUnseizing(false);
}

const TForm_Inst_Energie::BoxFamily* TForm_Inst_Energie::FamilyOf(const TObject* box) const
{
    // The family accessors take a non-const form, hence the cast. The search only reads the
    // pointers.
    auto& self = const_cast<TForm_Inst_Energie&>(*this);
    for (const BoxFamily& f : kFamilies)
        for (TCheckBox* b : f.boxes(self))
            if (b == box)
                return &f;
    // A sender that is in no family gets null, which makes both box handlers do nothing.
    return nullptr;
}

void TForm_Inst_Energie::BitBoxClick(TObject* Sender)
{
    const BoxFamily* f = FamilyOf(Sender);
    if (loading_ || !f)
        return;
    const auto* box = static_cast<const TCheckBox*>(Sender);
    // The box's Tag is passed as the bit number together with the family's field and size.
    core::WriteBit(f->field(), f->bytes, unsigned(box->Tag()), box->Checked());
}

void TForm_Inst_Energie::BitBoxMouseMove(TObject* Sender, TShiftState, int, int)
{
    const BoxFamily* f = FamilyOf(Sender);
    if (!f || !f->hover)
        return;
    // Example: the box with Tag 3 in degrip_Z shows the translated "Degrippage -> Zone " followed
    // by "3 [" plus the third zone's display name and "]".
    const auto n = std::size_t(static_cast<const TCheckBox*>(Sender)->Tag());
    ShowInfo(Txt(f->hover) + std::to_string(n) + " [" + core::DisplayName(f->names, n) + "]");
}

AnsiString TForm_Inst_Energie::RowHoverPrefix(const TOutputActionRow& row) const
{
    // Rows below kTariffRows get the tariff prefix and the others the frost prefix; a row not on
    // this page gets an empty prefix.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == &row)
            return i < kTariffRows ? "Tarif EDF" : "Mode Hors-gel";
    return {};
}

// Shedding, tariff and relay output clear the information line; cooling,
// frost and valve leave it as it is.
void TForm_Inst_Energie::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that encloses the sender.
    TPanel* panel = EnclosingHoverPanel(Sender);
    HighlightPanel(panel);
    if (panel == Delestage || panel == Tarif || panel == Sort_univ)
        ShowInfo("");
}

void TForm_Inst_Energie::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Hovering the form background un-highlights every panel and clears the information line.
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
