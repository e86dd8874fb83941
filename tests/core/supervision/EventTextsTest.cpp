/*
 * Checks the texts built from 4-byte event stamps: date and time formatting, alarm descriptions by
 * code, alarm sources, and event descriptions by kind. Each stamp keeps day, month, hour and
 * minute in the low bits of its bytes and data fields in the high bits. The helpers below pack
 * those fields. Before each test the fixture writes CP1252 names into DisplayNames and
 * ConfigurationImage, so the texts show a name in brackets where one is stored and empty brackets
 * or none where not.
 */
#include "SupervisionRig.h"

#include "core/image/NamesCopy.h"
#include "core/install/ScenarioRecord.h"
#include "core/supervision/EventTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using Stamp = std::array<std::uint8_t, 4>;

// A stamp of day 5, month 3, 14:07 with the data bits given, each as the
// value of its field: b0 bits 5-7, b1 bits 4-7, b2 bits 5-7, b3 bits 6-7.
Stamp S(int d0, int d1, int d2, int d3)
{
    // For example S(2, 0, 0, 0) makes byte 0 5 | 0x40 = 0x45, and the day still reads as 5.
    return {static_cast<std::uint8_t>(5 | d0 << 5), static_cast<std::uint8_t>(3 | d1 << 4),
            static_cast<std::uint8_t>(14 | d2 << 5), static_cast<std::uint8_t>(7 | d3 << 6)};
}
// Alarm item a (0-127) in the data bits, with byte 2 and 3 data.
Stamp Alarm(int a, int d2 = 0, int d3 = 0)
{
    // Splits a 7-bit item over bytes 0 and 1: a = 48 puts 3 in byte 0's field and 0 in byte 1's.
    return S(a >> 4, a & 15, d2, d3);
}
// Event of kind k with item d (user or scenario) and byte 3 data.
Stamp Event(int k, int d, int d3 = 0, int d2extra = 0)
{
    // The top bits of the item go to byte 1's field and its low three bits to byte 2's, so d = 48
    // gives 6 and 0. d2extra is ORed into byte 2's field.
    return S(k, d >> 3, (d & 7) | d2extra, d3);
}
// Event of kind k with a group mask.
Stamp Groups(int k, int mask, int d3high)
{
    // The 8-bit mask is spread over three bytes: bits 4-7 to byte 1, bits 1-3 to byte 2, and bit 0
    // to bit 7 of byte 3, beside d3high in bit 6. Mask 0x05 with d3high 1 gives fields 0, 2 and 3.
    return S(k, mask >> 4, (mask >> 1) & 7, (mask & 1) << 1 | d3high);
}

void Name(std::uint8_t* at, const char* text)
{
    // The terminator is copied too, so each stored name ends where its text does.
    std::memcpy(at, text, std::strlen(text) + 1);
}

class Texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        suptest::ResetAll();
        // Names are 13 bytes apart, so loop index 31 is detector 32, zone index 7 is probe 8, and
        // group indexes 2 and 7 are groups 3 and 8.
        Name(DisplayNames + kLoopNames.offset, "Entr\xE9"
                                               "e"); // CP1252, as the image holds it
        Name(DisplayNames + kLoopNames.offset + 13 * 31, "Garage");
        Name(DisplayNames + kTechInputNames.offset, "Cave");
        Name(DisplayNames + kZoneNames.offset, "Salon");
        Name(DisplayNames + kZoneNames.offset + 13 * 7, "Bureau");
        Name(DisplayNames + kGroupNames.offset, "Rdc");
        Name(DisplayNames + kGroupNames.offset + 13 * 2, "Etage");
        Name(DisplayNames + kGroupNames.offset + 13 * 7, "Annexe");
        // Scenario 1 is Nuit. The names at 96 and 9192 appear below as users 49 and 48.
        Name(ConfigurationImage + kScenarioNamesOffset, "Nuit");
        Name(ConfigurationImage + 96, "Paul");
        Name(ConfigurationImage + 9192, "Marie");
    }
    void TearDown() override { suptest::ResetAll(); }
};

