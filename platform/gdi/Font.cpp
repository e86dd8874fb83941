/*
 * Holds a font's face as name, height in pixels, style, charset, pitch, escapement and quality,
 * plus a colour, and converts it to and from a TLogFont. Height and point size convert through the
 * font's pixels per inch, and Assign rescales the height between the two fonts' resolutions. Every
 * change ends in Changed, either directly or through Set.
 */
#include "platform/gdi/Font.h"

#include "platform/gdi/MulDiv.h"

namespace platform {

void TFont::Assign(TPersistent* Source)
{
    if (auto* f = dynamic_cast<TFont*>(Source)) {
        if (f == this)
            return;
        name_ = f->name_;
        // The height is rescaled to this font's resolution: 16 pixels at 96 per inch become 24 at
        // 144.
        height_ = MulDiv(f->height_, ppi_, f->ppi_);
        style_ = f->style_;
        color_ = f->color_;
        charset_ = f->charset_;
        pitch_ = f->pitch_;
        escapement_ = f->escapement_;
        quality_ = f->quality_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TFont::SetName(const AnsiString& v)
{
    // An empty name is ignored, keeping the current face.
    if (!v.empty())
        Set(name_, v);
}
void TFont::SetHeight(int v)
{
    Set(height_, v);
}
int TFont::Size() const
{
    // A negative height is a character height, so -16 pixels at 96 per inch gives 16*72/96 = 12
    // points.
    return -MulDiv(height_, 72, ppi_);
}
void TFont::SetSize(int points)
{
    SetHeight(-MulDiv(points, ppi_, 72));
}
void TFont::SetStyle(TFontStyles v)
{
    Set(style_, v);
}
// The colour is not part of the font's face: changing it keeps a rotation
// set through SetLogFont, as every other property change does not.
void TFont::SetColor(TColor v)
{
    if (color_ == v)
        return;
    color_ = v;
    Changed();
}
void TFont::SetCharset(TFontCharset v)
{
    Set(charset_, v);
}
void TFont::SetPitch(TFontPitch v)
{
    Set(pitch_, v);
}
// Like the colour, the quality is not part of the face: a rotation stays.
void TFont::SetQuality(int v)
{
    if (quality_ == v)
        return;
    quality_ = v;
    Changed();
}

TLogFont TFont::GetLogFont() const
{
    TLogFont lf;
    lf.lfHeight = height_;
    lf.lfEscapement = escapement_;
    // The orientation always follows the escapement.
    lf.lfOrientation = escapement_;
    lf.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style_.Contains(fsItalic);
    lf.lfUnderline = style_.Contains(fsUnderline);
    lf.lfStrikeOut = style_.Contains(fsStrikeOut);
    lf.lfCharSet = charset_;
    lf.lfFaceName = name_;
    lf.lfQuality = quality_;
    lf.lfPitchAndFamily = pitch_ == fpFixed ? FIXED_PITCH : pitch_ == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    return lf;
}

void TFont::SetLogFont(const TLogFont& lf)
{
    // An empty face name in lf keeps the current name.
    name_ = lf.lfFaceName.empty() ? name_ : lf.lfFaceName;
    height_ = lf.lfHeight;
    TFontStyles st;
    // Any weight from FW_SEMIBOLD up reads as bold, and GetLogFont writes FW_BOLD back, so other
    // weights are not kept.
    if (lf.lfWeight >= FW_SEMIBOLD)
        st << fsBold;
    if (lf.lfItalic)
        st << fsItalic;
    if (lf.lfUnderline)
        st << fsUnderline;
    if (lf.lfStrikeOut)
        st << fsStrikeOut;
    style_ = st;
    charset_ = lf.lfCharSet;
    // Only the low two bits carry the pitch; the family bits are dropped.
    int p = lf.lfPitchAndFamily & 3;
    pitch_ = p == FIXED_PITCH ? fpFixed : p == VARIABLE_PITCH ? fpVariable : fpDefault;
    escapement_ = lf.lfEscapement;
    quality_ = lf.lfQuality;
    Changed();
}

} // namespace platform
