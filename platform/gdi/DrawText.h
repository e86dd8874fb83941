#pragma once
// Formatted text in a rectangle: alignment, line and word breaking, the
// "&" prefix that underlines the next character, tab expansion, ellipses,
// and measuring (DT_CALCRECT), with the context's font and colours.

#include "platform/gdi/Dc.h"

namespace platform {

enum : unsigned {
    DT_TOP = 0x00000000,
    DT_LEFT = 0x00000000,
    DT_CENTER = 0x00000001,
    DT_RIGHT = 0x00000002,
    DT_VCENTER = 0x00000004,
    DT_BOTTOM = 0x00000008,
    DT_WORDBREAK = 0x00000010,
    DT_SINGLELINE = 0x00000020,
    DT_EXPANDTABS = 0x00000040,
    DT_TABSTOP = 0x00000080,
    DT_NOCLIP = 0x00000100,
    DT_EXTERNALLEADING = 0x00000200,
    DT_CALCRECT = 0x00000400,
    DT_NOPREFIX = 0x00000800,
    DT_INTERNAL = 0x00001000,
    DT_EDITCONTROL = 0x00002000,
    DT_PATH_ELLIPSIS = 0x00004000,
    DT_END_ELLIPSIS = 0x00008000,
    DT_MODIFYSTRING = 0x00010000,
    DT_RTLREADING = 0x00020000,
    DT_WORD_ELLIPSIS = 0x00040000,
    DT_NOFULLWIDTHCHARBREAK = 0x00080000,
    DT_HIDEPREFIX = 0x00100000,
    DT_PREFIXONLY = 0x00200000,
};

struct DRAWTEXTPARAMS {
    int iTabLength = 0; // in average character widths
    int iLeftMargin = 0;
    int iRightMargin = 0;
    unsigned uiLengthDrawn = 0;
};

// Draws (or with DT_CALCRECT measures) text in rect. Returns the height of
// the text; with DT_VCENTER or DT_BOTTOM (single line) the distance from
// rect's top to the text's bottom. DT_CALCRECT sets rect's right and bottom
// to the extent (rect's width serves for word breaking) and draws nothing.
// Vertical alignment applies to single lines only; an empty text is 0 high.
int DrawText(HDC dc, const AnsiString& text, TRect& rect, unsigned format);
int DrawTextEx(HDC dc, const AnsiString& text, TRect& rect, unsigned format, DRAWTEXTPARAMS* params);

} // namespace platform
