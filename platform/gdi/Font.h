#pragma once
// TFont: face, height, style, colour, character set and pitch of text.

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GraphicsObject.h"
#include "platform/rtl/Set.h"

namespace platform {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using enum TFontStyle;
using TFontStyles = TSet<TFontStyle>;

enum class TFontPitch { fpDefault, fpVariable, fpFixed };
using enum TFontPitch;

using TFontCharset = int;

class TFont : public TGraphicsObject {
    V_CLASS(TFont, TGraphicsObject)
public:
    TFont() = default;
    static void DefinePublished(TPublisher<TFont>& p);

    void Assign(TPersistent* Source) override;

    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& v);
    // Negative: character height in pixels; positive: cell height.
    int Height() const { return height_; }
    void SetHeight(int v);
    // Points at the screen's pixels per inch.
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset v);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch v);
    // DEFAULT_QUALITY or ANTIALIASED_QUALITY: whether text in this font
    // is drawn smoothed. Kept across the other properties' changes.
    int Quality() const { return quality_; }
    void SetQuality(int v);
    int PixelsPerInch() const { return ppi_; }
    void SetPixelsPerInch(int v) { ppi_ = v; }

    // The logical font it stands for. SetLogFont takes face, height, style,
    // character set, pitch and escapement from a logical font (as
    // assigning a font handle does); the escapement lasts until the next change
    // of another property. The quality travels with the logical font.
    TLogFont GetLogFont() const;
    void SetLogFont(const TLogFont& lf);

private:
    void Set(auto& field, const auto& value)
    {
        if (field == value)
            return;
        field = value;
        escapement_ = 0;
        Changed();
    }

    AnsiString name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
    int ppi_ = 96;
    int escapement_ = 0;
    int quality_ = DEFAULT_QUALITY;
};

} // namespace platform
