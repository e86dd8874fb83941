#include "core/supervision/HoverTexts.h"

#include "core/supervision/InputWiring.h"

namespace core {
namespace {

using platform::Utf8ToAnsi;

AnsiString Named(const char* prefix, int n, const AnsiString& name)
{
    return Utf8ToAnsi(prefix) + Dec(n) + " [" + name + "]";
}

} // namespace

AnsiString HoverText(SupervisionHover hover, int n, const StatusSource& s)
{
    switch (hover) {
    case SupervisionHover::Loop: return Named("Boucle de surveillance ", n, LoopName(s, n));
    case SupervisionHover::GroupState: return Named("Etat de surveillance du groupe ", n, GroupName(s, n));
    case SupervisionHover::RemoteUnitTamper: return Utf8ToAnsi("Auto-Protection TOR de l'Unité Déportée ") + Dec(n);
    case SupervisionHover::TechInput: return Named("Entrée d'automatisme/technique ", n, TechInputName(s, n));
    case SupervisionHover::TechInputThreshold:
        return Named("Seuil de l'entrée d'automatisme/technique ", n, TechInputName(s, n));
    case SupervisionHover::OutputLabel:
    case SupervisionHover::OutputLed: return Named("Sortie Universelle ", n, OutputName(s, n));
    case SupervisionHover::OutputState: return Named("Etat de la sortie Universelle ", n, OutputName(s, n));
    case SupervisionHover::ZoneLabel: return Named("Zone chauffage/climatisation ", n, ZoneName(s, n));
    case SupervisionHover::ZoneOutput: return Named("Etat de la sortie chauf/clim ", n, ZoneName(s, n));
    case SupervisionHover::ZoneThreshold:
        return Named("Seuil Bas (bleu) ou Haut (rouge) de la zone ", n, ZoneName(s, n));
    case SupervisionHover::ZoneBox:
        if (n == 8 && ValveConfigured(s))
            return Utf8ToAnsi("Vanne 3 voies de régulation ") + " [" + ZoneName(s, n) + "]";
        return Named("Zone Chauffage/Climatisation ", n, ZoneName(s, n));
    case SupervisionHover::ZoneTemperature:
        return Named("Température de la zone chauffage/climat. ", n, ZoneName(s, n));
    case SupervisionHover::WaterHeater: return Named("Cumulus ", n, WaterHeaterName(s, n));
    case SupervisionHover::WaterHeaterDerogation:
        return Utf8ToAnsi("Etat de dérogation du cumulus ") + "[" + WaterHeaterName(s, n) + "]";
    case SupervisionHover::WaterHeaterLed: return Named("Etat du cumulus ECS ", n, WaterHeaterName(s, n));
    case SupervisionHover::Background: return {};
    }
    return {};
}

AnsiString WeatherThresholdHoverText(int channel, const StatusSource& s)
{
    if (channel < 1 || channel > kOregonChannelCount)
        return {};
    const int t = s.Image(kOregonChannels + static_cast<std::size_t>(channel - 1));
    if (t < 1 || t > 32 || FindTechInputSource(s, t).oregonChannel != channel)
        return {};
    return HoverText(SupervisionHover::TechInputThreshold, t, s);
}

} // namespace core
