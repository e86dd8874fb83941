#pragma once
// One place for exceptions that reach the event loop. Every entry from Qt
// (paint, input, timers, posted messages) runs guarded: an exception is
// handed to the handler and the program goes on. The application object
// installs its own handler; without one the exception goes to the display
// that start-up installs (the host's error box, silent for EAbort).
//
// The hand-off lives below every window layer so that controls, the host
// and the forms can all guard their entries without reaching up to the
// layer that shows the message.

#include "platform/sys/Cp1252.h"

#include <exception>
#include <functional>

namespace platform {

using TExceptionHandler = std::function<void(std::exception_ptr)>;

// Returns the handler installed before; null restores the display.
TExceptionHandler SetExceptionHandler(TExceptionHandler handler);
// What happens to an exception when no handler is installed; returns the
// display installed before. Without one the message goes to the standard
// error stream (nothing for EAbort).
TExceptionHandler SetExceptionDisplay(TExceptionHandler display);
// Hands the exception to the handler; never throws.
void HandleException(std::exception_ptr e);
// The text an exception carries (the message of a framework exception).
AnsiString ExceptionMessage(std::exception_ptr e);
// Whether the exception is the silent EAbort.
bool IsAbort(std::exception_ptr e);

// Runs f; an exception it raises goes to HandleException.
template <class F>
void Guarded(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

} // namespace platform
