/*
 * Holds the speed button's style rules and its painting. Free functions turn a button style into a
 * glyph look, a transparency rule and a themed class name, and both SetStyle and the drawing code
 * use them. TVWKCustomSpeedButton keeps the style, the glyph kind and a theme handle that
 * ReopenTheme always sets back to 0. Paint fills or back-draws the background and then draws
 * either one face, or a main face and an arrow face for a split button. It then draws the glyph
 * and text, or a lone arrow for the combo style. DefineProperties reads the older "Style" entry
 * through SetStyle, and DefinePublished registers the enumerations before it publishes the
 * properties.
 */
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/WinControl.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "platform/win/CursorPosition.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

// ---------------------------------------------------------------- style rules

TVWKGlyphStyle VWKGlyphStyleOf(TVWKUserButtonStyle Style)
{
    return Style == ubsFlatUnColored || Style == ubsNavigator || Style == ubsExplorer ? gsExplorer : gsStandard;
}

bool VWKIsTransparentStyle(TVWKUserButtonStyle Style)
{
    return Style == ubsExplorer || Style == ubsExplorerColored || Style == ubsOfficeTransp;
}

const char* VWKXPThemedClassName(TVWKUserButtonStyle Style)
{
    // The classic styles draw with the "BUTTON" class and ubsCombo with "COMBOBOX"; any other
    // style falls to "TOOLBAR".
    switch (Style) {
    case ubsWin31:
    case ubsWin40:
    case ubsDelphi:
    case ubsIntegrated:
    case ubsWin40Ext: return "BUTTON";
    case ubsCombo: return "COMBOBOX";
    default: return "TOOLBAR";
    }
}

void VWKRequestDefaultGlyph(TVWKGlyph* Glyph, TVWKGlyphKind Kind)
{
    TBitmap stock;
    VWKGetGlyphKind(&stock, Kind);
    Glyph->SetGlyph(&stock);
    // The glyph count goes back to 1 whatever it was before, so the stock picture counts as one
    // image.
    Glyph->SetNumGlyphs(1);
}

void VWKDrawComboArrow(TCanvas* Canvas, TVWKFxCaption* FontFX, const TRect& Rect, bool Enabled, std::uint16_t Options,
                       bool Highlight)
{
    TVWKButtonLayout layout;
    layout.SetArrow(true);
    layout.SetArrowSize(4);
    layout.SetInteger(0, -1);
    if (Highlight)
        layout.SetArrowColor(clHighlight);
    // With an empty caption and null glyph arguments, only the layout's 4-pixel arrow is drawn;
    // Enabled picks enabled or disabled drawing.
    VWKDrawTextAndGlyph(Canvas, AnsiString(), FontFX, Rect, nullptr, nullptr, &layout, false, true, true,
                        {Enabled ? dtEnabled : dtDisabled, dt3DDisabled}, Options);
}

void VWKDefineSpeedButtonEnums()
{
    // A function-local static runs its initializer once per program, so later calls register
    // nothing again.
    static const bool done = [] {
        VWKDefineButtonEnums();
        DefineEnum<TVWKGlyphKind>("TVWKGlyphKind", {"gkCustom", "gkEllipsis", "gkFile", "gkFolder", "gkCalculator",
                                                    "gkCalender", "gkSearch", "gkColor", "gkFont"});
        return true;
    }();
    (void)done;
}

// ---------------------------------------------------------------- the button

TVWKCustomSpeedButton::TVWKCustomSpeedButton(TComponent* AOwner) : TVWKBaseGraphicButton(AOwner)
{
    SetCtlXP(true);
    // No click events of the control root: every click comes from the
    // button's own mouse-up, accelerator and repeat logic.
    SetControlStyle(TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable});
    SetAllowMouseOver(true);
    SetAllowTransparency(false);
    // Keeps the position and gives the default size of 23 x 22.
    SetBounds(Left(), Top(), 23, 22);
}

void TVWKCustomSpeedButton::SetStyle(TVWKUserButtonStyle Value)
{
    // Setting the same style again neither reopens the theme nor repaints.
    if (style_ == Value)
        return;
    GlyphEngine()->SetStyle(VWKGlyphStyleOf(Value));
    // The old style_ is still set here, so leaving a transparent style for an opaque one without
    // XP turns transparency off. Between two opaque styles, the current transparency stays as it
    // was.
    if (VWKIsTransparentStyle(Value) || UseXP())
        SetTransparent(true);
    else if (VWKIsTransparentStyle(style_))
        SetTransparent(false);
    style_ = Value;
    ReopenTheme();
    Invalidate();
}

void TVWKCustomSpeedButton::SetUnColorMain(bool Value)
{
    GlyphEngine()->SetStyle(Value ? gsExplorer : gsStandard);
    Invalidate();
}

