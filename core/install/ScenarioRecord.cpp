/*
 * Reads scenario records and names from the image and converts a zone's derogation bits to and
 * from the item of the page's zone list. The list and hover texts leave out the name while the
 * extended phone-app mode hides the name slots of scenarios 33-48. RadioChoice ties a page radio
 * to one field or to a program family's pair of bits.
 */
#include "core/install/ScenarioRecord.h"

#include "core/image/NamesCopy.h"
#include "core/install/NameRecord.h"

#include <string>

namespace core {

// The display-name table must end at or before the start of the scenario names.
static_assert(kNameTableOffset + kDisplayNamesSize <= kScenarioNamesOffset);

namespace {

constexpr unsigned kModeMask = 0x07;
constexpr unsigned kDayCycleMode = 5;
constexpr unsigned kCycleShift = 3;
constexpr int kFirstCycleItem = 5;
constexpr unsigned kDayCycles = 8;

platform::AnsiString ScenarioWord(std::size_t s)
{
    return platform::Utf8ToAnsi("Scénario ") + std::to_string(s);
}

} // namespace

RecordView ScenarioRecord(int s)
{
    return TableRecord(kScenarioRecords, kScenarioRecordSize, static_cast<int>(kScenarioCount), s);
}

int ZoneDerogationItem(unsigned value)
{
    // Bits 0-2 hold the mode, and bits 3-6 hold a day cycle that only mode 5 uses; for example, 29
    // is mode 5, cycle 3, item 7.
    const unsigned mode = value & kModeMask;
    if (mode < kDayCycleMode)
        return static_cast<int>(mode);
    const unsigned cycle = (value >> kCycleShift) & 0x0F;
    if (mode != kDayCycleMode || cycle < 1 || cycle > kDayCycles)
        return -1;
    return kFirstCycleItem - 1 + static_cast<int>(cycle);
}

unsigned ZoneDerogationValue(int item)
{
    if (item < kFirstCycleItem)
        return static_cast<unsigned>(item);
    // Item 7 writes 5 | 3 << 3 = 29.
    return kDayCycleMode | static_cast<unsigned>(item - (kFirstCycleItem - 1)) << kCycleShift;
}

platform::AnsiString ScenarioName(std::size_t s)
{
    if (s < 1 || s > kScenarioCount)
        return {};
    // Slot s is at 9205 + 13(s - 1), so scenario 2 is at 9218.
    return NameText(ConfigurationImage + kScenarioNamesOffset + kNameSize * (s - 1));
}

bool ScenarioNameHidden(std::size_t s)
{
    return s >= static_cast<std::size_t>(kFirstExtendedScenario) && PhoneAppVersion2();
}

platform::AnsiString ScenarioListText(std::size_t s)
{
    if (ScenarioNameHidden(s))
        return ScenarioWord(s);
    return ScenarioWord(s) + " : " + ScenarioName(s);
}

platform::AnsiString ScenarioPrefix(std::size_t s)
{
    if (ScenarioNameHidden(s))
        return ScenarioWord(s);
    return ScenarioWord(s) + " [" + ScenarioName(s) + "]";
}

bool RadioChoice::ShownBy(const RecordView& r) const
{
    if (second.width == 0)
        return r.Get(field) == value;
    // Compares the states shown, so a record with both bits set matches the processed radio
    // whatever that radio's second value is.
    return scenario::ShownProcessing(r.Test(field), r.Test(second)) ==
           scenario::ShownProcessing(value != 0, secondValue != 0);
}

void RadioChoice::WriteTo(const RecordView& r) const
{
    r.Set(field, value);
    if (second.width != 0)
        r.Set(second, secondValue);
}

} // namespace core
