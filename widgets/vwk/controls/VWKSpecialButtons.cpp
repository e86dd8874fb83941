/*
 * Implements collection items that each own a speed button on a host control, plus the collection
 * that reports their changes to that host. An item's setters keep a copy and pass the value on to
 * its button. Its glyph, layout, font and effect objects share one change handler that pushes all
 * four to the button and marks the item changed. A button click runs DoClick, which fires the
 * item's OnClick with its index and then tells the host if it implements IVWKSpecialButtonsHost.
 * The collection's Update fires OnChange and, when built with Relayout, asks the host to lay the
 * buttons out again.
 */
#include "widgets/vwk/controls/VWKSpecialButtons.h"

#include "platform/controls/WinControl.h"
#include "platform/gdi/Bitmap.h"

namespace widgets {

using namespace platform;

// ---------------------------------------------------------------- item

TVWKSpecialButton::TVWKSpecialButton(TCollection* Collection)
    : TCollectionItem(Collection), glyph_(std::make_unique<TBitmap>()), layout_(std::make_unique<TVWKButtonLayout>()),
      font_(std::make_unique<TFont>()), fontFX_(std::make_unique<TVWKFxCaption>())
{
    // All four owned objects share one handler, so a change to any of them resends every setting
    // to the button.
    const TNotifyEvent changed(this, &TVWKSpecialButton::SettingsChanged);
    glyph_->OnChange = changed;
    layout_->OnChange = changed;
    font_->OnChange = changed;
    fontFX_->OnChange = changed;
    auto* owner = dynamic_cast<TVWKSpecialButtons*>(Collection);
    // An item created outside a TVWKSpecialButtons gets a button with no owner and no parent.
    TWinControl* host = owner ? owner->Host() : nullptr;
    // The host becomes both owner and parent; the item keeps a raw pointer and deletes the button
    // itself in its destructor.
    button_ = new TVWKSpeedButton(host);
    button_->SetCtlXP(false);
    button_->SetParent(host);
    button_->OnClick = TNotifyEvent(this, &TVWKSpecialButton::ButtonClicked);
    button_->SetEnabled(true);
    button_->SetColor(clBtnFace);
    button_->SetCursor(crArrow);
    // The tag holds the item's index at the moment the button was created.
    button_->SetTag(Index());
    button_->SetHideHint(false);
}

TVWKSpecialButton::~TVWKSpecialButton()
{
    // The handlers are cleared first, so freeing the owned objects and the button cannot call back
    // into this item while it is torn down.
    glyph_->OnChange.Clear();
    layout_->OnChange.Clear();
    font_->OnChange.Clear();
    fontFX_->OnChange.Clear();
    if (button_) {
        button_->OnClick.Clear();
        delete button_;
    }
}

void TVWKSpecialButton::DefinePublished(TPublisher<TVWKSpecialButton>& p)
{
    using T = TVWKSpecialButton;
    p.Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
        .Str("Caption", &T::Caption, &T::SetCaption)
        .Bool("CtlXP", &T::CtlXP, &T::SetCtlXP, false)
        .Int("Cursor", &T::Cursor, &T::SetCursor, crArrow, "TCursor")
        .Str("Hint", &T::Hint, &T::SetHint)
        .Object("Glyph", &T::Glyph, &T::SetGlyph)
        .Bool("Enabled", &T::Enabled, &T::SetEnabled, true)
        .Object("Layout", &T::Layout, &T::SetLayout)
        .Bool("ParentFont", &T::ParentFont, &T::SetParentFont, true)
        .Object("Font", &T::Font, &T::SetFont)
        .Stored([](T* b) { return !b->ParentFont(); })
        .Object("FontFX", &T::FontFX, &T::SetFontFX)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Event("OnClick", &T::OnClick);
}

void TVWKSpecialButton::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    button_->SetCaption(Value);
}

void TVWKSpecialButton::SetCursor(TCursor Value)
{
    cursor_ = Value;
    button_->SetCursor(Value);
}

void TVWKSpecialButton::SetHint(const AnsiString& Value)
{
    hint_ = Value;
    button_->SetHint(Value);
}

void TVWKSpecialButton::SetEnabled(bool Value)
{
    enabled_ = Value;
    button_->SetEnabled(Value);
}

void TVWKSpecialButton::SetParentFont(bool Value)
{
    // The parent-font state is kept only on the button, which is why ParentFont reads it back from
    // there.
    button_->SetParentFont(Value);
}

void TVWKSpecialButton::SetGroupIndex(int Value)
{
    groupIndex_ = Value;
    button_->SetGroupIndex(Value);
}

void TVWKSpecialButton::SettingsChanged(TObject*)
{
    // All four objects are sent on every change, whichever one changed; the font is copied into
    // the button's own font.
    button_->SetGlyph(glyph_.get());
    button_->SetButtonLayout(layout_.get());
    button_->SetFontFX(fontFX_.get());
    button_->Font()->Assign(font_.get());
    Changed(false);
}

void TVWKSpecialButton::DoClick()
{
    const int index = Index();
    // The item's own event runs before the host hears of the click.
    OnClick(this, index);
    if (auto* owner = dynamic_cast<TVWKSpecialButtons*>(Collection())) {
        IVWKSpecialButtonsHost* host = nullptr;
        // The host is told only when it implements IVWKSpecialButtonsHost.
        if (VWKSupports(owner->Host(), host))
            host->SpecialButtonClick(button_, index);
    }
}

void TVWKSpecialButton::Assign(TPersistent* Source)
{
    // Any source that is not a special button falls back to the base class's Assign.
    auto* src = dynamic_cast<TVWKSpecialButton*>(Source);
    if (!src) {
        TCollectionItem::Assign(Source);
        return;
    }
    // Each value goes through its setter, so the copy also reaches this item's button; the click
    // handler is copied as it is.
    SetCaption(src->caption_);
    SetHint(src->hint_);
    SetGlyph(src->glyph_.get());
    SetEnabled(src->enabled_);
    SetCursor(src->cursor_);
    SetGroupIndex(src->groupIndex_);
    SetLayout(src->layout_.get());
    SetFont(src->font_.get());
    SetFontFX(src->fontFX_.get());
    SetParentFont(src->ParentFont());
    OnClick = src->OnClick;
}

// ---------------------------------------------------------------- collection

TVWKSpecialButtons::TVWKSpecialButtons(TWinControl* Host, bool Relayout)
    : TCollection(TVWKSpecialButton::StaticClass()), host_(Host), relayout_(Relayout)
{
}

TVWKSpecialButtons::~TVWKSpecialButtons()
{
    // The items go with the base: nobody is told any more.
    host_ = nullptr;
    OnChange.Clear();
    relayout_ = false;
}

TVWKSpeedButton* TVWKSpecialButtons::ButtonOf(int Index) const
{
    auto* item = dynamic_cast<TVWKSpecialButton*>(Items(Index));
    // Null comes back when the entry is not a special button.
    return item ? item->Button() : nullptr;
}

TPersistent* TVWKSpecialButtons::GetOwner() const
{
    // Returning the host makes it the collection's owner for persistence.
    return host_;
}

void TVWKSpecialButtons::Update(TCollectionItem*)
{
    // OnChange fires on every update. The relayout request is skipped when the collection was
    // built without Relayout or when the host lacks the interface.
    Change();
    IVWKSpecialButtonsHost* host = nullptr;
    if (relayout_ && VWKSupports(host_, host))
        host->SpecialButtonsChanged();
}

} // namespace widgets
