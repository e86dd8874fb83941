#include "DecoderSample.h"

#include "core/supervision/HoverTexts.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/WindVane.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;

TEST(WindVane, SectorsAndTheirBoundaries)
{
    struct Case {
        int direction;
        const char *label, *picture;
    };
    const Case table[] = {
        {0, "N", "IMG_VENT_NORD"},         {11, "N", "IMG_VENT_NORD"},  {12, "NE", "IMG_VENT_NORDEST"},
        {45, "E", "IMG_VENT_EST"},         {90, "S", "IMG_VENT_SUD"},   {135, "O", "IMG_VENT_OUEST"},
        {157, "NO", "IMG_VENT_NORDOUEST"}, {170, "N", "IMG_VENT_NORD"}, {179, "N", "IMG_VENT_NORD"},
        {191, "N", "IMG_VENT_NORD"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.direction);
        const ControlViews v = WindVaneViews(c.direction);
        EXPECT_EQ(Picture(v, "Image"), c.picture);
        for (const char* label : {"N", "NE", "E", "SE", "S", "SO", "O", "NO"})
            EXPECT_EQ(At(v, label).fontColor, std::string(label) == c.label ? colours::Red : colours::Black);
    }
    for (int direction : {192, 200, 255})
        EXPECT_TRUE(WindVaneViews(direction).Empty()) << direction;
}

TEST(SupervisionHover, TextsNameTheItem)
{
    Sample s;
    s.SetName(kLoopNames, 17, "Cave");
    s.SetName(kZoneNames, 8, "Salon");
    s.SetName(kZoneNames, 7, "Bureau");
    s.SetName(kWaterHeaterNames, 2, "Bain");
    s.SetName(kTechInputNames, 5, "Pluie");
    struct Case {
        SupervisionHover hover;
        int tag;
        const char* text;
    };
    const Case table[] = {
        {SupervisionHover::Loop, 17, "Boucle de surveillance 17 [Cave]"},
        {SupervisionHover::Loop, 3, "Boucle de surveillance 3 []"},
        {SupervisionHover::GroupState, 2, "Etat de surveillance du groupe 2 []"},
        {SupervisionHover::RemoteUnitTamper, 4, "Auto-Protection TOR de l'Unité Déportée 4"},
        {SupervisionHover::TechInput, 5, "Entrée d'automatisme/technique 5 [Pluie]"},
        {SupervisionHover::TechInputThreshold, 5, "Seuil de l'entrée d'automatisme/technique 5 [Pluie]"},
        {SupervisionHover::OutputLed, 48, "Sortie Universelle 48 []"},
        {SupervisionHover::OutputState, 1, "Etat de la sortie Universelle 1 []"},
        {SupervisionHover::ZoneBox, 8, "Zone Chauffage/Climatisation 8 [Salon]"},
        {SupervisionHover::ZoneTemperature, 7, "Température de la zone chauffage/climat. 7 [Bureau]"},
        {SupervisionHover::WaterHeaterDerogation, 2, "Etat de dérogation du cumulus [Bain]"},
        {SupervisionHover::WaterHeaterLed, 2, "Etat du cumulus ECS 2 [Bain]"},
        {SupervisionHover::Background, 0, ""},
        {SupervisionHover::Loop, 40, "Boucle de surveillance 40 []"}, // a stray Tag reads no name
    };
    for (const Case& c : table)
        EXPECT_EQ(HoverText(c.hover, c.tag, s.Source()), A(c.text));

    s.Img(kValveByte) = 0x80;
    EXPECT_EQ(HoverText(SupervisionHover::ZoneBox, 8, s.Source()), A("Vanne 3 voies de régulation  [Salon]"));
    EXPECT_EQ(HoverText(SupervisionHover::ZoneBox, 7, s.Source()), A("Zone Chauffage/Climatisation 7 [Bureau]"));
}

TEST(SupervisionHover, WeatherLedsNameTheInputTheyShow)
{
    Sample s;
    s.SetName(kTechInputNames, 9, "UV jardin");
    s.Img(kOregonChannels + 13) = 9;  // channel 14 feeds input 9
    s.Img(kOregonChannels + 14) = 12; // channel 15 feeds input 12, but input 12 sits on the central unit first
    s.Img(kCentralInputs) = 32 + 12;
    EXPECT_EQ(WeatherThresholdHoverText(14, s.Source()), A("Seuil de l'entrée d'automatisme/technique 9 [UV jardin]"));
    EXPECT_EQ(WeatherThresholdHoverText(15, s.Source()), "");
    EXPECT_EQ(WeatherThresholdHoverText(16, s.Source()), ""); // free channel
    s.Img(kOregonChannels + 15) = 40;                         // a probe code: no technical input
    EXPECT_EQ(WeatherThresholdHoverText(16, s.Source()), "");
}

} // namespace
