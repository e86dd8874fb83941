#pragma once
// The library's container: the face colour, the container's control style,
// and the background interface that hands a transparent child its part of
// the background, with the bitmap effect applied.

#include "widgets/vwk/controls/VWKCustomControl.h"

namespace widgets {

class TVWKCustomPanel : public TVWKCustomControl {
    V_CLASS(TVWKCustomPanel, TVWKCustomControl)
public:
    explicit TVWKCustomPanel(TComponent* AOwner);

    bool BackBitmapCheck() override { return VWKBackBitmapCheck(this); }
    // The parent chain's background, in 24 bits when the effect needs it.
    platform::TBitmap* BackBitmap() override;
    // A point of the client area in the background's coordinates: the
    // control's place plus half its border.
    platform::TPoint BackMapPoint(const platform::TPoint& P) override;
    // Copies Dest's part of the background (Src: the offset of Dest within
    // the panel), through the bitmap effect unless the effect is passed on.
    bool BackDrawArea(platform::TCanvas* Canvas, const platform::TRect& Dest, const platform::TPoint& Src,
                      platform::WORD Flags) override;

    void Dispatch(platform::TMessage& Message) override;
};

} // namespace widgets
