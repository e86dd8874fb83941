/*
 * Gathers the user-facing strings of the connection dialog and status panel as UTF-8 constants.
 * They are meant to be converted to CP1252 before display, and no code runs here.
 */
#pragma once
// The texts of the connection dialog and of the status panel, as the user
// reads them (UTF-8 here, CP1252 once converted).

namespace core::texts {

// There are three dialog captions, one for each purpose of a connection: transmitting the
// settings, acquiring them, or connecting for exploitation.
inline constexpr const char* kDialogCaptionTransmit = "Transmettre le paramètrage à la centrale Tolmar3";
inline constexpr const char* kDialogCaptionAcquire = "Acquérir le paramètrage de la centrale Tolmar3";
inline constexpr const char* kDialogCaptionExploit = "Connexion au système pour exploitation";

inline constexpr const char* kPleaseWait = "Veuillez patienter, déconnexion en cours";
inline constexpr const char* kCannotOpen = "Impossibilité d'ouvrir une connexion";
// This string and kPortOpened end in a separator, so text is appended after them. kPortOpenedTail
// is the piece written after the port name in the success message.
inline constexpr const char* kPortOpenFailed = "Défaut d'ouverture du port : ";
inline constexpr const char* kPortOpened = "Ouverture correcte du port ";
inline constexpr const char* kPortOpenedTail = ", tentative de connexion au système";
inline constexpr const char* kCannotResolve = "Impossible de résoudre l'URL. Veuillez la vérifier";
inline constexpr const char* kConnectFailed = "Défaut d'ouverture de la communication";
inline constexpr const char* kTcpTrying = "Tentative de connexion au système";
inline constexpr const char* kLocalConnecting = "Connexion locale du système en cours";
inline constexpr const char* kEthernetConnecting = "Connexion distante via ethernet en cours";
inline constexpr const char* kModemConnecting = "Connexion distante via MODEM en cours";
inline constexpr const char* kDoubleCallRunning = "Procédure de Double Appel en cours";
inline constexpr const char* kNoLinkCaption = "Sorbel Control";
// The leading tab and the embedded newline lay this message out over two lines. kNoLinkCaption
// sits just above it as its own caption constant.
inline constexpr const char* kNoLink =
    "\t Communication impossible !\n Vérifiez les branchements et la configuration de votre modem . ";
inline constexpr const char* kLinkError = "Erreur de communication avec le système Sorbel";
inline constexpr const char* kTimeout = "Impossible de communiquer avec le système (timeout)";
inline constexpr const char* kBusy = "Défaut de communication (occupation)";
inline constexpr const char* kLinkCut = "Liaison coupée, communication interrompue";
// The leading spaces here and in kDisconnected belong to the displayed text, so keep them when
// editing.
inline constexpr const char* kDisconnecting = "  Déconnexion du système en cours";
inline constexpr const char* kDisconnected = " Déconnexion du système terminée";
inline constexpr const char* kWrongCode = "Code d'accès erroné, veuillez le modifier";
inline constexpr const char* kBlocked = "Centrale bloquée, trop de faux codes, patienter";
// This string and kAcquireFrame end in ": ", so a value is appended after each one.
inline constexpr const char* kTransmitFrame = "Transmission du paramètrage, trame : ";
inline constexpr const char* kTransmitDone = "Téléchargement terminé";
inline constexpr const char* kAcquireFrame = "Acquisition du paramètrage, trame : ";
inline constexpr const char* kAcquireDone = "Acquisition terminée";
inline constexpr const char* kEngaging = "Engagement en exploitation";
inline constexpr const char* kHostsDetected = "Auto-detectées :";
inline constexpr const char* kSearching = "Recherche des centrales Tolmar3 sur le réseau local en cours...";
inline constexpr const char* kTransmitRefusedCaption = "Veltrix";
// In English, transmitting is forbidden after a radio device or badge has been recorded, so that
// this information in the controller is not overwritten.
inline constexpr const char* kTransmitRefused =
    "Il est interdit de 'transmettre' après l'enregistrement d'un périphérique radio ou d'un badge afin de "
    "ne pas écraser l'information dans la centrale";

} // namespace core::texts
