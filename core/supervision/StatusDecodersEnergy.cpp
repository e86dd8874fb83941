// The heating and energy decoders: the system box, the energy tab and the
// heating part of the General tab.
#include "core/image/ValueFormat.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/StatusDecoders.h"

#include <charconv>
#include <cmath>

namespace core {
namespace {

using platform::Utf8ToAnsi;

// Both energy views carry these guard bits, which cover the hot-water, season and zone-mode
// controls they set.
constexpr std::uint8_t kEnergyGuard = GuardHotWater | GuardSeason | GuardZoneModes;

int Season(const StatusSource& s)
{
    // Page 1 byte 16, bits 2-3: 0 selects no season control, and 1-3 index the season controls,
    // with 3 being frost.
    return (s.pages.Page1[16] >> 2) & 0x03;
}

bool SeasonPending(const StatusSource& s)
{
    // Set while an operator's season change waits to be sent; BuildGeneralCommand clears it.
    return (s.pendingUserChange & 0x02) != 0;
}

const char* Led(bool on)
{
    return on ? kLedOn : kLedUnlit;
}

// High threshold wins over the low one.
const char* ThresholdLed(std::uint8_t byte, int highBit, int lowBit)
{
    // Bit highBit gives red, otherwise bit lowBit gives blue, otherwise unlit.
    if (byte & (1 << highBit))
        return kLedOn;
    if (byte & (1 << lowBit))
        return kLedOff;
    return kLedUnlit;
}

// The zone's heating or cooling output; the valve's opening and closing for
// zone 8 when it drives the valve.
const char* ZoneOutputLed(const StatusSource& s, int z)
{
    // When zone 8 drives the valve, it shows Page 1 byte 19: bit 5 (opening) red and bit 4
    // (closing) blue.
    if (z == 8 && ValveConfigured(s))
        return ThresholdLed(s.pages.Page1[19], 5, 4);
    // Output bit 0x08 of the zone byte shows blue, the cooling output, in season 2, and red
    // otherwise.
    if (s.pages.Page1[2 * z - 2] & 0x08)
        return Season(s) == 2 ? kLedOff : kLedOn;
    return kLedUnlit;
}

AnsiString CurrentText(const StatusSource& s)
{
    const int b = s.pages.Page1[20];
    // Byte 20 counts half amps: 13 gives "6,5 A", with a comma whatever the decimal separator.
    return Dec(b / 2) + "," + ((b & 1) ? "5" : "0") + " A";
}

ViewColor CurrentColour(const StatusSource& s)
{
    return (s.pages.Page1[19] & 0x04) ? colours::Yellow : colours::SystemWindow;
}

// Anti-waste wins over shedding.
ViewColor ZoneColour(const StatusSource& s, int z)
{
    // Bit 0x04 (anti-waste) gives aqua before the zone's shedding bit in byte 29 is even looked
    // at.
    if (s.pages.Page1[2 * z - 2] & 0x04)
        return colours::Aqua;
    if (s.pages.Page1[29] & (1 << (z - 1)))
        return colours::Yellow;
    return colours::SystemWindow;
}

// Water heater k: 0 off, 1 on, 2 forced off, 3 forced on.
int HeaterState(const StatusSource& s, int k)
{
    // Two bits per heater, with heater 1 in the top pair: byte 0x40 gives heater 1 state 1.
    return (s.pages.Page1[18] >> (2 * (4 - k))) & 0x03;
}

void ShowHeater(ControlViews& v, const std::string& box, const std::string& picture, int state, const char* on,
                const char* off)
{
    v[box].color = colours::PaleGreen;
    v[box].checked = false;
    if (state == 2)
        v[box].color = colours::Yellow;
    if (state == 3)
        v[box].checked = true;
    // Odd states (1 on, 3 forced on) show the on picture. Forced off tints the box yellow, and
    // forced on ticks it.
    v[picture].picture = (state & 1) ? on : off;
}

// Volts with two decimals: byte × 16 ÷ 270 in single precision, rounded to
// four decimals first.
AnsiString BatteryText(const StatusSource& s)
{
    // Byte 200 gives 11.85185 volts, rounded to 11.8519 and shown as 11.85 with the separator
    // swapped.
    const float volts = static_cast<float>(s.pages.Page1[31]) * 16.0f / 270.0f;
    const double rounded = std::round(static_cast<double>(volts) * 10000.0) / 10000.0;
    char buf[32];
    // to_chars with precision 2 rounds the four-decimal value again, independent of the locale.
    const auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 2);
    AnsiString text(buf, res.ptr);
    for (char& c : text)
        if (c == '.')
            c = s.decimalSeparator;
    return text + " V";
}

const char* const kValveOutputHint = "Témoin en bleu : fermeture de la vanne, en rouge : ouverture de la vanne";
const char* const kZoneOutputHint =
    "Témoin en bleu : sortie climatisation en marche, en rouge : sortie chauffage en marche";
const char* const kValveTemperatureHint = "Température actuelle de départ eau de la vanne 3 voies";
const char* const kZoneTemperatureHint = "Température actuelle de la zone 8";

} // namespace

