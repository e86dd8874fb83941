// The box text and the information line of every kind of drawing object,
// from its Logic, State and Value and the installation around it.
#include "DrawingLiveFixture.h"

#include "core/screens/DrawingObjectInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using screenstest::Object;
using T = DrawingObjectType;

// Box text when nothing can be described; it breaks after "afficher", while the single-line form
// below does not.
constexpr const char* kNoText = "Cliquez sur un objet pour afficher\nses informations";
constexpr const char* kNoLine = "Cliquez sur un objet pour afficher ses informations";

// One row per object: a label for messages, the object, the expected box text and the expected
// information line.
struct InfoCase {
    const char* what;
    TObjet object;
    const char* text;
    const char* line; // null: the text (an object with no state)
};

// Zone probe Values are tenths: 200 reads 20.00°C and -50 reads -5.00°C. 213 reads 21.29, so the
// two decimals are cut, not rounded. The anemometer shows State × 2 as its direction (90 gives
// 180°) and Value × 0.36 as its speed (100 gives 36.00 km/h). In these rows an odd State reads
// Seuil atteint and an even one Non atteint. Loop 3's tamper reads Ouverte although its byte also
// holds the short bit. Loop 5's short is shown as Non because the receive mask marks it as coming
// over EIB/KNX.
const InfoCase kCases[] = {
    {"group armed", Object(T::Rectangle, 2, 1), "Groupe n°2 [Etage]\n\nEtat : En Surveillance", "Groupe n°2 [Etage]"},
    {"group not armed", Object(T::Ellipse, 2, 0), "Groupe n°2 [Etage]\n\nEtat : Hors Surveillance",
     "Groupe n°2 [Etage]"},
    {"line of no group", Object(T::Line, 0, 1), kNoText, kNoLine},
    {"text", Object(T::TextLabel, 0), kNoText, kNoLine},
    {"loop open, ejected, tamper open and short", Object(T::VolumetricDetector, 3, 3),
     "Boucle n°3 [Entree]\n\nEtat : \n - Ouverte\n - Auto-Protection : Ouverte\n - Ejectée : Oui",
     "Boucle n°3 [Entree]"},
    {"loop with a short-circuit", Object(T::PerimeterDetector, 4, 0),
     "Boucle n°4 []\n\nEtat : \n - Fermée\n - Auto-Protection : Court-circuit\n - Ejectée : Non", "Boucle n°4 []"},
    {"loop over EIB/KNX with a short-circuit", Object(T::PerimeterDetector, 5, 0),
     "Boucle n°5 []\n\nEtat : \n - Fermée\n - Auto-Protection : Non\n - Ejectée : Non", "Boucle n°5 []"},
    {"gas, active, plain value", Object(T::GasDetector, 4, 3, 528),
     "Détecteur Gaz\n\nEntrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Seuil : Atteint\n - Valeur : 528.00",
     "Entrée Aut/Tech n°4 [Cave]"},
    {"fire, no value", Object(T::FireDetector, 4, 1, 528),
     "Détecteur Incendie\n\nEntrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Seuil : Atteint", "Entrée Aut/Tech n°4 [Cave]"},
    {"flood, speed", Object(T::FloodDetector, 4, 14, 12),
     "Détecteur Inondation\n\nEntrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Seuil : Non atteint\n - Vitesse : 12.00km/h",
     "Entrée Aut/Tech n°4 [Cave]"},
    {"humidity, temperature", Object(T::HumidityProbe, 4, 11, 19.5f),
     "Sonde Hygrométrique\n\nEntrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Seuil : Atteint\n - Température : 19.50°C",
     "Entrée Aut/Tech n°4 [Cave]"},
    {"other input, percentage", Object(T::OtherInput, 4, 6, 50),
     "Entrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Seuil : Non atteint\n - Valeur : 50.00%", "Entrée Aut/Tech n°4 [Cave]"},
    {"other input, direction", Object(T::OtherInput, 4, 18, 90),
     "Entrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Seuil : Non atteint\n - Direction : 90.00°",
     "Entrée Aut/Tech n°4 [Cave]"},
    {"other input, unknown kind", Object(T::OtherInput, 4, 22, 90),
     "Entrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Seuil : Non atteint", "Entrée Aut/Tech n°4 [Cave]"},
    {"UV keeps the line", Object(T::UvProbe, 0, 3, 4), "Sonde UV\n\n\n\nEtat : \n - Seuil : Atteint\n - Valeur : 4.00",
     kNoLine},
    {"probe on a technical input", Object(T::TemperatureProbe, 0x84, 1, 21.5f),
     "Entrée Aut/Tech n°4 [Cave]\n\nEtat : \n - Température : 21.50°C\n - Seuil : Atteint",
     "Entrée Aut/Tech n°4 [Cave]"},
    {"zone probe 213 tenths, day cycle 8", Object(T::TemperatureProbe, 2, 9, 213),
     "Sonde zone n°2 [Salon]\n\nEtat : \n - Température : 21.29°C\n - Seuil : Haut atteint\n - Régulation : "
     "Présence\n - Consigne : Cycle 8",
     "Sonde zone n°2 [Salon]"},
    {"zone probe 215 tenths, day cycle 1", Object(T::TemperatureProbe, 1, 2, 215),
     "Sonde zone n°1 [Cuisine]\n\nEtat : \n - Température : 21.50°C\n - Seuil : Bas atteint\n - Régulation : "
     "Hors-Gel\n - Consigne : Cycle 1",
     "Sonde zone n°1 [Cuisine]"},
    {"zone probe in programme, comfort", Object(T::TemperatureProbe, 5, 12, 200),
     "Sonde zone n°5 []\n\nEtat : \n - Température : 20.00°C\n - Seuil : Aucun\n - Régulation : Confort\n - "
     "Consigne : Sous Programmation",
     "Sonde zone n°5 []"},
    {"zone probe without a mode", Object(T::TemperatureProbe, 7, 4, 200),
     "Sonde zone n°7 []\n\nEtat : \n - Température : 20.00°C\n - Seuil : Aucun\n - Régulation : Absence\n - "
     "Consigne : ",
     "Sonde zone n°7 []"},
    {"outdoor probe", Object(T::TemperatureProbe, 9, 0, -50),
     "Sonde Extérieure\n\nEtat : \n - Température : -5.00°C\n - Seuil : Aucun", "Sonde Extérieure"},
    {"anemometer, State 90", Object(T::Anemometer, 0, 90, 100),
     "Anémomètre/Girouette\n\nEtat : \n - Direction : 180°\n - Vitesse : 36.00km/h", "Anémomètre/Girouette"},
    {"twilight", Object(T::TwilightProbe, 0, 2, 40),
     "Cellule Crépusculaire\n\nEtat : \n - Obscurité : 40.00%\n - Seuil 1 : Non atteint\n - Seuil 2 : Atteint",
     "Cellule Crépusculaire"},
    {"scenario", Object(T::Scenario, 7, 1), "Scénario n°7 [Nuit]\n\nEtat : ON", "Scénario n°7 [Nuit]"},
    {"light forced on", Object(T::Light, 5, 3), "Eclairage\n\nSortie Universelle n°5 [Volet]\n\nEtat : ON",
     "Eclairage\n\nSortie Universelle n°5 [Volet]"},
    {"socket forced off", Object(T::Socket, 5, 2), "Prise\n\nSortie Universelle n°5 [Volet]\n\nEtat : OFF",
     "Prise\n\nSortie Universelle n°5 [Volet]"},
    {"other output", Object(T::OtherOutput, 5, 1), "Sortie Universelle n°5 [Volet]\n\nEtat : ON",
     "Sortie Universelle n°5 [Volet]"},
    {"heating on output 5", Object(T::Heating, 0x85, 7),
     "Chauffage \nSortie Universelle n°5 [Volet]\n\nEtat : \n- ON\n- Délesté\n- Anti-gaspi",
     "Chauffage \nSortie Universelle n°5 [Volet]"},
    {"air conditioning of a zone", Object(T::AirConditioning, 2, 0), "Climatisation zone n°2 [Salon]\n\nEtat : \n- OFF",
     "Climatisation zone n°2 [Salon]"},
    {"water heater derogated", Object(T::WaterHeater, 1, 4), "Cumulus n°1 [Bain]\n\nEtat : \n- ON\n- Dérogé",
     "Cumulus n°1 [Bain]"},
    {"water heater shed", Object(T::WaterHeater, 1, 2), "Cumulus n°1 [Bain]\n\nEtat : \n- OFF\n- Délesté",
     "Cumulus n°1 [Bain]"},
    {"water heater on output 3", Object(T::WaterHeater, 0x83, 1),
     "Cumulus \nSortie Universelle n°3 [Ballon]\n\nEtat : \n- ON", "Cumulus \nSortie Universelle n°3 [Ballon]"},
    {"shutter pair 1 raised", Object(T::Shutter, 5, 1),
     "Persienne n°1\nSortie Universelle n°5 [Volet]\n\nEtat : Ouverte",
     "Persienne n°1\nSortie Universelle n°5 [Volet]"},
    {"X10/KNX shutter", Object(T::Shutter, 7, 0),
     "Persienne X10 / KNX\nSortie Universelle n°7 [Store]\n\nEtat : Fermée",
     "Persienne X10 / KNX\nSortie Universelle n°7 [Store]"},
    {"shutter on a down half", Object(T::Shutter, 6, 1), "Persienne\nSortie Universelle n°6 []", nullptr},
    {"shutter on an on/off output", Object(T::Shutter, 8, 1), "Persienne\nSortie Universelle n°8 []", nullptr},
    {"shutter of no output", Object(T::Shutter, 0, 1), kNoText, kNoLine},
    {"strike open", Object(T::Door, 2, 1), "Gâche n°2 [Etage]\n\nEtat : Ouverte", "Gâche n°2 [Etage]"},
    {"door on output 5", Object(T::Door, 0x85, 0), "Gâche \nSortie Universelle n°5 [Volet]\n\nEtat : Fermée",
     "Gâche \nSortie Universelle n°5 [Volet]"},
    {"door of nothing", Object(T::Door, 0, 1), kNoText, kNoLine},
    {"camera", Object(T::Webcam, 2), "Caméra n°2 [192.168.1.50]", nullptr},
    // A Logic that names nothing (a stream may hold one): the number alone.
    {"loop 40", Object(T::VolumetricDetector, 40, 1), "Boucle n°40", nullptr},
    {"loop 0", Object(T::VolumetricDetector, 0, 1), "Boucle n°0", nullptr},
    {"light of output 0", Object(T::Light, 0, 1), "Eclairage\n\nSortie Universelle n°0", nullptr},
    {"group 9", Object(T::Rectangle, 9, 1), "Groupe n°9", nullptr},
    {"probe 12", Object(T::TemperatureProbe, 12, 1, 200), "Sonde T° n°12", nullptr},
    {"probe on technical input 33", Object(T::TemperatureProbe, 0x80 + 33, 1), "Entrée Aut/Tech n°33", nullptr},
    {"scenario 49", Object(T::Scenario, 49, 1), "Scénario n°49", nullptr},
    {"heater 5", Object(T::WaterHeater, 5, 1), "Cumulus n°5", nullptr},
    {"heating on output 49", Object(T::Heating, 0x80 + 49, 1), "Chauffage \nSortie Universelle n°49", nullptr},
    {"camera 7", Object(T::Webcam, 7), "Caméra n°7", nullptr},
    {"camera 0", Object(T::Webcam, 0), "Caméra n°0", nullptr},
    {"unassigned type", Object(static_cast<T>(27), 1), kNoText, kNoLine},
};

