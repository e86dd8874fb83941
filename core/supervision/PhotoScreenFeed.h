#pragma once
// The live feed of the photo screens: while they are on view every status
// page becomes a stream of notifications, one per live item, each naming the
// item by its relation code. The stream is a function of the pages, the
// image and the names copy; it goes to the photo-screen overview only while
// that form exists (a null overview drops it).

#include "core/supervision/ControlView.h"
#include "core/supervision/StatusPages.h"
#include "core/supervision/StatusSource.h"

#include <vector>

namespace core {

// Values of a notification besides picture indexes 0 and more.
enum : int {
    NotifyTextIsValue = -1,
    NotifyGauge1023 = -2,
    NotifyInputText = -3,
    NotifyGauge100 = -4,
    NotifyScrollingLine = -5,
};

// Relation codes of the items the supervision feeds.
enum : int {
    RelationTechInputs = 32,   // + t
    RelationWaterHeaters = 72, // + k
    RelationStrikes = 83,      // + s
    RelationGroups = 100,      // + g
    RelationZones = 108,       // + z
    RelationOutdoor = 117,
    RelationTwilight = 118,
    RelationScenario = 140,
    RelationUv = 190,
    RelationWind = 191,
    RelationOutputs = 192, // + n
};

struct LiveStateNotification {
    int kind = 0; // 0 live item, 1 item the screens command too, 3 shutter of two outputs
    int relation = 0;
    AnsiString text;
    int value = 0;
    friend bool operator==(const LiveStateNotification&, const LiveStateNotification&) = default;
};

// The photo-screen overview as the supervision reaches it.
class PhotoScreenOverview {
public:
    virtual ~PhotoScreenOverview() = default;
    // Forwards one notification to every open photo screen.
    virtual void refreshfunction(int kind, int relation, const AnsiString& text, int value) = 0;
};

// The overview while it exists (it sets this at its creation and clears it
// when it goes); the supervision form sends its notifications there.
extern PhotoScreenOverview* PhotoScreensOverview;

struct FeedResult {
    std::vector<LiveStateNotification> notes; // in the order they are sent
    ControlViews views;                       // the supervision form's controls the feed writes too
};

// What one feed of the routing sends for the pages as they stand.
FeedResult FeedScreens(ScreenFeed feed, const StatusSource& s);

// Hands a notification to the overview; nothing without it.
void NotifyCustomScreens(PhotoScreenOverview* overview, const LiveStateNotification& note);
// All of a feed's notifications, in order.
void SendFeed(PhotoScreenOverview* overview, const FeedResult& result);

} // namespace core
