#pragma once
// The picture button of the separate set: a window cut to the outline of
// its picture (the corner pixel's colour is the background), with up, down
// and hover faces rendered from the picture with edge effects in one of
// four styles, and a dithered down face.

#include "platform/gdi/Bitmap.h"
#include "platform/rtti/Published.h"
#include "widgets/vsk/vskGroupButton.h"

#include <cstdint>
#include <memory>

namespace widgets {

using platform::TColor;

enum class TvskButtonStyle : std::uint8_t { vskFlat, vskHighlight, vskNormal, vskRaised };
enum class TvskDitherStyle : std::uint8_t { vskFill, vskDither, vskDitherBlend };
using enum TvskDitherStyle;

class TvskDither : public platform::TPersistent {
    V_CLASS(TvskDither, platform::TPersistent)
public:
    TvskDither() = default;
    static void DefinePublished(platform::TPublisher<TvskDither>& p);

    TvskDitherStyle Style() const { return style_; }
    void SetStyle(TvskDitherStyle Value) { style_ = Value; }
    // clNone: no dither.
    TColor Color() const { return color_; }
    void SetColor(TColor Value) { color_ = Value; }

    void Assign(platform::TPersistent* Source) override;

private:
    TvskDitherStyle style_ = vskFill;
    TColor color_ = platform::clNone;
};

// The largest outline and the most background pixels a picture may have;
// a larger one gets no region and plain faces.
inline constexpr int kvskMaxRegionPolygons = 2500;
inline constexpr int kvskMaxEdgePoints = 32768;

class TvskPictureButton : public TvskGroupButton {
    V_CLASS(TvskPictureButton, TvskGroupButton)
public:
    explicit TvskPictureButton(platform::TComponent* AOwner);
    ~TvskPictureButton() override;
    static void DefinePublished(platform::TPublisher<TvskPictureButton>& p);

    platform::TBitmap* Glyph() const { return glyph_.get(); }
    // Copies Value; a picture sizes the button to itself plus 2.
    void SetGlyph(platform::TBitmap* Value);
    bool GetVisible() const { return ShownFlag(); }
    void SetVisible(bool Value);
    TvskButtonStyle Style() const { return style_; }
    void SetStyle(TvskButtonStyle Value);
    TvskDither* Dither() const { return dither_.get(); }
    // Copied into the button's own object.
    void SetDither(TvskDither* Value);
    // Shown down: latched, or held down by a press.
    bool Down() const { return ShownDown(); }

    // The faces as they were last rendered (tests and the gallery).
    platform::TBitmap* UpFace() const { return faces_[0].get(); }
    platform::TBitmap* DownFace() const { return faces_[1].get(); }
    platform::TBitmap* HoverFace() const { return faces_[2].get(); }
    // Whether the picture's outline and background were within the limits.
    bool InRange() const { return inRange_; }

    void Loaded() override;

protected:
    void Paint() override;

private:
    // The window region from the picture, then the faces.
    void MakeRegion();
    void PaintToBitmap();

    std::unique_ptr<platform::TBitmap> glyph_;
    std::unique_ptr<TvskDither> dither_;
    std::unique_ptr<platform::TBitmap> faces_[3];
    TvskButtonStyle style_ = TvskButtonStyle::vskHighlight;
    bool regionMade_ = false;
    bool inRange_ = true;
};

void VskDefineButtonEnums();

} // namespace widgets
