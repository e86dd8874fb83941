/*
 * Edits the mains-failure and battery-fault settings, the clock correction, the summer-time switch
 * and the declared powers of the heating zones, cooling zones and water heaters, all stored in
 * ConfigurationImage. FormCreate finds the per-zone controls by name, builds three output-action
 * rows for each fault and binds each fault's response controls. Then, with loading_ raised, it
 * loads every control from the image. Each handler writes its control's value back unless loading_
 * is set. A power is edited in two steps: a click on its panel chooses it, then scroll_Conso,
 * upside down, sets the chosen value.
 */
#include "install/Inst_Sect_Bat.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/install/ClockCalibration.h"
#include "core/install/MainsBatteryRecords.h"
#include "core/session/ShellState.h"
#include "shell/ShellTexts.h"

#include <string>

namespace install {

using namespace platform;
using shell::Txt;

TForm_Inst_Sect_Bat* Form_Inst_Sect_Bat = nullptr;

namespace {

// Colour of the power panel that scroll_Conso currently edits.
constexpr TColor kLime = 0x00FF00;
// Row captions for ON, OFF and timed outputs, in the same order as kStems.
constexpr const char* kKinds[] = {" -> Universelle ON N° ", " -> Universelle OFF N° ",
                                  " -> Universelle Temporisées N° "};
constexpr const char* kStems[] = {"ON", "OFF", "Tempo"};

// Control names of one output row, e.g. "Sect" and "ON" give "Sect_aux_ON_", "Sect_aux_ON_1_24",
// "Sect_aux_ON_25_48", "Label_Sect_ON_1_12" and "Label_Sect_ON_13_24".
OutputRowNames RowNames(const std::string& who, const char* stem)
{
    const std::string g = who + "_aux_" + stem;
    return {g + "_", g + "_1_24", g + "_25_48", "Label_" + who + "_" + stem + "_1_12",
            "Label_" + who + "_" + stem + "_13_24"};
}

// A view of the single image byte at the offset, so that bit fields inside it can be read or set.
core::RecordView ImageByte(std::uint16_t offset)
{
    return core::RecordView(core::ImageField(core::ImageAt{offset}, 1));
}

} // namespace

TForm_Inst_Sect_Bat::TForm_Inst_Sect_Bat(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Sect_Bat = this;
}

TForm_Inst_Sect_Bat::~TForm_Inst_Sect_Bat()
{
    BeforeDestruction();
    if (Form_Inst_Sect_Bat == this)
        Form_Inst_Sect_Bat = nullptr;
}

void TForm_Inst_Sect_Bat::DefinePublished(TPublisher<TForm_Inst_Sect_Bat>& p)
{
    using T = TForm_Inst_Sect_Bat;
    p.Field("Secteur", &T::Secteur)
        .Field("Batterie", &T::Batterie)
        .Field("Horloge", &T::Horloge)
        .Field("Consommation", &T::Consommation)
        .Field("Reglage_sect_Scroll", &T::Reglage_sect_Scroll)
        .Field("Val_manq_sect", &T::Val_manq_sect)
        .Field("Sect_sir_syst_int", &T::Sect_sir_syst_int)
        .Field("Sect_sir_syst_ext", &T::Sect_sir_syst_ext)
        .Field("Sect_buzzer", &T::Sect_buzzer)
        .Field("Sect_Fin_Al", &T::Sect_Fin_Al)
        .Field("Combo_Cycle_Tel_Sect", &T::Combo_Cycle_Tel_Sect)
        .Field("Bat_sir_syst_int", &T::Bat_sir_syst_int)
        .Field("Bat_sir_syst_ext", &T::Bat_sir_syst_ext)
        .Field("Bat_buzzer", &T::Bat_buzzer)
        .Field("Bat_Fin_Al", &T::Bat_Fin_Al)
        .Field("Combo_Cycle_Tel_Bat", &T::Combo_Cycle_Tel_Bat)
        .Field("Code_tel_Sect", &T::Code_tel_Sect)
        .Field("Code_tel_Bat", &T::Code_tel_Bat)
        .Field("Reglage_horl", &T::Reglage_horl)
        .Field("Etal_horl", &T::Etal_horl)
        .Field("chk_heureEte", &T::chk_heureEte)
        .Field("scroll_Conso", &T::scroll_Conso);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Reglage_sectScroll", &T::Reglage_sectScroll)
        .Handler("Code_tel_secteurChange", &T::CodeChange)
        .Handler("Code_tel_batChange", &T::CodeChange)
        .Handler("Reglage_horlScroll", &T::Reglage_horlScroll)
        .Handler("chk_heureEteClick", &T::chk_heureEteClick)
        .Handler("pnl_Conso_Ch_Z1Click", &T::PowerPanelClick)
        .Handler("pnl_Conso_Cl_Z1Click", &T::PowerPanelClick)
        .Handler("pnl_Conso_ECS1Click", &T::PowerPanelClick)
        .Handler("scroll_ConsoScroll", &T::scroll_ConsoScroll)
        .Handler("FormMouseMove", &T::FormMouseMove);
    for (const char* h : {"SecteurMouseMove", "BatterieMouseMove", "HorlogeMouseMove", "ConsommationMouseMove"})
        p.Handler(h, &T::PanelMouseMove);
    // Handler names are built per fault, e.g. "Sect_sir_syst_intClick",
    // "Combo_Cycle_Tel_SectChange", "Sect_aux_ON1Click" and "Sect_aux_ON_1_24Click".
    for (const std::string who : {"Sect", "Bat"}) {
        for (const char* h : {"_sir_syst_intClick", "_sir_syst_extClick", "_buzClick", "_fin_alClick"})
            p.Handler((who + h).c_str(), &T::ResponseClick);
        p.Handler(("Combo_Cycle_Tel_" + who + "Change").c_str(), &T::ResponseClick);
        for (const char* stem : kStems) {
            p.Handler((who + "_aux_" + stem + "1Click").c_str(), &T::RowBoxClick);
            p.Handler((who + "_aux_" + stem + "_1_24Click").c_str(), &T::RowBankClick);
            p.Handler((who + "_aux_" + stem + "_25_48Click").c_str(), &T::RowBankClick);
        }
        // Mouse-move names use their own stems, not kStems.
        for (const char* stem : {"ON", "OFF", "tempo"})
            p.Handler((who + "_" + stem + "_aux_1MouseMove").c_str(), &T::RowBoxMouseMove);
    }
}

void TForm_Inst_Sect_Bat::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_SECT_BAT";
    TRaised loading(loading_);
    // No power is chosen yet, so scroll_Conso events are ignored until a panel is clicked.
    chosen_ = false;
    // Controls are numbered from 1 by suffix, e.g. z = 2 finds "pnl_Conso_Ch_Z2" and captions
    // "lbl_Z2" as "Z2 : " followed by the zone's name.
    for (int z = 1; z <= core::kPowerZones; ++z) {
        const auto i = std::size_t(z - 1);
        const std::string num = std::to_string(z);
        pnl_Conso_Ch[i] = Control<TPanel>("pnl_Conso_Ch_Z" + num);
        pnl_Conso_Cl[i] = Control<TPanel>("pnl_Conso_Cl_Z" + num);
        lbl_Z[i] = Control<platform::TLabel>("lbl_Z" + num);
        lbl_Z[i]->SetCaption("Z" + num + " : " + core::DisplayName(core::kZoneNames, std::size_t(z)));
    }
    for (int w = 1; w <= core::kPowerWaterHeaters; ++w) {
        const auto i = std::size_t(w - 1);
        const std::string num = std::to_string(w);
        pnl_Conso_ECS[i] = Control<TPanel>("pnl_Conso_ECS" + num);
        lbl_ECS[i] = Control<platform::TLabel>("lbl_ECS" + num);
        lbl_ECS[i]->SetCaption(num + " : " + core::DisplayName(core::kWaterHeaterNames, std::size_t(w)));
    }
    // Index a is ON, OFF and timed in turn, matching kStems, kKinds and the masks attached below.
    for (std::size_t a = 0; a < 3; ++a) {
        mainsRows[a] = &AddRow(RowNames("Sect", kStems[a]), kKinds[a]);
        batteryRows[a] = &AddRow(RowNames("Bat", kStems[a]), kKinds[a]);
    }
    BindReaction(*mainsRows[0], *mainsRows[1], *mainsRows[2]);
    BindReaction(*batteryRows[0], *batteryRows[1], *batteryRows[2]);
    mainsResponse_ = {
        Sect_sir_syst_int, Sect_sir_syst_ext, Sect_buzzer, Combo_Cycle_Tel_Sect, core::kMainsFailureReaction.response,
        Sect_Fin_Al};
    batteryResponse_ = {
        Bat_sir_syst_int, Bat_sir_syst_ext, Bat_buzzer, Combo_Cycle_Tel_Bat, core::kBatteryFaultReaction.response,
        Bat_Fin_Al};
    SetHoverPanels({Secteur, Batterie, Horloge, Consommation});

