/*
 * Keeps the cursor position and an optional clip in one process-wide record. Every position that
 * comes in, from the pointer, SetCursorPos or mouse input, passes through the same clamp. The real
 * pointer is moved only under a GUI application whose platform is neither offscreen nor minimal.
 */
#include "platform/win/CursorPosition.h"

#include "platform/gdi/SystemMetrics.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

struct CursorState {
    TPoint pos;
    std::optional<TRect> clip;
};

CursorState& state()
{
    static CursorState s;
    return s;
}

// A display whose pointer we may read and move (not the offscreen
// platform of the tests, nor a program without a GUI).
bool realPointer()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

TRect screenRect()
{
    return Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

TPoint clamp(TPoint p)
{
    const std::optional<TRect>& c = state().clip;
    if (!c)
        return p;
    // Right and bottom are exclusive, hence the - 1: with a clip of (10,10)-(20,20), the point
    // (25,5) becomes (19,10).
    return {std::clamp(p.X, c->Left, c->Right - 1), std::clamp(p.Y, c->Top, c->Bottom - 1)};
}

void place(TPoint p)
{
    state().pos = p;
    if (realPointer())
        QCursor::setPos(p.X, p.Y);
}

} // namespace

bool GetCursorPos(TPoint& Point)
{
    if (realPointer()) {
        const QPoint q = QCursor::pos();
        // Reading the pointer stores its position clamped to the clip; the pointer itself is not
        // moved here.
        state().pos = clamp({q.x(), q.y()});
    }
    Point = state().pos;
    return true;
}

bool SetCursorPos(int X, int Y)
{
    place(clamp({X, Y}));
    return true;
}

bool ClipCursor(const TRect* Rect)
{
    if (!Rect || IsRectEmpty(*Rect)) {
        state().clip.reset();
        return true;
    }
    state().clip = *Rect;
    TPoint p;
    GetCursorPos(p);
    const TPoint inside = clamp(p);
    if (inside != p)
        place(inside);
    return true;
}

bool GetClipCursor(TRect& Rect)
{
    Rect = state().clip ? *state().clip : screenRect();
    return true;
}

bool CursorClipped()
{
    return state().clip.has_value();
}

TPoint CursorMovedTo(TPoint Screen)
{
    const TPoint p = clamp(Screen);
    if (p != Screen)
        place(p);
    else
        state().pos = p;
    return p;
}

void ResetCursorState()
{
    state() = CursorState{};
}

} // namespace platform
