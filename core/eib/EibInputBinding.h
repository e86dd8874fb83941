#pragma once
// Storing and freeing an EIB/KNX input variable, with the marks a binding
// sets in the records of the loop or technical input it feeds: a loop's
// used bit (alarm contact) or tamper-watch bit (tamper contact); a
// technical input's used bit and how its value arrives (one bit or a
// value, technical or temperature scale). A mark that a variable set is
// released when the variable is freed or bound elsewhere, unless another
// source still sets it (EibInputMarks: another variable, the loops tab's
// reception of the loop, a wired or radio source).

#include "core/image/EibRegion.h"

namespace core {

// Writes the variable and sets the marks of its function and data type;
// the marks of the function it held before are released as above.
void StoreEibInput(int n, const EibInputSlot& slot);
// Address, function and data type 0; the marks released as above.
void DeleteEibInput(int n);

} // namespace core
