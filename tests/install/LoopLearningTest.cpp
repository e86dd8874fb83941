// Radio learning of a loop's detector through the supervision engine that
// owns the engaged link, facing the test controller over TCP loopback: the
// request reaches the controller, its answer sets or clears the loop's
// learnt bit and shows in the page, and nothing reaches a closed page.
#include "core/LoopRecord.h"
#include "core/supervision/OperatorCommands.h"
#include "install/Inst_Boucle.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/forms/PageRig.h"

using install::TForm_Inst_Boucle;
using testkit::ImageDiff;
using namespace platform;

namespace {

constexpr std::size_t kLoop6 = 1944 + 8 * 5;

class LoopLearning : public testkit::PageRig {};

TEST_F(LoopLearning, TheRequestReachesTheControllerAndItsAnswerShowsOnlyHere)
{
    testkit::EngagedSupervision live(main);
    suptest::SupervisionRig& rig = live.rig;
    core::LoopRecord(6).Set(core::loop::Radio, 1);

    auto* page = Open<TForm_Inst_Boucle>(3);
    ASSERT_NE(page, nullptr);
    Choose(page->Indice_bc, 5);
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()), "(Attention : Détecteur radio non enregistré)");
    const auto learnt = [&] { return AnsiToUtf8(page->Texte_enr->Caption()) == "(Détecteur radio enregistré.)"; };
    const auto unlearnt = [&] { return AnsiToUtf8(page->Texte_enr->Caption()) == "(Détecteur radio NON enregistré.)"; };

    Click(page->Button_enr);
    EXPECT_TRUE(boxes.Asked().empty());
    ASSERT_TRUE(rig.RunUntil(learnt, 5000));
    EXPECT_NE(std::find(rig.peer.requests.begin(), rig.peer.requests.end(), suptest::Frame({0x61, 5})),
              rig.peer.requests.end());
    EXPECT_EQ(Diff(), (ImageDiff{{kLoop6, 0x40, 0x60}}));
    EXPECT_EQ(page->Texte_enr->Font()->Color(), TColor(0x00B000));

    rig.peer.learnt = false;
    Click(page->Button_enr);
    ASSERT_TRUE(rig.RunUntil(unlearnt, 5000));
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(page->Texte_enr->Font()->Color(), clRed);

    // Closed: its mark is gone, and a result is dropped.
    page->Close();
    Application->ProcessMessages();
    rig.peer.learnt = true;
    const std::size_t before = rig.peer.requests.size();
    ASSERT_TRUE(core::PostLearningRequest(core::LearnLoopDetector, 5));
    ASSERT_TRUE(rig.RunRequests(before + 2));
    EXPECT_EQ(Diff(), ImageDiff{});
}

} // namespace
