/*
 * The setters change a field and call Changed only when the value differs. SetWidth ignores
 * negative widths. GetLogPen gives style, width and colour but not the mix mode.
 */
#include "platform/gdi/Pen.h"

namespace platform {

void TPen::Assign(TPersistent* Source)
{
    // Assigning a pen to itself does nothing and sends no change.
    if (auto* p = dynamic_cast<TPen*>(Source)) {
        if (p == this)
            return;
        color_ = p->color_;
        width_ = p->width_;
        style_ = p->style_;
        mode_ = p->mode_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TPen::SetColor(TColor v)
{
    if (v != color_) {
        color_ = v;
        Changed();
    }
}
void TPen::SetWidth(int v)
{
    // A negative width keeps the old one; 0 is accepted.
    if (v >= 0 && v != width_) {
        width_ = v;
        Changed();
    }
}
void TPen::SetStyle(TPenStyle v)
{
    if (v != style_) {
        style_ = v;
        Changed();
    }
}
void TPen::SetMode(TPenMode v)
{
    if (v != mode_) {
        mode_ = v;
        Changed();
    }
}

TLogPen TPen::GetLogPen() const
{
    TLogPen p;
    p.Style = style_;
    p.Width = width_;
    // The colour goes in as a COLORREF, so named colours such as clBtnFace are resolved here.
    p.Color = ColorToColorRef(color_);
    return p;
}

} // namespace platform
