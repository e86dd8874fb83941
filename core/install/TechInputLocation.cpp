/*
 * Works out where a technical input is fed from and how its threshold is edited, stored and shown.
 * TechInputLocation takes a wired match (a radio weather channel or a central-unit input), then
 * the record's radio bit, then an EIB/KNX input variable that names the input, with each later
 * source replacing the earlier one. The chosen row of kLocationRows fixes the scale rule, scroll
 * range, 8- or 10-bit storage, text format and hint, and TechInputPlace carries that row to the
 * threshold functions. Scroll positions run in reverse: position 0 is the row's maximum value.
 */
#include "core/install/TechInputLocation.h"

#include "core/image/ValueFormat.h"
#include "core/install/PhysicalIO.h"
#include "core/install/TechInputRecord.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

using K = TechInputLocationKind;
using S = ScaleRule;
using E = ThresholdEdit;
using F = ThresholdFormat;
using I = IntegrationChoice;
using D = ThresholdDisplay;

// The temperature codes run from -35,4 to +66,9 degrees.
constexpr const char* kTemperatureHint = "Seuil température de -35° à +66,9°C";
constexpr const char* kTechniqueHint = "Seuil technique de 0 à 100%";

// There is one row per kind, and LocationRow returns the first row of a kind. A null hint lets
// ThresholdHint choose by scale, while an empty hint shows nothing.
constexpr TechInputLocationRow kLocationRows[] = {
    {K::Radio, "Entrée Radio KESTO", S::Technique, E::None, false, 1023, F::None, "", I::Hidden, D::Technique},
    {K::OregonThr, "Oregon THR", S::Temperature, E::Scrolled, false, 1023, F::Temperature, kTemperatureHint,
     I::WeatherChannel, D::Temperature},
    {K::OregonThgrT, "Oregon THGR-T", S::Temperature, E::Scrolled, false, 1023, F::Temperature, kTemperatureHint,
     I::WeatherChannel, D::Temperature},
    {K::OregonThgrH, "Oregon THGR-H", S::Technique, E::Scrolled, true, 100, F::NumberPercent, kTechniqueHint,
     I::WeatherChannel, D::Humidity},
    {K::Uv, "Sonde U-V", S::Technique, E::Scrolled, true, 25, F::Number, "Seuil d'UV de 0 à 25", I::WeatherChannel,
     D::Technique},
    {K::Anemometer1, "Anémomètre Seuil 1", S::Technique, E::Scrolled, false, 1023, F::SpeedKmh,
     "Seuil de l'anémomètre de 0 à 368,2 km/H", I::WeatherChannel, D::Technique},
    {K::Anemometer2, "Anémomètre Seuil 2", S::Technique, E::Scrolled, false, 1023, F::SpeedKmh,
     "Seuil de l'anémomètre de 0 à 368,2 km/H", I::WeatherChannel, D::Technique},
    {K::Analog, "Entrée Analogique UC", S::Free, E::Scrolled, false, 1023, F::ByScale, nullptr, I::CentralUnit,
     D::ByScale},
    {K::Contact, "Entrée Tout ou Rien UC", S::Technique, E::PresetsOnly, false, 1023, F::Percent1023, kTechniqueHint,
     I::CentralUnit, D::Technique},
    {K::None, "Entrée non affectée", S::Technique, E::PresetsOnly, false, 1023, F::Percent1023, kTechniqueHint,
     I::CentralUnit, D::Technique},
    {K::EibTemperature, "Entrée EIB", S::Temperature, E::Scrolled, false, 1023, F::Temperature, kTemperatureHint,
     I::Hidden, D::Temperature},
    {K::EibBit, "Entrée EIB", S::Unchanged, E::Fixed, false, 1023, F::None, "", I::Hidden, D::EibBit},
    {K::EibWind, "Entrée EIB", S::Technique, E::Scrolled, false, 1023, F::SpeedKmh, "Seuil de 0 à 368,2 km/H",
     I::Hidden, D::EibValue},
    {K::Eib255, "Entrée EIB", S::Technique, E::Scrolled, true, 255, F::Number, "Seuil de 0 à 255", I::Hidden,
     D::EibValue},
    {K::Eib100, "Entrée EIB", S::Technique, E::Scrolled, true, 100, F::NumberPercent, kTechniqueHint, I::Hidden,
     D::EibValue},
    {K::Eib1023, "Entrée EIB", S::Technique, E::Scrolled, false, 1023, F::Number, "Seuil de 0 à 1023", I::Hidden,
     D::EibValue},
    {K::EibOther, "Entrée EIB", S::Technique, E::Scrolled, false, 1023, F::Percent1023, kTechniqueHint, I::Hidden,
     D::EibValue},
};

