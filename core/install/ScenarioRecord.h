#pragma once
// The 48 scenarios: one 32-byte ScenarioRecord each and a 13-byte name each.
// Scenarios 1-32 end with a delayed launch of a further scenario; scenarios
// 33-48 use the same two bytes for an OFF forcing of the zones' heating and
// cooling outputs. In the extended phone-app mode (image byte 43 bit 1) the
// name slots of scenarios 33-48 hold the app's data, not names.

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>

namespace core {

inline constexpr std::size_t kScenarioCount = 48;
inline constexpr std::size_t kScenarioRecords = 4262; // up to 5797
inline constexpr std::size_t kScenarioRecordSize = 32;
inline constexpr std::size_t kScenarioNamesOffset = 9205; // NameRecords, scenario s at + 13 (s - 1)
inline constexpr int kFirstForcingScenario = 33;          // 33-48: zones' OFF forcing
inline constexpr int kFirstExtendedScenario = 33;         // 33-48: app data in the extended mode

// Scenario s (1-48).
RecordView ScenarioRecord(int s);
constexpr std::size_t ScenarioRecordOffset(int s)
{
    return kScenarioRecords + kScenarioRecordSize * static_cast<std::size_t>(s - 1);
}

namespace scenario {
// Three-byte OutputActionMasks; their bank bits are in byte 13.
inline constexpr std::size_t kOnOutputs = 0;
inline constexpr std::size_t kOffOutputs = 3;
inline constexpr std::size_t kUnlockOutputs = 6;
inline constexpr std::size_t kTimedOutputs = 9;
inline constexpr BitField OwnDelay{12, 0, 8};
inline constexpr BitField LaunchEvenIfNotMet{13, 0, 1}; // "non asservi"
inline constexpr BitField UseOwnDelay{13, 1, 1};
inline constexpr BitField HoldOn{13, 2, 1};
inline constexpr BitField HoldOff{13, 3, 1};
inline constexpr BitField TimedBank{13, 4, 1};
inline constexpr BitField UnlockBank{13, 5, 1};
inline constexpr BitField OffBank{13, 6, 1};
inline constexpr BitField OnBank{13, 7, 1};
inline constexpr BitField GroupsToDisarm{14, 0, 8};
inline constexpr BitField GroupsToArm{15, 0, 8};
inline constexpr BitField Strikes{16, 0, 8};
// Zone z (1-8): a ZoneDerogation in bits 0-6; bit 7 belongs to the byte's
// other field.
constexpr BitField ZoneDerogation(int z)
{
    return {static_cast<std::uint8_t>(16 + z), 0, 7};
}
inline constexpr BitField StrikesOnlyIfDisarmed{17, 7, 1};
inline constexpr BitField TwilightThreshold1{18, 7, 1};
inline constexpr BitField TwilightThreshold2{19, 7, 1};
inline constexpr BitField ArmedConditionAnd{20, 7, 1};
inline constexpr BitField DisarmedConditionAnd{21, 7, 1};
inline constexpr BitField LogEvent{22, 7, 1};
inline constexpr BitField ResetCounters{23, 7, 1};
inline constexpr BitField ResetWeatherExtremes{24, 7, 1};
inline constexpr BitField WaterHeaters{25, 0, 4};
inline constexpr BitField DelayedArming{25, 4, 1};
inline constexpr BitField AcknowledgeAlarms{25, 5, 1};
inline constexpr BitField Mode{25, 6, 2}; // HeatingMode
// Scenarios 1-32.
inline constexpr BitField LaunchDelay{26, 0, 8};
inline constexpr BitField LaunchScenario{27, 0, 6};
inline constexpr BitField LaunchDelayInMinutes{27, 7, 1};
// Scenarios 33-48.
inline constexpr BitField ForcedOffZones{26, 0, 8};
inline constexpr BitField ForcedOffFunction{27, 0, 3}; // 0-4
inline constexpr BitField ArmedCondition{28, 0, 8};
inline constexpr BitField DisarmedCondition{29, 0, 8};
// The weekly program families whose processing a scenario changes.
enum class ProgramFamily : std::uint8_t { Outputs = 0, AccessControl = 1, Arming = 2 };
constexpr BitField ProgramProcessed(ProgramFamily f)
{
    return {30, static_cast<std::uint8_t>(f), 1};
}
constexpr BitField ProgramNotProcessed(ProgramFamily f)
{
    return {30, static_cast<std::uint8_t>(static_cast<unsigned>(f) + 4u), 1};
}
// What a family's two bits show, on the scenarios and calendar pages alike:
// "processed" when its bit is set, whatever the other (the editors never
// set both, a file may), else "not processed" when that bit is set, else
// "unchanged".
enum class ProgramProcessing : std::uint8_t { Unchanged, Processed, NotProcessed };
constexpr ProgramProcessing ShownProcessing(bool processed, bool notProcessed)
{
    return processed      ? ProgramProcessing::Processed
           : notProcessed ? ProgramProcessing::NotProcessed
                          : ProgramProcessing::Unchanged;
}
inline constexpr BitField CancelLaunchOf1{30, 7, 1};
inline constexpr BitField CancelLaunchOf2{30, 3, 1};
inline constexpr BitField ResponseGroup{31, 0, 4}; // 0 none, 1-8
inline constexpr BitField ResponseWithoutMemory{31, 4, 1};
inline constexpr BitField SoftReset{31, 5, 1};
inline constexpr BitField ModeCondition{31, 6, 2};

// The smallest launch delay the editor writes: 0 and 1 become 2.
inline constexpr unsigned kMinLaunchDelay = 2;
inline constexpr unsigned kForcedOffFunctions = 5;
} // namespace scenario

// A radio of the scenario and calendar pages: checked, it writes `value`
// into `field` and, for a program family's pair, `secondValue` into
// `second`. The record shows it when it holds its value; a pair shows what
// its two bits show (ShownProcessing: both set show "processed").
struct RadioChoice {
    const char* radio;
    BitField field;
    unsigned value;
    BitField second = {0, 0, 0}; // none when its width is 0
    unsigned secondValue = 0;

    bool ShownBy(const RecordView& r) const;
    void WriteTo(const RecordView& r) const;
};

// Whether scenario s (1-48) has the zones' OFF forcing in place of a
// delayed launch.
constexpr bool HasZoneForcing(int s)
{
    return s >= kFirstForcingScenario;
}

// The zone choices of a scenario: item 0 unchanged, 1 programme, 2 absence,
// 3 presence, 4 comfort, 5-12 day cycles 1-8.
inline constexpr int kZoneDerogationItems = 13;
// The item a derogation value (bits 0-6) shows; -1 for a value no item
// stands for (modes 6 and 7, a day cycle 0 or above 8).
int ZoneDerogationItem(unsigned value);
// The derogation value an item (0-12) writes.
unsigned ZoneDerogationValue(int item);

// The name of scenario s (1-48) read from the image; empty outside 1-48.
platform::AnsiString ScenarioName(std::size_t s);
// Whether scenario s's name slot holds phone-app data (extended phone-app
// mode, scenarios 33-48): it is then neither shown nor edited.
bool ScenarioNameHidden(std::size_t s);
// The scenario's entry in every scenario list: "Scénario s : name", or
// "Scénario s" while its name slot is hidden.
platform::AnsiString ScenarioListText(std::size_t s);
// The start of the hover texts about a scenario: "Scénario s [name]", or
// "Scénario s" while its name slot is hidden.
platform::AnsiString ScenarioPrefix(std::size_t s);

} // namespace core
