/*
 * Filters the Qt events of a form's top-level window; the filter installs itself in its
 * constructor and removes itself in its destructor. A window state change becomes wsMinimized,
 * wsMaximized or wsNormal and is passed to the form. A drag is accepted only when it carries local
 * files and some window under the point accepts dropped files. A drop posts WM_DROPFILES to that
 * window, with the point in its client coordinates. Calls into form code run inside Guarded.
 */
#include "platform/forms/FormWindow.h"

#include "platform/controls/MouseInput.h"
#include "platform/forms/Form.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/win/FileDrop.h"
#include "platform/win/Window.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace platform {
namespace {

TPoint formPoint(const QPointF& p)
{
    // Fractional positions are cut toward zero, so 12.7 becomes 12.
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

// The window at a point of the form that takes dropped files: the one under
// the point or the nearest parent of it that accepts them.
TWinControl* dropTarget(TForm* form, TPoint p)
{
    // Climbs from the innermost window at the point through its parents; returns null when none of
    // them has a handle that accepts files.
    for (TWinControl* w = WindowAtPoint(form, p); w; w = w->Parent())
        if (w->HandleAllocated() && AcceptsDroppedFiles(w->WindowHandle()))
            return w;
    return nullptr;
}

} // namespace

std::vector<std::string> DroppedLocalFiles(const QMimeData* data)
{
    std::vector<std::string> out;
    // Null data or data without URLs gives an empty list; URLs that are not local files are
    // skipped.
    if (!data || !data->hasUrls())
        return out;
    for (const QUrl& u : data->urls())
        if (u.isLocalFile())
            out.push_back(Utf8ToAnsi(u.toLocalFile().toStdString()));
    return out;
}

TFormWindowEvents::TFormWindowEvents(TForm* form, QWidget* window) : form_(form), window_(window)
{
    window_->setAcceptDrops(true);
    window_->installEventFilter(this);
}

TFormWindowEvents::~TFormWindowEvents()
{
    window_->removeEventFilter(this);
}

bool TFormWindowEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange: {
        const Qt::WindowStates s = window_->windowState();
        Guarded([&] {
            // Minimised is tested first, so a window flagged both minimised and maximised reports
            // wsMinimized.
            form_->HostWindowStateChanged(s & Qt::WindowMinimized   ? wsMinimized
                                          : s & Qt::WindowMaximized ? wsMaximized
                                                                    : wsNormal);
        });
        // Returning false lets the window handle the state change too.
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDropEvent*>(event);
        bool ok = false;
        Guarded([&] { ok = !DroppedLocalFiles(e->mimeData()).empty() && dropTarget(form_, formPoint(e->position())); });
        if (ok)
            e->acceptProposedAction();
        else
            e->ignore();
        // Drag events are consumed whether they were accepted or ignored.
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        Guarded([&] {
            const std::vector<std::string> files = DroppedLocalFiles(e->mimeData());
            const TPoint p = formPoint(e->position());
            TWinControl* target = files.empty() ? nullptr : dropTarget(form_, p);
            if (!target) {
                e->ignore();
                return;
            }
            // The point goes from the form's client coordinates to the screen and then to the
            // target's; inClient tells whether it lies in the target's client rectangle.
            const TPoint client = target->ScreenToClient(form_->ClientToScreen(p));
            const bool inClient = PtInRect(target->ClientRect(), client);
            PostMessage(target->Handle(), WM_DROPFILES, MakeFileDrop(files, client, inClient), 0);
            e->acceptProposedAction();
        });
        return true;
    }
    default: return false;
    }
}

} // namespace platform
