// Test entry for programs that use the widget library: the platform and
// then the library started before the tests, stopped in reverse after them.
#include "testkit/gui/GuiTestRun.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

int main(int argc, char** argv)
{
    return testkit::RunGuiTests(argc, argv, widgets::StartWidgetLibrary, widgets::StopWidgetLibrary);
}
