/*
 * Implements the technical line control, apart from its drawing. Its enumeration names are
 * registered once, and the arrow signs are turned to follow the line type when Arrowed is on. Look
 * changes trigger a repaint. Paint fills and bevels the client area and hands the inner rectangle
 * to PaintIt. With ShapeOnly on, RecordShape runs PaintIt again inside GDI path brackets to build
 * a hit region. Dispatch then drops left button down and up messages outside that region. The
 * control owns the region and deletes it when it is replaced or destroyed.
 */
#include "widgets/vwk/controls/VWKTechnicalLine.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Paths.h"

namespace widgets {

using namespace platform;

void VWKDefineTechnicalLineEnums()
{
    // The static's initializer runs once, so later calls register nothing. The graph enumerations
    // are registered before the line's own.
    static const bool done = [] {
        VWKDefineGraphEnums();
        // The names are listed in the order of the enumerators.
        DefineEnum<TVWKTechnicalLineTypes>("TVWKTechnicalLineTypes",
                                           {"lsStraightLeftToRight", "lsStraightTopToBottom", "lsTopLeftToBottomRight",
                                            "lsBottomLeftToTopRight", "lsTopLeftEdge", "lsBottomLeftEdge",
                                            "lsTopRightEdge", "lsBottomRightEdge", "lsTopLeftCurve",
                                            "lsBottomLeftCurve", "lsTopRightCurve", "lsBottomRightCurve"});
        DefineEnum<TVWKLineEndings>(
            "TVWKLineEndings", {"leNothing", "leOpenArrowUp", "leOpenArrowDown", "leOpenArrowRight", "leOpenArrowLeft",
                                "leClosedArrowUp", "leClosedArrowDown", "leClosedArrowLeft", "leClosedArrowRight",
                                "leDiamond", "leCircle", "leRectangle", "leRoundRect", "leParallelogramm", "leComb",
                                "leHalfCircleLeft", "leHalfCircleRight", "leHalfCircleUp", "leHalfCircleDown"});
        DefineEnum<TVWKSignPlaces>("TVWKSignPlaces", {"spEnd", "spStart", "spBoth", "spNoWhere"});
        return true;
    }();
    (void)done;
}

TVWKLineEndings VWKAimArrow(TVWKLineEndings Sign, TVWKArrowAim Aim)
{
    // Indexed by TVWKArrowAim.
    static constexpr TVWKLineEndings open[] = {leOpenArrowUp, leOpenArrowDown, leOpenArrowLeft, leOpenArrowRight};
    static constexpr TVWKLineEndings closed[] = {leClosedArrowUp, leClosedArrowDown, leClosedArrowLeft,
                                                 leClosedArrowRight};
    // The ranges follow the enumerators' order: values 1 to 4 are the four open arrows and 5 to 8
    // the four closed arrows. For example, leOpenArrowRight aimed aaUp gives leOpenArrowUp, while
    // leDiamond is returned unchanged.
    if (Sign >= leOpenArrowUp && Sign <= leOpenArrowLeft)
        return open[int(Aim)];
    if (Sign >= leClosedArrowUp && Sign <= leClosedArrowRight)
        return closed[int(Aim)];
    return Sign;
}

namespace {

// Where the arrows of each line type point: away from the line at its
// start and at its end.
struct Aims {
    TVWKArrowAim Start, End;
};
// Indexed by the line type's value, so the rows must stay in the enumerators' order.
constexpr Aims kAims[] = {
    {TVWKArrowAim::aaLeft, TVWKArrowAim::aaRight}, // lsStraightLeftToRight
    {TVWKArrowAim::aaUp, TVWKArrowAim::aaDown},    // lsStraightTopToBottom
    {TVWKArrowAim::aaLeft, TVWKArrowAim::aaRight}, // lsTopLeftToBottomRight
    {TVWKArrowAim::aaLeft, TVWKArrowAim::aaRight}, // lsBottomLeftToTopRight
    {TVWKArrowAim::aaDown, TVWKArrowAim::aaRight}, // lsTopLeftEdge
    {TVWKArrowAim::aaRight, TVWKArrowAim::aaUp},   // lsBottomLeftEdge
    {TVWKArrowAim::aaLeft, TVWKArrowAim::aaDown},  // lsTopRightEdge
    {TVWKArrowAim::aaUp, TVWKArrowAim::aaLeft},    // lsBottomRightEdge
    {TVWKArrowAim::aaDown, TVWKArrowAim::aaRight}, // lsTopLeftCurve
    {TVWKArrowAim::aaRight, TVWKArrowAim::aaUp},   // lsBottomLeftCurve
    {TVWKArrowAim::aaLeft, TVWKArrowAim::aaDown},  // lsTopRightCurve
    {TVWKArrowAim::aaUp, TVWKArrowAim::aaLeft},    // lsBottomRightCurve
};

} // namespace

TVWKTechnicalLine::TVWKTechnicalLine(TComponent* AOwner) : TVWKGraphicControl(AOwner), pen_(std::make_unique<TPen>())
{
    // Any change to the line's pen is routed to GetChange.
    pen_->OnChange = TNotifyEvent(this, &TVWKTechnicalLine::GetChange);
    // Sets a default size of 130 by 45 and keeps the current position.
    SetBounds(Left(), Top(), 130, 45);
}

TVWKTechnicalLine::~TVWKTechnicalLine()
{
    // The region is freed after BeforeDestruction, and the pen's handler is cleared before the
    // unique_ptr destroys the pen.
    BeforeDestruction();
    if (hitRegion_)
        DeleteObject(hitRegion_);
    pen_->OnChange.Clear();
}

void TVWKTechnicalLine::SetLineType(TVWKTechnicalLineTypes Value)
{
    if (lineType_ == Value)
        return;
    lineType_ = Value;
    // Without Arrowed, the signs keep whatever was set. With it, lsTopLeftEdge, for example, turns
    // the start arrow down and the end arrow right.
    if (arrowed_) {
        startSign_ = VWKAimArrow(startSign_, kAims[int(Value)].Start);
        endSign_ = VWKAimArrow(endSign_, kAims[int(Value)].End);
    }
    InvalidateControl();
}

void TVWKTechnicalLine::SetLineStartSign(TVWKLineEndings Value)
{
    if (startSign_ == Value)
        return;
    startSign_ = Value;
    // A repaint is only needed when the start sign is shown; the end setter mirrors this for
    // spEnd.
    if (signPlaces_ == spStart || signPlaces_ == spBoth)
        InvalidateControl();
}

void TVWKTechnicalLine::SetLineEndingsign(TVWKLineEndings Value)
{
    if (endSign_ == Value)
        return;
    endSign_ = Value;
    if (signPlaces_ == spEnd || signPlaces_ == spBoth)
        InvalidateControl();
}

void TVWKTechnicalLine::Paint()
{
    // A transparent line leaves the background as it is.
    if (!Transparent())
        FillControl();
    TRect r = ClientRect();
    // The bevel is painted only when it has extent, and the line is then drawn inside the
    // rectangle it returns.
    if (Bevel()->Extent() > 0)
        r = Bevel()->PaintBevel(Canvas(), r, Bevel()->BorderColor() == Color() || Transparent());
    PaintIt(r);
    // The region is rebuilt after every paint while ShapeOnly is on. When it is off, the old
    // region stays, but Dispatch ignores it.
    if (shapeOnly_)
        RecordShape(r);
}

void TVWKTechnicalLine::RecordShape(const TRect& R)
{
    HDC dc = Canvas()->Handle();
    // The figures' insides (closed signs), then the area the pen covers.
    auto record = [&](bool widen) {
        // Drawing between BeginPath and EndPath adds outlines to the path instead of painting, so
        // PaintIt is replayed here only to collect its figures.
        BeginPath(dc);
        PaintIt(R);
        EndPath(dc);
        // The first pass, unwidened, gives the interiors of the closed figures. The second widens
        // every stroke with the pen currently selected, turning thin lines into areas.
        if (widen)
            WidenPath(dc);
        HRGN rgn = PathToRegion(dc);
        // Paths are in the surface's pixels: keep the region in the
        // control's own coordinates.
        if (rgn)
            OffsetRgn(rgn, -dc->OffsetX(), -dc->OffsetY());
        return rgn;
    };
    // The previous region is deleted before it is replaced.
    if (hitRegion_)
        DeleteObject(hitRegion_);
    hitRegion_ = record(false);
    // The two regions are united. When the first pass gave none, the widened region is taken over,
    // and exchange nulls pen so that it is not deleted.
    if (HRGN pen = record(true)) {
        if (hitRegion_)
            CombineRgn(hitRegion_, hitRegion_, pen, RGN_OR);
        else
            hitRegion_ = std::exchange(pen, nullptr);
        if (pen)
            DeleteObject(pen);
    }
}

void TVWKTechnicalLine::Dispatch(TMessage& Message)
{
    // Only left button down and up are filtered, and only once a region exists: before the first
    // ShapeOnly paint, every click passes.
    if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONUP) && shapeOnly_ && hitRegion_) {
        TWMMouse m(Message);
        // A click outside the drawn shape is swallowed and never reaches the base class.
        if (!PtInRegion(hitRegion_, m.XPos, m.YPos))
            return;
    }
    TVWKGraphicControl::Dispatch(Message);
}

