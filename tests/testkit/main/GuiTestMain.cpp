// Test entry for programs that draw: one QApplication on the offscreen
// platform for the whole run. A message box or popup menu that no test
// answers fails the test instead of waiting for a click.
#include "platform/host/HostServices.h"
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/PopupMenuResponder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    platform::InstallHostServices();
    testkit::InstallFailingMessageBoxResponder();
    testkit::InstallFailingPopupMenuResponder();
    const int result = RUN_ALL_TESTS();
    platform::RemoveHostServices();
    return result;
}
