/*
 * Implements a label that can act as a link: its jump mode decides whether a click opens an
 * address through the desktop shell, and the font colour and underline show whether the link has
 * been visited. MouseDown and Execute count a visit and switch to ActiveColor, Click opens
 * LinkTarget, and MouseUp restores InActiveColor only for labels flagged by the old UseAsJump
 * stream value. DefineProperties reads that flag and Loaded turns it into jmInternet. Drawing
 * measures and paints the caption through the shared 3-D caption helpers, and changes to the
 * caption effect are handled as font changes.
 */
#include "widgets/vwk/controls/VWKSimpleLabel.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawText.h"
#include "platform/host/ShellOpen.h"
#include "platform/rtl/SysUtils.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

TVWKCustomSimpleLabel::TVWKCustomSimpleLabel(TComponent* AOwner)
    : TVWKBaseLabel(AOwner), font3D_(std::make_unique<TVWK3DCaption>())
{
    // Routing the caption effect's change notice to FontChange makes a Font3D edit behave like a
    // font edit.
    font3D_->OnChange = TNotifyEvent(this, &TVWKCustomSimpleLabel::Font3DChanged);
}

TVWKCustomSimpleLabel::~TVWKCustomSimpleLabel()
{
    BeforeDestruction();
    // Clearing the handler before font3D_ is freed keeps its change notice from reaching this
    // label during teardown.
    font3D_->OnChange.Clear();
}

// ---------------------------------------------------------------- links

void TVWKCustomSimpleLabel::SetUnderline(bool On)
{
    // Only the underline bit is added or removed; bold, italic and the other styles stay as they
    // were.
    TFontStyles s = Font()->Style();
    if (On)
        s << fsUnderline;
    else
        s >> fsUnderline;
    Font()->SetStyle(s);
}

void TVWKCustomSimpleLabel::SetInActiveColor(TColor Value)
{
    inActiveColor_ = Value;
    // Only labels marked by the old UseAsJump value recolour at once; other links take the new
    // colour at the next ResetCounter or mode change.
    if (useAsJump_)
        Font()->SetColor(Value);
}

void TVWKCustomSimpleLabel::SetJumpUnderline(bool Value)
{
    jumpUnderline_ = Value;
    // Switching the option off leaves an existing underline in place; only switching it on applies
    // it.
    if (useAsJump_ && Value)
        SetUnderline(true);
}

void TVWKCustomSimpleLabel::SetJumpMode(TVWKJumpModes Value)
{
    if (jumpMode_ == Value)
        return;
    jumpMode_ = Value;
    // While streaming, jmNone skips the plain-label reset, so the font read from the stream keeps
    // its colour and underline.
    if (IsLoading() && Value == jmNone)
        return;
    // Every mode except jmNone is a link: it restarts unvisited and shows the hand cursor outside
    // the designer.
    if (IsLink()) {
        ResetCounter();
        if (!IsDesigning())
            SetCursor(crHandPoint);
        return;
    }
    if (!IsDesigning())
        SetCursor(crDefault);
    // Leaving link mode forces black text and removes the underline the link added, overriding any
    // font colour set earlier.
    Font()->SetColor(clBlack);
    if (jumpUnderline_)
        SetUnderline(false);
}

void TVWKCustomSimpleLabel::ResetCounter()
{
    counter_ = 0;
    Font()->SetColor(inActiveColor_);
    if (jumpUnderline_)
        SetUnderline(true);
}

AnsiString TVWKCustomSimpleLabel::LinkTarget(bool MailTo) const
{
    // A Jump of only spaces counts as blank. Example: Jump empty and caption "a@b" gives
    // "mailto:a@b" with MailTo and "a@b" without it.
    if (!Trim(jump_).empty())
        return jump_;
    const AnsiString caption = Caption();
    if (MailTo && caption.find('@') != AnsiString::npos)
        return "mailto:" + caption;
    return caption;
}

void TVWKCustomSimpleLabel::Execute()
{
    // Marks the visit the same way MouseDown does, so a click from code looks like a left click
    // before Click runs.
    if (IsLink()) {
        ++counter_;
        Font()->SetColor(activeColor_);
    }
    Click();
}

void TVWKCustomSimpleLabel::Click()
{
    switch (jumpMode_) {
    case jmInternet:
        // A target the desktop cannot open turns the link into a plain,
        // disabled label.
        if (!ShellOpenLink(LinkTarget(true))) {
            // Writing the field directly, instead of calling SetJumpMode, leaves the cursor,
            // colour and underline as they are.
            jumpMode_ = jmNone;
            SetEnabled(false);
        }
        return;
    case jmApplication:
        // Only web and mail links are opened: a label never starts a
        // program or opens a local file.
        ShellOpenLink(LinkTarget(false));
        return;
    // Only jmNone and jmCustom reach the base class's Click.
    default: TVWKBaseLabel::Click();
    }
}

void TVWKCustomSimpleLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A left press on any link counts a visit and shows ActiveColor while the button is held.
    if (Button == mbLeft && IsLink()) {
        ++counter_;
        Font()->SetColor(activeColor_);
    }
    TVWKBaseLabel::MouseDown(Button, Shift, X, Y);
}

