#pragma once
// The statistics tab: running hours of the heated and cooled zones, the
// water heaters and the universal outputs, by day and night tariff, shown in
// hours or, times each load's declared power, in kWh; and the resets of one
// item, of everything, or of a technical input's pulse counter. A reset
// zeroes the image's copy at once and asks the controller through the
// general command.

#include "core/supervision/ControlView.h"
#include "core/supervision/StatusSource.h"
#include "core/supervision/SupervisionRecord.h"

#include <functional>

namespace core {

inline constexpr std::size_t kHeatingHoursDay = 14048;
inline constexpr std::size_t kCoolingHoursDay = 14064;
inline constexpr std::size_t kHeaterHoursDay = 14080;
inline constexpr std::size_t kOutputHoursDay = 14088;
inline constexpr std::size_t kNightHoursOffset = 136; // night counter after its day counter
inline constexpr std::size_t kHeatingPower = 14008;
inline constexpr std::size_t kCoolingPower = 14024;
inline constexpr std::size_t kHeaterPower = 14040;

// The first output of the four output rows shown: 1, 13, 25 or 37.
ControlViews ShowStatisticsCaptions(const StatusSource& s, int firstOutput);
ControlViews ShowOutputStatisticsCaptions(const StatusSource& s, int firstOutput);
// kwh: the energy view; the outputs have no declared power and are shown in
// hours whatever the view.
ControlViews ShowStatistics(const StatusSource& s, bool kwh, int firstOutput);
ControlViews ShowOutputStatistics(const StatusSource& s, int firstOutput);

// A load's declared power in units of 10 W (13 bits).
int DeclaredPower(const std::uint8_t* image, std::size_t offset);

enum class StatsType { WaterHeater = 0, Heating = 1, Cooling = 2, Output = 3 };
// Zeroes the day and night counters of item k (0-based) and sets its reset bit.
void ResetStatistics(StatsType type, int k, std::uint8_t* image, CommandBlockType& block);

// The reset buttons: one item (k 0-based), all statistics, or the pulse
// counter of technical input k + 1.
enum class ResetButton { WaterHeater, Heating, Cooling, Output, All, Counter };

struct ResetDialogs {
    // A warning with an OK button.
    std::function<void(const AnsiString& text)> warn;
    // A question with OK and Cancel; true on OK.
    std::function<bool(const AnsiString& text, bool warningIcon)> confirm;
};

// The handler of a reset button: refused unless the connection was opened
// for real-time operation, then asked, then done (image, command block and
// the general-command request). Answers whether anything was reset, so that
// the caller redraws.
bool RunResetButton(ResetButton button, int k, const StatusSource& names, bool exploitationChosen,
                    const ResetDialogs& dialogs, std::uint8_t* image, SupervisionRecordType& record);

} // namespace core
