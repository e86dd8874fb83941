#pragma once
// Clipping that the drawing routines add for the length of one drawing and
// take away again, leaving the clip the canvas had before.

#include "platform/gdi/Dc.h"
#include "platform/gdi/Region.h"

namespace widgets {

class TVWKClipScope {
public:
    // Narrows the clip to a rectangle in device coordinates.
    static TVWKClipScope Device(platform::HDC dc, const platform::TRect& r) { return TVWKClipScope(dc, r, true); }
    // Narrows the clip to a rectangle in the context's own coordinates.
    static TVWKClipScope Logical(platform::HDC dc, const platform::TRect& r) { return TVWKClipScope(dc, r, false); }

    TVWKClipScope(TVWKClipScope&& o) noexcept : dc_(o.dc_), saved_(o.saved_), had_(o.had_) { o.dc_ = nullptr; }
    TVWKClipScope(const TVWKClipScope&) = delete;
    TVWKClipScope& operator=(const TVWKClipScope&) = delete;
    ~TVWKClipScope()
    {
        if (dc_)
            platform::SelectClipRgn(dc_, had_ ? &saved_ : nullptr);
    }

private:
    TVWKClipScope(platform::HDC dc, const platform::TRect& r, bool device) : dc_(dc)
    {
        if (!dc_)
            return;
        had_ = platform::GetClipRgn(dc_, saved_) == 1;
        if (device) {
            platform::TRegion rgn(r);
            platform::ExtSelectClipRgn(dc_, &rgn, platform::RGN_AND);
        } else {
            platform::IntersectClipRect(dc_, r.Left, r.Top, r.Right, r.Bottom);
        }
    }

    platform::HDC dc_;
    platform::TRegion saved_;
    bool had_ = false;
};

} // namespace widgets
