#include "platform/controls/DeviceContexts.h"

#include "platform/controls/ControlCanvas.h"
#include "platform/controls/WinControl.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace platform {
namespace {

// The host's retained picture as a window context draws on it. The host
// shows what is drawn when it is drawn: each drawing asks it to update the
// part of the window the context may touch (a control's canvas: the
// control's visible area). A context is kept between drawings (a scrolling
// box takes one for all its steps), so a report when it was taken would
// show its first drawing only.
class TWindowSurface final : public TDrawSurface {
public:
    TWindowSurface(IWindowSurface* host, QImage* image, const TDC& dc) : host_(host), image_(image), dc_(dc) {}
    QImage* SurfacePixels(bool forWrite) override
    {
        if (forWrite && host_ && image_) {
            const QRect b = dc_.EffectiveClip().boundingRect();
            if (!b.isEmpty())
                host_->SurfaceChanged(Rect(b.left(), b.top(), b.right() + 1, b.bottom() + 1));
        }
        return image_;
    }

private:
    IWindowSurface* host_;
    QImage* image_;
    const TDC& dc_;
};

// A window context with the surface it draws on.
struct WindowDC {
    WindowDC(IWindowSurface* host, QImage* image) : surface(host, image, dc), dc(image ? &surface : nullptr) {}
    TWindowSurface surface;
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

// What covers a window in its top-level window: its own child windows and
// the windows above it (the later siblings of it and of each of its
// parents). Windows keep these out of their drawing (WS_CLIPCHILDREN,
// WS_CLIPSIBLINGS): a control that draws outside a paint while another
// window covers it draws nothing over that window.
QRegion coveringWindows(const TWinControl* w)
{
    QRegion covered;
    auto add = [&covered](const TControl* c) {
        const auto* above = static_cast<const TWinControl*>(c);
        if (above->Visible() && above->HandleAllocated())
            covered |= above->VisibleRegionInRoot(false);
    };
    for (const TControl* c : w->WinControls())
        add(c);
    for (const TWinControl* x = w; x->Parent(); x = x->Parent()) {
        const std::vector<TControl*>& siblings = x->Parent()->WinControls();
        auto it = std::find(siblings.begin(), siblings.end(), x);
        if (it == siblings.end())
            continue;
        for (++it; it != siblings.end(); ++it)
            add(*it);
    }
    return covered;
}

HDC acquire(HWND wnd, bool whole)
{
    TWinControl* w = FindControl(wnd);
    if (!w)
        return nullptr;
    IWindowSurface* surface = w->Surface();
    QImage* image = surface ? surface->SurfaceImage() : nullptr;
    auto holder = std::make_unique<WindowDC>(surface, image);
    holder->control = w;
    const TRect wr = w->WindowRectInRoot();
    TPoint origin = wr.TopLeft();
    if (!whole) {
        TRect m = w->NonClientMargins();
        origin.X += m.Left;
        origin.Y += m.Top;
    }
    holder->dc.S.ViewportOrg = origin;
    holder->dc.SystemClip = w->Showing() ? w->VisibleRegionInRoot(!whole) - coveringWindows(w) : QRegion();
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
