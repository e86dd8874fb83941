#pragma once
// Who owns which bytes of the configuration image. Every byte belongs to
// exactly one region; a region's owner is the subsystem whose editor decides
// its layout (others may read it, a few write into it by that layout).
// Reserved bytes are set by no default and no editor and travel unchanged.
// Three option bytes are shared bit by bit: each editor changes only its own
// bits, listed in kSharedOptionBits.

#include <cstddef>
#include <cstdint>
#include <span>

namespace core {

enum class ImageOwner : std::uint8_t {
    Reserved = 0,
    Core = 1,            // image, shell, rights, link
    Supervision = 2,     // real-time supervision
    InstallInputs = 3,   // names, inputs, outputs, loops, groups, technical inputs
    InstallProbes = 4,   // probes, twilight cell, telephone and IP, remotes, X10
    InstallPower = 5,    // power, universal outputs, energy, SNMP, Syslog
    Eib = 6,             // EIB/KNX gateway
    UserProgramming = 7, // set-points, programs, access control, calendar, scenarios
    Screens = 8,         // architecture screens
    Shared = 9,          // option byte shared bit by bit
};

struct ImageRegion {
    std::uint16_t first; // offsets, both inclusive
    std::uint16_t last;
    ImageOwner owner;
    const char* description;

    constexpr std::size_t size() const { return std::size_t{last} - first + 1; }
    constexpr bool contains(std::size_t offset) const { return offset >= first && offset <= last; }
};

// Bits of a shared option byte and their owner. Bits stored inverted read 1
// for "off".
struct SharedOptionBits {
    std::uint16_t offset;
    std::uint8_t mask;
    ImageOwner owner;
    bool storedInverted;
};

// All regions, sorted by offset, tiling the image from 0 to its last byte.
std::span<const ImageRegion> ImageRegions();
// The region that holds `offset`; nullptr past the image's end.
const ImageRegion* RegionAt(std::size_t offset);

// The bits of each shared option byte with their owners; the masks of one
// byte cover all eight bits once.
std::span<const SharedOptionBits> SharedOptionBitsTable();
// The bits of the byte at `offset` that `owner` may change: its own bits of a
// shared byte, all eight in a region it owns, none elsewhere.
std::uint8_t OwnedBits(std::size_t offset, ImageOwner owner);

} // namespace core
