/*
 * Grabs a screen area into a 32-bit RGB image that, for a non-empty area, has the area's size. The
 * image starts black, and only the part the grab returns is copied over it, row by row.
 */
#include "platform/win/ScreenCopy.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace platform {

QImage CopyScreenArea(const TRect& Area)
{
    if (Area.Width() <= 0 || Area.Height() <= 0)
        return QImage();
    QImage copy(Area.Width(), Area.Height(), QImage::Format_RGB32);
    copy.fill(Qt::black);
    QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return copy;
    const QImage shot = screen->grabWindow(0, Area.Left, Area.Top, Area.Width(), Area.Height()).toImage();
    if (shot.isNull())
        return copy;
    // A screen smaller than the area leaves the rest black.
    const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
    // Copying stops at the smaller size in each direction, so a short grab leaves black rows and
    // columns.
    for (int y = 0; y < std::min(rgb.height(), copy.height()); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), std::min(rgb.width(), copy.width()),
                    reinterpret_cast<QRgb*>(copy.scanLine(y)));
    return copy;
}

} // namespace platform
