#pragma once
// Access to the desktop's visual styles. This system has none that the
// controls could draw with, so every control draws unthemed and no themed
// drawing routine exists to be called.

namespace widgets {

inline constexpr bool XPThemesAvailable = false;

} // namespace widgets
