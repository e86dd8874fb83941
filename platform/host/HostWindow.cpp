/*
 * Joins a top-level control tree to a QWidget. Each host registers in a list shared by the whole
 * process, which HostOf searches and the caret observer walks. The observer is installed with the
 * first host and removed with the last. Painting goes from the control tree into the retained
 * image, then from the image to the screen, with the caret XOR-drawn on top. Invalidated areas are
 * merged and handed to Qt in one queued call. Input events become points, buttons and shift states
 * for the mouse and keyboard functions, run through Guarded, and afterInput then gives back the
 * device contexts.
 */
#include "platform/host/HostWindow.h"

#include "platform/controls/DeviceContexts.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/controls/MouseInput.h"
#include "platform/host/MessagePump.h"
#include "platform/host/QtKeys.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/win/Caret.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<THostWindow*>& hosts()
{
    static std::vector<THostWindow*> h;
    return h;
}

// One observer for the program's one caret: the hosts of the windows it
// leaves and enters show its places again.
void caretChanged(const TCaretInfo& before, const TCaretInfo& after)
{
    // Both the old and the new caret places are repainted, so a caret that moves within one window
    // clears its old place and lights the new one.
    for (const TCaretInfo* caret : {&before, &after}) {
        TWinControl* c = FindControl(caret->Owner);
        if (!c)
            continue;
        if (THostWindow* h = THostWindow::HostOf(c->RootParent()))
            h->ShowCaretPlace(*caret);
    }
}

// Only Shift, Ctrl and Alt are carried; other Qt modifiers are dropped.
TShiftState modifiers(Qt::KeyboardModifiers m)
{
    TShiftState s;
    if (m & Qt::ShiftModifier)
        s << ssShift;
    if (m & Qt::ControlModifier)
        s << ssCtrl;
    if (m & Qt::AltModifier)
        s << ssAlt;
    return s;
}

// Other buttons return false, so their events reach no control, though afterInput still runs.
bool toButton(Qt::MouseButton b, TMouseButton& out)
{
    switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
    }
}

// Truncates toward zero: 3.7 gives 3 and -0.5 gives 0.
TPoint toPoint(const QPointF& p)
{
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

// Cursors that are not listed show the arrow; several of ours share one Qt shape.
Qt::CursorShape cursorShape(TCursor c)
{
    switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

THostWindow::THostWindow(TWinControl* Root, QWidget* parent) : QWidget(parent), root_(Root)
{
    if (hosts().empty())
        SetCaretObserver(caretChanged);
    hosts().push_back(this);
    InstallMessagePump();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The surface is set before HandleNeeded, so the window being created draws into this host.
    // Sizes are at least 1x1, and the whole root is invalidated so the first paint draws all of
    // it.
    Guarded([this] {
        root_->SetSurface(this);
        root_->HandleNeeded();
        resize(std::max(root_->Width(), 1), std::max(root_->Height(), 1));
        ensureImageSize();
        root_->InvalidateInRoot(QRegion(0, 0, root_->Width(), root_->Height()));
    });
}

THostWindow::~THostWindow()
{
    DetachRoot();
    hosts().erase(std::remove(hosts().begin(), hosts().end(), this), hosts().end());
    if (hosts().empty())
        SetCaretObserver(nullptr);
}

void THostWindow::DetachRoot()
{
    if (!root_)
        return;
    // Device contexts are freed while the root still has this surface, and only then is the
    // surface cleared.
    FreeDeviceContexts();
    MouseLeftWindow(root_);
    root_->SetSurface(nullptr);
    root_ = nullptr;
}

void THostWindow::SurfaceRootDestroyed()
{
    // Unlike DetachRoot, the dying root's surface is not reset; the mouse is forgotten rather than
    // told it has left, and the window is hidden.
    FreeDeviceContexts();
    ForgetMouseControl(root_);
    root_ = nullptr;
    hide();
}

THostWindow* THostWindow::HostOf(const TWinControl* Root)
{
    for (THostWindow* h : hosts())
        if (h->root_ && h->root_ == Root)
            return h;
    return nullptr;
}

void THostWindow::ensureImageSize()
{
    if (!root_)
        return;
    QSize want(std::max(root_->Width(), 1), std::max(root_->Height(), 1));
    if (image_.size() == want)
        return;
    // Example: growing from 200x100 to 300x100 keeps the old pixels at the left, fills the new
    // strip with white, then invalidates all of 300x100 so it is repainted.
    QImage fresh(want, QImage::Format_RGB32);
    fresh.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, image_);
    }
    image_ = fresh;
    root_->InvalidateInRoot(QRegion(0, 0, want.width(), want.height()));
}

