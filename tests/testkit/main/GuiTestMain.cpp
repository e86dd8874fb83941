// Test entry for platform programs that draw (testkit/gui/GuiTestRun).
#include "testkit/gui/GuiTestRun.h"

int main(int argc, char** argv)
{
    return testkit::RunGuiTests(argc, argv);
}
