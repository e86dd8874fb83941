#pragma once
// The library's own message texts and names.

namespace widgets::vwkconst {

inline constexpr const char* SIntervalNotCompatible = "Interval not compatible with MinInterval property!";
inline constexpr const char* SInvalidOwnerOrList = ": Invalid Owner or List";
inline constexpr const char* SOneInstInvalidOwner = "Invalid owner (<>TForm) or second instance on a form";
// The face rotated captions switch to when theirs is no TrueType face.
inline constexpr const char* VWK_DEFAULTFONT = "Arial";

} // namespace widgets::vwkconst
