/*
 * Turns a live drawing object into the popup shown for it and into the operator commands its items
 * post. KindOf makes the single decision: it checks Logic against the type's link, prefers a
 * universal output when the object drives one, and otherwise picks the popup by type. Every
 * command function re-runs it through Is, so a command whose popup does not match the object posts
 * nothing. PrepareObjectPopup builds the caption and the tick and enable marks from the object's
 * State and the status pages. The commands and RunDefaultAction hand off to the supervision's Post
 * functions.
 */
#include "core/screens/DrawingObjectCommands.h"

#include "core/install/ScenarioRecord.h"
#include "core/install/UniversalOutputKind.h"
#include "core/supervision/OperatorCommands.h"

#include <string>

namespace core {

using platform::Utf8ToAnsi;
using T = DrawingObjectType;

namespace {

// For zone z (1-8) this reads Page1 bytes 21-28; ZoneModeByte keeps z in that range.
constexpr int kPage1ZoneModes = 20; // status page 1: zone z's set-point mode at + z
// Read as (byte >> 2) & 3: 1 ticks winter, 2 summer, 3 frost-free, and 0 ticks none of them.
constexpr int kSeasonByte = 16;     // status page 1: the season in bits 2-3
// The eight day-cycle items carry tags 128-135, which CommandObjectZone maps to combo indexes
// 4-11.
constexpr int kFirstCycleTag = 128;

struct PopupNames {
    const char* menu;
    const char* caption;
};
// Indexed by the DrawingPopup value, so the order must follow the enum (Group 1, Strike 2, Output
// 3 and so on), with nulls at 0 for None.
constexpr PopupNames kPopups[] = {
    {nullptr, nullptr},
    {"popup_UtilDessins_Exploitation_Groupe", "item_UtilDessins_Exploitation_Groupe_Nom"},
    {"popup_UtilDessins_Exploitation_Gache", "item_UtilDessins_Exploitation_Gache_Nom"},
    {"popup_UtilDessins_Exploitation_Universelles", "item_UtilDessins_Exploitation_Univ_Nom"},
    {"popup_UtilDessins_Exploitation_Scenarios", "item_UtilDessins_Exploitation_Scenario_Nom"},
    {"popup_UtilDessins_Exploitation_Chauffage", "item_UtilDessins_Exploitation_Chauffage_Nom"},
    {"popup_UtilDessins_Exploitation_Cumulus", "item_UtilDessins_Exploitation_Cumulus_Nom"},
    {"popup_UtilDessins_Exploitation_Persiennes", "item_UtilDessins_Exploitation_Persiennes_Nom"},
};

std::string Item(const char* suffix)
{
    return std::string("item_UtilDessins_Exploitation_") + suffix;
}

AnsiString PopupText(const char* utf8)
{
    return Utf8ToAnsi(utf8);
}

// ("Zone n°", 3, name) gives "Zone n°3 [name]". Only the prefix is converted from UTF-8; the
// number and brackets are plain ASCII.
AnsiString Numbered(const char* prefixUtf8, int n, const AnsiString& name)
{
    return PopupText(prefixUtf8) + std::to_string(n) + " [" + name + "]";
}

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Bit 0 is the least significant bit.
bool StateBit(int state, int n)
{
    return (state >> n) & 1;
}

// The universal output an object linked to one commands (0 for none).
int ObjectOutput(const TObjet& o)
{
    // Sockets, lights and other outputs name the output directly. A water heater or door names one
    // only through bit 7, so 0x8A gives 10 while 0x0A, its own heater or strike, gives 0. Every
    // other type, heating and air conditioning included, gives 0.
    switch (static_cast<T>(o.Type)) {
    case T::Socket:
    case T::Light:
    case T::OtherOutput: return InRange(o.Logic, 1, 48) ? o.Logic : 0;
    case T::WaterHeater:
    case T::Door: return (o.Logic & 0x80) && InRange(o.Logic & 0x7F, 1, 48) ? o.Logic & 0x7F : 0;
    default: return 0;
    }
}

// The popup of an object; the image is read for shutters only.
DrawingPopup KindOf(const TObjet& o, const std::uint8_t* image)
{
    const int L = o.Logic;
    // A Logic of 0 never opens a popup, even for the types whose link accepts 0 as "none".
    if (L == 0 || !LinkInRange(DrawingType(o.Type).link, o.Logic))
        return DrawingPopup::None;
    // Tested before the type switch, so a door with Logic 0x85 opens the Output popup rather than
    // the Strike popup.
    if (ObjectOutput(o))
        return DrawingPopup::Output;
    switch (static_cast<T>(o.Type)) {
    case T::Rectangle:
    case T::Ellipse:
    case T::Line: return DrawingPopup::Group;
    // Only a probe on zone 1-8 opens that zone's heating popup; the outdoor probe 9 and technical
    // inputs 0x80 + t get none.
    case T::TemperatureProbe: return InRange(L, 1, 8) ? DrawingPopup::Heating : DrawingPopup::None;
    case T::Scenario: return DrawingPopup::Scenario;
    case T::WaterHeater: return DrawingPopup::WaterHeater;
    // Without an image a shutter gets no popup, since ShutterDriven reads the output kind from it.
    case T::Shutter: return image && ShutterDriven(L, image) ? DrawingPopup::Shutter : DrawingPopup::None;
    case T::Door: return DrawingPopup::Strike;
    default: return DrawingPopup::None;
    }
}

// Called without an image, this can never match Shutter; CommandObjectShutter passes its own
// image.
bool Is(const TObjet& o, DrawingPopup kind, const std::uint8_t* image = nullptr)
{
    return KindOf(o, image) == kind;
}

AnsiString OutputCaption(const TObjet& o, const StatusSource& s)
{
    const int n = ObjectOutput(o);
    // The prefix depends on the type. Any type other than water heater or door takes the plain
    // output prefix: these are socket, light and other output.
    const char* prefix = o.Type == TypeIndex(T::WaterHeater) ? "Cumulus - Sortie Universelle n°"
                         : o.Type == TypeIndex(T::Door)      ? "Gâche - Sortie Universelle n°"
                                                             : "Sortie Universelle n°";
    return Numbered(prefix, n, OutputName(s, n));
}

AnsiString ShutterCaption(int n, const StatusSource& s)
{
    const unsigned kind = OutputKind(s.image, n);
    const AnsiString output = PopupText("(Sortie Universelle n°") + std::to_string(n) + " [" + OutputName(s, n) + "])";
    if (kind == kSingleShutterKind)
        return PopupText("Persienne X10 / KNX ") + output;
    // The pair number is (kind - 1) / 2 with integer division, so two consecutive kinds give the
    // same number.
    return PopupText("Persienne n°") + std::to_string((kind - 1) / 2) + output;
}

void HeatingMarks(int zone, const StatusSource& s, std::vector<PopupMark>& marks)
{
    const std::uint8_t m = ZoneModeByte(s, zone);
    // Mode is bits 0-2 and the day cycle is bits 3-6, stored minus one. A byte 0x15 gives mode 5
    // with cycle index 2, which ticks the third cycle item.
    const int mode = m & 0x07, cycle = (m >> 3) & 0x0F;
    // The derogation item is ticked for every mode except programme (1) and 0. A mode of 0 ticks
    // none of the six mode items.
    const bool derogation = mode >= 2 && mode <= 5;
    marks.push_back({Item("Chauffage_SP"), mode == 1});
    marks.push_back({Item("Chauffage_Derogation"), derogation});
    marks.push_back({Item("Chauffage_Absence"), mode == 2});
    marks.push_back({Item("Chauffage_Presence"), mode == 3});
    marks.push_back({Item("Chauffage_Confort"), mode == 4});
    marks.push_back({Item("Chauffage_Cycle"), mode == 5});
    // One cycle item at most is ticked, and only in mode 5.
    for (int c = 0; c < 8; ++c)
        marks.push_back({Item(("Chauffage_Cycle" + std::to_string(c + 1)).c_str()), mode == 5 && cycle == c});
    // The season comes from a global byte, so every zone's popup shows the same season ticks.
    const int season = (s.pages.Page1[kSeasonByte] >> 2) & 0x03;
    marks.push_back({Item("Chauffage_Hiver"), season == 1});
    marks.push_back({Item("Chauffage_Ete"), season == 2});
    marks.push_back({Item("Chauffage_HorsGel"), season == 3});
}

// Output 0 means the object has no output: nothing is posted and the result is false.
bool PostOutput(int output, int state)
{
    return output != 0 && PostOutputState(output, state);
}

} // namespace

// Outside 1-8 the result is 0, which matches none of the mode cases its readers test.
std::uint8_t ZoneModeByte(const StatusSource& s, int zone)
{
    return InRange(zone, 1, 8) ? s.pages.Page1[kPage1ZoneModes + zone] : 0;
}

bool ShutterDriven(int output, const std::uint8_t* image)
{
    // Rejects numbers outside 1-48 before OutputKind reads the image.
    if (!InRange(output, 1, 48))
        return false;
    const unsigned kind = OutputKind(image, output);
    return kind == kSingleShutterKind || IsUpHalf(kind);
}

// For None the table entry gives a null name.
const char* PopupMenuName(DrawingPopup kind)
{
    return kPopups[static_cast<int>(kind)].menu;
}

const char* PopupCaptionItem(DrawingPopup kind)
{
    return kPopups[static_cast<int>(kind)].caption;
}

DrawingPopup PopupKindOf(const TObjet& object, const std::uint8_t* image)
{
    return KindOf(object, image);
}

ObjectPopup PrepareObjectPopup(const TObjet& o, const StatusSource& s)
{
    ObjectPopup p;
    // The kind is taken with the status image, so shutter popups are checked against the live
    // output kinds.
    p.kind = KindOf(o, s.image);
    const int L = o.Logic, S = o.State;
    switch (p.kind) {
    case DrawingPopup::None: break;
    case DrawingPopup::Group:
        p.caption = Numbered("Groupe n°", L, GroupName(s, L));
        // Each item is enabled only when choosing it would change the state: with bit 0 set, "En
        // Surveillance" is ticked and disabled and "Hors Surveillance" is unticked and enabled.
        p.marks = {{Item("Groupe_EnSurveillance"), StateBit(S, 0), !StateBit(S, 0)},
                   {Item("Groupe_HorsSurveillance"), !StateBit(S, 0), StateBit(S, 0)}};
        break;
    case DrawingPopup::Heating:
        p.caption = Numbered("Zone n°", L, ZoneName(s, L));
        HeatingMarks(L, s, p.marks);
        break;
    case DrawingPopup::Scenario: {
        // Hidden scenarios show their number without the bracketed name.
        const bool named = !ScenarioNameHidden(std::size_t(L));
        p.caption = PopupText("Scénario n°") + std::to_string(L) +
                    (named ? " [" + ScenarioName(std::size_t(L)) + "]" : AnsiString());
        p.marks = {{Item("Scenario_Lancer"), StateBit(S, 0)}};
        break;
    }
    case DrawingPopup::Output:
        p.caption = OutputCaption(o, s);
        // State is compared as a whole value, so exactly one of the four items is ticked for
        // States 0-3 and none for any other value.
        p.marks = {{Item("Univ_AutoOff"), S == 0},
                   {Item("Univ_AutoOn"), S == 1},
                   {Item("Univ_ForceeOff"), S == 2},
                   {Item("Univ_ForceeOn"), S == 3}};
        break;
    case DrawingPopup::WaterHeater:
        p.caption = Numbered("Cumulus n°", L, WaterHeaterName(s, L));
        // Bit 2 of State is the derogated flag, which DerogateObjectHeater also reads.
        p.marks = {{Item("Cumulus_Deroger"), StateBit(S, 2)}};
        break;
    case DrawingPopup::Shutter: {
        p.caption = ShutterCaption(L, s);
        // "En Bas" is offered only where there is something to lower.
        const bool lowerable = OutputKind(s.image, L) == kSingleShutterKind || ShutterPartner(s.image, L) != 0;
        const bool up = StateBit(S, 0);
        // Up is ticked and disabled when bit 0 is set. Down is enabled only when the shutter is up
        // and has something to lower.
        p.marks = {{Item("Persiennes_Haut"), up, !up}, {Item("Persiennes_Bas"), !up, up && lowerable}};
        break;
    }
    case DrawingPopup::Strike:
        // A strike's name is looked up among the group names by the same number.
        p.caption = Numbered("Gâche n°", L, GroupName(s, L));
        p.marks = {{Item("Gache_Ouvrir"), StateBit(S, 0)}};
        break;
    }
    return p;
}

bool ToggleObjectGroup(const TObjet& o)
{
    return Is(o, DrawingPopup::Group) && PostGroupToggle(o.Logic);
}

bool OpenObjectStrike(const TObjet& o)
{
    return Is(o, DrawingPopup::Strike) && PostStrikeOpen(o.Logic);
}

bool LaunchObjectScenario(const TObjet& o)
{
    return Is(o, DrawingPopup::Scenario) && PostScenario(o.Logic);
}

bool CommandObjectOutput(const TObjet& o, int state)
{
    return PostOutput(ObjectOutput(o), state);
}

bool CommandObjectZone(const TObjet& o, int tag)
{
    if (!Is(o, DrawingPopup::Heating))
        return false;
    // The same byte as the supervision's General tab for the same choice.
    if (InRange(tag, 1, 4))
        return PostZoneFromCombo(o.Logic, tag - 1);
    // Cycle tags map to combo indexes 4-11: tag 130 gives index 6, day cycle 3.
    if (InRange(tag, kFirstCycleTag, kFirstCycleTag + 7))
        return PostZoneFromCombo(o.Logic, 4 + tag - kFirstCycleTag);
    return false;
}

bool CommandObjectSeason(const TObjet& o, int tag)
{
    // The tag is passed on unchanged, and the season applies to every zone whichever zone's popup
    // sent it.
    return Is(o, DrawingPopup::Heating) && PostSeason(tag);
}

// Bit 2 of State is the derogated flag, also ticked in the popup.
bool DerogateObjectHeater(const TObjet& o)
{
    // A derogated heater is released; any other is forced on.
    return Is(o, DrawingPopup::WaterHeater) && PostHotWater(o.Logic, !StateBit(o.State, 2));
}

bool CommandObjectShutter(const TObjet& o, int tag, const std::uint8_t* image)
{
    // Also returns false while CommandGuarded(GuardHotWater) holds, before the tag is looked at.
    if (!Is(o, DrawingPopup::Shutter, image) || CommandGuarded(GuardHotWater))
        return false;
    const int n = o.Logic;
    // "En Haut" switches the drawn output on in automatic mode, whatever its kind.
    if (tag == 2)
        return PostOutputState(n, OutputAutoOn);
    if (tag != 1)
        return false;
    // A single output is lowered by switching it off. For a pair, a partner of 0 makes PostOutput
    // return false.
    if (OutputKind(image, n) == kSingleShutterKind)
        return PostOutputState(n, OutputAutoOff);
    // A pair is lowered by switching its down half on.
    return PostOutput(ShutterPartner(image, n), OutputAutoOn);
}

DefaultAction RunDefaultAction(const TObjet& o)
{
    // By default nothing is posted and no camera is shown.
    DefaultAction a;
    switch (static_cast<T>(o.Type)) {
    case T::Scenario: a.posted = LaunchObjectScenario(o); break;
    case T::Socket:
    case T::Light:
    // Toggles on bit 0: an output that reads on is switched to automatic off, and any other to
    // automatic on.
    case T::OtherOutput: a.posted = CommandObjectOutput(o, StateBit(o.State, 0) ? OutputAutoOff : OutputAutoOn); break;
    case T::Door: a.posted = OpenObjectStrike(o); break;
    // Only a camera number 1-6 is returned; nothing is posted for a webcam.
    case T::Webcam: a.camera = LinkInRange(DrawingLink::Camera, o.Logic) ? o.Logic : 0; break;
    default: break;
    }
    return a;
}

} // namespace core
