#pragma once
// A photo screen in operation: what one live-state notification changes on
// the screen (icon pictures, value captions, gauges, the twilight gauge, the
// UV panel, the wind vane, the scenario list), the scrolling line of radio
// frames, and the commands an icon click, the zone menu and the launch lists
// post through the supervision's operator commands. The effects are views
// of the screen's named controls, applied by the form; nothing here touches
// a control, so it is tested without a window.

#include "core/screens/PhotoScreenRecord.h"
#include "core/supervision/ControlView.h"

#include <deque>
#include <string>
#include <vector>

namespace core {

// The names of the screen's controls the views address.
std::string IconName(int icon);            // "Image1".."Image20" for icons 0-19
std::string TechCaptionName(int input);    // "Labelauto1".."Labelauto32"
std::string TechGaugeName(int input);      // "CGauge1".."CGauge32"
std::string TemperatureCaptionName(int z); // "LabelTemp1".."LabelTemp9" (9 the outdoor probe)

// Applies one notification to the screen of `record` (its icons' current
// states are updated in the record) and answers what its controls show now.
// A code that matches no icon, and a value that names no stored picture of
// the icon, change nothing.
ControlViews ApplyNotification(PhotoScreenRecord record, int kind, int code, const AnsiString& text, int value);

// The scrolling text of received radio frames: at most five lines shown,
// every line kept for the list window, numbered from 1 for each screen.
class ScrollingLines {
public:
    static constexpr std::size_t kShown = 5;
    void Add(const AnsiString& text);
    const std::deque<AnsiString>& Shown() const { return shown_; }
    const std::vector<AnsiString>& All() const { return all_; }

private:
    std::deque<AnsiString> shown_;
    std::vector<AnsiString> all_;
    int counter_ = 0;
};

// The placed icon tied to a code in its input relation (the UV sensor 190,
// the anemometer 191); -1 when none.
int IconWithInputRelation(PhotoScreenRecord record, int code);

// An icon click in operation: posts the icon's command when the screen is
// shown locked and real-time operation engaged, and answers what the screen
// does besides. The mode shown, not the record's lock: a user who may not
// edit sees every screen locked.
struct IconClick {
    bool posted = false;
    int showState = -1; // the icon now shows this state's picture
    int zoneMenu = 0;   // 1-8: the zone menu opens for that zone
};
IconClick ClickIcon(PhotoScreenRecord record, int icon, bool shownLocked);

// The zone menu's ticks for zone z, from its mode in status page 1.
struct ZoneMenuTicks {
    int mode = -1;  // 0 programme, 1 absence, 2 presence, 3 comfort
    int cycle = -1; // 0-7 for cycles 1-8
};
ZoneMenuTicks ZoneMenuState(int zone);
// A mode item (Tag 0-3) and a cycle item (Tag 0-7) of the zone menu.
bool PostZoneMenuMode(int zone, int tag);
bool PostZoneMenuCycle(int zone, int tag);

// The launch lists: row 0 none, n the scenario or X10 command n. The
// scenario list posts only on a screen shown locked while engaged.
bool LaunchScenario(int row, bool shownLocked);
bool LaunchX10Command(int row);

// The rows of the launch lists.
std::vector<AnsiString> ScenarioLaunchRows();
std::vector<AnsiString> X10LaunchRows();

} // namespace core
