#pragma once
// A copy of what the screen shows in an area (screen coordinates). Where
// the screen cannot be read (no display, a system that refuses it) the
// copy is black, of the area's size all the same.

#include "platform/gdi/Geometry.h"

#include <QImage>

namespace platform {

// The pixels of Area; a null image for an empty area.
QImage CopyScreenArea(const TRect& Area);

} // namespace platform
