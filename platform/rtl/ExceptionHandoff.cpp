/*
 * Keeps one handler and one display for exceptions that reach the event loop; each setter swaps in
 * the new one and returns the old. HandleException tries the handler, then the display, then
 * standard error, and swallows anything they throw. Message extraction and the abort test work by
 * rethrowing the exception_ptr and catching by type.
 */
#include "platform/rtl/ExceptionHandoff.h"

#include "platform/rtl/Exceptions.h"

#include <cstdio>

namespace platform {
namespace {

// The installed handler and the display behind it.
struct Receivers {
    TExceptionHandler handler;
    TExceptionHandler display;
};

Receivers& receivers()
{
    static Receivers r;
    return r;
}

TExceptionHandler Swap(TExceptionHandler& slot, TExceptionHandler value)
{
    TExceptionHandler old = std::move(slot);
    slot = std::move(value);
    return old;
}

} // namespace

bool IsAbort(std::exception_ptr e)
{
    try {
        // Rethrowing is how the dynamic type behind an exception_ptr is tested.
        std::rethrow_exception(e);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

TExceptionHandler SetExceptionHandler(TExceptionHandler h)
{
    return Swap(receivers().handler, std::move(h));
}

TExceptionHandler SetExceptionDisplay(TExceptionHandler d)
{
    return Swap(receivers().display, std::move(d));
}

AnsiString ExceptionMessage(std::exception_ptr e)
{
    // A null exception_ptr gives empty text instead of rethrowing.
    if (!e)
        return AnsiString();
    try {
        std::rethrow_exception(e);
    } catch (const Exception& ex) {
        return ex.Message;
    } catch (const std::exception& ex) {
        // The what() text goes through Utf8ToAnsi, so the result has the same encoding as Message.
        return Utf8ToAnsi(ex.what());
    } catch (...) {
        return "Exception inconnue";
    }
}

void HandleException(std::exception_ptr e)
{
    try {
        const Receivers& r = receivers();
        // A set handler takes precedence, and the display is then never called.
        if (r.handler)
            r.handler(e);
        else if (r.display)
            r.display(e);
        else if (e && !IsAbort(e))
            std::fprintf(stderr, "%s\n", AnsiToUtf8(ExceptionMessage(e)).c_str());
    } catch (...) {
        // The handler itself failed; nothing sensible is left to do but go on.
    }
}

} // namespace platform
