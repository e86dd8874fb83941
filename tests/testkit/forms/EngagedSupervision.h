#pragma once
// For the pages that ask for radio learning: the supervision form made, and
// its engine swapped for one engaged with the test controller over TCP
// loopback; given back when done. The image starts from the factory one.
//
//   testkit::EngagedSupervision live(main);
//   core::LoopRecord(6).Set(core::loop::Radio, 1);
//   auto* page = Open<install::TForm_Inst_Boucle>(3);
//   ... Click(page->Button_enr);
//   ASSERT_TRUE(live.rig.RunUntil(learnt, 5000));
#include "core/ImageDefaults.h"
#include "core/supervision/SupervisionRig.h"
#include "shell/Exploitation.h"
#include "shell/Main.h"

namespace testkit {

class EngagedSupervision {
public:
    explicit EngagedSupervision(shell::TMainForm* main) : rig(suptest::Line::Tcp)
    {
        core::SetImageDefaults(); // the rig starts from a zeroed image
        main->EnsureSupervisionForm();
        rig.Engage();
        rig.engine.swap(shell::Form_Exploitation->Engine);
    }
    ~EngagedSupervision() { rig.engine.swap(shell::Form_Exploitation->Engine); }
    EngagedSupervision(const EngagedSupervision&) = delete;
    EngagedSupervision& operator=(const EngagedSupervision&) = delete;

    suptest::SupervisionRig rig;
};

} // namespace testkit
