#include "platform/host/ExceptionHandler.h"

#include "platform/host/MessageBox.h"
#include "platform/rtl/Exceptions.h"

namespace platform {
namespace {

TExceptionHandler& handler()
{
    static TExceptionHandler h;
    return h;
}

bool isAbort(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TExceptionHandler SetExceptionHandler(TExceptionHandler h)
{
    TExceptionHandler old = std::move(handler());
    handler() = std::move(h);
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

void ShowException(std::exception_ptr e)
{
    if (!e || isAbort(e))
        return;
    AnsiString msg = ExceptionMessage(e);
    // A message that does not end in punctuation gets a full stop.
    if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.')
        msg += '.';
    MessageBox(msg, GetApplicationTitle(), MB_OK | MB_ICONSTOP);
}

void HandleException(std::exception_ptr e)
{
    try {
        if (handler())
            handler()(e);
        else
            ShowException(e);
    } catch (...) {
        // The handler itself failed; nothing sensible is left to do but go on.
    }
}

} // namespace platform
