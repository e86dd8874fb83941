/*
 * Maps every offset of the configuration image to the subsystem that owns it, and splits the
 * shared option bytes bit by bit between owners. Callers use it to learn which bytes and bits a
 * given owner may change. The region table is checked at compile time to run from 0 to kImageSize
 * - 1 in order, with no gap or overlap, and that is what lets RegionAt binary-search it. OwnedBits
 * first finds the region through RegionAt. An ordinary region gives its owner all eight bits and
 * everyone else none, and only a Shared region consults the bit table. The bit table's entries are
 * matched on their exact offset.
 */
#include "core/image/ImageRegions.h"

#include "core/image/ConfigurationImage.h"

#include <algorithm>

namespace core {

namespace {

using O = ImageOwner;

// Sorted by first offset and consecutive: the first region starts at 0 and each later one starts
// one past the previous last. RegionAt's search and the static_assert below both rely on that, so
// a new region must split an existing one. Ranges named inside descriptions (44-49 and 54-60,
// 3585-3632) are parts of one region, not regions of their own. The Shared entries (43, 6040,
// 6042, 6137) are exactly the offsets that have entries in kSharedOptionBits.
constexpr ImageRegion kRegions[] = {
    {0, 31, O::Core, "firmware version text of the controller (from an acquisition)"},
    {32, 32, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {33, 33, O::InstallProbes, "chime scenario"},
    {34, 34, O::InstallInputs, "fast-counter bits"},
    {35, 36, O::Eib, "EIB/KNX gateway settings"},
    {37, 42, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {43, 43, O::Shared, "phone-app mode option byte"},
    {44, 63, O::InstallPower, "SNMP communities (44-49, 54-60) and further settings"},
    {64, 64, O::InstallInputs, "counter-edited bits (zeroed after every acquisition)"},
    {65, 88, O::InstallInputs, "pulse-counter indexes"},
    {89, 95, O::Reserved, "reserved"},
    {96, 719, O::UserProgramming, "names of users 49-96"},
    {720, 863, O::UserProgramming, "codes of users 49-96"},
    {864, 1007, O::UserProgramming, "badge identifiers of users 49-96"},
    {1008, 1011, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {1012, 1023, O::Reserved, "reserved"},
    {1024, 1215, O::UserProgramming, "records of users 49-96"},
    {1216, 1219, O::Reserved, "reserved"},
    {1220, 1279, O::UserProgramming, "cameras"},
    {1280, 1503, O::InstallProbes, "four call cycles of 56 bytes"},
    {1504, 1506, O::InstallProbes, "answering and modem settings"},
    {1507, 1507, O::Reserved, "reserved"},
    {1508, 1508, O::Core, "byte kept at its default, read by no editor"},
    {1509, 1509, O::Reserved, "reserved"},
    {1510, 1535, O::InstallProbes, "SMS server and system number"},
    {1536, 1727, O::UserProgramming, "records of users 1-48"},
    {1728, 1743, O::UserProgramming, "alarm validity of users 41-48"},
    {1744, 1919, O::UserProgramming, "user validity programs"},
    {1920, 1938, O::InstallInputs, "door-strike and siren times"},
    {1939, 1943, O::Reserved, "reserved"},
    {1944, 2199, O::InstallInputs, "32 loop records of 8 bytes"},
    {2200, 2204, O::InstallInputs, "prolonged-opening settings"},
    {2205, 2219, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {2220, 2225, O::Reserved, "reserved"},
    {2226, 2236, O::InstallInputs, "tamper alarm reaction"},
    {2237, 2388, O::InstallInputs, "8 group records of 19 bytes"},
    {2389, 2399, O::InstallInputs, "radio-supervision alarm reaction"},
    {2400, 2511, O::UserProgramming, "arming programs"},
    {2512, 2696, O::InstallProbes, "X10 devices and commands"},
    {2697, 2754, O::InstallInputs, "physical input and output function tables"},
    {2755, 2755, O::Reserved, "reserved"},
    {2756, 2757, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {2758, 2758, O::InstallProbes, "number of scenarios the indoor telephones may command"},
    {2759, 2826, O::InstallProbes, "the two twilight threshold records"},
    {2827, 3402, O::InstallInputs, "32 technical-input records of 18 bytes"},
    {3403, 3530, O::UserProgramming, "universal-output programs"},
    {3531, 3661, O::InstallPower, "universal-output timers and kinds (3585-3632), energy settings"},
    {3662, 3789, O::UserProgramming, "day cycles"},
    {3790, 3917, O::Reserved, "reserved"},
    {3918, 4009, O::UserProgramming, "weekly zone programs and set-points"},
    {4010, 4126, O::InstallProbes, "9 low probe-threshold records of 13 bytes"},
    {4127, 4243, O::InstallProbes, "9 high probe-threshold records of 13 bytes"},
    {4244, 4252, O::InstallProbes, "probe calibrations"},
    {4253, 4261, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {4262, 5797, O::UserProgramming, "48 scenario records of 32 bytes"},
    {5798, 6005, O::UserProgramming, "calendar"},
    {6006, 6028, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {6029, 6039, O::InstallProbes, "duress and distress surveillance"},
    {6040, 6040, O::Shared, "option byte"},
    {6041, 6041, O::InstallProbes, "scenario run when the alarms are acknowledged"},
    {6042, 6042, O::Shared, "option byte"},
    {6043, 6043, O::Supervision, "programs-processed bits"},
    {6044, 6061, O::InstallProbes, "duress and distress surveillance"},
    {6062, 6064, O::InstallProbes, "remote access code of the controller"},
    {6065, 6105, O::InstallInputs, "alarm report codes of technical inputs, groups and loops"},
    {6106, 6107, O::InstallProbes, "alarm report codes of distress and duress"},
    {6108, 6125, O::InstallProbes, "alarm report codes of the probe thresholds"},
    {6126, 6127, O::InstallPower, "alarm report codes (power tab)"},
    {6128, 6128, O::InstallInputs, "alarm report code of the tamper alarm"},
    {6129, 6129, O::Reserved, "reserved"},
    {6130, 6130, O::InstallInputs, "alarm report code of the radio supervision"},
    {6131, 6133, O::Reserved, "reserved"},
    {6134, 6136, O::UserProgramming, "local code"},
    {6137, 6137, O::Shared, "option byte"},
    {6138, 6143, O::Reserved, "reserved"},
    {6144, 6287, O::UserProgramming, "codes of users 1-48"},
    {6288, 6290, O::Reserved, "reserved"},
    {6291, 6362, O::InstallProbes, "12 ZEKO remote records of 6 bytes"},
    {6363, 6394, O::InstallPower, "power, outputs, energy, SNMP and Syslog settings"},
    {6395, 6398, O::Reserved, "reserved"},
    {6399, 6399, O::InstallProbes, "universal output confirming a ZEKO remote's command"},
    {6400, 6559, O::InstallProbes, "80 distress pendant records of 2 bytes"},
    {6560, 6703, O::Reserved, "reserved"},
    {6704, 6847, O::UserProgramming, "badge identifiers of users 1-48"},
    {6848, 6848, O::InstallProbes, "the maker's remote"},
    {6849, 6864, O::InstallInputs, "radio weather-sensor channels"},
    {6865, 8580, O::InstallInputs, "132 object names of 13 bytes"},
    {8581, 9204, O::UserProgramming, "names of users 1-48"},
    {9205, 9828, O::UserProgramming, "scenario names"},
    {9829, 9859, O::Core, "system name"},
    {9860, 10002, O::InstallProbes, "network settings of the controller"},
    {10003, 10522, O::InstallProbes, "e-mail destinations of the call cycles"},
    {10523, 11014, O::Eib, "EIB/KNX addresses, input functions and data types"},
    {11015, 11022, O::Reserved, "reserved"},
    {11023, 11719, O::Eib, "EIB/KNX output variables"},
    {11720, 11727, O::InstallInputs, "loop EIB/KNX send and receive masks"},
    {11728, 11763, O::Eib, "EIB/KNX gateway settings"},
    {11764, 11822, O::Reserved, "reserved"},
    {11823, 11920, O::InstallProbes, "web and SMTP settings"},
    {11921, 11922, O::Reserved, "reserved"},
    {11923, 12052, O::Core, "names of the 10 software users"},
    {12053, 12082, O::Core, "codes of the 10 software users"},
    {12083, 12152, O::Core, "rights of the 10 software users"},
    {12153, 12159, O::Core, "rights of the no-code case"},
    {12160, 12167, O::Reserved, "reserved"},
    {12168, 12287, O::UserProgramming, "camera credentials"},
    {12288, 14007, O::Screens, "packed architecture screens"},
    {14008, 14047, O::InstallPower, "declared powers"},
    {14048, 14319, O::Supervision, "running-hours counters (controller data)"},
    {14320, 14334, O::Reserved, "reserved"},
};

// Each entry gives the bits of one shared byte that one owner holds, and the masks of a byte OR to
// 0xFF (43: 0x03 | 0xFC). One owner may hold several entries of a byte, as InstallPower does with
// 0x30 and 0x80 of 6040. Only bits 0x40 and 0x80 of 6040 are marked as stored inverted, and
// OwnedBits ignores that flag.
constexpr SharedOptionBits kSharedOptionBits[] = {
    {43, 0x03, O::InstallInputs, false}, // phone-app mode
    {43, 0xFC, O::Reserved, false},          {6040, 0x01, O::InstallInputs, false},
    {6040, 0x02, O::UserProgramming, false}, {6040, 0x0C, O::Eib, false},
    {6040, 0x30, O::InstallPower, false},    {6040, 0x40, O::InstallProbes, true},
    {6040, 0x80, O::InstallPower, true},     {6042, 0x01, O::InstallInputs, false},
    {6042, 0x10, O::InstallProbes, false},   {6042, 0xEE, O::UserProgramming, false},
    {6137, 0x1F, O::InstallInputs, false},   {6137, 0x20, O::Eib, false},
    {6137, 0xC0, O::Reserved, false},
};

// Carries the offset at which the next region must begin. Any gap, overlap or region whose last
// lies below its first returns false, and the walk must end exactly at kImageSize. Example: {0,
// 31} sets next to 32, so the following region must start at 32.
constexpr bool RegionsTileTheImage()
{
    std::size_t next = 0;
    for (const ImageRegion& r : kRegions) {
        if (r.first != next || r.last < r.first)
            return false;
        next = std::size_t{r.last} + 1;
    }
    return next == kImageSize;
}
// Evaluated by the compiler, so an edit that leaves a hole or claims a byte twice stops the build
// instead of making RegionAt return a wrong region.
static_assert(RegionsTileTheImage(), "image regions must tile the image without gap or overlap");

} // namespace

// The span views the static constexpr array itself, so it stays valid for the whole run.
std::span<const ImageRegion> ImageRegions()
{
    return kRegions;
}

const ImageRegion* RegionAt(std::size_t offset)
{
    // Past the last byte there is no region, and OwnedBits turns the nullptr into no bits.
    if (offset >= kImageSize)
        return nullptr;
    // upper_bound finds the first region that starts after offset, so the region before it holds
    // offset. Offset 50 stops at {64, 64} and yields {44, 63}; offset 6040 stops at {6041, 6041}
    // and yields the Shared byte itself. The first region starts at 0, so the iterator is never
    // begin and it - 1 is valid.
    const auto it = std::upper_bound(std::begin(kRegions), std::end(kRegions), offset,
                                     [](std::size_t o, const ImageRegion& r) { return o < r.first; });
    return &*(it - 1);
}

std::span<const SharedOptionBits> SharedOptionBitsTable()
{
    return kSharedOptionBits;
}

// Example: offset 6040 gives InstallPower 0x30 | 0x80 = 0xB0 and UserProgramming 0x02. Offset 100
// gives UserProgramming 0xFF and Eib 0x00.
std::uint8_t OwnedBits(std::size_t offset, ImageOwner owner)
{
    const ImageRegion* region = RegionAt(offset);
    if (region == nullptr)
        return 0;
    // Asking as Reserved yields 0 here and in the loop below, so neither reserved bytes nor
    // reserved bits of a shared byte are ever reported as changeable.
    if (region->owner != ImageOwner::Shared)
        return region->owner == owner && owner != ImageOwner::Reserved ? 0xFF : 0x00;
    std::uint8_t mask = 0;
    // Every matching entry is ORed in, so an owner with several entries gets all of its bits, and
    // an owner with none gets 0.
    for (const SharedOptionBits& bits : kSharedOptionBits)
        if (bits.offset == offset && bits.owner == owner && owner != ImageOwner::Reserved)
            mask |= bits.mask;
    return mask;
}

} // namespace core
