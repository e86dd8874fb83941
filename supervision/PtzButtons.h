#pragma once
// The speed buttons of a "Contrôle" group, as the supervision's zoom view
// and the architecture screens' camera viewer both name them: each button's
// pan-tilt-zoom command found from its name, for the one click handler they
// share.
#include "core/supervision/Cameras.h"

#include <optional>
#include <string_view>

namespace supervision {

// VWKSpeedButton2 up, 3 home, 4 down, 5 right, 6 left, 7 zoom in, 8 zoom
// out; none for another name.
std::optional<core::PtzCommand> PtzButtonCommand(std::string_view name);

} // namespace supervision
