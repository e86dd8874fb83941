/*
 * Implements the shared check box and radio button control. Property setters, notification
 * callbacks and messages all go through GetChange, which resizes the control to its content when
 * AutoSize is on and then repaints it. Painting, measuring and glyph-only redraws all call
 * DrawItem or DrawGlyph; these build a glyph strip, cut the state's cell from it, and release the
 * strip again at the end. DrawItem stores the content, text and glyph rectangles of the last
 * layout, which focus drawing and auto-sizing read. Mouse and focus handling redraws only the
 * glyph where that is enough.
 */
#include "widgets/vwk/controls/VWKButtonControl.h"

#include "widgets/vwk/controls/VWKButtonActionLink.h"

#include "platform/gdi/FrameControl.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

void VWKDefineButtonControlEnums()
{
    // The static local's initializer runs once, so the enum names are registered only on the first
    // call, however many publishers call this.
    static const bool done = [] {
        DefineEnum<TVWKGlyphTextFocusStyle>("TVWKGlyphTextFocusStyle",
                                            {"fcControl", "fcText", "fcGlyph", "fcGlyphText", "fcNone"});
        return true;
    }();
    (void)done;
}

TVWKButtonControl::TVWKButtonControl(TComponent* AOwner)
    : TVWKCustomPanel(AOwner), alignment_(std::make_unique<TVWKGlyphTextLayout>()),
      font3D_(std::make_unique<TVWK3DCaption>())
{
    // The control takes no child controls and no double clicks, keeps its caption in sync with its
    // text, and paints its whole area itself.
    SetControlStyle((ControlStyle() - TControlStyle{csAcceptsControls, csDoubleClicks}) +
                    TControlStyle{csSetCaption, csOpaque});
    SetParentColor(true);
    SetImeMode(imDisable);
    // Keeps the position and sets the default size to 105 by 17.
    SetBounds(Left(), Top(), 105, 17);
    alignment_->SetSpacing(4);
    // Changes to the layout or the 3D caption go through GetChange, so they re-measure and repaint
    // the control.
    alignment_->OnChange = [this](TObject* s) { GetChange(s); };
    font3D_->OnChange = [this](TObject* s) { GetChange(s); };
}

TVWKButtonControl::~TVWKButtonControl()
{
    // The callbacks are detached before destruction starts, so a change raised during teardown
    // cannot call back into a half-destroyed control.
    alignment_->OnChange = nullptr;
    font3D_->OnChange = nullptr;
    BeforeDestruction();
}

bool TVWKButtonControl::GetBool(int Index) const
{
    switch (Index) {
    case 0: return autoSize_;
    case 1: return glyphTransparent_;
    case 2: return glyphFlat_;
    // An unknown index reads as false.
    default: return false;
    }
}

void TVWKButtonControl::SetBool(int Index, bool Value)
{
    // Setting an unchanged value does nothing; for an unknown index, setting true passes this
    // check and then hits the empty default case.
    if (GetBool(Index) == Value)
        return;
    switch (Index) {
    case 0:
        autoSize_ = Value;
        CorrectBounds();
        break;
    case 1:
        glyphTransparent_ = Value;
        Invalidate();
        break;
    case 2:
        glyphFlat_ = Value;
        // Flatness affects only the standard strip, so with an image list in use nothing is
        // rebuilt.
        if (IMLEmpty()) {
            ReleaseGlyph();
            GetChange(nullptr);
        }
        break;
    default: break;
    }
}

void TVWKButtonControl::SetGlyphSize(std::uint8_t Value)
{
    if (glyphSize_ == Value)
        return;
    glyphSize_ = Value;
    // The size sets the standard strip's cell size, so the old strip is dropped and the next paint
    // builds one at the new size.
    ReleaseGlyph();
    GetChange(nullptr);
}

void TVWKButtonControl::SetTransparentColor(TColor Value)
{
    if (glyphTransparentColor_ == Value)
        return;
    glyphTransparentColor_ = Value;
    GetChange(nullptr);
}

void TVWKButtonControl::SetFocusStyle(TVWKGlyphTextFocusStyle Value)
{
    if (focusStyle_ == Value)
        return;
    focusStyle_ = Value;
    // The focus mark is drawn only while the control has focus, so a change repaints only then.
    if (Focused())
        GetChange(nullptr);
}

