/*
 * Implements an owner-drawn push button with a glyph, caption effects, image-list glyphs, XP
 * themes, auto-repeat clicks and an optional drop-down menu. CreateParams forces BS_OWNERDRAW, so
 * each paint arrives as CN_DRAWITEM. DrawItem then works out state_ and an options word, fills the
 * background for transparent looks, and draws the face followed by either the caption and glyph or
 * a combo arrow. The glyph, layout and font-effect objects report changes through GetChange, which
 * repaints. Image-list changes go through GetIMLChange, which copies the current item into the
 * glyph only for gkCustom. Mouse messages keep mouseInside_ and state_ in step and drive repeat_.
 */
#include "widgets/vwk/controls/VWKButton.h"

#include "widgets/vwk/base/VWKBackCopy.h"
#include "widgets/vwk/controls/VWKActionGlyph.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/controls/ActionList.h"
#include "platform/controls/ControlProperties.h"
#include "platform/forms/Application.h"
#include "platform/gdi/DcGuards.h"
#include "platform/gdi/DrawText.h"
#include "platform/stream/Filer.h"
#include "platform/win/Window.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/graphics/VWKCont.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"
#include "widgets/vwk/graphics/VwkutilsText.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

// images_ reports list and index changes through GetIMLChange.
TVWKCustomButton::TVWKCustomButton(TComponent* AOwner)
    : TButton(AOwner), canvas_(std::make_unique<TCanvas>()), glyph_(std::make_unique<TVWKGlyph>()),
      buttonLayout_(std::make_unique<TVWKButtonLayout>()), fontFX_(std::make_unique<TVWKFxCaption>()),
      images_(this, TNotifyEvent(this, &TVWKCustomButton::GetIMLChange))
{
    SetControlStyle(ControlStyle() << csReplicatable);
    // Each sub-object routes its changes into GetChange. The destructor clears these handlers
    // again.
    glyph_->OnChange = TNotifyEvent(this, &TVWKCustomButton::GetChange);
    buttonLayout_->OnChange = TNotifyEvent(this, &TVWKCustomButton::GetChange);
    fontFX_->OnChange = TNotifyEvent(this, &TVWKCustomButton::GetChange);
    // The overridden SetBounds runs here; it gives the default size of 75 by 25 and keeps the
    // position.
    SetBounds(Left(), Top(), 75, 25);
}

TVWKCustomButton::~TVWKCustomButton()
{
    BeforeDestruction();
    // Repeating stops and the change handlers are cleared before the members are destroyed, so
    // teardown does not call back into this button.
    repeat_.Stop();
    fontFX_->OnChange.Clear();
    buttonLayout_->OnChange.Clear();
    glyph_->OnChange.Clear();
}

// ---------------------------------------------------------------- styles

void TVWKCustomButton::SetCtlXP(bool Value)
{
    SetNotifying(ctlXP_, Value, [this] { DoThemeChanged(); });
}

bool TVWKCustomButton::UseXP()
{
    // All four must hold: the control supports themes, the application object exists, it enables
    // XP themes, and CtlXP is on. The order of the tests checks VWKApplication for null before it
    // is used.
    return ControlSupportsXP() && VWKApplication && VWKApplication->GetUseXPThemes() && ctlXP_;
}

void TVWKCustomButton::DoThemeChanged()
{
    Invalidate();
    ReopenTheme();
}

void TVWKCustomButton::SetExtStyle(TVWKUserButtonStyle Value)
{
    if (style_ == Value)
        return;
    // The glyph takes the style that matches the button style. The theme handle is reopened for
    // the new style before the repaint.
    glyph_->SetStyle(VWKGlyphStyleOf(Value));
    style_ = Value;
    ReopenTheme();
    Invalidate();
}

bool TVWKCustomButton::isTransparentSet()
{
    // Transparent styles and every themed button count as transparent. For these, DrawItem fills
    // the background itself, WM_ERASEBKGND is skipped and RepaintLook invalidates.
    return VWKIsTransparentStyle(style_) || UseXP();
}

