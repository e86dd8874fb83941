// Radio learning of a loop's detector through the supervision engine that
// owns the engaged link, facing the test controller over TCP loopback: the
// request reaches the controller, its answer sets or clears the loop's
// learnt bit and shows in the page, and nothing reaches a closed page; a
// page opened before the supervision form existed receives it all the same.
#include "core/install/LoopRecord.h"
#include "core/supervision/OperatorCommands.h"
#include "install/Inst_Boucle.h"
#include "supervision/Exploitation.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/forms/PageRig.h"

using install::TForm_Inst_Boucle;
using testkit::ImageDiff;
using namespace platform;

namespace {

constexpr std::size_t kLoop6 = 1944 + 8 * 5;

class LoopLearning : public testkit::PageRig {
protected:
    // Loop 6 chosen on the page, learnt, then not learnt, then the page closed.
    void ExpectLoop6RoundTrip(testkit::EngagedSupervision& live, TForm_Inst_Boucle* page)
    {
        live.ExpectRoundTrip({[=, this] { Click(page->Button_enr); },
                              page->Texte_enr,
                              "(Détecteur radio enregistré.)",
                              "(Détecteur radio NON enregistré.)",
                              core::LearnLoopDetector,
                              5,
                              {kLoop6, 0x40, 0x60},
                              [this] { return Diff(); },
                              [page] {
                                  page->Close();
                                  Application->ProcessMessages();
                              }});
    }
};

TEST_F(LoopLearning, TheRequestReachesTheControllerAndItsAnswerShowsOnlyHere)
{
    testkit::EngagedSupervision live(main);
    core::LoopRecord(6).Set(core::loop::Radio, 1);

    auto* page = Open<TForm_Inst_Boucle>(3);
    ASSERT_NE(page, nullptr);
    Choose(page->Indice_bc, 5);
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()), "(Attention : Détecteur radio non enregistré)");
    ExpectLoop6RoundTrip(live, page);
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(LoopLearning, APageOpenedBeforeTheSupervisionFormReceivesItsAnswer)
{
    testkit::EngagedSupervision live(main, testkit::EngagedSupervision::Form::Later);
    core::LoopRecord(6).Set(core::loop::Radio, 1);
    auto* page = Open<TForm_Inst_Boucle>(3);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(supervision::Form_Exploitation, nullptr);
    live.MakeForm();
    Choose(page->Indice_bc, 5);
    ExpectLoop6RoundTrip(live, page);
}

} // namespace
