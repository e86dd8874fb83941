#pragma once
// The 4-bit house and unit codes of the X10 standard. House letters A-P and
// unit numbers 1-16 take, in this order, the codes 6, 14, 2, 10, 1, 9, 5,
// 13, 7, 15, 3, 11, 0, 8, 4, 12. An address byte holds the house code in its
// high nibble and the unit code in its low nibble.

namespace core {

// The code of the house letter or unit number in position 1-16; any other
// value comes back unchanged.
int X10CodeFromIndex(int index);
// The house letter ('A'-'P') of code 0-15; any other value comes back unchanged.
int X10HouseLetter(int code);
// The position 1-16 of code 0-15 (the unit number, or the rank of the house
// letter); any other value comes back unchanged.
int X10UnitNumber(int code);

} // namespace core