void TVWKCustomButton::CreateParams(TCreateParams& Params)
{
    // BS_TYPEMASK holds a single type value rather than separate bits, so the push or default type
    // is cleared before BS_OWNERDRAW is added.
    TButton::CreateParams(Params);
    // Every paint comes as CN_DRAWITEM.
    Params.Style = (Params.Style & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW;
}

void TVWKCustomButton::CreateWnd()
{
    TButton::CreateWnd();
    // The theme handle belongs to the window, so it is reopened for each new window and set to
    // zero when the window is destroyed.
    ReopenTheme();
}

void TVWKCustomButton::DestroyWnd()
{
    TButton::DestroyWnd();
    themeHandle_ = 0;
}

// defaultLook_ adds the default-frame bit in DrawItem when the button is enabled. In DropDown it
// also stops the button from taking the focus.
void TVWKCustomButton::SetButtonStyle(bool ADefault)
{
    // The window stays owner-drawn: only the look changes.
    SetNotifying(defaultLook_, ADefault, [this] { Invalidate(); });
}

// ---------------------------------------------------------------- glyph

void TVWKCustomButton::SetGlyph(TBitmap* Value)
{
    // At run time an assigned bitmap replaces an image-list glyph. The list is dropped first, so
    // GetIMLChange cannot overwrite the bitmap. While loading, both are kept.
    if (!IsLoading() && images_.List())
        SetImageList(nullptr);
    glyph_->SetGlyph(Value);
    Invalidate();
}

void TVWKCustomButton::SetNumGlyphs(TVWKNumGlyphs Value)
{
    if (Value == glyph_->NumGlyphs())
        return;
    glyph_->SetNumGlyphs(Value);
    Invalidate();
}

void TVWKCustomButton::SetGlyphKind(TVWKGlyphKind Kind)
{
    if (glyphKind_ == Kind)
        return;
    // Outside loading, a change of kind empties the glyph. DrawItem then requests the stock
    // picture for a stock kind, and GetIMLChange refills it from the list for gkCustom.
    if (!IsLoading()) {
        TBitmap none;
        glyph_->SetGlyph(&none);
    }
    glyphKind_ = Kind;
    if (IsLoading())
        return;
    if (Kind == gkCustom)
        GetIMLChange(nullptr);
    else
        Invalidate();
}

void TVWKCustomButton::SetImageList(TVWKCustomImageList* Value)
{
    images_.SetList(Value);
    GetIMLChange(nullptr);
}

void TVWKCustomButton::SetIndex(int Index, int Value)
{
    // The glyph is refreshed only when SetIndex reports a change and a list is attached. Index 0
    // is ImageIndex and 1 is ListIndex.
    if (images_.SetIndex(Index, Value) && images_.List())
        GetIMLChange(nullptr);
}

void TVWKCustomButton::GetIMLChange(TObject*)
{
    // Image-list items feed only custom glyphs.
    if (glyphKind_ != gkCustom)
        return;
    // With no item, the empty bitmap clears the glyph.
    TBitmap item;
    if (!images_.Empty())
        images_.GetItem(&item);
    glyph_->SetGlyph(&item);
    Invalidate();
}

void TVWKCustomButton::GetChange(TObject* Sender)
{
    if (IsLoading())
        return;
    // Any font-effect change stops the button from following its parent's font.
    if (Sender == fontFX_.get())
        SetParentFont(false);
    if (Sender == fontFX_.get() && fontFX_->Angle() != 0 && !VWKIsTrueTypeFont(Font())) {
        // Only TrueType fonts turn: the font's own change repaints.
        Font()->SetName("Arial");
        return;
    }
    Invalidate();
}

AnsiString TVWKCustomButton::GetCaption() const
{
    // With UseCaption off, the glyph is drawn alone because the text is empty.
    return useCaption_ ? Caption() : AnsiString();
}

// ---------------------------------------------------------------- painting

bool TVWKCustomButton::BackDrawArea(TCanvas* Canvas, const TRect& Dest, const TPoint& Src, WORD)
{
    return VWKCopyBackArea(this, Canvas, Dest, Src);
}

void TVWKCustomButton::DrawCaptionAndGlyph(TCanvas* Canvas, const TRect& Rect, unsigned Flags)
{
    const TVWKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dt3DDisabled};
    glyph_->DrawButtonGlyphAndText(Canvas, GetCaption(), fontFX_.get(), Rect, state_, buttonLayout_.get(), multiLine_,
                                   true, true, styles, Flags);
}

