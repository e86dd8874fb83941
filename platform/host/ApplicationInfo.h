#pragma once
// What the program says about itself: its name, version and publisher, as
// set on the application at start-up (empty when not set). The layers
// above ask here rather than Qt.

#include "platform/sys/Cp1252.h"

namespace platform {

struct TApplicationInfo {
    AnsiString Name;
    AnsiString Version;
    AnsiString Organization;
};

TApplicationInfo GetApplicationInfo();

} // namespace platform
