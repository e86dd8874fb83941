#pragma once
// Where each surveillance loop and technical input is wired, found from the
// image at every page (no index is kept, so the display follows the image as
// edited): central-unit inputs, radio, weather-probe channels, EIB/KNX and
// X10. The supervision tabs and the photo-screen feed share these.

#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/install/TechInputRecord.h"
#include "core/install/X10Region.h"
#include "core/supervision/StatusSource.h"

namespace core {

struct LoopWiring {
    int group = 0;            // 1-8; 0 none (a field of 9-15 counts as none)
    bool tamperWatch = false; // "Validation A-P"
    bool onCentralUnit = false;
    bool eibFed = false;
    bool radio = false;
    bool eibTamper = false;
    bool hasTamperCircuit = false;

    bool InService() const { return onCentralUnit || eibFed || radio; }
};
LoopWiring WireLoop(const StatusSource& s, int l);

// The Oregon channels that feed a value rather than a temperature.
enum class OregonSource { None, TemperatureProbe, HumidityProbe, UvProbe, Anemometer1, Anemometer2 };

struct TechInputSource {
    bool assigned = false;
    AnsiString text;
    bool analog = false; // a central-unit analog input
    OregonSource oregon = OregonSource::None;
    int oregonChannel = 0; // 1-16 when fed by a weather probe
    int eibDataType = 0;   // of the first EIB/KNX input that carries it; 0 none
    bool hasEibInput = false;

    bool TemperatureProbe() const { return oregon == OregonSource::TemperatureProbe; }
    bool Humidity() const { return oregon == OregonSource::HumidityProbe; }
    bool Uv() const { return oregon == OregonSource::UvProbe; }
    int Anemometer() const
    {
        return oregon == OregonSource::Anemometer1 ? 1 : oregon == OregonSource::Anemometer2 ? 2 : 0;
    }
};
TechInputSource FindTechInputSource(const StatusSource& s, int t);

// The technical input's record bytes.
bool TechInputAlarmType(const StatusSource& s, int t);
bool TechInputTechnicalScale(const StatusSource& s, int t);

// A technical input's live word from page 2 (t 1-16) or page 3 (t 17-32).
struct TechInputWord {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    int Value() const { return (high & 3) * 256 + low; }
    bool Threshold() const { return (high & 0x80) != 0; }
};
TechInputWord TechInputLiveWord(const StatusSource& s, int t);
// Technical input 32's slot carries a measured extreme (page 3 byte 30 bits 2-3).
bool Input32CarriesExtreme(const StatusSource& s);
// Inputs 29-31 are shown only when their min/max option says they carry their value.
bool MinMaxInputHidden(const StatusSource& s, int t);

} // namespace core
