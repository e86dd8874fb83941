// A badge number typed on "Contrôle d'accès" and left under way in its
// field while the user clicks the toolbar's Connexion, which takes no
// focus, and transmits: the controller receives the judged number.
#include "../shell/ConnectionDialogRig.h"
#include "core/image/ImageDefaults.h"
#include "core/user/UserRecord.h"
#include "eib/EibForms.h"
#include "install/InstallForms.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/controls/MouseInput.h"
#include "screens/ScreensForms.h"
#include "util/UtilForms.h"
#include "util/Util_Ctrl_Acces.h"

#include <cstring>

using namespace shelltest;

namespace {

// Index of the access-control page in the Utilisation tab set.
constexpr int kTransferAccessPage = 4; // Utilisation

class EntryBeforeTransfer : public ConnectionDialogFixture {
protected:
    void SetUp() override
    {
        ConnectionDialogFixture::SetUp();
        // Page forms are unbound, then every set's pages are registered again, so SelectPage
        // builds the real forms.
        shell::UnbindPageForms();
        install::RegisterInstallPages();
        eib::RegisterEibPages();
        util::RegisterUtilPages();
        screens::RegisterScreensPages();
        // Full installation and utilisation rights and a factory code of 1, so the page opens and
        // transmission is allowed.
        core::CurrentRights.Installation[0] = 0xFF;
        core::CurrentRights.Installation[1] = 0xFF;
        core::CurrentRights.Utilisation = 0xFF;
        core::FactoryCodeInForce = 1; // transmission allowed
        // The image is zeroed before the defaults, so bytes the defaults leave start at 0.
        std::memset(core::ConfigurationImage, 0, core::kImageSize);
        core::SetImageDefaults();
        main->SetBounds(0, 0, 1054, 734);
        // Made once a user has given a code, as at every start.
        main->EnsureSupervisionForm();
        Application->ProcessMessages();
    }

    void ClickOn(const TControl* c)
    {
        // The control's centre is turned into screen coordinates, then into coordinates relative
        // to the main window, which the mouse helpers take.
        const TPoint s = c->ClientToScreen({c->ClientWidth() / 2, c->ClientHeight() / 2});
        const TPoint p{s.X - main->Left(), s.Y - main->Top()};
        platform::MouseMoveTo(main, p, {});
        platform::MouseButtonDown(main, p, platform::mbLeft, {});
        platform::MouseButtonUp(main, p, platform::mbLeft, {});
        Application->ProcessMessages();
    }
    void Type(const char* keys)
    {
        for (const char* k = keys; *k; ++k)
            platform::CharTyped(main, *k);
        Application->ProcessMessages();
    }
};

} // namespace

TEST_F(EntryBeforeTransfer, TransmissionSendsTheEntryUnderWay)
{
    UseLine(Line::Tcp);
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, kTransferAccessPage);
    util::TForm_Util_Ctrl_Acces* page = util::Form_Util_Ctrl_Acces;
    ASSERT_NE(page, nullptr);
    page->Select_Util->SetItemIndex(47);
    page->Select_UtilClick(page->Select_Util);
    ClickOn(page->ID_utilisateur);
    // Ctrl+A (0x01) selects the field's text, so 70000 replaces it and stays unjudged in the
    // field.
    Type("\x01"
         "70000");
    ASSERT_EQ(page->ID_utilisateur->Text(), "70000");

    // The dialog opened by Connexion is answered once shown: a code, transmit checked, and writes
    // expected by the peer.
    ClickWhenShown([this] {
        shell::TForm_Lance_Comm* d = shell::Form_Lance_Comm;
        d->Connex_code->SetText("42719");
        d->trans->SetChecked(true);
        peer.expectWrites = true;
        d->Connexion->Click();
    });
    // The toolbar's Connexion takes no focus, so the badge field still holds its entry when
    // transmission starts.
    ClickOn(main->Connexion);
    EXPECT_TRUE(ShowedStart("Téléchargement terminé")) << ::testing::PrintToString(infoTexts);
    ASSERT_EQ(peer.blocksWritten.size(), 448u);
    // 70000 exceeds 16 bits and is stored as 65535, and the peer's bytes 6845 to 6847 match the
    // image.
    EXPECT_EQ(core::BadgeId(48), 65535u);
    for (std::size_t at : {6845u, 6846u, 6847u})
        EXPECT_EQ(peer.image[at], core::ConfigurationImage[at]) << at;
    EXPECT_EQ(peer.image[6846], 0xFF);
    EXPECT_EQ(peer.image[6847], 0xFF);
}
