/*
 * Implements the behaviour shared by every library label: property setters, blinking, painting,
 * message handling and property publishing. Alignment, multi-line and option changes go through
 * GetChange, which refits the bounds with CorrectBounds and then repaints. Font smoothing goes
 * through CheckAntiAliasedState, which changes the font quality and relies on the CM_FONTCHANGED
 * that follows to refit. Twinkle owns a TVWKTimer whose ticks flip shown_ and swap the interval
 * between the two phase lengths, and DrawCaption reads shown_ to pick the colour or skip the text.
 * PublishBaseLabel maps published names onto the indexed accessors.
 */
#include "widgets/vwk/controls/VWKBaseLabel.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/controls/StdControlTypes.h"
#include "platform/gdi/DrawText.h"
#include "platform/rtl/ComponentReference.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

void VWKDefineLabelEnums()
{
    // A function-local static is initialised once, so the enum names are registered a single time
    // however often this runs. The graph enums come first.
    static const bool done = [] {
        VWKDefineGraphEnums();
        DefineEnum<TVWKLabelOption>("TVWKLabelOption", {"loPathEllipsis", "loEndEllipsis", "loEditControl"});
        return true;
    }();
    (void)done;
}

TVWKBaseLabel::TVWKBaseLabel(TComponent* AOwner) : TVWKBaseGraphicControl(AOwner)
{
    // Auto-size starts on, which matches the default of True that PublishBaseLabel gives
    // "AutoSize".
    SetAutoSize(true);
}

TVWKBaseLabel::~TVWKBaseLabel()
{
    BeforeDestruction();
    // Stopping disables the timer and clears its handler before it is freed, so no tick can reach
    // TwinkleTick once the label is gone.
    StopTwinkle();
}

// ---------------------------------------------------------------- properties

void TVWKBaseLabel::SetAlignment(TVWKAlignment Value)
{
    // The callback goes through GetChange, so a new alignment refits the bounds before the label
    // repaints.
    SetNotifying(alignment_, Value, [this] { GetChange(this); });
}

bool TVWKBaseLabel::GetBool(int Index) const
{
    // Only indexes 0 to 2 are named cases, so index 3 and any other index read Twinkle.
    switch (Index) {
    case 0: return AutoSize();
    case 1: return multiLine_;
    case 2: return showAccelChar_;
    default: return twinkle_;
    }
}

void TVWKBaseLabel::SetBool(int Index, bool Value)
{
    // Setting the current value does nothing. For Twinkle this keeps a running timer from being
    // torn down and started again.
    if (GetBool(Index) == Value)
        return;
    switch (Index) {
    case 0:
        SetAutoSize(Value);
        CorrectBounds();
        return;
    case 1:
        multiLine_ = Value;
        GetChange(this);
        return;
    case 2:
        showAccelChar_ = Value;
        // The accelerator rule only changes DT_NOPREFIX in CaptionFlags, so this step repaints and
        // does not refit the bounds.
        InvalidateControl();
        return;
    default: SetTwinkle(Value);
    }
}

void TVWKBaseLabel::SetInteger(int Index, int Value)
{
    // Index must be 0 or 1. A running timer is not touched here.
    twinklePhases_[Index] = Value;
}

void TVWKBaseLabel::SetOptions(TVWKLabelOptions Value)
{
    SetNotifying(options_, Value, [this] { GetChange(this); });
}

void TVWKBaseLabel::SetFocusControl(TWinControl* Value)
{
    ChangeReference(this, focusControl_, Value);
}

void TVWKBaseLabel::SetFontSmoothing(bool Value)
{
    SetNotifying(fontSmoothing_, Value, [this] { CheckAntiAliasedState(); });
}

std::uint16_t TVWKBaseLabel::GetOptionsFlag() const
{
    // Flags are picked by the option's ordinal, so this array must follow the order of
    // TVWKLabelOption. For example, {loEndEllipsis, loEditControl} gives DT_END_ELLIPSIS |
    // DT_EDITCONTROL.
    static constexpr std::uint16_t flags[] = {DT_PATH_ELLIPSIS, DT_END_ELLIPSIS, DT_EDITCONTROL};
    std::uint16_t f = 0;
    for (TVWKLabelOption o : {loPathEllipsis, loEndEllipsis, loEditControl})
        if (options_.Contains(o))
            f |= flags[int(o)];
    return f;
}

