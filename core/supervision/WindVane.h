#pragma once
// The wind vane: the wind direction as one of eight compass sectors, the
// sector's letters in red and a wind picture pointing that way. The vane of
// the supervision form and that of every photo screen show the same views.

#include "core/supervision/ControlView.h"

#include <optional>

namespace core {

// The sector 0-7 (N, N-E, E, … N-O) of a direction in 2-degree units; nothing
// for a direction of 192 or more (384 degrees and beyond).
std::optional<int> WindSector(int direction);

// The frame's labels N, NE, E, SE, S, SO, O, NO and its picture Image; empty
// (the frame unchanged) for a direction past the compass.
ControlViews WindVaneViews(int direction);

} // namespace core
