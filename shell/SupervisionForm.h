#pragma once
// The supervision form as the shell reaches it. The form lives above the
// shell; the program binds its class at start-up (BindSupervisionForm) and
// the form fills SupervisionForm while it exists. The main window makes it
// on the first file opening, connection, change of user or selection of its
// page, and it stays until the program ends.
#include "core/session/UserRights.h"
#include "core/supervision/SupervisionEngine.h"
#include "platform/forms/Form.h"

namespace shell {

class ISupervisionForm {
public:
    virtual platform::TForm* AsForm() = 0;
    // The scheduler that owns the link while real-time operation is engaged.
    virtual core::SupervisionEngine& LinkEngine() = 0;
    // The supervision part of applying user rights.
    virtual void ApplyRights(const core::CurrentRightsType& rights) = 0;
    // Shows the configuration now in the image on the tab on view.
    virtual void RefreshActivePage() = 0;
    // Copies the engine's event memory onto the alarms tab.
    virtual void ShowEventMemory() = 0;

protected:
    ~ISupervisionForm() = default;
};

// Null while the form does not exist.
extern ISupervisionForm* SupervisionForm;

// The class the main window makes; none (nothing made) until bound.
void BindSupervisionForm(platform::TClass formClass);
platform::TClass BoundSupervisionForm();

} // namespace shell