void THostWindow::PaintNow()
{
    if (!root_)
        return;
    ensureImageSize();
    PaintInvalidArea(root_);
}

QImage THostWindow::Render(bool withCaret)
{
    if (!root_)
        return image_;
    ensureImageSize();
    PaintWholeWindow(root_);
    // The caret is XOR-drawn on a copy, so the retained picture never holds it.
    QImage out = image_.copy();
    QRect caret = caretRect();
    if (withCaret && !caret.isEmpty()) {
        QPainter p(&out);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(caret, Qt::white);
    }
    return out;
}

void THostWindow::ScheduleUpdate(const QRegion& area)
{
    // Only the bounding rectangle of the region is queued.
    queueUpdate(area.boundingRect());
}

void THostWindow::SurfaceChanged(const TRect& area)
{
    // Drawn already: shown at Qt's next paint, without waiting for the
    // invalidations gathered meanwhile.
    update(QRect(area.Left, area.Top, area.Width(), area.Height()));
}

void THostWindow::queueUpdate(const QRect& area)
{
    // A form that opens invalidates its controls one by one, hundreds of
    // areas: they are gathered here, a few rectangles at most, and handed
    // to Qt once.
    if (area.isEmpty())
        return;
    constexpr int kMostRects = 8;
    queued_ += area;
    // Example: the ninth separate rectangle collapses the queue into one bounding rectangle.
    if (queued_.rectCount() > kMostRects)
        queued_ = queued_.boundingRect();
    // Only one queued call is pending at a time; areas that arrive before it runs join queued_ and
    // are shown by it.
    if (updateQueued_)
        return;
    updateQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            updateQueued_ = false;
            update(queued_);
            queued_ = QRegion();
        },
        Qt::QueuedConnection);
}

void THostWindow::SetSurfaceCursor(TCursor cursor)
{
    setCursor(cursorShape(cursor));
}

void THostWindow::ShowCaretPlace(const TCaretInfo& caret)
{
    queueUpdate(caretRectOf(caret));
}

QRect THostWindow::caretRectOf(const TCaretInfo& c) const
{
    if (!c.On || !root_)
        return {};
    TWinControl* owner = FindControl(c.Owner);
    if (!owner || owner->RootParent() != root_ || !owner->Showing())
        return {};
    TRect wr = owner->WindowRectInRoot();
    TRect m = owner->NonClientMargins();
    // In root coordinates, the caret lies in the owner's client area (window rectangle plus
    // non-client margins) at the caret's offset, clipped to the owner's visible area.
    QRect r(wr.Left + m.Left + c.X, wr.Top + m.Top + c.Y, c.Width, c.Height);
    return r & owner->VisibleRegionInRoot(true).boundingRect();
}

void THostWindow::afterInput()
{
    // What the input changed is painted at the next paint event; contexts
    // that canvases took meanwhile are given back now.
    FreeDeviceContexts();
}

void THostWindow::paintEvent(QPaintEvent* event)
{
    // The image is brought up to date before the copy, and an exception while painting still lets
    // the old pixels reach the screen.
    Guarded([this] { PaintNow(); });
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
    QRect caret = caretRect();
    if (!caret.isEmpty()) {
        // XOR against the screen only; the next paint of that area restores it.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(caret, Qt::white);
    }
}

void THostWindow::resizeEvent(QResizeEvent*)
{
    Guarded([this] {
        if (!root_)
            return;
        // SetBounds is called only when the sizes differ, so a resize that the root itself caused
        // does not set the same bounds again.
        if (root_->Width() != width() || root_->Height() != height())
            root_->SetBounds(root_->Left(), root_->Top(), width(), height());
        ensureImageSize();
    });
}

