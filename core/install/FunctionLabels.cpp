/*
 * Builds the display text of an input or output function code from constant row tables, writing it
 * into the one shared FunctionLabelText buffer. Each Format call clears the buffer, then tries its
 * special-case tables before the main one, so the first table that holds the code wins. The valve
 * rows come first while the valve-zone image bit is set, then, for outputs, the command and
 * scenario rows while ScenarioNamingMode is nonzero. A code that no table holds gets "?" and its
 * decimal value, and the returned reference is valid only until the next call of either function.
 */
#include "core/install/FunctionLabels.h"

#include "core/install/CodeLabels.h"
#include "core/install/PhysicalIO.h"
#include "core/install/ScenarioRecord.h"

#include <string>

namespace core {

platform::AnsiString FunctionLabelText;
std::uint8_t ScenarioNamingMode = 0;

namespace {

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

// Consulted only while the valve-zone flag is set, and before kInputRows, so code 72 then reads as
// this row instead of the last zone-probe row.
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

// These override output codes 56 and 72, the last codes of the heating and air-conditioning
// ranges, but only while the valve-zone flag is set.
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

// Compile-time checks with CoversInOrder against the ranges 1-116 and 1-161 that the header gives;
// any row that is inserted or removed must keep them passing.
static_assert(CoversInOrder(kInputRows, 1, 116));
static_assert(CoversInOrder(kOutputRows, 1, 161));

bool ValveZoneFlag()
{
    return TestImageBit(kValveZoneFlag);
}

// Writes into the shared buffer and returns it, so callers get the same reference as for a found
// label; code 200 gives "?200".
const platform::AnsiString& Unknown(int code)
{
    FunctionLabelText = "?" + std::to_string(code);
    return FunctionLabelText;
}

} // namespace

const platform::AnsiString& FormatInputFunction(int code)
{
    // Function-local statics: each LabelTable is built once, on the first call, from its constant
    // rows.
    static const LabelTable rows(kInputRows);
    static const LabelTable valveRows(kInputValveRows);
    // Emptied first so that each call starts from an empty text, whichever table answers.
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
    // Example: with the mode set, code 60 matches the 57-64 row here and reads as heating absence;
    // with the mode at 0 it falls through to the 57-64 row of kOutputRows.
    if (ScenarioNamingMode != 0 && scenarioRows.Format(code, FunctionLabelText))
        return FunctionLabelText;
    if (rows.Format(code, FunctionLabelText))
        return FunctionLabelText;
    return Unknown(code);
}

} // namespace core
