/*
 * Holds the library's small helpers. These are a unique component name under an owner, creating a
 * control's window on demand, and the error raised when a second dock label or button is attached
 * to a control.
 */
#include "widgets/vwk/base/VWKBase.h"

#include "platform/controls/WinControl.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace widgets {

using namespace platform;

AnsiString VWKUniqueName(const AnsiString& Prefix, TComponent* Owner)
{
    // The number is appended, not formatted into the prefix, so that a "%"
    // in the prefix stays a plain character.
    AnsiString base = Prefix;
    // Example: the prefix "TButton" gives "Button", which is then tried as Button1, Button2 and so
    // on. Only the first 255 characters after the dropped letter are kept.
    if (!base.empty() && (base[0] == 'T' || base[0] == 't'))
        base = base.substr(1, 255);
    if (!Owner)
        return base + "1";
    // The owner holds a finite number of components, so some number is always free and the loop
    // ends.
    for (int n = 1;; ++n) {
        AnsiString name = base + IntToStr(n);
        bool taken = false;
        for (int i = 0; i < Owner->ComponentCount() && !taken; ++i)
            taken = CompareText(Owner->Components(i)->Name(), name) == 0;
        if (!taken)
            return name;
    }
}

void VWKCreateHandle(TWinControl* Control)
{
    if (Control)
        Control->HandleNeeded();
}

void VWKRaiseDockError(TComponent* Component, TComponent* Target)
{
    // A nil component contributes an empty name to the message.
    const AnsiString component = Component ? Component->Name() : AnsiString();
    const AnsiString target = Target ? Target->Name() : AnsiString();
    throw Exception("Component " + component + ":\rA TVWKDockLabel- or" +
                    " Button component was already attached to the component: " + target +
                    "\rOnly one VWKDockXXXX per control is allowed.");
}

} // namespace widgets