    // The scroll bar holds the raw byte; only the caption converts it to hours and minutes.
    const unsigned delay = core::ConfigurationImage[core::kMainsFailureDelay];
    Reglage_sect_Scroll->SetPosition(int(delay));
    ShowDelay(delay);
    for (std::size_t a = 0; a < 3; ++a) {
        mainsRows[a]->Attach(core::kMainsFailureReaction.masks[a]);
        mainsRows[a]->Show();
        batteryRows[a]->Attach(core::kBatteryFaultReaction.masks[a]);
        batteryRows[a]->Show();
    }
    mainsResponse_.Show();
    batteryResponse_.Show();
    Code_tel_Sect->SetText(core::FormatHexByte(core::ConfigurationImage[core::kMainsReportCode]));
    Code_tel_Bat->SetText(core::FormatHexByte(core::ConfigurationImage[core::kBatteryReportCode]));

    // Only the correction field of the calibration byte sets the bar; the other bits of that byte
    // are left alone.
    const unsigned clock = ImageByte(core::kClockCalibration).Get(core::kClockCorrection);
    Reglage_horl->SetPosition(int(clock));
    ShowClock(clock);
    // The image holds an off bit, so the box shows its inverse.
    chk_heureEte->SetChecked(!core::TestImageBit(core::kAutoSummerTimeOff));

