#include "testkit/gui/GuiTestRun.h"

#include "platform/forms/StartUp.h"
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/PopupMenuResponder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testkit {

int RunGuiTests(int argc, char** argv, const std::function<void()>& Start, const std::function<void()>& Stop)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    platform::StartPlatform();
    if (Start)
        Start();
    InstallFailingMessageBoxResponder();
    InstallFailingPopupMenuResponder();
    const int result = RUN_ALL_TESTS();
    if (Stop)
        Stop();
    platform::StopPlatform();
    return result;
}

} // namespace testkit
