#pragma once
// The colour button of the separate set: an elliptic window painted as a
// shaded sphere in its colour (lit at the upper left, and pressed with a
// second sphere lit at the lower right), with a caption of several lines
// and a glyph beside, above or below it.

#include "platform/gdi/Bitmap.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"
#include "widgets/vsk/vskGroupButton.h"

#include <cstdint>
#include <memory>

namespace widgets {

enum class TvskButtonLayout : std::uint8_t { vskGlyphLeft, vskGlyphRight, vskGlyphTop, vskGlyphBottom };
using enum TvskButtonLayout;

class TvskColorButton : public TvskGroupButton {
    V_CLASS(TvskColorButton, TvskGroupButton)
public:
    explicit TvskColorButton(platform::TComponent* AOwner);
    ~TvskColorButton() override;
    static void DefinePublished(platform::TPublisher<TvskColorButton>& p);

    platform::TStrings* Caption() const { return caption_.get(); }
    void SetCaption(platform::TStrings* Value);
    platform::TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(platform::TBitmap* Value);
    TvskButtonLayout Layout() const { return layout_; }
    void SetLayout(TvskButtonLayout Value);
    bool GetVisible() const { return ShownFlag(); }
    void SetVisible(bool Value);
    // Latched (a grouped button that stays down).
    bool Down() const { return Latched(); }

    platform::TBitmap* UpFace() const { return up_.get(); }
    platform::TBitmap* DownFace() const { return down_.get(); }

    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    bool RepaintUnchangedRelease() const override { return false; }

private:
    void RenderFaces();
    void MakeRegion();
    void CaptionChanged(platform::TObject*) { Invalidate(); }

    std::unique_ptr<platform::TStringList> caption_;
    std::unique_ptr<platform::TBitmap> glyph_;
    std::unique_ptr<platform::TBitmap> up_;
    std::unique_ptr<platform::TBitmap> down_;
    TvskButtonLayout layout_ = vskGlyphLeft;
};

} // namespace widgets