// The weather channels by kind: first channel of the kind, and the number
// shown for it.
struct ChannelKind {
    int first;
    int last;
    K kind;
};
// Channels 1-3 are THR, 4-8 THGR temperature, 9-13 THGR humidity, 14 UV, and 15 and 16 the
// anemometer's two thresholds; channel 10 shows as THGR-H number 2.
constexpr ChannelKind kChannels[] = {
    {1, 3, K::OregonThr}, {4, 8, K::OregonThgrT},   {9, 13, K::OregonThgrH},
    {14, 14, K::Uv},      {15, 15, K::Anemometer1}, {16, 16, K::Anemometer2},
};

// Data types 4 and 5 share the 0-1023 row; type 7 and any unlisted type fall to EibOther.
K EibKind(int dataType)
{
    switch (dataType) {
    case 1: return K::EibBit;
    case 2: return K::Eib255;
    case 3: return K::Eib100;
    case 4:
    case 5: return K::Eib1023;
    case 6: return K::EibTemperature;
    case 8: return K::EibWind;
    default: return K::EibOther;
    }
}

// Technique and Temperature force the scale and offer only that scale; Free keeps the record's bit
// and offers both; Unchanged keeps what an earlier call set, so an EIB bit input keeps the scale
// of its wired or radio row.
void ApplyScale(TechInputPlace& p, ScaleRule rule, bool recordTechnical)
{
    switch (rule) {
    case S::Technique:
    case S::Temperature:
        p.technicalScale = rule == S::Technique;
        p.techniqueOffered = p.technicalScale;
        p.temperatureOffered = !p.technicalScale;
        p.scaleForced = true;
        break;
    case S::Free:
        p.technicalScale = recordTechnical;
        p.techniqueOffered = p.temperatureOffered = true;
        p.scaleForced = false;
        break;
    case S::Unchanged: break;
    }
}

// The wired location: a weather channel or a wired input, found together by index.
void FindWired(TechInputPlace& p, int n)
{
    // Index i checks channel i before wired input i, so the lower index wins: with n on channel 5
    // and on analog input 2, i = 2 finds the analog input first.
    const int count = kCentralInputCount > kOregonChannelCount ? kCentralInputCount : kOregonChannelCount;
    for (int i = 1; i <= count; ++i) {
        if (i <= kOregonChannelCount && OregonChannel(i) == n) {
            for (const ChannelKind& c : kChannels)
                if (i >= c.first && i <= c.last) {
                    p.row = &LocationRow(c.kind);
                    p.number = i - c.first + 1;
                }
            return;
        }
        if (i > kCentralInputCount)
            continue;
        const bool analog = i <= kAnalogInputs;
        // Indexes 9-18 are contact inputs 1-10, compared by their raw stored byte without the
        // contact inputs' nine-code shift.
        const std::uint8_t code = analog ? AnalogInputByte(i) : ContactInputByte(i - kAnalogInputs);
        if (code == kTechInputCodeBase + n) {
            p.row = &LocationRow(analog ? K::Analog : K::Contact);
            p.number = analog ? i : i - kAnalogInputs;
            return;
        }
    }
}

unsigned EightBitMax(const TechInputPlace& p)
{
    return static_cast<unsigned>(p.row->scrollMax);
}

} // namespace

std::span<const TechInputLocationRow> TechInputLocationRows()
{
    return kLocationRows;
}

const TechInputLocationRow& LocationRow(TechInputLocationKind kind)
{
    for (const TechInputLocationRow& r : kLocationRows)
        if (r.kind == kind)
            return r;
    // Reached only for a kind that has no row.
    throw std::out_of_range("technical-input location " + std::to_string(static_cast<int>(kind)));
}

