/*
 * Two timers made for one ShowModal call script a modal run: one runs the action, the other ends
 * the form with mrAbort.
 */
#include "testkit/gui/ModalRun.h"

#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"

#include <memory>

namespace testkit {

using namespace platform;

int RunModal(TForm& form, const std::function<void()>& action, int giveUpMs)
{
    auto act = std::make_unique<TTimer>(nullptr);
    auto giveUp = std::make_unique<TTimer>(nullptr);
    act->SetEnabled(false);
    giveUp->SetEnabled(false);
    act->SetInterval(10);
    // Each timer disables itself before acting so it fires once; both are locals, so neither
    // outlives the modal loop their lambdas reference.
    act->SetOnTimer([&](TObject*) {
        act->SetEnabled(false);
        action();
    });
    giveUp->SetInterval(giveUpMs);
    giveUp->SetOnTimer([&](TObject*) {
        giveUp->SetEnabled(false);
        form.SetModalResult(mrAbort);
    });
    act->SetEnabled(true);
    giveUp->SetEnabled(true);
    return form.ShowModal();
}

} // namespace testkit
