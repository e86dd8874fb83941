/*
 * Supplies the texts and choices of the EIB pages: labels of EIB input and output function codes
 * from range tables, the data types each input function accepts, and one-line summaries of EIB
 * input and output slots. The label tables are built on first use through LabelTable and read
 * through Format. A slot line joins a numbered prefix, the group address or a free marker, and the
 * function label only when an address is set and the function is one the page offers or the
 * catalogue holds.
 */
#include "core/eib/EibCatalogues.h"

#include "core/install/CodeLabels.h"
#include "core/install/InputAssignment.h"

#include <algorithm>
#include <array>
#include <string>

namespace core {

namespace {

using N = NameFrom;

constexpr LabelRow kInputRows[] = {
    {1, 48, "Scénario ", 0, N::Scenario, 0, " : ["},          {49, 64, "Scéne EIB n°", 48, N::None},
    {65, 72, "Sonde chauff/climat Z", 64, N::Zone, 0, " :["}, {73, 73, "Sonde temp. ext.", kNoNumber, N::None},
    {74, 81, "Dérogation chauff/climat Z", 73, N::Zone},      {82, 89, "Action sur gâche zone ", 81, N::Group},
    {90, 121, "Entrée Automat./Tech. ", 89, N::TechInput},    {122, 153, "Boucle surv. 'Al' ", 121, N::Loop},
    {154, 185, "Boucle de surv. 'AP' ", 153, N::Loop},        {186, 186, "Contact tarif EDF n°1", kNoNumber, N::None},
    {187, 187, "Contact tarif EDF n°2", kNoNumber, N::None},  {188, 188, "Alarme détresse/SOS", kNoNumber, N::None},
};
// The build fails if CoversInOrder rejects the table against the range 1 to kEibInputFunctionLast.
static_assert(CoversInOrder(kInputRows, 1, kEibInputFunctionLast));

constexpr LabelRow kOutputRows[] = {
    {1, 48, "Sortie Universelle N°", 0, N::Output, 0, " :["},
    {49, 56, "Sortie Chauffage Z", 48, N::Zone, 0, " :["},
    {57, 64, "Sortie Climatisation Z", 56, N::Zone, 0, " :["},
    {65, 68, "Sortie Cumulus n°", 64, N::WaterHeater, 0, " :["},
    {69, 69, "Mode Hiver", kNoNumber, N::None},
    {70, 70, "Mode Eté", kNoNumber, N::None},
    {71, 71, "Mode Hors Gel", kNoNumber, N::None},
    {72, 72, "Aquitement/RAZ Alarme", kNoNumber, N::None},
    {73, 80, "Sortie Gâche du groupe n°", 72, N::Group, 0, " :["},
    {81, 81, "Sirène Système Intérieur", kNoNumber, N::None},
    {82, 82, "Sirène Système Extérieur", kNoNumber, N::None},
    {83, 90, "Sirène groupe n°", 82, N::Group, 0, " :["},
    {91, 98, "Seuil bas temp. Z", 90, N::Zone, 0, " :["},
    {99, 99, "Seuil bas sonde Ext.", kNoNumber, N::None},
    {100, 107, "Seuil haut temp. Z", 99, N::Zone, 0, " :["},
    {108, 108, "Seuil haut sonde Ext.", kNoNumber, N::None},
    {109, 109, "Contact EDF n°1", kNoNumber, N::None},
    {110, 110, "Contact EDF n°2", kNoNumber, N::None},
    {111, 158, "Scénario n°", 110, N::Scenario, 0, " :["},
    {159, 190, "Etat entrée Aut/Tech n°", 158, N::TechInput, 0, " :["},
    {191, 198, "Etat de régulation de la Zone Ch/Cl n°", 190, N::None},
    {199, 206, "Température Z", 198, N::Zone, 0, " :["},
    {207, 207, "Température sonde Ext.", kNoNumber, N::None},
    {208, 239, "Valeur entrée Aut/Tech n°", 207, N::TechInput, 0, " :["},
};
// One table labels both the main and the analog catalogues; it is checked up to
// kEibAnalogFunctionLast.
static_assert(CoversInOrder(kOutputRows, 1, kEibAnalogFunctionLast));

// Data types offered by range of functions.
struct TypeRow {
    int first;
    int last;
    std::span<const int> types;
};
constexpr int kBit[] = {1};
constexpr int kByte[] = {2};
constexpr int kTemperature[] = {kEibTemperatureType};
constexpr int kAll[] = {1, 2, 3, 4, 5, 6, 7, 8};
// Ranges follow kInputRows. Scenarios 1-48 take a bit, scenes and derogations a byte, and probes
// 65-73 a temperature. Technical inputs 90-121 accept any of the eight types, and 122-188 (loops,
// contacts, SOS) take a bit.
constexpr TypeRow kTypeRows[] = {
    {1, 48, kBit},  {49, 64, kByte}, {65, 73, kTemperature}, {74, 81, kByte},
    {82, 89, kBit}, {90, 121, kAll}, {122, 188, kBit},
};

// Indexed by data type minus 1, so type 1 is the first text and type 8 the last.
constexpr const char* kTypeTexts[] = {
    "1 bit -> ON-OFF",
    "8 bits -> 0-255",
    "8 bits -> 0-100%",
    "8 bits -> 0-1023",
    "16 bits -> 0-1023",
    "16 bits (°C) -> température (°C)",
    "16 bits (lux) -> luminosité (%)",
    "16 bits (m/s) -> vitesse (km/h)",
};
constexpr int kOutdoorProbe = 73;

// Starts empty and returns whatever table.Format leaves in it; the result Format returns is
// ignored.
platform::AnsiString Format(const LabelTable& table, int code)
{
    platform::AnsiString text;
    table.Format(code, text);
    return text;
}

const LabelTable& InputTable()
{
    static const LabelTable table(kInputRows);
    return table;
}

const LabelTable& OutputTable()
{
    static const LabelTable table(kOutputRows);
    return table;
}

// " : [libre]", or " : " and the address.
platform::AnsiString AddressPart(const EibGroupAddress& a)
{
    return a.IsNone() ? platform::AnsiString(" : [libre]") : " : " + a.Text();
}

} // namespace

platform::AnsiString EibInputFunctionText(int code)
{
    return Format(InputTable(), code);
}

std::vector<int> EibInputFunctionList()
{
    // Indexed by input function number, so every nonzero f from InputFunctionOfEibCode must be a
    // valid index.
    const std::vector<bool> wired = WiredInputFunctions();
    std::vector<int> list;
    for (int c = 1; c <= kEibInputFunctionLast; ++c) {
        const int f = InputFunctionOfEibCode(c);
        // A code is offered when it has no input function of its own or that function is not
        // already wired.
        if (f == 0 || !wired[std::size_t(f)])
            list.push_back(c);
    }
    return list;
}

std::span<const int> EibDataTypesOf(int function)
{
    for (const TypeRow& r : kTypeRows)
        if (function >= r.first && function <= r.last)
            return r.types;
    // Functions outside every row get an empty span, so no data type is offered.
    return {};
}

platform::AnsiString EibDataTypeText(int type, int function)
{
    if (type < 1 || type > kEibDataTypeLast)
        return {};
    // The outdoor probe, function 73, gets its own temperature wording.
    if (type == kEibTemperatureType && function == kOutdoorProbe)
        return platform::Utf8ToAnsi("16 bits -> température (°C)");
    return platform::Utf8ToAnsi(kTypeTexts[type - 1]);
}

platform::AnsiString EibInputLine(int n, std::span<const int> offered)
{
    const EibInputSlot slot = ReadEibInput(n);
    platform::AnsiString line = platform::Utf8ToAnsi("Entrée EIB n° ") + std::to_string(n) + AddressPart(slot.address);
    // The function label is added only when an address is set and the stored function is among
    // offered, so a function the page does not offer stays hidden.
    if (!slot.address.IsNone() && std::find(offered.begin(), offered.end(), slot.function) != offered.end())
        line += " : " + EibInputFunctionText(slot.function);
    return line;
}

platform::AnsiString EibOutputFunctionText(int code)
{
    return Format(OutputTable(), code);
}

int EibCataloguePosition(EibOutputKind kind, int code)
{
    if (kind == EibOutputKind::Analog)
        return code >= kEibAnalogFunctionFirst && code <= kEibAnalogFunctionLast ? code - kEibAnalogFunctionFirst : -1;
    // Every kind other than Analog uses codes 1 to kEibMainFunctionLast, mapped to positions from
    // 0, so code 5 is position 4.
    return code >= 1 && code <= kEibMainFunctionLast ? code - 1 : -1;
}

int EibCatalogueCode(EibOutputKind kind, int position)
{
    const int count = kind == EibOutputKind::Analog ? kEibAnalogFunctionCount : kEibMainFunctionCount;
    // Out-of-range positions give code 0, the counterpart of the -1 that EibCataloguePosition
    // returns.
    if (position < 0 || position >= count)
        return 0;
    return kind == EibOutputKind::Analog ? position + kEibAnalogFunctionFirst : position + 1;
}

platform::AnsiString EibOutputLine(int x)
{
    static constexpr const char* kPrefixes[] = {"Sortie EIB n° ", "Sortie Texte EIB n° ", "Sortie Analogique EIB n° "};
    const EibOutputSlot s = EibOutputSlotOf(x);
    const EibGroupAddress a = EibGroupAddress::Read(EibOutputAddress(s));
    // The prefix is chosen by the kind's integer value, so kPrefixes must follow the order of
    // EibOutputKind.
    platform::AnsiString line = platform::Utf8ToAnsi(kPrefixes[int(s.kind)]) + std::to_string(s.n) + AddressPart(a);
    const int code = EibOutputFunction(s);
    if (!a.IsNone() && EibCataloguePosition(s.kind, code) >= 0)
        line += " : " + EibOutputFunctionText(code);
    return line;
}

} // namespace core
