#pragma once
// The picture an action brings to a button: its image of the action
// list's images, on a fuchsia ground (the glyph engine's transparent
// colour), the size of the list's pictures.

#include "platform/gdi/Bitmap.h"
#include "platform/rtl/Object.h"

namespace widgets {

// What an action change does to a button's glyph.
enum class TVWKActionGlyph {
    Image, // Target holds the action's picture
    Clear, // the action has no picture: the glyph is cleared
    Keep,  // not an action with pictures, or it is being read: no change
};

// Looks at Sender (the action of an action change) and draws its picture
// into Target when it has one.
TVWKActionGlyph VWKActionGlyph(platform::TObject* Sender, platform::TBitmap* Target);

} // namespace widgets
