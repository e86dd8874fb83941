#pragma once
// The base of every custom-screen page form: the page base that all page
// folders share (pages::TPageBase).
#include "pages/PageBase.h"

namespace screens {

using pages::TRaised;

class TScreenPage : public pages::TPageBase {
    V_CLASS(TScreenPage, pages::TPageBase)
public:
    explicit TScreenPage(platform::TComponent* AOwner) : TPageBase(AOwner) {}
};

} // namespace screens
