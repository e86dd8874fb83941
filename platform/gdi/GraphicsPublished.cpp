/*
 * Registers, once per run, the identifier tables for colours and character sets and the name lists
 * of the font, pen and brush enumerations. It then describes each class's published properties and
 * defaults. Each DefinePublished calls RegisterGraphicsTypes first, so the type names its
 * properties refer to ("TColor", "TFontCharset") exist whichever class is published first.
 */
#include "platform/gdi/GraphicsPublished.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/rtti/Published.h"

namespace platform {

void RegisterGraphicsTypes()
{
    // The second and later calls return at once.
    static bool done = false;
    if (done)
        return;
    // The flag is set before the registrations run.
    done = true;
    std::vector<std::pair<AnsiString, std::int64_t>> colors;
    // Each colour gets its identifier from ColorToIdent and is paired with its numeric value
    // widened to 64 bits.
    for (TColor c : {clBlack,
                     clMaroon,
                     clGreen,
                     clOlive,
                     clNavy,
                     clPurple,
                     clTeal,
                     clGray,
                     clSilver,
                     clRed,
                     clLime,
                     clYellow,
                     clBlue,
                     clFuchsia,
                     clAqua,
                     clWhite,
                     clMoneyGreen,
                     clSkyBlue,
                     clCream,
                     clMedGray,
                     clActiveBorder,
                     clActiveCaption,
                     clAppWorkSpace,
                     clBackground,
                     clBtnFace,
                     clBtnHighlight,
                     clBtnShadow,
                     clBtnText,
                     clCaptionText,
                     clDefault,
                     clGradientActiveCaption,
                     clGradientInactiveCaption,
                     clGrayText,
                     clHighlight,
                     clHighlightText,
                     clHotLight,
                     clInactiveBorder,
                     clInactiveCaption,
                     clInactiveCaptionText,
                     clInfoBk,
                     clInfoText,
                     clMenu,
                     clMenuBar,
                     clMenuHighlight,
                     clMenuText,
                     clNone,
                     clScrollBar,
                     cl3DDkShadow,
                     cl3DLight,
                     clWindow,
                     clWindowFrame,
                     clWindowText}) {
        AnsiString name;
        ColorToIdent(c, name);
        colors.push_back({name, c});
    }
    // Registered under "TColor", the same type name that the font's Color property passes at 1119.
    RegisterIntegerIdents("TColor", std::move(colors));
    // ANSI, DEFAULT, SYMBOL and OEM match the values of the charset constants in GdiObjects.h; the
    // other names stand only in this table.
    RegisterIntegerIdents("TFontCharset", {{"ANSI_CHARSET", 0},
                                           {"DEFAULT_CHARSET", 1},
                                           {"SYMBOL_CHARSET", 2},
                                           {"MAC_CHARSET", 77},
                                           {"SHIFTJIS_CHARSET", 128},
                                           {"HANGEUL_CHARSET", 129},
                                           {"JOHAB_CHARSET", 130},
                                           {"GB2312_CHARSET", 134},
                                           {"CHINESEBIG5_CHARSET", 136},
                                           {"GREEK_CHARSET", 161},
                                           {"TURKISH_CHARSET", 162},
                                           {"VIETNAMESE_CHARSET", 163},
                                           {"HEBREW_CHARSET", 177},
                                           {"ARABIC_CHARSET", 178},
                                           {"BALTIC_CHARSET", 186},
                                           {"RUSSIAN_CHARSET", 204},
                                           {"THAI_CHARSET", 222},
                                           {"EASTEUROPE_CHARSET", 238},
                                           {"OEM_CHARSET", 255}});
    // Each name list follows the declaration order of its enumeration's enumerators.
    DefineEnum<TFontStyle>("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
    DefineEnum<TFontPitch>("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
    DefineEnum<TPenStyle>("TPenStyle",
                          {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
    DefineEnum<TPenMode>("TPenMode", {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                                      "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge",
                                      "pmMask", "pmNotMask", "pmXor", "pmNotXor"});
    DefineEnum<TBrushStyle>("TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                                            "bsBDiagonal", "bsCross", "bsDiagCross"});
}

// The font writes all its values but the pitch (default) and the size
// (the height says it).
void TFont::DefinePublished(TPublisher<TFont>& p)
{
    RegisterGraphicsTypes();
    // Charset and Color use IntNoDefault with the identifier tables registered above, so they are
    // written by name whatever their value.
    p.IntNoDefault("Charset", &TFont::Charset, &TFont::SetCharset, "TFontCharset")
        .IntNoDefault("Color", &TFont::Color, &TFont::SetColor, "TColor")
        .Int("Height", &TFont::Height, &TFont::SetHeight)
        .Str("Name", &TFont::Name, &TFont::SetName)
        .Enum("Pitch", &TFont::Pitch, &TFont::SetPitch, fpDefault)
        .Int("Size", &TFont::Size, &TFont::SetSize)
        .Stored(false)
        .Set("Style", &TFont::Style, &TFont::SetStyle);
}

void TPen::DefinePublished(TPublisher<TPen>& p)
{
    RegisterGraphicsTypes();
    // The last argument of each entry is the property's default value; the pen's match the TLogPen
    // defaults of solid style and width 1.
    p.Color("Color", &TPen::Color, &TPen::SetColor, clBlack)
        .Enum("Mode", &TPen::Mode, &TPen::SetMode, pmCopy)
        .Enum("Style", &TPen::Style, &TPen::SetStyle, psSolid)
        .Int("Width", &TPen::Width, &TPen::SetWidth, 1);
}

void TBrush::DefinePublished(TPublisher<TBrush>& p)
{
    RegisterGraphicsTypes();
    p.Color("Color", &TBrush::Color, &TBrush::SetColor, clWhite)
        .Enum("Style", &TBrush::Style, &TBrush::SetStyle, bsSolid);
}

} // namespace platform
