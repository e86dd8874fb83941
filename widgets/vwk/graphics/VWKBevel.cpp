/*
 * Works out how much room a bevel takes in each of its four modes and keeps the drop-shadow style
 * paired across the inner and outer sides. Each setter that changes a value calls Change. Change
 * caches the left/top width in extent_ and the right/bottom width in rightBottomExtent_, then
 * notifies listeners. ClientRect and PaintBevel read these cached widths rather than recomputing
 * them, so any code that changes a field must end with Change.
 */
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/support/SetNotifying.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// Frame styles draw one extra pixel beyond their bevel width, so GetBevelExtend adds 1 for each
// side that uses one.
bool IsFrameStyle(TVWKBevelStyle s)
{
    return s == bvFrameLowered || s == bvFrameRaised;
}

// Pixels a standard frame takes.
int StdFrameWidth(TVWKBorderStyle s)
{
    // Any style not listed, including the extended ones, counts as a 2-pixel frame.
    switch (s) {
    case lsNone: return 0;
    case lsSingle:
    case lsSingleRaised:
    case lsSingleLowered: return 1;
    default: return 2;
    }
}

TVWKBevelWidth ClampWidth(TVWKBevelWidth v)
{
    // Only the upper bound is enforced; a value above kVWKMaxBevelWidth is cut to it.
    return TVWKBevelWidth(std::min<int>(v, kVWKMaxBevelWidth));
}

} // namespace

TVWKBevel::TVWKBevel() = default;

void TVWKBevel::DefinePublished(TPublisher<TVWKBevel>& p)
{
    VWKDefineGraphEnums();
    p.Enum("StyleInner", &TVWKBevel::StyleInner, &TVWKBevel::SetBevelStyleInner, bvNone)
        .Enum("StyleOuter", &TVWKBevel::StyleOuter, &TVWKBevel::SetBevelStyleOuter, bvNone)
        .Int("WidthInner", &TVWKBevel::WidthInner, &TVWKBevel::SetBevelWidthInner, 1)
        .Int("WidthOuter", &TVWKBevel::WidthOuter, &TVWKBevel::SetBevelWidthOuter, 1)
        .Color("BorderColor", IndexGet(&TVWKBevel::GetColor, 0), IndexSet(&TVWKBevel::SetColor, 0), clBtnFace)
        .Set("BorderSides", &TVWKBevel::BorderSides, &TVWKBevel::SetBorderSides,
             TVWKFrameSides{fsBottom, fsLeft, fsRight, fsTop})
        .Int("BorderWidth", &TVWKBevel::BorderWidth, &TVWKBevel::SetBorderWidth, 0)
        .Int("BorderInnerWidth", &TVWKBevel::BorderInnerWidth, &TVWKBevel::SetBorderSpace, 0)
        .Enum("EdgeStyle", &TVWKBevel::EdgeStyle, &TVWKBevel::SetEdgeStyle, etEtched)
        .Color("LightColor", IndexGet(&TVWKBevel::GetColor, 1), IndexSet(&TVWKBevel::SetColor, 1), clBtnHighlight)
        .Enum("Mode", &TVWKBevel::Mode, &TVWKBevel::SetMode)
        .Color("ShadowColor", IndexGet(&TVWKBevel::GetColor, 2), IndexSet(&TVWKBevel::SetColor, 2), clBtnShadow)
        .Enum("StandardStyle", &TVWKBevel::StandardStyle, &TVWKBevel::SetStyle, lsSingleLowered);
}

void TVWKBevel::SetBevelStyleInner(TVWKBevelStyle Value)
{
    if (Value == styleInner_)
        return;
    styleInner_ = Value;
    // The shadow style holds only as a pair: choosing it on one side sets the other side too, and
    // leaving it resets the other side from bvShadow to bvNone.
    if (Value == bvShadow)
        styleOuter_ = bvShadow;
    else if (styleOuter_ == bvShadow)
        styleOuter_ = bvNone;
    Change();
}

void TVWKBevel::SetBevelStyleOuter(TVWKBevelStyle Value)
{
    if (Value == styleOuter_)
        return;
    styleOuter_ = Value;
    if (Value == bvShadow)
        styleInner_ = bvShadow;
    else if (styleInner_ == bvShadow)
        styleInner_ = bvNone;
    Change();
}

void TVWKBevel::SetBevelWidthInner(TVWKBevelWidth Value)
{
    Value = ClampWidth(Value);
    SetNotifying(widthInner_, Value, [this] { Change(); });
}

void TVWKBevel::SetBevelWidthOuter(TVWKBevelWidth Value)
{
    Value = ClampWidth(Value);
    SetNotifying(widthOuter_, Value, [this] { Change(); });
}

void TVWKBevel::SetColor(int Index, TColor Value)
{
    // An index outside 0..2 is ignored here, although GetColor does not check its index.
    if (Index < 0 || Index > 2 || colors_[Index] == Value)
        return;
    colors_[Index] = Value;
    Change();
}

