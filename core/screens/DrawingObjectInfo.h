#pragma once
// What the live architecture screens say about the object under the mouse:
// a text of several lines for the " Exploitation " box (the object's item,
// its name and its live state) and one line for the main window's
// information line. Built from the object's Logic, State and Value as the
// live refresh left them, the names copy, the scenario names and camera
// records of the image, and the status pages where the state needs more
// (a loop's tamper circuit, a zone's set-point mode).

#include "core/screens/DrawingObject.h"
#include "core/supervision/StatusSource.h"

namespace core {

struct DrawingObjectInfo {
    AnsiString text; // the box
    AnsiString line; // the information line
};

// The texts for `object`, or for no object at all when it is null. An
// object whose Logic names no item of its type shows its number alone,
// without a name or a state.
DrawingObjectInfo DescribeDrawingObject(const TObjet* object, const StatusSource& s);

} // namespace core
