#pragma once
// Runs a form modally with a scripted user: the action runs once the modal
// loop is under way, and a form that nothing ended is ended with mrAbort,
// so that a test never hangs on a modal loop.

#include <functional>

namespace platform {
class TForm;
}

namespace testkit {

// Shows the form modally, runs the action 10 ms in and ends the form with
// mrAbort giveUpMs in; returns the modal result. The delays are on the
// program's clock (the virtual one where a test installs it).
int RunModal(platform::TForm& form, const std::function<void()>& action, int giveUpMs = 200);

} // namespace testkit
