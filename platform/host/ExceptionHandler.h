#pragma once
// One place for exceptions that reach the event loop. Every entry from Qt
// (paint, input, timers, posted messages) runs guarded: an exception is
// handed to the handler, which shows it, and the program goes on. The
// application object installs its own handler; the default shows the
// message in an error box captioned with the program's title and stays
// silent for EAbort.

#include "platform/sys/Cp1252.h"

#include <exception>
#include <functional>

namespace platform {

using TExceptionHandler = std::function<void(std::exception_ptr)>;

// Returns the handler installed before; null restores the default.
TExceptionHandler SetExceptionHandler(TExceptionHandler handler);
// Hands the exception to the handler; never throws.
void HandleException(std::exception_ptr e);
// The default handling: the error box (nothing for EAbort).
void ShowException(std::exception_ptr e);
// The text an exception carries (the message of a framework exception).
AnsiString ExceptionMessage(std::exception_ptr e);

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
