#pragma once
// The state of an editable control that a face controller reads.

#include "widgets/vwk/base/intfVWKBase.h"

namespace widgets {

class IVWKFaceControllerEditable : public IVWKInterface {
public:
    static constexpr const char* IID = "{4CF92C4B-8694-477D-8E1E-2F6A2EAAE960}";
    virtual bool fcGetModified() = 0;
    virtual bool fcGetReadOnly() = 0;
    virtual bool fcGetInvalidData() = 0;

protected:
    ~IVWKFaceControllerEditable() = default;
};

} // namespace widgets
