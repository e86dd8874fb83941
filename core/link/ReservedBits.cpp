/*
 * Holds a table of byte runs in the configuration image whose bits outside a keep mask are
 * reserved. ClearReservedBits walks every run and ANDs each byte of the run with its mask,
 * changing the caller's image in place.
 */
#include "core/link/ReservedBits.h"

#include "core/install/PhysicalIO.h"
#include "core/user/UserRecord.h"

namespace core {
namespace {

// Each entry is first, stride, count, keep. An entry with count 1 names a single byte. An entry
// with stride 1 and count 3 covers three adjacent bytes.
constexpr ReservedBitsRun kRuns[] = {
    {32, 1, 1, 0x1F},
    {33, 1, 1, 0x3F},
    {35, 1, 1, 0x0F},
    {720, 3, 48, 0x0F},
    {kUserRecords49 + 3, kUserRecordSize, kUsersPerBank, 0x3F},
    {1280 + 2, 56, 4, 0x03}, // call cycles
    {1280 + 14, 56, 4, 0xD8},
    {1280 + 14 + 12, 56, 4, 0xD8},
    {1280 + 14 + 24, 56, 4, 0xD8},
    {1280 + 14 + 36, 56, 4, 0xD8},
    {kUserRecords1 + 3, kUserRecordSize, kUsersPerBank, 0x3F},
    {1744 + 1, 11, 16, 0x9F},
    {1744 + 2, 11, 16, 0x3F},
    {1744 + 3, 11, 16, 0x1F},
    {1744 + 4, 11, 16, 0x3F},
    {2236, 1, 1, 0xE3},
    {2237 + 18, 19, 8, 0x3F}, // groups
    {2399, 1, 1, 0xE0},
    {2400 + 1, 7, 16, 0x1F},
    {2400 + 2, 7, 16, 0xBF},
    {2400 + 3, 7, 16, 0x1F},
    {2400 + 4, 7, 16, 0x3F},
    {2592, 1, 3, 0x0F},
    {2601 + 1, 3, 32, 0xEF},
    {2789, 1, 2, 0x3F},
    {2823, 1, 2, 0x3F},
    {kTechInputRecords + 4, kTechInputRecordSize, kTechInputCount, 0xE7},
    {kTechInputRecords + 6, kTechInputRecordSize, kTechInputCount, 0xBF},
    {3403 + 1, 8, 16, 0xDF},
    {3403 + 4, 8, 16, 0xBF},
    {3633, 1, 1, 0xF3},
    {3647, 1, 1, 0x0F},
    {3649, 1, 1, 0xEF},
    {3659, 1, 1, 0xCF},
    {3661, 1, 1, 0x7F},
    {3918 + 3, 4, 8, 0x0F},
    {4010, 13, 9, 0xE3},
    {4127, 13, 9, 0xE3},
    {4254, 1, 1, 0x7F},
    {4255, 1, 1, 0x0F},
    {4262 + 27, 32, 48, 0xBF}, // scenarios
    {5798 + 1, 13, 16, 0xEF},
    {5798 + 2, 13, 16, 0xBF},
    {5798 + 3, 13, 16, 0xBF},
    {5798 + 6, 13, 16, 0x77},
    {6017, 11, 2, 0xE0},
    {6039, 1, 1, 0xE1},
    {6041, 1, 1, 0x3F},
    {6043, 1, 1, 0x03},
    {6056, 1, 1, 0x80},
    {6144, 3, 48, 0x0F},
    {10907, 3, 4, 0x01},
    {11047 + 2, 5, 96, 0x3F},
    {11527 + 2, 17, 8, 0x01},
    {11695, 3, 4, 0x01},
    {11709, 3, 3, 0x03},
    {11728, 1, 1, 0x01},
    {11731, 2, 3, 0x01},
    {11920, 1, 1, 0x01},
};

} // namespace

void ClearReservedBits(std::uint8_t (&image)[kImageSize])
{
    for (const auto& run : kRuns)
        for (unsigned i = 0; i < run.count; ++i) {
            // For the run {1744 + 1, 11, 16, 0x9F}, the offsets are 1745, 1756 and so on, up to
            // 1745 + 15 × 11 = 1910.
            const unsigned offset = run.first + i * run.stride;
            // Offsets past the image end are skipped, so a run reaching beyond kImageSize is cut
            // short without a write out of bounds.
            if (offset < kImageSize)
                image[offset] &= run.keep;
        }
}

} // namespace core