std::string U(const platform::AnsiString& s)
{
    return platform::AnsiToUtf8(s);
}

TEST_F(Texts, StampFormatters)
{
    const Stamp s{0x05, 0x03, 0x0E, 0x07};
    EXPECT_EQ(U(StampText(s.data())), "05/03 à 14H07");
    EXPECT_EQ(U(StampDate(s.data())), "05/03");
    EXPECT_EQ(U(StampTime(s.data())), "14:07");
}

// AlarmText takes the code minus one. Codes 1-32 are technical inputs and 33 and 35 are groups,
// where byte 3's field 2 marks a scenario. Codes 43 and 52 are the outdoor low and high
// thresholds, 44 and 60 probes 1 and 8, and single alarms run up to 67. Codes 0, 68 and 255 all
// fall back to the unknown alarm.
TEST_F(Texts, AlarmTextsByCode)
{
    struct Case {
        int code;
        Stamp stamp;
        const char* text;
    };
    const Case table[] = {
        {1, S(0, 0, 0, 0), "Alarme seuil entrée technique 1 [Cave]"},
        {32, S(0, 0, 0, 0), "Alarme seuil entrée technique 32 []"},
        {33, S(0, 0, 0, 0), "Alarme effraction du groupe 1 [Rdc]"},
        {35, S(0, 0, 0, 2), "Alarme (par scénario) du groupe 3 [Etage]"},
        {41, S(0, 0, 0, 0), "Alarme auto-protection"},
        {42, S(0, 0, 0, 0), "Alarme détresse"},
        {43, S(0, 0, 0, 0), "Alarme seuil bas de la sonde de température Extérieure"},
        {44, S(0, 0, 0, 0), "Alarme seuil bas de la sonde de température N°1 [Salon]"},
        {52, S(0, 0, 0, 0), "Alarme seuil haut de la sonde de température Extérieure"},
        {60, S(0, 0, 0, 0), "Alarme seuil haut de la sonde de température N°8 [Bureau]"},
        {61, S(0, 0, 0, 0), "Alarme manque secteur"},
        {62, S(0, 0, 0, 0), "Alarme batterie basse"},
        {63, S(0, 0, 0, 0), "Alarme pile faible"},
        {64, S(0, 0, 0, 0), "Alarme supervision"},
        {65, S(0, 0, 0, 0), "Alarme auto coupure, vérifier l'horloge du système"},
        {66, S(0, 0, 0, 0), "Alarme contrainte"},
        {67, S(0, 0, 0, 0), "Alarme défaut appel téléphonique"},
        {0, S(0, 0, 0, 0), "Alarme inconnue"},
        {68, S(0, 0, 0, 0), "Alarme inconnue"},
        {255, S(0, 0, 0, 0), "Alarme inconnue"},
    };
    for (const Case& c : table)
        EXPECT_EQ(U(AlarmText(c.code - 1, c.stamp.data())), c.text) << c.code;
}

