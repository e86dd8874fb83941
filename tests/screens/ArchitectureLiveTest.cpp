// A plan with one object of every type, live with the test controller over
// TCP loopback: each status page the supervision stores in display mode 10
// sets the objects' State and Value, page 5 redraws them, and nothing
// follows in the other modes or once the page is closed.
#include "ArchitectureLivePlan.h"

#include "core/session/ShellState.h"
#include "screens/Objets.h"
#include "supervision/Exploitation.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

namespace {

using namespace archtest;

class ArchitectureLiveStates : public ArchitecturePage {
protected:
    // Every object of screen 1 in the state the pages give it.
    bool Followed() const
    {
        const auto& store = page->Store();
        for (const LiveObject& l : kLiveObjects) {
            const auto objects = store.Objects(1, int(l.type));
            const auto it =
                std::find_if(objects.begin(), objects.end(), [&](const TObjet& o) { return o.Logic == l.logic; });
            if (it == objects.end() || it->State != l.state || (l.value && std::abs(it->Value - *l.value) > 1e-3f))
                return false;
        }
        return store.Objects(2, int(T::Shutter))[0].State == 1;
    }
    const TObjet& Only(T type) const { return page->Store().Objects(1, int(type))[0]; }
    // The picture the page shows for the only object of `type`.
    std::vector<platform::TColor> Shown(T type) const
    {
        platform::TBitmap* b = page->TypeImages(int(type)).at(0)->Picture()->Bitmap();
        return testkit::PixelsOf(*b, platform::Rect(0, 0, b->Width(), b->Height()));
    }
    static std::vector<platform::TColor> Drawn(const TObjet& o)
    {
        const std::unique_ptr<platform::TBitmap> b = screens::Render(o, 4.0);
        return testkit::PixelsOf(*b, platform::Rect(0, 0, b->Width(), b->Height()));
    }
};

TEST_F(ArchitectureLiveStates, EveryTypeFollowsThePeersPagesInMode10Only)
{
    testkit::EngagedSupervision live(main);
    auto& peer = live.rig.peer;
    WireImage();
    SetPages(peer);
    WriteStream(LivePlan());
    OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(core::DisplayMode, 10);
    auto& sinks = supervision::Form_Exploitation->Engine->Sinks;
    EXPECT_EQ(sinks.architecture, static_cast<core::ArchitectureScreens*>(page));

    const auto run = [&](const std::function<bool()>& done) {
        return live.rig.RunUntil(
            [&] {
                platform::Application->ProcessMessages();
                return done();
            },
            20'000);
    };
    ASSERT_TRUE(run([&] { return Followed(); }));
    for (const LiveObject& l : kLiveObjects) {
        const TObjet& o = Only(l.type);
        EXPECT_EQ(o.State, l.state) << int(l.type);
        if (l.value) {
            EXPECT_NEAR(o.Value, *l.value, 1e-3) << int(l.type);
        }
    }
    // Page 5 drew the states: the light on, the scenario launched.
    ASSERT_TRUE(run([&] { return Shown(T::Light) == Drawn(Only(T::Light)); }));
    TObjet off = Only(T::Light);
    off.State = 0;
    EXPECT_NE(Drawn(off), Drawn(Only(T::Light)));
    EXPECT_EQ(Shown(T::Scenario), Drawn(Only(T::Scenario)));
    // The engine keeps the armed groups, and the scenario byte as received.
    EXPECT_EQ(core::Supervision.CommandBlock.GroupState, 0x04);
    EXPECT_EQ(core::Supervision.StatusPages.Page4[1], 5);

    // Other modes: the pages are stored, the plan stays as it was.
    peer.pages[3][25] = 0;    // group 3 out of surveillance
    peer.pages[4][11] = 0x00; // output 1 auto off
    peer.pages[0][2] = 0xC0;  // zone 2 in comfort
    for (int mode : {8, 9}) {
        core::DisplayMode = mode;
        const std::size_t polls = peer.requests.size();
        ASSERT_TRUE(live.rig.RunRequests(polls + 12));
        EXPECT_EQ(core::Supervision.StatusPages.Page4[25], 0) << mode;
        EXPECT_EQ(core::Supervision.CommandBlock.GroupState, 0) << mode;
        EXPECT_EQ(Only(T::Rectangle).State, 1) << mode;
        EXPECT_EQ(Only(T::Light).State, 3) << mode;
        EXPECT_EQ(Only(T::TemperatureProbe).State, 8) << mode;
    }
    const platform::TImage* light = page->TypeImages(int(T::Light)).at(0);
    core::DisplayMode = 10;
    ASSERT_TRUE(run([&] {
        return Only(T::Rectangle).State == 0 && Only(T::Light).State == 0 && Only(T::TemperatureProbe).State == 12 &&
               Shown(T::Light) == Drawn(Only(T::Light));
    }));
    // Drawn again in the control it had: one under the mouse stays valid.
    EXPECT_EQ(page->TypeImages(int(T::Light)).at(0), light);

    // Closed, the page is no longer fed; the link goes on.
    page->Close();
    platform::Application->ProcessMessages();
    EXPECT_EQ(screens::Form_Util_Dessins, nullptr);
    EXPECT_EQ(sinks.architecture, nullptr);
    const std::size_t polls = peer.requests.size();
    ASSERT_TRUE(live.rig.RunRequests(polls + 6));
    // Nothing of the live view reached the image.
    EXPECT_EQ(Diff(), testkit::ImageDiff{});
}

TEST_F(ArchitectureLiveStates, ThePageIsTheEnginesWhicheverFormIsMadeFirst)
{
    ASSERT_EQ(supervision::Form_Exploitation, nullptr);
    OpenPage();
    ASSERT_NE(page, nullptr);
    main->EnsureSupervisionForm();
    auto* supervision = supervision::Form_Exploitation;
    ASSERT_NE(supervision, nullptr);
    EXPECT_EQ(supervision->Engine->Sinks.architecture, static_cast<core::ArchitectureScreens*>(page));
    page->Close();
    platform::Application->ProcessMessages();
    EXPECT_EQ(supervision->Engine->Sinks.architecture, nullptr);
    OpenPage();
    EXPECT_EQ(supervision->Engine->Sinks.architecture, static_cast<core::ArchitectureScreens*>(page));
}

} // namespace
