/*
 * Builds the editor's link list from a table of sections chosen by the kind of link. Each section
 * gives one of three things: numbered rows whose names come from the names copy, the scenario
 * records or the camera records; a single plain row; or a blank separator. LinkRows walks these
 * sections in order, and LinkLogic maps a selected index back to the byte its row stores. The row
 * order is therefore the index order of the list.
 */
#include "screens/LinkList.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/install/ScenarioRecord.h"
#include "core/supervision/Cameras.h"

#include <string>

namespace screens {

namespace {

using core::DrawingLink;
using platform::AnsiString;

// Picks which table ItemName reads a numbered row's name from; Plain sections never ask for a
// name.
enum class Source : std::uint8_t { Plain, Groups, Loops, TechInputs, Zones, Heaters, Outputs, Scenarios, Cameras };

// One family of rows: `count` numbered rows from `firstLogic`, or one plain
// row (count 0) storing `firstLogic`.
struct Section {
    const char* prefix; // UTF-8
    // Above 0 gives that many numbered rows, 0 gives one plain row, and a negative count (kBlank's
    // -1) gives a blank row.
    int count;
    Source source;
    // Row n of a numbered section stores firstLogic + n - 1. For example, kOutputsBit7 gives
    // output 1 the byte 0x81 and output 48 the byte 0xB0, so the largest byte in these tables
    // never wraps in the uint8_t cast.
    std::uint8_t firstLogic;
};

// One plain row, "Aucune", that stores 0.
constexpr Section kNone{"Aucune", 0, Source::Plain, 0};
constexpr Section kBlank{"", -1, Source::Plain, 0};
constexpr Section kGroups{"Groupe N°", 8, Source::Groups, 1};
constexpr Section kOutputs{"Univ. N°", 48, Source::Outputs, 1};
constexpr Section kOutputsBit7{"Univ. N°", 48, Source::Outputs, 0x81};

std::vector<Section> SectionsOf(DrawingLink link)
{
    switch (link) {
    case DrawingLink::Group: return {kNone, kGroups};
    case DrawingLink::Loop: return {{"Boucle N°", 32, Source::Loops, 1}};
    case DrawingLink::TechInput: return {{"Aut/Tech N°", 32, Source::TechInputs, 1}};
    case DrawingLink::Probe:
        // Probe rows store 1–8 for the zone probes and 9 for the outdoor probe, then a blank row,
        // then 0x81–0xA0 for the technical inputs, whose bit 7 sets them apart.
        return {{"Sonde Temp. N°", 8, Source::Zones, 1},
                {"Sonde Extérieure", 0, Source::Plain, 9},
                kBlank,
                {"Aut/Tech N°", 32, Source::TechInputs, 0x81}};
    case DrawingLink::Scenario: return {{"Scénario N°", 48, Source::Scenarios, 1}};
    case DrawingLink::Output: return {kOutputs};
    case DrawingLink::ZoneOrOutput: return {{"Zone N°", 8, Source::Zones, 1}, kBlank, kOutputsBit7};
    case DrawingLink::HeaterOrOutput: return {{"Cumulus N°", 4, Source::Heaters, 1}, kBlank, kOutputsBit7};
    case DrawingLink::ShutterOutput: return {kNone, kOutputs};
    // The strike rows take their names from the group names table.
    case DrawingLink::StrikeOrOutput: return {kNone, {"Gâche N°", 8, Source::Groups, 1}, kBlank, kOutputsBit7};
    case DrawingLink::Camera: return {{"Caméra N°", 6, Source::Cameras, 1}};
    case DrawingLink::None: break;
    }
    // DrawingLink::None, or any value outside the switch, gives no rows.
    return {};
}

AnsiString CameraAddress(int n)
{
    // n is 1-based, so camera 1 reads the first record; n below 1 would point before the table.
    const std::uint8_t* r =
        core::ConfigurationImage + core::kCameraRecords + core::kCameraFieldSize * std::size_t(n - 1);
    return std::to_string(r[1]) + "." + std::to_string(r[2]) + "." + std::to_string(r[3]) + "." + std::to_string(r[4]);
}

AnsiString ItemName(Source source, int n)
{
    const auto at = std::size_t(n);
    switch (source) {
    case Source::Groups: return core::DisplayName(core::kGroupNames, at);
    case Source::Loops: return core::DisplayName(core::kLoopNames, at);
    case Source::TechInputs: return core::DisplayName(core::kTechInputNames, at);
    case Source::Zones: return core::DisplayName(core::kZoneNames, at);
    case Source::Heaters: return core::DisplayName(core::kWaterHeaterNames, at);
    case Source::Outputs: return core::DisplayName(core::kOutputNames, at);
    case Source::Scenarios: return core::ScenarioName(at);
    case Source::Cameras: return CameraAddress(n);
    case Source::Plain: break;
    }
    return {};
}

} // namespace

std::vector<LinkRow> LinkRows(DrawingLink link)
{
    std::vector<LinkRow> rows;
    for (const Section& s : SectionsOf(link)) {
        // A blank row has empty text and no logic, so LinkLogic returns nothing for it.
        if (s.count < 0) {
            rows.push_back({"", std::nullopt});
            continue;
        }
        // The UTF-8 prefix is converted to CP1252 once per section; the names from ItemName are
        // appended as they are returned.
        const AnsiString prefix = platform::Utf8ToAnsi(s.prefix);
        if (s.count == 0) {
            rows.push_back({prefix, s.firstLogic});
            continue;
        }
        // For example, group 3 reads "Groupe N°3 [name]" and stores 3.
        for (int n = 1; n <= s.count; ++n)
            rows.push_back({prefix + std::to_string(n) + " [" + ItemName(s.source, n) + "]",
                            static_cast<std::uint8_t>(s.firstLogic + n - 1)});
    }
    return rows;
}

std::optional<std::uint8_t> LinkLogic(const std::vector<LinkRow>& rows, int index)
{
    // Any index outside the rows, including -1 for no selection, gives 0 and not an empty
    // optional; only a blank row gives an empty one.
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return std::uint8_t{0};
    return rows[std::size_t(index)].logic;
}

} // namespace screens
