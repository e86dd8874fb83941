#pragma once
// For the pages that ask for radio learning: the supervision form made, and
// its engine swapped for one engaged with the test controller over TCP
// loopback; given back when done. The image starts from the factory one.
//
//   testkit::EngagedSupervision live(main);
//   core::LoopRecord(6).Set(core::loop::Radio, 1);
//   auto* page = Open<install::TForm_Inst_Boucle>(3);
//   Choose(page->Indice_bc, 5);
//   live.ExpectRoundTrip({[&] { Click(page->Button_enr); }, page->Texte_enr, ...});
#include "core/image/ImageDefaults.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRig.h"
#include "platform/controls/Label.h"
#include "shell/Main.h"
#include "supervision/Exploitation.h"
#include "testkit/forms/PageRig.h"

#include <algorithm>
#include <functional>

namespace testkit {

class EngagedSupervision {
public:
    // The supervision form is made now, or with `MakeForm` later (a page
    // opened before it must still receive its results).
    enum class Form { Now, Later };
    explicit EngagedSupervision(shell::TMainForm* main, Form when = Form::Now) : rig(suptest::Line::Tcp), main_(main)
    {
        core::SetImageDefaults(); // the rig starts from a zeroed image
        if (when == Form::Now)
            main->EnsureSupervisionForm();
        rig.Engage();
        if (when == Form::Now)
            TakeOver();
    }
    ~EngagedSupervision()
    {
        if (tookOver_)
            rig.engine.swap(supervision::Form_Exploitation->Engine);
    }
    // The supervision form made, and the engaged engine handed to it.
    void MakeForm()
    {
        main_->EnsureSupervisionForm();
        TakeOver();
    }
    EngagedSupervision(const EngagedSupervision&) = delete;
    EngagedSupervision& operator=(const EngagedSupervision&) = delete;

    // One page's learning of one item, as the test sees it.
    struct Learning {
        std::function<void()> ask;       // the user's click on the page's button
        const platform::TControl* label; // the label that tells the state
        const char* learntText;          // UTF-8
        const char* unlearntText;
        int kind;
        int item;
        ByteChange learntBit;            // the image's change once learnt
        std::function<ImageDiff()> diff; // the image's changes since the page opened
        std::function<void()> close;     // the page closed
    };
    // Asked twice: the controller answers learnt, then not learnt; each answer
    // shows on the label in green or red and sets or clears the learnt bit.
    // Then the page closes, and an answer changes nothing.
    void ExpectRoundTrip(const Learning& l)
    {
        const auto shows = [&](const char* text) {
            return [&l, text] { return platform::AnsiToUtf8(l.label->Caption()) == text; };
        };
        l.ask();
        ASSERT_TRUE(rig.RunUntil(shows(l.learntText), 5000));
        const std::vector<std::uint8_t> request =
            suptest::Frame({static_cast<std::uint8_t>(0x60 + l.kind), static_cast<std::uint8_t>(l.item)});
        EXPECT_NE(std::find(rig.peer.requests.begin(), rig.peer.requests.end(), request), rig.peer.requests.end());
        EXPECT_EQ(l.diff(), ImageDiff{l.learntBit});
        EXPECT_EQ(l.label->Font()->Color(), platform::TColor(0x00B000));

        rig.peer.learnt = false;
        l.ask();
        ASSERT_TRUE(rig.RunUntil(shows(l.unlearntText), 5000));
        EXPECT_EQ(l.diff(), ImageDiff{});
        EXPECT_EQ(l.label->Font()->Color(), platform::clRed);

        l.close();
        rig.peer.learnt = true;
        const std::size_t before = rig.peer.requests.size();
        ASSERT_TRUE(core::PostLearningRequest(l.kind, l.item));
        ASSERT_TRUE(rig.RunRequests(before + 2));
        EXPECT_EQ(l.diff(), ImageDiff{});
    }

    suptest::SupervisionRig rig;

private:
    void TakeOver()
    {
        // What the form registered with the engine it made (itself for the
        // status pages and the photo screens, the architecture page) goes
        // with it to the engaged engine, as it would have been registered
        // there: the tests see the program's own wiring, not one of theirs.
        rig.engine->Sinks = supervision::Form_Exploitation->Engine->Sinks;
        rig.engine.swap(supervision::Form_Exploitation->Engine);
        tookOver_ = true;
    }

    shell::TMainForm* main_;
    bool tookOver_ = false;
};

} // namespace testkit
