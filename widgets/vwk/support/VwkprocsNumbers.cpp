/*
 * Small integer, real and bit helpers. The four extreme-value routines share Pick, which scans
 * Values[0..High] and keeps the first value that beats the current best. The bit routines touch
 * only bits 0..7 of a byte.
 */
#include "widgets/vwk/support/VwkprocsNumbers.h"

#include <utility>

namespace widgets {

namespace {

template <typename T, typename Better>
T Pick(const T* Values, int High, Better better)
{
    // Values[0] is read whatever High is, so the array needs at least one element.
    T r = Values[0];
    for (int i = 1; i <= High; ++i)
        if (better(Values[i], r))
            r = Values[i];
    return r;
}

} // namespace

int VWKMax(const int* Values, int High)
{
    return Pick(Values, High, [](int a, int b) { return a > b; });
}

int VWKMin(const int* Values, int High)
{
    return Pick(Values, High, [](int a, int b) { return a < b; });
}

long double VWKMaxR(const long double* Values, int High)
{
    return Pick(Values, High, [](long double a, long double b) { return a > b; });
}

long double VWKMinR(const long double* Values, int High)
{
    return Pick(Values, High, [](long double a, long double b) { return a < b; });
}

int VWKMidI(int a, int b)
{
    // 64-bit addition keeps a + b from overflowing: INT_MAX and INT_MAX give INT_MAX, and -3 and 0
    // give -1.
    return int((std::int64_t(a) + b) / 2);
}

void VWKSwapInt(int& a, int& b)
{
    std::swap(a, b);
}

void VWKSwapString(platform::AnsiString& a, platform::AnsiString& b)
{
    a.swap(b);
}

int VWKInc(int& n)
{
    return ++n;
}

int VWKDec(int& n)
{
    return --n;
}

std::int64_t VWKExp(std::int64_t Base, int N)
{
    std::int64_t r = 1;
    // N plain multiplications: VWKExp(2, 10) = 1024.
    for (int i = 0; i < N; ++i)
        r *= Base;
    return r;
}

void VWKSetBit(std::uint8_t& B, int Bit, bool Value)
{
    if (Bit < 0 || Bit > 7)
        return;
    if (Value)
        B = std::uint8_t(B | (1u << Bit));
    else
        B = std::uint8_t(B & ~(1u << Bit));
}

void VWKSetBitUpTo(std::uint8_t& B, int N)
{
    // N 2 sets bits 0..2 (B | 0x07); a negative N sets nothing, and N above 7 stops at bit 7.
    for (int i = 0; i <= N && i < 8; ++i)
        VWKSetBit(B, i, true);
}

bool VWKGetBit(std::uint8_t B, int Bit)
{
    return Bit >= 0 && Bit <= 7 && (B >> Bit) & 1;
}

} // namespace widgets
