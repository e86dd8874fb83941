#pragma once
// a * b / c with a 64-bit product, rounded to nearest (halves away from
// zero); -1 when c is 0.

#include <cstdint>

namespace platform {

constexpr int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    std::int64_t p = std::int64_t(a) * b;
    bool neg = (p < 0) != (c < 0);
    std::int64_t ap = p < 0 ? -p : p, ac = c < 0 ? -std::int64_t(c) : c;
    std::int64_t q = (ap + ac / 2) / ac;
    return int(neg ? -q : q);
}

} // namespace platform
