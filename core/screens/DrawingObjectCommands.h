#pragma once
// The operation of the live architecture screens: the popup a right click
// opens on an object (its kind, the caption of its first item, the ticks
// and enabling of the others), the commands its items post, and the
// action of a left click. Every command goes through the supervision's
// operator commands, so a plan queues exactly what the supervision's own
// controls queue for the same choice. Nothing here touches a control.

#include "core/screens/DrawingObject.h"
#include "core/supervision/StatusSource.h"

#include <string>
#include <vector>

namespace core {

enum class DrawingPopup : std::uint8_t {
    None = 0,
    Group = 1,
    Strike = 2,
    Output = 3,
    Scenario = 4,
    Heating = 5,
    WaterHeater = 6,
    Shutter = 7,
};

// The popup menu of a kind and its first item, which carries the caption,
// by their names in the form description; null for None.
const char* PopupMenuName(DrawingPopup kind);
const char* PopupCaptionItem(DrawingPopup kind);

// An item of the popup by its name: ticked, and whether it may be chosen.
struct PopupMark {
    std::string item;
    bool checked = false;
    bool enabled = true;
};

struct ObjectPopup {
    DrawingPopup kind = DrawingPopup::None;
    AnsiString caption;
    std::vector<PopupMark> marks;
};

// Zone z's (1-8) set-point mode byte of status page 1: bits 0-2 the mode
// (1 programme, 2 absence, 3 presence, 4 comfort, 5 a day cycle), bits 3-6
// the day cycle - 1.
std::uint8_t ZoneModeByte(const StatusSource& s, int zone);

// Whether a shutter drawn on universal output n has something to drive:
// one X10/KNX output, or the up half of a pair. On a down half or another
// kind, the pair's rule ("kind + 1") would name another pair.
bool ShutterDriven(int output, const std::uint8_t* image);

// The popup of an object; None for an object whose Logic names no item its
// type can command, and for a shutter that is neither one X10/KNX output
// nor the up half of a pair.
DrawingPopup PopupKindOf(const TObjet& object, const std::uint8_t* image);
ObjectPopup PrepareObjectPopup(const TObjet& object, const StatusSource& s);

// The commands of the popups' items on the object they opened for. Each
// answers whether it queued something; a command that does not fit the
// object's popup queues nothing.
bool ToggleObjectGroup(const TObjet& object);
bool OpenObjectStrike(const TObjet& object);
bool LaunchObjectScenario(const TObjet& object);
bool CommandObjectOutput(const TObjet& object, int state); // 1-4
// Tag 1-4: programme, absence, presence, comfort; 128 + c: day cycle c + 1.
bool CommandObjectZone(const TObjet& object, int tag);
// Tag 1 winter, 2 summer, 3 frost-free, for every zone.
bool CommandObjectSeason(const TObjet& object, int tag);
bool DerogateObjectHeater(const TObjet& object);
// Tag 2 "En Haut", 1 "En Bas". Down on a half whose pair has no down half
// queues nothing.
bool CommandObjectShutter(const TObjet& object, int tag, const std::uint8_t* image);

// A left click: the command queued, or the camera (1-6) to show.
struct DefaultAction {
    bool posted = false;
    int camera = 0;
};
DefaultAction RunDefaultAction(const TObjet& object);

} // namespace core
