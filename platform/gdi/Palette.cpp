/*
 * Palettes live on the heap as copies of a TLogPalette: CreatePalette copies, DeleteObject frees,
 * and SelectPalette only swaps the pointer the context holds.
 */
#include "platform/gdi/Palette.h"

#include <algorithm>
#include <utility>

namespace platform {

HPALETTE CreatePalette(const TLogPalette& lp)
{
    if (lp.Entries.empty())
        return nullptr;
    return new TLogPalette(lp);
}

bool DeleteObject(HPALETTE pal)
{
    if (!pal)
        return false;
    delete pal;
    return true;
}

int GetPaletteEntries(HPALETTE pal, int start, int count, PALETTEENTRY* out)
{
    if (!pal || start < 0)
        return 0;
    // The count is clamped to the entries from start on: 16 entries, start 10, count 10 give 6.
    int n = std::max(0, std::min(count, int(pal->Entries.size()) - start));
    if (out)
        std::copy_n(pal->Entries.begin() + start, n, out);
    // Without an output array the total entry count is returned.
    return out ? n : int(pal->Entries.size());
}

HPALETTE SelectPalette(HDC dc, HPALETTE pal, bool)
{
    if (!dc)
        return nullptr;
    return std::exchange(dc->Palette, pal);
}

unsigned RealizePalette(HDC)
{
    return 0;
}

} // namespace platform
