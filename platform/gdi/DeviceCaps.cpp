/*
 * Answers device-capability queries from the context's surface size and monochrome flag. When
 * there is no context, no surface or an empty surface, it falls back to the screen size from
 * system metrics; an index it does not know reports 0.
 */
#include "platform/gdi/DeviceCaps.h"

#include "platform/gdi/SystemMetrics.h"

namespace platform {

int GetDeviceCaps(HDC dc, int index)
{
    const bool mono = dc && dc->Monochrome();
    QSize size = dc && dc->Surface() ? dc->Surface()->SurfaceSize() : QSize();
    if (size.isEmpty())
        size = QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    switch (index) {
    case HORZRES: return size.width();
    case VERTRES: return size.height();
    // Millimetres are pixels times 25.4 over pixels per inch, in integer arithmetic; at 96 per
    // inch, 1024 pixels give 1024*254/960 = 270.
    case HORZSIZE: return size.width() * 254 / (ScreenPixelsPerInch * 10);
    case VERTSIZE: return size.height() * 254 / (ScreenPixelsPerInch * 10);
    case BITSPIXEL: return mono ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return mono ? 2 : -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY: return ScreenPixelsPerInch;
    case SIZEPALETTE: return 0;
    case COLORRES: return 24;
    default: return 0;
    }
}

} // namespace platform