ControlViews ShowPowerSupply(const StatusSource& s)
{
    ControlViews v;
    const std::uint8_t* p1 = s.pages.Page1;
    const bool mains = (p1[19] & 0x08) != 0;
    v["Secteur_Sys"].text = mains ? Utf8ToAnsi("Présent") : AnsiString("Absent");
    // Mains presence is bit 0x08 of byte 19; when it is absent the label turns red.
    v["Secteur_Sys"].color = mains ? colours::White : colours::Red;
    v["Batterie_Sys"].text = BatteryText(s);
    v["Cellule_Jauge_Sys"].position = p1[30];
    // Bit 0x80 lights threshold 1 and bit 0x40 lights threshold 2; both can be lit together.
    v["Cellule_Seuil1_Sys"].picture = Led(p1[16] & 0x80);
    v["Cellule_Seuil2_Sys"].picture = Led(p1[16] & 0x40);
    return v;
}

ControlViews ShowEnergyState(const StatusSource& s)
{
    ControlViews v;
    v.guardBits = kEnergyGuard;
    const std::uint8_t* p1 = s.pages.Page1;
    const int season = Season(s);
    // While a season change is pending, or the season is 0, no season control is touched, so the
    // operator's choice stays ticked.
    if (!SeasonPending(s) && season != 0) {
        static constexpr const char* kSeasons[] = {"Mode_hiver", "Mode_ete", "Mode_h_gel"};
        v[kSeasons[season - 1]].checked = true;
    }
    v["EDF_1"].picture = Led(p1[19] & 0x80);
    v["EDF_2"].picture = Led(p1[19] & 0x40);
    v["Conso_nrj"].text = CurrentText(s);
    v["Conso_nrj"].color = CurrentColour(s);
    v["Seuil_ext"].picture = ThresholdLed(p1[16], 4, 5);
    v["Temp_ext"].text = FormatTemperature(OutdoorTemperature(s));

    const bool frost = season == 3;
    const bool valve = ValveConfigured(s);
    for (int z = 1; z <= 8; ++z) {
        const std::uint8_t h = p1[2 * z - 2];
        ControlView& term = v[Family("Term_", z)];
        static constexpr const char* kLevels[] = {nullptr, "IMG_THERM_ABS", "IMG_THERM_PRE", "IMG_THERM_CONF"};
        // Level 0 leaves the picture as it stands. Frost and then anti-waste below overwrite it in
        // that order, so anti-waste wins.
        if (const char* level = kLevels[h >> 6])
            term.picture = level;
        v[Family("Seuil_nrj_Z", z)].picture = ThresholdLed(h, 4, 5);
        v[Family("etat_ch_", z)].picture = ZoneOutputLed(s, z);
        if (frost)
            term.picture = "IMG_THERM_HG";
        ControlView& temp = v[Family("Temp_nrj_Z", z)];
        temp.text = FormatTemperature(ZoneTemperature(s, z));
        temp.color = ZoneColour(s, z);
        if (h & 0x04)
            term.picture = "IMG_THERM_ANTI_GASPI";

        // Zone 8 driving the valve has no mode of its own: its controls stay hidden.
        const bool modesShown = !frost && !(z == 8 && valve);
        v[Family("GroupBox_Derog_Z", z)].visible = modesShown;
        if (!modesShown)
            continue;
        // Zone z's mode byte is byte 20 + z (21-28). Modes 1-4 tick a radio button, and 5 and up
        // pick a cycle from bits 3-6: 0x1D is mode 5, cycle 3.
        const std::uint8_t m = p1[20 + z];
        const int mode = m & 0x07;
        static constexpr const char* kModes[] = {nullptr, "Derog_SP_", "Derog_abs_", "Derog_pre_", "Derog_conf_"};
        if (mode >= 1 && mode <= 4) {
            v[Family(kModes[mode], z)].checked = true;
        } else if (mode >= 5) {
            const int cycle = (m >> 3) & 0x0F;
            if (cycle < 8) { // a cycle past the zone's list of 8 changes nothing
                v[Family("Derog_Cycle_Z", z)].checked = true;
                v[Family("Derog_cycle_combo_", z)].itemIndex = cycle;
            }
        }
    }
    // Heaters 1-4 fill the Cumulus_ boxes and pictures from their two-bit states.
    for (int k = 1; k <= 4; ++k)
        ShowHeater(v, Family("Cumulus_", k), Family("Img_Cumulus_", k), HeaterState(s, k), "IMG_ECS_ON", "IMG_ECS_OFF");
    return v;
}

ControlViews ShowEnergyCaptions(const StatusSource& s)
{
    ControlViews v;
    for (int z = 1; z <= 8; ++z)
        v[Family("Nom_Zone_", z)].text = " Zone " + Dec(z) + " : " + ZoneName(s, z) + " ";
    // A configured valve renames zone 8's box after the captions loop has run.
    if (ValveConfigured(s))
        v["Nom_Zone_8"].text = " Vanne 3 voies ";
    return v;
}

