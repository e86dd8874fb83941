/*
 * Builds the display label of an input or output function code from fixed range tables: a prefix,
 * the item number within the range and, for rows that name something, the item's configured name
 * in brackets. Each table is turned once into a LabelTable holding CP1252 prefixes. The Format
 * functions try override tables first (valve zone when the image flag is set, scenario naming when
 * ScenarioNamingMode is nonzero), then the main table, then fall back to a question mark and the
 * code. Every result is written into the shared FunctionLabelText, so the returned reference holds
 * only until the next call.
 */
#include "core/FunctionLabels.h"

#include "core/NamesCopy.h"
#include "core/PhysicalIO.h"
#include "core/ScenarioRecord.h"

#include <span>
#include <string>
#include <vector>

namespace core {

platform::AnsiString FunctionLabelText;
// Nonzero switches FormatOutputFunction to the scenario-style labels of kOutputScenarioRows for
// the codes those rows cover.
std::uint8_t ScenarioNamingMode = 0;

namespace {

constexpr int kNoNumber = -1;

enum class NameFrom { None, Loop, TechInput, Output, Zone, Group, WaterHeater, Scenario };

// One range of codes. The item is n = code - base; a row without number shows
// only its prefix, and names the fixed item `item` when it has one.
struct LabelRow {
    int first;
    int last;
    const char* prefix; // UTF-8 source text
    int base;           // kNoNumber: no number in the label
    NameFrom name;
    int item; // named item of a row without number; 0 = n
};

constexpr LabelRow kInputRows[] = {
    {1, 32, "Boucle surv. ", 0, NameFrom::Loop, 0},
    {33, 64, "Entrée auto/tech ", 32, NameFrom::TechInput, 0},
    {65, 72, "Sonde chauff/climat Z", 64, NameFrom::Zone, 0},
    {73, 73, "Sonde température extérieure", kNoNumber, NameFrom::None, 0},
    {74, 105, "Commande du scénario ", 73, NameFrom::Scenario, 0},
    {106, 113, "Action sur gâche zone ", 105, NameFrom::Group, 0},
    {114, 114, "Contact tarif EDF N°1", kNoNumber, NameFrom::None, 0},
    {115, 115, "Contact tarif EDF N°2", kNoNumber, NameFrom::None, 0},
    {116, 116, "Alarme détresse/SOS", kNoNumber, NameFrom::None, 0},
};

// Checked before kInputRows when the valve flag is set, so code 72 then names zone 8 instead of
// its numbered probe.
constexpr LabelRow kInputValveRows[] = {
    {72, 72, "Sonde départ vanne", kNoNumber, NameFrom::Zone, 8},
};

constexpr LabelRow kOutputRows[] = {
    {1, 48, "Universelle ", 0, NameFrom::Output, 0},
    {49, 56, "Chauffage Z", 48, NameFrom::Zone, 0},
    {57, 64, "Fil pilote Z", 56, NameFrom::Zone, 0},
    {65, 72, "Climatisation Z", 64, NameFrom::Zone, 0},
    {73, 76, "Cumulus ", 72, NameFrom::WaterHeater, 0},
    {77, 77, "Mode hiver", kNoNumber, NameFrom::None, 0},
    {78, 78, "Mode été", kNoNumber, NameFrom::None, 0},
    {79, 79, "Mode hors-gel", kNoNumber, NameFrom::None, 0},
    {80, 81, "Tarif EDF contact ", 79, NameFrom::None, 0},
    {82, 82, "Commun fil pilote", kNoNumber, NameFrom::None, 0},
    {83, 83, "Acquittement / RAZ Alarmes", kNoNumber, NameFrom::None, 0},
    {84, 91, "Gâche du groupe ", 83, NameFrom::Group, 0},
    {92, 92, "Sirène système intérieure", kNoNumber, NameFrom::None, 0},
    {93, 93, "Sirène système extérieure", kNoNumber, NameFrom::None, 0},
    {94, 101, "Sirène groupe ", 93, NameFrom::Group, 0},
    {102, 109, "Seuil bas temp Z ", 101, NameFrom::Zone, 0},
    {110, 110, "Seuil bas sonde extérieure", kNoNumber, NameFrom::None, 0},
    {111, 118, "Seuil haut temp Z ", 110, NameFrom::Zone, 0},
    {119, 119, "Seuil haut sonde extérieure", kNoNumber, NameFrom::None, 0},
    {120, 151, "Etat entrée aut/tech ", 119, NameFrom::TechInput, 0},
    {152, 159, "LED dérogation sonde ", 151, NameFrom::Zone, 0},
    {160, 160, "LED WIEGAND 1", kNoNumber, NameFrom::Group, 1},
    {161, 161, "LED WIEGAND 2", kNoNumber, NameFrom::Group, 2},
};

// With the valve flag set, output codes 56 and 72 lose their Z8 heating and air conditioning
// labels to these valve ones.
constexpr LabelRow kOutputValveRows[] = {
    {56, 56, "Ouverture vanne", kNoNumber, NameFrom::Zone, 8},
    {72, 72, "Fermeture vanne", kNoNumber, NameFrom::Zone, 8},
};

// Command-style labels: heating absence, then the scenarios from code 82 up.
// Only 48 scenarios exist: codes above 129 show their number without a name.
constexpr LabelRow kOutputScenarioRows[] = {
    {57, 64, "Absence Chauffage Z", 56, NameFrom::Zone, 0},
    {82, 161, "Scénario ", 81, NameFrom::Scenario, 0},
};

// Each catalogue is covered once, in order, from 1 to its last code.
template <std::size_t N>
constexpr bool CoversInOrder(const LabelRow (&rows)[N], int last)
{
    // Rejects a gap, an overlap, a row out of order or a reversed row, and the last row must end
    // exactly at last.
    int next = 1;
    for (const LabelRow& row : rows) {
        if (row.first != next || row.last < row.first)
            return false;
        next = row.last + 1;
    }
    return next == last + 1;
}
static_assert(CoversInOrder(kInputRows, 116));
static_assert(CoversInOrder(kOutputRows, 161));

// A table with its prefixes converted to CP1252 once.
class LabelTable {
public:
    template <std::size_t N>
    explicit LabelTable(const LabelRow (&rows)[N]) : rows_(rows)
    {
        // Prefixes are converted once here, while the rows are only referenced through the span,
        // so the row array must outlive the table; the static arrays do.
        for (const LabelRow& row : rows_)
            prefixes_.push_back(platform::Utf8ToAnsi(row.prefix));
    }

