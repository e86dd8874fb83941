#pragma once
// The framework's French texts of the control classes (CP1252).

namespace platform::controltext {

inline constexpr const char* SCannotFocus = "Impossible de focaliser une fen\xEAtre d\xE9sactiv\xE9"
                                            "e ou invisible";
inline constexpr const char* SParentRequired = "Le contr\xF4le '%s' n'a pas de fen\xEAtre parente";
inline constexpr const char* SControlParentSetToSelf = "Un contr\xF4le ne peut pas \xEAtre son propre parent";

} // namespace platform::controltext