ControlViews ShowValveHints(const StatusSource& s)
{
    ControlViews v;
    const bool valve = ValveConfigured(s);
    // With the valve, zone 8's thermostat and mode box are hidden, and its box shrinks from height
    // 120 to 50.
    v["Term_8"].visible = !valve;
    v["GroupBox_Derog_Z8"].visible = !valve;
    v["etat_ch_8"].hint = Utf8ToAnsi(valve ? kValveOutputHint : kZoneOutputHint);
    v["Temp_nrj_Z8"].hint = Utf8ToAnsi(valve ? kValveTemperatureHint : kZoneTemperatureHint);
    v["Ch_Cl_Z8"].height = valve ? 50 : 120;
    return v;
}

ControlViews ShowGeneralEnergy(const StatusSource& s)
{
    ControlViews v;
    v.guardBits = kEnergyGuard;
    v.guardAssign = true;
    const std::uint8_t* p1 = s.pages.Page1;
    const int season = Season(s);
    bool frost = false;
    // Here frost is set only when the season is shown, so a pending change keeps the mode lists
    // visible.
    if (!SeasonPending(s) && season != 0) {
        static constexpr const char* kSeasons[] = {"Hiver_Gen", "Ete_Gen", "HorsGel_Gen"};
        v[kSeasons[season - 1]].checked = true;
        frost = season == 3;
    }
    v["Conso_Gen"].text = CurrentText(s);
    v["Conso_Gen"].color = CurrentColour(s);
    v["Temp_Seuil_Gen"].picture = ThresholdLed(p1[16], 4, 5);
    v["Temp_Ext_Gen"].text = FormatTemperature(OutdoorTemperature(s));
    v["Tarif_1_Gen"].picture = Led(p1[19] & 0x80);
    v["Tarif_2_Gen"].picture = Led(p1[19] & 0x40);

    const bool valve = ValveConfigured(s);
    for (int z = 1; z <= 8; ++z) {
        const std::uint8_t h = p1[2 * z - 2];
        static constexpr const char* kLevels[] = {"", "Abs", "Pré", "Conf"};
        v[Family("Regul_Z", z)].text = frost ? AnsiString("H-G") : Utf8ToAnsi(kLevels[h >> 6]);
        v[Family("Seuil_Z", z)].picture = ThresholdLed(h, 4, 5);
        v[Family("Sortie_Z", z)].picture = ZoneOutputLed(s, z);
        ControlView& temp = v[Family("Temp_Z", z)];
        temp.text = FormatTemperature(ZoneTemperature(s, z));
        temp.color = ZoneColour(s, z);

        ControlView& list = v[Family("Derog_Z", z)];
        list.visible = !frost && !(z == 8 && valve);
        if (!*list.visible)
            continue;
        const std::uint8_t m = p1[20 + z];
        const int mode = m & 0x07;
        // Modes 1-4 give items 0-3, and mode 5 gives 4 plus bits 3-5, so 0x15 gives item 6. Other
        // modes leave the index as it stands.
        if (mode >= 1 && mode <= 4)
            list.itemIndex = mode - 1;
        else if (mode == 5)
            list.itemIndex = 4 + ((m >> 3) & 0x07);
    }
    for (int k = 1; k <= 4; ++k)
        ShowHeater(v, "ECS_" + Dec(k) + "_Derog_Gen", "ECS_" + Dec(k) + "_Gen", HeaterState(s, k), kLedOn, kLedOff);

    // The slot of technical input 32 may carry a measured extreme.
    const std::uint8_t* p3 = s.pages.Page3;
    // The value takes ten bits, from byte 30's low pair and byte 31. Bits 2-3 of byte 30 choose
    // wind maximum, temperature minimum or temperature maximum, and 0 writes nothing. Bytes 0x09
    // and 0x10 give a minimum of 272.
    const auto extreme = static_cast<std::uint16_t>((p3[30] & 3) * 256 + p3[31]);
    switch ((p3[30] >> 2) & 0x03) {
    case 1: v["Max_vent"].text = FormatSpeedKmh(extreme); break;
    case 2: v["Mini_temp"].text = FormatTemperature(extreme); break;
    case 3: v["Max_temp"].text = FormatTemperature(extreme); break;
    default: break;
    }
    return v;
}

ControlViews ShowGeneralHeating(const StatusSource& s)
{
    ControlViews v;
    const bool valve = ValveConfigured(s);
    // The valve layout hides zone 8's mode list and level and moves its temperature to left 180.
    v["Label_Z8"].text = valve ? "Vanne 3 voies : " : "Z8 : ";
    v["Derog_Z8"].visible = !valve;
    v["Regul_Z8"].visible = !valve;
    v["Temp_Z8"].left = valve ? 180 : 29;
    v["Temp_Z8"].width = valve ? 43 : 40;
    v["Sortie_Z8"].hint = Utf8ToAnsi(valve ? kValveOutputHint : kZoneOutputHint);
    v["Temp_Z8"].hint = Utf8ToAnsi(valve ? kValveTemperatureHint : kZoneTemperatureHint);
    return v;
}

} // namespace core
