#pragma once
// The library's own message texts.

namespace widgets::vwkconst {

inline constexpr const char* SIntervalNotCompatible = "Interval not compatible with MinInterval property!";
inline constexpr const char* SInvalidOwnerOrList = ": Invalid Owner or List";
inline constexpr const char* SOneInstInvalidOwner = "Invalid owner (<>TForm) or second instance on a form";

} // namespace widgets::vwkconst
