/*
 * Gives the hover text of a weather-threshold LED: the channel's Oregon-table entry names a
 * technical input, and text is returned only when that input's found source points back to this
 * same channel.
 */
#include "core/supervision/HoverTexts.h"

#include "core/supervision/InputWiring.h"

namespace core {
AnsiString WeatherThresholdHoverText(int channel, const StatusSource& s)
{
    if (channel < 1 || channel > kOregonChannelCount)
        return {};
    const int t = s.Image(kOregonChannels + static_cast<std::size_t>(channel - 1));
    if (t < 1 || t > 32 || FindTechInputSource(s, t).oregonChannel != channel)
        return {};
    return platform::Utf8ToAnsi("Seuil de l'entrée d'automatisme/technique ") + Dec(t) + " [" + TechInputName(s, t) +
           "]";
}

} // namespace core