void TVWKTechnicalLine::DefinePublished(TPublisher<TVWKTechnicalLine>& p)
{
    // The enumerations are registered before the publish list refers to them.
    VWKDefineTechnicalLineEnums();
    using T = TVWKTechnicalLine;
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "Tag"});
    PublishControlRoot(p, {"About"});
    PublishInherited(p, {"Align"});
    PublishGraphicControl(p, {"Bevel"});
    PublishInherited(
        p, {"Color", "DragCursor", "DragMode", "ParentColor", "ParentShowHint", "PopupMenu", "ShowHint", "Visible"});
    // Each default here matches the field initializer in the header.
    p.Enum("LineType", &T::LineType, &T::SetLineType, lsStraightLeftToRight)
        .Enum("LineStartSign", &T::LineStartSign, &T::SetLineStartSign, leNothing)
        .Enum("LineEndingsign", &T::LineEndingsign, &T::SetLineEndingsign, leClosedArrowRight)
        .Enum("SignPlaces", &T::SignPlaces, &T::SetSignPlaces, spEnd)
        .Int("SignSize", &T::SignSize, &T::SetSignSize, 40)
        .Object("LineSettings", &T::LineSettings, &T::SetLineSettings)
        .Bool("ShadowVisible", &T::ShadowVisible, &T::SetShadowVisible, false)
        .Int("ShadowDepth", &T::ShadowDepth, &T::SetShadowDepth, 6)
        .Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor, clBtnShadow)
        .Color("FillColor", &T::FillColor, &T::SetFillColor, clNone)
        .Bool("Arrowed", &T::Arrowed, &T::SetArrowed, false)
        .Bool("ShapeOnly", &T::ShapeOnly, &T::SetShapeOnly, false);
    PublishGraphicControl(p, {"Transparent"});
    PublishInherited(
        p, {"Anchors", "DragKind", "Constraints", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
    PublishControlRoot(p, {"OnMouseEnter", "OnMouseExit"});
    PublishInherited(p, {"OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag", "OnEndDock", "OnStartDock"});
}

} // namespace widgets