    for (const core::PowerLoad load :
         {core::PowerLoad::Heating, core::PowerLoad::Cooling, core::PowerLoad::WaterHeater})
        for (int i = 1; i <= core::PowerLoadCount(load); ++i) {
            TPanel* panel = PowerPanel(load, i);
            panel->SetCaption(core::FormatPowerText(core::ReadPowerValue(PowerBytes({load, i}))));
            panel->SetColor(clWhite);
        }
    // The bar stays disabled until PowerPanelClick chooses a panel.
    scroll_Conso->SetEnabled(false);
}

void TForm_Inst_Sect_Bat::FormClose(TObject*, TCloseAction&) {}

// ---- Mains failure and battery fault

void TForm_Inst_Sect_Bat::ShowDelay(unsigned v)
{
    Val_manq_sect->SetCaption(core::FormatHourMinute(core::MainsDelayMinutes(v)));
}

void TForm_Inst_Sect_Bat::Reglage_sectScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (loading_)
        return;
    // The position is stored as the raw byte that FormCreate read back.
    core::ConfigurationImage[core::kMainsFailureDelay] = std::uint8_t(ScrollPos);
    ShowDelay(unsigned(ScrollPos));
}

void TForm_Inst_Sect_Bat::ResponseClick(TObject* Sender)
{
    // If the mains set does not accept the sender, the battery set is given it.
    if (!loading_ && !mainsResponse_.Changed(Sender))
        batteryResponse_.Changed(Sender);
}

void TForm_Inst_Sect_Bat::CodeChange(TObject* Sender)
{
    if (loading_)
        return;
    // Any sender other than Code_tel_Sect is written to the battery code.
    const std::uint16_t at = Sender == Code_tel_Sect ? core::kMainsReportCode : core::kBatteryReportCode;
    core::ConfigurationImage[at] = core::ParseHexByte(static_cast<TMaskEdit*>(Sender)->Text());
}

AnsiString TForm_Inst_Sect_Bat::RowHoverPrefix(const TOutputActionRow& row) const
{
    // Mains rows get the mains text; every other row is treated as a battery row.
    for (const TOutputActionRow* r : mainsRows)
        if (r == &row)
            return "Manque secteur";
    return Txt("Défaut batterie");
}

