/*
 * Locates each probe's low and high threshold records, its calibration byte and its wiring in the
 * configuration image. ProbeAlarmReaction turns positions within a threshold record into image
 * offsets so that an AlarmReaction can name them. FindProbeWiring scans the analog inputs, then
 * the radio channels, then the EIB/KNX input variables.
 */
#include "core/image/Bits.h"
#include "core/install/PhysicalIO.h"
#include "core/install/ProbeThresholdRecord.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

// The nine 13-byte low records end at 4127, where the high table begins; the high table ends at
// 4244, where the calibrations begin.
constexpr std::size_t kLowRecords = 4010;
constexpr std::size_t kHighRecords = 4127;
constexpr std::size_t kRecordSize = 13;
constexpr std::size_t kCalibrations = 4244;
// Input function codes of the probes: 65 + p wired or on the bus, 33 + p on a radio channel.
constexpr int kFirstProbeCode = 65;
// This is 65 less the 32 that an OregonChannelCode drops.
constexpr int kFirstOregonProbeCode = 33;

void CheckProbe(int p)
{
    if (p < 0 || p >= kProbeCount)
        throw std::out_of_range("temperature probe " + std::to_string(p));
}

} // namespace

RecordView ProbeThresholdRecord(int p, ProbeThreshold t)
{
    // TableRecord counts records from 1, while probes count from 0.
    return TableRecord(t == ProbeThreshold::Low ? kLowRecords : kHighRecords, kRecordSize, kProbeCount, p + 1);
}

AlarmReaction ProbeAlarmReaction(int p, ProbeThreshold t)
{
    const RecordView r = ProbeThresholdRecord(p, t);
    // Gives the image offset of a record byte: byte 2 of probe 2's low record is 4010 + 26 + 2 =
    // 4038.
    const auto at = [&](std::size_t byte) { return static_cast<std::uint16_t>(r.At(byte) - ConfigurationImage); };
    const auto bank = [&](BitField f) { return ImageBit{at(f.byte), f.shift}; };
    using namespace probe;
    // The masks start at record bytes 2, 5 and 8; their bank bits are bits 7 and 6 of byte 12 and
    // bit 5 of byte 0.
    return {{{{at(kAlarmBlock), bank(OnBank)},
              {at(kAlarmBlock + kOutputMaskSize), bank(OffBank)},
              {at(kAlarmBlock + 2 * kOutputMaskSize), bank(TimedBank)}}},
            at(kResponse)};
}

std::uint8_t& ProbeCalibration(int p)
{
    CheckProbe(p);
    return *ImageField(ImageAt{kCalibrations + static_cast<std::size_t>(p)}, 1);
}

bool ProbeMeasuresValve(int p)
{
    return p == kValveProbe && TestImageBit(kValveZoneFlag);
}

TemperatureCode ProbeDisplayCode(int p, unsigned stored)
{
    // Keeps only the threshold bits; a stored 300 on the valve probe shows as 740.
    const unsigned code = stored & probe::Threshold.Max();
    return TemperatureCode(static_cast<std::uint16_t>(code + (ProbeMeasuresValve(p) ? kValveDisplayOffset : 0)));
}

ProbeWiring FindProbeWiring(int p)
{
    CheckProbe(p);
    // A match of a later kind replaces an earlier one; with no match the result stays None, number
    // 0.
    ProbeWiring w;
    for (int i = 1; i <= kAnalogInputs; ++i)
        if (AnalogInputCode(i) == kFirstProbeCode + p) {
            w = {ProbeWiring::Kind::Analog, i};
            break;
        }
    for (int c = 1; c <= kOregonProbeChannels; ++c)
        if (OregonChannel(c) == kFirstOregonProbeCode + p) {
            w = {ProbeWiring::Kind::Oregon, c};
            break;
        }
    for (int e = 1; e <= kEibInputVariables; ++e)
        if (EibInputCode(e) == EibProbeCode(p + 1)) {
            w = {ProbeWiring::Kind::Eib, e};
            break;
        }
    return w;
}

} // namespace core
