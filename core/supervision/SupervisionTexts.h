/*
 * The French user texts of the supervision engine and the event memory, kept as UTF-8 and turned
 * into CP1252 only where they are shown, together with the resource names of the three connection
 * pictures. Stop reasons travel through StopCommunicationUtf8 into the communication panel; the
 * two that pass through stopOnFault are kept and shown again once the link is closed.
 */
#pragma once
// The texts of the supervision engine as the user reads them (UTF-8 here,
// CP1252 once converted).

namespace core::texts {

inline constexpr const char* kStopByController = "Le système a stoppé la communication";
inline constexpr const char* kStopIncomingCall = "Fin de communication : communication entrante";
inline constexpr const char* kStopAlarmForwarding = "Fin de communication : retransmission alarme";
// A link fault: given to stopOnFault after the sixth refusal in a row.
inline constexpr const char* kStopLinkError = "Erreur de communication avec le système Sorbel";
// Given to stopOnFault when no reply came within 5 s, or 12 s on a modem.
inline constexpr const char* kStopTimeout = "Arrêt de la communication (Timeout)";
inline constexpr const char* kStopManual = "Arrêt manuel de la communication";
// Shown at close only when no fault reason was kept.
inline constexpr const char* kLinkEnded = "Déconnexion du système terminée";
// The spinner appends one bar character to this text, so it ends with a space.
inline constexpr const char* kPolling = "Exploitation en cours ";
// Shown on the information line when the controller's clock sends an impossible date.
inline constexpr const char* kDateError = "Erreur de date";

// Resource names, not texts: passed to SetConnexionGlyph and never converted.
inline constexpr const char* kGlyphPcToSystem = "IMG_COMM_PC_SORBEL";
inline constexpr const char* kGlyphSystemToPc = "IMG_COMM_SORBEL_PC";
inline constexpr const char* kGlyphIdle = "IMG_COMM_REPOS";

// The alarm and event memory.
inline constexpr const char* kReadNotConnected = "Lecture impossible : \nVous n'êtes pas connecté au système";
inline constexpr const char* kReadNothingChosen =
    "Lecture impossible : \nVeuillez sélectionner Alarmes et/ou Evènements";
inline constexpr const char* kAckNotConnected = "Acquittement impossible :\nVous n'êtes pas connecté au système";
inline constexpr const char* kAckDone = "Acquittement réussi";
inline constexpr const char* kCancel = "Annuler";
inline constexpr const char* kOk = "Ok";
inline constexpr const char* kNoEvent = "Aucun évènement";
inline constexpr const char* kNoAlarm = "Aucune alarme";
inline constexpr const char* kNoEventInFile = "Aucun évènements dans ce fichier";
inline constexpr const char* kZeroAlarm = "0 Alarme";
inline constexpr const char* kAlarmsTail = " Alarme(s)";
inline constexpr const char* kLiveWriteError =
    "Attention : Erreur écriture des alarmes et des évènements au fil de l'eau";
inline constexpr const char* kCannotReadFile = "Impossible de lire le fichier [";
inline constexpr const char* kFileRead = "Succès de la lecture du fichier [";
inline constexpr const char* kResetDone = "Remise à zéro effectuée correctement";
inline constexpr const char* kResetFailed = "Impossible d'effectuer la remise à zéro\ndu fichier d'évènements";
inline constexpr const char* kCsvHeader = "Date;Alarme;Information\r\n";
inline constexpr const char* kLineStart = "Le ";
inline constexpr const char* kAlarmMark = " : ALARME ! ";
inline constexpr const char* kLastSeen = " ---> Derniere apparition le ";

} // namespace core::texts
