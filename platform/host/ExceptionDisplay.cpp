#include "platform/host/ExceptionDisplay.h"

#include "platform/host/MessageBox.h"

namespace platform {

void ShowException(std::exception_ptr e)
{
    if (!e || IsAbort(e))
        return;
    AnsiString msg = ExceptionMessage(e);
    // A message that does not end in punctuation gets a full stop.
    if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.')
        msg += '.';
    MessageBox(msg, GetApplicationTitle(), MB_OK | MB_ICONSTOP);
}

} // namespace platform
