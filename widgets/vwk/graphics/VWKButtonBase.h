#pragma once
// What every button of the library shares: its face styles and states, the
// width of a face's bevel, the built-in glyphs, the face indices of the
// multimedia button, and the reader of the style names of older streams.

#include "platform/rtl/Object.h"

#include <cstdint>

namespace platform {
class TBitmap;
class TReader;
} // namespace platform

namespace widgets {

enum class TVWKArrowPosition : std::uint8_t { apRightText, apLeftText, apRightGlyph, apLeftGlyph };
using enum TVWKArrowPosition;

// 2..10; the setter clamps.
using TVWKDDArrowSize = std::uint8_t;

enum class TVWKUserButtonStyle : std::uint8_t {
    ubsWin31,
    ubsWin40,
    ubsDelphi,
    ubsDelphiFlat,
    ubsFlat,
    ubsFlatUnColored,
    ubsNavigator,
    ubsExplorer,
    ubsExplorerColored,
    ubsIntegrated,
    ubsCombo,
    ubsOffice,
    ubsOfficeTransp,
    ubsWin40Ext
};
using enum TVWKUserButtonStyle;

enum class TVWKButtonState : std::uint8_t {
    bsUp,
    bsDisabledUp,
    bsMouseOver,
    bsOptionSet,
    bsDown,
    bsDragOver,
    bsDropDownOpen,
    bsDisabledDown,
    bsDefaultEd
};
using enum TVWKButtonState;
constexpr int kVWKButtonStateCount = 9;

enum class TVWKGlyphKind : std::uint8_t {
    gkCustom,
    gkEllipsis,
    gkFile,
    gkFolder,
    gkCalculator,
    gkCalender,
    gkSearch,
    gkColor,
    gkFont
};
using enum TVWKGlyphKind;

// Two face indices of the multimedia button's image list per state.
struct TVWKButtonFaceEntry {
    std::int16_t First = 0;
    std::int16_t Second = 0;
    bool operator==(const TVWKButtonFaceEntry&) const = default;
};
struct TVWKButtonFaceIndex {
    TVWKButtonFaceEntry Entries[kVWKButtonStateCount];
    TVWKButtonFaceEntry& operator[](TVWKButtonState s) { return Entries[int(s)]; }
    const TVWKButtonFaceEntry& operator[](TVWKButtonState s) const { return Entries[int(s)]; }
    bool operator==(const TVWKButtonFaceIndex&) const = default;
};

// Only the type of the multimedia button's ButtonFace property; the button
// streams it itself.
class TVWKButtonFace : public platform::TObject {
    V_CLASS(TVWKButtonFace, platform::TObject)
};

// Pixels the face of a style takes at each side (the state does not
// matter).
std::uint8_t VWKGetButtonBevel(TVWKUserButtonStyle Style, TVWKButtonState State);
// The styles that take the themed tool-button look.
bool VWKIsXPToolButton(TVWKUserButtonStyle Style);

// The built-in glyph of Kind, 13 x 14 pixels, into Bitmap (nothing for a
// nil bitmap).
void VWKGetGlyphKind(platform::TBitmap* Bitmap, TVWKGlyphKind Kind);

// Reads a style identifier. The themed looks that older streams named as
// styles of their own map to the plain style with ThemedStyle set.
void VWKButtonReadExtStyle(platform::TReader* Reader, TVWKUserButtonStyle& Style, bool& ThemedStyle);

// Face indices of the multimedia button: a in the low half, b in the high.
std::int32_t VWKMMReturnFaceIndex(std::int16_t a, std::int16_t b);
void VWKMMInitFace(TVWKButtonFaceIndex& Faces);
void VWKMMCopyFace(TVWKButtonFaceIndex& Dest, const TVWKButtonFaceIndex& Source);
// Derives the other states' faces from the up and down faces.
void VWKMMSynchronize(TVWKButtonFaceIndex& Faces, bool KeepMouseOver);

// Names the values of the enumerations above for the form streams.
void VWKDefineButtonEnums();

} // namespace widgets
