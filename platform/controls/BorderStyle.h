#pragma once
// The border styles of windows. Forms use all of them; the controls with a
// border (panels, edits, list boxes) only bsNone and bsSingle. One
// enumeration, as both kinds name their values alike and a unit may use
// forms and controls together.

namespace platform {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

} // namespace platform
