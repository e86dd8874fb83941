#pragma once
// What the form streams need of the drawing types: the names of colours
// ("clBtnFace") and character sets ("DEFAULT_CHARSET"), the names of the
// font, pen and brush enumerations, and the published properties of TFont,
// TPen and TBrush (registered on first use by the streaming tables).

namespace platform {

// Registers the names once; safe to call any number of times.
void RegisterGraphicsTypes();

} // namespace platform