// ---- Clock

void TForm_Inst_Sect_Bat::ShowClock(unsigned v)
{
    Etal_horl->SetCaption(core::FormatClockCorrection(v));
}

void TForm_Inst_Sect_Bat::Reglage_horlScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (loading_)
        return;
    // Bits 5-7 are reserved: what a file put there stays for the transmission to clear.
    ImageByte(core::kClockCalibration).Set(core::kClockCorrection, unsigned(ScrollPos));
    ShowClock(unsigned(ScrollPos));
}

void TForm_Inst_Sect_Bat::chk_heureEteClick(TObject*)
{
    if (!loading_)
        core::WriteImageBit(core::kAutoSummerTimeOff, !chk_heureEte->Checked());
}

// ---- Declared powers

TPanel* TForm_Inst_Sect_Bat::PowerPanel(core::PowerLoad load, int index) const
{
    // index counts from 1; a load outside the three kinds yields null.
    const auto i = std::size_t(index - 1);
    switch (load) {
    case core::PowerLoad::Heating: return pnl_Conso_Ch[i];
    case core::PowerLoad::Cooling: return pnl_Conso_Cl[i];
    case core::PowerLoad::WaterHeater: return pnl_Conso_ECS[i];
    }
    return nullptr;
}

std::uint8_t* TForm_Inst_Sect_Bat::PowerBytes(const PowerChoice& c) const
{
    // Points at the kPowerValueSize bytes of the chosen power in the image.
    return core::ImageField(core::ImageAt{core::PowerValueOffset(c.load, c.index)}, core::kPowerValueSize);
}

void TForm_Inst_Sect_Bat::PowerPanelClick(TObject* Sender)
{
    // A sender that matches no panel keeps the earlier choice, if there is one.
    for (const core::PowerLoad load :
         {core::PowerLoad::Heating, core::PowerLoad::Cooling, core::PowerLoad::WaterHeater})
        for (int i = 1; i <= core::PowerLoadCount(load); ++i)
            if (PowerPanel(load, i) == Sender) {
                choice_ = {load, i};
                chosen_ = true;
            }
    if (!chosen_)
        return;
    // Every panel returns to white, then only the chosen one turns lime.
    for (const core::PowerLoad load :
         {core::PowerLoad::Heating, core::PowerLoad::Cooling, core::PowerLoad::WaterHeater})
        for (int i = 1; i <= core::PowerLoadCount(load); ++i)
            PowerPanel(load, i)->SetColor(clWhite);
    PowerPanel(choice_.load, choice_.index)->SetColor(kLime);
    scroll_Conso->SetEnabled(true);
    // The keys now set this power, not the control used before.
    scroll_Conso->SetFocus();
    // The top of the bar is the highest power; a stored power above the
    // bar's range puts it at its top and stays until the bar is moved.
    const int v = int(core::ReadPowerValue(PowerBytes(choice_)));
    // Position 0 is kPowerEditorMax, so a stored power v puts the bar at kPowerEditorMax - v.
    scroll_Conso->SetPosition(int(core::kPowerEditorMax) - v);
}

void TForm_Inst_Sect_Bat::scroll_ConsoScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // An event that leaves the bar where it stands (its end reached, a
    // release) is no choice: the power stays as stored.
    if (!chosen_ || ScrollPos == scroll_Conso->Position())
        return;
    // The same inversion turned back: position p stores kPowerEditorMax - p.
    const unsigned v = core::kPowerEditorMax - unsigned(ScrollPos);
    core::WritePowerValue(PowerBytes(choice_), v);
    PowerPanel(choice_.load, choice_.index)->SetCaption(core::FormatPowerText(v));
}

// ---- Highlight

void TForm_Inst_Sect_Bat::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Lights the hover panel that contains the control under the pointer.
    HighlightPanel(EnclosingHoverPanel(Sender));
    ShowInfo("");
}

void TForm_Inst_Sect_Bat::FormMouseMove(TObject*, TShiftState, int, int)
{
    FlattenPanels();
    ShowInfo("");
}

} // namespace install
