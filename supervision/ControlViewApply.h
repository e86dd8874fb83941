#pragma once
// Writes what the supervision decoders say (core ControlViews) into the
// controls of a form, found by name: captions or texts, colours, font
// colours, pictures and glyphs loaded by name, visibility, checked states,
// list entries, gauges, hints, bounds and Tags. A name the form lacks, or a
// field its control does not publish, is left out. The caller holds the
// views' guard (core::ApplyWithGuard) around this.
#include "core/supervision/ControlView.h"
#include "platform/rtl/Component.h"

namespace supervision {

void ApplyControlViews(platform::TComponent* Owner, const core::ControlViews& Views);

} // namespace supervision
