#pragma once
// Whether a control follows the visual style.

#include "widgets/vwk/base/intfVWKBase.h"

namespace platform {
class TForm;
class TWinControl;
} // namespace platform

namespace widgets {

// The visual style's edit border: its part and the states it is drawn in.
inline constexpr int EP_EDITTEXT = 1;
inline constexpr int ETS_NORMAL = 1;
inline constexpr int ETS_HOT = 2;
inline constexpr int ETS_DISABLED = 4;
inline constexpr int ETS_FOCUSED = 5;
inline constexpr int ETS_READONLY = 6;

class IVWKThemes : public IVWKInterface {
public:
    static constexpr const char* IID = "{E795105E-6BB6-4A44-84D3-2E9664BBC1FE}";
    // The control's CtlXP property.
    virtual bool GetCtlXP() = 0;
    virtual void SetCtlXP(bool Value) = 0;
    // Whether the class can draw itself with the visual style at all.
    virtual bool ControlSupportsXP() = 0;

protected:
    ~IVWKThemes() = default;
};

// SetCtlXP(Value) on every component owned by Form, in ownership order,
// that supports IVWKThemes.
void VWKSetCtlXP(platform::TForm* Form, bool Value);
// SetCtlXP(Value) on every direct child of Control that supports
// IVWKThemes (grandchildren are left alone).
void VWKSetCtlXP(platform::TWinControl* Control, bool Value);

} // namespace widgets
