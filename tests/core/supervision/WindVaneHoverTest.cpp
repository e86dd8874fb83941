/*
 * Checks the wind vane's views and one weather threshold hover text against a sample image. The
 * vane test passes a table of directions through WindVaneViews and expects one picture and one red
 * label per sector, and empty views from 192 up. The hover test fills an input name and channel
 * bytes in a Sample, then reads the text each LED would show.
 */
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
    // The table pins the sector edges: 11 is still N and 12 is already NE, and every value from
    // 170 to 191 reads N again.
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
        // Only the case's own label is red and the other seven stay black, so a direction that lit
        // two labels would fail here.
        for (const char* label : {"N", "NE", "E", "SE", "S", "SO", "O", "NO"})
            EXPECT_EQ(At(v, label).fontColor, std::string(label) == c.label ? colours::Red : colours::Black);
    }
    // Values of 192 and above give empty views, so no picture and no label is set.
    for (int direction : {192, 200, 255})
        EXPECT_TRUE(WindVaneViews(direction).Empty()) << direction;
}

TEST(SupervisionHover, WeatherLedsNameTheInputTheyShow)
{
    Sample s;
    s.SetName(kTechInputNames, 9, "UV jardin");
    s.Img(kOregonChannels + 13) = 9;  // channel 14 feeds input 9
    s.Img(kOregonChannels + 14) = 12; // channel 15 feeds input 12, but input 12 sits on the central unit first
    // The central unit's input byte is what claims input 12, which is why channel 15 gets no text
    // below.
    s.Img(kCentralInputs) = 32 + 12;
    EXPECT_EQ(WeatherThresholdHoverText(14, s.Source()), A("Seuil de l'entrée d'automatisme/technique 9 [UV jardin]"));
    // Channel 15's input is already on the central unit, so the LED shows no text.
    EXPECT_EQ(WeatherThresholdHoverText(15, s.Source()), "");
    EXPECT_EQ(WeatherThresholdHoverText(16, s.Source()), ""); // free channel
    s.Img(kOregonChannels + 15) = 40;                         // a probe code: no technical input
    EXPECT_EQ(WeatherThresholdHoverText(16, s.Source()), "");
}

} // namespace
