#pragma once
// The visual-style and position interfaces of the library's controls,
// answered from plain fields, for test components that stand in for a
// control of the library:
//
//   class TStyled : public TComponent, public widgetstest::TThemedAnswers { ... };

#include "widgets/vwk/base/intfVWKControlPosSize.h"
#include "widgets/vwk/base/intfVWKThemes.h"

namespace widgetstest {

class TThemedAnswers : public widgets::IVWKThemes, public widgets::IVWKControlPosSize {
public:
    bool xp = true, locked = false;
    bool supportsXP = false; // whether the class can draw with the visual style at all

    bool GetCtlXP() override { return xp; }
    void SetCtlXP(bool Value) override { xp = Value; }
    bool ControlSupportsXP() override { return supportsXP; }
    bool get_AllowMoving() override { return false; }
    void set_AllowMoving(const bool) override {}
    bool get_AllowSizing() override { return false; }
    void set_AllowSizing(const bool) override {}
    bool get_ControlLocked() override { return locked; }
    void set_ControlLocked(const bool Value) override { locked = Value; }
    platform::TRect GetMoveRect() override { return {}; }
    void set_OnMove(const platform::TNotifyEvent&) override {}
    platform::TNotifyEvent get_OnMove() override { return {}; }
};

} // namespace widgetstest
