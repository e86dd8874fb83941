/*
 * Turns pen modes into R2_* raster codes and builds plain solid, hollow and system-colour brush
 * values.
 */
#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/SysColors.h"

namespace platform {

int PenModeToRop2(TPenMode mode)
{
    switch (mode) {
    case pmBlack: return R2_BLACK;
    case pmWhite: return R2_WHITE;
    case pmNop: return R2_NOP;
    case pmNot: return R2_NOT;
    case pmCopy: return R2_COPYPEN;
    case pmNotCopy: return R2_NOTCOPYPEN;
    case pmMergePenNot: return R2_MERGEPENNOT;
    case pmMaskPenNot: return R2_MASKPENNOT;
    case pmMergeNotPen: return R2_MERGENOTPEN;
    case pmMaskNotPen: return R2_MASKNOTPEN;
    case pmMerge: return R2_MERGEPEN;
    case pmNotMerge: return R2_NOTMERGEPEN;
    case pmMask: return R2_MASKPEN;
    case pmNotMask: return R2_NOTMASKPEN;
    case pmXor: return R2_XORPEN;
    case pmNotXor: return R2_NOTXORPEN;
    }
    // A value outside the listed modes falls back to plain copy.
    return R2_COPYPEN;
}

TLogBrush SolidBrush(COLORREF color)
{
    TLogBrush b;
    b.Style = bsSolid;
    // Only the low 24 bits are kept; anything in the top byte is dropped.
    b.Color = color & 0xFFFFFF;
    return b;
}

TLogBrush HollowBrush()
{
    TLogBrush b;
    b.Style = bsClear;
    return b;
}

TLogBrush GetSysColorBrush(int index)
{
    // The index is resolved to its colour first, then masked like any solid colour.
    return SolidBrush(GetSysColor(index));
}

} // namespace platform
