// Radio learning of a technical input's detector through the supervision
// engine that owns the engaged link, facing the test controller over TCP
// loopback: refused while not engaged, the request reaches the controller,
// its answer sets or clears the input's learnt bit and shows in the page,
// and nothing reaches a closed page.
#include "core/install/TechInputRecord.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"
#include "install/Inst_Aut_Tech.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/forms/PageRig.h"

#include <algorithm>

using install::TForm_Inst_Aut_Tech;
using testkit::ImageDiff;
using namespace platform;

namespace {

constexpr std::size_t kInput12 = 2827 + 18 * 11;

class TechInputLearning : public testkit::PageRig {};

TEST_F(TechInputLearning, RefusedUnlessEngaged)
{
    core::TechInputRecord(12).Write(core::techinput::Radio, true);
    auto* page = Open<TForm_Inst_Aut_Tech>(5);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(core::Supervision.LearningForms & core::MarkTechInputs);
    Choose(page->Select_ent_tech, 11);
    ASSERT_TRUE(page->Button_enr->Enabled());
    boxes.Answer(IDOK);
    Click(page->Button_enr);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Asked()[0].Text),
              "Enregistrement impossible : vous n'êtes pas connecté à votre système !");
    EXPECT_EQ(boxes.Asked()[0].Caption, "Veltrix");
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()), "Enregistrement impossible : vous n'êtes pas connecté!");
    EXPECT_EQ(Diff(), ImageDiff{});
    page->Close();
    Application->ProcessMessages();
    EXPECT_FALSE(core::Supervision.LearningForms & core::MarkTechInputs);
}

TEST_F(TechInputLearning, TheRequestReachesTheControllerAndItsAnswerShowsOnlyHere)
{
    testkit::EngagedSupervision live(main);
    core::TechInputRecord(12).Write(core::techinput::Radio, true);

    auto* page = Open<TForm_Inst_Aut_Tech>(5);
    ASSERT_NE(page, nullptr);
    Choose(page->Select_ent_tech, 11);
    EXPECT_EQ(AnsiToUtf8(page->Texte_enr->Caption()), "(Attention : Détecteur radio non enregistré)");
    live.ExpectRoundTrip({[&] { Click(page->Button_enr); },
                          page->Texte_enr,
                          "(Détecteur radio enregistré.)",
                          "(Détecteur radio NON enregistré.)",
                          core::LearnTechDetector,
                          11,
                          {kInput12, 0x40, 0x60},
                          [&] { return Diff(); },
                          [&] {
                              page->Close();
                              Application->ProcessMessages();
                          }});
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_FALSE(core::Supervision.LearningForms & core::MarkTechInputs);
}

} // namespace
