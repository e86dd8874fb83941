#pragma once
// The shadow of a window region: none unless asked for.

#include "widgets/vwk/graphics/VWKShadow.h"

namespace widgets {

class TVWKRgnShadow : public TVWKShadow {
    V_CLASS(TVWKRgnShadow, TVWKShadow)
public:
    TVWKRgnShadow() { SetStyle(hssNone); }
    static void DefinePublished(platform::TPublisher<TVWKRgnShadow>& p)
    {
        p.Enum("Style", &TVWKRgnShadow::Style, &TVWKRgnShadow::SetStyle, hssNone);
    }
};

} // namespace widgets
