// Radio learning of the maker's remote, a ZEKO remote and a distress pendant
// through the supervision engine that owns the engaged link, facing the test
// controller over TCP loopback: each request carries its item, each answer
// sets or clears the learnt bits and shows only in this page, and nothing
// reaches the page once another is shown.
#include "core/install/RemoteRecords.h"
#include "core/supervision/OperatorCommands.h"
#include "install/Inst_Cont_Det.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/forms/PageRig.h"

#include <algorithm>

using install::TForm_Inst_Cont_Det;
using testkit::ImageDiff;
using namespace platform;

namespace {

class RemotesLearning : public testkit::PageRig {
protected:
    bool Sent(const suptest::SupervisionRig& rig, std::uint8_t type, std::uint8_t item) const
    {
        return std::find(rig.peer.requests.begin(), rig.peer.requests.end(), suptest::Frame({type, item})) !=
               rig.peer.requests.end();
    }
};

TEST_F(RemotesLearning, EachRequestCarriesItsItemAndItsAnswerShowsOnlyHere)
{
    testkit::EngagedSupervision live(main);
    suptest::SupervisionRig& rig = live.rig;

    auto* page = Open<TForm_Inst_Cont_Det>(14);
    ASSERT_NE(page, nullptr);
    Choose(page->ComboNice, 4);
    Choose(page->ComboDet, 9);
    core::Supervision.RequestArgument = 7; // the maker's remote leaves the argument as it is

    struct Kind {
        widgets::TVWKSpeedButton* button;
        TLabel* label;
        std::uint8_t type;
        std::uint8_t item;
        std::size_t offset;
        std::uint8_t learnt;   // the byte after a learnt answer
        std::uint8_t unlearnt; // after a not-learnt one
        const char* learntText;
        const char* unlearntText;
    };
    const Kind kinds[] = {
        {page->bouton_enr_orvane, page->Enr_Orvane, 0x62, 7, 6848, 0x11, 0x10, "(Télécommande ORVANE enregistrée.)",
         "(Télécommande ORVANE NON enrenregistrée.)"},
        {page->bouton_enr_nice, page->Enr_Nice, 0x63, 4, 6291 + 4 * 6, 0xC0, 0x80, "(Télécommande ZEKO enregistrée.)",
         "(Télécommande ZEKO NON enregistrée.)"},
        {page->bouton_enr_det, page->Enr_Det, 0x64, 9, 6400 + 9 * 2, 0xC0, 0x80,
         "(Pendentif détresse radio enregistré.)", "(Pendentif détresse radio NON enregistré.)"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.type);
        snapshot.Take();
        const auto shows = [&](const char* text) {
            return [&, text] { return AnsiToUtf8(k.label->Caption()) == text; };
        };
        rig.peer.learnt = true;
        Click(k.button);
        EXPECT_TRUE(boxes.Asked().empty());
        ASSERT_TRUE(rig.RunUntil(shows(k.learntText), 5000));
        EXPECT_TRUE(Sent(rig, k.type, k.item));
        EXPECT_EQ(Diff(), (ImageDiff{{k.offset, 0x00, k.learnt}}));
        EXPECT_EQ(k.label->Font()->Color(), TColor(0x00B000));

        rig.peer.learnt = false;
        Click(k.button);
        ASSERT_TRUE(rig.RunUntil(shows(k.unlearntText), 5000));
        EXPECT_EQ(Diff(), (ImageDiff{{k.offset, 0x00, k.unlearnt}}));
        EXPECT_EQ(k.label->Font()->Color(), clRed);
    }
    // The use boxes show the new used bits at the next choice.
    EXPECT_FALSE(page->label_util->Checked());
    Choose(page->ComboNice, 3);
    Choose(page->ComboNice, 4);
    EXPECT_TRUE(page->label_util->Checked());

    // A remote chosen again before the answer: the image takes the result,
    // the label keeps telling the remote now chosen.
    snapshot.Take();
    rig.peer.learnt = true;
    Click(page->bouton_enr_nice);
    Choose(page->ComboNice, 0);
    const std::size_t before = rig.peer.requests.size();
    ASSERT_TRUE(rig.RunRequests(before + 2));
    EXPECT_EQ(Diff(), (ImageDiff{{6291 + 4 * 6, 0x80, 0xC0}}));
    EXPECT_EQ(AnsiToUtf8(page->Enr_Nice->Caption()), "Télécommande ZEKO non enregistrée");

    // Another page shown (which closes this one): the answer is dropped.
    snapshot.Take();
    SelectPage(4);
    EXPECT_EQ(install::Form_Inst_Cont_Det, nullptr);
    EXPECT_FALSE(core::Supervision.LearningForms & core::MarkRemotes);
    const std::size_t sent = rig.peer.requests.size();
    ASSERT_TRUE(core::PostLearningRequest(core::LearnDistressPendant, 3));
    ASSERT_TRUE(rig.RunRequests(sent + 2));
    EXPECT_TRUE(Sent(rig, 0x64, 3));
    EXPECT_EQ(Diff(), ImageDiff{});
}

} // namespace
