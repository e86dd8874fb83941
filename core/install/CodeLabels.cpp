/*
 * Builds catalogue labels from LabelRow tables. The constructor converts each row's prefix and
 * opening mark to CP1252 once, in row order, so prefixes_ and opens_ share the rows' indexes.
 * Format takes the first row whose range holds a code and assembles the prefix, the item number
 * and the bracketed name.
 */
#include "core/install/CodeLabels.h"

#include "core/image/NamesCopy.h"
#include "core/install/ScenarioRecord.h"

#include <string>

namespace core {

namespace {

platform::AnsiString NameOf(NameFrom from, std::size_t n)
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
    // NameFrom::None and any other value give an empty name.
    return {};
}

} // namespace

LabelTable::LabelTable(std::span<const LabelRow> rows) : rows_(rows)
{
    for (const LabelRow& row : rows_) {
        prefixes_.push_back(platform::Utf8ToAnsi(row.prefix));
        opens_.push_back(platform::Utf8ToAnsi(row.open));
    }
}

bool LabelTable::Format(int code, platform::AnsiString& out) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const LabelRow& row = rows_[i];
        if (code < row.first || code > row.last)
            continue;
        out = prefixes_[i];
        // With base 100, code 103 gives n 3. A row without number keeps n at 0 and shows no
        // digits.
        const int n = row.base == kNoNumber ? 0 : code - row.base;
        if (row.base != kNoNumber)
            out += std::to_string(n);
        if (row.name != NameFrom::None) {
            // A row's fixed item wins over n.
            const int item = row.item != 0 ? row.item : n;
            // Scenarios above kScenarioCount keep their prefix and number but get no bracketed
            // name.
            if (row.name != NameFrom::Scenario || item <= static_cast<int>(kScenarioCount))
                out += opens_[i] + NameOf(row.name, static_cast<std::size_t>(item)) + "]";
        }
        return true;
    }
    return false;
}

} // namespace core
