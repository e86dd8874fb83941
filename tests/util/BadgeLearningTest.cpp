// Badge enrolment from the access-control page through the supervision
// engine that owns the engaged link, facing the test controller over TCP
// loopback: the request carries the user's index, the answer sets or clears
// the user's bits and shows only for the user on view, nothing reaches a
// closed page, and the last badge presented shows in num_badge.
#include "core/install/NameRecord.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/user/UserRecord.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Ctrl_Acces.h"

#include <algorithm>

using testkit::ImageDiff;
using util::TForm_Util_Ctrl_Acces;
using namespace platform;

namespace {

// The image offsets of the records checked for user 5 (1536 + 16 = 1552) and user 60 (1024 + 44 =
// 1068).
constexpr std::size_t kUser5 = 1536 + 4 * 4;
constexpr std::size_t kUser60 = 1024 + 4 * 11;

class BadgeLearning : public testkit::PageRig {
protected:
    TForm_Util_Ctrl_Acces* OpenPage()
    {
        page = Open<TForm_Util_Ctrl_Acces>(shell::TabSet::Utilisation, 4);
        EXPECT_NE(page, nullptr);
        return page;
    }
    std::string Shown() const { return AnsiToUtf8(page->Texte_enr->Caption()); }
    // Builds the frame the page should have sent for a 1-based user (0x66, then user − 1) and
    // looks for it among every request the peer got.
    bool Requested(testkit::EngagedSupervision& live, int user) const
    {
        const std::vector<std::uint8_t> request = suptest::Frame({0x66, std::uint8_t(user - 1)});
        const auto& r = live.rig.peer.requests;
        return std::find(r.begin(), r.end(), request) != r.end();
    }

    TForm_Util_Ctrl_Acces* page = nullptr;
};

TEST_F(BadgeLearning, TheAnswerSetsOrClearsTheBitsOfTheUserAsked)
{
    testkit::EngagedSupervision live(main);
    OpenPage();
    // Index 4 is user 5.
    Choose(page->Select_Util, 4);
    EXPECT_EQ(Shown(), "(Attention! Badge non enregistré)");
    Click(page->Enr_badge);
    // The click marks the enrolment at once, before the controller answers.
    EXPECT_EQ(core::EnrolmentDone, 1);
    ASSERT_TRUE(live.rig.RunUntil([&] { return Shown() == "(Badge enregistré.)"; }, 5000));
    EXPECT_TRUE(Requested(live, 5));
    // The diff is against the image at the start of the test, so only user 5's byte may differ.
    EXPECT_EQ(Diff(), (ImageDiff{{kUser5, 0x48, 0x4B}}));
    EXPECT_TRUE(page->Valid_badge->Checked());
    EXPECT_EQ(page->Texte_enr->Font()->Color(), TColor(0x00B000));

    // The controller now answers "not learnt". The same byte goes from 0x4B to 0x49, clearing bit
    // 0x02 and keeping 0x01.
    live.rig.peer.learnt = false;
    Click(page->Enr_badge);
    ASSERT_TRUE(live.rig.RunUntil([&] { return Shown() == "(Badge NON enregistré.)"; }, 5000));
    EXPECT_EQ(Diff(), (ImageDiff{{kUser5, 0x48, 0x49}}));
    EXPECT_EQ(page->Texte_enr->Font()->Color(), clRed);
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(BadgeLearning, AnAnswerForAnotherUserIsInTheImageOnly)
{
    testkit::EngagedSupervision live(main);
    OpenPage();
    Choose(page->Select_Util, 4);
    EXPECT_FALSE(page->Valid_badge->Checked());
    const std::size_t before = live.rig.peer.requests.size();
    // Asks for index 59, user 60, directly, while the page still shows user 5.
    ASSERT_TRUE(core::PostLearningRequest(core::LearnBadge, 59));
    // Waits until the peer has received two requests more than before.
    ASSERT_TRUE(live.rig.RunRequests(before + 2));
    EXPECT_TRUE(Requested(live, 60));
    EXPECT_EQ(Diff(), (ImageDiff{{kUser60, 0x48, 0x4B}}));
    // The answer for user 60 changes his record but not what is shown for user 5.
    EXPECT_EQ(Shown(), "(Attention! Badge non enregistré)");
    EXPECT_FALSE(page->Valid_badge->Checked());
}

TEST_F(BadgeLearning, NothingReachesAClosedPage)
{
    testkit::EngagedSupervision live(main);
    OpenPage();
    Choose(page->Select_Util, 4);
    page->Close();
    Application->ProcessMessages();
    // Closing the page drops its mark from the learning forms.
    EXPECT_FALSE(core::Supervision.LearningForms & core::MarkAccessControl);
    const std::size_t before = live.rig.peer.requests.size();
    ASSERT_TRUE(core::PostLearningRequest(core::LearnBadge, 4));
    ASSERT_TRUE(live.rig.RunRequests(before + 2));
    // With the page closed, the answer changes no byte of the image.
    EXPECT_EQ(Diff(), ImageDiff{});
}

TEST_F(BadgeLearning, TheLastBadgePresented)
{
    // The supervision form is made later by MakeForm, so the page opens first and must take the
    // badge already held in Page5[22].
    testkit::EngagedSupervision live(main, testkit::EngagedSupervision::Form::Later);
    core::WriteNormalName(core::ConfigurationImage + core::UserNameOffset(60), "Hugo");
    core::Supervision.StatusPages.Page5[22] = 9;
    OpenPage();
    EXPECT_EQ(AnsiToUtf8(page->num_badge->Caption()), "9");
    live.MakeForm();
    EXPECT_TRUE(core::Supervision.LearningForms & core::MarkAccessControl);
    supervision::Form_Exploitation->Engine->Sinks.display = supervision::Form_Exploitation;
    // MakeForm changed the top form, so the access-control page is brought back before the badge
    // is checked.
    SelectPage(shell::TabSet::Utilisation, 4); // the page on top again
    core::DisplayMode = 8;
    live.rig.peer.pages[4][22] = 60;
    ASSERT_TRUE(live.rig.RunUntil([&] { return AnsiToUtf8(page->num_badge->Caption()) == "60"; }, 5000));
    MoveTo(page->num_badge);
    EXPECT_EQ(AnsiToUtf8(InfoLine()), "Badge 60 [Hugo]");

    // Closed, the page is no longer told.
    page->Close();
    Application->ProcessMessages();
    live.rig.peer.pages[4][22] = 61;
    // The status page still follows the controller after the close, but there is no page left to
    // show it.
    ASSERT_TRUE(live.rig.RunUntil([&] { return core::Supervision.StatusPages.Page5[22] == 61; }, 5000));
    EXPECT_EQ(util::Form_Util_Ctrl_Acces, nullptr);
    core::DisplayMode = 0;
}

} // namespace
