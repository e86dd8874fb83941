/*
 * Answers small questions about button styles and the multimedia button's face table, and turns
 * style names read from form streams into style values. The style reader relies on
 * VWKDefineButtonEnums having named the enumerations, and it calls that function itself before
 * looking a name up.
 */
#include "widgets/vwk/graphics/VWKButtonBase.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtti/TypeInfo.h"
#include "platform/stream/Filer.h"

namespace widgets {

using namespace platform;

// ubsWin31 gets 3, the six styles listed next get 2, and every other style (ubsFlat,
// ubsFlatUnColored, ubsExplorer, ubsExplorerColored, ubsCombo, ubsOffice, ubsOfficeTransp) gets 1.
// The state parameter is unnamed and plays no part.
std::uint8_t VWKGetButtonBevel(TVWKUserButtonStyle Style, TVWKButtonState)
{
    switch (Style) {
    case ubsWin31: return 3;
    case ubsWin40:
    case ubsDelphi:
    case ubsDelphiFlat:
    case ubsNavigator:
    case ubsIntegrated:
    case ubsWin40Ext: return 2;
    default: return 1;
    }
}

bool VWKIsXPToolButton(TVWKUserButtonStyle Style)
{
    switch (Style) {
    case ubsDelphi:
    case ubsDelphiFlat:
    case ubsFlat:
    case ubsNavigator:
    case ubsExplorer:
    case ubsExplorerColored:
    case ubsOffice:
    case ubsOfficeTransp: return true;
    default: return false;
    }
}

void VWKButtonReadExtStyle(TReader* Reader, TVWKUserButtonStyle& Style, bool& ThemedStyle)
{
    static const struct {
        const char* Name;
        TVWKUserButtonStyle Style;
    } kThemed[] = {{"ubsWinXP", ubsWin40}, {"ubsWinXPCombo", ubsCombo}, {"ubsWinXPTool", ubsExplorer}};

    // The three older themed names are not values of TVWKUserButtonStyle, so they are tried first
    // and without regard to case. For example, "ubsWinXPTool" gives ubsExplorer with ThemedStyle
    // set to true. ThemedStyle is written only on this path.
    const AnsiString ident = Reader->ReadIdent();
    for (const auto& t : kThemed)
        if (SameText(ident, t.Name)) {
            Style = t.Style;
            ThemedStyle = true;
            return;
        }
    // The names must be registered before ValueOf can resolve them. An unknown identifier gives a
    // negative value and an EReadError, and Style is left as it was.
    VWKDefineButtonEnums();
    const int value = EnumInfo<TVWKUserButtonStyle>()->ValueOf(ident);
    if (value < 0)
        throw EReadError(rtltext::SInvalidPropertyValue);
    Style = TVWKUserButtonStyle(value);
}

std::int32_t VWKMMReturnFaceIndex(std::int16_t a, std::int16_t b)
{
    // Each half goes through uint16 first so that a negative a does not sign-extend into b's half.
    // With a = -1 and b = 2 the result is 0x0002FFFF, which is 196607.
    return std::int32_t(std::uint32_t(std::uint16_t(a)) | (std::uint32_t(std::uint16_t(b)) << 16));
}

void VWKMMInitFace(TVWKButtonFaceIndex& Faces)
{
    for (auto& e : Faces.Entries)
        e = TVWKButtonFaceEntry{};
}

void VWKMMCopyFace(TVWKButtonFaceIndex& Dest, const TVWKButtonFaceIndex& Source)
{
    Dest = Source;
}

void VWKMMSynchronize(TVWKButtonFaceIndex& Faces, bool KeepMouseOver)
{
    // Only bsUp and bsDown are sources, plus bsMouseOver when KeepMouseOver is set; every other
    // state's entry is overwritten from them.
    Faces[bsDisabledUp] = Faces[bsUp];
    if (KeepMouseOver) {
        Faces[bsDragOver] = Faces[bsMouseOver];
    } else {
        Faces[bsDragOver] = Faces[bsUp];
        Faces[bsMouseOver] = Faces[bsUp];
    }
    Faces[bsDefaultEd] = Faces[bsUp];
    Faces[bsOptionSet] = Faces[bsDown];
    Faces[bsDropDownOpen] = Faces[bsDown];
    Faces[bsDisabledDown] = Faces[bsDown];
}

void VWKDefineButtonEnums()
{
    // The static initializer makes the registration run once per program. Each list gives the
    // names in its enumeration's declaration order.
    static const bool done = [] {
        DefineEnum<TVWKArrowPosition>("TVWKArrowPosition",
                                      {"apRightText", "apLeftText", "apRightGlyph", "apLeftGlyph"});
        DefineEnum<TVWKUserButtonStyle>("TVWKUserButtonStyle",
                                        {"ubsWin31", "ubsWin40", "ubsDelphi", "ubsDelphiFlat", "ubsFlat",
                                         "ubsFlatUnColored", "ubsNavigator", "ubsExplorer", "ubsExplorerColored",
                                         "ubsIntegrated", "ubsCombo", "ubsOffice", "ubsOfficeTransp", "ubsWin40Ext"});
        DefineEnum<TVWKButtonState>("TVWKButtonState",
                                    {"bsUp", "bsDisabledUp", "bsMouseOver", "bsOptionSet", "bsDown", "bsDragOver",
                                     "bsDropDownOpen", "bsDisabledDown", "bsDefaultEd"});
        DefineEnum<TVWKGlyphKind>("TVWKGlyphKind", {"gkCustom", "gkEllipsis", "gkFile", "gkFolder", "gkCalculator",
                                                    "gkCalender", "gkSearch", "gkColor", "gkFont"});
        return true;
    }();
    (void)done;
}

} // namespace widgets