bool TVWKBaseLabel::CheckAntiAliasedState()
{
    const int wanted = fontSmoothing_ ? ANTIALIASED_QUALITY : DEFAULT_QUALITY;
    // The test only asks whether the font is antialiased. With smoothing off, any quality other
    // than ANTIALIASED_QUALITY counts as a match and is kept. With smoothing off and an
    // antialiased font, the quality becomes DEFAULT_QUALITY and the result is true.
    if ((Font()->Quality() == ANTIALIASED_QUALITY) == fontSmoothing_)
        return false;
    // Comes back here through the font-changed message, then matches.
    Font()->SetQuality(wanted);
    return true;
}

// ---------------------------------------------------------------- blinking

void TVWKBaseLabel::SetTwinkle(bool Value)
{
    // The flag is stored even at design time, so GetBool(3) reports the request although no timer
    // starts there.
    twinkle_ = Value;
    if (Value && !IsDesigning()) {
        // Any old timer goes first, so only one timer drives TwinkleTick. The new timer's first
        // interval is the visible-phase length.
        StopTwinkle();
        twinkleTimer_ =
            std::make_unique<TVWKTimer>(std::uint16_t(twinklePhases_[0]),
                                        TNotifyEvent(this, &TVWKBaseLabel::TwinkleTick), Enabled(), useGlobalTimer_);
        return;
    }
    // Turning blinking off, or asking for it at design time, forces the visible phase and
    // repaints, so a caption caught hidden comes back.
    StopTwinkle();
    shown_ = true;
    InvalidateControl();
}

void TVWKBaseLabel::StopTwinkle()
{
    if (!twinkleTimer_)
        return;
    twinkleTimer_->SetEnabled(false);
    twinkleTimer_->OnTimer.Clear();
    twinkleTimer_.reset();
}

void TVWKBaseLabel::TwinkleTick(TObject*)
{
    // A tick can arrive after StopTwinkle has released the timer.
    if (!twinkleTimer_)
        return;
    shown_ = !shown_;
    // The next interval is the length of the phase just entered. With 700 and 300, the caption
    // shows for 700 ms and hides for 300 ms. The cast keeps only the low 16 bits.
    twinkleTimer_->SetInterval(std::uint16_t(twinklePhases_[shown_ ? 0 : 1]));
    // A hidden label still changes phase but skips the repaint.
    if (Visible())
        InvalidateControl();
}

// ---------------------------------------------------------------- drawing

void TVWKBaseLabel::Paint()
{
    // painting_ turns away a paint that starts while DrawLabel is still drawing.
    if (painting_ || IsLoading())
        return;
    if (GetEmpty()) {
        TVWKBaseGraphicControl::Paint();
        return;
    }
    const AnsiString text = GetLabelText();
    painting_ = true;
    // The guard resets painting_ on every way out, including an exception from FillControl or
    // DrawLabel, so later paints are not blocked for good.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{painting_};
    if (!Transparent())
        FillControl();
    DrawLabel(text);
}

std::uint16_t TVWKBaseLabel::CaptionFlags(unsigned Flags) const
{
    // The caller's flags are kept and extended. The alignment flag comes from TVWKALIGNFLAGS by
    // the alignment's ordinal.
    Flags |= DT_NOCLIP | DT_WORDBREAK | TVWKALIGNFLAGS[int(alignment_)] | GetOptionsFlag();
    if (!showAccelChar_)
        Flags |= DT_NOPREFIX;
    // Bits above 0xFFFF, including any the caller passed, are dropped.
    return std::uint16_t(Flags);
}

void TVWKBaseLabel::DrawCaption(TVWK3DCaption* Caption, const AnsiString& Text, const TRect& R, unsigned Flags,
                                TVWKDrawTextStyles Styles, const TRect* Clip)
{
    TCanvas* c = Canvas();
    c->SetFont(Font());
    c->Brush()->SetColor(Color());
    // The font colour is reset on each call, so a hidden-phase colour set earlier does not carry
    // over on the shared canvas.
    c->Font()->SetColor(Font()->Color());
    if (!shown_) {
        if (twinkleColor_ == clNone)
            return;
        c->Font()->SetColor(twinkleColor_);
    }
    VWKDrawTextExt(c, Text, Caption, R, Flags, Styles, Clip);
}

// ---------------------------------------------------------------- framework

