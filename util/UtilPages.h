#pragma once
// The pages of the Utilisation tab set that the user-programming pages jump
// to, and what those pages share.
namespace util {

inline constexpr int kProgramsPage = 0;  // day cycles and weekly programs
inline constexpr int kSetPointsPage = 1; // heating and cooling set-points
inline constexpr int kScenariosPage = 6;
inline constexpr int kOutputProgramsPage = 2;
inline constexpr int kArmingProgramsPage = 3;
inline constexpr int kAccessControlPage = 4;
inline constexpr int kCalendarPage = 5;

} // namespace util