void TVWKBevel::SetBorderSides(TVWKFrameSides Value)
{
    // Only the four sides exist.
    Value = TVWKFrameSides::FromBits(Value.Bits() & 0x0F);
    SetNotifying(borderSides_, Value, [this] { Change(); });
}

void TVWKBevel::SetBorderWidth(TVWKBorderWidth Value)
{
    SetNotifying(borderWidth_, Value, [this] { Change(); });
}

void TVWKBevel::SetBorderSpace(TVWKBorderWidth Value)
{
    SetNotifying(borderInnerWidth_, Value, [this] { Change(); });
}

void TVWKBevel::SetEdgeStyle(TVWKEdgeStyle Value)
{
    SetNotifying(edgeStyle_, Value, [this] { Change(); });
}

void TVWKBevel::SetMode(TVWKBevelMode Value)
{
    SetNotifying(mode_, Value, [this] { Change(); });
}

void TVWKBevel::SetStyle(TVWKBorderStyle Value)
{
    if (Value == standardStyle_)
        return;
    standardStyle_ = Value;
    // GetBevelExtend reads standardStyle_ only in bmStandard, so the cached extent stays correct
    // without a Change. SetMode recomputes it when the mode later switches to bmStandard.
    if (mode_ == bmStandard)
        Change();
}

int TVWKBevel::GetBevelExtend() const
{
    switch (mode_) {
    case bmCustom: {
        // For the shadow pair the left/top side holds only the inner width and the spaces. For
        // example, widthInner_ 2 with borderInnerWidth_ 1 gives 3.
        if (styleInner_ == bvShadow)
            return widthInner_ + borderInnerWidth_;
        int r = borderWidth_ + borderInnerWidth_;
        // Example: outer bvFrameRaised of width 2, inner bvNone, borderWidth_ 3, borderInnerWidth_
        // 1. That gives 3+1, plus 2 for the outer width, plus 1 for the frame, which is 7.
        if (styleOuter_ != bvNone || styleInner_ != bvNone) {
            if (styleOuter_ != bvNone)
                r += widthOuter_;
            if (IsFrameStyle(styleOuter_))
                ++r;
            if (styleInner_ != bvNone)
                r += widthInner_;
            if (IsFrameStyle(styleInner_))
                ++r;
        }
        return r;
    }
    case bmStandard: return StdFrameWidth(standardStyle_) + borderInnerWidth_;
    // An edge takes 2 pixels as soon as at least one side is chosen.
    case bmEdge: return (borderSides_.Empty() ? 0 : 2) + borderInnerWidth_;
    // When the owner draws the client edge itself, the bevel takes no room at all, including its
    // inner space.
    case bmWindows: return WindowsFrameByOwner ? 0 : borderInnerWidth_ + 2;
    }
    return 0;
}

void TVWKBevel::Change()
{
    // Both extents are stored before the base notification so that listeners read the new widths.
    extent_ = GetBevelExtend();
    rightBottomExtent_ =
        (mode_ == bmCustom && styleOuter_ == bvShadow) ? widthInner_ + widthOuter_ + borderInnerWidth_ : extent_;
    TVWKObject::Change();
}

TRect TVWKBevel::ClientRect(const TRect& R) const
{
    if (mode_ == bmCustom && styleOuter_ == bvShadow) {
        const int lt = widthInner_ + borderInnerWidth_;
        const int rb = widthInner_ + widthOuter_ + borderInnerWidth_;
        return {R.Left + lt, R.Top + lt, R.Right - rb, R.Bottom - rb};
    }
    return {R.Left + extent_, R.Top + extent_, R.Right - extent_, R.Bottom - extent_};
}

void TVWKBevel::Assign(TPersistent* Source)
{
    // A source of any other type goes to the base Assign.
    auto* src = dynamic_cast<TVWKBevel*>(Source);
    if (!src) {
        TPersistent::Assign(Source);
        return;
    }
    // The fields are copied directly, without the setters, so the shadow pairing and the width
    // clamp are taken as they stand in the source. The single Change at the end recomputes both
    // extents and sends one notification.
    styleInner_ = src->styleInner_;
    styleOuter_ = src->styleOuter_;
    widthInner_ = src->widthInner_;
    widthOuter_ = src->widthOuter_;
    std::copy(std::begin(src->colors_), std::end(src->colors_), colors_);
    borderSides_ = src->borderSides_;
    borderWidth_ = src->borderWidth_;
    borderInnerWidth_ = src->borderInnerWidth_;
    edgeStyle_ = src->edgeStyle_;
    mode_ = src->mode_;
    standardStyle_ = src->standardStyle_;
    WindowsFrameByOwner = src->WindowsFrameByOwner;
    Change();
}

AnsiString TVWKBevel::GetSetStr() const
{
    static const char* const kNames[] = {"Custom style", "Standard style", "Edged style", "Windows style"};
    // The names follow the ordinal order of the mode enumeration: custom, standard, edge, windows.
    return AnsiString("{") + kNames[int(mode_)] + "}";
}

} // namespace widgets