    // Builds the label of `code` into `out`; false when no row holds it.
    bool Format(int code, platform::AnsiString& out) const
    {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const LabelRow& row = rows_[i];
            if (code < row.first || code > row.last)
                continue;
            out = prefixes_[i];
            // Worked case: input code 40 falls in row 33-64 with base 32, so n is 8 and the label
            // is that prefix, then 8, then the name of technical input 8 in brackets.
            const int n = row.base == kNoNumber ? 0 : code - row.base;
            if (row.base != kNoNumber)
                out += std::to_string(n);
            if (row.name != NameFrom::None) {
                // A row without a number names its fixed item; for example, output 161 names group
                // 2. Otherwise the item is n.
                const int item = row.item != 0 ? row.item : n;
                // Scenario names stop at kScenarioCount: scenario-row code 130 gives n 49, which
                // is printed without a name when above that count.
                if (row.name != NameFrom::Scenario || item <= static_cast<int>(kScenarioCount))
                    out += " [" + NameOf(row.name, static_cast<std::size_t>(item)) + "]";
            }
            return true;
        }
        // Leaves out untouched, so a caller can go on to try another table.
        return false;
    }

private:
    static platform::AnsiString NameOf(NameFrom from, std::size_t n)
    {
        switch (from) {
        case NameFrom::Loop: return DisplayName(kLoopNames, n);
        case NameFrom::TechInput: return DisplayName(kTechInputNames, n);
        case NameFrom::Output: return DisplayName(kOutputNames, n);
        case NameFrom::Zone: return DisplayName(kZoneNames, n);
        case NameFrom::Group: return DisplayName(kGroupNames, n);
        case NameFrom::WaterHeater: return DisplayName(kWaterHeaterNames, n);
        case NameFrom::Scenario: return ScenarioName(n);
        case NameFrom::None: break;
        }
        return {};
    }

    std::span<const LabelRow> rows_;
    std::vector<platform::AnsiString> prefixes_;
};

bool ValveZoneFlag()
{
    return TestImageBit(kValveZoneFlag);
}

const platform::AnsiString& Unknown(int code)
{
    // Unknown codes read as a question mark and the number, for example 200 gives ?200.
    FunctionLabelText = "?" + std::to_string(code);
    return FunctionLabelText;
}

} // namespace

const platform::AnsiString& FormatInputFunction(int code)
{
    static const LabelTable rows(kInputRows);
    static const LabelTable valveRows(kInputValveRows);
    FunctionLabelText.clear();
    if (ValveZoneFlag() && valveRows.Format(code, FunctionLabelText))
        return FunctionLabelText;
    if (rows.Format(code, FunctionLabelText))
        return FunctionLabelText;
    return Unknown(code);
}

const platform::AnsiString& FormatOutputFunction(int code)
{
    static const LabelTable rows(kOutputRows);
    static const LabelTable valveRows(kOutputValveRows);
    static const LabelTable scenarioRows(kOutputScenarioRows);
    FunctionLabelText.clear();
    if (ValveZoneFlag() && valveRows.Format(code, FunctionLabelText))
        return FunctionLabelText;
    // Scenario-style rows come before the main table, so while the mode is set, codes 57-64 and
    // 82-161 take their labels from there.
    if (ScenarioNamingMode != 0 && scenarioRows.Format(code, FunctionLabelText))
        return FunctionLabelText;
    if (rows.Format(code, FunctionLabelText))
        return FunctionLabelText;
    return Unknown(code);
}

} // namespace core
