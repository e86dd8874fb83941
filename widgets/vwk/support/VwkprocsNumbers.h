#pragma once
// Small number and bit routines shared by the drawing routines and controls.
// Arrays are passed as a pointer and the index of their last element.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace widgets {

// Largest / smallest of Values[0..High]; Values[0] when High <= 0.
int VWKMax(const int* Values, int High);
int VWKMin(const int* Values, int High);
long double VWKMaxR(const long double* Values, int High);
long double VWKMinR(const long double* Values, int High);
// (a + b) / 2, truncated toward zero.
int VWKMidI(int a, int b);

void VWKSwapInt(int& a, int& b);
void VWKSwapString(platform::AnsiString& a, platform::AnsiString& b);
int VWKInc(int& n);
int VWKDec(int& n);
// Base multiplied N times, starting from 1 (1 for N <= 0).
std::int64_t VWKExp(std::int64_t Base, int N);

// Bit Bit (0..7) of the byte; other bit numbers leave B alone / read false.
void VWKSetBit(std::uint8_t& B, int Bit, bool Value);
// Sets bits 0 to N.
void VWKSetBitUpTo(std::uint8_t& B, int N);
bool VWKGetBit(std::uint8_t B, int Bit);

} // namespace widgets
