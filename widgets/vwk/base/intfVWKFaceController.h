#pragma once
// The state a face controller reads from a control to choose its face.

#include "platform/gdi/Color.h"
#include "widgets/vwk/base/intfVWKBase.h"

namespace widgets {

class IVWKFaceController : public IVWKInterface {
public:
    static constexpr const char* IID = "{32BE634B-1A6E-4975-9975-241836293C61}";
    virtual bool fcGetFocused() = 0;
    virtual bool fcGetMouseAbove() = 0;
    virtual bool fcGetTransparent() = 0;
    virtual bool fcGetBackCtlXP() = 0;
    virtual bool fcGetBorderCtlXP() = 0;
    virtual bool fcGetBorderCtl3D() = 0;
    virtual bool fcGetEnabled() = 0;
    virtual platform::TColor fcGetBackColor() = 0;

protected:
    ~IVWKFaceController() = default;
};

} // namespace widgets