ThresholdDisplay TechInputPlace::Display() const
{
    // Only the analog input's ByScale row follows the place's scale.
    if (row->display != D::ByScale)
        return row->display;
    return technicalScale ? D::Technique : D::Temperature;
}

TechInputPlace TechInputLocation(int n)
{
    const RecordView r = TechInputRecord(n);
    const bool recordTechnical = r.Test(techinput::TechnicalScale);
    TechInputPlace p;
    // The unassigned row stands when no source matches.
    p.row = &LocationRow(K::None);
    FindWired(p, n);
    // The radio bit overrides any wired match.
    if (r.Test(techinput::Radio)) {
        p.row = &LocationRow(K::Radio);
        p.number = 0;
    }
    // Applied before the EIB scan so that an EIB bit row, whose rule is Unchanged, inherits this
    // scale.
    ApplyScale(p, p.row->scale, recordTechnical);
    // The first variable whose function names input n wins, and its data type picks the row.
    for (int j = 1; j <= kEibInputVariables; ++j) {
        const EibInputSlot slot = ReadEibInput(j);
        if (slot.function != EibTechInputCode(n))
            continue;
        p.row = &LocationRow(EibKind(slot.dataType));
        p.number = j;
        ApplyScale(p, p.row->scale, recordTechnical);
        break;
    }
    return p;
}

unsigned ThresholdValue(const TechInputPlace& p, RecordView r)
{
    // Eight-bit rows read only the low byte; the other rows read the 10-bit value.
    return p.row->eightBit ? r.Get(techinput::ThresholdLow) : Threshold10(r);
}

int ThresholdPosition(const TechInputPlace& p, RecordView r)
{
    // Positions run in reverse: with a maximum of 100, value 30 is position 70, and a value above
    // the maximum clamps to 0.
    const int position = p.row->scrollMax - static_cast<int>(ThresholdValue(p, r));
    return position < 0 ? 0 : position;
}

void StoreThresholdPosition(const TechInputPlace& p, RecordView r, int position)
{
    const int max = p.row->scrollMax;
    // The position is clamped to 0-max and then reversed: position 70 with a maximum of 100 stores
    // 30.
    position = position < 0 ? 0 : position > max ? max : position;
    const auto v = static_cast<unsigned>(max - position);
    if (p.row->eightBit)
        SetThreshold8(r, static_cast<std::uint8_t>(v));
    else
        SetThreshold10(r, v);
    // Only rows that force a scale write it, so a free analog input keeps the record's choice.
    if (p.scaleForced)
        r.Write(techinput::TechnicalScale, p.technicalScale);
}

platform::AnsiString ThresholdText(const TechInputPlace& p, RecordView r)
{
    const unsigned v = ThresholdValue(p, r);
    ThresholdFormat f = p.row->format;
    if (f == F::ByScale)
        f = p.technicalScale ? F::Percent1023 : F::Temperature;
    switch (f) {
    case F::None: return {};
    case F::ByScale:
    case F::Percent1023: return FormatPercent1023(static_cast<std::uint16_t>(v));
    case F::Temperature: return FormatTemperature(static_cast<std::uint16_t>(v));
    case F::SpeedKmh: return FormatSpeedKmh(static_cast<std::uint16_t>(v));
    case F::Number: return std::to_string(v);
    case F::NumberPercent: return std::to_string(v) + "%";
    }
    return {};
}

platform::AnsiString ThresholdHint(const TechInputPlace& p)
{
    // A row's own hint wins; the analog row has none and follows the scale.
    const char* hint = p.row->hint ? p.row->hint : p.technicalScale ? kTechniqueHint : kTemperatureHint;
    return platform::Utf8ToAnsi(hint);
}

void StoreDryContactPreset(const TechInputPlace& p, RecordView r, bool normallyClosed)
{
    // Takes the middle of the stored range, such as 128 for a 255 maximum, and writes it as
    // position max - middle so that the value stored is the middle. The Above bit is then set for
    // a normally closed contact.
    const unsigned middle = p.row->eightBit ? (EightBitMax(p) + 1) / 2 : (kThreshold10Max + 1) / 2;
    StoreThresholdPosition(p, r, p.row->scrollMax - static_cast<int>(middle));
    r.Write(techinput::Above, normallyClosed);
}

} // namespace core
