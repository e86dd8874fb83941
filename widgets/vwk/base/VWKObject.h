#pragma once
// Root of the library's settings objects (bevels, fills, gradients, ...).
// A setter that receives a different value stores it and calls Change; the
// one listener, OnChange, is set by the owner of the object. Updates in a
// BeginUpdate/EndUpdate bracket report once, at the end.

#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/ScopeGuards.h"

namespace widgets {

using platform::AnsiString;
using platform::TNotifyEvent;
using platform::TObject;
using platform::TPersistent;

class TVWKObject : public TPersistent {
    V_CLASS(TVWKObject, TPersistent)
public:
    TVWKObject() = default;

    // Set by the owner; called with this object as Sender.
    TNotifyEvent OnChange;

    // The flag is a plain switch, not a counter: two BeginUpdate calls are
    // ended by one EndUpdate.
    void BeginUpdate() { updating_ = true; }
    // Ends the bracket; with Notify, reports a change (even when nothing
    // changed in between).
    void EndUpdate(bool Notify);
    bool IsUpdating() const { return updating_; }

    // The handler an outer settings object gives to the objects nested in
    // it: a nested change is reported as a change of the outer object.
    virtual void GetChange(TObject* Sender);
    // Reports to OnChange unless inside a bracket. Overrides recompute what
    // derives from the properties first, then call this one.
    virtual void Change();
    // The summary a property editor shows for the sub-property.
    virtual AnsiString GetSetStr() const { return AnsiString(); }

protected:
    // Runs copy inside a bracket that ends with one report, also when copy
    // raises: the way Assign between objects of one class notifies once.
    template <class F>
    void ChangeOnce(F&& copy)
    {
        platform::TUpdateScope update(*this, true);
        copy();
    }

private:
    bool updating_ = false;
};

} // namespace widgets
