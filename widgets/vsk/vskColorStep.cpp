#include "widgets/vsk/vskColorStep.h"

#include <cstdint>

namespace widgets {

using namespace platform;

TColor VskColorStep(TColor First, TColor Second, int P, int Q)
{
    if (Q == 0)
        return First;
    const auto a = std::uint32_t(First);
    const auto b = std::uint32_t(Second);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = int((a >> shift) & 0xFF);
        const int cb = int((b >> shift) & 0xFF);
        // Truncation toward zero of a real quotient; within 0..255 for P in 0..Q.
        const int c = int(ca + double(cb - ca) * P / Q);
        out |= std::uint32_t(c & 0xFF) << shift;
    }
    return TColor(out);
}

} // namespace widgets