void TVWKCustomButton::DrawItem(const TDrawItemStruct& DrawItemStruct)
{
    if (glyphKind_ != gkCustom && glyph_->Glyph()->Empty()) {
        // The stock picture; its change repaints.
        VWKRequestDefaultGlyph(glyph_.get(), glyphKind_);
        return;
    }
    TCanvasHandleScope lend(canvas_.get(), DrawItemStruct.hDC);
    TCanvas* c = canvas_.get();
    TRect r = ClientRect();
    const bool selected = DrawItemStruct.itemState & ODS_SELECTED;
    // Precedence runs from disabled, to pressed, to hover, to up. For example, an enabled,
    // selected button with the mouse inside is bsDown.
    if (!Enabled())
        state_ = bsDisabledUp;
    else if (selected)
        state_ = bsDown;
    else if (mouseInside_)
        state_ = bsMouseOver;
    else
        state_ = bsUp;
    const bool xp = UseXP();
    // The default look is the frame alone; the focus adds the focus
    // rectangle, so that only the button that has the focus shows one.
    std::uint16_t options = 0x0001;
    if (defaultLook_ && Enabled())
        options |= 0x0020;
    if (DrawItemStruct.itemState & ODS_FOCUS)
        options |= 0x0002;
    if (mouseInside_)
        options |= 0x0040;
    if (xp)
        options |= 0x0200;
    // Transparent looks get no WM_ERASEBKGND paint. They copy the parent's background when a back
    // bitmap is available and otherwise fill with Color.
    if (isTransparentSet()) {
        if (BackBitmapCheck()) {
            BackDrawArea(c, r, {0, 0}, 0);
        } else {
            c->Brush()->SetStyle(bsSolid);
            c->Brush()->SetColor(Color());
            c->FillRect(r);
        }
    }
    VWKDrawBtnFaceExt(this, c, mouseInside_, r, style_, state_, options, Color(), themeHandle_);
    // The combo style draws no caption or glyph. Its arrow is drawn only without themes.
    if (style_ != ubsCombo) {
        c->SetFont(Font());
        DrawCaptionAndGlyph(c, r, BiDiMode() == bdRightToLeft ? unsigned(DT_RTLREADING) : 0u);
    } else if (!xp) {
        VWKDrawComboArrow(c, fontFX_.get(), r, Enabled(), options, state_ == bsMouseOver);
    }
}

void TVWKCustomButton::RepaintLook()
{
    // Transparent looks go through Invalidate, while others repaint at once.
    if (isTransparentSet())
        Invalidate();
    else
        Repaint();
}

// ---------------------------------------------------------------- clicks

void TVWKCustomButton::Click()
{
    // Without a menu, or while the menu is open, this is the ordinary TButton click.
    if (!dropDownMenu_ || menuOpen_) {
        TButton::Click();
        return;
    }
    // With a menu the click opens it; the form's ModalResult stays.
    OnClick(this);
    DropDown();
}