void TVWKCustomSimpleLabel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Only labels loaded with the old UseAsJump flag return to InActiveColor on release; other
    // links keep ActiveColor as their visited colour until ResetCounter.
    if (Button == mbLeft && useAsJump_)
        Font()->SetColor(inActiveColor_);
    TVWKBaseLabel::MouseUp(Button, Shift, X, Y);
}

void TVWKCustomSimpleLabel::DefineProperties(TFiler* Filer)
{
    TVWKBaseLabel::DefineProperties(Filer);
    // Older streams marked links this way; never written.
    Filer->DefineProperty(
        "UseAsJump", [this](TReader* r) { useAsJump_ = r->ReadBoolean(); }, nullptr, false);
}

void TVWKCustomSimpleLabel::Loaded()
{
    TVWKBaseLabel::Loaded();
    // The old flag maps to jmInternet by writing the field directly, so SetJumpMode's cursor and
    // colour changes are not applied here.
    if (useAsJump_)
        jumpMode_ = jmInternet;
}

// ---------------------------------------------------------------- drawing

void TVWKCustomSimpleLabel::CorrectBounds()
{
    // Auto-sizing applies only to unaligned labels after loading, so streamed bounds and the
    // parent's alignment keep control of the size.
    if (Align() != alNone || !AutoSize() || IsLoading())
        return;
    TRect r = ClientRect();
    const unsigned flags = DrawTextBiDiModeFlags(GetOptionsFlag());
    // r starts as the client rectangle and is fitted to the text with the caption effect; its
    // right and bottom are then used as the new width and height.
    VWKDrawTextCalcExt(Canvas(), GetLabelText(), font3D_.get(), r, Font(), MultiLine(), ShowAccelChar(), 0, flags);
    SetBounds(Left(), Top(), r.Right, r.Bottom);
}

void TVWKCustomSimpleLabel::DrawLabel(const AnsiString& text)
{
    TRect r = ClientRect();
    unsigned flags = DrawTextBiDiModeFlags(0) & 0xFFFF;
    // Wrapped text with an alignment from agCenterLeft onward is placed first by VWKAlignTextRect,
    // and the draw call is given that placed rectangle.
    if (MultiLine() && Alignment() >= agCenterLeft)
        r = VWKAlignTextRect(Alignment(), text, font3D_.get(), r, Font(), MultiLine(), ShowAccelChar(), flags);
    if (!MultiLine())
        flags |= DT_SINGLELINE;
    DrawCaption(font3D_.get(), text, r, CaptionFlags(flags), {Enabled() ? dtEnabled : dtDisabled}, nullptr);
}

void TVWKCustomSimpleLabel::ActionChange(TObject* Sender, bool CheckDefaults)
{
    if (jumpMode_ == jmCustom)
        inherited::ActionChange(Sender, CheckDefaults);
}

void TVWKSimpleLabel::DefinePublished(TPublisher<TVWKSimpleLabel>& p)
{
    using T = TVWKSimpleLabel;
    // The names follow the enum's declaration order, so each name maps to its value.
    DefineEnum<TVWKJumpModes>("TVWKJumpModes", {"jmInternet", "jmApplication", "jmNone", "jmCustom"});
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "Tag"});
    PublishControlRoot(p, {"About"});
    PublishInherited(p, {"Action", "Align"});
    PublishBaseLabel(p, {"FontSmoothing"});
    PublishInherited(p, {"Caption", "Font"});
    // The defaults given here repeat the field initialisers; changing one side without the other
    // would make them disagree.
    p.Object("Font3D", &T::Font3D, &T::SetFont3D)
        .Str("Jump", &T::Jump, &T::SetJump)
        .Color("ActiveColor", &T::ActiveColor, &T::SetActiveColor, TColor(0x800080))
        .Color("InActiveColor", &T::InActiveColor, &T::SetInActiveColor, TColor(0xFF0000))
        .Bool("JumpUnderline", &T::JumpUnderline, &T::SetJumpUnderline, true)
        .Enum("JumpMode", &T::JumpMode, &T::SetJumpMode, jmNone);
    PublishBaseLabel(p,
                     {"Options", "Alignment", "AutoSize", "MultiLine", "ShowAccelChar", "FocusControl", "Transparent",
                      "UseGlobalTimer", "Twinkle", "TwinkleVisible", "TwinkleInVisible", "TwinkleColor"});
    PublishInherited(p, {"Anchors",    "BiDiMode",       "Color",       "Constraints",    "DragCursor",
                         "DragKind",   "DragMode",       "Enabled",     "ParentBiDiMode", "ParentColor",
                         "ParentFont", "ParentShowHint", "PopupMenu",   "ShowHint",       "Visible",
                         "OnClick",    "OnDblClick",     "OnMouseDown", "OnMouseMove",    "OnMouseUp"});
    PublishControlRoot(p, {"OnMouseEnter", "OnMouseExit"});
    PublishInherited(p, {"OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag", "OnEndDock", "OnStartDock"});
}

} // namespace widgets