void TVWKCustomSpeedButton::SetGlyphKind(TVWKGlyphKind Kind)
{
    if (glyphKind_ == Kind)
        return;
    // Clearing the glyph lets Paint load the new kind's stock picture, because it does so only for
    // an empty glyph. While loading, only the kind is stored, so a streamed glyph survives.
    if (!IsLoading()) {
        TBitmap none;
        GlyphEngine()->SetGlyph(&none);
    }
    glyphKind_ = Kind;
    if (IsLoading())
        return;
    // Going back to gkCustom takes the picture from the image list again.
    if (Kind == gkCustom)
        GetIMLChange(nullptr);
    else
        Invalidate();
}

void TVWKCustomSpeedButton::GetIMLChange(TObject* Sender)
{
    // While a stock kind is shown, image list changes are ignored so they cannot replace the stock
    // picture.
    if (glyphKind_ == gkCustom)
        TVWKBaseGraphicButton::GetIMLChange(Sender);
}

void TVWKCustomSpeedButton::SetParent(TWinControl* AParent)
{
    TVWKBaseGraphicButton::SetParent(AParent);
    ReopenTheme();
}

void TVWKCustomSpeedButton::DoThemeChanged()
{
    ReopenTheme();
    Invalidate();
}

bool TVWKCustomSpeedButton::IsHotOptionsetMode()
{
    // A set button in the Office styles, or under XP, is drawn hot while the cursor is over it
    // (see Paint).
    return ButtonState() == bsOptionSet && (style_ == ubsOffice || style_ == ubsOfficeTransp || UseXP());
}

bool TVWKCustomSpeedButton::RepaintOnMouse()
{
    // The range test depends on the enumeration order: every style from ubsDelphiFlat to
    // ubsExplorerColored counts.
    return (style_ >= ubsDelphiFlat && style_ <= ubsExplorerColored) || style_ == ubsOffice ||
           style_ == ubsOfficeTransp || style_ == ubsWin40Ext || UseXP();
}

void TVWKCustomSpeedButton::DefineProperties(TFiler* Filer)
{
    TVWKBaseGraphicButton::DefineProperties(Filer);
    // The style as older streams named it; never written.
    Filer->DefineProperty(
        "Style",
        [this](TReader* r) {
            // Starts from the current style so the reader may leave it as it is; a themed entry
            // also turns on CtlXP after the style is set.
            TVWKUserButtonStyle style = style_;
            bool themed = false;
            VWKButtonReadExtStyle(r, style, themed);
            SetStyle(style);
            if (themed)
                SetCtlXP(true);
        },
        nullptr, false);
}

bool TVWKCustomSpeedButton::CursorOverThisControl()
{
    TPoint p;
    if (!Parent() || !GetCursorPos(p))
        return false;
    // Compares the parent's control at the cursor with this one, so a sibling lying over the
    // button gives false.
    return Parent()->ControlAtPos(Parent()->ScreenToClient(p), false) == this;
}

void TVWKCustomSpeedButton::DrawFace(TRect R, TVWKButtonState State, bool Hot, std::uint16_t Options)
{
    VWKDrawBtnFaceExt(Parent(), Canvas(), Hot, R, style_, State, Options, Color(), themeHandle_);
}

