#pragma once
// The pressed state that a face controller reads from a button.

#include "widgets/vwk/base/intfVWKBase.h"

namespace widgets {

class IVWKFaceControllerPressable : public IVWKInterface {
public:
    static constexpr const char* IID = "{DAF1F323-1814-4CF5-97C9-5B82B945D7E6}";
    virtual bool fcGetPressed() = 0;

protected:
    ~IVWKFaceControllerPressable() = default;
};

} // namespace widgets
