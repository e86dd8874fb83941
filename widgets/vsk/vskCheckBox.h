#pragma once
// The check box of the separate set: its box drawn from the set's strip of
// fourteen looks or from two pictures of its own, the caption beside it on
// either side, and optional radio-like groups (CM_BUTTONPRESSED).

#include "platform/controls/CustomControl.h"
#include "platform/gdi/Bitmap.h"
#include "platform/rtti/Published.h"

#include <cstdint>
#include <memory>

namespace widgets {

// Where the caption is: taRightJustify puts the box left and the text
// right of it.
enum class TvskCBAlignment : std::uint8_t { taLeftJustify, taRightJustify };

class TvskCheckBox : public platform::TCustomControl {
    V_CLASS(TvskCheckBox, platform::TCustomControl)
public:
    explicit TvskCheckBox(platform::TComponent* AOwner);
    ~TvskCheckBox() override;
    static void DefinePublished(platform::TPublisher<TvskCheckBox>& p);

    bool Checked() const { return checked_; }
    // In a group a checked box stays checked unless AllowAllUp and the
    // group index is positive; OnClick fires for every new value asked
    // from code, also a refused one.
    void SetChecked(bool Value);
    void SetAutoSize(bool Value) override;
    TvskCBAlignment Alignment() const { return alignment_; }
    void SetAlignment(TvskCBAlignment Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value) { groupIndex_ = Value; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value) { allowAllUp_ = Value; }
    platform::TBitmap* GlyphChecked() const { return checkedBmp_.get(); }
    void SetCheckedBmp(platform::TBitmap* Value);
    platform::TBitmap* GlyphUnChecked() const { return uncheckedBmp_.get(); }
    void SetUnCheckedBmp(platform::TBitmap* Value);
    // Which look of the strip, 1 .. the strip's number of looks.
    int Style() const { return style_; }
    void SetStyle(int Value);
    // The looks the strip holds (0 without a strip).
    static int LookCount();

    // The box's size: the larger of the two pictures, 18 x 18 for the strip.
    platform::TSize BoxSize() const;
    // The rectangle of the caption in the control.
    platform::TRect CaptionRect();

    void Click() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;

private:
    void CalcSize();
    platform::TSize TextSize(const platform::AnsiString& Text);

    bool checked_ = false;
    bool clickOnChange_ = true;
    TvskCBAlignment alignment_ = TvskCBAlignment::taRightJustify;
    int groupIndex_ = 0;
    bool allowAllUp_ = true;
    std::unique_ptr<platform::TBitmap> checkedBmp_;
    std::unique_ptr<platform::TBitmap> uncheckedBmp_;
    int style_ = 1;
};

} // namespace widgets