void TVWKCustomButton::ActionChange(TObject* Sender, bool CheckDefaults)
{
    // After the base class has handled the action, only a gkCustom button takes pictures from a
    // TCustomAction.
    TButton::ActionChange(Sender, CheckDefaults);
    auto* action = dynamic_cast<platform::TCustomAction*>(Sender);
    if (!action || glyphKind_ != gkCustom)
        return;
    // An empty glyph takes the action's picture; any other change of the
    // action clears the glyph, which the next change fills again.
    TBitmap image, none;
    const bool hasImage = VWKActionGlyph(Sender, &image) == TVWKActionGlyph::Image;
    if (hasImage && glyph_->Glyph()->Empty())
        glyph_->SetGlyph(&image);
    else if (!action->IsLoading())
        glyph_->SetGlyph(&none);
}

void TVWKCustomButton::DoRepeatedClick()
{
    repeat_.Continue();
    Click();
}

void TVWKCustomButton::RepeatTick(TObject*)
{
    if (mouseInside_)
        DoRepeatedClick();
}

void TVWKCustomButton::VisibleChanging()
{
    TButton::VisibleChanging();
    // Hidden, the button is no longer under the mouse and stops repeating.
    if (Visible()) {
        mouseInside_ = false;
        repeat_.Stop();
    }
}

// ---------------------------------------------------------------- drop-down

void TVWKCustomButton::SetDropDownMenu(TPopupMenu* Value)
{
    if (dropDownMenu_ == Value)
        return;
    // The free notification moves from the old menu to the new one, so Notification can clear the
    // reference when the menu is destroyed.
    if (dropDownMenu_)
        dropDownMenu_->RemoveFreeNotification(this);
    dropDownMenu_ = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TVWKCustomButton::DropDown()
{
    if (!dropDownMenu_ || menuOpen_)
        return;
    // A button with the default look does not take the focus to open its menu.
    if (!defaultLook_ && CanFocus())
        SetFocus();
    // The button shows as pressed while the menu is open. menuOpen_ turns away a second DropDown
    // and makes Click act as a plain click meanwhile.
    Perform(BM_SETSTATE, 1);
    Repaint();
    menuOpen_ = true;
    OnDropDown(this);
    // With DropDownRight off, indent 4 and height 25, the menu opens at client point (4, 25),
    // under the bottom-left corner. With it on and width 75, the menu opens at (75, 4), beside the
    // right edge.
    const TPoint at =
        dropDownRight_ ? ClientToScreen({Width(), dropDownIndent_}) : ClientToScreen({dropDownIndent_, Height()});
    // The menu is checked again because OnDropDown may have cleared it.
    if (dropDownMenu_)
        dropDownMenu_->Popup(at.X, at.Y);
    // The clicks that closed the menu are not the button's.
    if (HandleAllocated())
        RemovePostedMessages(Handle(), WM_MOUSEFIRST, WM_MOUSELAST);
    // Any window still holding the mouse capture is told to cancel its mode.
    if (HWND capture = GetCapture())
        SendMessage(capture, WM_CANCELMODE);
    // The button is released and shown up again.
    menuOpen_ = false;
    state_ = bsUp;
    Perform(BM_SETSTATE, 0);
}

// ---------------------------------------------------------------- messages

void TVWKCustomButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Old and new bounds are compared so that position and size changes are reported apart. Moving
    // 10 pixels right with the same size gives {bcPos}. Nothing is reported while loading.
    const TRect old = BoundsRect();
    TButton::SetBounds(ALeft, ATop, AWidth, AHeight);
    TVWKBoundsChangeStates state;
    if (Left() != old.Left || Top() != old.Top)
        state << bcPos;
    if (Width() != old.Width() || Height() != old.Height())
        state << bcSize;
    if (!state.Empty() && !IsLoading())
        BoundsChange(state);
}

