/*
 * Converts between X10 positions 1-16 (house letters A-P or unit numbers) and their 4-bit codes
 * through one table; values outside the range pass through unchanged.
 */
#include "core/install/X10Codes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace core {
namespace {

constexpr std::array<int, 16> kCodeOfPosition{6, 14, 2, 10, 1, 9, 5, 13, 7, 15, 3, 11, 0, 8, 4, 12};

// Position 1-16 of a code 0-15.
int Position(int code)
{
    // The table holds each code 0-15 once, so a checked code is always found. Code 0 sits at index
    // 12, which gives position 13, the letter 'M'.
    return static_cast<int>(std::distance(kCodeOfPosition.begin(),
                                          std::find(kCodeOfPosition.begin(), kCodeOfPosition.end(), code))) +
           1;
}

bool IsCode(int code)
{
    return code >= 0 && code <= 15;
}

} // namespace

int X10CodeFromIndex(int index)
{
    return index >= 1 && index <= 16 ? kCodeOfPosition[static_cast<std::size_t>(index - 1)] : index;
}

int X10HouseLetter(int code)
{
    return IsCode(code) ? 'A' + Position(code) - 1 : code;
}

int X10UnitNumber(int code)
{
    return IsCode(code) ? Position(code) : code;
}

} // namespace core
