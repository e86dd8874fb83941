#pragma once
// The window of the shaped hints: it measures the text, grows the
// rectangle by the margins of its shape, places itself on the preferred
// side of the point (or the next side that fits the desktop), draws the
// shadow, the shape and the text into a picture of its own and shows it
// top-most without taking the focus, its window mask cut to the shape and
// shadow so that the desktop shows around them. Without settings (no
// message hint, no enabled shape hint) it is the platform's hint window.

#include "platform/forms/HintWindow.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "widgets/vwk/controls/VWKCustomHint.h"

#include <memory>
#include <vector>

namespace widgets {

// The outline of a shape hint in a window W x H with a shadow d deep: the
// body (a rectangle, a rounded rectangle or an ellipse) and its nose (a
// triangle toward the window's corner nearest the point), in the shape's
// own place; the shadow is the same outline moved by (d, d).
struct TVWKHintOutline {
    enum TKind : std::uint8_t { okRect, okRoundRect, okEllipse } Kind = okRect;
    platform::TRect Body;
    // Base start, apex, base end; empty without a nose.
    std::vector<platform::TPoint> Nose;
};

// The margins the style adds to a measured text rectangle (right and
// bottom grow).
platform::TRect VWKHintGrow(TVWKHintStyle Style, int Depth, const platform::TRect& Text);
// The window's rectangle for a size at a point: Position first, then the
// next ones (hpBelowRight wraps to hpAboveLeft) until both corners lie on
// the desktop; four tries, the last one stands. Position becomes the one
// used.
platform::TRect VWKHintPlace(TVWKHintPosition& Position, platform::TPoint At, platform::TSize Size,
                             const platform::TRect& Desktop);
TVWKHintOutline VWKHintOutlineOf(TVWKHintStyle Style, TVWKHintPosition Position, int W, int H, int Depth);
// The region an outline covers, moved by (Dx, Dy).
platform::TRegion VWKHintOutlineRegion(const TVWKHintOutline& Outline, int Dx, int Dy);

class TVWKShapeHintWindow : public platform::THintWindow {
    V_CLASS(TVWKShapeHintWindow, platform::THintWindow)
public:
    explicit TVWKShapeHintWindow(TComponent* AOwner);
    ~TVWKShapeHintWindow() override;

    using platform::THintWindow::ActivateHint;
    // A rectangle whose right and bottom are both -1 shows at its top-left
    // (and only with settings); any other shows at the mouse.
    void ActivateHint(platform::TRect Rect, const AnsiString& Text) override;
    // With settings of its own (a message hint's).
    void ActivateHintExt(platform::TRect Rect, const AnsiString& Text, TVWKCustomShapeHint* Settings);
    void ReleaseHandle() override;
    void Dispatch(platform::TMessage& Message) override;

    // The settings it draws with: its own, else the enabled shape hint's.
    TVWKCustomShapeHint* GetShapeHintControl() const;
    TVWKCustomShapeHint* Settings() const;
    bool Explicit() const { return explicit_; }
    // What the last activation drew: the side used, the text's place and
    // the picture.
    TVWKHintPosition PositionUsed() const { return position_; }
    const platform::TRect& TextPlace() const { return textRect_; }
    platform::TBitmap* Picture() const { return picture_.get(); }

protected:
    void Paint() override;
    void CreateParams(platform::TCreateParams& Params) override;
    virtual void CalculateDimensions(platform::TRect& Rect);
    virtual void Draw(platform::TBitmap* Bitmap, TVWKHintPosition Position, platform::TRect& TextRect);
    virtual platform::TRect GetTextSize();
    virtual void DrawText(platform::TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Font3D,
                          const platform::TRect& Rect);

private:
    void Close();

    TVWKCustomShapeHint* own_ = nullptr;
    bool explicit_ = false;
    TVWKHintPosition position_ = hpAboveRight;
    platform::TRect textRect_;
    std::unique_ptr<platform::TBitmap> picture_;
};

} // namespace widgets
