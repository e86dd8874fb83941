// Each installation page opens only through a tab the rights show: the
// Installation set falls back to the first allowed page when the page
// remembered is not allowed.
#include "install/Inst_Boucle.h"
#include "install/Inst_Entrees.h"
#include "install/Inst_Groupes.h"
#include "install/Inst_Noms.h"
#include "install/Inst_Sorties.h"
#include "testkit/forms/PageRig.h"

using namespace platform;

namespace {

class PageRights : public testkit::PageRig {};

TEST_F(PageRights, APageOpensOnlyWhenTheRightsShowItsTab)
{
    const TClass classes[] = {install::TForm_Inst_Noms::StaticClass(), install::TForm_Inst_Entrees::StaticClass(),
                              install::TForm_Inst_Sorties::StaticClass(), install::TForm_Inst_Boucle::StaticClass(),
                              install::TForm_Inst_Groupes::StaticClass()};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        for (bool allowed : {false, true}) {
            main->RadioButton_Util->SetChecked(true);
            core::FirstSelectionFlags = 0x01;
            main->RememberedInstallationPage = static_cast<std::uint8_t>(p);
            // Page 5 (no form yet) always, page p when allowed.
            const std::uint16_t mask = static_cast<std::uint16_t>((1u << 5) | (allowed ? 1u << p : 0u));
            core::CurrentRights.Installation[0] = static_cast<std::uint8_t>(mask >> 8);
            core::CurrentRights.Installation[1] = static_cast<std::uint8_t>(mask);
            main->RadioButton_Inst->SetChecked(true);
            Application->ProcessMessages();
            TForm* shown = main->ActiveMDIChild();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->ClassType() == classes[p], allowed);
            EXPECT_EQ(main->PageControl2->ActivePageIndex(), allowed ? p : 5);
        }
    }
}

} // namespace
