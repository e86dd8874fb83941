#pragma once
// The settings dialogs mark the panel under the mouse by lowering its inner
// bevel, and flatten it again when the mouse is over the form outside it.
// A bevel is changed only when it differs, once per entry.
#include "platform/controls/Panel.h"

namespace shell {

inline void SetInnerBevel(platform::TPanel* panel, platform::TBevelCut cut)
{
    if (panel && panel->BevelInner() != cut)
        panel->SetBevelInner(cut);
}

} // namespace shell
