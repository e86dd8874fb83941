#pragma once
// The nine temperature probes of the controller (the probes of zones 1-8 at
// indexes 0-7, the outdoor probe at 8): for each a low and a high
// ProbeThresholdRecord of 13 bytes, a calibration byte, and where the probe
// is wired (an analog input of the central unit, a radio weather channel or
// an EIB/KNX input variable).

#include "core/image/RecordView.h"
#include "core/image/ValueTypes.h"
#include "core/image/WideField.h"
#include "core/install/AlarmReaction.h"

namespace core {

inline constexpr int kProbeCount = 9;
inline constexpr int kOutdoorProbe = 8;
// Zone 8's probe measures the three-way valve's water while zone 8 drives
// the valve; its codes are then shown 44,0 degrees higher, stored the same.
inline constexpr int kValveProbe = 7;
inline constexpr int kValveDisplayOffset = 440;

enum class ProbeThreshold : std::uint8_t { Low = 0, High = 1 };

// The record of one threshold of probe p (0-8); p outside throws std::out_of_range.
RecordView ProbeThresholdRecord(int p, ProbeThreshold t);
// Its output actions (bank bits in bytes 12 and 0) and response byte.
AlarmReaction ProbeAlarmReaction(int p, ProbeThreshold t);
// Probe p's calibration: tenths of a degree plus 128 (128 = no offset).
std::uint8_t& ProbeCalibration(int p);

namespace probe {
inline constexpr WideField Threshold{{0, 0, 2}, {1, 0, 8}}; // a TemperatureCode 0-1023
inline constexpr BitField TimedBank{0, 5, 1};
inline constexpr BitField Alarm{0, 6, 1}; // clear: automation only
inline constexpr BitField InUse{0, 7, 1};
inline constexpr std::size_t kAlarmBlock = 2; // ON 2-4, OFF 5-7, timed 8-10
inline constexpr std::size_t kResponse = 11;
inline constexpr BitField Scenario{12, 0, 6};
inline constexpr BitField OffBank{12, 6, 1};
inline constexpr BitField OnBank{12, 7, 1};
} // namespace probe

// Whether probe p now measures the valve's water.
bool ProbeMeasuresValve(int p);
// The temperature a stored threshold code of probe p stands for on screen.
TemperatureCode ProbeDisplayCode(int p, unsigned stored);

// Where probe p is wired; a radio channel wins over an analog input, an
// EIB/KNX input variable over both.
struct ProbeWiring {
    enum class Kind : std::uint8_t { None, Analog, Oregon, Eib };
    Kind kind = Kind::None;
    int number = 0; // analog input 1-8, radio channel 1-8, input variable 1-96
};
ProbeWiring FindProbeWiring(int p);

} // namespace core
