#pragma once
// The decoders of the supervision form: each turns the status pages, the
// image and the names copy into the views of the controls of one box or tab
// (ControlView.h), keyed by the controls' names. The form applies them with
// ApplyWithGuard; what runs for which page and tab is StatusPages.h's
// routing and the tab refresh.

#include "core/supervision/ControlView.h"
#include "core/supervision/StatusSource.h"

#include <optional>

namespace core {

// Pictures of the LEDs: red (on), blue (off), unlit.
inline constexpr const char* kLedOn = "IMG_LED_ON";
inline constexpr const char* kLedOff = "IMG_LED_OFF";
inline constexpr const char* kLedUnlit = "IMG_LED_INV";

// System box: mains, battery, twilight cell (page 1).
ControlViews ShowPowerSupply(const StatusSource& s);

// Radio box (page 5). radioColourNow is the font colour of the label Radio
// as it stands, so that the label blinks while frames arrive; accessFormAsking
// is true while the access-control form exists, is shown and has its mark set.
ControlViews ShowRadioFrame(const StatusSource& s, ViewColor radioColourNow, bool accessFormAsking);
// The surveillance tab's last code and badge (page 5).
ControlViews ShowLastUsers(const StatusSource& s);
// The text of the last radio frame; nothing for kind 0.
std::optional<AnsiString> RadioFrameText(const StatusSource& s);
// The text of a radio frame of kind 1-15 from the given device (kinds other
// than X10).
AnsiString RadioKindText(int kind, int device);

// Energy tab (page 1) and its captions and hints (no page).
ControlViews ShowEnergyState(const StatusSource& s);
ControlViews ShowEnergyCaptions(const StatusSource& s);
ControlViews ShowValveHints(const StatusSource& s);
// General tab, heating part (page 1), and its valve layout (no page).
ControlViews ShowGeneralEnergy(const StatusSource& s);
ControlViews ShowGeneralHeating(const StatusSource& s);

// Universal outputs: captions (no page), the outputs tab and the General
// tab's box (page 5).
ControlViews ShowOutputCaptions(const StatusSource& s);
ControlViews ShowOutputStates(const StatusSource& s);
ControlViews ShowGeneralOutputs(const StatusSource& s);

// Validity tab (page 4); secondBankChosen: the radio button radio_49 is ticked.
ControlViews ShowValidity(const StatusSource& s, bool secondBankChosen);

// Surveillance: captions (no page), the surveillance tab and the General
// tab's box (page 4).
ControlViews ShowSurveillanceCaptions(const StatusSource& s);
ControlViews ShowLoopStates(const StatusSource& s);
ControlViews ShowGeneralSurveillance(const StatusSource& s);

// Technical inputs: captions and pulse counters (no page), the technical
// tab's values and the General tab's box (page 2 for inputs 1-16, page 3
// for inputs 17-32).
ControlViews ShowAutoTechCaptions(const StatusSource& s);
// The text of pulse counter n (1-8): its index times its multiplier's
// factor, then the prefix and the unit.
AnsiString CounterText(const StatusSource& s, int n);
ControlViews ShowAutoTechValues(const StatusSource& s, bool high);
ControlViews ShowGeneralInputs(const StatusSource& s, bool high);

} // namespace core
