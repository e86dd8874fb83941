/*
 * Shows a root control in a host window and drives it with synthetic mouse and keyboard input.
 * Pointer methods convert a point in a control's client coordinates to root-relative ones and pass
 * it to the platform input routines, always addressed to the root. Mouse input state is reset on
 * construction and destruction so one window's state does not carry into the next. Helpers also
 * save images as PNG and count pixels of one colour.
 */
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/KeyboardInput.h"
#include "platform/controls/MouseInput.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <stdexcept>

namespace testkit {

using namespace platform;

OffscreenWindow::OffscreenWindow(TWinControl* root) : root_(root)
{
    ResetMouseInput();
    host_ = std::make_unique<THostWindow>(root);
    host_->show();
    // Activation is sent after the host is shown.
    SendMessage(root->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
}

OffscreenWindow::~OffscreenWindow()
{
    // Deactivation mirrors the constructor and is skipped when the root has no handle.
    if (root_->HandleAllocated())
        SendMessage(root_->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    host_.reset();
    ResetMouseInput();
}

TPoint OffscreenWindow::RootPoint(const TControl* c, int x, int y) const
{
    TPoint s = c->ClientToScreen({x, y});
    // A control whose client origin is at screen 30,40 under a root at Left 10, Top 20: point 5,5
    // becomes 35,45 on screen and 25,25 for the root.
    return {s.X - root_->Left(), s.Y - root_->Top()};
}

void OffscreenWindow::MoveTo(const TControl* c, int x, int y, TShiftState shift)
{
    MouseMoveTo(root_, RootPoint(c, x, y), shift);
}

void OffscreenWindow::Press(const TControl* c, int x, int y, TMouseButton b, TShiftState shift)
{
    MouseButtonDown(root_, RootPoint(c, x, y), b, shift);
}

void OffscreenWindow::Release(const TControl* c, int x, int y, TMouseButton b, TShiftState shift)
{
    MouseButtonUp(root_, RootPoint(c, x, y), b, shift);
}

void OffscreenWindow::Click(const TControl* c, int x, int y, TMouseButton b, TShiftState shift)
{
    // Moving first puts the pointer over the control before the press; all three steps use the
    // same shift.
    MoveTo(c, x, y, shift);
    Press(c, x, y, b, shift);
    Release(c, x, y, b, shift);
}

void OffscreenWindow::DoubleClick(const TControl* c, int x, int y)
{
    TPoint p = RootPoint(c, x, y);
    MouseMoveTo(root_, p, {});
    MouseButtonDown(root_, p, mbLeft, {});
    MouseButtonUp(root_, p, mbLeft, {});
    // The second press passes true to mark it as the double click; shift is empty and the button
    // is always left.
    MouseButtonDown(root_, p, mbLeft, {}, true);
    MouseButtonUp(root_, p, mbLeft, {});
}

void OffscreenWindow::Wheel(const TControl* c, int x, int y, int delta, TShiftState shift)
{
    MouseWheelTurn(root_, RootPoint(c, x, y), delta, shift);
}

void OffscreenWindow::LeaveWindow()
{
    MouseLeftWindow(root_);
}

void OffscreenWindow::Key(WORD vk, TShiftState shift, const AnsiString& chars)
{
    // A press then its release; chars is the text the press produces.
    KeyPressed(root_, vk, shift, chars);
    KeyReleased(root_, vk, shift);
}

void OffscreenWindow::Type(const AnsiString& text)
{
    // Each character is sent on its own, without key-down or key-up.
    for (char c : text)
        CharTyped(root_, c);
}

std::string SavePng(const QImage& image, const std::string& name)
{
    // A set, non-empty VELTRIX_RENDER_DIR takes precedence over a renders directory beside the
    // program.
    const char* env = std::getenv("VELTRIX_RENDER_DIR");
    // Beside the test program, never in the source tree.
    QString dir =
        env && *env ? QString::fromLocal8Bit(env) : QDir(QCoreApplication::applicationDirPath()).filePath("renders");
    QDir().mkpath(dir);
    QString path = QDir(dir).filePath(QString::fromStdString(name));
    // Failure to write throws; on success the full path is returned.
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path.toStdString();
}

unsigned PixelRgb(const QImage& image, int x, int y)
{
    // The mask drops the alpha byte, leaving 0xRRGGBB.
    return image.pixel(x, y) & 0xFFFFFFu;
}

int CountRgb(const QImage& image, unsigned rgb, platform::TRect r)
{
    // A rectangle with negative Right means the whole image.
    if (r.Right < 0)
        r = platform::Rect(0, 0, image.width(), image.height());
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += PixelRgb(image, x, y) == rgb;
    return n;
}

} // namespace testkit
