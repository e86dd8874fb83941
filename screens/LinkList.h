#pragma once
// The rows of the editor's link list for each kind of link an object type
// offers, and the Logic byte each row stores: a numbered row reads
// prefix, number, " [", the item's name, "]"; a blank row between two
// families of items places nothing.
#include "core/screens/DrawingObject.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace screens {

struct LinkRow {
    platform::AnsiString text;         // CP1252; empty for a blank row
    std::optional<std::uint8_t> logic; // none: a blank row
};

// The rows for `link`, names read from the names copy (scenario names from
// the image, cameras by their LAN address).
std::vector<LinkRow> LinkRows(core::DrawingLink link);

// The Logic of row `index` (-1: none selected, giving 0); none for a blank row.
std::optional<std::uint8_t> LinkLogic(const std::vector<LinkRow>& rows, int index);

} // namespace screens
