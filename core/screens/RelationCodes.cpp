/*
 * Gives each relation code its text in two wordings: the row shown in the relation list and the
 * description shown over an icon. The codes fall into bands: 1-100 read as input or output
 * function labels, the universal outputs read with their own number and name, and groups, zones,
 * probes, scenarios, UV and wind share fixed texts. IconInformation puts the two descriptions
 * together, with the output one taking precedence unless the icon is a shutter.
 */
#include "core/screens/RelationCodes.h"

#include "core/image/NamesCopy.h"
#include "core/install/FunctionLabels.h"
#include "core/install/ScenarioRecord.h"

#include <string>

namespace core {

using platform::AnsiString;
using platform::Utf8ToAnsi;

namespace {

// Builds the prefix, the number and the name in brackets, e.g. zone 3 gives "Zone
// chauffage/climatisation 3 [" + name 3 of kZoneNames + "]".
AnsiString NumberedRelationText(const char* prefixUtf8, int n, const NameBlock& block)
{
    return Utf8ToAnsi(prefixUtf8) + std::to_string(n) + " [" + DisplayName(block, std::size_t(n)) + "]";
}

// The texts of a code that are the same in the list and in a description,
// for the codes above 100.
std::optional<AnsiString> FixedRelationText(int code, bool list)
{
    // The list and description wordings differ only in capitals or a trailing space; list selects
    // which. Codes outside every band here, such as 140 or 189, give nullopt.
    if (InRelation(code, RelationGroups + 1, RelationGroups + 8))
        return NumberedRelationText(list ? "Groupe de Surveillance " : "Groupe de surveillance ", code - RelationGroups,
                                    kGroupNames);
    if (IsZoneRelation(code))
        return NumberedRelationText("Zone chauffage/climatisation ", code - RelationZones, kZoneNames);
    if (code == RelationOutdoor)
        return Utf8ToAnsi(list ? "Sonde Température Extérieure" : "Sonde Température Extérieure ");
    if (code == RelationTwilight)
        return Utf8ToAnsi(list ? "Cellule Crépusculaire" : "Cellule Crépusculaire ");
    // The offset from RelationScenario makes the scenario number, 1-48 for codes 141-188.
    if (IsScenarioRelation(code))
        return ScenarioPrefix(std::size_t(code - RelationScenario));
    if (code == RelationUv)
        return Utf8ToAnsi("Sonde Ultra-Violet");
    if (code == RelationWind)
        return Utf8ToAnsi("Anémometre");
    return std::nullopt;
}

} // namespace

RelationSlot SlotOfRelation(int code)
{
    for (const RelationRange& r : kRelationRanges)
        if (InRelation(code, r.first, r.last))
            return r.slot;
    return RelationSlot::None;
}

AnsiString RelationRowText(int code)
{
    // Universal outputs are checked first, so code 193 reads as output function 1.
    if (IsOutputRelation(code))
        return FormatOutputFunction(code - RelationOutputs);
    // Inside 1-100 the range table chooses the wording. Code 75 (water heaters, Output) uses
    // FormatOutputFunction(75), and code 10 uses the input wording. Code 70 falls in no range, so
    // it also gets the input wording.
    if (code >= 1 && code <= 100)
        return SlotOfRelation(code) == RelationSlot::Output ? FormatOutputFunction(code) : FormatInputFunction(code);
    // A code above 100 with no fixed text gives an empty row instead of nothing.
    return FixedRelationText(code, true).value_or(AnsiString{});
}

std::optional<AnsiString> RelationDescription(int code, bool outputWording)
{
    // Zero, negative and above-240 codes give nullopt, so the caller keeps the description it
    // already had.
    if (code <= 0 || code > kLastOutputRelation)
        return std::nullopt;
    if (code <= 100)
        return outputWording ? FormatOutputFunction(code) : FormatInputFunction(code);
    // Only the description names universal outputs with "Universelle"; the list row uses the
    // output function label.
    if (IsOutputRelation(code))
        return NumberedRelationText("Universelle ", code - RelationOutputs, kOutputNames);
    return FixedRelationText(code, false);
}

AnsiString IconInformation(int inputRelation, int outputRelation, bool shutter)
{
    // Each half uses the output wording, and a code with no description leaves that half empty,
    // e.g. "Montée :  / Descente : ..." when only the output code is set.
    if (shutter)
        return Utf8ToAnsi("Montée : ") + RelationDescription(inputRelation, true).value_or(AnsiString{}) +
               " / Descente : " + RelationDescription(outputRelation, true).value_or(AnsiString{});
    AnsiString text;
    if (auto d = RelationDescription(inputRelation, false))
        text = *d;
    // When both codes have a description, the output one overwrites the input one. The result is
    // empty when neither has one.
    if (auto d = RelationDescription(outputRelation, true))
        text = *d;
    return text;
}

} // namespace core
