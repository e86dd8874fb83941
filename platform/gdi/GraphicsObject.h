#pragma once
// The root of fonts, pens and brushes: a persistent object that reports
// every change of a property through OnChange.

#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"

namespace platform {

template <class T>
class TPublisher;

class TGraphicsObject : public TPersistent {
    V_CLASS(TGraphicsObject, TPersistent)
public:
    TNotifyEvent OnChange;

protected:
    virtual void Changed() { OnChange(this); }
};

} // namespace platform
