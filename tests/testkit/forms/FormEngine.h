#pragma once
// The supervision form's engine swapped, for a scope, for a rig's engine that
// has engaged the link with the test controller, so that the pages' learning
// requests and results go through the controller.
#include "core/supervision/SupervisionRig.h"
#include "shell/Exploitation.h"
#include "shell/Main.h"

namespace testkit {

class FormEngine {
public:
    FormEngine(shell::TMainForm* main, suptest::SupervisionRig& rig) : rig_(rig)
    {
        main->EnsureSupervisionForm();
        rig_.Engage();
        rig_.engine.swap(shell::Form_Exploitation->Engine);
    }
    ~FormEngine() { rig_.engine.swap(shell::Form_Exploitation->Engine); }
    FormEngine(const FormEngine&) = delete;
    FormEngine& operator=(const FormEngine&) = delete;

private:
    suptest::SupervisionRig& rig_;
};

} // namespace testkit
