#pragma once
// The live status pages: each page received is stored in the supervision
// record, the few values that must survive go into the image, and the page
// is handed on by the display mode to the screens that show it. The screens
// are reached through the small interfaces below; a null one is absent.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace core {

constexpr std::size_t kProgramsProcessedByte = 6043; // image byte: weekly program families not processed
constexpr int kStatusPageSize = 32;

// The decoders of the supervision form, one per display routine.
enum class StatusDecoder {
    PowerSupply,
    GeneralEnergy,
    EnergyState,
    GeneralInputsLow,
    AutoTechValuesLow,
    GeneralInputsHigh,
    AutoTechValuesHigh,
    Validity,
    GeneralSurveillance,
    LoopStates,
    GeneralOutputs,
    OutputStates,
    LastUsers,
    AutoZoomOnTrigger,
    RadioFrame,
};

// What the photo screens are fed from a page.
enum class ScreenFeed { Cell, Zones, InputsLow, InputsHigh, Loops, Outputs, RadioFrame };

// The supervision form's tabs.
enum SupervisionTab : int {
    TabGeneral = 0,
    TabEnergy = 1,
    TabSurveillance = 2,
    TabAutoTech = 3,
    TabStatistics = 4,
    TabOutputs = 5,
    TabValidity = 6,
    TabAlarms = 7,
    TabCameras = 8,
};

class SupervisionDisplay {
public:
    virtual ~SupervisionDisplay() = default;
    virtual int ActiveTab() const = 0;
    virtual void RunDecoder(StatusDecoder decoder) = 0;
    // The scenario list shows this entry (the scenario the controller processes).
    virtual void ShowScenario(int entry) = 0;
    // The controller's clock arrived in the engine's clock setting.
    virtual void ClockChanged() {}
};

class PhotoScreenFeed {
public:
    virtual ~PhotoScreenFeed() = default;
    virtual void Feed(ScreenFeed feed) = 0;
    // A live-state notification forwarded to every open photo screen.
    virtual void Notify(int kind, int relation, const platform::AnsiString& text, int value) = 0;
};

class ArchitectureScreens {
public:
    virtual ~ArchitectureScreens() = default;
    virtual void RefreshByStatusKind(int kind) = 0;
};

struct StatusSinks {
    SupervisionDisplay* display = nullptr;
    PhotoScreenFeed* photos = nullptr;
    ArchitectureScreens* architecture = nullptr; // set while the architecture screens exist
};

// Stores page 1-5 (its 32 data bytes), then routes it by DisplayMode.
void StoreStatusPage(int page, const std::uint8_t* data, const StatusSinks& sinks);

} // namespace core