// For code 41, byte 3's field picks the input type and byte 2's field gives the remote unit
// number. For 63 and 64, byte 2's field picks the device family, and the item number is the Alarm
// value plus one. Code 67 reads number and cycle from byte 1's field, each plus one, so 1 | 2 << 2
// gives number 2 of cycle 3. Field 4 for code 63, and code 61, give empty text.
TEST_F(Texts, AlarmSourcesByCodeAndSelector)
{
    struct Case {
        int code;
        Stamp stamp;
        const char* text;
    };
    const Case table[] = {
        {33, Alarm(0, 0, 2), "par le scénario : 1 [Nuit]"},
        {33, Alarm(48, 0, 2), "par le scénario : 49"},
        {34, Alarm(0), "par le détecteur : 1 [Entrée]"},
        {34, Alarm(31), "par le détecteur : 32 [Garage]"},
        {34, Alarm(39), "par le détecteur : 40"}, // past the 32 loops: no name
        {41, Alarm(0, 0, 0), "TOR de l'Unité Centrale ou extérieure"},
        {41, Alarm(0, 0, 1), "boucle équilibrée par court-circuit N° 1 [Entrée]"},
        {41, Alarm(127, 0, 2), "du détecteur radio N° 128"},
        {41, Alarm(0, 4, 3), "TOR de l'Unité Déportée N° 5"},
        {42, Alarm(0), "de la técommande Orvane"},
        {42, Alarm(1), "du pendentif Détresse N°2"},
        {63, Alarm(0, 0), "de la télécommande Orvane"},
        {63, Alarm(2, 1), "du pendentif Détresse N°3"},
        {63, Alarm(0, 2), "du détecteur vol N°1 [Entrée]"},
        {63, Alarm(0, 3), "du détecteur technique N°1 [Cave]"},
        {63, Alarm(0, 4), ""},
        {64, Alarm(0, 0), "du détecteur vol N°1 [Entrée]"},
        {64, Alarm(40, 2), "du détecteur technique N°41"},
        {64, Alarm(3, 4), "de l'Unité Déporté N°4"},
        {64, Alarm(2, 6), "de la sonde Oregon THR 3"},
        {64, Alarm(3, 6), "de la sonde Oregon THGR 1"},
        {64, Alarm(7, 6), "de la sonde Oregon THGR 5"},
        {64, Alarm(8, 6), "de la sonde Oregon U-V"},
        {64, Alarm(9, 6), "de la sonde Oregon Anémomètre"},
        {66, Alarm(48), "de l'utilisateur N° 49 [Paul]"},
        {66, Alarm(47), "de l'utilisateur N° 48 [Marie]"},
        {66, Alarm(99), "de l'utilisateur N° 100"},
        {67, S(0, 1 | 2 << 2, 0, 0), "du numéro : 2 du cycle 3"},
        {61, Alarm(5), ""},
    };
    for (const Case& c : table)
        EXPECT_EQ(U(AlarmSourceText(c.code - 1, c.stamp.data())), c.text) << c.code;
}

// Byte 0's field is the kind. For kind 0, byte 3's field 2 turns the code entry into a badge.
// Group kinds list each set mask bit with its name, and d3high 1 gives En surveillance while 0
// gives Hors. Kind 3 uses byte 2's field 4 for the tariff appearing and 3 for it disappearing, and
// kind 5 uses byte 2's field for the connection type. Kind 6 reads 3 | 1 << 2 as number 4 of cycle
// 2.
TEST_F(Texts, EventTextsByKind)
{
    struct Case {
        Stamp stamp;
        const char* text;
    };
    const Case table[] = {
        {Event(0, 48), "Frappe du code d'accès de l'utilisateur 49 [Paul]"},
        {Event(0, 47, 2), "Présentation du badge de l'utilisateur 48 [Marie]"},
        {Event(0, 120), "Frappe du code d'accès de l'utilisateur 121"},
        {Groups(1, 0x05, 1), "Mise En surveillance du groupe : 1 [Rdc], 3 [Etage], "},
        {Groups(1, 0x82, 0), "Mise Hors surveillance des groupes : 2 [], 8 [Annexe]"},
        {Groups(2, 0x01, 0), "Ouverture gâche des groupes : 1 [Rdc], "},
        {S(3, 0, 4, 0), "Apparition du tarif EDF"},
        {S(3, 0, 3, 0), "Disparition du tarif EDF"},
        {S(4, 0, 0, 0), "Délestage de l'installation"},
        {S(5, 0, 0, 0), "Connexion locale au système"},
        {S(5, 0, 1, 0), "Connexion distante via IP au système"},
        {S(5, 0, 2, 0), "Connexion distante via Modem RTC au système"},
        {S(5, 0, 3, 0), "Connexion vocale au système"},
        {S(5, 0, 4, 0), "Connexion distante via GSM au système"},
        {S(5, 0, 6, 0), "Connexion au système"},
        {S(6, 3 | 1 << 2, 0, 0), "Renvoi d'alarme au numéro : 4 du cycle 2"},
        {Event(7, 0), "Traitement du scénario n°1 [Nuit]"},
        {Event(7, 60), "Traitement du scénario n°61"},
    };
    for (const Case& c : table)
        EXPECT_EQ(U(EventText(c.stamp.data())), c.text);
}

} // namespace
