#include "platform/rtl/ExceptionHandoff.h"

#include "platform/rtl/Exceptions.h"

#include <cstdio>

namespace platform {
namespace {

TExceptionHandler& handler()
{
    static TExceptionHandler h;
    return h;
}

TExceptionHandler& display()
{
    static TExceptionHandler d;
    return d;
}

} // namespace

bool IsAbort(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

TExceptionHandler SetExceptionHandler(TExceptionHandler h)
{
    TExceptionHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

TExceptionHandler SetExceptionDisplay(TExceptionHandler d)
{
    TExceptionHandler old = std::move(display());
    display() = std::move(d);
    return old;
}

AnsiString ExceptionMessage(std::exception_ptr e)
{
    if (!e)
        return AnsiString();
    try {
        std::rethrow_exception(e);
    } catch (const Exception& ex) {
        return ex.Message;
    } catch (const std::exception& ex) {
        return Utf8ToAnsi(ex.what());
    } catch (...) {
        return "Exception inconnue";
    }
}

void HandleException(std::exception_ptr e)
{
    try {
        if (handler())
            handler()(e);
        else if (display())
            display()(e);
        else if (e && !IsAbort(e))
            std::fprintf(stderr, "%s\n", AnsiToUtf8(ExceptionMessage(e)).c_str());
    } catch (...) {
        // The handler itself failed; nothing sensible is left to do but go on.
    }
}

} // namespace platform
