#pragma once
// Moving and sizing of a windowed control by the user at run time.

#include "platform/gdi/Geometry.h"
#include "platform/rtl/Events.h"
#include "platform/win/Messages.h"
#include "widgets/vwk/base/intfVWKBase.h"

#include <cstdint>

namespace platform {
class TForm;
class TWinControl;
} // namespace platform

namespace widgets {

class IVWKControlPosSize : public IVWKInterface {
public:
    static constexpr const char* IID = "{EE3AFF62-E73A-41F2-B04D-D24710377EBD}";
    virtual bool get_AllowMoving() = 0;
    virtual void set_AllowMoving(const bool Value) = 0;
    virtual bool get_AllowSizing() = 0;
    virtual void set_AllowSizing(const bool Value) = 0;
    virtual bool get_ControlLocked() = 0;
    virtual void set_ControlLocked(const bool Value) = 0;
    // The area in which a press starts a move.
    virtual platform::TRect GetMoveRect() = 0;
    virtual void set_OnMove(const platform::TNotifyEvent& Value) = 0;
    virtual platform::TNotifyEvent get_OnMove() = 0;

protected:
    ~IVWKControlPosSize() = default;
};

// set_ControlLocked(Value) on every component owned by Form that supports
// IVWKControlPosSize.
void VWKSetCtlLocked(platform::TForm* Form, bool Value);
// set_ControlLocked(Value) on every direct child of Control that supports
// IVWKControlPosSize.
void VWKSetCtlLocked(platform::TWinControl* Control, bool Value);

// The sizing hit-test code (HTLEFT .. HTBOTTOMRIGHT, 0 for none) of P
// against the frame of Width pixels inside R. Handle is not used.
int VWKControlSizingHitTest(platform::HWND Handle, const platform::TPoint& P, const platform::TRect& R,
                            std::uint8_t Width);

} // namespace widgets
