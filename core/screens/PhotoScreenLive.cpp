/*
 * Turns live notifications and clicks on a photo screen into ControlViews keyed by control name,
 * and into operator commands. ApplyNotification walks the record's items. For each used item it
 * compares the input or output relation, chosen by kind, with the notification code. A negative
 * value goes to ApplyValueText, any other value to ApplyState, which writes the icon's current
 * state back into the record. ClickIcon reads that stored state to choose the command, so earlier
 * notifications decide what the next click posts. Clicks and scenario launches post only while the
 * link is engaged.
 */
#include "core/screens/PhotoScreenLive.h"

#include "core/install/ScenarioRecord.h"
#include "core/install/X10Region.h"
#include "core/link/LinkRecord.h"
#include "core/screens/RelationCodes.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"

namespace core {

using platform::Utf8ToAnsi;

namespace {

constexpr int kTwilightLevelByte = 30; // status page 1
constexpr int kZoneModeBase = 20;      // status page 1, + zone

// A technical input's 10-bit value as its status page holds it.
int TechInputValue(int t)
{
    // Inputs 1-16 are on page 2 and inputs 17-32 on page 3, two bytes each. For example, t = 18
    // reads page 3 at i = 2. The first byte keeps only its two low bits, so the value stays within
    // 0-1023.
    const std::uint8_t* page = t <= 16 ? Supervision.StatusPages.Page2 : Supervision.StatusPages.Page3;
    const int i = 2 * ((t - 1) % 16);
    return (page[i] & 0x03) << 8 | page[i + 1];
}

bool ScreenLinkEngaged()
{
    return LinkRecord.Phase == PhaseEngaged;
}

// A negative value: a technical input's gauge or text, the outdoor text.
void ApplyValueText(ControlViews& views, int code, const AnsiString& text, int value)
{
    if (IsTechInputRelation(code)) {
        const int t = code - RelationTechInputs;
        ControlView& gauge = views[TechGaugeName(t)];
        ControlView& caption = views[TechCaptionName(t)];
        // Exactly one of the gauge and the caption is made visible. The gauge's maximum comes from
        // the notification value, its position from the status page.
        if (value == NotifyGauge1023 || value == NotifyGauge100) {
            gauge.maximum = value == NotifyGauge100 ? 100 : 1023;
            gauge.visible = true;
            gauge.position = TechInputValue(t);
            caption.visible = false;
        } else if (value == NotifyInputText) {
            caption.visible = true;
            caption.text = text;
            gauge.visible = false;
        }
    }
    if (code == RelationOutdoor) {
        // The outdoor value always goes to caption 9.
        ControlView& caption = views[TemperatureCaptionName(9)];
        caption.visible = true;
        caption.text = text;
    }
}

// A value of 0 or more for the icon's own code.
void ApplyState(ControlViews& views, const PhotoScreenItem& item, int icon, int code, const AnsiString& text, int value)
{
    // UV and wind values are a colour and a bearing rather than a state, so they never change the
    // icon picture.
    if (code != RelationUv && code != RelationWind) {
        // A value beyond the trusted state count changes nothing. A bad stored count gives 0, so
        // such an icon accepts no state.
        if (value >= item.SafeStateCount())
            return;
        // A repeated state adds no picture view; the record's current state is written in place.
        if (item.CurrentState() != value) {
            views[IconName(icon)].picture = item.Picture(value);
            item.SetCurrentState(value);
        }
    }
    if (code == RelationTwilight) {
        ControlView& gauge = views["gaugeCell"];
        gauge.visible = true;
        gauge.position = Supervision.StatusPages.Page1[kTwilightLevelByte];
    } else if (code == RelationUv) {
        views["UV"].text = text;
        views["UV"].color = value;
    } else if (code == RelationWind) {
        views["Boussole"].position = value;
        views["Vit_Vent"].text = text;
    } else if (IsZoneRelation(code) || code == RelationOutdoor) {
        // The code minus the zone base picks which temperature caption to show.
        ControlView& caption = views[TemperatureCaptionName(code - RelationZones)];
        caption.visible = true;
        caption.text = text;
    }
}

} // namespace

std::string IconName(int icon)
{
    // Icons are numbered from 0 and control names from 1, so icon 0 is "Image1".
    return "Image" + std::to_string(icon + 1);
}

std::string TechCaptionName(int input)
{
    return "Labelauto" + std::to_string(input);
}

std::string TechGaugeName(int input)
{
    return "CGauge" + std::to_string(input);
}

std::string TemperatureCaptionName(int z)
{
    return "LabelTemp" + std::to_string(z);
}

ControlViews ApplyNotification(PhotoScreenRecord record, int kind, int code, const AnsiString& text, int value)
{
    ControlViews views;
    // The scenario list's selection is set on every scenario notification, even when no icon
    // matches.
    if (code == RelationScenario)
        views["Select_Scenario"].itemIndex = value;
    // A scrolling-line notification leaves every icon as it is.
    if (value == NotifyScrollingLine)
        return views;
    for (int k = 0; k < kScreenIcons; ++k) {
        const PhotoScreenItem item = record.Item(k);
        if (!item.Used())
            continue;
        // Kind 1 matches output relations; every other kind matches input relations.
        const int c = kind == 1 ? item.OutputRelation() : item.InputRelation();
        // Every icon tied to a scenario falls back to picture 0. The matching icon's state is then
        // applied after this, in the same view entry.
        if (code == RelationScenario && IsScenarioRelation(c) && item.SafeStateCount() > 0)
            views[IconName(k)].picture = item.Picture(0);
        if (c != code)
            continue;
        if (value < 0)
            ApplyValueText(views, code, text, value);
        else
            ApplyState(views, item, k, code, text, value);
    }
    return views;
}

void ScrollingLines::Add(const AnsiString& text)
{
    // Once five lines are shown, the oldest one is dropped from the shown list; all_ keeps every
    // line.
    if (shown_.size() == kShown)
        shown_.pop_front();
    // The counter is incremented before use, so the first line is numbered 1.
    const AnsiString line = std::to_string(++counter_) + Utf8ToAnsi("° : ") + text;
    shown_.push_back(line);
    all_.push_back(line);
}

int IconWithInputRelation(PhotoScreenRecord record, int code)
{
    // The first used item in index order wins.
    for (int k = 0; k < kScreenIcons; ++k)
        if (record.Item(k).Used() && record.Item(k).InputRelation() == code)
            return k;
    return -1;
}

IconClick ClickIcon(PhotoScreenRecord record, int icon, bool shownLocked)
{
    IconClick out;
    // The default IconClick means nothing was posted, no picture change and no zone menu.
    if (!shownLocked || !ScreenLinkEngaged() || icon < 0 || icon >= kScreenIcons || !record.Item(icon).Used())
        return out;
    const PhotoScreenItem item = record.Item(icon);
    const int r1 = item.InputRelation();
    const int r2 = item.OutputRelation();
    const int s = item.CurrentState();
    if (item.IsShutter()) {
        // Shown lowered: raise; shown raised: lower.
        if (s == 0 && IsOutputRelation(r1))
            out.posted = PostOutputState(r1 - RelationOutputs, OutputAutoOn);
        else if (s == 1 && IsOutputRelation(r2))
            out.posted = PostOutputState(r2 - RelationOutputs, OutputAutoOn);
    } else if (r1 != kNoRelation) {
        // Only groups 1-8 are toggled.
        if (InRelation(r1, RelationGroups + 1, RelationGroups + 8)) {
            out.posted = PostGroupToggle(r1 - RelationGroups);
            // The pending pictures stay until the group's next state arrives.
            if ((s == 0 || s == 1) && item.SafeStateCount() > s + 2) {
                out.showState = s + 2;
                item.SetCurrentState(s + 2);
            }
        } else if (IsZoneRelation(r1)) {
            // The zone menu is opened by the form; nothing is posted here.
            out.zoneMenu = r1 - RelationZones;
        } else if (IsScenarioRelation(r1)) {
            out.posted = PostScenario(r1 - RelationScenario);
            if (item.SafeStateCount() > 1)
                out.showState = 1;
        }
    } else if (IsOutputRelation(r2)) {
        // A plain output toggles: state 1 posts off, state 0 posts on, and other states post
        // nothing.
        if (s == 1)
            out.posted = PostOutputState(r2 - RelationOutputs, OutputAutoOff);
        else if (s == 0)
            out.posted = PostOutputState(r2 - RelationOutputs, OutputAutoOn);
    }
    // The water heater and strike checks run after the branches above. The post is evaluated
    // first, so it always runs, and `|| out.posted` keeps an earlier true.
    if (InRelation(r2, RelationWaterHeaters + 1, RelationWaterHeaters + 4) && (s == 0 || s == 1))
        out.posted = PostHotWater(r2 - RelationWaterHeaters, s == 0) || out.posted;
    if (InRelation(r2, RelationStrikes + 1, RelationStrikes + 8))
        out.posted = PostStrikeOpen(r2 - RelationStrikes) || out.posted;
    return out;
}

ZoneMenuTicks ZoneMenuState(int zone)
{
    ZoneMenuTicks ticks;
    if (zone < 1 || zone > 8)
        return ticks;
    // The zone's byte holds the mode in bits 0-2 and the cycle in bits 3-6. For example, 0x1D
    // gives mode 5 and cycle 3, which ticks cycle item 3 (cycle 4).
    const std::uint8_t m = Supervision.StatusPages.Page1[kZoneModeBase + zone];
    const int mode = m & 0x07;
    // Modes 1-4 tick items 0-3; any other mode ticks no mode item.
    if (mode >= 1 && mode <= 4)
        ticks.mode = mode - 1;
    else if (mode == 5 && ((m >> 3) & 0x0F) < 8)
        ticks.cycle = (m >> 3) & 0x0F;
    return ticks;
}

bool PostZoneMenuMode(int zone, int tag)
{
    // The tag is range-checked before anything is posted; modes take combo indexes 0-3.
    return tag >= 0 && tag <= 3 && PostZoneFromCombo(zone, tag);
}

bool PostZoneMenuCycle(int zone, int tag)
{
    // Cycles follow the four modes in the combo, so tag 2 posts index 6.
    return tag >= 0 && tag <= 7 && PostZoneFromCombo(zone, 4 + tag);
}

bool LaunchScenario(int row, bool shownLocked)
{
    // Short-circuit evaluation means nothing is posted unless the screen is shown locked and the
    // link is engaged.
    return shownLocked && ScreenLinkEngaged() && PostScenario(row);
}

bool LaunchX10Command(int row)
{
    return PostX10Command(row);
}

std::vector<AnsiString> ScenarioLaunchRows()
{
    // Row 0 is the "none" row, so row n is scenario n, matching LaunchScenario's row numbers.
    std::vector<AnsiString> rows{Utf8ToAnsi("Pas de lancement de scénario")};
    for (std::size_t s = 1; s <= kScenarioCount; ++s)
        rows.push_back(Utf8ToAnsi("Scénario ") + std::to_string(s) + " : " + ScenarioName(s));
    return rows;
}

std::vector<AnsiString> X10LaunchRows()
{
    // The "none" row comes first here too, so row k is X10 command k.
    std::vector<AnsiString> rows{"Pas de lancement de commande X10"};
    for (int k = 1; k <= kX10Commands; ++k)
        rows.push_back(X10CommandLine(k));
    return rows;
}

} // namespace core