void TVWKButtonControl::SetFocusColor(TColor Value)
{
    if (focusColor_ == Value)
        return;
    focusColor_ = Value;
    if (Focused())
        GetChange(nullptr);
}

void TVWKButtonControl::SetUseFocusColor(bool Value)
{
    if (useFocusColor_ == Value)
        return;
    useFocusColor_ = Value;
    if (Focused())
        GetChange(nullptr);
}

void TVWKButtonControl::CreateParams(TCreateParams& Params)
{
    TVWKCustomPanel::CreateParams(Params);
    // The class redraw-on-resize styles are dropped because WM_SIZE is handled in Dispatch, which
    // repaints itself.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TVWKButtonControl::Loaded()
{
    TVWKCustomPanel::Loaded();
    // GetChange and CorrectBounds do nothing while loading, so the font sync and sizing are done
    // here, once loading has finished.
    Canvas()->SetFont(Font());
    CorrectBounds();
}

void TVWKButtonControl::GetChange(TObject*)
{
    if (IsLoading())
        return;
    CorrectBounds();
    // While paintSuspended_ is set, changes still resize the control but do not paint it.
    if (!paintSuspended_)
        Paint();
}

// ---------------------------------------------------------------- glyph strip

void TVWKButtonControl::ReleaseGlyph()
{
    strip_.reset();
}

void TVWKButtonControl::CreateGlyph()
{
    ReleaseGlyph();
    if (!IMLEmpty()) {
        strip_ = std::make_unique<TBitmap>();
        GetImageItem(strip_.get());
        // The cell width is the strip width divided by the cell count, with both at least 1: a
        // 78-pixel strip over 6 cells gives 13, and a count of 0 gives the full width.
        glyphCell_ = std::max(strip_->Width() / std::max(ImageListCells(), 1), 1);
        return;
    }
    // With no image list, the control draws its own standard strip.
    CreateStandardGlyph();
}

void TVWKButtonControl::CreateStandardGlyph()
{
    const int size = glyphSize_;
    // A flat control gets a second full set of cells: a radio button with 4 cells per set and a
    // 13-pixel size gives 8 cells, a 104 by 13 strip.
    const int cells = CellsPerSet() * (Flat() ? 2 : 1);
    strip_ = std::make_unique<TBitmap>();
    strip_->SetSize(size * cells, size);
    TCanvas* c = strip_->Canvas();
    c->Brush()->SetColor(glyphTransparentColor_);
    // The strip is filled with the transparent colour first, so whatever DrawFrameControl leaves
    // unpainted matches the transparency key.
    c->FillRect(Rect(0, 0, size * cells, size));
    for (int i = 0; i < cells; ++i) {
        TRect r = Rect(i * size, 0, (i + 1) * size, size);
        // Each cell's state comes from i modulo the set size, so the second set repeats the first
        // set's states; DFCS_FLAT is added when GlyphFlat is on.
        DrawFrameControl(c->Handle(), r, DFC_BUTTON,
                         StandardCellState(i % CellsPerSet()) | (glyphFlat_ ? unsigned(DFCS_FLAT) : 0u));
    }
    glyphCell_ = size;
}

bool TVWKButtonControl::GlyphMouseAbove() const
{
    return MouseAbove();
}

// ---------------------------------------------------------------- painting

void TVWKButtonControl::Paint()
{
    // Painting before the window exists or while hidden is skipped; later messages repaint.
    if (!Showing() || !HandleAllocated())
        return;
    PaintToControl();
}

void TVWKButtonControl::PaintToControl()
{
    // The buffered path paints the background or the colour fill, then the content, into an
    // off-screen bitmap and copies it with one draw, so the screen never shows a half-painted
    // control.
    if (useBitmap_) {
        TBitmap buffer;
        buffer.SetSize(Width(), Height());
        if (!(CheckOptimized() && BackDrawArea(buffer.Canvas(), ClientRect(), TPoint{0, 0}, 0))) {
            buffer.Canvas()->Brush()->SetColor(Color());
            buffer.Canvas()->FillRect(ClientRect());
        }
        buffer.Canvas()->SetFont(Font());
        DrawItem(buffer.Canvas(), true, ClientRect());
        Canvas()->Draw(0, 0, &buffer);
        return;
    }
    // The unbuffered path fills and draws directly on the control's canvas.
    FillControl();
    DrawItem(Canvas(), true, ClientRect());
}

void TVWKButtonControl::DrawItem(TCanvas* C, bool PaintIt, const TRect&)
{
    C->Brush()->SetColor(Color());
    C->SetFont(Font());
    // The strip is built on demand, since every DrawItem ends by releasing it.
    if (!strip_)
        CreateGlyph();
    const int number = GlyphNumber();
    // The cell for the glyph number starts at number times the cell width: cell 13 and number 2
    // give x from 26 to 39 across the strip's full height.
    TRect source = strip_ ? Rect(number * glyphCell_, 0, (number + 1) * glyphCell_, strip_->Height())
                          : Rect(0, 0, glyphCell_, glyphCell_);
    // The content area starts one pixel in and ends at ContentRight, which a kind may shorten.
    const TRect dest = Rect(1, 0, ContentRight(), Height());
    // The draw styles are always enabled or disabled, always with a 3D disabled look, and carry
    // the focus rectangle style only when painting.
    TVWKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dt3DDisabled};
    if (PaintIt) {
        switch (focusStyle_) {
        case fcText: styles << dtRectText; break;
        case fcGlyph: styles << dtRectGlyph; break;
        case fcGlyphText: styles << dtRectGlyphText; break;
        default: break;
        }
    } else {
        // Measuring mode lays out the content without drawing it; CorrectBounds uses this to size
        // the control.
        styles << dtCalculate;
    }
    const TVWKGlyphTextRects rects =
        VWKDrawTextAndGlyphExt(C, Caption(), font3D_.get(), dest, strip_ ? strip_->Canvas() : nullptr, source, nullptr,
                               glyphTransparentColor_, alignment_.get(), false, true, glyphTransparent_, styles, 0);
    // The rectangles kept here are the ones GetFocusRect, DrawGlyph and CorrectBounds read, so
    // they must be refreshed on every paint or measure.
    contentRect_ = rects.BoundsRect;
    textRect_ = rects.TextRect;
    glyphRect_ = rects.GlyphRect;
    if (PaintIt && Focused() && focusStyle_ != fcNone) {
        // fcControl frames the whole client area.
        TRect f = focusStyle_ == fcControl ? ClientRect() : source;
        AdjustFocusRect(f);
        C->Brush()->SetStyle(bsSolid);
        DrawFocus(C, f);
    }
    // Releasing here means the strip exists only during a paint, and every paint rebuilds it with
    // the current settings.
    ReleaseGlyph();
}

