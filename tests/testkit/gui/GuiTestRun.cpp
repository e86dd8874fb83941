#include "testkit/gui/GuiTestRun.h"

#include "platform/forms/StartUp.h"
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/PopupMenuResponder.h"
#include "testkit/main/SkipCode.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testkit {

int RunGuiTests(int argc, char** argv, const std::function<void()>& Start, const std::function<void()>& Stop)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest does before each run of a rebuilt program)
    // needs none of the layers.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    platform::StartPlatform();
    if (Start)
        Start();
    InstallFailingMessageBoxResponder();
    InstallFailingPopupMenuResponder();
    const int result = RUN_ALL_TESTS();
    if (Stop)
        Stop();
    platform::StopPlatform();
    return RunExitCode(result);
}

} // namespace testkit
