/*
 * Answers screen questions from the primary QScreen while a GUI application runs. Otherwise it
 * falls back on the system metrics, with the work area equal to the whole screen.
 */
#include "platform/win/Screens.h"

#include "platform/gdi/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

QScreen* primary()
{
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}

TRect FromQRect(const QRect& r)
{
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

} // namespace

TRect PrimaryScreenRect()
{
    if (QScreen* s = primary())
        return FromQRect(s->geometry());
    return Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

TRect PrimaryWorkArea()
{
    if (QScreen* s = primary())
        return FromQRect(s->availableGeometry());
    return PrimaryScreenRect();
}

bool WorkAreaAt(TPoint Point, TRect& Area)
{
    // Without a GUI application there is no screen to ask, so no work area is reported.
    if (!qGuiApp)
        return false;
    QScreen* s = QGuiApplication::screenAt(QPoint(Point.X, Point.Y));
    if (!s)
        return false;
    Area = FromQRect(s->availableGeometry());
    return true;
}

int ScreenColorDepth()
{
    if (QScreen* s = primary())
        return s->depth();
    // Without a screen, 24 bits per pixel is reported.
    return 24;
}

} // namespace platform
