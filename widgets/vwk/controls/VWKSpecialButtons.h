#pragma once
// A streamable collection of extra buttons that a host control shows at its
// edge: each item is a thin settings object in front of a real speed button
// it creates on the host, forwards its settings to that button and turns
// its click into an event that carries the item's index. The buttons are
// the host's components: the host frees its collection (and so the
// buttons) before its own components go.

#include "platform/gdi/Font.h"
#include "platform/rtl/Collection.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <memory>

namespace widgets {

// The item's click: the item and its index.
using TVWKOnCustomBtnClick = platform::TEvent<TObject*, int>;

// What a host hears from its collection: any change (the host lays its
// buttons out again) and each click after the item's own event.
class IVWKSpecialButtonsHost : public IVWKInterface {
public:
    virtual void SpecialButtonsChanged() = 0;
    virtual void SpecialButtonClick(TVWKSpeedButton* Button, int Index) = 0;

protected:
    ~IVWKSpecialButtonsHost() = default;
};

class TVWKSpecialButton : public platform::TCollectionItem {
    V_CLASS(TVWKSpecialButton, platform::TCollectionItem)
public:
    explicit TVWKSpecialButton(platform::TCollection* Collection);
    ~TVWKSpecialButton() override;
    static void DefinePublished(platform::TPublisher<TVWKSpecialButton>& p);

    TVWKOnCustomBtnClick OnClick;

    // The speed button on the host.
    TVWKSpeedButton* Button() const { return button_; }

    bool AllowAllUp() const { return button_->AllowAllUp(); }
    void SetAllowAllUp(bool Value) { button_->SetAllowAllUp(Value); }
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    bool CtlXP() const { return button_->CtlXP(); }
    void SetCtlXP(bool Value) { button_->SetCtlXP(Value); }
    platform::TCursor Cursor() const { return cursor_; }
    void SetCursor(platform::TCursor Value);
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& Value);
    platform::TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(platform::TBitmap* Value) { glyph_->Assign(Value); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    TVWKButtonLayout* Layout() const { return layout_.get(); }
    void SetLayout(TVWKButtonLayout* Value) { layout_->Assign(Value); }
    bool ParentFont() const { return button_->ParentFont(); }
    void SetParentFont(bool Value);
    platform::TFont* Font() const { return font_.get(); }
    void SetFont(platform::TFont* Value) { font_->Assign(Value); }
    TVWKFxCaption* FontFX() const { return fontFX_.get(); }
    void SetFontFX(TVWKFxCaption* Value) { fontFX_->Assign(Value); }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    bool Pressed() const { return button_->Pressed(); }
    void SetPressed(bool Value) { button_->SetPressed(Value); }

    // The click path: OnClick with the index, then the host.
    void DoClick();
    void Assign(platform::TPersistent* Source) override;

private:
    void SettingsChanged(TObject* Sender);
    void ButtonClicked(TObject*) { DoClick(); }

    AnsiString caption_;
    AnsiString hint_;
    platform::TCursor cursor_ = platform::crArrow;
    bool enabled_ = true;
    int groupIndex_ = 0;
    std::unique_ptr<platform::TBitmap> glyph_;
    std::unique_ptr<TVWKButtonLayout> layout_;
    std::unique_ptr<platform::TFont> font_;
    std::unique_ptr<TVWKFxCaption> fontFX_;
    TVWKSpeedButton* button_ = nullptr;
};

class TVWKSpecialButtons : public platform::TCollection {
    V_CLASS(TVWKSpecialButtons, platform::TCollection)
public:
    // Bound to Host, which owns and holds the buttons; with Relayout a
    // change lays the host's buttons out again.
    TVWKSpecialButtons(platform::TWinControl* Host, bool Relayout);
    ~TVWKSpecialButtons() override;

    // Fired by every update, with the collection as sender.
    TNotifyEvent OnChange;

    platform::TWinControl* Host() const { return host_; }
    platform::TPersistent* GetOwner() const override;
    TVWKSpecialButton* Add() { return static_cast<TVWKSpecialButton*>(platform::TCollection::Add()); }
    TVWKSpecialButton* GetItem(int Index) const { return ItemAs<TVWKSpecialButton>(Index); }
    // The speed button of item Index; null while the item is still being
    // made (it joins the collection before it makes its button).
    TVWKSpeedButton* ButtonOf(int Index) const;
    void SetItem(int Index, TVWKSpecialButton* Value) { GetItem(Index)->Assign(Value); }
    void Change() { OnChange(this); }

protected:
    void Update(platform::TCollectionItem* Item) override;

private:
    platform::TWinControl* host_;
    bool relayout_;
};

} // namespace widgets
