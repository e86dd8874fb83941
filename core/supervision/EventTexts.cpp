/*
 * Builds the French, CP1252 texts of the alarm and event lists from a 4-byte stamp. The private
 * helpers unpack its bit fields: day, month, hour and minute sit in the low bits of bytes 0-3, and
 * item numbers and flags sit in the high bits. The exported builders combine those fields with
 * names looked up through named, scenarioNamed and user. AlarmText and AlarmSourceText switch on
 * the alarm code (index + 1), while EventText switches on the top three bits of byte 0. Every
 * literal passes through Utf8ToAnsi; numbers and separators are appended as they are.
 */
#include "core/supervision/EventTexts.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/install/ScenarioRecord.h"
#include "core/user/UserRecord.h"

#include <cstdio>
#include <string>

namespace core {
namespace {

using platform::AnsiString;
using platform::Utf8ToAnsi;

AnsiString twoDigits(int v)
{
    char buf[8];
    // Masking to the low byte keeps the text to at most three digits, so the 8-byte buffer is
    // enough; the stamp fields are at most 63 and print as two digits, for example 7 gives "07".
    std::snprintf(buf, sizeof buf, "%02d", v & 0xFF);
    return buf;
}

int day(EventStamp s)
{
    // The top three bits of byte 0 hold the event kind or part of an alarm item, so only bits 0-4
    // are the day.
    return s[0] & 0x1F;
}
int month(EventStamp s)
{
    return s[1] & 0x0F;
}
int hour(EventStamp s)
{
    return s[2] & 0x1F;
}
int minute(EventStamp s)
{
    return s[3] & 0x3F;
}

// Item number (0-127) of an alarm and of an event's user or scenario.
int alarmItem(EventStamp s)
{
    // Bits 5-7 of byte 0 give the sixteens and bits 4-7 of byte 1 the units. For example, s[0] =
    // 0x45 and s[1] = 0x33 give 2 * 16 + 3 = 35, which callers show as 36.
    return (s[0] >> 5) * 16 + (s[1] >> 4);
}
int eventItem(EventStamp s)
{
    // For example, s[1] = 0x30 and s[2] = 0x40 give 3 * 8 + 2 = 26, the 0-based user or scenario.
    return (s[1] >> 4) * 8 + (s[2] >> 5);
}
int groupMask(EventStamp s)
{
    // Groups 5-8 come from byte 1's high nibble, groups 2-4 from byte 2's top bits and group 1
    // from byte 3's bit 7. For example, 0x10, 0x20 and 0x80 give 0x10 | 0x02 | 0x01 = 0x13, which
    // is groups 1, 2 and 5.
    return (s[1] & 0xF0) | ((s[2] >> 5) << 1) | (s[3] >> 7);
}

// "n [name]", or the number alone when n is past the names it is taken from.
AnsiString numbered(int n, bool known, const AnsiString& name)
{
    AnsiString t = std::to_string(n);
    if (known)
        t += " [" + name + "]";
    return t;
}
AnsiString named(int n, const NameBlock& block)
{
    // An n of 0, below 0 or past block.count skips DisplayName, so only the number is shown.
    const bool known = n >= 1 && static_cast<std::size_t>(n) <= block.count;
    return numbered(n, known, known ? DisplayName(block, static_cast<std::size_t>(n)) : AnsiString());
}
AnsiString scenarioNamed(int n)
{
    const bool known = n >= 1 && static_cast<std::size_t>(n) <= kScenarioCount;
    return numbered(n, known, known ? ScenarioName(static_cast<std::size_t>(n)) : AnsiString());
}
AnsiString user(int n)
{
    // ControllerUserName is called for any n, but its text is appended only for 1-96.
    return numbered(n, n >= 1 && n <= 96, ControllerUserName(n));
}

AnsiString callCycle(EventStamp s)
{
    // Bits 4-5 of byte 1 give the position in the cycle and bits 6-7 give the cycle, both 1-based.
    // For example, s[1] = 0x60 gives "3 du cycle 2".
    return std::to_string(((s[1] >> 4) & 3) + 1) + Utf8ToAnsi(" du cycle ") + std::to_string((s[1] >> 6) + 1);
}

AnsiString groupList(int mask)
{
    AnsiString t;
    // Groups are named in ascending order, one for each set bit g - 1.
    for (int g = 1; g <= 8; ++g) {
        if (!(mask & (1 << (g - 1))))
            continue;
        t += named(g, kGroupNames);
        if (g != 8)
            t += ", ";
    }
    return t;
}

AnsiString probeText(const char* threshold, int zone)
{
    AnsiString t = Utf8ToAnsi("Alarme seuil ") + Utf8ToAnsi(threshold) + Utf8ToAnsi(" de la sonde de température ");
    // Zone 0 is the outside probe; zones 1-8 are looked up in the zone names.
    if (zone == 0)
        return t + Utf8ToAnsi("Extérieure");
    return t + Utf8ToAnsi("N°") + named(zone, kZoneNames);
}

} // namespace

AnsiString ControllerUserName(int u)
{
    return AccessUserName(u);
}

AnsiString StampText(EventStamp s)
{
    // Only the low field of each byte is read, so the flags carried in the same bytes leave the
    // date unchanged.
    return twoDigits(day(s)) + "/" + twoDigits(month(s)) + Utf8ToAnsi(" à ") + twoDigits(hour(s)) + "H" +
           twoDigits(minute(s));
}

AnsiString StampDate(EventStamp s)
{
    return twoDigits(day(s)) + "/" + twoDigits(month(s));
}

AnsiString StampTime(EventStamp s)
{
    return twoDigits(hour(s)) + ":" + twoDigits(minute(s));
}

AnsiString AlarmText(int index, EventStamp s)
{
    // Code ranges: 1-32 are technical inputs, 33-40 groups 1-8, 41-42 the fixed texts, 43-51 low
    // probe thresholds, 52-60 high ones and 61-67 the late table. Anything else, including code 0
    // (index -1), is unknown.
    const int code = index + 1;
    if (code >= 1 && code <= 32)
        return Utf8ToAnsi("Alarme seuil entrée technique ") + named(code, kTechInputNames);
    if (code >= 33 && code <= 40)
        return Utf8ToAnsi((s[3] & 0x80) ? "Alarme (par scénario) du groupe " : "Alarme effraction du groupe ") +
               named(code - 32, kGroupNames);
    // Code 43 becomes zone 0, the outside probe, and codes 44-51 become zones 1-8; for example,
    // code 46 gives zone 3.
    if (code == 43 || (code >= 44 && code <= 51))
        return probeText("bas", code - 43);
    if (code == 52 || (code >= 53 && code <= 60))
        return probeText("haut", code - 52);
    static const char* const fixed[] = {
        "Alarme auto-protection",
        "Alarme détresse",
    };
    static const char* const late[] = {
        "Alarme manque secteur",
        "Alarme batterie basse",
        "Alarme pile faible",
        "Alarme supervision",
        "Alarme auto coupure, vérifier l'horloge du système",
        "Alarme contrainte",
        "Alarme défaut appel téléphonique",
    };
    if (code == 41 || code == 42)
        return Utf8ToAnsi(fixed[code - 41]);
    if (code >= 61 && code <= 67)
        return Utf8ToAnsi(late[code - 61]);
    return Utf8ToAnsi("Alarme inconnue");
}

AnsiString AlarmSourceText(int index, EventStamp s)
{
    const int code = index + 1;
    // a is the 0-based item from alarmItem, and n its 1-based number as shown.
    const int a = alarmItem(s);
    const int n = a + 1;
    const auto t = [](const char* text) { return Utf8ToAnsi(text); };
    if (code >= 33 && code <= 40)
        return (s[3] & 0x80) ? t("par le scénario : ") + scenarioNamed(n)
                             : t("par le détecteur : ") + named(n, kLoopNames);
    switch (code) {
    case 41:
        // For code 41 the top two bits of byte 3 choose the source kind. Kind 3 takes the remote
        // unit's number from bits 5-7 of byte 2 instead of the item.
        switch (s[3] >> 6) {
        case 0: return t("TOR de l'Unité Centrale ou extérieure");
        case 1: return t("boucle équilibrée par court-circuit N° ") + named(n, kLoopNames);
        case 2: return t("du détecteur radio N° ") + named(n, kLoopNames);
        default: return t("TOR de l'Unité Déportée N° ") + std::to_string((s[2] >> 5) + 1);
        }
    // Item 0 is the maker's remote; any other item is a distress pendant numbered n.
    case 42: return a == 0 ? t("de la técommande Orvane") : t("du pendentif Détresse N°") + std::to_string(n);
    case 63:
        // Bits 5-7 of byte 2 choose the source; values 4-7 give no source text.
        switch (s[2] >> 5) {
        case 0: return t("de la télécommande Orvane");
        case 1: return t("du pendentif Détresse N°") + std::to_string(n);
        case 2: return t("du détecteur vol N°") + named(n, kLoopNames);
        case 3: return t("du détecteur technique N°") + named(n, kTechInputNames);
        default: return {};
        }
    case 64:
        // Only bits 6-7 of byte 2 are read. For kind 3 the item tells the probes apart: a of 0-2
        // is THR n, 3-7 is THGR a - 2 (a = 4 gives THGR 2), 8 is UV, and anything above is the
        // anemometer.
        switch (s[2] >> 6) {
        case 0: return t("du détecteur vol N°") + named(n, kLoopNames);
        case 1: return t("du détecteur technique N°") + named(n, kTechInputNames);
        case 2: return t("de l'Unité Déporté N°") + std::to_string(n);
        default:
            if (a <= 2)
                return t("de la sonde Oregon THR ") + std::to_string(n);
            if (a <= 7)
                return t("de la sonde Oregon THGR ") + std::to_string(a - 2);
            return t(a == 8 ? "de la sonde Oregon U-V" : "de la sonde Oregon Anémomètre");
        }
    case 66: return t("de l'utilisateur N° ") + user(n);
    case 67: return t("du numéro : ") + callCycle(s);
    default: return {};
    }
}

AnsiString EventText(EventStamp s)
{
    const auto t = [](const char* text) { return Utf8ToAnsi(text); };
    // The event kind is s[0] >> 5, which is 0-7, so the default branch is kind 7, a scenario run
    // on item d.
    const int d = eventItem(s);
    switch (s[0] >> 5) {
    case 0:
        // Bit 7 of byte 3 tells a presented badge from a typed code.
        return t((s[3] & 0x80) ? "Présentation du badge" : "Frappe du code d'accès") + t(" de l'utilisateur ") +
               user(d + 1);
    case 1:
        // Bit 6 of byte 3 chooses arming or disarming. The group set includes byte 3's bit 7 as
        // group 1.
        return t((s[3] & 0x40) ? "Mise En surveillance du groupe : " : "Mise Hors surveillance des groupes : ") +
               groupList(groupMask(s));
    case 2: return t("Ouverture gâche des groupes : ") + groupList(groupMask(s));
    // Bit 7 of byte 2 tells the tariff signal appearing from disappearing.
    case 3: return t((s[2] & 0x80) ? "Apparition" : "Disparition") + t(" du tarif EDF");
    case 4: return t("Délestage de l'installation");
    case 5: {
        // The table is indexed by bits 5-7 of byte 2, so all eight entries must exist; values 5-7
        // add no connection kind.
        static const char* const how[] = {
            "locale ", "distante via IP ", "distante via Modem RTC ", "vocale ", "distante via GSM ", "", "", ""};
        return t("Connexion ") + t(how[s[2] >> 5]) + t("au système");
    }
    case 6: return t("Renvoi d'alarme au numéro : ") + callCycle(s);
    default: return t("Traitement du scénario n°") + scenarioNamed(d + 1);
    }
}

} // namespace core
