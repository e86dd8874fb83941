#pragma once
// How the program shows an exception that reached the event loop: an error
// box captioned with the program's title, nothing for EAbort. Start-up
// installs it as the hand-off's display (platform/rtl/ExceptionHandoff.h).

#include "platform/rtl/ExceptionHandoff.h"

namespace platform {

void ShowException(std::exception_ptr e);

} // namespace platform
