/*
 * Every field starts at the default of a new pen: black, width 1, solid, copy mode. Assign copies
 * all four fields and notifies once, whereas each setter notifies on its own.
 */
#pragma once
// TPen: colour, width, style and mix mode of lines and outlines.

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GraphicsObject.h"

namespace platform {

class TPen : public TGraphicsObject {
    V_CLASS(TPen, TGraphicsObject)
public:
    TPen() = default;
    static void DefinePublished(TPublisher<TPen>& p);

    void Assign(TPersistent* Source) override;

    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Width() const { return width_; }
    void SetWidth(int v);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle v);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode v);

    TLogPen GetLogPen() const;

private:
    TColor color_ = clBlack;
    // Width in pixels; SetWidth allows 0 but never a negative value.
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

} // namespace platform
