#pragma once
// The framework's French texts of the form classes (CP1252).

namespace platform::formtext {

inline constexpr const char* SCannotShowModal = "Impossible de rendre modale une fen\xEAtre visible";
inline constexpr const char* SMDIChildNotVisible = "Impossible de cacher une fiche enfant MDI";
inline constexpr const char* SNoMDIForm = "Impossible de cr\xE9"
                                          "er la fiche. Aucune fiche MDI n'est actuellement active";

} // namespace platform::formtext
