// Technical inputs: captions and pulse counters, the technical tab's values
// and the General tab's inputs box.
#include "core/image/ValueFormat.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/StatusDecoders.h"

#include <charconv>

namespace core {
namespace {

using platform::Utf8ToAnsi;

struct Multiplier {
    double factor;
    const char* prefix;
};
// Indexed by the top five bits of a counter record's byte 10, so the index can run from 0 to 31;
// CounterText uses factor 1 and no prefix for indices 22 to 31. For example, index 13 is {0.2, "
// k"}, so a count of 500 shows as 100 followed by " k" and the unit.
constexpr Multiplier kMultipliers[22] = {
    {0.1, " m"}, {0.5, " m"}, {1, " m"},   {5, " m"},   {10, " m"},  {50, " m"},  {0.1, " "}, {0.5, " "},
    {1, " "},    {2, " "},    {10, " "},   {20, " "},   {0.1, " k"}, {0.2, " k"}, {1, " k"},  {2, " k"},
    {10, " k"},  {20, " k"},  {100, " k"}, {200, " k"}, {1, " M"},   {2, " M"},
};

// Shortest general form with up to 15 significant digits, no trailing zeros.
AnsiString GeneralNumber(double x, char separator)
{
    char buf[64];
    // General format with precision 15 gives the shortest form and drops trailing zeros; 64 bytes
    // is room for any double written this way.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    AnsiString text(buf, res.ptr);
    // Only the decimal point is replaced, so 2.5 with separator ',' becomes "2,5"; digits and any
    // exponent are left as they are.
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

// The names of one row's controls on the technical tab or the General tab.
struct InputRow {
    std::string label, panel, gauge, led;
};

// The two tabs name a row's four controls with different prefixes; general picks the General tab's
// prefixes, and t picks the row.
InputRow Row(bool general, int t)
{
    if (general)
        return {Family("Label_Auto_Tech_", t), Family("Val_Auto_Tech_", t), Family("Bar_Auto_Tech_", t),
                Family("Temoin_Auto_Tech_", t)};
    return {Family("Indice_aut_", t), Family("Val_aut_", t), Family("Gauge_aut_", t), Family("Seuil_aut_", t)};
}

// Updates one input row. Input 32, when it carries the extreme values, and an unassigned input
// both stop early. Otherwise the kind of source chooses the display: UV, EIB data types 2 to 7,
// anemometer or EIB type 8, technical scale, or a temperature. The threshold LED is set last, and
// MinMaxInputHidden can still hide everything.
void ShowInput(ControlViews& v, const StatusSource& s, int t, bool general)
{
    const InputRow row = Row(general, t);
    // The early return leaves this row's label colour, LED and assignment caption unchanged. It
    // hides the panel on the General tab and the gauge on the technical tab.
    if (t == 32 && Input32CarriesExtreme(s)) {
        v[general ? row.panel : row.gauge].visible = false;
        return;
    }
    const TechInputSource src = FindTechInputSource(s, t);
    // Only the technical tab has an assignment caption, so the General tab never gets the "not
    // assigned" text.
    if (!general)
        v[Family("Affectation_auto_", t)].text = src.assigned ? src.text : Utf8ToAnsi("Entrée non affectée");
    v[row.label].fontColor = TechInputAlarmType(s, t) ? colours::Red : colours::Black;
    ControlView& panel = v[row.panel];
    ControlView& gauge = v[row.gauge];
    // For an unassigned input the LED is left as it was, because the return comes before the
    // threshold step.
    if (!src.assigned) {
        gauge.visible = false;
        panel.visible = false;
        return;
    }
    const TechInputWord word = TechInputLiveWord(s, t);
    const int value = word.Value();
    const int eib = src.eibDataType;
    if (general) {
        // The width is set only on the General tab. It is 50 for UV, anemometer and EIB type 8
        // sources, and 42 for all others.
        if (src.Uv() || src.Anemometer() != 0 || eib == 8)
            panel.width = 50;
        else
            panel.width = 42;
    }
    // The panel goes back to white first, so only a UV reading inside the 0 to 25 range keeps a
    // colour.
    panel.color = colours::White;
    if (src.Uv()) {
        panel.visible = true;
        // Outside 0 to 25, UvColour gives nothing, so the panel stays white and keeps its old
        // text.
        if (auto colour = UvColour(word.low)) {
            panel.color = *colour;
            panel.text = Dec(word.low);
        }
    } else if (eib >= 2 && eib <= 7) {
        panel.visible = eib == 2 || eib == 4 || eib == 5;
        panel.text = Dec(value);
        if (eib == 3 || eib == 7)
            gauge.visible = true;
        gauge.maximum = 100;
        gauge.position = value;
        if (eib == 6) {
            panel.text = FormatTemperature(static_cast<std::uint16_t>(value));
            panel.visible = true;
        }
    } else if (src.Anemometer() != 0 || eib == 8) {
        panel.visible = true;
        panel.text = FormatSpeedKmh(static_cast<std::uint16_t>(value));
    } else if (TechInputTechnicalScale(s, t)) {
        if (src.analog || src.Humidity()) {
            gauge.visible = true;
            gauge.maximum = src.Humidity() ? 100 : 1023;
            gauge.position = value;
        } else {
            gauge.visible = false;
        }
        panel.visible = false;
    } else {
        gauge.visible = false;
        if (src.analog || src.TemperatureProbe()) {
            panel.visible = true;
            panel.text = FormatTemperature(static_cast<std::uint16_t>(value));
        } else {
            panel.visible = false;
        }
    }
    // On the General tab the same threshold LED is also copied to the UV LED, or to the anemometer
    // LED for sensor 1 or sensor 2.
    const char* led = word.Threshold() ? kLedOn : kLedUnlit;
    v[row.led].picture = led;
    if (general) {
        if (src.Uv())
            v["Seuil_UV"].picture = led;
        if (src.Anemometer() == 1)
            v["S1_Anemo"].picture = led;
        if (src.Anemometer() == 2)
            v["S2_Anemo"].picture = led;
    }
    // This runs last so that it overrides every visibility set above, the LED's included.
    if (MinMaxInputHidden(s, t)) {
        gauge.visible = false;
        panel.visible = false;
        v[row.led].visible = false;
    }
}

} // namespace

// Captions read "t : name". Only counter records whose kind is PulseCounter show their counter
// caption and reset button; the others are hidden.
ControlViews ShowAutoTechCaptions(const StatusSource& s)
{
    ControlViews v;
    for (int t = 1; t <= kTechInputCount; ++t)
        v[Family("Indice_aut_", t)].text = Dec(t) + " : " + TechInputName(s, t);
    for (int n = 1; n <= kCounterInputs; ++n) {
        const std::uint8_t* record = s.image + TechInputRecordOffset(n);
        const bool counts = ReadField(record, techinput::Kind) == static_cast<unsigned>(TechInputKind::PulseCounter);
        v[Family("CP_aut_", n)].visible = counts;
        v[Family("btn_Raz_", n)].visible = counts;
        if (counts)
            v[Family("CP_aut_", n)].text = CounterText(s, n);
    }
    return v;
}

// Counter n's index times the factor of its multiplier, then the prefix and
// the unit.
AnsiString CounterText(const StatusSource& s, int n)
{
    const std::uint8_t* record = s.image + TechInputRecordOffset(n);
    // Byte 10 holds the unit in its low three bits and the multiplier index in its high five bits.
    const int unit = record[10] & 0x07;
    const int m = record[10] >> 3;
    const std::uint8_t* index = s.image + CounterIndexOffset(n);
    // A 24-bit big-endian count: bytes 0x01 0x00 0x10 give 65552.
    const long count = index[0] << 16 | index[1] << 8 | index[2];
    const Multiplier mult = m < 22 ? kMultipliers[m] : Multiplier{1, ""};
    AnsiString text = GeneralNumber(static_cast<double>(count) * mult.factor, s.decimalSeparator);
    static constexpr const char* kUnits[] = {"", "L", "m3", "Wh", "kWh", "W", "", ""};
    // Unit 0 shows the bare number with no prefix. Units 6 and 7 add the prefix but no unit text.
    // For example, unit 2 with index 8 {1, " "} and a count of 42 gives "42 m3".
    if (unit != 0)
        text += AnsiString(mult.prefix) + kUnits[unit];
    return text;
}

ControlViews ShowAutoTechValues(const StatusSource& s, bool high)
{
    ControlViews v;
    // When high is set the loop covers inputs 17 to 32; otherwise it covers 1 to 16.
    for (int t = high ? 17 : 1; t <= (high ? 32 : 16); ++t)
        ShowInput(v, s, t, false);
    return v;
}

ControlViews ShowGeneralInputs(const StatusSource& s, bool high)
{
    ControlViews v;
    // The same range split as the technical tab, drawn with the General tab's control names.
    for (int t = high ? 17 : 1; t <= (high ? 32 : 16); ++t)
        ShowInput(v, s, t, true);
    return v;
}

} // namespace core