void TVWKButtonControl::DrawFocus(TCanvas* C, const TRect& R)
{
    // Without a focus colour, the platform's standard focus rectangle is used; otherwise a dotted
    // rectangle in FocusColor is drawn with a clear brush so the inside stays as it is, and the
    // pen is set back to solid afterwards.
    if (!useFocusColor_) {
        C->DrawFocusRect(R);
        return;
    }
    C->Pen()->SetColor(focusColor_);
    C->Pen()->SetStyle(psDot);
    C->Brush()->SetStyle(bsClear);
    C->Rectangle(R);
    C->Pen()->SetStyle(psSolid);
}

void TVWKButtonControl::DrawGlyph(TCanvas* C)
{
    // A null canvas means the control's own canvas, which is used only when the control is showing
    // and has a window.
    if (!C) {
        if (!Showing() || !HandleAllocated())
            return;
        C = Canvas();
    }
    // The glyph area is cleared to the background, or to the colour if there is none, because a
    // transparent glyph would otherwise draw over the old one.
    if (!(CheckOptimized() && BackDrawArea(C, glyphRect_, TPoint{0, 0}, 0))) {
        C->Brush()->SetStyle(bsSolid);
        C->Brush()->SetColor(Color());
        C->FillRect(glyphRect_);
    }
    CreateGlyph();
    const int number = GlyphNumber();
    const TRect source = Rect(number * glyphCell_, 0, (number + 1) * glyphCell_, strip_->Height());
    VWKBmpDrawExt(C, glyphRect_, strip_->Canvas(), source, glyphTransparent_ ? bdoTransparent : 0,
                  glyphTransparentColor_, nullptr, nullptr);
    // Only the fcGlyph mark lies inside the area being redrawn, so only that mark is drawn again
    // here.
    if (focusStyle_ == fcGlyph && Focused()) {
        TRect f = glyphRect_;
        AdjustFocusRect(f);
        C->Brush()->SetStyle(bsSolid);
        DrawFocus(C, f);
    }
    ReleaseGlyph();
}

