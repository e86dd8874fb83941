#pragma once
// The supervision engine that takes the engaged link from the connection
// dialog, bound to the main window (its panels, its Connexion button) and to
// the connection dialog kept alive after a modem engagement.
#include "core/supervision/SupervisionEngine.h"

#include <memory>

namespace supervision {

std::unique_ptr<core::SupervisionEngine> MakeSupervisionEngine();

} // namespace supervision
