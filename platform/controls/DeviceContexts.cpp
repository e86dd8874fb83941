#include "platform/controls/DeviceContexts.h"

#include "platform/controls/ControlCanvas.h"
#include "platform/controls/WinControl.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace platform {
namespace {

// A window context with the surface it draws on.
struct WindowDC {
    explicit WindowDC(QImage* image) : surface(image), dc(image ? &surface : nullptr) {}
    TImageSurface surface;
    TDC dc;
    TWinControl* control = nullptr;
};

struct DCState {
    std::map<HDC, std::unique_ptr<WindowDC>> dcs;
    std::vector<TControlCanvas*> canvases;
};

DCState& contextState()
{
    static DCState s;
    return s;
}

HDC acquire(HWND wnd, bool whole)
{
    TWinControl* w = FindControl(wnd);
    if (!w)
        return nullptr;
    IWindowSurface* surface = w->Surface();
    QImage* image = surface ? surface->SurfaceImage() : nullptr;
    auto holder = std::make_unique<WindowDC>(image);
    holder->control = w;
    const TRect wr = w->WindowRectInRoot();
    TPoint origin = wr.TopLeft();
    if (!whole) {
        TRect m = w->NonClientMargins();
        origin.X += m.Left;
        origin.Y += m.Top;
    }
    holder->dc.S.ViewportOrg = origin;
    QRegion visible = w->Showing() ? w->VisibleRegionInRoot(!whole) : QRegion();
    holder->dc.SystemClip = visible;
    if (surface && !visible.isEmpty()) {
        QRect b = visible.boundingRect();
        surface->SurfaceChanged(Rect(b.left(), b.top(), b.right() + 1, b.bottom() + 1));
    }
    HDC dc = &holder->dc;
    contextState().dcs.emplace(dc, std::move(holder));
    return dc;
}

} // namespace

HDC GetDC(HWND Wnd)
{
    return acquire(Wnd, false);
}

HDC GetWindowDC(HWND Wnd)
{
    return acquire(Wnd, true);
}

int ReleaseDC(HWND, HDC DC)
{
    return contextState().dcs.erase(DC) ? 1 : 0;
}

void RegisterCanvasDC(TControlCanvas* Canvas)
{
    auto& c = contextState().canvases;
    if (std::find(c.begin(), c.end(), Canvas) == c.end())
        c.push_back(Canvas);
}

void UnregisterCanvasDC(TControlCanvas* Canvas)
{
    auto& c = contextState().canvases;
    c.erase(std::remove(c.begin(), c.end(), Canvas), c.end());
}

void FreeDeviceContexts()
{
    std::vector<TControlCanvas*> canvases = contextState().canvases;
    for (TControlCanvas* c : canvases)
        c->FreeWindowDC();
}

void FreeDeviceContextsOf(TWinControl* Control)
{
    std::vector<TControlCanvas*> canvases = contextState().canvases;
    for (TControlCanvas* c : canvases) {
        auto it = contextState().dcs.find(c->WindowDC());
        if (it != contextState().dcs.end() && it->second->control == Control)
            c->FreeWindowDC();
    }
}

} // namespace platform
