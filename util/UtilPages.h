#pragma once
// The pages of the Utilisation tab set that the user-programming pages jump
// to, and what those pages share.
namespace util {

inline constexpr int kProgramsPage = 0;  // day cycles and weekly programs
inline constexpr int kSetPointsPage = 1; // heating and cooling set-points
inline constexpr int kScenariosPage = 6;

} // namespace util