// Each row covers one object kind, or one Logic that the installation names or lacks, through a
// single DescribeDrawingObject call.
TEST(DrawingObjectInfo, EveryKindOfObjectReadsAsItsItemAndState)
{
    // The fixture supplies the names, output kinds, camera address and status pages that the texts
    // quote.
    screenstest::LiveInstallation installation;
    // One live source serves every row, so rows differ only by their object.
    const StatusSource s = installation.Source();
    for (const InfoCase& c : kCases) {
        // The object goes in by pointer; the null case is checked after the loop.
        const DrawingObjectInfo info = DescribeDrawingObject(&c.object, s);
        // Both results come back in the platform's ANSI code page and are converted so that the
        // expected UTF-8 literals with accents and "°" compare byte for byte.
        EXPECT_EQ(platform::AnsiToUtf8(info.text), c.text) << c.what;
        // A null line in a row stands for an object with no state to show (a camera, a bare
        // number, a shutter on a half or an on/off output), whose line repeats the text.
        EXPECT_EQ(platform::AnsiToUtf8(info.line), c.line ? c.line : c.text) << c.what;
    }
    // No object gives the two placeholder texts, the same as a group 0 line, a text label or a
    // type with no kind.
    const DrawingObjectInfo none = DescribeDrawingObject(nullptr, s);
    EXPECT_EQ(platform::AnsiToUtf8(none.text), kNoText);
    EXPECT_EQ(platform::AnsiToUtf8(none.line), kNoLine);
}

} // namespace
