#pragma once
// The base of every installation page form: the page base all page folders
// share (pages::TPageBase), under the names the installation pages use.
#include "pages/OutputActionRow.h"
#include "pages/PageBase.h"

namespace install {

using pages::OutputRowNames;
using pages::TOutputActionRow;
using pages::TRaised;
using pages::TResponseByteControls;

class TInstallPage : public pages::TPageBase {
    V_CLASS(TInstallPage, pages::TPageBase)
public:
    explicit TInstallPage(platform::TComponent* AOwner) : TPageBase(AOwner) {}
};

} // namespace install
