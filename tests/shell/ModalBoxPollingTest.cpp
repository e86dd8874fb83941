// A message box up on the screen leaves the program's work going: after an
// acquisition with the factory code, its box comes once the supervision has
// taken the link over, and the supervision polls the controller while the
// box waits for its OK.
#include "ConnectionDialogRig.h"
#include "core/session/UserRights.h"
#include "core/supervision/SupervisionEngine.h"

using namespace shelltest;
using shell::TForm_Lance_Comm;

TEST_F(ConnectionDialogFixture, TheFactoryCodeBoxLeavesTheSupervisionPolling)
{
    UseLine(Line::Pty);
    main->EnteredCode = core::FactoryCode();
    const std::string factoryText = "Code usine utilisé : accès complet au paramètrage";
    int factoryBoxes = 0;
    std::size_t pollsDuringBox = 0;
    bool handedOverBeforeBox = false;
    // The box runs the loop until its OK, as the desktop's box does.
    const platform::TMessageBoxResponder previous =
        platform::SetMessageBoxResponder([&](const platform::TMessageBoxRequest& box) {
            EXPECT_EQ(AnsiToUtf8(box.Text), factoryText);
            ++factoryBoxes;
            handedOverBeforeBox = main->Connexion->Tag() == 1 && shell::Form_Lance_Comm == nullptr;
            const std::size_t before = peer.requests.size();
            Run(3000);
            pollsDuringBox = peer.requests.size() - before;
            return platform::IDOK;
        });
    Connect(&TForm_Lance_Comm::exploit);
    platform::SetMessageBoxResponder(previous);

    EXPECT_EQ(factoryBoxes, 1);
    EXPECT_TRUE(handedOverBeforeBox) << "the box waits for the hand-over";
    EXPECT_GE(pollsDuringBox, 10u) << "polls every 200 ms while the box is up";
    EXPECT_EQ(AnsiToUtf8(main->Nom_util->Caption()), "Utilisateur : Usine");
    ASSERT_EQ(main->Connexion->Tag(), 1);
    EXPECT_TRUE(supervision::Form_Exploitation->Engine->Polling());
}
