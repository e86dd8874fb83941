/*
 * Queues the call on the application object's thread with Qt's queued invocation, inside Guarded,
 * so an exception reaches the common handler.
 */
#include "platform/host/PostedCalls.h"

#include "platform/rtl/ExceptionHandoff.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

bool PostToUiThread(std::function<void()> Call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !Call)
        return false;
    return QMetaObject::invokeMethod(
        app, [call = std::move(Call)] { Guarded(call); }, Qt::QueuedConnection);
}

} // namespace platform
