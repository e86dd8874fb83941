#include "platform/gdi/Icon.h"

#include "platform/gdi/Blit.h"
#include "platform/gdi/Canvas.h"

namespace platform {

TIcon::TIcon() : color_(std::make_unique<TBitmap>()), mask_(std::make_unique<TBitmap>()) {}

TIcon::TIcon(TBitmap* Color, TBitmap* Mask) : TIcon()
{
    if (Color)
        color_->Assign(Color);
    if (Mask) {
        mask_->Assign(Mask);
        mask_->SetSize(color_->Width(), color_->Height());
    } else {
        // No mask: the colour picture covers everything.
        mask_->SetSize(color_->Width(), color_->Height());
        mask_->Canvas()->Brush()->SetColor(clBlack);
        mask_->Canvas()->FillRect(Rect(0, 0, Width(), Height()));
    }
    mask_->Canvas()->Brush()->SetColor(clWhite);
    mask_->SetMonochrome(true);
}

TIcon::~TIcon() = default;

void TIcon::Draw(TCanvas* Canvas, int X, int Y) const
{
    if (!Canvas || Empty())
        return;
    HDC dc = Canvas->Handle();
    // The mask's white keeps what lies below, its black clears it; then
    // the colour goes on by XOR.
    const COLORREF text = SetTextColor(dc, 0x000000);
    const COLORREF back = SetBkColor(dc, 0xFFFFFF);
    BitBlt(dc, X, Y, Width(), Height(), mask_->Canvas()->Handle(), 0, 0, SRCAND);
    BitBlt(dc, X, Y, Width(), Height(), color_->Canvas()->Handle(), 0, 0, SRCINVERT);
    SetTextColor(dc, text);
    SetBkColor(dc, back);
}

} // namespace platform
