#pragma once
// The run of a test program that draws: one QApplication on the offscreen
// platform for the whole run, the platform started in order before the
// tests and stopped in reverse after them (with the layers above, through
// Start and Stop). A message box or popup menu that no test answers fails
// the test instead of waiting for a click.

#include <functional>

namespace testkit {

int RunGuiTests(int argc, char** argv, const std::function<void()>& Start = {}, const std::function<void()>& Stop = {});

} // namespace testkit