void TVWKBaseLabel::FontChange(TObject*)
{
    if (IsLoading())
        return;
    // While the form streams in, the canvas font is left alone. Loaded assigns it once streaming
    // is done.
    if (!ComponentState().Contains(csReading))
        Canvas()->SetFont(Font());
    GetChange(Font());
}

void TVWKBaseLabel::GetChange(TObject*)
{
    CorrectBounds();
    InvalidateControl();
}

void TVWKBaseLabel::Loaded()
{
    TVWKBaseGraphicControl::Loaded();
    // FontChange skipped the canvas during loading, so the font is assigned here before the bounds
    // are fitted to the loaded text.
    Canvas()->SetFont(Font());
    CorrectBounds();
}

void TVWKBaseLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKBaseGraphicControl::Notification(AComponent, Operation);
    // Clearing the pointer keeps CM_DIALOGCHAR from focusing a control that has been removed.
    if (Operation == opRemove && AComponent == focusControl_)
        focusControl_ = nullptr;
}

void TVWKBaseLabel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
        // The key is handled only when prefixes show, a focus control is set, the label is
        // enabled, the key is the caption's accelerator and the target can take the focus. A
        // Result of 1 marks the key as handled. Any other case falls through to the base class.
        if (showAccelChar_ && focusControl_ && Enabled() && IsAccel(static_cast<char>(Message.WParam), Caption()) &&
            focusControl_->CanFocus()) {
            focusControl_->SetFocus();
            Message.Result = 1;
            return;
        }
        break;
    case CM_FONTCHANGED:
        // The quality is settled before the base class and FontChange see the font, so the refit
        // uses the final font.
        CheckAntiAliasedState();
        TVWKBaseGraphicControl::Dispatch(Message);
        FontChange(Font());
        return;
    case CM_TEXTCHANGED:
        CorrectBounds();
        InvalidateControl();
        return;
    default: break;
    }
    TVWKBaseGraphicControl::Dispatch(Message);
}

void PublishBaseLabel(platform::TPublisher<TVWKBaseLabel>& p, std::initializer_list<const char*> names,
                      TVWKAlignment alignment)
{
    using platform::IndexSet;
    using platform::SameText;
    using B = TVWKBaseLabel;
    VWKDefineLabelEnums();
    // These indexes are the GetBool and SetBool indexes: 0 AutoSize, 1 MultiLine, 2 ShowAccelChar,
    // 3 Twinkle.
    const auto boolean = [&p](const char* n, int i, bool d) {
        p.Bool(
            n, [i](B* c) { return c->GetBool(i); }, IndexSet(&B::SetBool, i), d);
    };
    // Names are compared without regard to case. Any name not listed here goes to
    // PublishGraphicControl, so one call can publish label and control properties together.
    for (const char* n : names) {
        if (SameText(n, "Alignment"))
            p.Enum(n, &B::Alignment, &B::SetAlignment, alignment);
        else if (SameText(n, "AutoSize"))
            boolean(n, 0, true);
        else if (SameText(n, "MultiLine"))
            boolean(n, 1, false);
        else if (SameText(n, "ShowAccelChar"))
            boolean(n, 2, true);
        else if (SameText(n, "Twinkle"))
            boolean(n, 3, false);
        else if (SameText(n, "TwinkleVisible"))
            p.Int(
                n, [](B* c) { return c->GetInteger(0); }, IndexSet(&B::SetInteger, 0), 700);
        else if (SameText(n, "TwinkleInVisible"))
            p.Int(
                n, [](B* c) { return c->GetInteger(1); }, IndexSet(&B::SetInteger, 1), 700);
        else if (SameText(n, "TwinkleColor"))
            p.Color(n, &B::TwinkleColor, &B::SetTwinkleColor, platform::clNone);
        else if (SameText(n, "Options"))
            p.Set(n, &B::Options, &B::SetOptions);
        else if (SameText(n, "FocusControl"))
            p.Component(n, &B::FocusControl, &B::SetFocusControl);
        else if (SameText(n, "FontSmoothing"))
            p.Bool(n, &B::FontSmoothing, &B::SetFontSmoothing, false);
        else if (SameText(n, "UseGlobalTimer"))
            p.Bool(n, &B::UseGlobalTimer, &B::SetUseGlobalTimer, false);
        else
            PublishGraphicControl(p, {n});
    }
}

} // namespace widgets
