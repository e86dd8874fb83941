#pragma once
// The base of every user-programming page form (Utilisation tab set): the page base that all page
// folders share (pages::TPageBase).
#include "pages/PageBase.h"

namespace util {

using pages::TRaised;

class TUtilPage : public pages::TPageBase {
    V_CLASS(TUtilPage, pages::TPageBase)
public:
    explicit TUtilPage(platform::TComponent* AOwner) : TPageBase(AOwner) {}
};

} // namespace util
