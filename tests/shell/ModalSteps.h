#pragma once
// Steps that run one after the other inside the modal loops that come next
// (a dialog shown by a menu command), each once its loop has waited a
// little on the virtual clock. Nothing runs outside a waiting loop.
//
//   ModalSteps steps;
//   steps.Add([&] { shell::Form_Param_Aide->VWKButton1->Click(); });
//   main->Utiliserlaide1Click(nullptr);
#include "platform/forms/Timer.h"
#include "testkit/VirtualClock.h"

#include <deque>
#include <functional>

namespace shelltest {

class ModalSteps {
public:
    ModalSteps() : timer_(nullptr)
    {
        timer_.SetEnabled(false);
        timer_.SetInterval(10);
        timer_.SetOnTimer([this](platform::TObject*) { Next(); });
    }
    void Add(std::function<void()> step)
    {
        steps_.push_back(std::move(step));
        timer_.SetEnabled(true);
    }
    std::size_t Pending() const { return steps_.size(); }

private:
    void Next()
    {
        if (steps_.empty()) {
            timer_.SetEnabled(false);
            return;
        }
        auto step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }

    testkit::VirtualClock clock_;
    platform::TTimer timer_;
    std::deque<std::function<void()>> steps_;
};

} // namespace shelltest
