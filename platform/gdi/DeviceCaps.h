#pragma once
// What a device context reports of its device: a true-colour screen of
// 1024 x 768 at 96 dots per inch.

#include "platform/gdi/Dc.h"

namespace platform {

enum : int {
    HORZSIZE = 4,
    VERTSIZE = 6,
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    NUMCOLORS = 24,
    RASTERCAPS = 38,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    SIZEPALETTE = 104,
    COLORRES = 108
};
enum : int { RC_BITBLT = 0x0001, RC_STRETCHBLT = 0x0800, RC_PALETTE = 0x0100 };

// A bitmap's context reports the bitmap's size and depth.
int GetDeviceCaps(HDC dc, int index);

} // namespace platform