void THostWindow::moveEvent(QMoveEvent*)
{
    Guarded([this] {
        // Only a top-level window tracks its global position into the root's Left and Top.
        if (!root_ || !isWindow())
            return;
        QPoint g = mapToGlobal(QPoint(0, 0));
        if (g.x() != root_->Left() || g.y() != root_->Top())
            root_->SetBounds(g.x(), g.y(), root_->Width(), root_->Height());
    });
}

void THostWindow::mousePressEvent(QMouseEvent* event)
{
    TMouseButton b;
    if (root_ && toButton(event->button(), b))
        Guarded([&] { MouseButtonDown(root_, toPoint(event->position()), b, modifiers(event->modifiers())); });
    afterInput();
}

void THostWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    TMouseButton b;
    if (root_ && toButton(event->button(), b))
        Guarded([&] { MouseButtonDown(root_, toPoint(event->position()), b, modifiers(event->modifiers()), true); });
    afterInput();
}

void THostWindow::mouseReleaseEvent(QMouseEvent* event)
{
    TMouseButton b;
    if (root_ && toButton(event->button(), b))
        Guarded([&] { MouseButtonUp(root_, toPoint(event->position()), b, modifiers(event->modifiers())); });
    afterInput();
}

void THostWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (root_)
        Guarded([&] { MouseMoveTo(root_, toPoint(event->position()), modifiers(event->modifiers())); });
    afterInput();
}

void THostWindow::wheelEvent(QWheelEvent* event)
{
    // Horizontal-only wheel turns are ignored.
    if (root_ && event->angleDelta().y() != 0)
        Guarded([&] {
            MouseWheelTurn(root_, toPoint(event->position()), event->angleDelta().y(), modifiers(event->modifiers()));
        });
    afterInput();
}

void THostWindow::leaveEvent(QEvent*)
{
    if (root_)
        Guarded([this] { MouseLeftWindow(root_); });
}

void THostWindow::keyPressEvent(QKeyEvent* event)
{
    if (!root_)
        return;
    // The keypad modifier lets keypad keys map to their own virtual keys.
    const WORD vk = QtKeyToVirtualKey(event->key(), event->modifiers() & Qt::KeypadModifier);
    TShiftState shift = modifiers(event->modifiers());
    const AnsiString chars = KeyEventChars(*event);
    Guarded([&] {
        // A key without a virtual key (an accented letter of the layout)
        // only types its characters.
        if (vk == 0) {
            for (char c : chars)
                CharTyped(root_, c, shift);
        } else {
            KeyPressed(root_, vk, shift, chars, event->isAutoRepeat());
        }
    });
    afterInput();
}

void THostWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are dropped, so a held key gives one release.
    if (!root_ || event->isAutoRepeat())
        return;
    const WORD vk = QtKeyToVirtualKey(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (vk == 0)
        return;
    Guarded([&] { KeyReleased(root_, vk, modifiers(event->modifiers())); });
    afterInput();
}

void THostWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && root_) {
        const bool active = isActiveWindow();
        Guarded([&] {
            if (root_->HandleAllocated())
                SendMessage(root_->Handle(), WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
        });
    }
    QWidget::changeEvent(event);
}

void THostWindow::closeEvent(QCloseEvent* event)
{
    // The window decides (a form asks its close handlers); by default it
    // hides.
    event->ignore();
    if (!root_)
        return;
    Guarded([this] {
        if (root_->HandleAllocated())
            SendMessage(root_->Handle(), WM_CLOSE);
        if (root_ && !root_->Visible())
            hide();
    });
}

// With false, Qt does not move focus on Tab, so the key reaches keyPressEvent.
bool THostWindow::focusNextPrevChild(bool)
{
    // Tab belongs to our window tree.
    return false;
}

Qt::CursorShape CursorShape(TCursor Cursor)
{
    return cursorShape(Cursor);
}

QImage RenderWindow(TWinControl* Root, bool withCaret)
{
    if (THostWindow* h = THostWindow::HostOf(Root))
        return h->Render(withCaret);
    // A temporary host makes itself the root's surface for the render, and its destructor detaches
    // it again on return.
    THostWindow host(Root);
    QImage out = host.Render(withCaret);
    return out;
}

} // namespace platform