void TVWKCustomButton::Dispatch(TMessage& Message)
{
    // At design time, mouse enter and leave do only the base handling.
    const bool designing = ComponentState().Contains(csDesigning);
    switch (Message.Msg) {
    // The library's own theme message skips the base handler. WM_THEMECHANGED runs the base
    // handler first.
    case CM_VWKTHEMECHANGED: DoThemeChanged(); return;
    case WM_THEMECHANGED:
        TButton::Dispatch(Message);
        DoThemeChanged();
        return;
    case CN_DRAWITEM:
        // LParam points to the draw-item data. A Result of 1 reports the item as drawn.
        DrawItem(*reinterpret_cast<const TDrawItemStruct*>(Message.LParam));
        Message.Result = 1;
        return;
    case CN_MEASUREITEM: {
        auto* m = reinterpret_cast<TMeasureItemStruct*>(Message.LParam);
        // The item is measured at the button's current size.
        m->itemWidth = unsigned(Width());
        m->itemHeight = unsigned(Height());
        Message.Result = 1;
        return;
    }
    case CM_MOUSEENTER:
        TButton::Dispatch(Message);
        if (designing)
            return;
        // OnMouseEnter fires only from the up state, not while the button shows pressed.
        if (state_ == bsUp)
            OnMouseEnter(this);
        if (!mouseInside_) {
            mouseInside_ = true;
            RepaintLook();
        }
        return;
    case CM_MOUSELEAVE:
        TButton::Dispatch(Message);
        if (designing)
            return;
        // OnMouseExit fires on every leave, but the look repaints only when the mouse had been
        // inside.
        OnMouseExit(this);
        if (mouseInside_) {
            mouseInside_ = false;
            state_ = bsUp;
            RepaintLook();
        }
        if (hideHint_ && Application)
            Application->CancelHint();
        return;
    case CM_ENABLEDCHANGED:
        TButton::Dispatch(Message);
        Invalidate();
        return;
    case CM_FONTCHANGED:
        TButton::Dispatch(Message);
        // A turned caption falls back to no angle when the new font is not TrueType. This is
        // skipped while loading, so streamed values stand.
        if (!IsLoading() && fontFX_->Angle() != 0 && !VWKIsTrueTypeFont(Font()))
            fontFX_->SetAngle(0);
        GetChange(Font());
        return;
    case WM_LBUTTONDBLCLK:
        // A double click is a second press: two clicks.
        Perform(WM_LBUTTONDOWN, Message.WParam, Message.LParam);
        return;
    case WM_LBUTTONDOWN:
        TButton::Dispatch(Message);
        // A press starts repeating only when RepeatedClick is on and no repeat timer runs yet. A
        // release stops it.
        if (repeat_.RepeatedClick() && !repeat_.Timer())
            repeat_.Start(useGlobalTimer_);
        return;
    case WM_LBUTTONUP:
        TButton::Dispatch(Message);
        if (repeat_.RepeatedClick())
            repeat_.Stop();
        return;
    case WM_ERASEBKGND:
        // A Result of 1 reports the background as erased, because DrawItem paints it for
        // transparent looks.
        if (isTransparentSet()) {
            Message.Result = 1;
            return;
        }
        break;
    default: break;
    }
    TButton::Dispatch(Message);
}

void TVWKCustomButton::DefineProperties(TFiler* Filer)
{
    TButton::DefineProperties(Filer);
    images_.DefineInternal(Filer, [this](TVWKCustomImageList* l) { SetImageList(l); });
    // The style names of older streams; never written.
    Filer->DefineProperty(
        "Style",
        [this](TReader* r) {
            const AnsiString ident = r->ReadIdent();
            // nbsAutoDetect and nbsWin31 read as ubsWin40, and nbsWin40 reads as ubsDelphi. Any
            // other identifier raises EReadError.
            if (SameText(ident, "nbsAutoDetect") || SameText(ident, "nbsWin31"))
                SetExtStyle(ubsWin40);
            else if (SameText(ident, "nbsWin40"))
                SetExtStyle(ubsDelphi);
            else
                throw EReadError(rtltext::SInvalidPropertyValue);
        },
        nullptr, false);
    Filer->DefineProperty(
        "ExtStyle",
        [this](TReader* r) {
            // Reading starts from the current style, and themed can only turn CtlXP on, never off.
            TVWKUserButtonStyle style = style_;
            bool themed = false;
            VWKButtonReadExtStyle(r, style, themed);
            SetExtStyle(style);
            if (themed)
                SetCtlXP(true);
        },
        nullptr, false);
}

