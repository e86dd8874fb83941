#pragma once
// The drawing attributes a device context holds: pen, brush and font as
// plain values, and the enumerations of their styles.

#include "platform/gdi/Color.h"

#include <QImage>

#include <cstdint>
#include <memory>

namespace platform {

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
using enum TPenStyle;

enum class TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
using enum TPenMode;

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
using enum TBrushStyle;

// Binary raster operations (the mix of pen or brush with the destination).
enum : int {
    R2_BLACK = 1,
    R2_NOTMERGEPEN,
    R2_MASKNOTPEN,
    R2_NOTCOPYPEN,
    R2_MASKPENNOT,
    R2_NOT,
    R2_XORPEN,
    R2_NOTMASKPEN,
    R2_MASKPEN,
    R2_NOTXORPEN,
    R2_NOP,
    R2_MERGENOTPEN,
    R2_COPYPEN,
    R2_MERGEPENNOT,
    R2_MERGEPEN,
    R2_WHITE
};
// The R2_* code of a pen mode.
int PenModeToRop2(TPenMode mode);

struct TLogPen {
    TPenStyle Style = psSolid;
    int Width = 1;
    COLORREF Color = 0;
};

// A brush; a pattern brush carries its own copy of the pattern's pixels
// (monochrome patterns paint their 0 bits in the text colour and their 1
// bits in the background colour).
struct TLogBrush {
    TBrushStyle Style = bsSolid;
    COLORREF Color = 0xFFFFFF;
    std::shared_ptr<const QImage> Pattern;
    bool PatternMono = false;
};

TLogBrush SolidBrush(COLORREF color);
TLogBrush HollowBrush();
// The brush of a system colour (COLOR_*).
TLogBrush GetSysColorBrush(int index);

// Font weights and character sets of the logical font.
enum : int {
    FW_DONTCARE = 0,
    FW_THIN = 100,
    FW_LIGHT = 300,
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    FW_SEMIBOLD = 600,
    FW_BOLD = 700,
    FW_HEAVY = 900
};
enum : int { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, OEM_CHARSET = 255 };
// lfQuality: text drawn with hard edges, or with smoothed (antialiased) ones.
enum : int { DEFAULT_QUALITY = 0, ANTIALIASED_QUALITY = 4 };
enum : int { DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2 };
enum : int {
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30,
    FF_SCRIPT = 0x40,
    FF_DECORATIVE = 0x50
};
enum : int { TMPF_FIXED_PITCH = 0x01, TMPF_VECTOR = 0x02, TMPF_TRUETYPE = 0x04, TMPF_DEVICE = 0x08 };

// A logical font. A negative height is the character height in pixels, a
// positive one the cell height (character plus internal leading).
// Escapement: angle of the text line in tenths of a degree, counter-clockwise.
struct TLogFont {
    int lfHeight = -11;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = DEFAULT_CHARSET;
    int lfOutPrecision = 0;
    int lfClipPrecision = 0;
    int lfQuality = 0;
    int lfPitchAndFamily = DEFAULT_PITCH;
    AnsiString lfFaceName = "MS Sans Serif";
    bool operator==(const TLogFont&) const = default;
};

struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    int tmOverhang = 0;
    int tmDigitizedAspectX = 96;
    int tmDigitizedAspectY = 96;
    unsigned char tmFirstChar = 0x20;
    unsigned char tmLastChar = 0xFF;
    unsigned char tmDefaultChar = 0x1F;
    unsigned char tmBreakChar = 0x20;
    bool tmItalic = false;
    bool tmUnderlined = false;
    bool tmStruckOut = false;
    int tmPitchAndFamily = 0;
    int tmCharSet = 0;
};

} // namespace platform
