#pragma once
// Shared constants of the library's classes.

#include "platform/win/MessageIds.h"

namespace widgets {

// The library's own control messages, in the framework's range.
inline constexpr platform::UINT CM_VWKTRANSPARENTCHANGED = 0xB0CD;   // the control's Transparent changed
inline constexpr platform::UINT CM_VWKBACKCHANGED = 0xB0CE;          // the container's background changed
inline constexpr platform::UINT CM_VWKAFTERENTER = 0xB0CF;           // posted after the control got the focus
inline constexpr platform::UINT CM_VWKAFTEREXIT = 0xB0D0;            // posted after the control lost the focus
inline constexpr platform::UINT CM_VWKBEVELCHANGED = 0xB0D1;         // the control's bevel changed
inline constexpr platform::UINT CM_VWKSCROLLBOXSCROLLEVENT = 0xB0D4; // a scroll box scrolled its content
inline constexpr platform::UINT CM_VWKTHEMECHANGED = 0xB0D6;         // the application's visual-style switch changed
inline constexpr platform::UINT CM_VWKBOUNDLABELCHANGE = 0xB0D9;     // a bound label changed size
static_assert(CM_VWKTRANSPARENTCHANGED == platform::CM_LIBRARYFIRST);

// Field separator of the text forms of rectangles, points and fonts.
inline constexpr char IDS_DEFAULTDELIMITER = ',';

} // namespace widgets
