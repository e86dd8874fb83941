#pragma once
// Shared constants of the library's classes.

namespace widgets {

// Field separator of the text forms of rectangles, points and fonts.
inline constexpr char IDS_DEFAULTDELIMITER = ',';

} // namespace widgets
