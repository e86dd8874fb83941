// The hand-off below the host and the display that start-up puts behind
// it: an exception with no handler installed still reaches the user, and
// with nothing installed at all it goes nowhere harmful.
#include "platform/host/ExceptionDisplay.h"
#include "platform/rtl/Exceptions.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

TEST(ExceptionDisplay, WithoutAHandlerTheDisplayInstalledAtStartUpShowsIt)
{
    testkit::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    const TExceptionHandler application = SetExceptionHandler(nullptr);
    Guarded([] { throw EConvertError("valeur incorrecte"); });
    Guarded([] { Abort(); });
    ASSERT_EQ(boxes.Asked().size(), 1u) << "EAbort stays silent";
    EXPECT_EQ(boxes.Last().Text, "valeur incorrecte.");
    EXPECT_EQ(boxes.Last().Flags & MB_ICONMASK, MB_ICONSTOP);

    // With neither a handler nor a display the exception stops in the
    // hand-off and the program goes on.
    const TExceptionHandler display = SetExceptionDisplay(nullptr);
    bool after = false;
    Guarded([] { throw std::runtime_error("perdu"); });
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(boxes.Asked().size(), 1u);

    SetExceptionDisplay(display);
    SetExceptionHandler(application);
}
