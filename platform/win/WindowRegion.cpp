/*
 * Keeps one owned region per window in a map; a window with no entry covers its whole rectangle.
 * SetWindowRgn takes ownership at once, so the region is freed on every path, even when the window
 * does not exist, and a null region erases the entry.
 */
#include "platform/win/WindowRegion.h"

#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"

#include <memory>
#include <unordered_map>

namespace platform {
namespace {

std::unordered_map<HWND, std::unique_ptr<TRegion>>& regions()
{
    static std::unordered_map<HWND, std::unique_ptr<TRegion>> r;
    return r;
}

} // namespace

int SetWindowRgn(HWND Wnd, HRGN Rgn, bool Redraw)
{
    std::unique_ptr<TRegion> owned(Rgn);
    if (!IsWindow(Wnd))
        return 0;
    if (owned)
        regions()[Wnd] = std::move(owned);
    else
        regions().erase(Wnd);
    // Sent synchronously, so the window repaints before SetWindowRgn returns.
    if (Redraw)
        SendMessage(Wnd, WM_WINDOWPOSCHANGED);
    return 1;
}

int GetWindowRgn(HWND Wnd, HRGN Rgn)
{
    const TRegion* r = WindowRegion(Wnd);
    // Also fails when Rgn is null, so nothing is written through it.
    if (!r || !Rgn)
        return RGN_ERROR;
    *Rgn = *r;
    return r->Kind();
}

const TRegion* WindowRegion(HWND Wnd)
{
    auto& m = regions();
    auto it = m.find(Wnd);
    return it == m.end() ? nullptr : it->second.get();
}

bool WindowRegionHolds(HWND Wnd, int X, int Y)
{
    const TRegion* r = WindowRegion(Wnd);
    return !r || r->Contains(X, Y);
}

void DropWindowRegion(HWND Wnd)
{
    regions().erase(Wnd);
}

} // namespace platform
