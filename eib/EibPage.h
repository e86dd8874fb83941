#pragma once
// The base of every EIB/KNX page form: the page base that all page
// folders share (pages::TPageBase).
#include "pages/PageBase.h"

namespace eib {

using pages::TRaised;

class TEibPage : public pages::TPageBase {
    V_CLASS(TEibPage, pages::TPageBase)
public:
    explicit TEibPage(platform::TComponent* AOwner) : TPageBase(AOwner) {}
};

} // namespace eib
