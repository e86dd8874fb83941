/*
 * Turns a wind direction in 2-degree units into one of eight compass sectors, then into view
 * settings: every sector label black, the chosen one red, and that sector's picture in the frame's
 * Image.
 */
#include "core/supervision/WindVane.h"

namespace core {
namespace {

struct Sector {
    const char* label;
    const char* picture;
};
// Ordered clockwise from north so that the index WindSector returns selects the entry.
constexpr Sector kSectors[8] = {
    {"N", "IMG_VENT_NORD"}, {"NE", "IMG_VENT_NORDEST"},  {"E", "IMG_VENT_EST"},   {"SE", "IMG_VENT_SUDEST"},
    {"S", "IMG_VENT_SUD"},  {"SO", "IMG_VENT_SUDOUEST"}, {"O", "IMG_VENT_OUEST"}, {"NO", "IMG_VENT_NORDOUEST"},
};

} // namespace

std::optional<int> WindSector(int direction)
{
    if (direction < 0)
        return std::nullopt;
    // Rounds to the nearest 45° sector: direction 11 (22°) gives 44 / 45 = 0, north; 12 (24°)
    // gives 46 / 45 = 1, north-east; 170 (340°) gives 8, north again through % 8; 192 (384°) gives
    // 9 and is refused.
    const int sector = (2 * direction + 22) / 45;
    if (sector >= 9)
        return std::nullopt;
    return sector % 8;
}

ControlViews WindVaneViews(int direction)
{
    ControlViews v;
    const auto sector = WindSector(direction);
    if (!sector)
        return v;
    // Every label is reset to black first, so only one stays red.
    for (const Sector& s : kSectors)
        v[s.label].fontColor = colours::Black;
    v[kSectors[*sector].label].fontColor = colours::Red;
    v["Image"].picture = kSectors[*sector].picture;
    return v;
}

} // namespace core