TRect TVWKButtonControl::GetFocusRect() const
{
    // fcText uses the text rectangle and fcGlyph the glyph rectangle; fcControl, fcGlyphText and
    // fcNone all use the whole content rectangle.
    switch (focusStyle_) {
    case fcText: return textRect_;
    case fcGlyph: return glyphRect_;
    default: return contentRect_;
    }
}

// ---------------------------------------------------------------- size

void TVWKButtonControl::CorrectBounds()
{
    if (!autoSize_ || IsLoading())
        return;
    // The layout's notification is detached so the temporary alignment change does not go through
    // GetChange and start CorrectBounds again inside itself.
    auto notify = alignment_->OnChange;
    alignment_->OnChange = nullptr;
    const TVWKAlignment saved = alignment_->Alignment();
    // With top-left alignment the content starts at the origin, so its right and bottom edges are
    // the needed width and height: a content rectangle of 0,0,60,15 gives 60 by 15.
    alignment_->SetAlignment(agTopLeft);
    TBitmap measure;
    // A 1 by 1 bitmap is enough because measuring draws nothing.
    measure.SetSize(1, 1);
    DrawItem(measure.Canvas(), false, ClientRect());
    SetBounds(Left(), Top(), contentRect_.Right, contentRect_.Bottom);
    // The saved alignment and the notification are restored in reverse order, so restoring the
    // alignment does not notify either.
    alignment_->SetAlignment(saved);
    alignment_->OnChange = notify;
}

// ---------------------------------------------------------------- mouse, focus, messages

void TVWKButtonControl::MouseEnter()
{
    TVWKCustomPanel::MouseEnter();
    // Only a flat control changes its glyph on hover, and a focused one is left alone.
    if (Flat() && !Focused())
        DrawGlyph(nullptr);
}

void TVWKButtonControl::MouseExit()
{
    TVWKCustomPanel::MouseExit();
    if (Flat() && !Focused())
        DrawGlyph(nullptr);
}

void TVWKButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TVWKCustomPanel::MouseDown(Button, Shift, X, Y);
    // fcGetPressed reports this flag to the face controller.
    mousePressed_ = true;
    // The glyph is redrawn only when the image list has pressed images, since otherwise a press
    // changes nothing visible.
    if (StripHasPressed())
        DrawGlyph(nullptr);
}

void TVWKButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TVWKCustomPanel::MouseUp(Button, Shift, X, Y);
    mousePressed_ = false;
    if (StripHasPressed())
        DrawGlyph(nullptr);
}

void TVWKButtonControl::DoThemeChanged()
{
    TVWKCustomPanel::DoThemeChanged();
    // A theme change drops the strip and invalidates, so the next paint rebuilds the glyph under
    // the new theme.
    ReleaseGlyph();
    Invalidate();
}

void TVWKButtonControl::DoExit()
{
    TVWKCustomPanel::DoExit();
    // Repainting on exit removes the focus mark.
    Paint();
}

void TVWKButtonControl::WndProc(TMessage& Message)
{
    // A press on a control without the focus focuses it first, with no
    // click from what the focus does (a radio button checks itself); a
    // press that did not bring the focus is dropped.
    if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) && !IsDesigning() && !Focused()) {
        // The flag is held only while focusing, and the catch lowers it before rethrowing so a
        // failed SetFocus never leaves clicks suppressed.
        suppressClick_ = true;
        try {
            if (CanFocus())
                SetFocus();
        } catch (...) {
            suppressClick_ = false;
            throw;
        }
        suppressClick_ = false;
        // If the press did not bring the focus, the message is not passed on.
        if (!Focused())
            return;
    }
    TVWKCustomPanel::WndProc(Message);
}

void TVWKButtonControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
        TVWKCustomPanel::Dispatch(Message);
        // Enabled and font changes alter both the layout and the look, so they re-measure and
        // repaint after the base class handles them.
        GetChange(nullptr);
        return;
    case CM_TEXTCHANGED:
        TVWKCustomPanel::Dispatch(Message);
        // A text change first lets the kind react, then repaints later through invalidation.
        DoTxtChange();
        Invalidate();
        return;
    case WM_SIZE:
        TVWKCustomPanel::Dispatch(Message);
        Paint();
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TVWKCustomPanel::Dispatch(Message);
        // Gaining or losing focus repaints at once so the focus mark appears or goes.
        Repaint();
        return;
    default: break;
    }
    TVWKCustomPanel::Dispatch(Message);
}

void TVWKButtonControl::ActionChange(TObject* Sender, bool CheckDefaults)
{
    TVWKCustomPanel::ActionChange(Sender, CheckDefaults);
    // When CheckDefaults is set, a control that is already checked keeps its state; otherwise
    // Checked follows the action.
    if (auto* action = dynamic_cast<platform::TCustomAction*>(Sender))
        if (!CheckDefaults || !Checked())
            SetChecked(action->Checked());
}

std::unique_ptr<platform::TControlActionLink> TVWKButtonControl::CreateActionLink()
{
    // The link is the one that suppresses the click while the action sets Checked.
    return std::make_unique<TVWKButtonActionLink>(this);
}

bool TVWKButtonControl::IsCheckedStored() const
{
    // Checked is written when there is no action link, or when the link does not count it as
    // linked.
    return !ActionLink() || !ActionLink()->IsCheckedLinked();
}

void PublishButtonControl(platform::TPublisher<TVWKButtonControl>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    using B = TVWKButtonControl;
    // The focus style names are registered first, so FocusStyle can be written by name.
    VWKDefineButtonControlEnums();
    // Each name is matched without regard to case, and the listed defaults match the control's
    // initial values; any name not matched is handed to PublishCustomControl.
    for (const char* n : names) {
        if (SameText(n, "Alignment"))
            p.Object(n, &B::Alignment, &B::SetAlignment);
        else if (SameText(n, "AutoSize"))
            p.Bool(n, platform::IndexGet(&B::GetBool, 0), platform::IndexSet(&B::SetBool, 0), false);
        else if (SameText(n, "DownGlyph"))
            p.Bool(n, &B::DownGlyph, &B::SetDownGlyph, false);
        else if (SameText(n, "FocusColor"))
            p.Color(n, &B::FocusColor, &B::SetFocusColor, platform::clGray);
        else if (SameText(n, "FocusStyle"))
            p.Enum(n, &B::FocusStyle, &B::SetFocusStyle, fcText);
        else if (SameText(n, "UseFocusColor"))
            p.Bool(n, &B::UseFocusColor, &B::SetUseFocusColor, false);
        else if (SameText(n, "Font3D"))
            p.Object(n, &B::Font3D, &B::SetFont3D);
        else if (SameText(n, "GlyphTransparentColor"))
            p.Color(n, &B::GlyphTransparentColor, &B::SetTransparentColor, platform::clOlive);
        else if (SameText(n, "GlyphFlat"))
            p.Bool(n, platform::IndexGet(&B::GetBool, 2), platform::IndexSet(&B::SetBool, 2), false);
        else if (SameText(n, "GlyphSize"))
            p.Int(n, &B::GlyphSize, &B::SetGlyphSize, 13);
        else if (SameText(n, "ReadOnly"))
            p.Bool(n, &B::ReadOnly, &B::SetReadOnly, false);
        else if (SameText(n, "UseBitmap"))
            p.Bool(n, &B::UseBitmap, &B::SetUseBitmap, false);
        else if (SameText(n, "ParentColor"))
            p.Bool(n, &B::ParentColor, &B::SetParentColor, true);
        else
            PublishCustomControl(p, {n});
    }
}

} // namespace widgets