void TVWKCustomSpeedButton::Paint()
{
    if (IsLoading() || !Visible())
        return;
    if (glyphKind_ != gkCustom && GetGlyph()->Empty()) {
        // The stock picture of the kind; its change must not repaint again.
        TUpdateScope<TVWKControl, bool> quiet(*this, false);
        VWKRequestDefaultGlyph(GlyphEngine(), glyphKind_);
    }
    TCanvas* c = Canvas();
    const TVWKButtonState state = ButtonState();
    // The bevel width, by which the content area shrinks on each side.
    const int b = VWKGetButtonBevel(style_, state);
    const TRect r = ClientRect();
    if (Transparent()) {
        // A transparent button draws its parent's background only when CheckOptimized allows it.
        if (CheckOptimized())
            BackDrawArea(c, r, {0, 0}, 0);
    } else {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->FillRect(r);
    }
    const bool split = SplitActive();
    const TRect arrow = ArrowPartRect();
    TRect main = r;
    // With a bevel wider than 1, the main face reaches one pixel into the arrow part; for example,
    // arrow.Left 11 and b 2 give main.Right 12.
    if (split)
        main.Right = arrow.Left + (b > 1 ? 1 : 0);
    const bool xp = UseXP();
    // These are the option bits passed to every face: a fixed base, one bit added on mouse-over
    // and one under XP. The split parts add their own bits below.
    std::uint16_t options = 0x0005;
    if (state == bsMouseOver)
        options |= 0x0040;
    if (xp)
        options |= 0x0200;
    const bool tool = VWKIsXPToolButton(style_);
    // In the tool styles, the part that is not pressed looks hot instead of up.
    const TVWKButtonState released = tool ? bsMouseOver : bsUp;
    if (IsDesigning()) {
        DrawFace(main, bsMouseOver, GetMouseOver(), options);
        if (split)
            DrawFace(arrow, bsMouseOver, GetMouseOver(), options | 0x0180);
    } else if (split) {
        // An open drop-down shows the main part released, and a pressed main part (bsDown) shows
        // the arrow released.
        const TVWKButtonState m = state == bsDropDownOpen ? released : state;
        DrawFace(main, m, m == bsMouseOver || GetMouseOver(), options | 0x0080);
        const TVWKButtonState a = state == bsDown ? released : state;
        DrawFace(arrow, a, a == bsMouseOver, options | 0x0180);
    } else if (IsHotOptionsetMode() && CursorOverThisControl()) {
        DrawFace(r, state, true, options);
    } else {
        DrawFace(r, state, GetMouseOver(), options);
    }
    if (split && style_ != ubsCombo && !(tool && xp))
        VWKDrawTriangle(c, arrow.Left + (DropDownComboWidth() - 3) / 2, (Height() - 3) / 2, 3, clBlack, true,
                        Enabled());

    TRect content = main;
    InflateRect(content, -b, -b);
    // Pressed content moves down and right by 1. An open drop-down moves it only on an unsplit
    // button, since a split one shows the arrow pressed instead.
    if (state == bsOptionSet || state == bsDown || (state == bsDropDownOpen && !split))
        OffsetRect(content, 1, 1);
    // The combo style draws only its arrow, and under XP nothing at all.
    if (style_ != ubsCombo) {
        DrawGlyphAndText(c, content);
    } else if (!xp) {
        VWKDrawComboArrow(c, FontFX(), content, Enabled(), options, false);
    }
}

void TVWKSpeedButton::DefinePublished(TPublisher<TVWKSpeedButton>& p)
{
    // Registers the enumeration names before the enum properties below are published.
    VWKDefineSpeedButtonEnums();
    using T = TVWKSpeedButton;
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "Tag"});
    PublishControlRoot(p, {"About"});
    PublishInherited(p, {"Action", "Align", "Anchors", "BiDiMode", "Caption", "Color", "Constraints", "DragKind",
                         "Enabled", "ParentBiDiMode", "ParentFont", "ParentShowHint", "ShowHint", "Visible"});
    p.Bool("HideHint", &T::HideHint, &T::SetHideHint, true)
        .Bool("UseGlobalTimer", &T::UseGlobalTimer, &T::SetUseGlobalTimer, false)
        .Object("ButtonLayout", &T::ButtonLayout, &T::SetButtonLayout)
        .Enum("ButtonStyle", &T::ButtonStyle, &T::SetStyle, ubsWin40);
    PublishControlRoot(p, {"CtlXP"});
    p.Color("EnterColor", &T::EnterColor, &T::SetEnterColor, clCaptionText)
        .Bool("EnterColorChange", &T::EnterColorChange, &T::SetEnterColorChange, false);
    PublishBaseControl(p, {"ImageList", "ImageIndex", "ListIndex"});
    p.Int("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1)
        .Object("Glyph", &T::GetGlyph, &T::SetGlyph)
        .Stored(&T::IsCustom);
    PublishInherited(p, {"Font"});
    p.Object("FontFX", &T::FontFX, &T::SetFontFX)
        .Bool("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick, false)
        .Int("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval, 100)
        .Int("RepeatingDelay", &T::RepeatingDelay, &T::SetRepeatingDelay, 500)
        .Bool("UseCaption", &T::UseCaption, &T::SetUseCaption, true)
        .Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Bool("MultiLine", &T::MultiLine, &T::SetMultiLine, false)
        .Bool("Pressed", &T::Pressed, &T::SetPressed, false)
        .Bool("DropDownCombo", &T::DropDownCombo, &T::SetDropDownCombo, false)
        .Int("DropDownComboWidth", &T::DropDownComboWidth, &T::SetDropDownComboWidth, 12)
        .Component("DropDownMenu", &T::DropDownMenu, &T::SetDropDownMenu)
        .Int("DropDownIndent", &T::DropDownIndent, &T::SetDropDownIndent, 0)
        .Bool("DropDownRight", &T::DropDownRight, &T::SetDropDownRight, false);
    PublishControlRoot(p, {"OnMouseEnter", "OnMouseExit"});
    p.Event("OnDropDown", &T::OnDropDown);
    PublishInherited(p,
                     {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnEndDock", "OnStartDock"});
}

} // namespace widgets
