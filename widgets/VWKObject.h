#pragma once
// Root of the library's settings objects: one listener (OnChange, set by the
// owner) and an update bracket that holds notifications back.

#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"

namespace widgets {

using platform::AnsiString;
using platform::TNotifyEvent;
using platform::TObject;

class TVWKObject : public platform::TPersistent {
    V_CLASS(TVWKObject, platform::TPersistent)
public:
    TVWKObject() = default;

    // The single listener; the owner sets it and clears it before freeing.
    TNotifyEvent OnChange;

    // A flag, not a counter: one EndUpdate ends any number of BeginUpdate.
    void BeginUpdate() { updating_ = true; }
    void EndUpdate(bool Notify)
    {
        updating_ = false;
        if (Notify)
            Change();
    }
    bool IsUpdating() const { return updating_; }

    // Handler for the OnChange of nested settings objects: reports their
    // change as a change of this one.
    virtual void GetChange(TObject* Sender) { Change(); }
    // Tells the listener, unless inside an update bracket.
    virtual void Change()
    {
        if (!updating_ && OnChange)
            OnChange(this);
    }
    // Summary text of the object for a property editor.
    virtual AnsiString GetSetStr() { return {}; }

private:
    bool updating_ = false;
};

} // namespace widgets
