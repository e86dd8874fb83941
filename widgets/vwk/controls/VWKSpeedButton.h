#pragma once
// The speed button: the window-less button with a face in one of the
// library's button styles, a split drop-down arrow part, built-in glyph
// kinds, and the style names of older form streams. TVWKSpeedButton only
// publishes.

#include "widgets/vwk/controls/VWKBaseGraphicButton.h"

namespace widgets {

// What the button styles decide, shared with the push button.
// The glyph's look: grey until hover for the explorer-like styles.
TVWKGlyphStyle VWKGlyphStyleOf(TVWKUserButtonStyle Style);
// Styles that show their parent through the face.
bool VWKIsTransparentStyle(TVWKUserButtonStyle Style);
// The visual-style class a style draws with: "BUTTON", "COMBOBOX" or
// "TOOLBAR".
const char* VWKXPThemedClassName(TVWKUserButtonStyle Style);
// Loads the stock picture of Kind (one image) into Glyph.
void VWKRequestDefaultGlyph(TVWKGlyph* Glyph, TVWKGlyphKind Kind);
// The face content of ubsCombo: only a drop-down arrow, in the highlight
// colour when Highlight.
void VWKDrawComboArrow(platform::TCanvas* Canvas, TVWKFxCaption* FontFX, const TRect& Rect, bool Enabled,
                       std::uint16_t Options, bool Highlight);
// Names TVWKGlyphKind for the streams, with the button enumerations.
void VWKDefineSpeedButtonEnums();

class TVWKCustomSpeedButton : public TVWKBaseGraphicButton {
    V_CLASS(TVWKCustomSpeedButton, TVWKBaseGraphicButton)
public:
    explicit TVWKCustomSpeedButton(TComponent* AOwner);

    TVWKUserButtonStyle ButtonStyle() const { return style_; }
    // Sets the glyph's look and the transparency that go with the style.
    void SetStyle(TVWKUserButtonStyle Value);
    TVWKGlyphKind GlyphKind() const { return glyphKind_; }
    void SetGlyphKind(TVWKGlyphKind Kind);
    // The glyph's grey look, until the next style change.
    bool GetUnColorMain() const { return GlyphEngine()->Style() == gsExplorer; }
    void SetUnColorMain(bool Value);
    // Visual styles are never available here: always 0.
    unsigned ThemeHandle() const { return themeHandle_; }
    virtual const char* GetXPThemedClassName() { return VWKXPThemedClassName(style_); }

    bool ControlSupportsXP() override { return true; }
    bool IsCustom() override { return glyphKind_ == gkCustom && IMLEmpty(); }
    void GetIMLChange(TObject* Sender) override;
    void SetParent(platform::TWinControl* AParent) override;
    void DefineProperties(platform::TFiler* Filer) override;

protected:
    bool ActionChangeable() override { return glyphKind_ == gkCustom; }
    void DoThemeChanged() override;
    bool IsHotOptionsetMode() override;
    bool IsHotState() override { return GlyphEngine()->Style() == gsExplorer || UseXP(); }
    bool RepaintOnMouse() override;
    void Paint() override;

private:
    void ReopenTheme() { themeHandle_ = 0; }
    void DrawFace(TRect R, TVWKButtonState State, bool Hot, std::uint16_t Options);
    bool CursorOverThisControl();

    TVWKUserButtonStyle style_ = ubsWin40;
    TVWKGlyphKind glyphKind_ = gkCustom;
    unsigned themeHandle_ = 0;
};

class TVWKSpeedButton : public TVWKCustomSpeedButton {
    V_CLASS(TVWKSpeedButton, TVWKCustomSpeedButton)
public:
    using TVWKCustomSpeedButton::TVWKCustomSpeedButton;
    static void DefinePublished(platform::TPublisher<TVWKSpeedButton>& p);
};

} // namespace widgets
