/*
 * Maps the names of speed buttons to pan-tilt-zoom commands through a fixed table that is scanned
 * in order.
 */
#include "supervision/PtzButtons.h"

namespace supervision {

namespace {

struct PtzButton {
    const char* name;
    core::PtzCommand command;
};
constexpr PtzButton kPtzButtons[] = {
    {"VWKSpeedButton2", core::PtzCommand::Up},      {"VWKSpeedButton4", core::PtzCommand::Down},
    {"VWKSpeedButton5", core::PtzCommand::Right},   {"VWKSpeedButton6", core::PtzCommand::Left},
    {"VWKSpeedButton3", core::PtzCommand::Home},    {"VWKSpeedButton7", core::PtzCommand::ZoomIn},
    {"VWKSpeedButton8", core::PtzCommand::ZoomOut},
};

} // namespace

// The comparison is exact. For example, "VWKSpeedButton5" gives Right, while an unlisted name such
// as "VWKSpeedButton1" gives no command.
std::optional<core::PtzCommand> PtzButtonCommand(std::string_view name)
{
    for (const PtzButton& b : kPtzButtons)
        if (name == b.name)
            return b.command;
    return std::nullopt;
}

} // namespace supervision