void TVWKCustomButton::Loaded()
{
    TButton::Loaded();
    // After loading, the glyph is refilled from the list only for a collection image list or
    // global images.
    if (VWKIsCollectionImageList(images_.List()) || images_.Global())
        GetIMLChange(nullptr);
}

void TVWKCustomButton::Notification(TComponent* AComponent, TOperation Operation)
{
    TButton::Notification(AComponent, Operation);
    // Only a removal of a real component is handled. Each reference is dropped through its setter,
    // which for the menu also removes the free notification.
    if (Operation != opRemove || !AComponent)
        return;
    if (AComponent == dropDownMenu_)
        SetDropDownMenu(nullptr);
    if (images_.Is(AComponent))
        SetImageList(nullptr);
}

// ---------------------------------------------------------------- published

void TVWKButton::DefinePublished(TPublisher<TVWKButton>& p)
{
    // The speed-button enum names are registered before the ButtonStyle enum is published.
    VWKDefineSpeedButtonEnums();
    using T = TVWKButton;
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext", "Tag"});
    p.Str(
         "About", [](T* c) { return c->About; }, [](T* c, const AnsiString& v) { c->About = v; })
        .Bool(
            "CtlXP", &T::CtlXP, [](T* c, bool v) { c->SetCtlXP(v); }, true)
        .Object("ButtonLayout", &T::ButtonLayout, &T::SetButtonLayout)
        .Enum("ButtonStyle", &T::ButtonStyle, &T::SetExtStyle, ubsWin40)
        .Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false);
    PublishInherited(p, {"Caption", "Color"});
    p.Bool("Default", &TButton::Default, &TButton::SetDefault, false);
    PublishInherited(p, {"Enabled", "Font"});
    // ImageIndex and ListIndex share SetIndex, with indexes 0 and 1.
    p.Object("FontFX", &T::FontFX, &T::SetFontFX)
        .Object("Glyph", &T::GetGlyph, &T::SetGlyph)
        .Stored(&T::GlyphStored)
        .Bool("HideHint", &T::HideHint, &T::SetHideHint, true)
        .Bool("UseCaption", &T::UseCaption, &T::SetUseCaption, true)
        .Component("ImageList", &T::ImageList, &T::SetImageList)
        .Stored(&T::ImageListStored)
        .Int("ImageIndex", &T::ImageIndex, IndexSet(&T::SetIndex, 0), 0)
        .Int("ListIndex", &T::ListIndex, IndexSet(&T::SetIndex, 1), 0)
        .Int("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0, "TModalResult")
        .Bool("MultiLine", &T::MultiLine, &T::SetMultiLine, false)
        .Int("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1);
    PublishInherited(p, {"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    p.Bool("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick, false)
        .Int("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval, 100)
        .Int("RepeatingDelay", &T::RepeatingDelay, &T::SetRepeatingDelay, 500)
        .Bool("UseGlobalTimer", &T::UseGlobalTimer, &T::SetUseGlobalTimer, false);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible"});
    p.Component("DropDownMenu", &T::DropDownMenu, &T::SetDropDownMenu)
        .Int("DropDownIndent", &T::DropDownIndent, &T::SetDropDownIndent, 0)
        .Bool("DropDownRight", &T::DropDownRight, &T::SetDropDownRight, false)
        .Event("OnDropDown", &T::OnDropDown)
        .Event("OnMouseEnter", &T::OnMouseEnter)
        .Event("OnMouseExit", &T::OnMouseExit);
    PublishInherited(p, {"OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp"});
}

} // namespace widgets
