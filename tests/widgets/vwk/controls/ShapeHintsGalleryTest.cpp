// Renders the shaped hints into a PNG under the build tree (renders/), for
// a person to look at: each style, with the nose on each side and the
// solid and tracing shadows, each window laid over a striped "desktop"
// through its own mask, as the screen would show it. The test checks only
// that the sheet was written.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"

#include "platform/host/HostWindow.h"
#include "widgets/vwk/controls/Vwkshapehintwindow.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

TEST(ShapeHintsGallery, EachShape)
{
    testkit::VirtualClock clock;
    QImage desk(760, 420, QImage::Format_RGB32);
    QPainter painter(&desk);
    for (int y = 0; y < desk.height(); y += 10)
        painter.fillRect(0, y, desk.width(), 10, (y / 10) % 2 ? QColor(0x3A, 0x6E, 0xA5) : QColor(0x4A, 0x7E, 0xB5));
    struct Cell {
        TVWKHintStyle style;
        TVWKHintPosition position;
        TVWKShadowStyle shadow;
        const char* text;
    };
    const Cell cells[] = {
        {hsRect, hpBelowRight, hssNone, "Rectangle"},
        {hsRoundRect, hpBelowRight, hssSolid, "Rounded, solid shadow"},
        {hsEllipse, hpBelowRight, hssTracing, "Ellipse, tracing shadow"},
        {hsNoseRect, hpBelowRight, hssSolid, "Nose below right"},
        {hsNoseRoundRect, hpBelowLeft, hssSolid, "Nose below left"},
        {hsNoseRoundRect, hpAboveRight, hssTracing, "Nose above right"},
        {hsNoseRect, hpAboveLeft, hssNone, "Nose above left"},
        {hsNoseEllipse, hpBelowRight, hssSolid, "Ellipse with a nose"},
        {hsNoseEllipse, hpAboveLeft, hssSolid, "Ellipse nose above left, on two lines of text"},
    };
    for (int i = 0; i < 9; ++i) {
        const Cell& cell = cells[i];
        TVWKMessageHint m(nullptr);
        m.SetSetCapture(false);
        m.SetStyle(cell.style);
        m.SetPosition(cell.position);
        m.Shadow()->SetStyle(cell.shadow);
        m.Shadow()->SetColor(TColor(0x202020));
        m.SetMaxWidth(150);
        const bool left = cell.position == hpAboveLeft || cell.position == hpBelowLeft;
        const bool above = cell.position == hpAboveLeft || cell.position == hpAboveRight;
        // The point each hint shows for: a cross on the desktop.
        const TPoint at{30 + (i % 3) * 250 + (left ? 200 : 0), 30 + (i / 3) * 130 + (above ? 100 : 0)};
        m.ShowMessage(cell.text, at.X, at.Y);
        TVWKShapeHintWindow* w = m.Window();
        ASSERT_NE(w, nullptr);
        const QImage picture = w->Host()->Render();
        painter.save();
        painter.translate(w->Left(), w->Top());
        painter.setClipRegion(w->Shape().Q());
        painter.drawImage(0, 0, picture);
        painter.restore();
        painter.setPen(Qt::yellow);
        painter.drawLine(at.X - 4, at.Y, at.X + 4, at.Y);
        painter.drawLine(at.X, at.Y - 4, at.X, at.Y + 4);
    }
    painter.end();
    EXPECT_FALSE(testkit::SavePng(desk, "shape-hints.png").empty());
}
