// The installation pages' reading of the configuration image, whatever a
// file or an acquisition put there: every input line's function, the free
// functions, the names in both readings, the probes' wiring and thresholds,
// the twilight thresholds; then assignments and removals chosen by the
// input's last bytes.
#include "core/ConfigurationImage.h"
#include "core/InputAssignment.h"
#include "core/NameRecord.h"
#include "core/NamesCopy.h"
#include "core/PhysicalIO.h"
#include "core/TechInputLocation.h"
#include "core/TechInputRecord.h"
#include "core/ProbeThresholdRecord.h"
#include "core/TwilightThresholdRecord.h"
#include "core/ValueFormat.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct LineKind {
    core::InputLine kind;
    int count;
};
constexpr LineKind kLines[] = {{core::InputLine::Analog, core::kAnalogInputs},
                               {core::InputLine::Contact, core::kContactInputs},
                               {core::InputLine::RadioLoop, 32},
                               {core::InputLine::Oregon, core::kOregonChannels},
                               {core::InputLine::RadioTech, core::kRadioTechChannels}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    if (size > 0)
        std::memcpy(core::ConfigurationImage, data, std::min(size, core::kImageSize));
    for (const LineKind& l : kLines)
        for (int i = 0; i < l.count; ++i)
            (void)core::InputLineCode(l.kind, i);
    (void)core::FreeInputFunctions();
    for (auto list : {core::NameList::Outputs, core::NameList::Loops, core::NameList::TechInputs, core::NameList::Zones,
                      core::NameList::Groups, core::NameList::WaterHeaters, core::NameList::Outputs2})
        for (int i = 0; i < core::NameListCount(list); ++i) {
            const std::uint8_t* r = core::ObjectNameRecord(list, i);
            (void)core::NormalName(r);
            (void)core::PhoneAppName(r);
            (void)core::AppCode(r);
        }
    for (int t = 1; t <= core::kTechInputCount; ++t) {
        const core::TechInputPlace place = core::TechInputLocation(t);
        const core::RecordView r = core::TechInputRecord(t);
        (void)core::ThresholdText(place, r);
        (void)core::ThresholdPosition(place, r);
        (void)core::ThresholdHint(place);
        (void)core::CounterActionIndex(r);
    }
    for (int n = 1; n <= core::kCounterInputs; ++n) {
        (void)core::CounterIndex(n);
        (void)core::FastCounterOffered(n);
    for (int p = 0; p < core::kProbeCount; ++p) {
        (void)core::FindProbeWiring(p);
        for (auto t : {core::ProbeThreshold::Low, core::ProbeThreshold::High}) {
            const unsigned code = core::ReadWide(core::ProbeThresholdRecord(p, t), core::probe::Threshold);
            (void)core::FormatTemperature(core::ProbeDisplayCode(p, code));
        }
    }
    for (int n = 1; n <= core::kTwilightThresholds; ++n) {
        const core::RecordView r = core::TwilightThresholdRecord(n);
        (void)core::FormatPercent1023(std::uint16_t(core::ReadWide(r, core::twilight::Threshold)));
        (void)core::FormatPercent1023(
            std::uint16_t(r.Get(core::twilight::Hysteresis) * core::twilight::kHysteresisStep));
        (void)core::ScenarioName(r.Get(core::twilight::PassScenario));
        (void)core::ScenarioName(r.Get(core::twilight::ReturnScenario));
    }
    // Bytes past the image: operations of three bytes (kind and action, line, code).
    for (std::size_t p = core::kImageSize; p + 3 <= size; p += 3) {
        const LineKind& l = kLines[data[p] % std::size(kLines)];
        const int line = data[p + 1] % l.count;
        if (data[p] & 0x80)
            core::ReleaseInputLine(l.kind, line);
        else
            (void)core::AssignInputFunction(l.kind, line, data[p + 2]);
    }
    return 0;
}
