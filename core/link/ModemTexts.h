#pragma once
// The texts of the modem link, as the user reads them (UTF-8 here, CP1252
// once converted).

namespace core::texts {

inline constexpr const char* kLineInitError = "erreur à l'initialisation de la ligne";
inline constexpr const char* kCheckHardware = "vérifiez les branchements et votre matériel";
inline constexpr const char* kMakeCallRefused = "makecall pas cool";
inline constexpr const char* kDoubleCallHangUp =
    "Raccrochage pour procédure de double appel, veuillez patienter 1 minute";
inline constexpr const char* kModemReleased = ", Libération du Modem";

// Progress of a call in the connection dialog.
inline constexpr const char* kCallIdle = " Défaut de Communication";
inline constexpr const char* kCallOffering = "détection d'un appel entrant";
inline constexpr const char* kCallAccepted = "Appel accepté";
inline constexpr const char* kCallDialtone = "Tonalité détectée";
inline constexpr const char* kCallDialing = "Numérotation en cours";
inline constexpr const char* kCallRingback = "Sonne chez vous";
inline constexpr const char* kCallBusy = " Ligne occupée";
inline constexpr const char* kCallProceeding = " Appel en cours ";
inline constexpr const char* kCallOnHold = " Vérifiez les branchements de votre modem";

// Line states in the communication settings dialog.
inline constexpr const char* kStatusIdle = "attente d'appel";
inline constexpr const char* kStatusDialtone = "tonalité d'appel détectée";
inline constexpr const char* kStatusBusy = "la ligne est occupée";
inline constexpr const char* kStatusOnHold = "appel en suspens";

// Labels of the communication settings dialog.
inline constexpr const char* kLastSelectedModem = "Le Modem sélectionné en dernier est : \n";
inline constexpr const char* kMaximumRate = " Bauds maximum";

} // namespace core::texts
