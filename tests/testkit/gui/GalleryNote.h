#pragma once
// A caption over a gallery sheet's cell: a plain label, one line high.

#include "platform/controls/Label.h"
#include "platform/controls/WinControl.h"

namespace testkit {

inline void Note(platform::TWinControl* parent, int x, int y, int w, const platform::AnsiString& text)
{
    auto* l = new platform::TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, w, 14);
    l->SetCaption(text);
}

} // namespace testkit
